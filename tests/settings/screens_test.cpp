// The settings views loaded with their controllers over real services: controls found by
// objectName, clicked with QTest, and each view drawn in light and dark (saved as PNG when
// SCRIVO_SCREENSHOT_DIR is set).
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QMouseEvent>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "services/theme_controller.h"
#include "ui/design_system/design_system_types.h"
#include "ui/design_system/icon_font.h"
#include "main_backend/navigator.h"
#include "services/email_reply_settings_service.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/sound_service.h"
#include "services/theme_service.h"
#include "settings_fixture.h"
#include "ui/settings/settings_pages_controllers.h"
#include "ui/settings_page/settings_controller.h"
#include "ui/sounds/sound_settings_controller.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

// One engine for the whole program: the design system's singleton instances serve one engine only.
ThemeController& screenTheme() {
  static ThemeController* theme = [] {
    // Offscreen windows draw with the software renderer: there is no GPU in the test session.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto* controller = new ThemeController;  // lives as long as the registered singleton
    controller->setFallbackMode(ThemeService::ThemeMode::Light);
    setDesignSystemTheme(controller);
    loadIconFont();
    return controller;
  }();
  return *theme;
}
QQmlEngine*& engineSlot() {
  static QQmlEngine* engine = nullptr;
  return engine;
}
QQmlEngine& screenEngine() {
  screenTheme();
  if (!engineSlot()) {
    engineSlot() = new QQmlEngine;
    prepareQmlEngine(*engineSlot());
  }
  return *engineSlot();
}
// The shared engine goes while the application still exists.
class EngineTeardown : public ::testing::Environment {
 public:
  void TearDown() override {
    delete engineSlot();
    engineSlot() = nullptr;
  }
};
[[maybe_unused]] ::testing::Environment* const kEngineTeardown = ::testing::AddGlobalTestEnvironment(new EngineTeardown);

std::unique_ptr<QObject> loadView(const QString& file, const QVariantMap& properties) {
  QQmlComponent component(&screenEngine(), QUrl(QStringLiteral("qrc:/Scrivo/") + file.section(QLatin1Char('/'), -1)));
  std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
  EXPECT_TRUE(object) << component.errorString().toStdString();
  return object;
}

QQuickItem* findItem(QObject* root, const QString& name) {
  if (!root) return nullptr;
  if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
  if (auto* item = qobject_cast<QQuickItem*>(root)) {
    for (QQuickItem* child : item->childItems())
      if (QQuickItem* found = findItem(child, name)) return found;
  }
  for (QObject* child : root->children())
    if (QQuickItem* found = findItem(child, name)) return found;
  return nullptr;
}

class ScreensTest : public SettingsFixture {
 public:
  void SetUp() override {
    SettingsFixture::SetUp();
    screenTheme().setFallbackMode(ThemeService::ThemeMode::Light);
    window = std::make_unique<QQuickWindow>();
    window->resize(760, 1100);
    window->show();
  }
  void TearDown() override {
    view.reset();
    window.reset();
    screenTheme().setFallbackMode(ThemeService::ThemeMode::Light);
    SettingsFixture::TearDown();
  }

  QQuickItem* show(const QString& file, QObject* controller) {
    view = loadView(file, {{"controller", QVariant::fromValue(controller)}});
    auto* item = qobject_cast<QQuickItem*>(view.get());
    if (!item) return nullptr;
    item->setParentItem(window->contentItem());
    item->setSize(window->size());
    return item;
  }
  QQuickItem* find(const QString& name) {
    QQuickItem* found = findItem(window->contentItem(), name);
    if (!found) ADD_FAILURE() << "no item " << name.toStdString();
    return found;
  }
  void click(const QString& name) {
    QQuickItem* item = find(name);
    if (!item) return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Sent to the window directly: QTest's mouse helpers assume a widget application here.
    const QPointF global = window->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(window.get(), &release);
  }
  // Draws the window in both themes; a blank image means the view drew nothing.
  void shoot(const QString& name) {
    for (const auto mode : {ThemeService::ThemeMode::Light, ThemeService::ThemeMode::Dark}) {
      screenTheme().setFallbackMode(mode);
      // Frames must run for the cards' colour animations to reach the theme.
      for (int frame = 0; frame < 4; ++frame) {
        window->grabWindow();
        processEvents(120);
      }
      const QImage image = window->grabWindow();
      ASSERT_FALSE(image.isNull());
      const QString dir = qEnvironmentVariable("SCRIVO_SCREENSHOT_DIR");
      if (!dir.isEmpty())
        image.save(QDir(dir).filePath(name + (mode == ThemeService::ThemeMode::Dark ? "-dark.png" : "-light.png")));
    }
    screenTheme().setFallbackMode(ThemeService::ThemeMode::Light);
  }
  // Presses at `from`, moves in steps to `to` and releases there.
  void drag(const QPointF& from, const QPointF& to, int steps = 8) {
    auto send = [&](QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons) {
      QMouseEvent event(type, at, window->mapToGlobal(at), button, buttons, {});
      QCoreApplication::sendEvent(window.get(), &event);
      settleFor(2);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
      send(QEvent::MouseMove, from + (to - from) * (double(i) / steps), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  QString textOf(const QString& name) {
    QQuickItem* item = find(name);
    return item ? item->property("text").toString() : QString();
  }

  std::unique_ptr<QQuickWindow> window;
  std::unique_ptr<QObject> view;
};

TEST_F(ScreensTest, TheHubShowsItsListAfterTheLoadAndOpensTheReportDialog) {
  fakeAppInfo().version_ = QStringLiteral("1.4.0");
  fakeAppInfo().buildNumber_ = QStringLiteral("42");
  fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), true);
  fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), true);
  LocaleService locale;
  KeystrokeSender keystrokes;
  SettingsController hub;
  hub.setServices(auth.get(), &locale, &keystrokes, l10n.get(), bars.get());
  ASSERT_TRUE(show(QStringLiteral("settings_page/SettingsPage.qml"), &hub));
  ASSERT_TRUE(until([&] { return !hub.isLoading(); }));
  settleFor(40);
  EXPECT_EQ(textOf(QStringLiteral("footerVersion")), QStringLiteral("v1.4.0+42  \u00B7  Server-side AI Processing"));
  EXPECT_EQ(textOf(QStringLiteral("sectionLabel_account")), QStringLiteral("ACCOUNT"));
  EXPECT_TRUE(find(QStringLiteral("automaticPasteSwitch")));
  shoot(QStringLiteral("settings-hub"));

  // Arabic: the texts of the table, the layout mirrored.
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  l10n->setLanguage(QStringLiteral("ar"));
  settleFor(20);
  EXPECT_EQ(textOf(QStringLiteral("sectionLabel_account")), l10n->text(QStringLiteral("sectionAccount")).toUpper());
  shoot(QStringLiteral("settings-hub-arabic"));
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  l10n->setLanguage(QStringLiteral("en"));
  settleFor(20);

  QMetaObject::invokeMethod(view.get(), "openReportDialog");
  settleFor(40);
  QQuickItem* submit = find(QStringLiteral("reportSubmit"));
  ASSERT_TRUE(submit);
  click(QStringLiteral("reportSubmit"));
  settleFor(20);
  EXPECT_EQ(textOf(QStringLiteral("reportError")), QStringLiteral("Add the generated content or describe what happened."));
  shoot(QStringLiteral("report-dialog"));
}

TEST_F(ScreensTest, TheSmallPagesDrawAndAct) {
  StartupSettingsController startup;
  startup.setServices(bars.get());
  ASSERT_TRUE(show(QStringLiteral("settings/StartupSettingsPage.qml"), &startup));
  ASSERT_TRUE(until([&] { return !startup.isLoading(); }));
  settleFor(20);
  EXPECT_TRUE(find(QStringLiteral("minimizeToTraySwitch"))->property("checked").toBool());
  EXPECT_FALSE(find(QStringLiteral("startMinimizedSwitch"))->property("checked").toBool());
  shoot(QStringLiteral("startup-settings"));

  ThemeService theme;
  ThemeSettingsController themePage;
  themePage.setServices(&theme);
  ASSERT_TRUE(show(QStringLiteral("settings/ThemeSettingsPage.qml"), &themePage));
  fakeClock().advance(100);
  settleFor(20);
  EXPECT_EQ(textOf(QStringLiteral("themeModeLine")), QStringLiteral("Mode: System"));
  EXPECT_TRUE(find(QStringLiteral("themeCardCheck_System"))->isVisible());
  click(QStringLiteral("themeCardTap_Dark"));
  ASSERT_TRUE(until([&] { return themePage.selectedLabel() == QStringLiteral("Dark"); }));
  settleFor(20);
  EXPECT_EQ(textOf(QStringLiteral("themeModeLine")), QStringLiteral("Mode: Dark"));
  EXPECT_EQ(fakePreferences().getString("theme_mode"), QStringLiteral("dark"));
  shoot(QStringLiteral("theme-settings"));

  data().emailReplyStyle = QStringLiteral("formal");
  EmailReplySettingsService style(*auth);
  EmailReplySettingsController emailPage;
  emailPage.setServices(&style, bars.get());
  ASSERT_TRUE(show(QStringLiteral("settings/EmailReplySettingsPage.qml"), &emailPage));
  drive(style.initialize());
  settleFor(20);
  EXPECT_EQ(textOf(QStringLiteral("emailStyleField")), QStringLiteral("formal"));
  shoot(QStringLiteral("email-reply-settings"));
}

TEST_F(ScreensTest, TheSoundPageDrawsItsCardsAndTheAddDialog) {
  SoundService sounds(*auth);
  SoundSettingsController page;
  page.setServices(&sounds, bars.get());
  ASSERT_TRUE(show(QStringLiteral("sounds/SoundSettingsPage.qml"), &page));
  ASSERT_TRUE(until([&] { return !server->requestsTo(QStringLiteral("/api/sounds/settings")).isEmpty() && !sounds.isLoading(); }));
  settleFor(40);
  EXPECT_EQ(textOf(QStringLiteral("volumePercent")), QStringLiteral("50%"));
  EXPECT_EQ(textOf(QStringLiteral("completionSoundName")), QStringLiteral("Success Bell"));
  shoot(QStringLiteral("sound-settings"));

  click(QStringLiteral("addSoundButton"));
  settleFor(40);
  EXPECT_FALSE(find(QStringLiteral("addSoundSave"))->isEnabled());
  shoot(QStringLiteral("add-sound-dialog"));
}

TEST_F(ScreensTest, TheHubsRowsPushTheirRoutesAndSignOutResetsTheStack) {
  fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), true);
  fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), true);
  LocaleService locale;
  KeystrokeSender keystrokes;
  SettingsController hub;
  QStringList resets;
  hub.setServices(auth.get(), &locale, &keystrokes, l10n.get(), bars.get());
  hub.resetTo = [&](QString route) { resets << route; };
  Navigator navigator;
  QStringList pushed;
  QObject::connect(&navigator, &Navigator::navigated, [&](const QString& name, const QVariant&) { pushed << name; });
  view = loadView(QStringLiteral("settings_page/SettingsPage.qml"),
                  {{"controller", QVariant::fromValue<QObject*>(&hub)}, {"navigator", QVariant::fromValue<QObject*>(&navigator)}});
  auto* item = qobject_cast<QQuickItem*>(view.get());
  ASSERT_TRUE(item);
  item->setParentItem(window->contentItem());
  item->setSize(window->size());
  ASSERT_TRUE(until([&] { return !hub.isLoading(); }));
  settleFor(40);

  click(QStringLiteral("tile_sound-settings"));
  click(QStringLiteral("tile_theme-settings"));
  EXPECT_EQ(pushed, (QStringList{"/sound-settings", "/theme-settings"}));

  click(QStringLiteral("tile_signOut"));
  settleFor(40);
  QQuickItem* confirm = find(QStringLiteral("signOutConfirm"));
  ASSERT_TRUE(confirm && confirm->isVisible());
  click(QStringLiteral("signOutCancel"));
  settleFor(40);
  EXPECT_TRUE(auth->isAuthenticated());

  click(QStringLiteral("tile_signOut"));
  settleFor(40);
  click(QStringLiteral("signOutConfirm"));
  ASSERT_TRUE(until([&] { return !resets.isEmpty(); }));
  EXPECT_EQ(resets, QStringList{QStringLiteral("/signin")});
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/auth/signout")).size(), 1);
}

TEST_F(ScreensTest, SwitchingAutomaticPasteOnWithAPermissionMissingGoesThroughTheDialog) {
  fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), false);
  fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), true);
  fakeMethodChannel().answer(QStringLiteral("requestAccessibilityAccess"), false);
  LocaleService locale;
  KeystrokeSender keystrokes;
  SettingsController hub;
  hub.setServices(auth.get(), &locale, &keystrokes, l10n.get(), bars.get());
  ASSERT_TRUE(show(QStringLiteral("settings_page/SettingsPage.qml"), &hub));
  ASSERT_TRUE(until([&] { return !hub.isLoading() && !hub.automaticPaste()->isRefreshing(); }));
  settleFor(40);
  click(QStringLiteral("automaticPasteSwitch"));
  ASSERT_TRUE(until([&] { return hub.automaticPaste()->dialogOpen(); }));
  settleFor(40);
  QQuickItem* enable = find(QStringLiteral("dialogEnable"));
  ASSERT_TRUE(enable);
  EXPECT_FALSE(enable->isEnabled());
  EXPECT_FALSE(find(QStringLiteral("automaticPasteSwitch"))->property("checked").toBool());
  shoot(QStringLiteral("automatic-paste-dialog"));
  const int reads = fakeMethodChannel().count(QStringLiteral("isAccessibilityTrusted"));
  click(QStringLiteral("dialogNotNow"));
  ASSERT_TRUE(until([&] { return !hub.automaticPaste()->dialogOpen(); }));
  settleFor(40);
  EXPECT_EQ(fakeMethodChannel().count(QStringLiteral("isAccessibilityTrusted")), reads);
  EXPECT_FALSE(keystrokes.macOSAutomaticPasteEnabled());
  drainClock();
}

TEST_F(ScreensTest, TheReportFieldKeepsItsLimitAndTheSliderSendsOneUpdatePerDrag) {
  LocaleService locale;
  KeystrokeSender keystrokes;
  fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), true);
  fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), true);
  SettingsController hub;
  hub.setServices(auth.get(), &locale, &keystrokes, l10n.get(), bars.get());
  ASSERT_TRUE(show(QStringLiteral("settings_page/SettingsPage.qml"), &hub));
  ASSERT_TRUE(until([&] { return !hub.isLoading(); }));
  QMetaObject::invokeMethod(view.get(), "openReportDialog");
  settleFor(40);
  QQuickItem* content = find(QStringLiteral("reportContent"));
  ASSERT_TRUE(content);
  content->setProperty("text", QString(8001, QLatin1Char('z')));
  settleFor(10);
  EXPECT_EQ(content->property("text").toString().size(), 8000);
  EXPECT_EQ(textOf(QStringLiteral("reportContentCounter")), QStringLiteral("8000/8000"));
  drainClock();

  SoundService sounds(*auth);
  SoundSettingsController page;
  page.setServices(&sounds, bars.get());
  ASSERT_TRUE(show(QStringLiteral("sounds/SoundSettingsPage.qml"), &page));
  const QString path = QStringLiteral("/api/sounds/settings");
  ASSERT_TRUE(until([&] { return !server->requestsTo(path).isEmpty() && !sounds.isLoading(); }));
  settleFor(40);
  server->clearLog();
  QQuickItem* slider = find(QStringLiteral("volumeSlider"));
  ASSERT_TRUE(slider);
  const QPointF start = slider->mapToScene(QPointF(slider->width() * 0.5, slider->height() / 2));
  const QPointF end = slider->mapToScene(QPointF(slider->width() * 0.8, slider->height() / 2));
  drag(start, end);
  ASSERT_TRUE(until([&] { return !server->requestsTo(path).isEmpty() && !sounds.isLoading(); }));
  settleFor(40);
  const auto requests = server->requestsTo(path);
  ASSERT_EQ(requests.size(), 1);
  const Json body = Json::parse(requests[0].body.toStdString());
  ASSERT_TRUE(body.contains("volume")) << body.dump();
  EXPECT_EQ(body.size(), 1u);
  EXPECT_GT(body["volume"].get<double>(), 0.7);
  EXPECT_DOUBLE_EQ(body["volume"].get<double>(), sounds.volume());

  server->clearLog();
  click(QStringLiteral("soundsEnabledSwitch"));
  ASSERT_TRUE(until([&] { return !server->requestsTo(path).isEmpty() && !sounds.isLoading(); }));
  EXPECT_EQ(server->requestsTo(path)[0].body.toStdString(), R"({"enabled":false})");
}

}  // namespace
}  // namespace scrivo
