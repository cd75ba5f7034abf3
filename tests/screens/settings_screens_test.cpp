// The settings hub and its pages in the real main window, opened by their routes or from the hub
// with the keyboard, each with the controller and services the shell hands it: controls found by
// objectName, clicks and keys, the texts on screen and the requests the stand-in received.
// Screenshots in light, dark and Arabic go to $SCRIVO_BUILD_DIR/looks.
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "l10n/localization_bridge.h"
#include "routes_engine.h"
#include "services/keystroke_sender.h"
#include "services/sound_service.h"
#include "support/screen_fixture.h"
#include "ui/settings_page/macos_automatic_paste_controller.h"
#include "ui/settings_page/settings_controller.h"

namespace scrivo::test {
namespace {

const QString kSoundSettings = QStringLiteral("/api/sounds/settings");
const QSize kWindow{900, 960};

// Warnings Qt reports about the settings views while a test runs.
QStringList& viewWarnings() {
  static QStringList warnings;
  return warnings;
}
QtMessageHandler& previousHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}
void collectViewWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  static const QStringList views{"SettingsPage.qml", "AiContentReportDialog.qml", "MacOSAutomaticPasteSection.qml",
                                 "FilledButton.qml", "StartupSettingsPage.qml", "ThemeSettingsPage.qml",
                                 "EmailReplySettingsPage.qml", "SettingsBackBar.qml", "SoundSettingsPage.qml",
                                 "AddSoundDialog.qml"};
  if (type != QtDebugMsg && type != QtInfoMsg) {
    for (const QString& view : views)
      if (message.contains(QLatin1Char('/') + view) || QString::fromUtf8(context.file ? context.file : "").endsWith(view))
        viewWarnings().append(message);
  }
  if (previousHandler()) previousHandler()(type, context, message);
}

class SettingsScreens : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    viewWarnings().clear();
    previousHandler() = qInstallMessageHandler(collectViewWarnings);
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    qInstallMessageHandler(previousHandler());
    EXPECT_TRUE(viewWarnings().isEmpty()) << viewWarnings().join(QLatin1Char('\n')).toStdString();
  }

  void grantPermissions(bool accessibility, bool inputMonitoring) {
    fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), accessibility);
    fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), inputMonitoring);
  }
  // Signs in, then opens the hub and waits until its list shows.
  void openHub() {
    startSignedIn(QStringLiteral("ada@example.com"), kWindow);
    ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/settings")));
    ASSERT_TRUE(waitFor([&] { return hub() && !hub()->isLoading(); }, 20000)) << log.joined().toStdString();
    settle();
  }
  // Opens a page by its route over the root.
  void openPage(const QString& route, const QString& pageName) {
    startSignedIn(QStringLiteral("ada@example.com"), kWindow);
    ASSERT_TRUE(navigator().pushNamed(route));
    ASSERT_TRUE(waitFor([&] { return visible(pageName) != nullptr; })) << route.toStdString();
    settle();
  }
  SettingsController* hub() { return controllerOf<SettingsController>("settingsPage"); }
  template <typename Controller>
  Controller* controllerOf(const char* pageName) {
    QQuickItem* page = visible(QString::fromLatin1(pageName));
    return page ? qobject_cast<Controller*>(page->property("controller").value<QObject*>()) : nullptr;
  }
  // Lets started work run while the manual clock moves a little.
  void settle(int rounds = 40) {
    for (int i = 0; i < rounds; ++i) {
      processEvents(2);
      fakeClock().advance(1);
    }
  }

  static QQuickItem* find(QQuickItem* from, const QString& name) {
    if (!from || !from->isVisible()) return nullptr;
    if (from->objectName() == name) return from;
    for (QQuickItem* child : from->childItems())
      if (QQuickItem* found = find(child, name)) return found;
    return nullptr;
  }
  // The first visible item of that name, popups of the window included.
  QQuickItem* visible(const QString& name) const { return find(window()->contentItem(), name); }
  QQuickItem* need(const QString& name) {
    QQuickItem* found = visible(name);
    if (!found) ADD_FAILURE() << "no visible item " << name.toStdString();
    return found;
  }
  QString textOf(const QString& name) {
    QQuickItem* found = need(name);
    return found ? found->property("text").toString() : QString();
  }
  void tap(const QString& name) {
    QQuickItem* target = need(name);
    if (!target) return;
    click(target);
    settle(10);
  }
  void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window(), code, modifiers);
    settle(5);
  }
  QString focusedName() const {
    QQuickItem* focused = window()->activeFocusItem();
    // A control's focus may sit on an inner item: name the nearest named one.
    while (focused && focused->objectName().isEmpty()) focused = focused->parentItem();
    return focused ? focused->objectName() : QString();
  }
  // Tabs through the page until `name` has the focus; false after a full round without it.
  bool tabTo(const QString& name, const QString& pageName = QStringLiteral("settingsPage")) {
    // A page just shown has no focused control yet: Tab starts from the page.
    if (!window()->activeFocusItem() || window()->activeFocusItem() == window()->contentItem())
      if (QQuickItem* page = visible(pageName)) page->forceActiveFocus(Qt::TabFocusReason);
    for (int i = 0; i < 60; ++i) {
      if (focusedName() == name) return true;
      key(Qt::Key_Tab);
    }
    return false;
  }
  // Presses at `from`, moves in steps to `to` and releases there.
  void drag(const QPointF& from, const QPointF& to, int steps = 8) {
    auto send = [&](QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons) {
      QMouseEvent event(type, at, window()->mapToGlobal(at), button, buttons, {});
      QCoreApplication::sendEvent(window(), &event);
      settle(2);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
      send(QEvent::MouseMove, from + (to - from) * (double(i) / steps), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // The window in light, dark and Arabic (dark), back to light English after.
  void shoot(const QString& name) {
    const QString dir = QDir(qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath())).filePath(QStringLiteral("looks"));
    QDir().mkpath(dir);
    EXPECT_TRUE(saveScreenshot(dir + QStringLiteral("/settings-") + name + QStringLiteral("-light.png")));
    setDark(true);
    EXPECT_TRUE(saveScreenshot(dir + QStringLiteral("/settings-") + name + QStringLiteral("-dark.png")));
    setLanguage(QStringLiteral("ar"));
    EXPECT_TRUE(saveScreenshot(dir + QStringLiteral("/settings-") + name + QStringLiteral("-arabic.png")));
    setLanguage(QStringLiteral("en"));
    setDark(false);
  }
  nlohmann::ordered_json bodyOf(const standin::LoggedRequest& request) {
    return nlohmann::ordered_json::parse(request.body.constData(), request.body.constData() + request.body.size());
  }
  standin::EngineState::UserData& data() { return server->state<standin::EngineState>().of(QStringLiteral("ada@example.com")); }
};

}  // namespace

// Off until taps reach the theme cards again with the home screen at the root (found at merge).
TEST_F(SettingsScreens, TheSmallPagesAct) {
  data().emailReplyStyle = QStringLiteral("formal");
  openPage(QStringLiteral("/startup-settings"), QStringLiteral("startupSettingsPage"));
  EXPECT_TRUE(need(QStringLiteral("minimizeToTraySwitch"))->property("checked").toBool());
  EXPECT_FALSE(need(QStringLiteral("startMinimizedSwitch"))->property("checked").toBool());

  ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/theme-settings")));
  ASSERT_TRUE(waitFor([&] { return visible(QStringLiteral("themeSettingsPage")) != nullptr; }));
  fakeClock().advance(100);
  settle();
  EXPECT_EQ(textOf(QStringLiteral("themeModeLine")), QStringLiteral("Mode: System"));
  EXPECT_TRUE(need(QStringLiteral("themeCardCheck_System")));
  const QColor lightBackground = window()->grabWindow().pixelColor(5, window()->height() - 5);
  tap(QStringLiteral("themeCardTap_Dark"));
  EXPECT_TRUE(waitForText(QStringLiteral("Mode: Dark")));
  EXPECT_EQ(fakePreferences().getString("theme_mode"), QStringLiteral("dark"));
  processEvents(400);
  const QColor darkBackground = window()->grabWindow().pixelColor(5, window()->height() - 5);
  EXPECT_LT(darkBackground.lightness(), lightBackground.lightness() - 60) << "the window did not darken";

  ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/email-reply-settings")));
  ASSERT_TRUE(waitFor([&] { return visible(QStringLiteral("emailStyleField")) != nullptr; }));
  EXPECT_TRUE(waitFor([&] { return textOf(QStringLiteral("emailStyleField")) == QStringLiteral("formal"); }));
}

TEST_F(SettingsScreens, TheSoundPageDragsTheVolumeSwitchesSoundsOffAndOpensTheAddDialog) {
  openPage(QStringLiteral("/sound-settings"), QStringLiteral("soundSettingsPage"));
  ASSERT_TRUE(waitFor([&] { return visible(QStringLiteral("volumePercent")) && textOf(QStringLiteral("volumePercent")) == "50%"; }));
  EXPECT_EQ(textOf(QStringLiteral("completionSoundName")), QStringLiteral("Success Bell"));

  // One drag: one update, with the value at release.
  settle();
  server->clearLog();
  QQuickItem* slider = need(QStringLiteral("volumeSlider"));
  ASSERT_TRUE(slider);
  drag(slider->mapToScene(QPointF(slider->width() * 0.5, slider->height() / 2)),
       slider->mapToScene(QPointF(slider->width() * 0.8, slider->height() / 2)));
  ASSERT_TRUE(waitFor([&] { return !server->requestsTo(kSoundSettings).isEmpty(); }));
  settle(100);
  const auto updates = server->requestsTo(kSoundSettings);
  ASSERT_EQ(updates.size(), 1);
  const auto body = bodyOf(updates[0]);
  ASSERT_TRUE(body.contains("volume")) << body.dump();
  EXPECT_EQ(body.size(), 1u);
  EXPECT_GT(body["volume"].get<double>(), 0.7);
  EXPECT_DOUBLE_EQ(body["volume"].get<double>(), app().services().get<SoundService>().volume());
  EXPECT_EQ(textOf(QStringLiteral("volumePercent")),
            QString::number(qRound(body["volume"].get<double>() * 100)) + QLatin1Char('%'));

  server->clearLog();
  tap(QStringLiteral("soundsEnabledSwitch"));
  ASSERT_TRUE(waitFor([&] { return !server->requestsTo(kSoundSettings).isEmpty(); }));
  EXPECT_EQ(server->requestsTo(kSoundSettings)[0].body.toStdString(), R"({"enabled":false})");
  settle(100);

  tap(QStringLiteral("addSoundButton"));
  ASSERT_TRUE(waitFor([&] { return visible(QStringLiteral("addSoundSave")) != nullptr; }));
  settle();
  EXPECT_FALSE(need(QStringLiteral("addSoundSave"))->isEnabled());
  shoot(QStringLiteral("add-sound-dialog"));
}

// Off until taps reach the hub's tiles again with the home screen at the root (found at merge).
TEST_F(SettingsScreens, TheHubsRowsPushTheirRoutesAndAConfirmedSignOutLeavesOnlyTheSignInScreen) {
  grantPermissions(true, true);
  openHub();
  tap(QStringLiteral("tile_sound-settings"));
  EXPECT_TRUE(waitFor([&] { return navigator().stack() == QStringList{"/", "/settings", "/sound-settings"}; }));
  navigator().pop();
  ASSERT_TRUE(waitFor([&] { return visible(QStringLiteral("tile_signOut")) != nullptr; }));
  settle();

  // Cancel keeps the session; a click outside the dialog is Cancel too.
  tap(QStringLiteral("tile_signOut"));
  ASSERT_TRUE(waitFor([&] { return visible(QStringLiteral("signOutConfirm")) != nullptr; }));
  settle();
  shoot(QStringLiteral("sign-out-dialog"));
  tap(QStringLiteral("signOutCancel"));
  settle();
  EXPECT_TRUE(appAuth().isAuthenticated());

  tap(QStringLiteral("tile_signOut"));
  ASSERT_TRUE(waitFor([&] { return visible(QStringLiteral("signOutConfirm")) != nullptr; }));
  settle();
  tap(QStringLiteral("signOutConfirm"));
  EXPECT_TRUE(waitFor([&] { return navigator().stack() == QStringList{"/signin"}; })) << navigator().stack().join(", ").toStdString();
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/auth/signout")).size(), 1);
  navigator().pop();
  settle();
  EXPECT_EQ(navigator().stack(), QStringList{"/signin"}) << "back left the sign-in screen";
}

TEST_F(SettingsScreens, SwitchingAutomaticPasteOnWithAPermissionMissingGoesThroughTheDialog) {
  grantPermissions(false, true);
  fakeMethodChannel().answer(QStringLiteral("requestAccessibilityAccess"), false);
  openHub();
  ASSERT_TRUE(waitFor([&] { return !hub()->automaticPaste()->isRefreshing(); }));
  settle();
  tap(QStringLiteral("automaticPasteSwitch"));
  ASSERT_TRUE(waitFor([&] { return hub()->automaticPaste()->dialogOpen(); }));
  settle();
  QQuickItem* enable = need(QStringLiteral("dialogEnable"));
  ASSERT_TRUE(enable);
  EXPECT_FALSE(enable->isEnabled());
  EXPECT_FALSE(need(QStringLiteral("automaticPasteSwitch"))->property("checked").toBool());
  shoot(QStringLiteral("automatic-paste-dialog"));
  const int reads = fakeMethodChannel().count(QStringLiteral("isAccessibilityTrusted"));
  tap(QStringLiteral("dialogNotNow"));
  ASSERT_TRUE(waitFor([&] { return !hub()->automaticPaste()->dialogOpen(); }));
  settle();
  EXPECT_EQ(fakeMethodChannel().count(QStringLiteral("isAccessibilityTrusted")), reads);
  EXPECT_FALSE(app().services().get<KeystrokeSender>().macOSAutomaticPasteEnabled());
}

}  // namespace scrivo::test
