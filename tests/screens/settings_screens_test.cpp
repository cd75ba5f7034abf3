// The settings hub and its pages in the real main window, opened by their routes or from the hub
// with the keyboard, each with the controller and services the shell hands it: controls found by
// objectName, clicks and keys, the texts on screen and the requests the stand-in received.
// Screenshots in light, dark and Arabic go to $SCRIVO_BUILD_DIR/looks.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "l10n/localization_bridge.h"
#include "core_routes.h"
#include "routes_engine.h"
#include "services/keystroke_sender.h"
#include "services/sound_service.h"
#include "services/theme_service.h"
#include "services/tray_service.h"
#include "support/screen_fixture.h"
#include "ui/settings_page/macos_automatic_paste_controller.h"
#include "ui/settings_page/settings_controller.h"
#include "utils/detached_task.h"

namespace scrivo::test {
namespace {

const QString kSoundSettings = QStringLiteral("/api/sounds/settings");
const QString kReports = QStringLiteral("/api/ai/content-reports");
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
    ASSERT_TRUE(waitUntil([&] { return hub() && !hub()->isLoading(); }, WaitClock::RunDue)) << log.joined().toStdString();
    settle();
  }
  // Opens a page by its route over the root.
  void openPage(const QString& route, const QString& pageName) {
    startSignedIn(QStringLiteral("ada@example.com"), kWindow);
    ASSERT_TRUE(navigator().pushNamed(route));
    ASSERT_TRUE(waitUntil([&] { return visible(pageName) != nullptr; }, WaitClock::RunDue)) << route.toStdString();
    settle();
  }
  SettingsController* hub() { return controllerOf<SettingsController>("settingsPage"); }
  template <typename Controller>
  Controller* controllerOf(const char* pageName) {
    QQuickItem* page = visible(QString::fromLatin1(pageName));
    return page ? qobject_cast<Controller*>(page->property("controller").value<QObject*>()) : nullptr;
  }
  // Lets started work run while the manual clock moves `ms` a millisecond at a time, then waits until
  // the window has laid out what changed and nothing slides or opens.
  void settle(int ms = 40) {
    for (int i = 0; i < ms; ++i) fakeClock().advance(1);
    waitUntilLaidOut();
  }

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
    pressKey(code, modifiers);
    settle(5);
  }
  // The names given the focus by `count` presses of Tab, in order.
  QStringList tabWalk(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
      key(Qt::Key_Tab);
      const QString name = focusedName();
      if (!name.isEmpty() && (names.isEmpty() || names.last() != name)) names << name;
    }
    return names;
  }
  QString trayLabel(const QString& itemKey) {
    for (const TrayMenuItem& entry : app().services().get<TrayService>().menu())
      if (entry.key == itemKey) return entry.label;
    return {};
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
  // The window in light, dark and Arabic (dark), back to English and the theme mode it had after.
  void shoot(const QString& name) {
    ThemeService& theme = app().services().get<ThemeService>();
    const ThemeService::ThemeMode mode = theme.themeMode();
    const QString dir = QDir(qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath())).filePath(QStringLiteral("looks"));
    QDir().mkpath(dir);
    EXPECT_TRUE(saveScreenshot(dir + QStringLiteral("/settings-") + name + QStringLiteral("-light.png")));
    setDark(true);
    EXPECT_TRUE(saveScreenshot(dir + QStringLiteral("/settings-") + name + QStringLiteral("-dark.png")));
    setLanguage(QStringLiteral("ar"));
    EXPECT_TRUE(saveScreenshot(dir + QStringLiteral("/settings-") + name + QStringLiteral("-arabic.png")));
    setLanguage(QStringLiteral("en"));
    await(theme.setThemeMode(mode));
    processEvents();
  }
  nlohmann::ordered_json bodyOf(const standin::LoggedRequest& request) {
    return nlohmann::ordered_json::parse(request.body.constData(), request.body.constData() + request.body.size());
  }
  standin::EngineState::UserData& data() { return server->state<standin::EngineState>().of(QStringLiteral("ada@example.com")); }
};

}  // namespace

TEST_F(SettingsScreens, TheSmallPagesAct) {
  data().emailReplyStyle = QStringLiteral("formal");
  openPage(QStringLiteral("/startup-settings"), QStringLiteral("startupSettingsPage"));
  EXPECT_TRUE(need(QStringLiteral("minimizeToTraySwitch"))->property("checked").toBool());
  EXPECT_FALSE(need(QStringLiteral("startMinimizedSwitch"))->property("checked").toBool());
  // Each switch stands in its own row.
  QQuickItem* trayOn = need(QStringLiteral("minimizeToTraySwitch"));
  QQuickItem* startOff = need(QStringLiteral("startMinimizedSwitch"));
  ASSERT_TRUE(trayOn && startOff);
  EXPECT_GE(startOff->mapToScene(QPointF(0, 0)).y() - trayOn->mapToScene(QPointF(0, 0)).y(), trayOn->height())
      << "the tray switches lie one over the other";
  shoot(QStringLiteral("startup"));

  ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/theme-settings")));
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("themeSettingsPage")) != nullptr; }, WaitClock::RunDue));
  fakeClock().advance(100);
  settle();
  EXPECT_EQ(textOf(QStringLiteral("themeModeLine")), QStringLiteral("Mode: System"));
  EXPECT_TRUE(need(QStringLiteral("themeCardCheck_System")));
  shoot(QStringLiteral("theme"));
  const QColor lightBackground = stillFrame().pixelColor(5, window()->height() - 5);
  tap(QStringLiteral("themeCardTap_Dark"));
  EXPECT_TRUE(waitForText(QStringLiteral("Mode: Dark")));
  EXPECT_EQ(fakePreferences().getString("theme_mode"), QStringLiteral("dark"));
  // The colours change in an animation.
  QColor darkBackground;
  EXPECT_TRUE(waitUntil([&] {
    darkBackground = window()->grabWindow().pixelColor(5, window()->height() - 5);
    return darkBackground.lightness() < lightBackground.lightness() - 60;
  }, WaitClock::RunDue)) << "the window did not darken";
  // The keyboard reaches the cards: Tab to "Light", Space.
  ASSERT_TRUE(tabTo(QStringLiteral("themeCard_Light")));
  key(Qt::Key_Space);
  EXPECT_TRUE(waitForText(QStringLiteral("Mode: Light")));
  EXPECT_EQ(fakePreferences().getString("theme_mode"), QStringLiteral("light"));

  ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/email-reply-settings")));
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("emailStyleField")) != nullptr; }, WaitClock::RunDue));
  EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("emailStyleField")) == QStringLiteral("formal"); }, WaitClock::RunDue));
  shoot(QStringLiteral("email-reply"));
}

TEST_F(SettingsScreens, TheSoundPageDragsTheVolumeSwitchesSoundsOffAndOpensTheAddDialog) {
  openPage(QStringLiteral("/sound-settings"), QStringLiteral("soundSettingsPage"));
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("volumePercent")) && textOf(QStringLiteral("volumePercent")) == "50%"; }, WaitClock::RunDue));
  EXPECT_EQ(textOf(QStringLiteral("completionSoundName")), QStringLiteral("Success Bell"));
  shoot(QStringLiteral("sounds"));
  tap(QStringLiteral("completionChangeButton"));
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("pickerCancel")) != nullptr; }, WaitClock::RunDue));
  settle();
  shoot(QStringLiteral("sound-picker"));
  key(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("pickerCancel")) == nullptr; }, WaitClock::RunDue));

  // One drag: one update, with the value at release.
  settle();
  server->clearLog();
  QQuickItem* slider = need(QStringLiteral("volumeSlider"));
  ASSERT_TRUE(slider);
  drag(slider->mapToScene(QPointF(slider->width() * 0.5, slider->height() / 2)),
       slider->mapToScene(QPointF(slider->width() * 0.8, slider->height() / 2)));
  ASSERT_TRUE(waitUntil([&] { return !server->requestsTo(kSoundSettings).isEmpty(); }, WaitClock::RunDue));
  // The page hides its cards while an update is on its way: the next step needs them back.
  const SoundService& sounds = app().services().get<SoundService>();
  ASSERT_TRUE(waitUntil([&] { return !sounds.isLoading(); }, WaitClock::RunDue));
  settle(100);
  holdStill(200, WaitClock::RunDue);  // a second update would reach the stand-in meanwhile
  const auto updates = server->requestsTo(kSoundSettings);
  ASSERT_EQ(updates.size(), 1);
  const auto body = bodyOf(updates[0]);
  ASSERT_TRUE(body.contains("volume")) << body.dump();
  EXPECT_EQ(body.size(), 1u);
  EXPECT_GT(body["volume"].get<double>(), 0.7);
  EXPECT_DOUBLE_EQ(body["volume"].get<double>(), sounds.volume());
  EXPECT_EQ(textOf(QStringLiteral("volumePercent")),
            QString::number(qRound(body["volume"].get<double>() * 100)) + QLatin1Char('%'));

  server->clearLog();
  tap(QStringLiteral("soundsEnabledSwitch"));
  ASSERT_TRUE(waitUntil([&] { return !server->requestsTo(kSoundSettings).isEmpty(); }, WaitClock::RunDue));
  EXPECT_EQ(server->requestsTo(kSoundSettings)[0].body.toStdString(), R"({"enabled":false})");
  ASSERT_TRUE(waitUntil([&] { return !sounds.isLoading(); }, WaitClock::RunDue));
  settle(100);

  tap(QStringLiteral("addSoundButton"));
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("addSoundSave")) != nullptr; }, WaitClock::RunDue));
  settle();
  EXPECT_FALSE(need(QStringLiteral("addSoundSave"))->isEnabled());
  shoot(QStringLiteral("add-sound-dialog"));
}

TEST_F(SettingsScreens, TheHubsRowsPushTheirRoutesAndAConfirmedSignOutLeavesOnlyTheSignInScreen) {
  grantPermissions(true, true);
  openHub();
  tap(QStringLiteral("tile_sound-settings"));
  EXPECT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{"/", "/settings", "/sound-settings"}; }, WaitClock::RunDue));
  navigator().pop();
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("tile_signOut")) != nullptr; }, WaitClock::RunDue));
  settle();

  // Cancel keeps the session; a click outside the dialog is Cancel too.
  tap(QStringLiteral("tile_signOut"));
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("signOutConfirm")) != nullptr; }, WaitClock::RunDue));
  settle();
  shoot(QStringLiteral("sign-out-dialog"));
  tap(QStringLiteral("signOutCancel"));
  settle();
  EXPECT_TRUE(appAuth().isAuthenticated());

  tap(QStringLiteral("tile_signOut"));
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("signOutConfirm")) != nullptr; }, WaitClock::RunDue));
  settle();
  tap(QStringLiteral("signOutConfirm"));
  EXPECT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{"/signin"}; }, WaitClock::RunDue)) << navigator().stack().join(", ").toStdString();
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/auth/signout")).size(), 1);
  navigator().pop();
  settle();
  EXPECT_EQ(navigator().stack(), QStringList{"/signin"}) << "back left the sign-in screen";
}

TEST_F(SettingsScreens, SwitchingAutomaticPasteOnWithAPermissionMissingGoesThroughTheDialog) {
  grantPermissions(false, true);
  fakeMethodChannel().answer(QStringLiteral("requestAccessibilityAccess"), false);
  openHub();
  ASSERT_TRUE(waitUntil([&] { return !hub()->automaticPaste()->isRefreshing(); }, WaitClock::RunDue));
  settle();
  tap(QStringLiteral("automaticPasteSwitch"));
  ASSERT_TRUE(waitUntil([&] { return hub()->automaticPaste()->dialogOpen(); }, WaitClock::RunDue));
  settle();
  QQuickItem* enable = need(QStringLiteral("dialogEnable"));
  ASSERT_TRUE(enable);
  EXPECT_FALSE(enable->isEnabled());
  EXPECT_FALSE(need(QStringLiteral("automaticPasteSwitch"))->property("checked").toBool());
  shoot(QStringLiteral("automatic-paste-dialog"));
  const int reads = fakeMethodChannel().count(QStringLiteral("isAccessibilityTrusted"));
  tap(QStringLiteral("dialogNotNow"));
  ASSERT_TRUE(waitUntil([&] { return !hub()->automaticPaste()->dialogOpen(); }, WaitClock::RunDue));
  settle();
  EXPECT_EQ(fakeMethodChannel().count(QStringLiteral("isAccessibilityTrusted")), reads);
  EXPECT_FALSE(app().services().get<KeystrokeSender>().macOSAutomaticPasteEnabled());
}

TEST_F(SettingsScreens, TheHubIsReachedAndUsedWithTheKeyboardAlone) {
  grantPermissions(true, true);
  startSignedIn(QStringLiteral("ada@example.com"), kWindow);
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("titleSettingsButton")) != nullptr; }, WaitClock::RunDue));
  settle();
  ASSERT_TRUE(tabTo(QStringLiteral("titleSettingsButton"))) << "Tab never reached the home screen's settings button";
  key(Qt::Key_Space);
  ASSERT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{"/", "/settings"}; }, WaitClock::RunDue)) << navigator().stack().join(", ").toStdString();
  ASSERT_TRUE(waitUntil([&] { return hub() && !hub()->isLoading() && !hub()->automaticPaste()->isRefreshing(); }, WaitClock::RunDue));
  settle();
  waitForTransitions();

  // Tab walks the hub in reading order, rows scrolled out of sight included, and comes round again.
  const QStringList walked = tabWalk(40);
  const QStringList readingOrder{"settingsBackButton", "tile_user-management", "tile_signOut", "tile_analytics",
                                 "tile_sound-settings", "tile_email-reply-settings", "tile_theme-settings",
                                 "tile_startup-settings", "automaticPasteSwitch", "automaticPasteRefresh",
                                 "automaticPasteOpenAccessibility", "automaticPasteOpenInputMonitoring",
                                 "automaticPasteRequestPermissions", "languageDropdown", "tile_custom-hotkeys",
                                 "tile_report"};
  QStringList onThePage;
  for (const QString& name : walked)
    if (readingOrder.contains(name)) onThePage << name;
  const qsizetype first = onThePage.indexOf(readingOrder.first());
  ASSERT_GE(first, 0) << walked.join(", ").toStdString();
  EXPECT_EQ(onThePage.mid(first, readingOrder.size()), readingOrder) << walked.join(", ").toStdString();
  EXPECT_GE(onThePage.count(readingOrder.first()), 2) << "Tab did not come round: " << walked.join(", ").toStdString();
  ASSERT_TRUE(tabTo(QStringLiteral("tile_report")));
  QQuickItem* report = need(QStringLiteral("tile_report"));
  QQuickItem* list = need(QStringLiteral("settingsList"));
  ASSERT_TRUE(report && list);
  const QPointF reportTop = report->mapToItem(list, QPointF(0, 0));
  EXPECT_TRUE(reportTop.y() >= 0 && reportTop.y() + report->height() <= list->height())
      << "the focused row is out of sight at " << reportTop.y();

  // Return opens a row, and the page's back button returns with Space.
  ASSERT_TRUE(tabTo(QStringLiteral("tile_theme-settings")));
  key(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{"/", "/settings", "/theme-settings"}; }, WaitClock::RunDue));
  waitForTransitions();
  ASSERT_TRUE(tabTo(QStringLiteral("themeBackButton")));
  key(Qt::Key_Space);
  ASSERT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{"/", "/settings"}; }, WaitClock::RunDue));
  waitForTransitions();

  // The language by the drop-down's keys: German at once on the hub, the home screen below and the tray.
  ASSERT_TRUE(tabTo(QStringLiteral("languageDropdown")));
  const QString englishTray = trayLabel(QStringLiteral("settings"));
  key(Qt::Key_Space);
  settle();
  QStringList codes;
  for (const QVariant& language : hub()->languages()) codes << language.toMap()[QStringLiteral("code")].toString();
  for (qsizetype i = codes.indexOf(hub()->currentLanguage()); i < codes.indexOf(QStringLiteral("de")); ++i) key(Qt::Key_Down);
  key(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return fakePreferences().getString("app_locale") == QStringLiteral("de"); }, WaitClock::RunDue))
      << fakePreferences().getString("app_locale").value_or(QString()).toStdString();
  const LocalizationBridge german(QStringLiteral("de"));
  EXPECT_TRUE(waitUntil([&] {
    return visible(QStringLiteral("sectionLabel_account")) &&
           textOf(QStringLiteral("sectionLabel_account")) == german.text(QStringLiteral("sectionAccount")).toUpper();
  }, WaitClock::RunDue));
  QQuickItem* home = item(QStringLiteral("backendHomePage"));
  QQuickItem* greeting = item(QStringLiteral("greeting"));
  ASSERT_TRUE(home && greeting);
  const QString name = home->property("controller").value<QObject*>()->property("greetingName").toString();
  EXPECT_EQ(greeting->property("text").toString().toStdString(),
            german.message(QStringLiteral("welcomeUser"), {name}).toStdString());
  EXPECT_TRUE(waitUntil([&] { return trayLabel(QStringLiteral("settings")) == german.text(QStringLiteral("traySettings")); }, WaitClock::RunDue))
      << trayLabel(QStringLiteral("settings")).toStdString() << " (was " << englishTray.toStdString() << ")";
  EXPECT_TRUE(waitUntil([&] { return focusedName() == QStringLiteral("languageDropdown"); }, WaitClock::RunDue))
      << "the choice lost the keyboard's place: " << focusedName().toStdString();
  EXPECT_EQ(navigator().stack(), (QStringList{"/", "/settings"}));

  // The sign-out dialog: Space opens it, Escape is Cancel, Return opens it again, Tab and Space confirm.
  setLanguage(QStringLiteral("en"));
  settle();
  ASSERT_TRUE(tabTo(QStringLiteral("tile_signOut")));
  key(Qt::Key_Space);
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("signOutConfirm")) != nullptr; }, WaitClock::RunDue));
  settle();
  key(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("signOutConfirm")) == nullptr; }, WaitClock::RunDue));
  settle();
  EXPECT_TRUE(appAuth().isAuthenticated());
  EXPECT_EQ(focusedName().toStdString(), "tile_signOut") << "the focus did not come back to the row";
  ASSERT_TRUE(tabTo(QStringLiteral("tile_signOut")));
  key(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("signOutConfirm")) != nullptr; }, WaitClock::RunDue));
  settle();
  ASSERT_TRUE(tabTo(QStringLiteral("signOutConfirm")));
  key(Qt::Key_Space);
  EXPECT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{"/signin"}; }, WaitClock::RunDue)) << navigator().stack().join(", ").toStdString();
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/auth/signout")).size(), 1);
}

TEST_F(SettingsScreens, TheHubShowsItsFooterAndItsSectionsInTheLanguageAndLooksRight) {
  fakeAppInfo().version_ = QStringLiteral("1.4.0");
  fakeAppInfo().buildNumber_ = QStringLiteral("42");
  grantPermissions(true, true);
  openHub();
  ASSERT_TRUE(waitUntil([&] { return !hub()->automaticPaste()->isRefreshing(); }, WaitClock::RunDue));
  settle();
  EXPECT_EQ(textOf(QStringLiteral("footerAppName")), QStringLiteral("Scrivo"));
  EXPECT_EQ(textOf(QStringLiteral("footerVersion")), QStringLiteral("v1.4.0+42  \u00B7  Server-side AI Processing"));
  EXPECT_EQ(textOf(QStringLiteral("sectionLabel_account")), QStringLiteral("ACCOUNT"));
  EXPECT_EQ(textOf(QStringLiteral("infoAccountEmailValue")), QStringLiteral("ada@example.com"));
  // The rows below the fold, after a language change rendered them anew: each stands inside its
  // card, and the automatic-paste switch stays at the top of its block.
  setLanguage(QStringLiteral("fr"));
  setLanguage(QStringLiteral("en"));
  settle();
  QQuickItem* list = need(QStringLiteral("settingsList"));
  ASSERT_TRUE(list);
  QMetaObject::invokeMethod(list, "positionViewAtEnd");
  settle();
  QQuickItem* pasteSwitch = item(QStringLiteral("automaticPasteSwitch"));
  QQuickItem* pasteSection = item(QStringLiteral("automaticPasteSection"));
  ASSERT_TRUE(pasteSwitch && pasteSection);
  EXPECT_LT(pasteSwitch->mapToItem(pasteSection, QPointF(0, 0)).y(), 60) << "the switch left the block's first row";
  for (const QString& name : {QStringLiteral("infoAccountEmailRow"), QStringLiteral("languageRow")}) {
    QQuickItem* row = need(name);
    ASSERT_TRUE(row);
    EXPECT_GE(row->height(), 40) << name.toStdString();
  }
  shoot(QStringLiteral("hub-end"));
  QMetaObject::invokeMethod(list, "positionViewAtBeginning");
  settle();
  shoot(QStringLiteral("hub"));

  setLanguage(QStringLiteral("ar"));
  settle();
  const LocalizationBridge arabic(QStringLiteral("ar"));
  EXPECT_EQ(textOf(QStringLiteral("sectionLabel_account")), arabic.text(QStringLiteral("sectionAccount")).toUpper());
  EXPECT_EQ(textOf(QStringLiteral("footerVersion")),
            QStringLiteral("v1.4.0+42  \u00B7  ") + arabic.text(QStringLiteral("serverSideProcessing")));
  setLanguage(QStringLiteral("en"));
  settle();
}

TEST_F(SettingsScreens, TheReportDialogChecksItsFieldsKeepsThemOnAFailureAndStartsAfreshEachTime) {
  grantPermissions(true, true);
  openHub();
  // By the keyboard: the row lies below the fold.
  auto openReport = [&] {
    ASSERT_TRUE(tabTo(QStringLiteral("tile_report")));
    key(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return visible(QStringLiteral("reportSubmit")) != nullptr; }, WaitClock::RunDue));
    settle();
  };
  openReport();
  // The first field takes the keyboard; "Other" is chosen.
  EXPECT_EQ(focusedName().toStdString(), "reportCategory");
  EXPECT_EQ(need(QStringLiteral("reportCategory"))->property("currentValue").toString(), QStringLiteral("other"));
  shoot(QStringLiteral("report-dialog"));

  // Blank: the validation text, no request.
  tap(QStringLiteral("reportSubmit"));
  EXPECT_EQ(textOf(QStringLiteral("reportError")), QStringLiteral("Add the generated content or describe what happened."));
  settle();
  holdStill(100, WaitClock::RunDue);  // a report sent all the same would reach the stand-in meanwhile
  EXPECT_TRUE(server->requestsTo(kReports).isEmpty());

  // 8001 characters pasted keep 8000.
  QGuiApplication::clipboard()->setText(QString(8001, QLatin1Char('z')));
  ASSERT_TRUE(tabTo(QStringLiteral("reportContent")));
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(textOf(QStringLiteral("reportContent")).size(), 8000);
  EXPECT_EQ(textOf(QStringLiteral("reportContentCounter")), QStringLiteral("8000/8000"));

  // "Privacy issue" by the keyboard, a description typed; a 500 keeps all of it.
  ASSERT_TRUE(tabTo(QStringLiteral("reportCategory")));
  key(Qt::Key_Up);
  EXPECT_EQ(need(QStringLiteral("reportCategory"))->property("currentValue").toString(), QStringLiteral("privacy"));
  ASSERT_TRUE(tabTo(QStringLiteral("reportDescription")));
  typeKeys(QStringLiteral("It leaked <b>my</b> address"));
  server->failNext(kReports, 500, nlohmann::json{{"success", false}, {"message", "Boom"}});
  ASSERT_TRUE(tabTo(QStringLiteral("reportSubmit")));
  key(Qt::Key_Space);
  ASSERT_TRUE(waitForText(QStringLiteral("Could not submit the report. Please try again.")));
  EXPECT_EQ(textOf(QStringLiteral("reportContent")).size(), 8000);
  EXPECT_EQ(textOf(QStringLiteral("reportDescription")), QStringLiteral("It leaked <b>my</b> address"));
  EXPECT_EQ(need(QStringLiteral("reportCategory"))->property("currentValue").toString(), QStringLiteral("privacy"));

  // Again: sent, the dialog closes and the hub says so.
  tap(QStringLiteral("reportSubmit"));
  ASSERT_TRUE(waitForText(QStringLiteral("Report submitted for review.")));
  EXPECT_TRUE(waitUntil([&] { return visible(QStringLiteral("aiContentReportDialog")) == nullptr; }, WaitClock::RunDue));
  const auto& reports = server->state<standin::ContentReportState>().reports;
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0]["category"], "privacy");
  EXPECT_EQ(reports[0]["description"], "It leaked <b>my</b> address");
  EXPECT_EQ(reports[0]["generatedContent"].get<std::string>().size(), 8000u);

  // Reopened: empty, "Other"; Escape closes it.
  openReport();
  EXPECT_TRUE(textOf(QStringLiteral("reportContent")).isEmpty());
  EXPECT_TRUE(textOf(QStringLiteral("reportDescription")).isEmpty());
  EXPECT_EQ(textOf(QStringLiteral("reportContentCounter")), QStringLiteral("0/8000"));
  EXPECT_EQ(need(QStringLiteral("reportCategory"))->property("currentValue").toString(), QStringLiteral("other"));
  key(Qt::Key_Escape);
  EXPECT_TRUE(waitUntil([&] { return visible(QStringLiteral("aiContentReportDialog")) == nullptr; }, WaitClock::RunDue));
  waitUntil([] { return detachedTasksRunning() == 0; }, WaitClock::RunDue);
}

}  // namespace scrivo::test
