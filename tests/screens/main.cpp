// main() of the screen tests: a QApplication (the charts need one) on the real X server, fresh fakes of
// every platform interface before each test; `--render OUTDIR [SCENE...]` renders the screens instead.
#include <QApplication>
#include <memory>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "screen_renders.h"
#include "support/leak_check.h"

namespace {
class PlatformReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { scrivo::test::installFakePlatform(); }
  void OnTestEnd(const ::testing::TestInfo&) override { scrivo::test::removeFakePlatform(); }
};
}  // namespace

int main(int argc, char** argv) {
  // A real window on the real display: no offscreen fallback, no skipping without a display.
  qputenv("QT_QPA_PLATFORM", "xcb");
  auto app = std::make_unique<QApplication>(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("scrivo-screen-tests"));
  QCoreApplication::setOrganizationName(QStringLiteral("scrivo-tests"));
  const QStringList args = QCoreApplication::arguments();
  if (args.size() >= 3 && args[1] == QLatin1String("--render")) return scrivo::test::renderScreens(args[2], args.mid(3));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new PlatformReset);
  const int result = RUN_ALL_TESTS();
  app.reset();
  scrivo::test::checkLeaksAtRest();
  return result;
}
