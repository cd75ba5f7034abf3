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

std::optional<bool> SettingsPreferences::getBool(const QString& key) const {
  const QVariant value = store().value(key);
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  // The settings file keeps no types: a boolean written earlier reads back as "true" or "false".
  if (value.typeId() == QMetaType::QString) {
    const QString text = value.toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
  }
  return std::nullopt;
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
