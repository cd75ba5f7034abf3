#include "x11_global_hotkeys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QMetaObject>
#include <algorithm>
#include <QSocketNotifier>
#include <cstdlib>

#include "platform/physical_keys.h"
#include "utils/debug_log.h"

namespace scrivo::linux_platform {
namespace {
constexpr quint16 kModifierMask = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
constexpr quint8 kBadAccess = 10;
// X servers on evdev/libinput number keys as the kernel does, plus 8.
constexpr int kEvdevOffset = 8;

quint16 maskOf(const QList<HotkeyModifier>& modifiers) {
  quint16 mask = 0;
  for (HotkeyModifier modifier : modifiers) {
    switch (modifier) {
      case HotkeyModifier::Control: mask |= XCB_MOD_MASK_CONTROL; break;
      case HotkeyModifier::Option: mask |= XCB_MOD_MASK_1; break;
      case HotkeyModifier::Shift: mask |= XCB_MOD_MASK_SHIFT; break;
      case HotkeyModifier::Command: mask |= XCB_MOD_MASK_4; break;
    }
  }
  return mask;
}

}  // namespace

quint8 X11GlobalHotkeys::keycodeForUsage(quint16 usage) {
  const PhysicalKey* key = physicalKeyOfUsage(usage);
  return key ? quint8(key->evdevCode + kEvdevOffset) : 0;
}

X11GlobalHotkeys::X11GlobalHotkeys(const QByteArray& displayName, QObject* parent) : QObject(parent) {
  display_ = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
  if (!display_) {
    debugLog(QStringLiteral("Global hotkeys: cannot open the X display"));
    return;
  }
  connection_ = XGetXCBConnection(display_);
  XSetEventQueueOwner(display_, XCBOwnsEventQueue);
  // A held key then repeats as presses only, which lets a hotkey fire once per press.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display_, True, &supported);
  // Clients that speak XKB (Xlib always does) hear of keyboard mapping changes through XKB events.
  int opcode = 0, eventBase = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (XkbQueryExtension(display_, &opcode, &eventBase, &errorBase, &major, &minor)) {
    xkbEventBase_ = eventBase;
    XkbSelectEvents(display_, XkbUseCoreKbd, XkbMapNotifyMask | XkbNewKeyboardNotifyMask,
                    XkbMapNotifyMask | XkbNewKeyboardNotifyMask);
    XFlush(display_);
  }

  const xcb_setup_t* setup = xcb_get_setup(connection_);
  minKeycode_ = setup->min_keycode;
  maxKeycode_ = setup->max_keycode;
  root_ = xcb_setup_roots_iterator(setup).data->root;
  keySymbols_ = xcb_key_symbols_alloc(connection_);
  readNumLockMask();

  notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &X11GlobalHotkeys::processEvents);
}

X11GlobalHotkeys::~X11GlobalHotkeys() {
  if (!connection_) return;
  delete notifier_;
  unregisterAll();
  xcb_key_symbols_free(keySymbols_);
  XCloseDisplay(display_);
}

void X11GlobalHotkeys::readNumLockMask() {
  numLockMask_ = 0;
  xcb_keycode_t* numLockCodes = xcb_key_symbols_get_keycode(keySymbols_, XK_Num_Lock);
  if (!numLockCodes) return;
  auto* reply = xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr);
  if (reply) {
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
      for (int i = 0; i < perModifier; ++i) {
        const xcb_keycode_t code = codes[modifier * perModifier + i];
        for (const xcb_keycode_t* n = numLockCodes; code != 0 && *n != XCB_NO_SYMBOL; ++n)
          if (*n == code) numLockMask_ = quint16(1u << modifier);
      }
    }
    std::free(reply);
  }
  std::free(numLockCodes);
}

QList<quint16> X11GlobalHotkeys::lockVariants() const {
  QList<quint16> variants{0, XCB_MOD_MASK_LOCK};
  if (numLockMask_ != 0) variants << numLockMask_ << quint16(numLockMask_ | XCB_MOD_MASK_LOCK);
  return variants;
}

QString X11GlobalHotkeys::grab(const GrabKey& key) {
  QList<xcb_void_cookie_t> cookies;
  for (quint16 variant : lockVariants())
    cookies.append(xcb_grab_key_checked(connection_, 1, root_, key.second | variant, key.first, XCB_GRAB_MODE_ASYNC,
                                        XCB_GRAB_MODE_ASYNC));
  QString failure;
  for (const auto& cookie : cookies) {
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
      if (failure.isEmpty()) {
        failure = error->error_code == kBadAccess
                      ? QStringLiteral("BadAccess: the key combination is grabbed by another program")
                      : QStringLiteral("X error %1 while grabbing the key combination").arg(error->error_code);
      }
      std::free(error);
    }
  }
  if (!failure.isEmpty()) ungrab(key);
  // Checking the requests may have queued events without the socket becoming readable again.
  QMetaObject::invokeMethod(this, &X11GlobalHotkeys::processEvents, Qt::QueuedConnection);
  return failure;
}

void X11GlobalHotkeys::ungrab(const GrabKey& key) {
  for (quint16 variant : lockVariants()) xcb_ungrab_key(connection_, key.first, root_, key.second | variant);
  // A round trip, not only a flush: once this returns the server has let the keys go, so another
  // program can grab them at once (a flushed request may still wait behind that program's).
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void X11GlobalHotkeys::release(const GrabKey& key) {
  auto it = grabCounts_.find(key);
  if (it == grabCounts_.end()) return;
  if (--it->second > 0) return;
  grabCounts_.erase(it);
  if (!suspended_) ungrab(key);
}

HotkeyRegistrationResult X11GlobalHotkeys::registerHotkey(const QString& identifier,
                                                          const HotkeyCombination& combination,
                                                          const HotkeyAction&, std::function<void()> onKeyDown) {
  const auto refuse = [&](const QString& error) {
    refusals_[identifier] = error;
    return HotkeyRegistrationResult{false, error};
  };
  if (!connection_ || xcb_connection_has_error(connection_)) return refuse(QStringLiteral("No connection to the X display"));
  const quint8 keycode = keycodeForUsage(combination.usage);
  if (keycode == 0 || keycode < minKeycode_ || keycode > maxKeycode_)
    return refuse(QStringLiteral("The key (usage 0x%1) has no key code on this display").arg(combination.usage, 2, 16, QLatin1Char('0')));
  unregisterHotkey(identifier);

  const GrabKey key{keycode, maskOf(combination.modifiers)};
  auto count = grabCounts_.find(key);
  if (count == grabCounts_.end()) {
    const QString failure = suspended_ ? QString() : grab(key);
    if (!failure.isEmpty()) return refuse(failure);
    count = grabCounts_.emplace(key, 0).first;
  }
  refusals_.erase(identifier);
  ++count->second;
  registrations_.push_back({identifier, key, std::move(onKeyDown), nextOrder_++});
  return {true, {}};
}

void X11GlobalHotkeys::unregisterHotkey(const QString& identifier) {
  refusals_.erase(identifier);
  for (auto it = registrations_.begin(); it != registrations_.end(); ++it) {
    if (it->identifier != identifier) continue;
    const GrabKey key = it->key;
    registrations_.erase(it);
    release(key);
    return;
  }
}

void X11GlobalHotkeys::unregisterAll() {
  registrations_.clear();
  refusals_.clear();
  if (!suspended_)
    for (const auto& entry : grabCounts_) ungrab(entry.first);
  grabCounts_.clear();
}

void X11GlobalHotkeys::suspend() {
  if (suspended_ || !connection_) return;
  for (const auto& entry : grabCounts_) ungrab(entry.first);
  suspended_ = true;
  heldKeys_.clear();
}

QList<RefusedHotkey> X11GlobalHotkeys::resume() {
  QList<RefusedHotkey> refused;
  if (!suspended_) return refused;
  suspended_ = false;
  for (auto entry = grabCounts_.begin(); entry != grabCounts_.end();) {
    const QString failure = grab(entry->first);
    if (failure.isEmpty()) {
      ++entry;
      continue;
    }
    for (auto it = registrations_.begin(); it != registrations_.end();) {
      if (it->key != entry->first) {
        ++it;
        continue;
      }
      debugLog(QStringLiteral("Global hotkeys: grab on resume failed for %1: %2").arg(it->identifier, failure));
      refused.append({it->identifier, failure});
      refusals_[it->identifier] = failure;
      it = registrations_.erase(it);
    }
    entry = grabCounts_.erase(entry);
  }
  if (!refused.isEmpty()) bindingChanges.notify();
  return refused;
}

HotkeyBinding X11GlobalHotkeys::binding(const QString& identifier) const {
  HotkeyBinding result;
  if (std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& r) { return r.identifier == identifier; })) {
    result.state = HotkeyBinding::State::Registered;
    return result;
  }
  result.state = HotkeyBinding::State::Refused;
  if (auto refusal = refusals_.find(identifier); refusal != refusals_.end()) result.reason = refusal->second;
  return result;
}

void X11GlobalHotkeys::regrabAll() {
  for (const auto& entry : grabCounts_) {
    const QString failure = grab(entry.first);
    if (!failure.isEmpty())
      debugLog(QStringLiteral("Global hotkeys: re-grab after a keyboard mapping change failed: ") + failure);
  }
}

// Grabs are made on key codes, which a new mapping leaves as they are; only the Num Lock bit of the
// lock-key variants can move. The server also announces a new keyboard whenever input comes from
// another device (a second keyboard, XTest): letting every grab go then would hand a press that
// arrives meanwhile to the focused window instead.
void X11GlobalHotkeys::remap() {
  const quint16 oldNumLockMask = numLockMask_;
  xcb_key_symbols_free(keySymbols_);
  keySymbols_ = xcb_key_symbols_alloc(connection_);
  readNumLockMask();
  // Suspended, nothing is grabbed: resume grabs with the new mapping.
  if (suspended_ || numLockMask_ == oldNumLockMask) return;
  // Grabs were made with the old Num Lock bit: let them go, then grab again.
  const quint16 newNumLockMask = numLockMask_;
  numLockMask_ = oldNumLockMask;
  for (const auto& entry : grabCounts_) ungrab(entry.first);
  numLockMask_ = newNumLockMask;
  regrabAll();
}

void X11GlobalHotkeys::handleKeyPress(quint8 keycode, quint16 state) {
  if (suspended_) return;  // a press queued before the grabs were let go
  if (!heldKeys_.insert(keycode).second) return;  // auto-repeat of a held key
  const GrabKey pressed{keycode, quint16(state & kModifierMask)};
  // Several registrations may share a combination; the latest one answers the press.
  const Registration* chosen = nullptr;
  for (const Registration& registration : registrations_)
    if (registration.key == pressed && (!chosen || registration.order > chosen->order)) chosen = &registration;
  if (!chosen) return;
  auto callback = chosen->onKeyDown;
  if (callback) callback();
}

void X11GlobalHotkeys::processEvents() {
  if (!connection_) return;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    switch (event->response_type & ~0x80) {
      case XCB_KEY_PRESS: {
        auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
        handleKeyPress(press->detail, press->state);
        break;
      }
      case XCB_KEY_RELEASE:
        heldKeys_.erase(reinterpret_cast<xcb_key_release_event_t*>(event)->detail);
        break;
      case XCB_MAPPING_NOTIFY:
        if (reinterpret_cast<xcb_mapping_notify_event_t*>(event)->request != XCB_MAPPING_POINTER) remap();
        break;
      default:
        if (xkbEventBase_ >= 0 && (event->response_type & ~0x80) == xkbEventBase_) {
          const quint8 xkbType = reinterpret_cast<const quint8*>(event)[1];
          if (xkbType == XkbMapNotify || xkbType == XkbNewKeyboardNotify) remap();
        }
        break;
    }
    std::free(event);
  }
}

}  // namespace scrivo::linux_platform
