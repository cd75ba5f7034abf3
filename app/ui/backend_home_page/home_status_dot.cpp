#include "ui/backend_home_page/home_status_dot.h"

#include <memory>

#include "l10n/app_localizations.h"
#include "utils/keyboard_shortcut_helper.h"

namespace scrivo {

TitleBarStatusDot::Value homeStatusDot(const QString& status, const AppLocalizations& shown,
                                       const QStringList& conflictingHotkeys) {
  // English matched against English finds the status itself, so no language is special here.
  QString english = status;
  static const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(QStringLiteral("en"));
  {
    using Getter = QString (AppLocalizations::*)() const;
    static const Getter getters[] = {
        &AppLocalizations::statusPleaseSignIn, &AppLocalizations::statusStarting,
        &AppLocalizations::statusCopyingSelection, &AppLocalizations::statusNoTextSelected,
        &AppLocalizations::statusProcessingWithAI, &AppLocalizations::statusTransformationFailed,
        &AppLocalizations::statusEmptyResponse, &AppLocalizations::statusPastingResult,
        &AppLocalizations::statusTransformationCompleted, &AppLocalizations::statusCustomHotkeyCompleted,
        &AppLocalizations::statusPasteFailedClipboard, &AppLocalizations::statusInitializing,
        &AppLocalizations::statusGlobalHotkeysActive, &AppLocalizations::statusServiceNotAvailable,
        &AppLocalizations::statusHotkeysNotRegistered, &AppLocalizations::statusNoActiveCustomHotkeys,
        &AppLocalizations::statusSignInToRegister, &AppLocalizations::statusProcessing,
        &AppLocalizations::statusDone,
    };
    bool matched = false;
    for (Getter getter : getters) {
      const QString translated = (shown.*getter)();
      if (status == translated || status.startsWith(translated + QStringLiteral(": "))) {
        english = (en.get()->*getter)() + status.mid(translated.size());
        matched = true;
        break;
      }
    }
    if (!matched) {
      // Statuses with a value: "Error: …", conflicts, counts.
      const QString error = shown.statusError();
      if (status.startsWith(error + QStringLiteral(": "))) english = en->statusError() + status.mid(error.size());
      else if (!conflictingHotkeys.isEmpty() &&
               status == shown.hotkeyConflictStatus(KeyboardShortcutHelper::formatShortcut(conflictingHotkeys.first())))
        english = en->hotkeyConflictStatus(KeyboardShortcutHelper::formatShortcut(conflictingHotkeys.first()));
    }
  }
  const QString lower = english.toLower();
  if (lower.contains(QLatin1String("error"))) return TitleBarStatusDot::Error;
  if (lower.contains(QLatin1String("active"))) return TitleBarStatusDot::Active;
  if (lower.contains(QLatin1String("done"))) return TitleBarStatusDot::Active;
  for (const char* word : {"not registered", "not available", "sign in", "processing"})
    if (lower.contains(QLatin1String(word))) return TitleBarStatusDot::Warning;
  return TitleBarStatusDot::Idle;
}

}  // namespace scrivo
