#pragma once
// The keyboard on X11: native scan codes are X key codes (evdev codes plus 8), native virtual keys are
// keysyms; the layout's keys come from the server's current keyboard map and group.
#include <QByteArray>

#include "platform/keyboard_layout.h"

struct _XDisplay;

namespace scrivo::linux_platform {

class X11KeyboardLayout : public KeyboardLayout {
 public:
  // Connects to `displayName`, or to $DISPLAY when it is empty.
  explicit X11KeyboardLayout(const QByteArray& displayName = {});
  ~X11KeyboardLayout() override;
  X11KeyboardLayout(const X11KeyboardLayout&) = delete;
  X11KeyboardLayout& operator=(const X11KeyboardLayout&) = delete;

  std::optional<quint16> usageOfScanCode(quint32 nativeScanCode) const override;
  QString labelOfPress(quint32 nativeScanCode, quint32 nativeVirtualKey) const override;
  std::optional<LogicalKey> layoutKeyOf(quint16 usage) const override;

  // A keysym's character, else its name ("Return"); empty for no symbol.
  static QString labelOfKeysym(quint32 keysym);
  // The Qt key of the keysyms that name keys rather than characters (Return, F5, arrows); 0 otherwise.
  static int qtKeyOfKeysym(quint32 keysym);

 private:
  _XDisplay* display_ = nullptr;
};

}  // namespace scrivo::linux_platform
