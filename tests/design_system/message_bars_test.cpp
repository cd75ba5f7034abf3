// Message bars: the queue and its timing on the manual clock, the action, and the host's view of
// the current bar (plain text, at most three lines, the action button).
#include <QDir>
#include <QMouseEvent>
#include <QQuickView>
#include <QTest>
#include <gtest/gtest.h>

#include "design_system_fixture.h"
#include "fakes/test_platform.h"
#include "services/message_bars.h"
#include "support/async.h"

namespace scrivo::test {
namespace {

struct DurationCase {
  MessageBars::Duration duration;
  qint64 stayMs;  // 0: stays until dismissed
};

class BarDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(BarDuration, ABarStaysForItsDurationAndNoLonger) {
  MessageBars bars;
  bars.post("Saved", GetParam().duration);
  EXPECT_TRUE(bars.isVisible());
  EXPECT_EQ(bars.text(), "Saved");
  if (GetParam().stayMs == 0) {
    fakeClock().advance(3'600'000);
    EXPECT_TRUE(bars.isVisible());
    EXPECT_TRUE(bars.isUntilDismissed());
    bars.dismiss();
  } else {
    EXPECT_FALSE(bars.isUntilDismissed());
    fakeClock().advance(GetParam().stayMs - 1);
    EXPECT_TRUE(bars.isVisible());
    fakeClock().advance(1);
  }
  EXPECT_FALSE(bars.isVisible());
  EXPECT_EQ(bars.text(), "");
  EXPECT_EQ(fakeClock().pendingTimers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Durations, BarDuration,
                         ::testing::Values(DurationCase{MessageBars::Short, 4000}, DurationCase{MessageBars::Long, 6000},
                                           DurationCase{MessageBars::UntilDismissed, 0}));

TEST(MessageBars, BarsPostedTogetherShowInTurnEachForItsOwnDuration) {
  MessageBars bars;
  QStringList shown;
  QObject::connect(&bars, &MessageBars::currentChanged, [&] { shown.append(bars.isVisible() ? bars.text() : "-"); });
  bars.post("First", MessageBars::Long);
  bars.post("Second", MessageBars::Short);
  bars.post("Third", MessageBars::UntilDismissed);
  EXPECT_EQ(bars.text(), "First");
  EXPECT_EQ(bars.queued(), 2);
  fakeClock().advance(5999);
  EXPECT_EQ(bars.text(), "First");
  fakeClock().advance(1);
  EXPECT_EQ(bars.text(), "Second");
  fakeClock().advance(3999);
  EXPECT_EQ(bars.text(), "Second");
  fakeClock().advance(1);
  EXPECT_EQ(bars.text(), "Third");
  fakeClock().advance(60'000);
  EXPECT_EQ(bars.text(), "Third");
  bars.dismiss();
  EXPECT_FALSE(bars.isVisible());
  EXPECT_EQ(shown, QStringList({"First", "Second", "Third", "-"}));
}

// The time-out of a bar dismissed early must not cut short the bar that follows it.
TEST(MessageBars, TheNextBarGetsItsFullTimeAfterAnEarlyDismissal) {
  MessageBars bars;
  bars.post("First");
  bars.post("Second");
  fakeClock().advance(1000);
  bars.dismiss();
  EXPECT_EQ(bars.text(), "Second");
  fakeClock().advance(3999);
  EXPECT_EQ(bars.text(), "Second");
  fakeClock().advance(1);
  EXPECT_FALSE(bars.isVisible());
}

TEST(MessageBars, AnActionRunsOnceAndHidesItsBar) {
  MessageBars bars;
  int runs = 0;
  bars.post("The hotkey is already used.", MessageBars::UntilDismissed, "Retry", [&] { ++runs; });
  bars.post("Next");
  EXPECT_EQ(bars.actionLabel(), "Retry");
  bars.triggerAction();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(bars.text(), "Next");
  EXPECT_EQ(bars.actionLabel(), "");
  bars.triggerAction();  // the next bar has no action
  bars.dismiss();
  bars.triggerAction();  // no bar at all
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(bars.isVisible());
}

TEST(MessageBars, AnActionMayPostTheNextBar) {
  MessageBars bars;
  bars.post("Deleted", MessageBars::Short, "Undo", [&] { bars.post("Restored"); });
  bars.triggerAction();
  EXPECT_EQ(bars.text(), "Restored");
  fakeClock().advance(4000);
  EXPECT_FALSE(bars.isVisible());
}

// The host over a window of its own, with a QML caller beside the C++ ones.
class MessageBarHostView : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.setResizeMode(QQuickView::SizeRootObjectToView);
    view_.resize(480, 320);
    view_.setInitialProperties({{"bars", QVariant::fromValue(static_cast<QObject*>(&bars_))}});
    view_.setSource(QUrl("qrc:/Scrivo/DesignSystem/MessageBarHost.qml"));
    ASSERT_EQ(view_.status(), QQuickView::Ready) << QDebug::toString(view_.errors()).toStdString();
    view_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
  }
  QQuickItem* item(const char* name) const { return view_.rootObject()->findChild<QQuickItem*>(name); }
  // A left click at the centre of `target`, delivered to the window as the desktop would.
  // (QTest's mouse helpers expect a QApplication when widgets are linked in; this program has a
  // QGuiApplication.)
  void click(QQuickItem* target) {
    const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, view_.mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&view_, &event);
    }
  }
  // Waits for the bar's fade, in or out, to end.
  void settle() {
    QQuickItem* bar = item("messageBar");
    ASSERT_TRUE(waitUntil([&] { return bar->opacity() == (bars_.isVisible() ? 1.0 : 0.0); }));
  }

  MessageBars bars_;
  QQuickView view_{&designSystemEngine(), nullptr};
};

TEST_F(MessageBarHostView, ShowsMarkupAsCharactersOnAtMostThreeLines) {
  QQuickItem* text = item("messageBarText");
  ASSERT_TRUE(text);
  EXPECT_FALSE(item("messageBar")->isVisible());
  bars_.post("<b>x</b> <img src=\"http://127.0.0.1:9/x.png\">");
  settle();
  EXPECT_TRUE(item("messageBar")->isVisible());
  EXPECT_EQ(text->property("text").toString(), "<b>x</b> <img src=\"http://127.0.0.1:9/x.png\">");
  EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText);
  EXPECT_FALSE(item("messageBarAction")->isVisible());

  bars_.dismiss();
  bars_.post(QString("A long message that wraps. ").repeated(40));
  settle();
  EXPECT_EQ(text->property("lineCount").toInt(), 3);
  EXPECT_TRUE(text->property("truncated").toBool());
  bars_.dismiss();
  settle();
  EXPECT_FALSE(item("messageBar")->isVisible());
}

TEST_F(MessageBarHostView, TheActionButtonRunsTheActionOnce) {
  int runs = 0;
  bars_.post("The hotkey is already used.", MessageBars::UntilDismissed, "Retry hotkey registration", [&] { ++runs; });
  settle();
  QQuickItem* action = item("messageBarAction");
  ASSERT_TRUE(action->isVisible());
  EXPECT_EQ(action->property("text").toString(), "Retry hotkey registration");
  click(action);
  click(action);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(bars_.isVisible());
}

// The bar in both themes, written into the build tree to be looked at: light on a dark page and
// dark on a light one.
TEST_F(MessageBarHostView, RendersInBothThemes) {
  bars_.post("The hotkey ctrl+alt+t is already used by the desktop or another program. Choose a different shortcut or disable the existing one.",
             MessageBars::UntilDismissed, "Retry hotkey registration", [] {});
  for (const auto mode : {ThemeService::ThemeMode::Light, ThemeService::ThemeMode::Dark}) {
    designSystemTheme().setFallbackMode(mode);
    settle();
    const QImage image = view_.grabWindow();
    const QQuickItem* bar = item("messageBar");
    const QPoint inside = bar->mapToScene(QPointF(4, bar->height() / 2)).toPoint();
    EXPECT_EQ(QColor(image.pixel(inside)), designSystemTheme().current()->snackBarBackground) << ThemeService::nameOf(mode).toStdString();
    if (qEnvironmentVariableIsSet("SCRIVO_BUILD_DIR")) {
      const QString dir = qEnvironmentVariable("SCRIVO_BUILD_DIR") + "/looks";
      QDir().mkpath(dir);
      image.save(dir + "/message-bar-" + ThemeService::nameOf(mode) + ".png");
    }
  }
  designSystemTheme().setFallbackMode(ThemeService::ThemeMode::Light);
}

// A failure shows on the theme's error colour with its on-error text; the next plain bar is neutral again.
TEST_F(MessageBarHostView, AFailureShowsInTheThemesErrorColours) {
  for (const auto mode : {ThemeService::ThemeMode::Light, ThemeService::ThemeMode::Dark}) {
    SCOPED_TRACE(ThemeService::nameOf(mode).toStdString());
    designSystemTheme().setFallbackMode(mode);
    const AppTheme& theme = *designSystemTheme().current();
    bars_.postError("Failed to save email reply style");
    bars_.post("Email reply style saved");
    EXPECT_TRUE(bars_.isError());
    settle();
    const QQuickItem* bar = item("messageBar");
    const QPoint inside = bar->mapToScene(QPointF(4, bar->height() / 2)).toPoint();
    EXPECT_EQ(QColor(view_.grabWindow().pixel(inside)), theme.error);
    EXPECT_EQ(item("messageBarText")->property("color").value<QColor>(), theme.onError);
    bars_.dismiss();
    EXPECT_FALSE(bars_.isError());
    settle();
    EXPECT_EQ(QColor(view_.grabWindow().pixel(inside)), theme.snackBarBackground);
    EXPECT_EQ(item("messageBarText")->property("color").value<QColor>(), theme.snackBarContentColor);
    bars_.dismiss();
  }
  designSystemTheme().setFallbackMode(ThemeService::ThemeMode::Light);
}

TEST_F(MessageBarHostView, AnUntilDismissedBarClosesFromItsDismissButton) {
  bars_.post("Short bars have no close button");
  settle();
  EXPECT_FALSE(item("messageBarDismiss")->isVisible());
  bars_.dismiss();
  bars_.post("Stays", MessageBars::UntilDismissed);
  settle();
  QQuickItem* close = item("messageBarDismiss");
  ASSERT_TRUE(close->isVisible());
  click(close);
  EXPECT_FALSE(bars_.isVisible());
}

TEST_F(MessageBarHostView, QmlPostsThroughTheSameService) {
  QQmlComponent caller(view_.engine());
  caller.setData(R"(
import QtQml
import Scrivo.DesignSystem
QtObject {
    property MessageBars bars
    property int runs: 0
    function post() { bars.post("Copied to clipboard", MessageBars.Long, "Undo", function() { runs++ }) }
})", QUrl("qrc:/Scrivo/DesignSystem/caller.qml"));
  std::unique_ptr<QObject> object(caller.createWithInitialProperties({{"bars", QVariant::fromValue(static_cast<QObject*>(&bars_))}}));
  ASSERT_TRUE(object) << caller.errorString().toStdString();
  QMetaObject::invokeMethod(object.get(), "post");
  EXPECT_EQ(bars_.text(), "Copied to clipboard");
  EXPECT_EQ(bars_.actionLabel(), "Undo");
  settle();
  EXPECT_EQ(item("messageBarText")->property("text").toString(), "Copied to clipboard");
  bars_.triggerAction();
  bars_.triggerAction();
  EXPECT_EQ(object->property("runs").toInt(), 1);
  // A QML caller without an action.
  QQmlComponent plain(view_.engine());
  plain.setData(R"(
import QtQml
import Scrivo.DesignSystem
QtObject { property MessageBars bars; Component.onCompleted: bars.post("Saved", MessageBars.Short, "", undefined) })",
                QUrl("qrc:/Scrivo/DesignSystem/plain.qml"));
  std::unique_ptr<QObject> second(plain.createWithInitialProperties({{"bars", QVariant::fromValue(static_cast<QObject*>(&bars_))}}));
  ASSERT_TRUE(second) << plain.errorString().toStdString();
  EXPECT_EQ(bars_.text(), "Saved");
  fakeClock().advance(4000);
  EXPECT_FALSE(bars_.isVisible());
}

}  // namespace
}  // namespace scrivo::test
