// The start-at-login, theme and e-mail reply style pages over their real services.
#include <QTemporaryDir>

#include "services/email_reply_settings_service.h"
#include "services/startup_service.h"
#include "services/theme_service.h"
#include "settings_fixture.h"
#include "ui/settings/email_reply_settings_controller.h"
#include "ui/settings/startup_settings_controller.h"
#include "ui/settings/theme_settings_controller.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

const QString kStylePath = QStringLiteral("/api/email-settings/style");

class StartupPageTest : public SettingsFixture {
 public:
  void SetUp() override {
    SettingsFixture::SetUp();
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    StartupService::setMechanismForTesting(StartupService::Mechanism::XdgAutostart);
  }
  void TearDown() override {
    if (savedConfig_.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", savedConfig_);
    StartupService::setMechanismForTesting(std::nullopt);
    SettingsFixture::TearDown();
  }
  QString entryPath() const { return home_.path() + "/autostart/ai.scrivo.kelmora.scrivo.desktop"; }

  QTemporaryDir home_;
  QByteArray savedConfig_;
};

TEST_F(StartupPageTest, TheLoginSwitchWritesTheEntryAndReportsEachOutcome) {
  StartupSettingsController page;
  page.setMessageBars(bars.get());
  page.load();
  ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_FALSE(page.autoStartEnabled());

  drive(page.changeAutoStart(true));
  EXPECT_TRUE(page.autoStartEnabled());
  EXPECT_FALSE(page.isLoading());
  EXPECT_TRUE(QFile::exists(entryPath()));
  drive(page.changeAutoStart(false));
  EXPECT_FALSE(page.autoStartEnabled());
  EXPECT_FALSE(QFile::exists(entryPath()));

  // A file where the autostart folder belongs: the entry cannot be written, the switch goes back.
  ASSERT_TRUE(QDir(home_.path() + "/autostart").removeRecursively());
  QFile blocker(home_.path() + "/autostart");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QList<bool> spinner;
  QObject::connect(&page, &StartupSettingsController::changed, [&] { spinner << page.isLoading(); });
  page.toggleAutoStart(true);
  ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(spinner, (QList<bool>{true, false}));
  EXPECT_FALSE(page.autoStartEnabled());

  ASSERT_TRUE(waitUntil([&] { return shownBars.size() == 3; }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(shownBars, (QStringList{"Scrivo will now start when you log in", "Auto-start disabled",
                                    "Failed to change auto-start setting"}));
}

TEST_F(StartupPageTest, TheTraySwitchesLiveWithThePageOnly) {
  const auto before = fakePreferences().values();
  {
    StartupSettingsController page;
    page.setMinimizeToTray(false);
    page.setStartMinimized(true);
    EXPECT_FALSE(page.minimizeToTray());
    EXPECT_TRUE(page.startMinimized());
  }
  StartupSettingsController reopened;
  EXPECT_TRUE(reopened.minimizeToTray());
  EXPECT_FALSE(reopened.startMinimized());
  EXPECT_EQ(fakePreferences().values(), before);
}

TEST_F(SettingsFixture, ThemePageShowsASpinnerFor100MsThenFollowsTheService) {
  ThemeService theme;
  ThemeSettingsController page;
  page.setTheme(&theme);
  EXPECT_EQ(page.selectedLabel(), QStringLiteral("System"));
  page.load();
  EXPECT_TRUE(page.isLoading());
  fakeClock().advance(99);
  EXPECT_TRUE(page.isLoading());
  fakeClock().advance(1);
  EXPECT_FALSE(page.isLoading());

  page.choose(QStringLiteral("Dark"));
  ASSERT_TRUE(waitUntil([&] { return page.selectedLabel() == QStringLiteral("Dark"); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(fakePreferences().getString("theme_mode"), QStringLiteral("dark"));
  EXPECT_EQ(theme.themeMode(), ThemeService::ThemeMode::Dark);

  // The selected card again: no write.
  fakePreferences().setString("theme_mode", QStringLiteral("marker"));
  page.choose(QStringLiteral("Dark"));
  holdStill(40, WaitClock::Advancing);
  EXPECT_EQ(fakePreferences().getString("theme_mode"), QStringLiteral("marker"));

  page.choose(QStringLiteral("Light"));
  ASSERT_TRUE(waitUntil([&] { return page.selectedLabel() == QStringLiteral("Light"); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(fakePreferences().getString("theme_mode"), QStringLiteral("light"));

  // A page closed during its spinner is left alone by the timer.
  auto closing = std::make_unique<ThemeSettingsController>();
  closing->setTheme(&theme);
  closing->load();
  closing.reset();
  fakeClock().advance(200);
}

class EmailStylePageTest : public SettingsFixture {};

TEST_F(EmailStylePageTest, TheFieldIsFilledOnceWhenTheServiceHasLoaded) {
  data().emailReplyStyle = QStringLiteral("formal");
  EmailReplySettingsService style(*auth);
  EmailReplySettingsController page;
  page.setEmailReply(&style);
  page.setMessageBars(bars.get());
  EXPECT_FALSE(page.styleFilled());
  EXPECT_EQ(page.style(), QString());

  drive(style.initialize());
  EXPECT_TRUE(page.styleFilled());
  EXPECT_EQ(page.style(), QStringLiteral("formal"));

  // Later service updates do not replace what the user typed.
  page.setStyle(QStringLiteral("formal, with bullets"));
  drive(style.fetchFromServer());
  EXPECT_EQ(page.style(), QStringLiteral("formal, with bullets"));
}

TEST_F(EmailStylePageTest, SaveSendsTheTextAsTypedAndSaysSavedOnlyWhenTheBackendTookIt) {
  EmailReplySettingsService style(*auth);
  drive(style.initialize());
  EmailReplySettingsController page;
  page.setEmailReply(&style);
  page.setMessageBars(bars.get());

  page.setStyle(QStringLiteral("  concise <b>and</b> direct  "));
  drive(page.saveStyle(page.style()));
  EXPECT_EQ(lastBody(kStylePath).dump(), R"({"email_reply_style":"concise <b>and</b> direct"})");

  // Refused by the backend, then refused after the one resend on 401.
  server->failNext(kStylePath, 500, Json{{"success", false}});
  page.setStyle(QStringLiteral("refused"));
  drive(page.saveStyle(page.style()));
  EXPECT_EQ(page.style(), QStringLiteral("refused"));
  state().expireAccessTokens();
  state().revokeSessions(QStringLiteral("ada@example.com"));
  drive(page.saveStyle(page.style()));

  // Signed out: nothing reached the backend.
  drive(page.saveStyle(QStringLiteral("offline")));

  ASSERT_TRUE(waitUntil([&] { return shownBars.size() == 4; }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(shownBars, (QStringList{"Email reply style saved", "Failed to save email reply style",
                                    "Failed to save email reply style", "Failed to save email reply style"}));
}

TEST_F(EmailStylePageTest, AResendAfterARefreshedTokenCountsAsTaken) {
  EmailReplySettingsService style(*auth);
  drive(style.initialize());
  state().expireAccessTokens();
  EXPECT_TRUE(drive(style.updateReplyStyle(QStringLiteral("after refresh"))));
  EXPECT_EQ(data().emailReplyStyle, QStringLiteral("after refresh"));
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/auth/refresh-token")).size(), 1);
}

TEST_F(EmailStylePageTest, ASaveEndingAfterThePageClosedShowsNothing) {
  EmailReplySettingsService style(*auth);
  drive(style.initialize());
  auto page = std::make_unique<EmailReplySettingsController>();
  page->setEmailReply(&style);
  page->setMessageBars(bars.get());
  server->delayNext(kStylePath, 200);
  page->setStyle(QStringLiteral("late"));
  page->save();
  page.reset();
  ASSERT_TRUE(waitUntil([&] { return data().emailReplyStyle == QStringLiteral("late"); }, WaitClock::Advancing)) << log.joined().toStdString();
  // The service reads the style back after the save.
  ASSERT_TRUE(waitUntil([&] { return server->requestsTo(kStylePath).size() == 3 && style.emailReplyStyle() == QStringLiteral("late"); }, WaitClock::Advancing)) << log.joined().toStdString();
  ASSERT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::Advancing));
  EXPECT_TRUE(shownBars.isEmpty());
}

}  // namespace
}  // namespace scrivo
