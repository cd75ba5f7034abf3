// The test bus of scripts/lib/private-bus: a service it started on demand ends with it, even one that
// ignores the signals and outlives its bus, belongs to the desktop session run on the bus, and without
// a folder of services the machine's own (a desktop's portals) are never started.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/test_paths.h"

using namespace scrivo::test;

namespace {

struct BusRun {
  int exitCode = -1;
  QString output;
};

// Runs `script` with sh on a private bus; with `services`, activation starts services from there.
BusRun onPrivateBus(const QString& script, const QString& services = {}) {
  QStringList arguments;
  if (!services.isEmpty()) arguments << QStringLiteral("--services") << services;
  arguments << QStringLiteral("/bin/sh") << QStringLiteral("-c") << script;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(sourceDir() + QStringLiteral("/scripts/lib/private-bus"), arguments);
  BusRun run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    run.output = QStringLiteral("private-bus did not end");
    return run;
  }
  run.exitCode = process.exitCode();
  run.output = QString::fromUtf8(process.readAll());
  return run;
}

bool processExists(qint64 pid) { return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }

// Writes the shell script `body` as the program of service `name` in `dir`'s folder "services" and
// returns that folder; empty when a file could not be written.
QString writeService(const QTemporaryDir& dir, const QString& name, const QByteArray& body) {
  const QString program = dir.filePath(name);
  QFile script(program);
  if (!script.open(QIODevice::WriteOnly)) return {};
  script.write("#!/bin/sh\n" + body);
  script.close();
  if (!script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) return {};
  const QString services = dir.filePath(QStringLiteral("services"));
  QDir().mkpath(services);
  QFile service(services + QLatin1Char('/') + name + QStringLiteral(".service"));
  if (!service.open(QIODevice::WriteOnly)) return {};
  service.write("[D-BUS Service]\nName=" + name.toUtf8() + "\nExec=" + program.toUtf8() + "\n");
  return services;
}

TEST(PrivateBus, AServiceItStartedEndsWithItEvenOneThatIgnoresTheSignals) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pidFile = dir.filePath(QStringLiteral("stray.pid"));
  // A daemon as a portal back-end can be: deaf to SIGTERM and SIGHUP, writing on, never ending.
  const QString services = writeService(dir, QStringLiteral("org.example.Stray"),
                                        "trap '' TERM HUP\necho $$ > " + pidFile.toUtf8() +
                                            "\ndbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                                            "org.freedesktop.DBus.RequestName string:org.example.Stray uint32:0\n"
                                            "while :; do echo alive; sleep 1; done\n");
  ASSERT_FALSE(services.isEmpty());

  const BusRun run = onPrivateBus(QStringLiteral("dbus-send --session --print-reply --dest=org.freedesktop.DBus "
                                              "/org/freedesktop/DBus org.freedesktop.DBus.StartServiceByName "
                                              "string:org.example.Stray uint32:0 && test -s %1").arg(pidFile),
                               services);
  ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
  EXPECT_FALSE(run.output.contains(QStringLiteral("alive"))) << "the service wrote to the caller's output";
  QFile written(pidFile);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const qint64 pid = written.readAll().trimmed().toLongLong();
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(waitUntil([&] { return !processExists(pid); }, WaitClock::Stopped, 5000)) << "the service outlived its bus";
}

TEST(PrivateBus, AServiceStartedInADesktopSessionHasThatDesktopsDisplayNotTheCallers) {
  // at-spi-bus-launcher writes its address on the display it was started with: the caller's would be
  // the wrong desktop, one where other programs read it.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString seen = dir.filePath(QStringLiteral("seen"));
  const QString services = writeService(dir, QStringLiteral("org.example.DisplayReader"),
                                        "echo \"display=$DISPLAY\" > " + seen.toUtf8() +
                                            "\nexec dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                                            "org.freedesktop.DBus.RequestName string:org.example.DisplayReader uint32:0\n");
  ASSERT_FALSE(services.isEmpty());

  const BusRun run = onPrivateBus(
      QStringLiteral("\"%1/scripts/lib/desktop-session\" sh -c '"
                     "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                     "org.freedesktop.DBus.StartServiceByName string:org.example.DisplayReader uint32:0 >/dev/null && "
                     "echo \"session=$DISPLAY\"'")
          .arg(sourceDir()),
      services);
  ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
  QFile written(seen);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << run.output.toStdString();
  const QString session = run.output.section(QStringLiteral("session="), 1).section(QLatin1Char('\n'), 0, 0);
  ASSERT_FALSE(session.isEmpty()) << run.output.toStdString();
  EXPECT_EQ(QString::fromUtf8(written.readAll()).trimmed().toStdString(), "display=" + session.toStdString())
      << "the caller's display is " << qgetenv("DISPLAY").toStdString();
}

TEST(PrivateBus, WithoutAFolderOfItsOwnNoServiceOfTheMachineStarts) {
  // Every desktop with xdg-desktop-portal installed would start it for this call.
  const BusRun run = onPrivateBus(QStringLiteral("dbus-send --session --print-reply --dest=org.freedesktop.DBus "
                                              "/org/freedesktop/DBus org.freedesktop.DBus.StartServiceByName "
                                              "string:org.freedesktop.portal.Desktop uint32:0"));
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.output.contains(QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"))) << run.output.toStdString();
}

TEST(PrivateBus, TheCommandsExitStatusIsItsOwn) {
  EXPECT_EQ(onPrivateBus(QStringLiteral("exit 3")).exitCode, 3);
  EXPECT_EQ(onPrivateBus(QStringLiteral("test -n \"$DBUS_SESSION_BUS_ADDRESS\"")).exitCode, 0);
}

}  // namespace
