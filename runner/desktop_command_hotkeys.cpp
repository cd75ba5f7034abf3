#include "desktop_command_hotkeys.h"

namespace scrivo::linux_platform {
namespace {
const QString kNoShortcutsPortal = QStringLiteral("This desktop does not bind keys for programs");
}

QString DesktopCommandHotkeys::actionCommand(const QString& busName, const QString& actionName) {
  return QStringLiteral("gapplication action %1 %2").arg(busName, actionName);
}

HotkeyBinding DesktopCommandHotkeys::commandBinding(const QString& busName, const QString& actionName) {
  return {HotkeyBinding::State::NotAvailable, {}, kNoShortcutsPortal, actionCommand(busName, actionName)};
}

DesktopCommandHotkeys::DesktopCommandHotkeys(QString busName) : busName_(std::move(busName)) {}

HotkeyRegistrationResult DesktopCommandHotkeys::registerHotkey(const QString& identifier, const HotkeyCombination&,
                                                               const HotkeyAction& action, std::function<void()>) {
  // The press comes as a D-Bus call by the action's name, which the hotkey manager dispatches.
  actions_[identifier] = action.name;
  bindingChanges.notify();
  return {true, {}};
}

void DesktopCommandHotkeys::unregisterHotkey(const QString& identifier) {
  if (actions_.erase(identifier)) bindingChanges.notify();
}

void DesktopCommandHotkeys::unregisterAll() {
  if (actions_.empty()) return;
  actions_.clear();
  bindingChanges.notify();
}

HotkeyBinding DesktopCommandHotkeys::binding(const QString& identifier) const {
  const auto action = actions_.find(identifier);
  if (action == actions_.end()) return {HotkeyBinding::State::Refused, {}, {}, {}};
  return commandBinding(busName_, action->second);
}

MeansAccess DesktopCommandHotkeys::access() const { return {MeansAccess::State::Missing, kNoShortcutsPortal}; }

}  // namespace scrivo::linux_platform
