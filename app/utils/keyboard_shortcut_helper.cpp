#include "utils/keyboard_shortcut_helper.h"

namespace scrivo {
namespace {
QString formatToken(const QString& token, bool symbols) {
  const QString trimmed = token.trimmed();
  const QString key = trimmed.toLower();
  if (key == u"ctrl" || key == u"control") return symbols ? QStringLiteral("⌃") : QStringLiteral("Control");
  if (key == u"alt" || key == u"option") return symbols ? QStringLiteral("⌥") : QStringLiteral("Option");
  if (key == u"shift") return symbols ? QStringLiteral("⇧") : QStringLiteral("Shift");
  if (key == u"cmd" || key == u"command" || key == u"meta") return symbols ? QStringLiteral("⌘") : QStringLiteral("Command");
  if (key == u"fn" || key == u"function") return symbols ? QStringLiteral("fn") : QStringLiteral("Fn");
  return trimmed.toUpper();
}

QString format(const QString& combination, bool symbols) {
  QStringList parts;
  for (const QString& token : combination.split(QLatin1Char('+'))) parts.append(formatToken(token, symbols));
  return parts.join(QStringLiteral(" + "));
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

QString KeyboardShortcutHelper::formatShortcut(const QString& combination) { return format(combination, false); }

QString KeyboardShortcutHelper::formatShortcutWithSymbol(const QString& combination) {
  return format(combination, true);
}

QString KeyboardShortcutHelper::formatShortcutList(const QStringList& combinations) {
  QStringList formatted;
  for (const QString& combination : combinations) formatted.append(formatShortcut(combination));
  return formatted.join(QStringLiteral(", "));
}

}  // namespace scrivo
