// Key combinations: the strings stored with custom hotkeys (the manager's parser and the editor's
// check) and the canonical string the recorder writes for pressed keys. A combination printed by
// the recorder and parsed again is the same combination.
#include <QGuiApplication>
#include <QSet>

#include "fakes/fake_keyboard_layout.h"
#include "fuzz/fuzz_support.h"
#include "main_backend/global_hotkey_manager.h"
#include "platform/physical_keys.h"
#include "platform/platform.h"
#include "ui/hotkeys/key_combo_recorder.h"
#include "utils/keyboard_shortcut_helper.h"

namespace scrivo {

struct GlobalHotkeyManagerTestPeer {
  static std::optional<GlobalHotkeyManager::Hotkey> parse(const QString& text) {
    return GlobalHotkeyManager::parseKeyCombo(text);
  }
};

namespace {

std::shared_ptr<test::FakeKeyboardLayout> keyboard() {
  static const auto layout = [] {
    // Key events need the application's keyboard device; it stays for the process.
    static int argc = 1;
    static char name[] = "key_combination";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
    auto made = std::make_shared<test::FakeKeyboardLayout>();
    Platform::provide<KeyboardLayout>(made);
    return made;
  }();
  return layout;
}

quint16 usageOf(HotkeyModifier modifier) {
  switch (modifier) {
    case HotkeyModifier::Control: return 0xE0;
    case HotkeyModifier::Shift: return 0xE1;
    case HotkeyModifier::Option: return 0xE2;
    case HotkeyModifier::Command: return 0xE3;
  }
  return 0;
}

QString recordedCanonical(const QList<quint16>& presses) {
  KeyComboRecorder recorder;
  recorder.record();
  for (quint16 usage : presses) {
    auto event = keyboard()->event(QEvent::KeyPress, usage);
    recorder.handleKeyEvent(event.get());
  }
  recorder.stop();
  return recorder.canonicalCombo();
}

QSet<HotkeyModifier> setOf(const QList<HotkeyModifier>& modifiers) {
  return QSet<HotkeyModifier>(modifiers.begin(), modifiers.end());
}

// The recorder's string for a parsed combination reads back as it.
void checkPrintedAgain(const HotkeyCombination& combination) {
  if (!physicalKeyToHotkeyToken(combination.usage)) return;
  QList<quint16> presses;
  for (HotkeyModifier modifier : combination.modifiers) presses.append(usageOf(modifier));
  presses.append(combination.usage);
  const QString canonical = recordedCanonical(presses);
  const std::optional<HotkeyCombination> again = GlobalHotkeyManager::strictCombination(canonical);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(again->usage == combination.usage);
  FUZZ_CHECK(setOf(again->modifiers) == setOf(combination.modifiers));
  const auto registered = GlobalHotkeyManagerTestPeer::parse(canonical);
  FUZZ_CHECK(registered && registered->combination.usage == combination.usage);
}

}  // namespace
}  // namespace scrivo

using namespace scrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  keyboard();
  GlobalHotkeyManager::resetForTesting();

  // The bytes as a stored combination string.
  const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
  if (const auto hotkey = GlobalHotkeyManagerTestPeer::parse(text)) checkPrintedAgain(hotkey->combination);
  if (const auto strict = GlobalHotkeyManager::strictCombination(text)) checkPrintedAgain(*strict);
  if (keyComboHasNonModifier(text)) FUZZ_CHECK(GlobalHotkeyManager::strictCombination(text.trimmed().toLower()));
  (void)KeyboardShortcutHelper::formatShortcut(text);
  (void)KeyboardShortcutHelper::formatShortcutWithSymbol(text);

  // The bytes as keys pressed one after another while recording.
  const std::vector<PhysicalKey>& keys = physicalKeys();
  QList<quint16> presses;
  for (size_t i = 0; i < size && i < 16; ++i) presses.append(keys[data[i] % keys.size()].usage);
  const QString canonical = recordedCanonical(presses);
  // A key pressed again keeps the place of its first press.
  QList<quint16> distinct;
  for (quint16 usage : presses)
    if (!distinct.contains(usage)) distinct.append(usage);
  std::optional<quint16> lastKey;
  QSet<HotkeyModifier> pressedModifiers;
  for (quint16 usage : distinct) {
    if (const auto modifier = modifierOfUsage(usage))
      pressedModifiers.insert(*modifier);
    else if (physicalKeyToHotkeyToken(usage))
      lastKey = usage;
  }
  if (lastKey) {
    const std::optional<HotkeyCombination> read = GlobalHotkeyManager::strictCombination(canonical);
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(read->usage == *lastKey);
    FUZZ_CHECK(setOf(read->modifiers) == pressedModifiers);
  }
  return 0;
}
