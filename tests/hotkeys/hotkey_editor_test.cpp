#include "ui/hotkeys/hotkey_editor_controller.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "../engine_ai/engine_fixture.h"
#include "fakes/fake_keyboard_layout.h"
#include "l10n/app_localizations.h"
#include "main_backend/global_hotkey_manager.h"
#include "platform/platform.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

const QString kIncompleteEn = QStringLiteral(
    "Add a letter, number, or function key with your modifiers (for example Ctrl+Shift+T). A modifier alone (such as only Ctrl) is not valid.");

TEST(HotkeyInput, TheFirstFailingStepGivesItsMessageInTheUsersLanguage) {
  const auto english = lookupAppLocalizations(LocaleCode(QStringLiteral("en")));
  const auto german = lookupAppLocalizations(LocaleCode(QStringLiteral("de")));
  const QString incompleteDe = german->customHotkeysErrorKeyComboIncomplete();
  ASSERT_NE(incompleteDe, kIncompleteEn);  // translated
  struct Case {
    const char* name;
    QString hotkeyName, combination, prompt;
    std::optional<QString> english, german;
  };
  const QString enterName = QStringLiteral("Please enter a hotkey name");
  const QString record = QStringLiteral("Please record a key combination");
  const QString enterPrompt = QStringLiteral("Please enter an AI prompt template");
  const QString mustInclude = QStringLiteral("Include {{-}} in your prompt (clipboard text).");
  const QString needsModifier = QStringLiteral(
      "A letter, number or symbol key needs Ctrl, Alt or Super with it; Shift alone is not enough (for example Ctrl+Shift+T).");
  const QList<Case> cases{
      {"blank name before everything", "   ", "", "", enterName, enterName},
      {"no combination", "Fix", "", "{{-}}", record, record},
      {"modifiers only", "Fix", "ctrl+shift", "{{-}}", kIncompleteEn, incompleteDe},
      {"a bare key", "Fix", "t", "{{-}}", kIncompleteEn, incompleteDe},
      {"super is no word the manager reads", "Fix", "super+k", "{{-}}", kIncompleteEn, incompleteDe},
      {"Shift alone on a letter", "Fix", "shift+k", "{{-}}", needsModifier, needsModifier},
      {"Shift alone on a digit", "Fix", "Shift+1", "{{-}}", needsModifier, needsModifier},
      {"Shift and a function key pass", "Fix", "shift+f5", "{{-}}", std::nullopt, std::nullopt},
      {"blank prompt", "Fix", "ctrl+alt+k", "  \n ", enterPrompt, enterPrompt},
      {"second placeholder", "Fix", "ctrl+alt+k", "{{-}} {{lang}}",
       QStringLiteral("Invalid placeholder {{lang}}. Use only {{-}} (clipboard text)."),
       QStringLiteral("Invalid placeholder {{lang}}. Use only {{-}} (clipboard text).")},
      {"the token with blanks", "Fix", "ctrl+alt+k", "Fix {{ - }}",
       QStringLiteral("Invalid placeholder {{ - }}. Use only {{-}} (clipboard text)."),
       QStringLiteral("Invalid placeholder {{ - }}. Use only {{-}} (clipboard text).")},
      {"placeholders are case-sensitive", "Fix", "ctrl+alt+k", "{{Text}}",
       QStringLiteral("Invalid placeholder {{Text}}. Use only {{-}} (clipboard text)."),
       QStringLiteral("Invalid placeholder {{Text}}. Use only {{-}} (clipboard text).")},
      {"empty braces are no placeholder", "Fix", "ctrl+alt+k", "Say {{}}", mustInclude, mustInclude},
      {"no token at all", "Fix", "ctrl+alt+k", "Say hello", mustInclude, mustInclude},
      {"old spellings pass", "Fix", "Cmd+Shift+K", "{{selectedText}} {{text}} {{st}} {{ct}}", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hotkeyInputError(*english, c.hotkeyName, c.combination, c.prompt), c.english);
    EXPECT_EQ(hotkeyInputError(*german, c.hotkeyName, c.combination, c.prompt), c.german);
  }
}

TEST(HotkeyInput, PromptsAreTrimmedAndOldPlaceholdersBecomeTheToken) {
  const QList<std::pair<QString, QString>> cases{
      {"  Use {{text}} and {{st}}  ", "Use {{-}} and {{-}}"},
      {"{{selectedText}}!", "{{-}}!"},
      {"{{ct}}{{ct}}", "{{-}}{{-}}"},
      {"{{Text}} {{ text }}", "{{Text}} {{ text }}"},
  };
  for (const auto& [prompt, normalized] : cases) EXPECT_EQ(normalizeHotkeyPrompt(prompt), normalized) << prompt.toStdString();
}

class HotkeyEditorTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GlobalHotkeyManager::resetForTesting();
    Platform::provide<KeyboardLayout>(layout);
    editor.setService(ai.get());
  }
  void TearDown() override {
    GlobalHotkeyManager::resetForTesting();
    EngineFixture::TearDown();
  }
  void press(const QList<quint16>& usages) {
    for (quint16 usage : usages) {
      auto event = layout->event(QEvent::KeyPress, usage);
      editor.recorder()->handleKeyEvent(event.get());
    }
  }

  std::shared_ptr<FakeKeyboardLayout> layout = std::make_shared<FakeKeyboardLayout>();
  HotkeyEditorController editor;
};

TEST_F(HotkeyEditorTest, CreateSendsTheTrimmedFieldsAndTheRecordedCombination) {
  QSignalSpy saved(&editor, &HotkeyEditorController::saved);
  QSignalSpy errors(&editor, &HotkeyEditorController::errorRaised);
  editor.openCreate();
  editor.setName(QStringLiteral("  Fix  "));
  editor.setDescription(QString());
  editor.setPromptTemplate(QStringLiteral("  Use {{text}} and {{st}}  "));
  editor.recorder()->record();
  press({0xE0, 0xE2, 0x0D});  // Control, Alt, J
  EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 1);
  drive(editor.saveHotkey());
  EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 0) << "saving ends the recording";
  EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? "" : errors[0][0].toString().toStdString());
  ASSERT_EQ(saved.count(), 1);
  EXPECT_EQ(saved[0][0].toString(), QStringLiteral("Custom hotkey created successfully!"));
  EXPECT_EQ(lastBody(QStringLiteral("/api/hotkeys")).dump(),
            R"({"name":"Fix","key_combination":"ctrl+alt+j","prompt_template":"Use {{-}} and {{-}}","action_type":"custom_prompt","settings":{"description":""}})");
}

TEST_F(HotkeyEditorTest, EditingWithAChipAndNoRecordingUpdatesTheSameRecordWithItsStoredCombination) {
  CustomHotkey record = CustomHotkey::fromJson(Json{{"id", 42},
                                                    {"name", "Old"},
                                                    {"key_combination", " Cmd+Shift+K "},
                                                    {"prompt_template", "Old {{-}}"},
                                                    {"action_type", "summarise_legacy"},
                                                    {"settings", {{"description", "kept in settings"}}},
                                                    {"is_active", true}});
  data().hotkeys.append(record.toJson());
  editor.openEdit(record);
  EXPECT_TRUE(editor.isEditing());
  EXPECT_EQ(editor.description(), QStringLiteral("kept in settings"));
  EXPECT_EQ(editor.actionType(), QStringLiteral("summarise_legacy"));
  EXPECT_EQ(editor.recorder()->keyFieldText(), QStringLiteral(" Cmd+Shift+K "));
  EXPECT_EQ(editor.chosenKeyCombination(), QStringLiteral("Cmd+Shift+K"));

  editor.applyTemplate(2);  // "Shorten"
  EXPECT_EQ(editor.recorder()->keyFieldText(), QStringLiteral(" Cmd+Shift+K "));
  QSignalSpy saved(&editor, &HotkeyEditorController::saved);
  drive(editor.saveHotkey());
  ASSERT_EQ(saved.count(), 1);
  EXPECT_EQ(saved[0][0].toString(), QStringLiteral("Custom hotkey updated successfully!"));
  const auto puts = server->requestsTo(QStringLiteral("/api/hotkeys/42"));
  ASSERT_EQ(puts.size(), 1);
  EXPECT_EQ(puts[0].method, QByteArray("PUT"));
  EXPECT_EQ(lastBody(QStringLiteral("/api/hotkeys/42")).dump(),
            R"({"name":"Shorten","key_combination":"Cmd+Shift+K","prompt_template":"Shorten {{-}} while keeping the important details.","action_type":"transform_text","settings":{"description":"Condense selected text without losing key points."}})");
}

TEST_F(HotkeyEditorTest, AnActionTypeOutsideTheFourIsSentBack) {
  CustomHotkey record = CustomHotkey::fromJson(Json{{"id", "9"},
                                                    {"name", "Old"},
                                                    {"description", "top"},
                                                    {"key_combination", "ctrl+alt+k"},
                                                    {"prompt_template", "Old {{-}}"},
                                                    {"action_type", "summarise_legacy"},
                                                    {"settings", {{"description", "inner"}}}});
  data().hotkeys.append(record.toJson());
  editor.openEdit(record);
  EXPECT_EQ(editor.description(), QStringLiteral("top"));
  drive(editor.saveHotkey());
  EXPECT_EQ(lastBody(QStringLiteral("/api/hotkeys/9"))["action_type"], "summarise_legacy");
}

TEST_F(HotkeyEditorTest, ADoubleClickOnCreateSendsOnePost) {
  editor.openCreate();
  editor.applyTemplate(0);
  editor.recorder()->record();
  press({0xE0, 0xE2, 0x0D});
  server->delayNext(QStringLiteral("/api/hotkeys"), 1000);
  QSignalSpy saved(&editor, &HotkeyEditorController::saved);
  editor.save();
  editor.save();
  EXPECT_TRUE(editor.isSaving());
  ASSERT_TRUE(waitUntil([&] { return saved.count() > 0; }, WaitClock::Advancing));
  editor.save();  // closed by the success: nothing more
  holdStill(50);
  EXPECT_EQ(saved.count(), 1);
  int posts = 0;
  for (const auto& request : server->requestsTo(QStringLiteral("/api/hotkeys")))
    if (request.method == "POST") ++posts;
  EXPECT_EQ(posts, 1);
}

TEST_F(HotkeyEditorTest, AFailedSaveKeepsTheInputAndALateAnswerShowsNothing) {
  editor.openCreate();
  editor.applyTemplate(3);
  editor.recorder()->record();
  press({0xE0, 0xE2, 0x0D});
  server->failNext(QStringLiteral("/api/hotkeys"), 500, Json{{"message", "boom"}});
  QSignalSpy errors(&editor, &HotkeyEditorController::errorRaised);
  QSignalSpy saved(&editor, &HotkeyEditorController::saved);
  drive(editor.saveHotkey());
  ASSERT_EQ(errors.count(), 1);
  EXPECT_TRUE(errors[0][0].toString().startsWith(QStringLiteral("Failed to save hotkey: Exception: ")))
      << errors[0][0].toString().toStdString();
  EXPECT_TRUE(errors[0][0].toString().contains(QStringLiteral("boom")));
  EXPECT_EQ(editor.name(), QStringLiteral("Warm reply"));
  EXPECT_EQ(editor.chosenKeyCombination(), QStringLiteral("ctrl+alt+j"));

  // Cancelled while the request runs: the answer changes nothing on the screen.
  server->delayNext(QStringLiteral("/api/hotkeys"), 200);
  bool done = false;
  auto run = [](HotkeyEditorController& e, bool& finished) -> QCoro::Task<> {
    co_await e.saveHotkey();
    finished = true;
  }(editor, done);
  editor.close();
  ASSERT_TRUE(waitUntil([&] { return done; }, WaitClock::Advancing));
  EXPECT_TRUE(done);
  EXPECT_EQ(saved.count(), 0);
  EXPECT_EQ(errors.count(), 1);
}

}  // namespace
}  // namespace scrivo
