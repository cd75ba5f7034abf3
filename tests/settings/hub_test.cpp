// The settings hub and the AI-content report dialog over the real session and locale services.
#include <QSignalSpy>

#include "core_routes.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "settings_fixture.h"
#include "ui/settings_page/ai_content_report_controller.h"
#include "ui/settings_page/settings_controller.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

const QString kReports = QStringLiteral("/api/ai/content-reports");

void grantBoth(bool accessibility = true, bool inputMonitoring = true) {
  fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), accessibility);
  fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), inputMonitoring);
}

class HubTest : public SettingsFixture {
 public:
  void SetUp() override {
    SettingsFixture::SetUp();
    grantBoth();
    serve(hub);
    QObject::connect(&hub, &SettingsController::resetRequested, [this](const QString& route) { resets << route; });
  }
  void serve(SettingsController& controller) {
    controller.setAuth(auth.get());
    controller.setLocale(&locale);
    controller.setKeystrokes(&keystrokes);
    controller.setL10n(l10n.get());
    controller.setMessageBars(bars.get());
  }

  LocaleService locale;
  KeystrokeSender keystrokes;
  SettingsController hub;
  QStringList resets;
};

TEST_F(HubTest, TheVersionIsReadOnceAndTheSpinnerStaysUntilThePermissionRefreshEnded) {
  struct Case {
    const char* version;
    const char* build;
    const char* appVersion;
  };
  const Case cases[] = {{"1.4.0", "42", "1.4.0+42"}, {"1.4.0", "  ", "1.4.0"}, {"1.4.0", "", "1.4.0"}, {"2.0.1", " 7 ", "2.0.1+7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appVersion);
    EXPECT_EQ(SettingsController::composeVersion(QString::fromLatin1(c.version), QString::fromLatin1(c.build)),
              QString::fromLatin1(c.appVersion));
  }

  fakeAppInfo().version_ = QStringLiteral("1.4.0");
  fakeAppInfo().buildNumber_ = QStringLiteral("42");
  // The runner takes its time: the list must not show before the answer.
  fakeMethodChannel().setAnswerDelay(1000);
  EXPECT_TRUE(hub.isLoading());
  hub.load();
  holdStill(60, WaitClock::Advancing);
  EXPECT_TRUE(hub.isLoading());
  ASSERT_TRUE(waitUntil([&] { return !hub.isLoading(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(hub.appVersion(), QStringLiteral("1.4.0+42"));
  EXPECT_EQ(hub.footerVersionLine(), QStringLiteral("v1.4.0+42  \u00B7  Server-side AI Processing"));
}

TEST_F(HubTest, SectionsRowsAndRoutesFollowTheMessageTable) {
  auto shape = [&] {
    QStringList lines;
    for (const QVariant& section : hub.sections()) {
      const QVariantMap map = section.toMap();
      QStringList rows;
      for (const QVariant& row : map["rows"].toList()) {
        const QVariantMap r = row.toMap();
        rows << r["kind"].toString() + ":" + r["title"].toString() + ">" + r["route"].toString() + r["action"].toString();
      }
      lines << map["label"].toString() + " | " + rows.join(", ");
    }
    return lines;
  };
  EXPECT_EQ(shape(), (QStringList{
                         "ACCOUNT | nav:User Management>/user-management, nav:Sign Out>signOut",
                         "FEATURES | nav:Analytics Dashboard>/analytics, nav:Sound Settings>/sound-settings, "
                         "nav:Email Reply Style>/email-reply-settings, nav:Theme Settings>/theme-settings, "
                         "nav:Startup Settings>/startup-settings, automaticPaste:>, language:Language>",
                         "HOTKEYS | nav:Custom Hotkeys>/custom-hotkeys",
                         "SYSTEM | info:Account Email>",
                         "HELP | nav:Report AI Content>report, help:Quick start>, help:Troubleshooting>",
                     }));
  const QVariantMap email = hub.sections()[3].toMap()["rows"].toList()[0].toMap();
  EXPECT_EQ(email["value"].toString(), QStringLiteral("ada@example.com"));

  // A change of language re-renders the labels.
  QSignalSpy texts(&hub, &SettingsController::textsChanged);
  l10n->setLanguage(QStringLiteral("de"));
  EXPECT_GE(texts.count(), 1);
  EXPECT_EQ(hub.sections()[0].toMap()["label"].toString(), l10n->text(QStringLiteral("sectionAccount")).toUpper());
  EXPECT_NE(hub.sections()[0].toMap()["label"].toString(), QStringLiteral("ACCOUNT"));

  // Without a user the e-mail row shows a dash.
  drive(auth->signOut());
  EXPECT_EQ(hub.userEmail(), QStringLiteral("\u2014"));
}

TEST_F(HubTest, TheLanguageListHasTheNineChoicesAndAChoiceIsStoredAtOnce) {
  QStringList codes;
  for (const QVariant& item : hub.languages()) codes << item.toMap()["code"].toString();
  EXPECT_EQ(codes, (QStringList{"system", "en", "fr", "ar", "es", "de", "ru", "zh", "ja"}));
  EXPECT_EQ(hub.languages()[5].toMap()["name"].toString(), QStringLiteral("German"));

  hub.chooseLanguage(QStringLiteral("de"));
  ASSERT_TRUE(waitUntil([&] { return hub.currentLanguage() == QStringLiteral("de"); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(fakePreferences().getString("app_locale"), QStringLiteral("de"));

  hub.chooseLanguage(QStringLiteral("system"));
  ASSERT_TRUE(waitUntil([&] { return hub.currentLanguage() == QStringLiteral("system"); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(fakePreferences().getString("app_locale"), QStringLiteral("system"));

  // A code outside the list changes nothing.
  hub.chooseLanguage(QStringLiteral("xx"));
  holdStill(40, WaitClock::Advancing);
  EXPECT_EQ(fakePreferences().getString("app_locale"), QStringLiteral("system"));
}

// Each language shows its own name beside the interface language's name for it, so a user who chose
// a language they cannot read finds the way back; the interface language itself shows once.
TEST_F(HubTest, TheLanguageListNamesEachLanguageInItselfToo) {
  const auto labels = [&] {
    QStringList shown;
    for (const QVariant& item : hub.languages()) shown << item.toMap()["label"].toString();
    return shown;
  };
  EXPECT_EQ(labels(), (QStringList{"System default", "English", "Fran\u00e7ais \u2014 French", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629 \u2014 Arabic",
                                   "Espa\u00f1ol \u2014 Spanish", "Deutsch \u2014 German", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439 \u2014 Russian",
                                   "\u4e2d\u6587 \u2014 Chinese", "\u65e5\u672c\u8a9e \u2014 Japanese"}));
  l10n->setLanguage(QStringLiteral("de"));
  const QStringList german = labels();
  EXPECT_EQ(german[1], "English \u2014 Englisch");
  EXPECT_EQ(german[5], "Deutsch");
  EXPECT_EQ(german[0], l10n->text(QStringLiteral("languageSystem")));
  // The names of the interface language stay as its table gives them.
  EXPECT_EQ(hub.languages()[1].toMap()["name"].toString(), "Englisch");
}

TEST_F(HubTest, SignOutOnlyWhenConfirmedThenTheStackIsReplacedBySignIn) {
  hub.signOutDialogClosed(false);
  holdStill(40, WaitClock::Advancing);
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_TRUE(resets.isEmpty());

  hub.signOutDialogClosed(true);
  ASSERT_TRUE(waitUntil([&] { return !resets.isEmpty(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(resets, QStringList{QStringLiteral("/signin")});
  EXPECT_FALSE(auth->isAuthenticated());
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/auth/signout")).size(), 1);
}

TEST_F(HubTest, ASignOutEndingAfterTheHubClosedNavigatesNowhere) {
  auto closing = std::make_unique<SettingsController>();
  QStringList late;
  serve(*closing);
  QObject::connect(closing.get(), &SettingsController::resetRequested, [&](const QString& route) { late << route; });
  server->delayNext(QStringLiteral("/api/auth/signout"), 200);
  closing->signOutDialogClosed(true);
  closing.reset();
  ASSERT_TRUE(waitUntil([&] { return !auth->isAuthenticated(); }, WaitClock::Advancing)) << log.joined().toStdString();
  ASSERT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::Advancing));  // the late sign-out answer came
  EXPECT_TRUE(late.isEmpty());
}

// ---- report dialog ----

class ReportTest : public SettingsFixture {
 public:
  void SetUp() override {
    SettingsFixture::SetUp();
    report = std::make_unique<AiContentReportController>();
    report->setServices(auth.get(), bars.get(), l10n.get(), QStringLiteral("1.4.0+42"));
  }
  QList<Json>& received() { return server->state<standin::ContentReportState>().reports; }
  bool settled() { return !report->isSubmitting(); }

  std::unique_ptr<AiContentReportController> report;
};

TEST_F(ReportTest, TheBodyCarriesTheCodeAndTheTrimmedTextsInOrder) {
  struct Case {
    const char* category;
    const char* content;
    const char* description;
    const char* body;
  };
  const Case cases[] = {
      {nullptr, "", "  It insulted me ",
       R"({"category":"other","description":"It insulted me","source":"settings","metadata":{"screen":"settings"},"platform":"macos","appVersion":"1.4.0+42"})"},
      {nullptr, " bad text ", "   ",
       R"({"category":"other","description":"","generatedContent":"bad text","source":"settings","metadata":{"screen":"settings"},"platform":"macos","appVersion":"1.4.0+42"})"},
      {"privacy", "my address", "leaked",
       R"({"category":"privacy","description":"leaked","generatedContent":"my address","source":"settings","metadata":{"screen":"settings"},"platform":"macos","appVersion":"1.4.0+42"})"},
      {"nonsense", "x", "", R"({"category":"other","description":"","generatedContent":"x","source":"settings","metadata":{"screen":"settings"},"platform":"macos","appVersion":"1.4.0+42"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    received().clear();
    shownBars.clear();
    report = std::make_unique<AiContentReportController>();
    report->setServices(auth.get(), bars.get(), l10n.get(), QStringLiteral("1.4.0+42"));
    EXPECT_EQ(report->selectedCategory(), QStringLiteral("other"));
    QSignalSpy closed(report.get(), &AiContentReportController::submitted);
    if (c.category) report->setSelectedCategory(QString::fromLatin1(c.category));
    report->setContent(QString::fromLatin1(c.content));
    report->setDescription(QString::fromLatin1(c.description));
    report->submit();
    EXPECT_TRUE(report->isSubmitting());
    ASSERT_TRUE(waitUntil([&] { return closed.count() == 1; }, WaitClock::Advancing)) << log.joined().toStdString();
    ASSERT_EQ(received().size(), 1);
    EXPECT_EQ(received()[0].dump(), c.body);
    ASSERT_TRUE(waitUntil([&] { return !shownBars.isEmpty(); }, WaitClock::Advancing)) << log.joined().toStdString();
    EXPECT_EQ(shownBars, QStringList{QStringLiteral("Report submitted for review.")});
  }
}

TEST_F(ReportTest, BlankTextsGiveTheValidationTextAndNoRequest) {
  report->setContent(QStringLiteral("  \n "));
  report->setDescription(QStringLiteral("\t"));
  report->submit();
  EXPECT_FALSE(report->isSubmitting());
  EXPECT_EQ(report->errorText(), QStringLiteral("Add the generated content or describe what happened."));
  holdStill(40, WaitClock::Advancing);
  EXPECT_TRUE(server->requestsTo(kReports).isEmpty());
}

TEST_F(ReportTest, EveryFailureGivesTheOneTextAndKeepsTheFields) {
  const std::function<void()> failures[] = {
      [&] { server->failNext(kReports, 500, Json{{"success", false}, {"message", "Boom"}}); },
      [&] { server->failNextRaw(kReports, 200, "<html>not json</html>", "text/html"); },
      [&] {
        state().expireAccessTokens();
        state().revokeSessions(QStringLiteral("ada@example.com"));
      },
  };
  int index = 0;
  for (const auto& failure : failures) {
    SCOPED_TRACE(index++);
    if (!auth->isAuthenticated()) signIn();
    report = std::make_unique<AiContentReportController>();
    report->setServices(auth.get(), bars.get(), l10n.get(), QStringLiteral("1.4.0+42"));
    QSignalSpy closed(report.get(), &AiContentReportController::submitted);
    failure();
    report->setSelectedCategory(QStringLiteral("harmful"));
    report->setContent(QStringLiteral("generated"));
    report->setDescription(QStringLiteral("why"));
    report->submit();
    ASSERT_TRUE(waitUntil([&] { return settled(); }, WaitClock::Advancing)) << log.joined().toStdString();
    EXPECT_EQ(report->errorText(), QStringLiteral("Could not submit the report. Please try again."));
    EXPECT_EQ(report->content(), QStringLiteral("generated"));
    EXPECT_EQ(report->description(), QStringLiteral("why"));
    EXPECT_EQ(report->selectedCategory(), QStringLiteral("harmful"));
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(received().isEmpty());
  }
  EXPECT_TRUE(shownBars.isEmpty());
}

TEST_F(ReportTest, ADialogClosedDuringTheSendShowsNothing) {
  server->delayNext(kReports, 200);
  QSignalSpy closed(report.get(), &AiContentReportController::submitted);
  report->setDescription(QStringLiteral("late"));
  report->submit();
  report->dialogClosed();
  ASSERT_TRUE(waitUntil([&] { return received().size() == 1; }, WaitClock::Advancing)) << log.joined().toStdString();
  ASSERT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::Advancing));
  EXPECT_EQ(closed.count(), 0);
  EXPECT_TRUE(shownBars.isEmpty());
  EXPECT_TRUE(report->errorText().isEmpty());

  // Gone altogether: the send still ends without touching it.
  server->delayNext(kReports, 200);
  auto other = std::make_unique<AiContentReportController>();
  other->setServices(auth.get(), bars.get(), l10n.get(), QStringLiteral("1"));
  other->setDescription(QStringLiteral("gone"));
  other->submit();
  other.reset();
  ASSERT_TRUE(waitUntil([&] { return received().size() == 2; }, WaitClock::Advancing)) << log.joined().toStdString();
  ASSERT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::Advancing));
  EXPECT_TRUE(shownBars.isEmpty());
}

TEST(ReportLimits, TextsAreCutByUserPerceivedCharacters) {
  const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");  // one grapheme
  const QString accented = QStringLiteral("e\u0301");                                    // one grapheme
  struct Case {
    QString text;
    int limit;
    QString kept;
  };
  const Case cases[] = {
      {QString(8001, QLatin1Char('a')), 8000, QString(8000, QLatin1Char('a'))},
      {QString(8000, QLatin1Char('a')), 8000, QString(8000, QLatin1Char('a'))},
      {QStringLiteral("ab") + family + family, 3, QStringLiteral("ab") + family},
      {QStringLiteral("a") + accented + QStringLiteral("b"), 2, QStringLiteral("a") + accented},
      {QString(), 2000, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.left(12).toStdString());
    EXPECT_EQ(AiContentReportController::cutToGraphemes(c.text, c.limit), c.kept);
  }
  AiContentReportController report;
  report.setContent(QString(8001, QLatin1Char('x')));
  EXPECT_EQ(report.content().size(), 8000);
  EXPECT_EQ(report.contentCounter(), QStringLiteral("8000/8000"));
  report.setDescription(QString(1999, QLatin1Char('y')) + family + family);
  EXPECT_EQ(report.description(), QString(1999, QLatin1Char('y')) + family);
  EXPECT_EQ(report.descriptionCounter(), QStringLiteral("2000/2000"));

  // A cut field keeps the cursor where it was, or puts it at the end of what stays.
  const QVariantMap middle = AiContentReportController::limitField(QStringLiteral("abcdef"), 2, 4);
  EXPECT_EQ(middle["text"].toString(), QStringLiteral("abcd"));
  EXPECT_EQ(middle["cursor"].toInt(), 2);
  EXPECT_TRUE(middle["cut"].toBool());
  EXPECT_EQ(AiContentReportController::limitField(QStringLiteral("abcdef"), 6, 4)["cursor"].toInt(), 4);
  EXPECT_FALSE(AiContentReportController::limitField(QStringLiteral("abc"), 1, 4)["cut"].toBool());
}

TEST(ReportCategories, SevenCodesWithOtherLast) {
  LocalizationBridge l10n(QStringLiteral("en"));
  AiContentReportController report;
  report.setServices(nullptr, nullptr, &l10n, {});
  QStringList shown;
  for (const QVariant& item : report.categories())
    shown << item.toMap()["code"].toString() + "=" + item.toMap()["label"].toString();
  EXPECT_EQ(shown, (QStringList{"harmful=Harmful or unsafe", "offensive=Offensive or hateful", "sexual=Sexual content",
                                "illegal=Illegal activity", "misleading=Misleading information",
                                "privacy=Privacy issue", "other=Other"}));
}

}  // namespace
}  // namespace scrivo
