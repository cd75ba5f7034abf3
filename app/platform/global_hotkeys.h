#pragma once
// System-wide hotkeys: a key combination registered under an identifier, with a key-down callback.
// Where this program grabs the keys itself (X11) a registration is settled when it returns; where the
// desktop owns the keys (a shortcuts portal) it binds them later, maybe to other keys, maybe never:
// each registration's binding says what is true now, and `bindingChanges` hears of every change.
#include <QList>
#include <QString>
#include <functional>

#include "platform/change_listeners.h"
#include "platform/means_access.h"

namespace scrivo {

enum class HotkeyModifier { Control, Option, Shift, Command };

// A key by its position on the keyboard: its USB HID usage on the keyboard page 0x07 (0x04 is A).
struct HotkeyCombination {
  quint16 usage = 0;
  QList<HotkeyModifier> modifiers;  // in the order given; repeats allowed
};

// The action a registration starts, as a desktop lists it. The name is stable across runs (the
// desktop keeps the user's keys under it) and is the action's D-Bus name: letters, digits and "-"
// ("rewrite", "custom-…"). A registration without a name is a second key of an action that has
// one, or a probe: a facility where the desktop owns the keys accepts it and binds nothing.
struct HotkeyAction {
  QString name;
  QString description;  // the action as the user knows it (the tray menu item's text)
};

struct HotkeyRegistrationResult {
  bool registered = false;  // accepted: grabbed, or handed to the desktop (see its binding)
  QString error;            // why the system refused, when not registered
};

// What a registration's keys do now.
struct HotkeyBinding {
  enum class State {
    Registered,    // this program holds the grab of the combination it asked for
    BoundByDesktop,  // the desktop bound the action; `trigger` is its key as the desktop reports it
    Waiting,       // handed to the desktop, no answer yet
    Refused,       // the desktop or the system refused; `reason` says why
    NotAvailable,  // nothing in this session binds keys for a program: the user binds `command`
  };
  State state = State::Waiting;
  QString trigger;  // BoundByDesktop: the desktop's own text ("Meta+Alt+T"); may be empty (unbound)
  QString reason;   // Refused, NotAvailable
  QString command;  // NotAvailable: the command line a desktop shortcut runs to start the action
  friend bool operator==(const HotkeyBinding&, const HotkeyBinding&) = default;
};

// A registration whose grab the system refused when grabs were taken again.
struct RefusedHotkey {
  QString identifier;
  QString error;
};

class GlobalHotkeys {
 public:
  virtual ~GlobalHotkeys() = default;
  // Registers `combination` under `identifier` (replacing an earlier registration of that identifier).
  // A combination the system refuses (held by another program, unknown key) is not registered.
  virtual HotkeyRegistrationResult registerHotkey(const QString& identifier, const HotkeyCombination& combination,
                                                  const HotkeyAction& action, std::function<void()> onKeyDown) = 0;
  virtual void unregisterHotkey(const QString& identifier) = 0;
  virtual void unregisterAll() = 0;
  // Lets every grab go and keeps the registrations: their keys reach the focused window. A
  // registration made meanwhile is accepted and grabbed on resume.
  virtual void suspend() = 0;
  // Grabs again; a registration the system now refuses is dropped and returned.
  virtual QList<RefusedHotkey> resume() = 0;

  // The binding of a registration; an identifier never registered (or gone) is Refused.
  virtual HotkeyBinding binding(const QString& identifier) const = 0;
  // The facility as a whole: whether this session binds keys for a program at all, and with what
  // consent.
  virtual MeansAccess access() const { return {}; }

  ChangeListeners bindingChanges;
};

}  // namespace scrivo
