#pragma once
// System-wide hotkeys: a key combination registered under an identifier, with a key-down callback.
#include <QList>
#include <QString>
#include <functional>

namespace scrivo {

enum class HotkeyModifier { Control, Option, Shift, Command };

// A key by its position on the keyboard: its USB HID usage on the keyboard page 0x07 (0x04 is A).
struct HotkeyCombination {
  quint16 usage = 0;
  QList<HotkeyModifier> modifiers;  // in the order given; repeats allowed
};

struct HotkeyRegistrationResult {
  bool registered = false;
  QString error;  // why the system refused, when not registered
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
                                                  std::function<void()> onKeyDown) = 0;
  virtual void unregisterHotkey(const QString& identifier) = 0;
  virtual void unregisterAll() = 0;
  // Lets every grab go and keeps the registrations: their keys reach the focused window. A
  // registration made meanwhile is accepted and grabbed on resume.
  virtual void suspend() = 0;
  // Grabs again; a registration the system now refuses is dropped and returned.
  virtual QList<RefusedHotkey> resume() = 0;
};

}  // namespace scrivo
