#include "x11_keyboard_layout.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <Qt>

#include "platform/physical_keys.h"
#include "utils/debug_log.h"

namespace scrivo::linux_platform {
namespace {
constexpr int kEvdevOffset = 8;

// The character of a keysym: Latin-1 keysyms are their code point, Unicode ones carry it.
char32_t characterOf(quint32 keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) return keysym;
  if ((keysym & 0xff000000) == 0x01000000) return keysym & 0x00ffffff;
  return 0;
}
}  // namespace

X11KeyboardLayout::X11KeyboardLayout(const QByteArray& displayName) {
  display_ = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
  if (!display_) debugLog(QStringLiteral("Keyboard layout: cannot open the X display"));
}

X11KeyboardLayout::~X11KeyboardLayout() {
  if (display_) XCloseDisplay(display_);
}

std::optional<quint16> X11KeyboardLayout::usageOfScanCode(quint32 nativeScanCode) const {
  if (nativeScanCode < kEvdevOffset) return std::nullopt;
  const PhysicalKey* key = physicalKeyOfEvdevCode(int(nativeScanCode) - kEvdevOffset);
  if (!key) return std::nullopt;
  return key->usage;
}

QString X11KeyboardLayout::labelOfKeysym(quint32 keysym) {
  if (keysym == NoSymbol) return {};
  if (const char32_t character = characterOf(keysym)) return QString::fromUcs4(&character, 1);
  const char* name = XKeysymToString(keysym);
  return name ? QString::fromLatin1(name) : QString();
}

int X11KeyboardLayout::qtKeyOfKeysym(quint32 keysym) {
  if (keysym >= XK_F1 && keysym <= XK_F12) return Qt::Key_F1 + int(keysym - XK_F1);
  switch (keysym) {
    case XK_space: return Qt::Key_Space;
    case XK_Return: return Qt::Key_Return;
    case XK_KP_Enter: return Qt::Key_Enter;
    case XK_Tab: return Qt::Key_Tab;
    case XK_ISO_Left_Tab: return Qt::Key_Backtab;
    case XK_BackSpace: return Qt::Key_Backspace;
    case XK_Delete: return Qt::Key_Delete;
    case XK_Escape: return Qt::Key_Escape;
    case XK_Home: return Qt::Key_Home;
    case XK_End: return Qt::Key_End;
    case XK_Prior: return Qt::Key_PageUp;
    case XK_Next: return Qt::Key_PageDown;
    case XK_Insert: return Qt::Key_Insert;
    case XK_Up: return Qt::Key_Up;
    case XK_Down: return Qt::Key_Down;
    case XK_Left: return Qt::Key_Left;
    case XK_Right: return Qt::Key_Right;
    default: return 0;
  }
}

QString X11KeyboardLayout::labelOfPress(quint32, quint32 nativeVirtualKey) const {
  // The keysym, not the event's text: Control+T types "\x14", its keysym is still "t".
  return labelOfKeysym(nativeVirtualKey);
}

std::optional<LogicalKey> X11KeyboardLayout::layoutKeyOf(quint16 usage) const {
  const PhysicalKey* key = physicalKeyOfUsage(usage);
  if (!display_ || !key) return std::nullopt;
  const int keycode = key->evdevCode + kEvdevOffset;
  if (keycode > 255) return std::nullopt;
  // A fresh map each time: the layout may have changed since the last question (setxkbmap, xmodmap).
  XkbDescPtr map = XkbGetMap(display_, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
  if (!map) return std::nullopt;
  XkbStateRec state{};
  XkbGetState(display_, XkbUseCoreKbd, &state);
  KeySym keysym = NoSymbol;
  if (keycode >= map->min_key_code && keycode <= map->max_key_code) {
    const int groups = XkbKeyNumGroups(map, keycode);
    if (groups > 0) {
      const int group = state.group < groups ? state.group : 0;
      if (XkbKeyGroupWidth(map, keycode, group) > 0) keysym = XkbKeySymEntry(map, keycode, 0, group);
    }
  }
  XkbFreeKeyboard(map, 0, True);
  if (keysym == NoSymbol) return std::nullopt;
  return LogicalKey{qtKeyOfKeysym(quint32(keysym)), labelOfKeysym(quint32(keysym))};
}

}  // namespace scrivo::linux_platform
