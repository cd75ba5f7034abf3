#include "services/theme_service.h"

#include "platform/preferences.h"
#include "utils/debug_log.h"
#include "utils/errors.h"

namespace scrivo {
namespace {
const QString kThemeModeKey = QStringLiteral("theme_mode");
}

ThemeService::ThemeService(QObject* parent) : QObject(parent) {}

QString ThemeService::nameOf(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::Light: return QStringLiteral("light");
    case ThemeMode::Dark: return QStringLiteral("dark");
    case ThemeMode::System: break;
  }
  return QStringLiteral("system");
}

QCoro::Task<> ThemeService::initialize() {
  loadThemeMode();
  co_return;
}

void ThemeService::loadThemeMode() {
  try {
    const QString text = preferences().getString(kThemeModeKey).value_or(QStringLiteral("system"));
    // The stored text is compared exactly: only the settings screen writes it.
    if (text == QLatin1String("light"))
      themeMode_ = ThemeMode::Light;
    else if (text == QLatin1String("dark"))
      themeMode_ = ThemeMode::Dark;
    else
      themeMode_ = ThemeMode::System;
    debugLog(QStringLiteral("Theme mode loaded: ") + text);
  } catch (...) {
    debugLog(QStringLiteral("Error loading theme mode: ") + currentError());
    themeMode_ = ThemeMode::System;
  }
  Q_EMIT changed();
}

QCoro::Task<> ThemeService::setThemeMode(ThemeMode mode) {
  if (mode == themeMode_) co_return;
  themeMode_ = mode;
  const QString text = nameOf(mode);
  try {
    preferences().setString(kThemeModeKey, text);
    debugLog(QStringLiteral("Theme mode saved: ") + text);
  } catch (...) {
    debugLog(QStringLiteral("Error saving theme mode: ") + currentError());
  }
  Q_EMIT changed();
}

QCoro::Task<> ThemeService::setThemeModeFromString(QString text) {
  const QString lower = text.toLower();
  ThemeMode mode = ThemeMode::System;
  if (lower == QLatin1String("light"))
    mode = ThemeMode::Light;
  else if (lower == QLatin1String("dark"))
    mode = ThemeMode::Dark;
  co_await setThemeMode(mode);
}

}  // namespace scrivo
