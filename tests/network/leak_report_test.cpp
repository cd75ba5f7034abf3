// The leak check still sees the code that runs after a loopback connection or a reply: a leak planted
// in a QTcpServer slot, whose stack passes through QtNetwork, is reported by the test run's own
// sanitizer settings (its suppressions included).
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "support/async.h"

namespace scrivo::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakCheckBuilt = true;
#else
constexpr bool kLeakCheckBuilt = false;
#endif

void* volatile planted = nullptr;

// Runs only inside the child that the next test starts.
TEST(LeakProbe, LeaksInAConnectionSlot) {
  if (qEnvironmentVariable("SCRIVO_PLANT_LEAK") != QLatin1String("1")) GTEST_SKIP() << "only as the leak check's probe";
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&server, &QTcpServer::newConnection, [] {
    planted = new char[4096];
    planted = nullptr;
  });
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, server.serverPort());
  ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
}

TEST(LeakCheck, APlantedLeakInANetworkSlotIsReported) {
  if (!kLeakCheckBuilt) GTEST_SKIP() << "a build without AddressSanitizer has no leak check";
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("SCRIVO_PLANT_LEAK"), QStringLiteral("1"));
  probe.setProcessEnvironment(environment);
  probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LeakProbe.LeaksInAConnectionSlot")});
  ASSERT_TRUE(probe.waitForFinished(120000));
  const QByteArray report = probe.readAllStandardError();
  EXPECT_NE(probe.exitCode(), 0);
  EXPECT_TRUE(report.contains("ERROR: LeakSanitizer: detected memory leaks")) << report.right(4000).toStdString();
  EXPECT_TRUE(report.contains("4096 byte(s)")) << report.right(4000).toStdString();
}

}  // namespace
}  // namespace scrivo::test
