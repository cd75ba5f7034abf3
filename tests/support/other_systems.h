#pragma once
// Names of other systems and their facilities that a Linux user must not meet on a screen, in the
// eight interface languages: the systems themselves, their file manager, their settings application,
// their command key, and the administrator account that Linux programs do not run as.
#include <QString>
#include <QStringList>

namespace scrivo::test {

// The names `text` holds (case matters for the system names: "windows" is a plain word).
inline QStringList otherSystemNamesIn(const QString& text) {
  static const QStringList exact{
      QStringLiteral("macOS"), QStringLiteral("Windows"), QStringLiteral("Finder"), QStringLiteral("\u2318"),
      // System Settings
      QStringLiteral("System Settings"), QStringLiteral("Systemeinstellungen"), QStringLiteral("Réglages Système"),
      QStringLiteral("システム設定"), QStringLiteral("系统设置"), QStringLiteral("إعدادات النظام"),
      // Administrator
      QStringLiteral("管理者"), QStringLiteral("管理员"), QStringLiteral("مسؤول")};
  static const QStringList anyCase{
      QStringLiteral("System Preferences"), QStringLiteral("Ajustes del Sistema"), QStringLiteral("Системные настройки"),
      QStringLiteral("administrator"), QStringLiteral("administrateur"), QStringLiteral("administrador"),
      QStringLiteral("администратор")};
  QStringList found;
  for (const QString& name : exact)
    if (text.contains(name)) found << name;
  for (const QString& name : anyCase)
    if (text.contains(name, Qt::CaseInsensitive)) found << name;
  return found;
}

}  // namespace scrivo::test
