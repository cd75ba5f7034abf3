#include <QSignalSpy>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "l10n/app_localizations.h"
#include "services/tray_service.h"
#include "ui/design_system/design_system_types.h"
#include "support/async.h"
#include "support/log_capture.h"
#include "utils/errors.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

// Gives the context the message table of a language, as the shell's view has.
void useLanguage(QObject& context, const QString& code) {
  AppLocalizations::registerFor(&context, std::shared_ptr<const AppLocalizations>(lookupAppLocalizations(code)));
}

class RecordingHomePage : public HomePageActions {
 public:
  QCoro::Task<> triggerTransform(QString prompt, std::optional<QString> sentiment) override {
    calls.append(QStringLiteral("transform:") + prompt + QStringLiteral("|") + sentiment.value_or(QStringLiteral("none")));
    co_return;
  }
  QCoro::Task<> openSettings() override {
    calls.append(QStringLiteral("settings"));
    co_return;
  }
  QCoro::Task<> signOut() override {
    calls.append(QStringLiteral("signout"));
    co_return;
  }
  QStringList calls;
};

class TrayServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useLanguage(context, QStringLiteral("en"));
    service = std::make_unique<TrayService>();
    service->setExitHandler([this](int code) { exitCodes.append(code); });
  }
  void init(bool signedIn) { await(service->initialize(&context, signedIn)); }
  QStringList labels() const {
    QStringList result;
    for (const TrayMenuItem& item : fakeSystemTray().menu)
      if (item.type == TrayMenuItem::Type::Normal) result.append(item.label);
    return result;
  }
  // Clicks an item and lets its handling (after the next frame) run.
  void click(const QString& key) {
    ASSERT_TRUE(fakeSystemTray().click(key)) << key.toStdString();
    fakeClock().runDue();
    processEvents();
  }

  QObject context;
  std::unique_ptr<TrayService> service;
  QList<int> exitCodes;
};

TEST_F(TrayServiceTest, SignedOutMenuHoldsShowAndQuitOnly) {
  LogCapture log;
  init(false);
  FakeSystemTray& tray = fakeSystemTray();
  EXPECT_EQ(tray.keys(), (QStringList{"show_window", "-", "quit"}));
  EXPECT_EQ(labels(), (QStringList{"Show Scrivo", "Quit"}));
  EXPECT_EQ(tray.toolTip, QStringLiteral("Scrivo - AI-powered text transformation tool"));
  EXPECT_EQ(tray.icon, QStringLiteral("assets/appicons/tray_square_template.png"));
  EXPECT_TRUE(tray.iconIsTemplate);
  EXPECT_EQ(tray.title, QString());
  EXPECT_TRUE(log.contains(QStringLiteral("System tray initialized successfully")));
  EXPECT_FALSE(tray.menu[1].enabled);
  EXPECT_TRUE(tray.menu[0].enabled && tray.menu[2].enabled);
}

TEST_F(TrayServiceTest, SignedInMenuInEnglishAndGerman) {
  init(true);
  const QStringList keys{"show_window", "-", "rewrite", "reply", "reply_negative", "summarize", "explain", "-",
                         "settings", "signout", "-", "quit"};
  EXPECT_EQ(fakeSystemTray().keys(), keys);
  EXPECT_EQ(labels(), (QStringList{"Show Scrivo", "Rewrite Text (Super + Alt + T)", "Email Reply (Super + Alt + R)",
                                   "Email Reply - Negative (Super + Alt + Shift + R)", "Summarize (Super + Alt + S)",
                                   "Explain Simply (Super + Alt + E)", "Settings...", "Sign Out", "Quit"}));

  useLanguage(context, QStringLiteral("de"));
  await(service->refreshMenu(&context, true));
  EXPECT_EQ(fakeSystemTray().keys(), keys);
  EXPECT_EQ(labels(), (QStringList{"Show Scrivo", "Text umschreiben (Super + Alt + T)", "E-Mail-Antwort (Super + Alt + R)",
                                   "E-Mail-Antwort (negativ) (Super + Alt + Shift + R)", "Zusammenfassen (Super + Alt + S)",
                                   "Einfach erklären (Super + Alt + E)", "Einstellungen...", "Abmelden", "Beenden"}));
  EXPECT_EQ(fakeSystemTray().toolTip, QStringLiteral("Scrivo - KI‑gestütztes Text‑Transformations‑Tool"));

  // Every item of every build gets an identifier of its own.
  QSet<int> ids;
  for (const TrayMenuItem& item : fakeSystemTray().menu) ids.insert(item.id);
  EXPECT_EQ(ids.size(), keys.size());

  await(service->refreshMenu(&context, false));
  EXPECT_EQ(fakeSystemTray().keys(), (QStringList{"show_window", "-", "quit"}));
}

TEST_F(TrayServiceTest, RefreshBeforeInitializeOnlyStoresItsArguments) {
  await(service->refreshMenu(&context, true));
  EXPECT_TRUE(fakeSystemTray().menu.isEmpty());
  EXPECT_EQ(fakeSystemTray().listener, nullptr);
  EXPECT_TRUE(service->isAuthenticated());
}

TEST_F(TrayServiceTest, InitializeWithoutAMessageTableRaisesAndLogs) {
  AppLocalizations::unregisterFor(&context);
  LogCapture log;
  auto raised = [](TrayService& tray, QObject* ctx) -> QCoro::Task<QString> {
    try {
      co_await tray.initialize(ctx, false);
    } catch (const StateError& error) {
      co_return error.toString();
    }
    co_return QString();
  };
  EXPECT_TRUE(await(raised(*service, &context)).startsWith(QStringLiteral("Bad state: ")));
  EXPECT_TRUE(log.contains(QStringLiteral("Failed to initialize system tray: Bad state: No message table")));
}

TEST_F(TrayServiceTest, TellsSingleFromDoubleClicks) {
  init(false);
  FakeSystemTray& tray = fakeSystemTray();
  FakeWindowControl& window = fakeWindowControl();
  SystemTrayListener* icon = tray.listener;
  ASSERT_NE(icon, nullptr);

  struct Step {
    const char* event;  // "left", "right", "double" or "wait"
    qint64 waitMs;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int popUps;
    int shows;
  };
  const Case cases[] = {
      {"single click opens the menu after 500 ms", {{"left", 0}, {"wait", 499}}, 0, 0},
      {"single click, then the timer fires", {{"left", 0}, {"wait", 500}}, 1, 0},
      {"two presses 300 ms apart show the window", {{"left", 0}, {"wait", 300}, {"left", 0}, {"wait", 1000}}, 0, 1},
      {"two presses 600 ms apart are two single clicks", {{"left", 0}, {"wait", 600}, {"left", 0}, {"wait", 600}}, 2, 0},
      {"right press during a pending click opens once, at once", {{"left", 0}, {"wait", 100}, {"right", 0}, {"wait", 1000}}, 1, 0},
      {"double click shows without a menu", {{"left", 0}, {"double", 0}, {"wait", 1000}}, 0, 1},
  };
  for (const Case& c : cases) {
    tray.menuPopUps = 0;
    window.calls.clear();
    for (const Step& step : c.steps) {
      const std::string event = step.event;
      if (event == "left") {
        icon->onTrayIconMouseDown();
        icon->onTrayIconMouseUp();
      } else if (event == "right") {
        icon->onTrayIconRightMouseDown();
        if (tray.menuPopUps != 1) ADD_FAILURE() << c.name << ": the right press opened no menu at once";
        icon->onTrayIconRightMouseUp();
      } else if (event == "double") {
        icon->onTrayIconDoubleClick();
      }
      fakeClock().advance(step.waitMs);
      processEvents();
    }
    EXPECT_EQ(tray.menuPopUps, c.popUps) << c.name;
    EXPECT_EQ(window.calls.count(QStringLiteral("show")), c.shows) << c.name;
    fakeClock().advance(1000);  // leave no timer for the next case
  }
}

TEST_F(TrayServiceTest, ItemsRunThroughTheHomeScreenOnlyWhileSignedInAndRegistered) {
  const QString reply = QStringLiteral("Write a professional email reply without a subject line.");
  struct Case {
    QString key;
    QString call;
  };
  const Case cases[] = {
      {QStringLiteral("rewrite"), QStringLiteral("transform:Rewrite this text clearly.|none")},
      {QStringLiteral("reply"), QStringLiteral("transform:") + reply + QStringLiteral("|positive")},
      {QStringLiteral("reply_negative"), QStringLiteral("transform:") + reply + QStringLiteral("|negative")},
      {QStringLiteral("summarize"), QStringLiteral("transform:Summarize into 3 bullet points.|none")},
      {QStringLiteral("explain"), QStringLiteral("transform:Explain this text in simple terms.|none")},
      {QStringLiteral("settings"), QStringLiteral("settings")},
      {QStringLiteral("signout"), QStringLiteral("signout")},
  };
  init(true);
  RecordingHomePage home;
  FakeWindowControl& window = fakeWindowControl();
  for (const Case& c : cases) {
    // Before the home screen registered: the window only.
    window.visible = false;
    service->setHomePage(nullptr);
    click(c.key);
    EXPECT_TRUE(window.visible) << c.key.toStdString();
    EXPECT_TRUE(home.calls.isEmpty()) << c.key.toStdString();

    service->setHomePage(&home);
    window.visible = false;
    click(c.key);
    EXPECT_TRUE(window.visible) << c.key.toStdString();
    EXPECT_EQ(home.calls, QStringList{c.call}) << c.key.toStdString();
    home.calls.clear();
  }

  // Signed out since the last click: the window only, even with the home screen registered.
  const TrayMenuItem stale = fakeSystemTray().menu[2];
  await(service->refreshMenu(&context, false));
  fakeSystemTray().menu.append(stale);  // an item of the old menu is unknown to the service now
  fakeSystemTray().listener->onTrayMenuItemClick(stale);
  fakeClock().runDue();
  processEvents();
  EXPECT_TRUE(home.calls.isEmpty());
}

TEST_F(TrayServiceTest, ShowAndQuitItems) {
  init(false);
  FakeWindowControl& window = fakeWindowControl();
  window.visible = false;
  window.minimized = true;
  LogCapture log;
  fakeSystemTray().click(QStringLiteral("show_window"));
  EXPECT_FALSE(window.visible) << "items run after the next frame";
  fakeClock().runDue();
  processEvents();
  EXPECT_TRUE(window.visible);
  EXPECT_FALSE(window.minimized);
  EXPECT_TRUE(log.contains(QStringLiteral("Application restored from system tray")));

  click(QStringLiteral("quit"));
  EXPECT_EQ(exitCodes, QList<int>{0});
}

TEST_F(TrayServiceTest, HideToTray) {
  FakeWindowControl& window = fakeWindowControl();
  {
    LogCapture log;
    await(service->hideToTray());
    EXPECT_TRUE(window.visible);
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(log.lines(), QStringList{"Tray not initialized, cannot hide to tray"});
  }
  init(true);
  QSignalSpy spy(service.get(), &TrayService::changed);
  LogCapture log;
  await(service->hideToTray());
  EXPECT_FALSE(window.visible);
  EXPECT_TRUE(window.skipTaskbar);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(fakeSystemTray().toolTip, TrayService::kBackgroundToolTip);
  EXPECT_EQ(log.lines(), (QStringList{"Application hidden to system tray",
                                      "Tray Notification: Scrivo - Application is running in the background. Right-click the "
                                      "tray icon to access features."}));
  // "Show" brings the hidden window back; the next refresh restores the tooltip.
  click(QStringLiteral("show_window"));
  EXPECT_TRUE(window.visible);
  await(service->refreshMenu(&context, true));
  EXPECT_EQ(fakeSystemTray().toolTip, QStringLiteral("Scrivo - AI-powered text transformation tool"));
}

}  // namespace

namespace {

TEST_F(TrayServiceTest, TitleBarCloseWithoutHandlerHidesToTheTrayAndShowBringsItBack) {
  WindowActions actions(service.get());
  FakeWindowControl& window = fakeWindowControl();
  // Before the tray exists there is nowhere to hide to: the window is only hidden.
  actions.closeWindow();
  EXPECT_FALSE(window.visible);
  EXPECT_FALSE(window.destroyed);
  window.visible = true;

  init(false);
  actions.closeWindow();
  processEvents();
  EXPECT_FALSE(window.visible);
  EXPECT_FALSE(window.destroyed);
  EXPECT_EQ(fakeSystemTray().toolTip, TrayService::kBackgroundToolTip);
  click(QStringLiteral("show_window"));
  EXPECT_TRUE(window.visible);
  EXPECT_TRUE(window.calls.endsWith(QStringLiteral("focus")));
}

}  // namespace
