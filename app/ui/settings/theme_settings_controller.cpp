#include "ui/settings/theme_settings_controller.h"

#include "services/theme_service.h"
#include "ui/shell/required_services.h"
#include "utils/detached_task.h"

namespace scrivo {

ThemeSettingsController::ThemeSettingsController(QObject* parent) : QObject(parent) {}
ThemeSettingsController::~ThemeSettingsController() = default;

void ThemeSettingsController::setTheme(ThemeService* theme) {
  if (theme == theme_) return;
  if (theme_) disconnect(theme_, nullptr, this, nullptr);
  theme_ = theme;
  if (theme_) connect(theme_, &ThemeService::changed, this, &ThemeSettingsController::changed);
  Q_EMIT servicesChanged();
  Q_EMIT changed();
}

QString ThemeSettingsController::selectedLabel() const {
  switch (theme_ ? theme_->themeMode() : ThemeService::ThemeMode::System) {
    case ThemeService::ThemeMode::Light:
      return QStringLiteral("Light");
    case ThemeService::ThemeMode::Dark:
      return QStringLiteral("Dark");
    case ThemeService::ThemeMode::System:
      break;
  }
  return QStringLiteral("System");
}

void ThemeSettingsController::load() {
  if (!requireServices(*this)) return;
  isLoading_ = true;
  Q_EMIT changed();
  // The timer dies with the controller, so a closed page is never touched.
  spinner_ = clock().singleShot(kSpinnerMs, [this] {
    isLoading_ = false;
    Q_EMIT changed();
  });
}

void ThemeSettingsController::choose(const QString& label) {
  if (label == selectedLabel()) return;
  runDetached(theme_->setThemeModeFromString(label), QStringLiteral("Theme change failed"));
}

void ThemeSettingsController::componentComplete() { load(); }

}  // namespace scrivo
