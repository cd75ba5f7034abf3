#include "engine_fixture.h"
#include "services/backend_text_transformer_service.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"

using namespace scrivo;
using namespace scrivo::test;

// One hotkey request end to end: the fake desktop (clipboard, channel, clock), the real services
// and the stand-in backend.
class TransformerTest : public EngineFixture {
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
    channel.handle(QStringLiteral("postPaste"), [this](const QVariant&) {
      pasted.append(fakeClipboard().text().value_or(QString()));
      return ChannelResult::success(true);
    });
    fakePreferences().setBool(KeystrokeSender::kAutomaticPastePreference, true);
    sender = std::make_unique<KeystrokeSender>();
    drive(sender->refreshMacOSAutomaticPasteIfNeeded());
    sounds = std::make_unique<SoundService>(*auth);
    style = std::make_unique<EmailReplySettingsService>(*auth);
    locale = std::make_unique<LocaleService>();
    transformer = std::make_unique<BackendTextTransformerService>(*sender, *ai, *auth, *locale, style.get());
    transformer->setSoundService(sounds.get());
    QObject::connect(transformer.get(), &BackendTextTransformerService::statusPosted,
                     [this](const QString& status) { statuses.append(status); });
  }
  void TearDown() override {
    transformer.reset();
    sounds.reset();
    style.reset();
    sender.reset();
    KeystrokeSender::resetTargetsForTesting();
    EngineFixture::TearDown();
  }

  void select(const QString& text) {
    fakeMethodChannel().handle(QStringLiteral("postCopy"), [text](const QVariant&) {
      fakeClipboard().setExternally(text);
      return ChannelResult::success(true);
    });
  }

  std::unique_ptr<KeystrokeSender> sender;
  std::unique_ptr<SoundService> sounds;
  std::unique_ptr<EmailReplySettingsService> style;
  std::unique_ptr<LocaleService> locale;
  std::unique_ptr<BackendTextTransformerService> transformer;
  QStringList statuses;
  QStringList pasted;
};

TEST_F(TransformerTest, ABuiltInRequestPostsItsStatusesInOrderAndPlaysOneCompletionSound) {
  select(QStringLiteral("make this better"));
  drive(transformer->rewriteText());
  const QString answer = QStringLiteral("Rewritten: Make this better.");
  EXPECT_EQ(statuses, (QStringList{"🚀 Starting text transformation...", "📋 Copying selection...",
                                   "📝 Text selected: 16 characters", "🤖 Processing with AI...",
                                   "✨ AI response received: 28 characters", "📋 Pasting result...",
                                   "✅ Text transformation completed successfully!"}))
      << statuses.join(" | ").toStdString();
  EXPECT_EQ(pasted, QStringList{answer});
  EXPECT_EQ(fakeClipboard().text(), answer);
  EXPECT_EQ(fakeAudio().playedPaths(), QStringList{SoundService::kCompletionAsset});
  EXPECT_FALSE(log.contains(QStringLiteral("make this better")));
}

// The player's set-up runs while the copy waits for the target window: not before the activation is
// asked for (it would hold the road up), but before the copy keys, so the sound at the answer starts
// at once. Built-in and custom requests alike; the clipboard holds text, so the snapshot has no wait.
TEST_F(TransformerTest, TheSoundIsPreparedWhileTheCopyWaitsForTheTarget) {
  drive(ai->createCustomHotkey(BackendAIService::HotkeyFields{"translate", "ctrl+alt+k", "Shout", "Shout {{text}}"}));
  const QString customId = ai->customHotkeys().front().id;
  const std::pair<const char*, std::function<QCoro::Task<>()>> requests[] = {
      {"built-in", [this] { return transformer->rewriteText(); }},
      {"custom", [this, customId] { return transformer->executeCustomHotkey(customId); }},
  };
  for (const auto& [name, run] : requests) {
    SCOPED_TRACE(name);
    fakeAudio().prepares = 0;
    fakeAudio().played.clear();
    fakeClipboard().setExternally(QStringLiteral("earlier clipboard text"));
    int preparedAtActivation = -1;
    int preparedAtCopy = -1;
    fakeMethodChannel().handle(QStringLiteral("activateApplication"), [&](const QVariant&) {
      if (preparedAtActivation < 0) preparedAtActivation = fakeAudio().prepares;
      return ChannelResult::success(true);
    });
    fakeMethodChannel().handle(QStringLiteral("postCopy"), [&](const QVariant&) {
      preparedAtCopy = fakeAudio().prepares;
      fakeClipboard().setExternally(QStringLiteral("make this better"));
      return ChannelResult::success(true);
    });
    drive(run());
    EXPECT_EQ(preparedAtActivation, 0);
    EXPECT_EQ(preparedAtCopy, 1);
    EXPECT_EQ(fakeAudio().playedPaths(), QStringList{SoundService::kCompletionAsset});
    EXPECT_EQ(pasted.size(), 1);
    pasted.clear();
  }
}

TEST_F(TransformerTest, ARefusedPasteNamesThePasteKeysOfThisKeyboard) {
  fakeMethodChannel().handle(QStringLiteral("postPaste"), [](const QVariant&) { return ChannelResult::success(false); });
  select(QStringLiteral("make this better"));
  drive(transformer->rewriteText());
  ASSERT_GE(statuses.size(), 2);
  EXPECT_EQ(statuses.mid(statuses.size() - 2),
            (QStringList{"❌ Automatic paste failed - text is in clipboard, paste manually with Ctrl + V",
                         "📋 Text is in clipboard - paste manually with Ctrl + V"}))
      << statuses.join(" | ").toStdString();
}

TEST_F(TransformerTest, AFailedRequestPlaysTheErrorSoundOnce) {
  select(QStringLiteral("some text"));
  server->failNext(QStringLiteral("/api/ai/transform"), 500, Json{{"success", false}, {"message", "Boom"}, {"error", "E1"}});
  drive(transformer->summarizeText());
  fakeClock().advance(10);
  EXPECT_EQ(statuses.last(), QStringLiteral("❌ AI transformation failed: Exception: Failed to transform text: Exception: Boom (E1)"));
  EXPECT_EQ(fakeAudio().playedPaths(), QStringList{SoundService::kErrorAsset});
  EXPECT_TRUE(pasted.isEmpty());
}

// The clipboard holds text of its own at the press, on the heap (not a literal's static data): the
// snapshot and the copy's baseline are then shared copies of it, which a miscompiled co_await inside ?:
// once released twice.
TEST_F(TransformerTest, TenThousandCharactersAreSent) {
  fakeClipboard().setExternally(QStringLiteral("earlier clipboard text ") + QString::number(7));
  select(QString(10000, QLatin1Char('a')));
  drive(transformer->explainSimply());
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/ai/transform")).size(), 1);
  EXPECT_EQ(pasted.size(), 1);
}

TEST_F(TransformerTest, TenThousandAndOneCharactersAreRefusedWithoutPasting) {
  const QString tooLong(10001, QLatin1Char('b'));
  select(tooLong);
  drive(transformer->explainSimply());
  EXPECT_TRUE(server->requestsTo(QStringLiteral("/api/ai/transform")).isEmpty());
  EXPECT_EQ(statuses.last(), QStringLiteral("Error: Input text is too long (maximum 10000 characters)."));
  EXPECT_TRUE(pasted.isEmpty());
  EXPECT_EQ(fakeClipboard().text(), tooLong);  // the user's own copy, untouched
  EXPECT_EQ(fakeAudio().playedPaths(), QStringList{SoundService::kErrorAsset});
}

TEST_F(TransformerTest, TheBackendsOwnLimitIsShownInTheInterfaceLanguage) {
  drive(locale->setLocaleCode(QStringLiteral("de")));
  engine().maxInputChars = 8000;
  select(QString(9000, QLatin1Char('c')));
  drive(transformer->rewriteText());
  EXPECT_EQ(statuses.last(), QStringLiteral("Error: Der eingegebene Text ist zu lang (maximal 8000 Zeichen)."));
  EXPECT_TRUE(pasted.isEmpty());
}

TEST_F(TransformerTest, ACustomHotkeyRunsAndASignedOutOnePlaysNoSound) {
  BackendAIService::HotkeyFields fields{"translate", "ctrl+alt+k", "French", "Translate {{text}}", Json{{"description", ""}}};
  drive(ai->createCustomHotkey(fields));
  const QString id = ai->customHotkeys().at(0).id;
  select(QStringLiteral("bonjour"));
  drive(transformer->executeCustomHotkey(id));
  EXPECT_EQ(statuses, (QStringList{"🚀 Running custom hotkey...", "Copying selection...", "🤖 Processing with AI...",
                                   "✨ AI response received: 30 characters", "📋 Pasting result...", "✅ Custom hotkey completed!"}));
  EXPECT_EQ(pasted, QStringList{"[translated] Translate bonjour"});
  // Afterwards the clipboard holds again what it held when the paste began: the selection.
  EXPECT_EQ(fakeClipboard().text(), QStringLiteral("bonjour"));
  EXPECT_EQ(fakeAudio().playedPaths(), QStringList{SoundService::kCompletionAsset});

  statuses.clear();
  fakeAudio().played.clear();
  drive(auth->signOut());
  drive(transformer->executeCustomHotkey(id));
  EXPECT_EQ(statuses, (QStringList{"🚀 Running custom hotkey...", "❌ Please sign in to use Scrivo"}));
  EXPECT_TRUE(fakeAudio().played.isEmpty());
}
