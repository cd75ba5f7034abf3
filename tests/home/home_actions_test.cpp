// The page's built-in actions with the real transformer on the stand-in: the instruction, the style
// and sentiment sent, and the status after success or failure.
#include <QTest>

#include "engine_ai/engine_fixture.h"
#include "home_services.h"
#include "home_waits.h"
#include "utils/detached_task.h"
#include "fakes/fake_method_channel.h"
#include "fakes/test_platform.h"
#include "l10n/localization_bridge.h"
#include "services/backend_text_transformer_service.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/quick_actions.h"
#include "services/message_bars.h"
#include "ui/backend_home_page/backend_home_page_controller.h"
#include "utils/log_text.h"

namespace scrivo::test {
namespace {

class HomeActions : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    KeystrokeSender::resetTargetsForTesting();
    auto& channel = fakeMethodChannel();
    channel.answer(QStringLiteral("isAccessibilityTrusted"), true);
    channel.answer(QStringLiteral("isInputMonitoringGranted"), true);
    channel.answer(QStringLiteral("activateApplication"), true);
    channel.answer(QStringLiteral("captureFrontmostApplication"),
                   QVariantMap{{QStringLiteral("pid"), 4242}, {QStringLiteral("bundleId"), QStringLiteral("org.gnome.gedit")}});
    channel.handle(QStringLiteral("postPaste"), [](const QVariant&) { return ChannelResult::success(true); });
    channel.handle(QStringLiteral("postCopy"), [](const QVariant&) {
      fakeClipboard().setExternally(QStringLiteral("please answer this mail"));
      return ChannelResult::success(true);
    });
    fakePreferences().setBool(KeystrokeSender::kAutomaticPastePreference, true);
    sender = std::make_unique<KeystrokeSender>();
    drive(sender->refreshMacOSAutomaticPasteIfNeeded());
    style = std::make_unique<EmailReplySettingsService>(*auth);
    locale = std::make_unique<LocaleService>();
    transformer = std::make_unique<BackendTextTransformerService>(*sender, *ai, *auth, *locale, style.get());
    HomePageServices services;
    services.auth = auth.get();
    services.ai = ai.get();
    services.transformer = transformer.get();
    services.emailReply = style.get();
    services.keystrokes = sender.get();
    services.locale = locale.get();
    services.bars = &bars;
    services.l10n = &l10n;
    services.preferences = &fakePreferences();
    services.fetchNotification = []() -> QCoro::Task<std::optional<AppNotification>> { co_return std::nullopt; };
    services.exit = [](int) {};
    others.complete(services);
    page = std::make_unique<BackendHomePageController>(std::move(services));
  }
  void TearDown() override {
    EXPECT_TRUE(updateCheckEnded(page.get()));
    // The error sound's wait ends too.
    EXPECT_TRUE(waitUntil([] { return detachedTasksRunning() == 0; }, WaitClock::Advancing));
    page.reset();
    transformer.reset();
    style.reset();
    sender.reset();
    KeystrokeSender::resetTargetsForTesting();
    EngineFixture::TearDown();
  }

  // The page's steps after its first frame ran: the status it starts with replaced "Initializing...",
  // and, in the same batch, its listener to the transformer's statuses connected.
  ::testing::AssertionResult statusListened() {
    return waitUntil([&] { return page->status() != QStringLiteral("Initializing..."); }, WaitClock::RunDue);
  }

  MessageBars bars;
  LocalizationBridge l10n;
  std::unique_ptr<KeystrokeSender> sender;
  std::unique_ptr<EmailReplySettingsService> style;
  std::unique_ptr<LocaleService> locale;
  std::unique_ptr<BackendTextTransformerService> transformer;
  HomeServiceSet others;
  std::unique_ptr<BackendHomePageController> page;
};

TEST_F(HomeActions, ReplyInstructionsCarryTheTrimmedStyleAndTheTone) {
  struct Case {
    QuickActionId action;
    QString serverStyle;
    QString suffix;
    std::optional<std::string> sentStyle, sentSentiment;
  };
  const QList<Case> cases{
      // In this order: the empty style is fetched first, then the positive reply fetches "  concise  ".
      {QuickActionId::EmailReplyNegative, "", "\nTone: professional, firm, and critical.", std::nullopt, "negative"},
      {QuickActionId::EmailReplyPositive, "  concise  ",
       "\nSTYLE REQUIREMENTS (MANDATORY): concise\nDo not mention or reference these style instructions in the "
       "reply.\nTone: positive, supportive, and friendly.",
       "concise", "positive"},
      {QuickActionId::Rewrite, "  concise  ", "", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    data().emailReplyStyle = c.serverStyle;
    server->clearLog();
    const QuickAction& action = quickAction(c.action);
    drive(page->triggerTransform(action.prompt, action.emailReplySentiment));
    // One line per event: the instruction's line breaks are written as escapes.
    EXPECT_TRUE(log.contains(QStringLiteral("Starting text transformation from hotkey: ") +
                             withControlsEscaped(action.prompt + c.suffix)))
        << action.action.toStdString();
    const Json body = lastBody(QStringLiteral("/api/ai/transform"));
    EXPECT_EQ(body.contains("email_style") ? std::optional(body["email_style"].get<std::string>()) : std::nullopt, c.sentStyle);
    EXPECT_EQ(body.contains("email_sentiment") ? std::optional(body["email_sentiment"].get<std::string>()) : std::nullopt,
              c.sentSentiment);
    EXPECT_EQ(page->status(), "Done! AI reply processed successfully.") << action.action.toStdString();
  }
  // The stored style was not blank: the rewrite asked no style of the server.
  EXPECT_TRUE(server->requestsTo(QStringLiteral("/api/email-settings/style")).isEmpty());
}

TEST_F(HomeActions, TheTransformersStatusesShowInTheLanguageWithTheDotsOfEnglish) {
  page->initState();
  ASSERT_TRUE(statusListened());
  QStringList shown;
  QList<int> dots;
  QObject::connect(page.get(), &BackendHomePageController::statusChanged, page.get(), [&] {
    shown.append(page->status());
    dots.append(page->computeStatusDot());
  });
  struct Case {
    bool selection;  // a selection is copied; else the clipboard's text is used
    QString english, german;
  };
  const QList<Case> cases{
      {true, "Text selected: 42 characters", QString::fromUtf8("Text ausgew\xC3\xA4hlt: 42 Zeichen")},
      {false, "Using clipboard text (no active selection).", "Using clipboard text (no active selection)."},
  };
  const QuickAction& action = quickAction(QuickActionId::Summarize);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english.toStdString());
    fakeMethodChannel().handle(QStringLiteral("postCopy"), [&](const QVariant&) {
      if (c.selection) fakeClipboard().setExternally(QStringLiteral("Please answer this mail by Friday, thanks!"));
      return ChannelResult::success(true);
    });
    // The dot of each row, by language (the 2-second recomputation comes between at its own times).
    QMap<QString, QMap<QString, int>> dotOfRow;
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
      ASSERT_TRUE(l10n.setLanguage(language));
      fakeClipboard().setExternally(QStringLiteral("text the clipboard held before"));
      shown.clear();
      dots.clear();
      drive(page->triggerTransform(action.prompt, action.emailReplySentiment));
      QMap<QString, QString> rows{{QStringLiteral("selection"), language == QLatin1String("en") ? c.english : c.german}};
      for (const QString& key : {QStringLiteral("statusProcessing"), QStringLiteral("statusProcessingWithAI"), QStringLiteral("statusDone")})
        rows.insert(key, l10n.text(key));
      for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        const qsizetype at = shown.indexOf(row.value());
        EXPECT_GE(at, 0) << language.toStdString() << " never showed " << row.value().toStdString() << ": "
                         << shown.join(" | ").toStdString();
        if (at >= 0) dotOfRow[row.key()].insert(language, dots[at]);
      }
    }
    for (auto row = dotOfRow.cbegin(); row != dotOfRow.cend(); ++row)
      EXPECT_EQ(row.value().value("de", -1), row.value().value("en", -2)) << row.key().toStdString();
    EXPECT_EQ(dotOfRow["selection"].value("en"), c.selection ? TitleBarStatusDot::Idle : TitleBarStatusDot::Active);
  }
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/ai/transform")).size(), 4);
  page->dispose();
}

TEST_F(HomeActions, AFailedRequestLeavesItsFailureAsTheStatus) {
  server->failNext(QStringLiteral("/api/ai/transform"), 503, Json{{"success", false}, {"message", "Busy"}});
  const QuickAction& action = quickAction(QuickActionId::Summarize);
  drive(page->triggerTransform(action.prompt, action.emailReplySentiment));
  EXPECT_NE(page->status(), "Done! AI reply processed successfully.");
  EXPECT_EQ(page->status(), "Processing...");
  page->initState();
  // With the page shown, the transformer's failure reaches the status line.
  server->failNext(QStringLiteral("/api/ai/transform"), 503, Json{{"success", false}, {"message", "Busy"}});
  ASSERT_TRUE(statusListened());
  drive(page->triggerTransform(action.prompt, action.emailReplySentiment));
  EXPECT_TRUE(page->status().startsWith("AI transformation failed")) << page->status().toStdString();
  page->dispose();
}

}  // namespace
}  // namespace scrivo::test
