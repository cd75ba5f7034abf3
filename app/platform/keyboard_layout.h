#pragma once
// The keyboard as the platform sees it: which physical key a key event came from, what a press types,
// and what the current layout puts on a physical key.
#include <QString>
#include <optional>

namespace scrivo {

// A key as the layout gives it: its Qt key (Qt::Key) and its label, the text the key stands for
// ("t", "ä", "F5", "Return").
struct LogicalKey {
  int key = 0;
  QString label;
};

class KeyboardLayout {
 public:
  virtual ~KeyboardLayout() = default;
  // The USB HID usage (keyboard page 0x07) of the key a key event's native scan code names.
  virtual std::optional<quint16> usageOfScanCode(quint32 nativeScanCode) const = 0;
  // The label of a press, from the event's native scan code and native virtual key: what the key types
  // without the effect of Control ("t" for Control+T), else the key's name.
  virtual QString labelOfPress(quint32 nativeScanCode, quint32 nativeVirtualKey) const = 0;
  // What the current layout gives this physical key without modifiers; nothing for a key it lacks.
  virtual std::optional<LogicalKey> layoutKeyOf(quint16 usage) const = 0;
};

}  // namespace scrivo
