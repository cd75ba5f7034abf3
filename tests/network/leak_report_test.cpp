// The leak check still sees the code that libraries call back: a leak planted in a QTcpServer slot,
// in an exported D-Bus slot and in the continuation after a keychain answer, whose stacks pass through
// QtNetwork, QtDBus, and libsecret, gio and glib, is reported under the test run's own suppressions.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <qt6keychain/keychain.h>

#include "support/async.h"

namespace scrivo::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakCheckBuilt = true;
#else
constexpr bool kLeakCheckBuilt = false;
#endif

void* volatile planted = nullptr;

void plantLeak() {
  planted = new char[4096];
  planted = nullptr;
}

bool isProbeRun() { return qEnvironmentVariable("SCRIVO_PLANT_LEAK") == QLatin1String("1"); }

}  // namespace

// Exported on the session bus by the probe; its one slot leaks.
class LeakingBusObject : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "app.scrivo.LeakProbe")

 public:
  bool called = false;

 public Q_SLOTS:
  void Leak() {
    plantLeak();
    called = true;
  }
};

namespace {

// The probes run only inside the children that the check below starts.
TEST(LeakProbe, LeaksInAConnectionSlot) {
  if (!isProbeRun()) GTEST_SKIP() << "only as the leak check's probe";
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&server, &QTcpServer::newConnection, [] { plantLeak(); });
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, server.serverPort());
  ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
}

TEST(LeakProbe, LeaksInADBusSlot) {
  if (!isProbeRun()) GTEST_SKIP() << "only as the leak check's probe";
  QDBusConnection bus = QDBusConnection::sessionBus();
  ASSERT_TRUE(bus.isConnected()) << "the probe needs a session bus";
  LeakingBusObject object;
  ASSERT_TRUE(bus.registerObject(QStringLiteral("/probe"), &object, QDBusConnection::ExportAllSlots));
  // From a connection of its own, so the call arrives over the bus and not as a call within the process.
  QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("leak-probe-caller"));
  ASSERT_TRUE(caller.isConnected());
  caller.asyncCall(QDBusMessage::createMethodCall(bus.baseService(), QStringLiteral("/probe"),
                                                  QStringLiteral("app.scrivo.LeakProbe"), QStringLiteral("Leak")));
  ASSERT_TRUE(waitUntil([&] { return object.called; }));
  bus.unregisterObject(QStringLiteral("/probe"));
  QDBusConnection::disconnectFromBus(QStringLiteral("leak-probe-caller"));
}

TEST(LeakProbe, LeaksInAKeychainContinuation) {
  if (!isProbeRun()) GTEST_SKIP() << "only as the leak check's probe";
  QKeychain::ReadPasswordJob job(QStringLiteral("scrivo-leak-probe"));
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  job.setKey(QStringLiteral("absent"));
  bool answered = false;
  QObject::connect(&job, &QKeychain::Job::finished, [&](QKeychain::Job*) {
    plantLeak();
    answered = true;
  });
  job.start();
  ASSERT_TRUE(waitUntil([&] { return answered; }));
  // An answer from the store, not the library's refusal to find one.
  EXPECT_NE(job.error(), QKeychain::NoBackendAvailable) << job.errorString().toStdString();
}

TEST(LeakCheck, APlantedLeakIsReportedWhereverLibrariesCallUsBack) {
  if (!kLeakCheckBuilt) GTEST_SKIP() << "a build without AddressSanitizer has no leak check";
  for (const char* probe : {"LeaksInAConnectionSlot", "LeaksInADBusSlot", "LeaksInAKeychainContinuation"}) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SCRIVO_PLANT_LEAK"), QStringLiteral("1"));
    // The whole stack: the run's fast unwinder stops at the first library built without frame
    // pointers (libqt6keychain), so the libsecret and glib frames below it would go unseen. A rule
    // that spares the full stack spares every shorter one.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":fast_unwind_on_malloc=0"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LeakProbe.") + probe});
    ASSERT_TRUE(child.waitForFinished(120000)) << probe;
    const QByteArray output = child.readAllStandardOutput();
    const QByteArray report = child.readAllStandardError();
    // The probe itself ran and passed: only the leak check may fail the child.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << probe << "\n" << output.right(4000).toStdString();
    EXPECT_NE(child.exitCode(), 0) << probe;
    EXPECT_TRUE(report.contains("ERROR: LeakSanitizer: detected memory leaks")) << probe << "\n" << report.right(4000).toStdString();
    EXPECT_TRUE(report.contains("4096 byte(s)")) << probe << "\n" << report.right(4000).toStdString();
  }
}

}  // namespace
}  // namespace scrivo::test

#include "leak_report_test.moc"
