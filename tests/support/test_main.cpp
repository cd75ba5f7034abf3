// main() of every unit test program: a Qt application for the event loop, and fresh fakes of every
// platform interface before each test (see fakes/test_platform.h).
#include <QGuiApplication>
#include <memory>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "support/leak_check.h"

namespace {
class PlatformReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { scrivo::test::installFakePlatform(); }
  void OnTestEnd(const ::testing::TestInfo&) override { scrivo::test::removeFakePlatform(); }
};
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("scrivo-tests"));
  QCoreApplication::setOrganizationName(QStringLiteral("scrivo-tests"));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new PlatformReset);
  const int result = RUN_ALL_TESTS();
  app.reset();
  scrivo::test::checkLeaksAtRest();
  return result;
}
