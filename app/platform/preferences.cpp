#include "platform/preferences.h"

#include <QSettings>

#include "platform/platform.h"

namespace scrivo {

Preferences& preferences() { return Platform::get<Preferences>(); }

namespace {
QSettings& store() {
  static QSettings settings(QStringLiteral("Scrivo"), QStringLiteral("Scrivo"));
  return settings;
}
}  // namespace

// Booleans and texts are stored with their type so a text "true" never reads as a boolean.
std::optional<bool> SettingsPreferences::getBool(const QString& key) const {
  const QVariant value = store().value(key);
  if (value.typeId() != QMetaType::Bool) return std::nullopt;
  return value.toBool();
}

std::optional<QString> SettingsPreferences::getString(const QString& key) const {
  const QVariant value = store().value(key);
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

void SettingsPreferences::setBool(const QString& key, bool value) {
  store().setValue(key, value);
  store().sync();
}

void SettingsPreferences::setString(const QString& key, const QString& value) {
  store().setValue(key, value);
  store().sync();
}

void SettingsPreferences::remove(const QString& key) {
  store().remove(key);
  store().sync();
}

}  // namespace scrivo
