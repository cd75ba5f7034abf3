#pragma once
// The active theme for the views: the theme mode of the ThemeService (or a fallback mode while
// there is none), with "system" following the desktop's light or dark preference.
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <memory>

#include "config/app_theme.h"
#include "services/theme_service.h"

namespace scrivo {

class ThemeController : public QObject {
  Q_OBJECT
  Q_PROPERTY(scrivo::AppTheme* current READ current NOTIFY changed)
  Q_PROPERTY(bool dark READ isDark NOTIFY changed)
  // The logo image for the active theme, as a resource URL.
  Q_PROPERTY(QUrl logo READ logo NOTIFY changed)

 public:
  explicit ThemeController(QObject* parent = nullptr);
  ~ThemeController() override;

  AppTheme* current() const { return isDark() ? darkTheme_.get() : lightTheme_.get(); }
  bool isDark() const { return isDark_; }
  QUrl logo() const;

  // Follows `service` from now on; nothing (or a destroyed service) falls back to the fallback mode.
  void setThemeService(ThemeService* service);
  // The mode used while no theme service is set (the start-up error screen's own choice).
  void setFallbackMode(ThemeService::ThemeMode mode);
  // Re-reads the desktop's preference (for example after the system appearance plug-in changed).
  void refresh();

 Q_SIGNALS:
  void changed();

 private:
  ThemeService::ThemeMode mode() const;

  std::unique_ptr<AppTheme> lightTheme_;
  std::unique_ptr<AppTheme> darkTheme_;
  QPointer<ThemeService> service_;
  QMetaObject::Connection serviceConnection_;
  ThemeService::ThemeMode fallbackMode_ = ThemeService::ThemeMode::System;
  bool isDark_ = false;
};

}  // namespace scrivo
