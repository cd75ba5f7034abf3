// Links through D-Bus activation: with a desktop entry that asks for it, GIO's launcher (as GNOME
// and other GIO desktops use it) hands a reset link to the running program over the session bus, so
// that no process of ours ever has the token among its arguments, which every user can read in
// /proc/<pid>/cmdline.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "main_road.h"
#include "signed_in_program.h"
#include "support/async.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

// The command lines of the running processes of the program `executable`, by pid.
QHash<qint64, QByteArray> commandLinesOf(const QString& executable) {
  QHash<qint64, QByteArray> lines;
  const QString program = QFileInfo(executable).canonicalFilePath();
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    const qint64 pid = entry.toLongLong(&numeric);
    if (!numeric) continue;
    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() != program) continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (cmdline.open(QIODevice::ReadOnly)) lines.insert(pid, cmdline.readAll());
  }
  return lines;
}

// Whether the process talks to this test's session bus (other test programs run beside this one, each
// on a bus of its own): a program the bus or the launcher started for this test does.
bool onThisSessionBus(qint64 pid) {
  QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
  if (!environ.open(QIODevice::ReadOnly)) return false;
  return environ.readAll().split('\0').contains("DBUS_SESSION_BUS_ADDRESS=" + qgetenv("DBUS_SESSION_BUS_ADDRESS"));
}

class LinkActivation : public ::testing::Test {
 protected:
  void SetUp() override {
    SCRIVO_SKIP_WITHOUT_DISPLAY(haveDisplay(), "needs an X display with a window manager (run it through scripts/test)");
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(signedIn.signIn(kEmail));
  }

  // The program's entry, named after a bus name of this test's own (other programs on the shared test
  // bus take the product's), made the scrivo:// handler of a data home of the test's own.
  QProcessEnvironment desktopWithEntry() {
    const QString applications = dir.filePath(QStringLiteral("data/applications"));
    EXPECT_TRUE(QDir().mkpath(applications));
    QFile entry(applications + QLatin1Char('/') + busName + QStringLiteral(".desktop"));
    EXPECT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Scrivo\nExec=" + runnerProgram().toUtf8() +
                " %u\nDBusActivatable=true\nNoDisplay=true\nMimeType=x-scheme-handler/scrivo;\n");
    entry.close();
    QProcessEnvironment environment = program.environment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    const ProgramRun set = runProgram(QStringLiteral("/usr/bin/xdg-mime"),
                                      {QStringLiteral("default"), busName + QStringLiteral(".desktop"),
                                       QStringLiteral("x-scheme-handler/scrivo")},
                                      30000, environment);
    EXPECT_EQ(set.exitCode, 0) << set.output.toStdString();
    return environment;
  }

  static inline const QString kEmail = QStringLiteral("bus.rider@example.com");
  const QString busName = QStringLiteral("app.scrivo.Scrivo.Test%1").arg(QCoreApplication::applicationPid());
  QTemporaryDir dir;
  SignedInProgram signedIn;
  const WindowDump& dump = signedIn.dump();
  StandinBackend& backend = signedIn.backend();
  ScrivoProgram& program = signedIn.program();
};

TEST_F(LinkActivation, AResetLinkReachesTheRunningProgramOverTheBusAndNoCommandLineHoldsTheToken) {
  program.setEnvironment(QStringLiteral("SCRIVO_TEST_DBUS_NAME"), busName);
  ASSERT_TRUE(signedIn.startAndAwait(QStringLiteral("Registered ") + busName + QStringLiteral(" on the session bus"), 60000));
  ASSERT_TRUE(waitUntil([&] { return dump.itemBoxes().contains(QStringLiteral("backendHomePage")); }, WaitClock::Stopped, 60000))
      << program.log().right(6000).toStdString();
  const QProcessEnvironment environment = desktopWithEntry();

  const auto requested = backend.request("POST", QStringLiteral("/api/auth/request-password-reset"),
                                         Json{{"email", kEmail.toStdString()}, {"client", "desktop"}});
  ASSERT_EQ(requested.status, 200) << requested.body.dump();
  const auto codes = backend.control("GET", QStringLiteral("codes?email=") + kEmail);
  const QString link = QString::fromStdString(codes.body.value("resetLink", ""));
  const QByteArray token = link.section(QStringLiteral("token="), 1).toUtf8();
  ASSERT_GE(token.size(), 16) << link.toStdString();

  // The second launch: GIO's launcher, whose own arguments are the platform's.
  QProcess launcher;
  launcher.setProcessEnvironment(environment);
  launcher.start(QStringLiteral("/usr/bin/gio"), {QStringLiteral("open"), link});
  ASSERT_TRUE(launcher.waitForStarted(10000));
  bool shown = false;
  QStringList seen;
  const bool arrived = waitUntil([&] {
    for (const auto& [pid, line] : commandLinesOf(runnerProgram()).asKeyValueRange()) {
      if (line.contains(token)) seen.append(QStringLiteral("%1: %2").arg(pid).arg(QString::fromUtf8(line).replace(QChar(0), QChar(' '))));
      if (pid != program.pid() && onThisSessionBus(pid)) seen.append(QStringLiteral("a second scrivo, pid %1").arg(pid));
    }
    shown = dump.itemBoxes().contains(QStringLiteral("resetPasswordPage"));
    return shown && launcher.state() == QProcess::NotRunning;
  }, WaitClock::Stopped, 60000);
  EXPECT_TRUE(arrived) << "the reset screen did not show; log:\n" << program.log().right(6000).toStdString();
  EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
  EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
  // The bus carried it, not the single-instance hand-off of a second scrivo.
  EXPECT_TRUE(program.log().contains(QStringLiteral("bringDesktopWindowToFront: done (password-reset-protocol)")));
  EXPECT_FALSE(program.log().contains(QString::fromUtf8(token)));
  EXPECT_TRUE(program.running());
}

}  // namespace
