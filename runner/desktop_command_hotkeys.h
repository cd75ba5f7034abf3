#pragma once
// Hotkeys where the desktop binds no keys for a program (a Wayland desktop without the GlobalShortcuts
// portal: GNOME 43-47, wlroots desktops): nothing is grabbed. Each action is offered as a command that
// the user binds to a key in the desktop's own shortcut settings; the command calls the action over
// D-Bus (org.freedesktop.Application.ActivateAction), and the hotkey manager runs its road.
#include <QString>
#include <map>

#include "platform/global_hotkeys.h"

namespace scrivo::linux_platform {

class DesktopCommandHotkeys : public GlobalHotkeys {
 public:
  // The command line that starts `actionName` of the program on `busName`.
  static QString actionCommand(const QString& busName, const QString& actionName);
  // The binding of an action on such a desktop: not available, with its command.
  static HotkeyBinding commandBinding(const QString& busName, const QString& actionName);

  explicit DesktopCommandHotkeys(QString busName);

  HotkeyRegistrationResult registerHotkey(const QString& identifier, const HotkeyCombination& combination,
                                          const HotkeyAction& action, std::function<void()> onKeyDown) override;
  void unregisterHotkey(const QString& identifier) override;
  void unregisterAll() override;
  void suspend() override {}
  QList<RefusedHotkey> resume() override { return {}; }
  HotkeyBinding binding(const QString& identifier) const override;
  MeansAccess access() const override;

 private:
  QString busName_;
  std::map<QString, QString> actions_;  // action name by identifier
};

}  // namespace scrivo::linux_platform
