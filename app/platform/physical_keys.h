#pragma once
// The one table of physical keys: each key's USB HID usage (keyboard page 0x07), its Linux evdev code,
// its name in the logs, and the words that name it in key combination strings ("ctrl+alt+k"). The
// modifiers have a table of their own. The combination parser, the log lines and the X11 plug-in read
// these tables; a key missing here is unknown everywhere.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "platform/global_hotkeys.h"

namespace scrivo {

struct PhysicalKey {
  quint16 usage;
  int evdevCode;       // as in <linux/input-event-codes.h>
  QString logName;     // "Key T", "Digit 1", "F5", "Arrow Up"
  QStringList tokens;  // lower-case words of a combination string: "t", "esc", "arrowup"; the first is the
                       // one written; none for keys a combination cannot name (modifiers, punctuation)
};

struct ModifierKey {
  HotkeyModifier modifier;
  QString logName;  // "Command"
  QStringList tokens;
};

const std::vector<PhysicalKey>& physicalKeys();
const std::vector<ModifierKey>& modifierKeys();

const PhysicalKey* physicalKeyOfUsage(quint16 usage);
const PhysicalKey* physicalKeyOfEvdevCode(int code);
// The modifier of one of the eight modifier keys (left and right Control, Shift, Alt, Meta).
std::optional<HotkeyModifier> modifierOfUsage(quint16 usage);
// `token` is compared as given: combination strings are lower-cased and trimmed first.
const PhysicalKey* physicalKeyOfToken(QStringView token);
std::optional<HotkeyModifier> modifierOfToken(QStringView token);

// The key's log name; a usage without one reads "Usage 0x2f".
QString physicalKeyName(quint16 usage);
QString modifierName(HotkeyModifier modifier);

}  // namespace scrivo
