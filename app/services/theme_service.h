#pragma once
// The user's theme mode (light, dark or follow the system), kept in the preference store.
#include <QCoroTask>
#include <QObject>
#include <QString>

namespace scrivo {

class ThemeService : public QObject {
  Q_OBJECT
  Q_PROPERTY(ThemeMode themeMode READ themeMode NOTIFY changed)
  Q_PROPERTY(QString themeModeName READ themeModeName NOTIFY changed)

 public:
  enum class ThemeMode { Light, Dark, System };
  Q_ENUM(ThemeMode)

  explicit ThemeService(QObject* parent = nullptr);

  ThemeMode themeMode() const { return themeMode_; }
  // "light", "dark" or "system".
  QString themeModeName() const { return nameOf(themeMode_); }

  QCoro::Task<> initialize();
  QCoro::Task<> setThemeMode(ThemeMode mode);
  // "light" and "dark" in any case give those modes; anything else follows the system.
  QCoro::Task<> setThemeModeFromString(QString text);

  static QString nameOf(ThemeMode mode);

 Q_SIGNALS:
  void changed();

 private:
  void loadThemeMode();

  ThemeMode themeMode_ = ThemeMode::System;
};

}  // namespace scrivo
