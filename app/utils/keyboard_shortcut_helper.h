#pragma once
// Labels of the built-in hotkeys and the display forms of key combination strings. Every place that
// shows a combination to the user formats it here.
#include <QString>
#include <QStringList>

namespace scrivo {

class KeyboardShortcutHelper {
 public:
  KeyboardShortcutHelper() = delete;

  // "Command+Option+" (or "Command+Option+Shift+") and the letter's first character upper-cased ("?" when empty).
  static QString defaultGlobalHotkey(const QString& letter, bool shift = false);
  // The five built-in labels: T, R, Shift+R, S, E.
  static QStringList defaultBuiltinGlobalHotkeys();
  // In words: "cmd+option+t" -> "Super + Alt + T", "control+shift+f5" -> "Ctrl + Shift + F5".
  static QString formatShortcut(const QString& combination);
  // Compact, as on a key badge: "ctrl+alt+shift+cmd+k" -> "Ctrl+Alt+Shift+Super+K".
  static QString formatShortcutWithSymbol(const QString& combination);
  static QString formatShortcutList(const QStringList& combinations);
};

}  // namespace scrivo
