// The home page's rules: status line and dot, conflicts, actions, tray hooks, the end of the page,
// the notification check and the update prompts; a real session on the stand-in, fakes of the host.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "fakes/fake_process_runner.h"
#include "fakes/fake_url_opener.h"
#include "fakes/fake_window_control.h"
#include "fakes/manual_clock.h"
#include "fakes/test_platform.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_bridge.h"
#include "main_backend/global_hotkey_manager.h"
#include "main_backend/navigator.h"
#include "services/hotkey_conflicts.h"
#include "platform/preferences.h"
#include "services/message_bars.h"
#include "services/tray_service.h"
#include "engine/hotkey_test_support.h"
#include "support/auth_fixture.h"
#include "home_services.h"
#include "home_waits.h"
#include "ui/backend_home_page/backend_home_page_controller.h"
#include "ui/backend_home_page/home_status_dot.h"
#include "utils/detached_task.h"
#include "utils/keyboard_shortcut_helper.h"
#include "routes_updates.h"

namespace scrivo::test {
namespace {

class HomeController : public AuthFixture {
 public:
  void SetUp() override {
    AuthFixture::SetUp();
    GlobalHotkeyManager::resetForTesting();
  }
  void TearDown() override {
    EXPECT_TRUE(updateCheckEnded(page.get()));
    page.reset();
    // The page's requests (the profile, the sounds, the custom hotkeys) end while the stand-in runs.
    EXPECT_TRUE(waitUntil([] { return detachedTasksRunning() == 0; }, WaitClock::RunDue));
    GlobalHotkeyManager::resetForTesting();
    AuthFixture::TearDown();
  }

  // A page over the signed-in session; `notifications` answers the notification fetch.
  BackendHomePageController& open(const QString& language = QStringLiteral("en")) {
    // The texts of the page before goes with it: its requests may still end meanwhile.
    auto texts = std::make_unique<LocalizationBridge>(language);
    HomePageServices services;
    services.auth = auth.get();
    services.bars = &bars;
    services.hotkeyConflicts = &conflicts;
    services.l10n = texts.get();
    services.window = &fakeWindowControl();
    services.opener = &fakeUrlOpener();
    services.preferences = &fakePreferences();
    services.navigator = &navigator;
    services.fetchNotification = [this]() -> QCoro::Task<std::optional<AppNotification>> {
      ++notificationFetches;
      // A copy: GCC 12 moves a member named in co_return.
      const std::optional<AppNotification> served = nextNotification;
      co_return served;
    };
    services.exit = [this](int code) { exitCodes.append(code); };
    others.complete(services);
    EXPECT_TRUE(updateCheckEnded(page.get()));
    page = std::make_unique<BackendHomePageController>(std::move(services));
    l10n = std::move(texts);
    page->initState();
    page->didChangeDependencies();
    runDueSteps();
    return *page;
  }


  MessageBars bars;
  HotkeyConflicts conflicts;
  Navigator navigator;
  std::unique_ptr<LocalizationBridge> l10n;
  HomeServiceSet others;
  std::unique_ptr<BackendHomePageController> page;
  std::optional<AppNotification> nextNotification;
  int notificationFetches = 0;
  QList<int> exitCodes;
};

TEST_F(HomeController, TransformerStatusesShowTranslatedWithTheEnglishDot) {
  signIn();
  struct Case {
    QString posted;
    QString english;
    QString german;
    TitleBarStatusDot::Value dot;
  };
  const QList<Case> cases{
      {QString::fromUtf8("\xF0\x9F\x93\x9D Text selected: 42 characters"), "Text selected: 42 characters",
       QString::fromUtf8("Text ausgew\xC3\xA4hlt: 42 Zeichen"), TitleBarStatusDot::Idle},
      // "active" in "no active selection": the active dot, as in English.
      {"  Using clipboard text (no active selection).  ", "  Using clipboard text (no active selection).  ",
       "  Using clipboard text (no active selection).  ", TitleBarStatusDot::Active},
      {QString::fromUtf8("\xF0\x9F\xA4\x96 Processing with AI..."), "Processing with AI...", {}, TitleBarStatusDot::Warning},
      {"x Please sign in to use Scrivo", "Please sign in to use Scrivo", {}, TitleBarStatusDot::Warning},
      {"Automatic paste failed - text is in clipboard, paste manually with Ctrl + V",
       "Automatic paste failed - text is in clipboard, paste manually", {}, TitleBarStatusDot::Idle},
      {"Automatic paste failed badly", "Automatic paste failed badly", "Automatic paste failed badly",
       TitleBarStatusDot::Idle},
      {"AI response received: 7 characters", "AI response received: 7 characters", {}, TitleBarStatusDot::Idle},
  };
  for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
    BackendHomePageController& home = open(language);
    for (const Case& c : cases) {
      home.localizeStatus(c.posted);
      const QString shown = home.localizeStatus(c.posted);
      if (language == QLatin1String("en")) {
        EXPECT_EQ(shown, c.english) << c.posted.toStdString();
      }
      if (language == QLatin1String("de") && !c.german.isNull()) {
        EXPECT_EQ(shown, c.german) << c.posted.toStdString();
      }
      // The dot is the one English gets, in both languages.
      EXPECT_EQ(homeStatusDot(shown, l10n->table(), {}), c.dot) << language.toStdString() << " " << c.posted.toStdString();
    }
    page->dispose();
    // Once the page is gone, a status passes untouched.
    EXPECT_EQ(page->localizeStatus("  Copying selection...  "), "  Copying selection...  ");
  }
}

TEST_F(HomeController, TheDotFollowsTheEnglishStatusInEveryLanguage) {
  signIn();
  for (const QString& language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ar")}) {
    BackendHomePageController& home = open(language);
    // Not registered (nothing registered here): "…check console for errors" gives the error dot.
    home.updateHotkeyStatus();
    EXPECT_EQ(home.computeStatusDot(), TitleBarStatusDot::Error) << language.toStdString();
    home.localizeStatus("x");
    await(auth->signOut());
    runDueSteps();
    home.updateHotkeyStatus();
    EXPECT_EQ(home.computeStatusDot(), TitleBarStatusDot::Warning) << language.toStdString();
    page.reset();
    signIn();
  }
}

// The dot is decided on the English form of the status, in every language.
struct DotCase {
  const char* name;
  std::function<QString(const AppLocalizations&)> status;
  QStringList conflicts;
  TitleBarStatusDot::Value dot;
};

TEST(HomeStatusDot, EveryLanguageShowsTheDotOfTheEnglishStatus) {
  const QString conflict = QStringLiteral("Command+Option+T");
  const QList<DotCase> cases{
      {"hotkeys active", [](const AppLocalizations& t) { return t.statusGlobalHotkeysActive(); }, {},
       TitleBarStatusDot::Active},
      {"done", [](const AppLocalizations& t) { return t.statusDone(); }, {}, TitleBarStatusDot::Active},
      {"processing with AI", [](const AppLocalizations& t) { return t.statusProcessingWithAI(); }, {},
       TitleBarStatusDot::Warning},
      {"sign in, with a value", [](const AppLocalizations& t) { return t.statusPleaseSignIn() + ": now"; }, {},
       TitleBarStatusDot::Warning},
      {"service not available", [](const AppLocalizations& t) { return t.statusServiceNotAvailable(); }, {},
       TitleBarStatusDot::Warning},
      {"error with a value", [](const AppLocalizations& t) { return t.statusError() + ": timed out"; }, {},
       TitleBarStatusDot::Error},
      {"conflict of a held combination",
       [&](const AppLocalizations& t) { return t.hotkeyConflictStatus(KeyboardShortcutHelper::formatShortcut(conflict)); },
       {conflict}, TitleBarStatusDot::Idle},
      {"a text of no table", [](const AppLocalizations&) { return QStringLiteral("Text selected: 42"); }, {},
       TitleBarStatusDot::Idle},
  };
  for (const QString& language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ar"), QStringLiteral("ja")}) {
    const std::unique_ptr<AppLocalizations> shown = lookupAppLocalizations(language);
    for (const DotCase& c : cases)
      EXPECT_EQ(homeStatusDot(c.status(*shown), *shown, c.conflicts), c.dot) << language.toStdString() << ": " << c.name;
  }
}

TEST_F(HomeController, ConflictsShowOneBarPerLabelAndTheRetryRemovesOnlyItsOwn) {
  signIn();
  BackendHomePageController& home = open();
  conflicts.report("Command+Option+T");
  conflicts.report("Command+Option+T");
  conflicts.report("ctrl+shift+k");
  EXPECT_EQ(bars.text(),
            "The hotkey Super + Alt + T is already used by the desktop or another program. Choose a different shortcut "
            "or disable the existing one.");
  EXPECT_EQ(bars.actionLabel(), "Retry hotkey registration");
  EXPECT_TRUE(bars.isUntilDismissed());
  EXPECT_EQ(bars.queued(), 1);
  home.updateHotkeyStatus();
  EXPECT_EQ(home.status(), "Hotkey conflict: Super + Alt + T");
  EXPECT_EQ(home.computeStatusDot(), TitleBarStatusDot::Idle);

  bars.dismiss();
  ASSERT_TRUE(bars.text().contains("K")) << bars.text().toStdString();
  bars.triggerAction();
  runDueSteps();
  EXPECT_EQ(home.conflictingHotkeys(), QStringList{"Command+Option+T"});

  page->dispose();
  const QString shownBefore = bars.text();
  const int queuedBefore = bars.queued();
  conflicts.report("ctrl+alt+j");
  EXPECT_EQ(home.conflictingHotkeys(), QStringList{"Command+Option+T"}) << "a page that has ended shows no conflict";
  EXPECT_EQ(bars.text(), shownBefore);
  EXPECT_EQ(bars.queued(), queuedBefore);
}

TEST_F(HomeController, TheEndUnhooksTrayWindowAndTimers) {
  signIn();
  BackendHomePageController& home = open();
  EXPECT_TRUE(fakeWindowControl().preventClose);
  home.dispose();
  EXPECT_FALSE(fakeWindowControl().preventClose);
  const QString before = home.status();
  fakeClock().advance(BackendHomePageController::kStatusTickMs * 3);
  EXPECT_EQ(home.status(), before);
}

TEST_F(HomeController, APopAtTheRootHidesTheWindowToTheTrayAndThePageStays) {
  signIn();
  BackendHomePageController& home = open();
  // The tray set up as the shell does, with the page's texts for its menu.
  AppLocalizations::registerFor(&home, lookupAppLocalizations(QStringLiteral("en")));
  await(home.tray()->initialize(&home, true));
  navigator.reportDepth(2);
  navigator.pop();  // a page above the root goes
  runDueSteps();
  EXPECT_TRUE(fakeWindowControl().visible);

  navigator.reportDepth(1);
  QSignalSpy pops(&navigator, &Navigator::popRequested);
  navigator.pop();
  ASSERT_TRUE(waitUntil([] { return !fakeWindowControl().visible; }, WaitClock::RunDue));
  EXPECT_TRUE(log.contains("Application hidden to system tray"));
  EXPECT_EQ(pops.count(), 1) << "the view is still asked, and keeps the root";

  fakeWindowControl().visible = true;
  home.dispose();
  navigator.pop();
  runDueSteps();
  EXPECT_TRUE(fakeWindowControl().visible) << "a page that has ended hides nothing";
}

TEST_F(HomeController, AnOlderPagesEndLeavesTheNewerPagesHooksInPlace) {
  // A sign-in at the root makes the new page before the replaced one ends.
  signIn();
  open();
  const std::unique_ptr<LocalizationBridge> olderTexts = std::move(l10n);
  std::unique_ptr<BackendHomePageController> older = std::move(page);
  BackendHomePageController& newer = open();
  // While both exist the newer page alone shows a conflict: one bar, not two.
  conflicts.report("ctrl+shift+k");
  EXPECT_TRUE(older->conflictingHotkeys().isEmpty());
  EXPECT_EQ(bars.queued(), 0);
  older.reset();
  EXPECT_TRUE(fakeWindowControl().preventClose);
  conflicts.report("ctrl+alt+j");
  EXPECT_EQ(newer.conflictingHotkeys(), (QStringList{"ctrl+shift+k", "ctrl+alt+j"}));
  ASSERT_TRUE(fakeWindowControl().closeHandler);
  fakeWindowControl().closeHandler();
  runDueSteps();
  EXPECT_EQ(newer.dialog().title, "Close Scrivo?");
  newer.answerDialog(false);
  runDueSteps();

  newer.dispose();
  EXPECT_FALSE(fakeWindowControl().preventClose);
  EXPECT_FALSE(fakeWindowControl().closeHandler);
  conflicts.report("ctrl+alt+u");
  EXPECT_EQ(newer.conflictingHotkeys().size(), 2);
}

TEST_F(HomeController, TheStatusTickRecomputesWithoutRequestsOrRedraws) {
  signIn();
  BackendHomePageController& home = open();
  // The start's own requests first: the update check.
  ASSERT_TRUE(updateCheckEnded(&home));
  const int requests = int(server->requestLog().size());
  home.localizeStatus("x");
  fakeClock().advance(BackendHomePageController::kStatusTickMs);
  runDueSteps();
  EXPECT_EQ(home.status(), "Hotkeys not registered - check console for errors");
  // Ticks that find the same status announce no change, so the view draws nothing again.
  int changes = 0;
  QObject::connect(&home, &BackendHomePageController::statusChanged, &home, [&] { ++changes; });
  fakeClock().advance(BackendHomePageController::kStatusTickMs * 5);
  runDueSteps();
  EXPECT_EQ(int(server->requestLog().size()), requests);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(home.status(), "Hotkeys not registered - check console for errors");
}

TEST_F(HomeController, ANotificationShowsOncePerMarkAndTheMarkIsStoredAfterClosing) {
  signIn();
  nextNotification = AppNotification{"n1", "News", "<h1>Hi</h1><script>x()</script>", QString("2026-01-01"), {}};
  BackendHomePageController& home = open();
  ASSERT_FALSE(home.notice().notification().isEmpty());
  EXPECT_EQ(home.notice().notification()["title"].toString(), "News");
  const QVariantList parts = home.notice().notification()["parts"].toList();
  ASSERT_EQ(parts.size(), 1);
  EXPECT_EQ(parts[0].toMap()["html"].toString(), "<h1>Hi</h1>");
  EXPECT_FALSE(fakePreferences().getString("last_seen_app_notification"));
  // While it is open no second check starts.
  home.didPopNext();
  runDueSteps();
  EXPECT_EQ(notificationFetches, 1);
  home.notice().closeNotification();
  runDueSteps();
  EXPECT_EQ(fakePreferences().getString("last_seen_app_notification"), QString("n1:2026-01-01"));

  home.didPopNext();
  runDueSteps();
  EXPECT_EQ(notificationFetches, 2);
  EXPECT_TRUE(home.notice().notification().isEmpty());

  nextNotification->publishedAt = QString("2026-02-01");
  home.didPopNext();
  runDueSteps();
  EXPECT_EQ(notificationFetches, 3);
  EXPECT_FALSE(home.notice().notification().isEmpty());
}

TEST_F(HomeController, NotificationLinksOpenOnlyHttps) {
  signIn();
  BackendHomePageController& home = open();
  EXPECT_FALSE(home.notice().handleNotificationLink("javascript:alert(1)"));
  EXPECT_FALSE(home.notice().handleNotificationLink("scrivo://reset-password?token=x"));
  EXPECT_FALSE(home.notice().handleNotificationLink("#"));
  EXPECT_TRUE(home.notice().handleNotificationLink("https://site.example/a"));
  ASSERT_EQ(fakeUrlOpener().requested.size(), 1);
  EXPECT_EQ(fakeUrlOpener().requested[0], QUrl("https://site.example/a"));
}

TEST_F(HomeController, CloseAsksAndExitsOnlyOnClose) {
  signIn();
  BackendHomePageController& home = open();
  ASSERT_TRUE(fakeWindowControl().closeHandler);
  fakeWindowControl().closeHandler();
  runDueSteps();
  EXPECT_EQ(home.dialog().title, "Close Scrivo?");
  EXPECT_FALSE(home.dialog().dismissible);
  home.answerDialog(false);
  runDueSteps();
  EXPECT_FALSE(fakeWindowControl().destroyed);
  EXPECT_TRUE(exitCodes.isEmpty());
  home.closeRequested();
  runDueSteps();
  home.answerDialog(true);
  runDueSteps();
  EXPECT_TRUE(fakeWindowControl().destroyed);
  EXPECT_EQ(exitCodes, QList<int>{0});
}

TEST_F(HomeController, CustomCardSubtitles) {
  struct Case {
    std::optional<QString> description, promptTemplate;
    QString expected;
  };
  const QString seventyTwo = QString("a").repeated(72);
  const QList<Case> cases{
      {QString("  words  "), QString("t"), "words"},
      {QString("   "), QString("line\n\tbreaks  and tabs"), "line breaks and tabs"},
      {std::nullopt, seventyTwo, seventyTwo},
      {std::nullopt, seventyTwo + "b", seventyTwo + QChar(0x2026)},
      {std::nullopt, QString(" \n "), ""},
      {std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    CustomHotkey record;
    record.description = c.description;
    record.promptTemplate = c.promptTemplate;
    EXPECT_EQ(BackendHomePageController::customHotkeySubtitle(record), c.expected);
  }
}

}  // namespace
}  // namespace scrivo::test

namespace scrivo::test {
namespace {

TEST_F(HomeController, UpdateChecksComeAtMostOncePerTenSeconds) {
  signIn();
  const QString check = QStringLiteral("/api/app/version/check-public");
  BackendHomePageController& home = open();
  ASSERT_TRUE(waitUntil([&] { return !home.updates().checkingForUpdates() && server->requestsTo(check).size() == 1; }, WaitClock::RunDue));
  fakeClock().advance(5000);
  home.didPopNext();
  waitUntil([&] { return !home.updates().checkingForUpdates(); }, WaitClock::RunDue);
  EXPECT_EQ(server->requestsTo(check).size(), 1);
  fakeClock().advance(5000);
  home.didPopNext();
  EXPECT_TRUE(waitUntil([&] { return server->requestsTo(check).size() == 2; }, WaitClock::RunDue));
}

TEST_F(HomeController, ADirectUpdateWithAWrongChecksumShowsTheBarAndKeepsRunning) {
  signIn();
  standin::UpdatesState& updates = server->state<standin::UpdatesState>();
  updates.files.insert("u1", standin::UpdatesState::File{"not the update", {}, false});
  standin::UpdatesState::Release release;
  release.version = "99.0.0";
  release.notes = "Fixes";
  release.downloadUrl = "/api/app/download/u1";
  release.fileName = "Scrivo.zip";
  release.checksum = std::string(64, 'a');
  updates.release = release;
  BackendHomePageController& home = open();
  ASSERT_TRUE(waitUntil([&] { return home.dialog().kind == "directUpdate"; }, WaitClock::RunDue));
  EXPECT_EQ(home.dialog().title, "Update Available");
  EXPECT_EQ(home.dialog().text, "Version 99.0.0 is available.\n\nFixes");
  home.answerDialog(true);
  ASSERT_TRUE(waitUntil([&] { return bars.isVisible(); }, WaitClock::RunDue));
  EXPECT_EQ(bars.text(), QString::fromUtf8("Could not download the update. The installer may be missing on the "
                                           "server \u2014 try again later or reinstall from the website."));
  fakeClock().advance(1000);
  runDueSteps();
  EXPECT_TRUE(exitCodes.isEmpty());
  EXPECT_FALSE(home.updates().checkingForUpdates());
}

TEST_F(HomeController, ADirectUpdateWithoutAChecksumSaysSoAndDownloadsNothing) {
  signIn();
  standin::UpdatesState& updates = server->state<standin::UpdatesState>();
  updates.files.insert("u1", standin::UpdatesState::File{"the update", {}, false});
  standin::UpdatesState::Release release;
  release.version = "99.0.0";
  release.downloadUrl = "/api/app/download/u1";
  updates.release = release;
  BackendHomePageController& home = open();
  ASSERT_TRUE(waitUntil([&] { return home.dialog().kind == "directUpdate"; }, WaitClock::RunDue));
  home.answerDialog(true);
  ASSERT_TRUE(waitUntil([&] { return bars.isVisible(); }, WaitClock::RunDue));
  EXPECT_EQ(bars.text(), QString::fromUtf8("Could not install the update: the release has no SHA-256 checksum to check it "
                                           "against \u2014 try again later or reinstall from the website."));
  EXPECT_TRUE(server->requestsTo(QStringLiteral("/api/app/download/u1")).isEmpty());
  EXPECT_TRUE(exitCodes.isEmpty());
}

TEST_F(HomeController, AnInstalledDirectUpdateEndsTheProcess600MsLater) {
  signIn();
  // The installer's tools: the package expands to a bundle, the script starts.
  FakeProcessRunner& tools = fakeProcessRunner();
  tools.respond("/usr/sbin/pkgutil", [](const QString&, const QStringList& arguments) {
    const QString contents = arguments.value(2) + "/Scrivo.app/Contents";
    QDir().mkpath(contents);
    QFile plist(contents + "/Info.plist");
    plist.open(QIODevice::WriteOnly);
    plist.write("plist");
    ProcessResult result;
    result.started = true;
    result.exitCode = 0;
    return result;
  });
  tools.respondWith("/bin/chmod", 0);
  tools.respondWith("/bin/bash", 0);
  const QByteArray package("the new release");
  standin::UpdatesState& updates = server->state<standin::UpdatesState>();
  updates.files.insert("u2", standin::UpdatesState::File{package, {}, false});
  standin::UpdatesState::Release release;
  release.version = "99.0.0";
  release.autoInstall = true;  // no question
  release.downloadUrl = "/api/app/download/u2";
  release.fileName = "Scrivo.pkg";
  release.checksum = QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex().toStdString();
  updates.release = release;
  BackendHomePageController& home = open();
  ASSERT_TRUE(waitUntil([&] { return !tools.commandsOf("/bin/bash").isEmpty(); }, WaitClock::RunDue)) << log.joined().toStdString();
  EXPECT_FALSE(home.dialog().isOpen());
  runDueSteps();
  fakeClock().advance(HomeUpdatePrompt::kExitAfterInstallMs - 1);
  runDueSteps();
  EXPECT_TRUE(exitCodes.isEmpty());
  fakeClock().advance(1);
  runDueSteps();
  EXPECT_EQ(exitCodes, QList<int>{0});
  EXPECT_FALSE(bars.isVisible());
}

TEST_F(HomeController, StoreUpdatesAskThenBannerOrOverlay) {
  signIn();
  const QString check = QStringLiteral("/api/app/version/check-public");
  standin::UpdatesState::Release release;
  release.version = "3.0.0";
  release.storeUrl = "https://store.example/scrivo";
  release.downloadUrl = "/api/app/download/ignored";  // the store flow wins
  release.storeUrlToDirect = true;
  server->state<standin::UpdatesState>().release = release;
  BackendHomePageController& home = open();
  ASSERT_TRUE(waitUntil([&] { return home.dialog().kind == "storeUpdate"; }, WaitClock::RunDue));
  EXPECT_EQ(home.dialog().yes, "Open Store");
  home.answerDialog(false);  // Later
  ASSERT_TRUE(waitUntil([&] { return home.updates().storeBannerShown(); }, WaitClock::RunDue));
  EXPECT_EQ(home.updates().pendingVersion(), "3.0.0");
  // While the banner shows, the next check does not ask.
  fakeClock().advance(10000);
  home.didPopNext();
  ASSERT_TRUE(waitUntil([&] { return server->requestsTo(check).size() == 2 && !home.updates().checkingForUpdates(); }, WaitClock::RunDue));
  EXPECT_FALSE(home.dialog().isOpen());
  home.updates().bannerDismiss();
  EXPECT_FALSE(home.updates().storeBannerShown());
  fakeClock().advance(10000);
  home.didPopNext();
  EXPECT_TRUE(waitUntil([&] { return home.dialog().kind == "storeUpdate"; }, WaitClock::RunDue));
  home.answerDialog(true);  // Open Store
  ASSERT_TRUE(waitUntil([&] { return !home.updates().checkingForUpdates(); }, WaitClock::RunDue));
  EXPECT_EQ(fakeUrlOpener().requested, QList<QUrl>{QUrl("https://store.example/scrivo")});
  EXPECT_FALSE(home.updates().storeBannerShown());

  // Mandatory: overlay at once, the store page opened at every check that finds it.
  release.isMandatory = true;
  server->state<standin::UpdatesState>().release = release;
  fakeClock().advance(10000);
  home.didPopNext();
  ASSERT_TRUE(waitUntil([&] { return home.updates().mandatoryOverlayShown(); }, WaitClock::RunDue));
  EXPECT_FALSE(home.updates().storeBannerShown());
  EXPECT_EQ(fakeUrlOpener().requested.size(), 2);
  home.updates().overlayOpenStore();
  EXPECT_EQ(fakeUrlOpener().requested.size(), 3);
  EXPECT_TRUE(home.updates().mandatoryOverlayShown());
}

TEST_F(HomeController, AStoreUrlOtherThanHttpsIsLoggedAndIgnored) {
  signIn();
  standin::UpdatesState::Release release;
  release.storeUrl = "http://store.example/scrivo";
  release.isMandatory = true;
  release.storeUrlToDirect = true;
  server->state<standin::UpdatesState>().release = release;
  BackendHomePageController& home = open();
  ASSERT_TRUE(waitUntil([&] { return log.contains("Update available but storeUrl is invalid: http://store.example/scrivo"); }, WaitClock::RunDue));
  EXPECT_FALSE(home.updates().mandatoryOverlayShown());
  EXPECT_TRUE(fakeUrlOpener().requested.isEmpty());
}

TEST_F(HomeController, ANotificationRefused401FailsOnlyTheCheck) {
  signIn();
  server->failNext(QStringLiteral("/api/app/notification/active"), 401);
  HomePageServices services;
  services.auth = auth.get();
  services.preferences = &fakePreferences();
  services.exit = [](int) {};
  others.complete(services);
  BackendHomePageController home(std::move(services));
  home.initState();
  ASSERT_TRUE(waitUntil([&] { return !home.notice().checkingNotifications(); }, WaitClock::RunDue));
  EXPECT_TRUE(log.contains("Notification check failed: "));
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_TRUE(server->requestsTo(QStringLiteral("/api/auth/refresh-token")).isEmpty());
  waitUntil([&] { return !home.updates().checkingForUpdates(); }, WaitClock::RunDue);
  home.dispose();
}

// Where the desktop binds no keys for programs, home shows at once how to bind each action's command
// and shows no key as registered; a key the desktop bound later replaces the command on its card.
TEST_F(HomeController, TheCommandRoadShowsEachActionsCommandAndNoRegisteredKey) {
  signIn();
  grantDesktop();
  const QStringList actions{QStringLiteral("rewrite"), QStringLiteral("email-reply-positive"),
                            QStringLiteral("email-reply-negative"), QStringLiteral("summarize"), QStringLiteral("explain")};
  for (const QString& action : actions)
    fakeGlobalHotkeys().setDesktopBinding(action, {HotkeyBinding::State::NotAvailable, {}, QStringLiteral("no portal"),
                                                   QStringLiteral("gapplication action app.scrivo.Scrivo ") + action});
  fakeGlobalHotkeys().setAccess({MeansAccess::State::Missing, {}});
  RecordingTransformer transformer;
  GlobalHotkeyManager::setTextTransformerService(&transformer);
  runDueSteps();
  BackendHomePageController& home = open();
  EXPECT_FALSE(home.commandRoadHint().isEmpty());
  QStringList commands;
  for (const QVariant& card : home.builtinCards()) {
    EXPECT_TRUE(card.toMap().value(QStringLiteral("shortcut")).toString().isEmpty());
    commands.append(card.toMap().value(QStringLiteral("command")).toString());
  }
  EXPECT_EQ(commands.size(), 5);
  for (const QString& action : actions)
    EXPECT_TRUE(commands.contains(QStringLiteral("gapplication action app.scrivo.Scrivo ") + action)) << action.toStdString();
  ASSERT_TRUE(updateCheckEnded(&home));
  home.localizeStatus("x");
  fakeClock().advance(BackendHomePageController::kStatusTickMs);
  runDueSteps();
  EXPECT_EQ(home.status(), QStringLiteral("Hotkeys: bind the commands below to keys in your desktop's settings"));

  QSignalSpy redrawn(&home, &BackendHomePageController::builtinCardsChanged);
  fakeGlobalHotkeys().setDesktopBinding(QStringLiteral("rewrite"),
                                        {HotkeyBinding::State::BoundByDesktop, QStringLiteral("Meta+Alt+T"), {}, {}});
  EXPECT_GE(redrawn.count(), 1);
  const QVariantMap rewrite = home.builtinCards().first().toMap();
  EXPECT_EQ(rewrite.value(QStringLiteral("shortcut")).toString(), QStringLiteral("Meta+Alt+T"));
  EXPECT_TRUE(rewrite.value(QStringLiteral("command")).toString().isEmpty());
  GlobalHotkeyManager::forgetTextTransformerService(&transformer);
}

}  // namespace
}  // namespace scrivo::test
