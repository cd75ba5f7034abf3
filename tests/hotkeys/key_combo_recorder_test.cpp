#include "ui/hotkeys/key_combo_recorder.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

#include "fakes/fake_keyboard_layout.h"
#include "fakes/test_platform.h"
#include "main_backend/global_hotkey_manager.h"
#include "platform/platform.h"

namespace scrivo {
namespace {
using test::FakeKeyboardLayout;
using Layout = FakeKeyboardLayout::Layout;

constexpr quint16 kT = 0x17, kK = 0x0E, kY = 0x1C, kOne = 0x1E, kEscape = 0x29, kF5 = 0x3E, kCapsLock = 0x39,
                  kSemicolon = 0x33, kQuote = 0x34, kControlLeft = 0xE0, kShiftLeft = 0xE1, kAltRight = 0xE6,
                  kMetaRight = 0xE7;

// A step of a recording: a key going down (or up), optionally with the keysym the press carries.
struct Step {
  quint16 usage;
  bool down = true;
  std::optional<quint32> keysym = std::nullopt;
};

class RecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalHotkeyManager::resetForTesting();
    Platform::provide<KeyboardLayout>(layout);
  }
  void TearDown() override { GlobalHotkeyManager::resetForTesting(); }

  bool send(const Step& step) {
    auto event = layout->event(step.down ? QEvent::KeyPress : QEvent::KeyRelease, step.usage, step.keysym);
    return recorder.handleKeyEvent(event.get());
  }
  void play(const QList<Step>& steps) {
    for (const Step& step : steps) send(step);
  }

  std::shared_ptr<FakeKeyboardLayout> layout = std::make_shared<FakeKeyboardLayout>();
  KeyComboRecorder recorder;
};

struct RecordingCase {
  const char* name;
  Layout layout;
  QList<Step> steps;
  QString field;
  QString canonical;
};

TEST_F(RecorderTest, KeysPressedAfterRecordGiveTheFieldAndCanonicalStrings) {
  const QList<RecordingCase> cases{
      {"modifiers in fixed order", Layout::Us, {{kShiftLeft}, {kControlLeft}, {kT}}, "ctrl+shift+t", "ctrl+shift+t"},
      {"right-hand modifiers", Layout::Us, {{kAltRight}, {kMetaRight}, {kK}}, "alt+meta+k", "alt+meta+k"},
      {"several keys in press order", Layout::Us, {{kControlLeft}, {kT}, {kK}}, "ctrl+t+k", "ctrl+t+k"},
      {"auto-repeat keeps its place", Layout::Us, {{kControlLeft}, {kT}, {kK}, {kT}, {kT}}, "ctrl+t+k", "ctrl+t+k"},
      {"released keys stay", Layout::Us, {{kControlLeft}, {kControlLeft, false}, {kT}}, "ctrl+t", "ctrl+t"},
      {"shifted digit by its key", Layout::Us, {{kShiftLeft}, {kOne, true, '!'}}, "shift+1", "shift+1"},
      {"escape", Layout::Us, {{kEscape}}, "escape", "escape"},
      {"function key", Layout::Us, {{kF5}}, "f5", "f5"},
      {"caps lock adds nothing", Layout::Us, {{kControlLeft}, {kCapsLock}}, "ctrl", "ctrl"},
      {"punctuation adds nothing", Layout::Us, {{kControlLeft}, {kSemicolon}}, "ctrl", "ctrl"},
      {"Control+T's keysym, not its text", Layout::Us, {{kControlLeft}, {kT, true, 't'}}, "ctrl+t", "ctrl+t"},
      {"German key at Y types z", Layout::German, {{kControlLeft}, {kY}}, "ctrl+z", "ctrl+y"},
      {"umlauts add nothing", Layout::German, {{kControlLeft}, {kSemicolon}, {kQuote}}, "ctrl", "ctrl"},
      {"German AltGr is Alt by position", Layout::German, {{kAltRight}, {kK}}, "alt+k", "alt+k"},
      {"only untokenised keys", Layout::Us, {{kCapsLock}}, "", ""},
  };
  for (const RecordingCase& c : cases) {
    SCOPED_TRACE(c.name);
    layout->use(c.layout);
    recorder.record();
    play(c.steps);
    EXPECT_EQ(recorder.keyFieldText(), c.field);
    EXPECT_EQ(recorder.canonicalCombo(), c.canonical);
    recorder.stop();
  }
}

TEST_F(RecorderTest, TheKeyFieldNamesThePcKeysWhileTheStringsKeepTheirWords) {
  struct Case {
    const char* name;
    Layout layout;
    QList<Step> steps;
    QString label;
  };
  const QList<Case> cases{
      {"Super and Alt by position", Layout::Us, {{kAltRight}, {kMetaRight}, {kK}}, "Alt+Super+K"},
      {"the layout's letter", Layout::German, {{kControlLeft}, {kY}}, "Ctrl+Z"},
      {"a bare function key", Layout::Us, {{kF5}}, "F5"},
      {"nothing recorded", Layout::Us, {{kCapsLock}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layout->use(c.layout);
    recorder.record();
    play(c.steps);
    EXPECT_EQ(recorder.keyFieldLabel(), c.label);
    recorder.stop();
  }
  recorder.loadStored(QStringLiteral(" Cmd+Shift+K "));
  EXPECT_EQ(recorder.keyFieldLabel(), QStringLiteral("Super+Shift+K"));
  EXPECT_EQ(recorder.keyFieldText(), QStringLiteral(" Cmd+Shift+K "));
}

TEST_F(RecorderTest, PressedKeysAreTheDistinctKeysInFirstPressOrder) {
  recorder.record();
  play({{kShiftLeft}, {kT}, {kShiftLeft, false}, {kControlLeft}, {kT}, {kShiftLeft}});
  EXPECT_EQ(recorder.pressedKeys(), (QList<quint16>{kShiftLeft, kT, kControlLeft}));
  EXPECT_EQ(recorder.displayTokens().value(kT), QStringLiteral("t"));
  EXPECT_FALSE(recorder.displayTokens().contains(kShiftLeft));
}

TEST_F(RecorderTest, TheDisplayTokenIsTakenWhenTheKeyWentDown) {
  layout->use(Layout::German);
  recorder.record();
  play({{kControlLeft}, {kY}});
  layout->use(Layout::Us);
  send({kK});
  EXPECT_EQ(recorder.keyFieldText(), QStringLiteral("ctrl+z+k"));
  EXPECT_EQ(recorder.canonicalCombo(), QStringLiteral("ctrl+y+k"));
}

TEST_F(RecorderTest, StatesDecideWhatKeysAndCommandsDo) {
  // Idle: presses are not taken.
  EXPECT_FALSE(send({kT}));
  EXPECT_EQ(recorder.keyFieldText(), QString());

  recorder.loadStored(QStringLiteral(" Cmd+Shift+K "));
  EXPECT_EQ(recorder.keyFieldText(), QStringLiteral(" Cmd+Shift+K "));
  EXPECT_EQ(recorder.canonicalCombo(), QStringLiteral("Cmd+Shift+K"));

  // Record then Stop without keys: the field keeps the old text, the canonical string is empty.
  recorder.record();
  EXPECT_TRUE(recorder.isRecording());
  EXPECT_EQ(recorder.keyFieldText(), QStringLiteral(" Cmd+Shift+K "));
  EXPECT_EQ(recorder.canonicalCombo(), QString());
  EXPECT_TRUE(send({kControlLeft, false}));  // key-ups are taken too, and change nothing
  EXPECT_EQ(recorder.keyFieldText(), QStringLiteral(" Cmd+Shift+K "));
  recorder.stop();
  EXPECT_FALSE(recorder.isRecording());
  EXPECT_EQ(recorder.canonicalCombo(), QString());

  recorder.record();
  play({{kControlLeft}, {kK}});
  recorder.stop();
  EXPECT_EQ(recorder.canonicalCombo(), QStringLiteral("ctrl+k"));
  EXPECT_FALSE(send({kT}));
  EXPECT_EQ(recorder.canonicalCombo(), QStringLiteral("ctrl+k"));

  // A new recording starts empty.
  recorder.record();
  send({kF5});
  EXPECT_EQ(recorder.pressedKeys(), QList<quint16>{kF5});
  EXPECT_EQ(recorder.keyFieldText(), QStringLiteral("f5"));

  recorder.clear();
  EXPECT_FALSE(recorder.isRecording());
  EXPECT_EQ(recorder.keyFieldText(), QString());
  EXPECT_EQ(recorder.canonicalCombo(), QString());
  EXPECT_TRUE(recorder.pressedKeys().isEmpty());
  EXPECT_TRUE(recorder.displayTokens().isEmpty());
}

TEST_F(RecorderTest, RecordingSuspendsTheProgramsHotkeysUntilItEnds) {
  auto& hotkeys = test::fakeGlobalHotkeys();
  QObject window;
  recorder.setKeySource(&window);
  struct Ending {
    const char* name;
    std::function<void()> end;
  };
  const QList<Ending> endings{
      {"stop", [&] { recorder.stop(); }},
      {"clear", [&] { recorder.clear(); }},
      {"window loses focus", [&] {
         QFocusEvent focusOut(QEvent::FocusOut);
         QCoreApplication::sendEvent(&window, &focusOut);
       }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    recorder.record();
    recorder.record();  // a second Record does not suspend twice
    EXPECT_TRUE(hotkeys.isSuspended());
    EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 1);
    ending.end();
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(hotkeys.isSuspended());
    EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 0);
  }

  {
    KeyComboRecorder goingAway;
    goingAway.record();
    EXPECT_TRUE(hotkeys.isSuspended());
  }
  EXPECT_FALSE(hotkeys.isSuspended());
}

TEST_F(RecorderTest, TheKeySourcesEventsAreTakenOnlyWhileRecording) {
  QObject window;
  recorder.setKeySource(&window);
  auto press = layout->event(QEvent::KeyPress, kT);
  QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_Tab, Qt::NoModifier);
  EXPECT_FALSE(QCoreApplication::sendEvent(&window, press.get()));
  recorder.record();
  shortcut.ignore();
  EXPECT_TRUE(QCoreApplication::sendEvent(&window, &shortcut));
  EXPECT_TRUE(shortcut.isAccepted());
  auto tab = layout->event(QEvent::KeyPress, 0x2B);
  EXPECT_TRUE(QCoreApplication::sendEvent(&window, tab.get()));
  EXPECT_EQ(recorder.canonicalCombo(), QStringLiteral("tab"));
}

TEST(KeyLabels, LabelsBecomeDisplayTokens) {
  const QList<std::pair<QString, std::optional<QString>>> cases{
      {"T", "t"},   {" 5 ", "5"},   {"z", "z"},     {"ä", std::nullopt},  {"!", std::nullopt},
      {"F5", "f5"}, {"f 12", "f12"}, {"F13", std::nullopt}, {"F0", std::nullopt}, {"Return", std::nullopt},
      {"", std::nullopt}, {"  ", std::nullopt},
  };
  for (const auto& [label, token] : cases) {
    SCOPED_TRACE(label.toStdString());
    EXPECT_EQ(normalizeKeyLabelToDisplayToken(label), token);
  }
}

TEST(CombinationCheck, EveryPartIsAWordTheManagerReadsAndCharacterKeysNeedARealModifier) {
  const QList<std::pair<QString, bool>> cases{
      {"ctrl+shift", false}, {"t", false},         {"ab", false},         {"a+b", false},
      {"super+k", false},    {"ctrl+f13", false},  {"ctrl+;", false},     {"ctrl+foo", false},
      {"shift+k", false},    {"shift+1", false},   {"shift+space", false}, {"ctrl", false},
      {"", false},           {"space", false},     {"escape", false},
      {"Cmd+Shift+K", true}, {"command+k", true},  {"ctrl+alt+f12", true}, {" ctrl + k ", true},
      {"shift+f5", true},    {"shift+escape", true}, {"ctrl+t+k", true},  {"option+space", true},
      {"win+up", true},      {"ctrl++k", true},     {"ctrl+k+", false},    {"ctrl+k+ ", false},
  };
  for (const auto& [text, passes] : cases) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(keyComboHasNonModifier(text), passes);
  }
}

TEST(CombinationCheck, TheManagerRegistersTheLastKeyOfSeveral) {
  const std::optional<HotkeyCombination> read = GlobalHotkeyManager::strictCombination(QStringLiteral("ctrl+t+k"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->usage, kK);
  EXPECT_EQ(read->modifiers, QList<HotkeyModifier>{HotkeyModifier::Control});
}

}  // namespace
}  // namespace scrivo
