// The automatic-paste section of the settings hub in the real program on the test's X server: the
// runner answers for XTest and a working key grab, so both permission rows say "Granted"; the buttons
// meant for macOS's System Settings panes start nothing here and only log why.
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "main_road.h"
#include "support/async.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

ProgramRun xdotool(const QStringList& arguments) { return runProgram(QStringLiteral("/usr/bin/xdotool"), arguments); }

class AutomaticPasteSectionProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(haveDisplay()) << "needs an X display with a window manager (run it through scripts/test)";
    ASSERT_TRUE(dir.isValid());
    const QString failure = backend.start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    const QString signedIn = signInThroughKeychain(backend, QStringLiteral("paste@example.com"), user);
    ASSERT_TRUE(signedIn.isEmpty()) << signedIn.toStdString();
    dump.attachTo(scrivo);
    scrivo.setEnvironment(QStringLiteral("SCRIVO_TEST_OPEN_ROUTE"), QStringLiteral("/settings"));
    scrivo.setEnvironment(QStringLiteral("SCRIVO_TEST_SCREENSHOT"), buildDir() + QStringLiteral("/window-automatic-paste.png"));
  }
  void TearDown() override { signOutOfKeychain(); }

  // The program's child processes now.
  QStringList children() {
    const ProgramRun run = runProgram(QStringLiteral("/usr/bin/pgrep"), {QStringLiteral("-P"), QString::number(scrivo.pid())});
    return QString::fromUtf8(run.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  QTemporaryDir dir;
  WindowDump dump{dir.path()};
  StandinBackend backend;
  SignedInUser user;
  ScrivoProgram scrivo;
};

}  // namespace

TEST_F(AutomaticPasteSectionProgram, BothRowsAreGrantedAndThePaneButtonsStartNothing) {
  scrivo.start(backend);
  ASSERT_TRUE(waitUntil([&] {
    const QHash<QString, QRect> boxes = dump.itemBoxes();
    return boxes.contains(QStringLiteral("automaticPasteAccessibilityRow")) &&
           boxes.contains(QStringLiteral("automaticPasteInputMonitoringRow")) && dump.texts().count(QStringLiteral("Granted")) == 2;
  }, WaitClock::Stopped, 90000)) << "the window shows [" << dump.texts().join(" | ").toStdString() << "]; log:\n" << scrivo.log().right(6000).toStdString();

  QString window;
  ASSERT_TRUE(waitUntil([&] {
    window = mainWindowOf(scrivo.pid());
    return !window.isEmpty();
  }, WaitClock::Stopped, 30000));
  ASSERT_EQ(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}).exitCode, 0);

  const QStringList before = children();
  const struct {
    const char* button;
    const char* logLine;
  } panes[] = {
      {"automaticPasteOpenAccessibility", "macOS: Could not open Accessibility settings: "},
      {"automaticPasteOpenInputMonitoring", "macOS: Could not open Input Monitoring settings: "},
  };
  for (const auto& pane : panes) {
    SCOPED_TRACE(pane.button);
    const QString failure = clickItem(dump, window, QString::fromLatin1(pane.button));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // Watched from the press until the line is logged and a moment after: no process came.
    bool started = false;
    const bool logged = waitUntil([&] {
      started = started || children() != before;
      return scrivo.log().contains(QString::fromLatin1(pane.logLine));
    }, WaitClock::Stopped, 10000);
    EXPECT_TRUE(logged) << scrivo.log().right(4000).toStdString();
    waitUntil([&] {
      started = started || children() != before;
      return false;
    }, WaitClock::Stopped, 1000);
    EXPECT_FALSE(started) << "children now: " << children().join(", ").toStdString();
  }
  EXPECT_EQ(dump.texts().count(QStringLiteral("Granted")), 2);
  EXPECT_TRUE(scrivo.running());
}
