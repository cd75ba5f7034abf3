#include "services/theme_controller.h"

#include "platform/platform.h"
#include "platform/system_appearance.h"
#include "utils/logo_assets.h"

namespace scrivo {

ThemeController::ThemeController(QObject* parent)
    : QObject(parent), lightTheme_(AppTheme::makeLight()), darkTheme_(AppTheme::makeDark()) {
  if (Platform::has<SystemAppearance>()) {
    QPointer<ThemeController> self(this);
    Platform::get<SystemAppearance>().setChangeHandler([self] {
      if (self) self->refresh();
    });
  }
  refresh();
}

ThemeController::~ThemeController() {
  if (Platform::has<SystemAppearance>()) Platform::get<SystemAppearance>().setChangeHandler({});
}

QUrl ThemeController::logo() const { return QUrl(QStringLiteral("qrc:/") + LogoAssets::logoForTheme(current()->dark)); }

void ThemeController::setThemeService(ThemeService* service) {
  disconnect(serviceConnection_);
  service_ = service;
  if (service) serviceConnection_ = connect(service, &ThemeService::changed, this, &ThemeController::refresh);
  refresh();
}

void ThemeController::setFallbackMode(ThemeService::ThemeMode mode) {
  fallbackMode_ = mode;
  refresh();
}

ThemeService::ThemeMode ThemeController::mode() const { return service_ ? service_->themeMode() : fallbackMode_; }

void ThemeController::refresh() {
  bool next = false;
  switch (mode()) {
    case ThemeService::ThemeMode::Light: next = false; break;
    case ThemeService::ThemeMode::Dark: next = true; break;
    case ThemeService::ThemeMode::System:
      next = Platform::has<SystemAppearance>() && Platform::get<SystemAppearance>().prefersDark();
      break;
  }
  if (next == isDark_) return;
  isDark_ = next;
  Q_EMIT changed();
}

}  // namespace scrivo
