#pragma once
// A keyboard with a US and a German layout. Scan codes are X key codes (evdev codes plus 8) and
// native virtual keys keysyms, as on X11, so tests build key events as the X server delivers them.
#include <QKeyEvent>
#include <QList>
#include <memory>

#include "platform/keyboard_layout.h"

namespace scrivo::test {

class FakeKeyboardLayout : public KeyboardLayout {
 public:
  enum class Layout { Us, German };

  struct Key {
    quint16 usage;
    quint32 keysym;
    int qtKey;
    QString label;
  };

  void use(Layout layout) { layout_ = layout; }
  const QList<Key>& keys() const;
  // The key at this position in the current layout; the US key when the layout has no own entry.
  Key keyAt(quint16 usage) const;

  std::optional<quint16> usageOfScanCode(quint32 nativeScanCode) const override;
  QString labelOfPress(quint32 nativeScanCode, quint32 nativeVirtualKey) const override;
  std::optional<LogicalKey> layoutKeyOf(quint16 usage) const override;

  // A press or release of the key at `usage` in the current layout; `keysym` overrides the layout's
  // (a shifted key: "!" on the 1 key).
  std::unique_ptr<QKeyEvent> event(QEvent::Type type, quint16 usage, std::optional<quint32> keysym = std::nullopt) const;

 private:
  Layout layout_ = Layout::Us;
};

}  // namespace scrivo::test
