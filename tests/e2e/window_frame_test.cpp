// The program's own frame with the real window manager: its title bar moves the window, a double
// click on the bar maximises and restores it, and a window hidden to the tray comes back where the
// user left it, whether the tray menu or a second launch brings it back.
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "main_road.h"
#include "signed_in_program.h"
#include "support/async.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

std::optional<SignedInBackend> suiteBackend;

ProgramRun xdotool(const QStringList& arguments) { return runProgram(QStringLiteral("/usr/bin/xdotool"), arguments); }

bool maximised(const QString& window) {
  const QByteArray state =
      runProgram(QStringLiteral("/usr/bin/xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")}).output;
  return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

std::string describe(const QRect& box) {
  return QStringLiteral("%1x%2 at %3,%4").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y()).toStdString();
}

class WindowFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { suiteBackend.emplace().start(QStringLiteral("frame@example.com")); }
  static void TearDownTestSuite() { suiteBackend.reset(); }

  void SetUp() override { ASSERT_TRUE(signedIn.ready()); }

  // Starts the program and waits for the home screen in its main window.
  void startAtHome() {
    ASSERT_TRUE(signedIn.startAndAwait(QStringLiteral("UI Builder: Showing BackendHomePage")));
    ASSERT_TRUE(waitUntil([&] { return !(window = mainWindowOf(scrivo.pid())).isEmpty(); }, WaitClock::Stopped, 30000))
        << "no main window; log:\n" << scrivo.log().right(4000).toStdString();
  }

  // The middle of a named item of the window, in window coordinates, once the window shows it.
  QPoint middleOf(const QString& name) {
    QRect item;
    EXPECT_TRUE(waitUntil([&] { return (item = dump.itemBoxes().value(name)).isValid(); }, WaitClock::Stopped, 20000)) << name.toStdString();
    return item.center();
  }

  // Hides the window with its own Close button and waits until it is gone (on any screen but home,
  // where Close asks whether to quit, the button hides the window to the tray). Not while a pushed
  // page slides in over the one before: both show a Close then, the leaving one's listed first, and
  // a slow machine draws the slide in frames far enough apart for its button to look still.
  void closeToTheTray() {
    const QString close = QStringLiteral("windowCloseButton");
    ASSERT_TRUE(waitUntil([&] { return dump.shownCount(close) == 1; }, WaitClock::Stopped, 20000))
        << dump.shownCount(close) << " Close buttons shown";
    const QString hidden = QStringLiteral("Application hidden to system tray");
    const qsizetype hiddenBefore = scrivo.log().count(hidden);
    const QString failure = clickItem(dump, window, close);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(waitUntil([&] { return !visibleWindowsOf(scrivo.pid()).contains(window); }, WaitClock::Stopped, 20000))
        << scrivo.log().right(3000).toStdString();
    // Through the tray service, which also gives the icon its "running in the background" tip.
    EXPECT_TRUE(waitUntil([&] { return scrivo.log().count(hidden) > hiddenBefore; }, WaitClock::Stopped, 10000))
        << scrivo.log().right(3000).toStdString();
  }

  // Has the window manager move the window to `place` (as another program or the user could).
  void moveTo(const QPoint& place) {
    ASSERT_EQ(xdotool({QStringLiteral("windowmove"), window, QString::number(place.x()), QString::number(place.y())}).exitCode, 0);
    QRect box;
    ASSERT_TRUE(waitUntil([&] { return (box = boxOf(window)).topLeft() == place; }, WaitClock::Stopped, 20000)) << describe(box);
  }

  // Waits for the window to be shown again and to stay where it was left.
  void expectShownAt(const QPoint& place) {
    ASSERT_TRUE(waitUntil([&] { return visibleWindowsOf(scrivo.pid()).contains(window); }, WaitClock::Stopped, 20000))
        << scrivo.log().right(3000).toStdString();
    // Once it has the focus the window manager has placed it; its place then is where it stays.
    EXPECT_TRUE(waitUntil([&] { return QString::fromUtf8(xdotool({QStringLiteral("getactivewindow")}).output).trimmed() == window; },
                          WaitClock::Stopped, 20000));
    QRect box;
    EXPECT_TRUE(waitUntil([&] { return (box = boxOf(window)).topLeft() == place; }, WaitClock::Stopped, 10000))
        << "left at " << place.x() << "," << place.y() << ", shown " << describe(box);
    EXPECT_EQ(box.size(), QSize(1000, 700));
  }

  SignedInProgram signedIn{*suiteBackend};
  const WindowDump& dump = signedIn.dump();
  ScrivoProgram& scrivo = signedIn.program();
  QString window;
};

TEST_F(WindowFrameTest, TheTitleBarMovesTheWindowAndADoubleClickOnItMaximisesAndRestoresIt) {
  ASSERT_NO_FATAL_FAILURE(startAtHome());
  const QRect before = boxOf(window);
  const QPoint bar = middleOf(QStringLiteral("titleBarDragArea"));
  ASSERT_EQ(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(bar.x()),
                     QString::number(bar.y()), QStringLiteral("mousedown"), QStringLiteral("1")})
                .exitCode,
            0);
  // Past the drag distance in small steps. The window manager takes the move over once the program
  // asks for it, and from then on each step moves the window; until then steps move the pointer alone
  // (on a loaded machine for as many as fifty steps).
  QRect moving = before;
  int steps = 0;
  const bool follows = waitUntil([&] {
    moving = boxOf(window);
    if (moving.x() - before.x() >= 60 && moving.y() - before.y() >= 40) return true;
    if (steps < 120) {
      xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("5"), QStringLiteral("4")});
      ++steps;
    }
    return false;
  }, WaitClock::Stopped, 30000);
  ASSERT_EQ(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}).exitCode, 0);
  ASSERT_TRUE(follows) << "from " << describe(before) << " to " << describe(moving) << " after " << steps << " steps";
  EXPECT_EQ(moving.size(), before.size());

  // The move ends with the button: the window stays where it was let go.
  QRect moved = boxOf(window);
  ASSERT_TRUE(waitUntil([&] {
    const QRect now = boxOf(window);
    const bool still = now == moved;
    moved = now;
    return still;
  }, WaitClock::Stopped, 10000));

  // A double click on the bar maximises the window to the screen, and a second one restores it.
  const auto doubleClickTheBar = [&] {
    const QPoint at = middleOf(QStringLiteral("titleBarDragArea"));
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                    QStringLiteral("80"), QStringLiteral("1")})
        .exitCode;
  };
  const int barWidth = dump.itemBoxes().value(QStringLiteral("titleBarDragArea")).width();
  ASSERT_EQ(doubleClickTheBar(), 0);
  const QString display = QString::fromUtf8(xdotool({QStringLiteral("getdisplaygeometry")}).output).trimmed();
  const QSize screen(display.section(u' ', 0, 0).toInt(), display.section(u' ', 1, 1).toInt());
  QRect box;
  EXPECT_TRUE(waitUntil([&] { return maximised(window) && (box = boxOf(window)).size() == screen; }, WaitClock::Stopped, 20000))
      << describe(box) << " on a screen of " << display.toStdString();
  // The bar has grown with the window before it is clicked again.
  ASSERT_TRUE(waitUntil([&] { return dump.itemBoxes().value(QStringLiteral("titleBarDragArea")).width() > barWidth; },
                        WaitClock::Stopped, 20000));
  ASSERT_EQ(doubleClickTheBar(), 0);
  EXPECT_TRUE(waitUntil([&] { return !maximised(window) && (box = boxOf(window)) == moved; }, WaitClock::Stopped, 20000))
      << "restored " << describe(box) << ", was " << describe(moved);
}

// Hidden to the tray by its Close button and shown again by the tray's Show item (with a real tray
// host), then by a second launch: both times at the place the user had given it.
TEST_F(WindowFrameTest, AWindowShownAgainFromTheTrayOrBySecondLaunchIsWhereItWasLeft) {
  const TrayHost host;
  ASSERT_TRUE(host.started());
  scrivo.setEnvironment(QStringLiteral("SCRIVO_TEST_OPEN_ROUTE"), QStringLiteral("/settings"));
  ASSERT_NO_FATAL_FAILURE(startAtHome());
  ASSERT_TRUE(scrivo.waitForLog(QStringLiteral("System tray initialized successfully"), 60000)) << scrivo.log().right(4000).toStdString();
  // The hub itself, not home's own "Settings" card: on home, Close asks whether to quit instead.
  ASSERT_TRUE(waitUntil([&] { return dump.itemBoxes().contains(QStringLiteral("settingsBackButton")); }, WaitClock::Stopped, 30000))
      << "the window shows [" << dump.texts().join(" | ").toStdString() << "]";

  const QPoint first(230, 170);
  ASSERT_NO_FATAL_FAILURE(moveTo(first));
  ASSERT_NO_FATAL_FAILURE(closeToTheTray());
  // One click on the icon opens the menu; its first item is "Show Scrivo".
  const QString display = QString::fromUtf8(xdotool({QStringLiteral("getdisplaygeometry")}).output);
  const int width = display.section(u' ', 0, 0).toInt();
  ASSERT_GT(width, 0) << display.toStdString();
  const QStringList before = visibleWindowsOf(scrivo.pid());
  ASSERT_EQ(xdotool({QStringLiteral("mousemove"), QString::number(width - 12), QStringLiteral("12"), QStringLiteral("click"),
                     QStringLiteral("1")})
                .exitCode,
            0);
  // The menu, not the icon's tool tip (one line high) that the pointer may bring up as well.
  QString menu;
  ASSERT_TRUE(waitUntil([&] {
    for (const QString& shown : visibleWindowsOf(scrivo.pid()))
      if (!before.contains(shown) && boxOf(shown).height() >= 60) menu = shown;
    return !menu.isEmpty();
  }, WaitClock::Stopped, 20000)) << "no menu; log:\n" << scrivo.log().right(3000).toStdString();
  const QRect items = boxOf(menu);
  ASSERT_EQ(xdotool({QStringLiteral("mousemove"), QString::number(items.center().x()), QString::number(items.top() + 12),
                     QStringLiteral("click"), QStringLiteral("1")})
                .exitCode,
            0);
  ASSERT_NO_FATAL_FAILURE(expectShownAt(first));
  EXPECT_TRUE(scrivo.waitForLog(QStringLiteral("Application restored from system tray"), 10000));

  const QPoint second(310, 240);
  ASSERT_NO_FATAL_FAILURE(moveTo(second));
  ASSERT_NO_FATAL_FAILURE(closeToTheTray());
  const ProgramRun launch = runProgram(runnerProgram(), {}, 60000, scrivo.environment());
  EXPECT_EQ(launch.exitCode, 0) << launch.output.toStdString();
  ASSERT_NO_FATAL_FAILURE(expectShownAt(second));
}

}  // namespace
