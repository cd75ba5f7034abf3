#include "ui/settings/startup_settings_controller.h"

#include "services/message_bars.h"
#include "services/startup_service.h"
#include "ui/shell/required_services.h"
#include "utils/detached_task.h"

namespace scrivo {

StartupSettingsController::StartupSettingsController(QObject* parent) : QObject(parent) {}

void StartupSettingsController::setMessageBars(MessageBars* bars) {
  if (bars == bars_) return;
  bars_ = bars;
  Q_EMIT servicesChanged();
}

void StartupSettingsController::setMinimizeToTray(bool value) {
  if (value == minimizeToTray_) return;
  minimizeToTray_ = value;
  Q_EMIT changed();
}

void StartupSettingsController::setStartMinimized(bool value) {
  if (value == startMinimized_) return;
  startMinimized_ = value;
  Q_EMIT changed();
}

void StartupSettingsController::load() {
  if (!requireServices(*this)) return;
  runDetached(loadSettings(), QStringLiteral("Startup settings load failed"));
}

void StartupSettingsController::toggleAutoStart(bool value) {
  if (isLoading_) return;
  runDetached(changeAutoStart(value), QStringLiteral("Auto-start change failed"));
}

QCoro::Task<> StartupSettingsController::loadSettings() {
  QPointer<StartupSettingsController> self(this);
  isLoading_ = true;
  Q_EMIT changed();
  const bool enabled = co_await StartupService::isAutoStartEnabled();
  if (!self) co_return;
  autoStartEnabled_ = enabled;
  isLoading_ = false;
  Q_EMIT changed();
}

QCoro::Task<> StartupSettingsController::changeAutoStart(bool value) {
  QPointer<StartupSettingsController> self(this);
  isLoading_ = true;
  Q_EMIT changed();
  const bool done = co_await StartupService::setAutoStart(value);
  if (!self) co_return;
  if (done) {
    autoStartEnabled_ = value;
    if (bars_)
      bars_->post(value ? QStringLiteral("Scrivo will now start when you log in") : QStringLiteral("Auto-start disabled"));
  } else if (bars_) {
    bars_->postError(QStringLiteral("Failed to change auto-start setting"));
  }
  isLoading_ = false;
  Q_EMIT changed();
}

void StartupSettingsController::componentComplete() { load(); }

}  // namespace scrivo
