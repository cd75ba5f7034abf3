#pragma once
// What a hotkey's keys do now, as a tile of the home screen or the hotkeys screen shows it: the
// desktop's own key where it bound one, the command to bind where the desktop binds no keys for
// programs, and why not where it refused or has not answered yet. This program's own grabs show as
// they always did (their refusals have the conflict message).
#include <QString>
#include <QVariantMap>

namespace scrivo {

class AppLocalizations;

// Sets `shortcutField` (where the binding changes the key shown), "bindingNote" and "command".
void showHotkeyBinding(QVariantMap& tile, const QString& shortcutField, const QString& actionName, const AppLocalizations& t);

}  // namespace scrivo
