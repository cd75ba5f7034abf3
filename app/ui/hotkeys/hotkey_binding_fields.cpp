#include "ui/hotkeys/hotkey_binding_fields.h"

#include "l10n/app_localizations.h"
#include "main_backend/global_hotkey_manager.h"

namespace scrivo {

void showHotkeyBinding(QVariantMap& tile, const QString& shortcutField, const QString& actionName, const AppLocalizations& t) {
  const HotkeyBinding binding = GlobalHotkeyManager::bindingOf(actionName);
  QString note, command;
  switch (binding.state) {
    case HotkeyBinding::State::Registered:
      break;
    case HotkeyBinding::State::BoundByDesktop:
      tile[shortcutField] = binding.trigger;
      if (binding.trigger.isEmpty()) note = t.hotkeyBindingUnbound();
      break;
    case HotkeyBinding::State::Waiting:
      note = t.hotkeyBindingWaiting();
      break;
    case HotkeyBinding::State::Refused:
      if (GlobalHotkeyManager::hotkeyAccess().state != MeansAccess::State::NothingToGrant && !binding.reason.isEmpty())
        note = t.hotkeyBindingRefused(binding.reason);
      break;
    case HotkeyBinding::State::NotAvailable:
      tile[shortcutField] = QString();
      command = binding.command;
      break;
  }
  tile[QStringLiteral("bindingNote")] = note;
  tile[QStringLiteral("command")] = command;
}

}  // namespace scrivo
