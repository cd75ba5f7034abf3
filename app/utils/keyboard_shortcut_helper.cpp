#include "utils/keyboard_shortcut_helper.h"

namespace scrivo {
namespace {
// Combinations are shown by the keys of a PC keyboard, the ones the X11 layer grabs: Command is
// Super (Mod4), Option is Alt. Stored strings keep their own words.
QString keyName(const QString& token) {
  const QString trimmed = token.trimmed();
  const QString key = trimmed.toLower();
  if (key == u"ctrl" || key == u"control") return QStringLiteral("Ctrl");
  if (key == u"alt" || key == u"option") return QStringLiteral("Alt");
  if (key == u"shift") return QStringLiteral("Shift");
  if (key == u"cmd" || key == u"command" || key == u"meta" || key == u"super" || key == u"win" || key == u"windows")
    return QStringLiteral("Super");
  if (key == u"fn" || key == u"function") return QStringLiteral("Fn");
  return trimmed.toUpper();
}

QString format(const QString& combination, const QString& separator) {
  QStringList parts;
  for (const QString& token : combination.split(QLatin1Char('+'))) parts.append(keyName(token));
  return parts.join(separator);
}
}  // namespace

QString KeyboardShortcutHelper::defaultGlobalHotkey(const QString& letter, bool shift) {
  const QString key = letter.isEmpty() ? QStringLiteral("?") : letter.left(1).toUpper();
  return (shift ? QStringLiteral("Command+Option+Shift+") : QStringLiteral("Command+Option+")) + key;
}

QStringList KeyboardShortcutHelper::defaultBuiltinGlobalHotkeys() {
  return {defaultGlobalHotkey(QStringLiteral("T")), defaultGlobalHotkey(QStringLiteral("R")),
          defaultGlobalHotkey(QStringLiteral("R"), true), defaultGlobalHotkey(QStringLiteral("S")),
          defaultGlobalHotkey(QStringLiteral("E"))};
}

QString KeyboardShortcutHelper::formatShortcut(const QString& combination) {
  return format(combination, QStringLiteral(" + "));
}

QString KeyboardShortcutHelper::formatShortcutWithSymbol(const QString& combination) {
  return format(combination, QStringLiteral("+"));
}

QString KeyboardShortcutHelper::formatShortcutList(const QStringList& combinations) {
  QStringList formatted;
  for (const QString& combination : combinations) formatted.append(formatShortcut(combination));
  return formatted.join(QStringLiteral(", "));
}

}  // namespace scrivo
