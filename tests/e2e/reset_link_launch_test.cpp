// A reset link opened by a launcher that runs the desktop entry's Exec with the link as an argument
// (xdg-open's generic mode), while no Scrivo runs: the process it starts clears the link from its
// arguments, hands it over the session bus, which starts the program by its service file, and ends,
// and xdg-open with it. Within seconds no process's command line holds the token, and the program the
// bus started shows the reset screen. The session bus is one of the test's own, so that its service
// folder and the environment it starts programs with are the test's.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dbus_application.h"
#include "desktop_fixture.h"
#include "main_road.h"
#include "support/async.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

// Every process whose command line holds `secret`, as "pid: command line".
QStringList commandLinesHolding(const QByteArray& secret) {
  QStringList found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    entry.toLongLong(&numeric);
    if (!numeric) continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
    if (!cmdline.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = cmdline.readAll();
    if (line.contains(secret)) found.append(entry + QStringLiteral(": ") + QString::fromUtf8(line).replace(QChar(0), QChar(' ')));
  }
  return found;
}

void writeFile(const QString& path, const QByteArray& text) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

class ResetLinkLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    SCRIVO_SKIP_WITHOUT_DISPLAY(haveDisplay(), "needs an X display with a window manager (run it through scripts/test)");
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(backend.start().isEmpty());
  }
  void TearDown() override {
    bus.terminate();
    if (!bus.waitForFinished(5000)) bus.kill();
  }

  // A session bus that starts services from a folder of the test's own, with the program's
  // environment; the address it listens on, or "".
  QString startSessionBus(QProcessEnvironment environment) {
    const QString services = dir.filePath(QStringLiteral("services"));
    writeFile(services + QStringLiteral("/") + linux_platform::DBusApplication::kBusName + QStringLiteral(".service"),
              linux_platform::DBusApplication::serviceFileText(runnerProgram()).toUtf8());
    const QString config = dir.filePath(QStringLiteral("session.conf"));
    writeFile(config, QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                     "<busconfig>\n  <type>session</type>\n  <listen>unix:dir=%1</listen>\n"
                                     "  <servicedir>%2</servicedir>\n"
                                     "  <policy context=\"default\">\n    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                                     "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n</busconfig>\n")
                          .arg(dir.path(), services)
                          .toUtf8());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    bus.setProcessEnvironment(environment);
    bus.setProcessChannelMode(QProcess::SeparateChannels);
    bus.start(QStringLiteral("/usr/bin/dbus-daemon"),
              {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!bus.waitForStarted(10000)) return {};
    QByteArray address;
    waitUntil([&] {
      address += bus.readAllStandardOutput();
      return address.contains('\n') || bus.state() != QProcess::Running;
    }, WaitClock::Stopped, 10000);
    return QString::fromUtf8(address).trimmed();
  }

  // What the programs the bus started wrote.
  QString busLog() { return QString::fromUtf8(busOutput += bus.readAllStandardError() + bus.readAllStandardOutput()); }

  QTemporaryDir dir;
  WindowDump dump{dir.path()};
  StandinBackend backend;
  ScrivoProgram program;
  QProcess bus;
  QByteArray busOutput;
};

TEST_F(ResetLinkLaunch, NoCommandLineHoldsTheTokenAndTheBusStartedProgramShowsTheResetScreen) {
  const QString email = QStringLiteral("launched.reset@example.com");
  SignedInUser user;
  ASSERT_TRUE(signInThroughKeychain(backend, email, user).isEmpty());
  signOutOfKeychain();
  const auto requested = backend.request("POST", QStringLiteral("/api/auth/request-password-reset"),
                                         Json{{"email", email.toStdString()}, {"client", "desktop"}});
  ASSERT_EQ(requested.status, 200) << requested.body.dump();
  const QString link = QString::fromStdString(backend.control("GET", QStringLiteral("codes?email=") + email).body.value("resetLink", ""));
  const QByteArray token = link.section(QStringLiteral("token="), 1).toUtf8();
  ASSERT_GE(token.size(), 16) << link.toStdString();

  // The desktop: xdg-open's generic mode, the program's entry the scheme's handler.
  dump.attachTo(program);
  program.setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), QString());
  program.setEnvironment(QStringLiteral("DESKTOP_SESSION"), QString());
  program.setEnvironment(QStringLiteral("BROWSER"), QStringLiteral("/bin/false"));
  QProcessEnvironment environment = program.environmentFor(backend);
  const QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
  ASSERT_NO_FATAL_FAILURE(writeFile(dataHome + QStringLiteral("/applications/app.scrivo.Scrivo.desktop"),
                                    "[Desktop Entry]\nType=Application\nName=Scrivo\nNoDisplay=true\nExec=" + runnerProgram().toUtf8() +
                                        " %u\nMimeType=x-scheme-handler/scrivo;\n"));
  const QString address = startSessionBus(environment);
  ASSERT_FALSE(address.isEmpty()) << bus.readAllStandardError().toStdString();
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
  const ProgramRun handler = runProgram(QStringLiteral("/usr/bin/xdg-mime"),
                                        {QStringLiteral("default"), QStringLiteral("app.scrivo.Scrivo.desktop"),
                                         QStringLiteral("x-scheme-handler/scrivo")},
                                        30000, environment);
  ASSERT_EQ(handler.exitCode, 0) << handler.output.toStdString();

  QProcess launcher;
  launcher.setProcessEnvironment(environment);
  launcher.setProcessChannelMode(QProcess::MergedChannels);
  launcher.start(QStringLiteral("/usr/bin/xdg-open"), {link});
  ASSERT_TRUE(launcher.waitForStarted(10000));
  const bool shown = waitUntil([&] { return dump.itemBoxes().contains(QStringLiteral("resetPasswordPage")); }, WaitClock::Stopped, 90000);
  const QString launcherLog = QString::fromUtf8(launcher.readAll());
  EXPECT_TRUE(shown) << "the reset screen did not show; xdg-open:\n" << launcherLog.toStdString() << "\nbus-started programs:\n"
                     << busLog().right(6000).toStdString();
  // A few seconds after: the launcher and the process it started are gone, the program the bus started
  // got the link by the bus.
  EXPECT_TRUE(waitUntil([&] { return commandLinesHolding(token).isEmpty(); }, WaitClock::Stopped, 10000))
      << commandLinesHolding(token).join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(waitUntil([&] { return launcher.state() == QProcess::NotRunning; }, WaitClock::Stopped, 10000));
  EXPECT_EQ(launcher.exitCode(), 0) << launcherLog.toStdString();
}

}  // namespace
