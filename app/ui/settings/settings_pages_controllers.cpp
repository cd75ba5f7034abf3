#include "ui/settings/settings_pages_controllers.h"

#include "services/email_reply_settings_service.h"
#include "services/message_bars.h"
#include "services/startup_service.h"
#include "services/theme_service.h"
#include "utils/detached_task.h"

namespace scrivo {

// ---- start at login ----

StartupSettingsController::StartupSettingsController(QObject* parent) : QObject(parent) {}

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
      bars_->post(value ? QStringLiteral("Scrivo will now start with macOS") : QStringLiteral("Auto-start disabled"));
  } else if (bars_) {
    bars_->postError(QStringLiteral("Failed to change auto-start setting"));
  }
  isLoading_ = false;
  Q_EMIT changed();
}

// ---- theme ----

ThemeSettingsController::ThemeSettingsController(QObject* parent) : QObject(parent) {}
ThemeSettingsController::~ThemeSettingsController() = default;

void ThemeSettingsController::setServices(ThemeService* theme) {
  theme_ = theme;
  if (theme_) connect(theme_, &ThemeService::changed, this, &ThemeSettingsController::changed);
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
  isLoading_ = true;
  Q_EMIT changed();
  // The timer dies with the controller, so a closed page is never touched.
  spinner_ = clock().singleShot(kSpinnerMs, [this] {
    isLoading_ = false;
    Q_EMIT changed();
  });
}

void ThemeSettingsController::choose(const QString& label) {
  if (!theme_ || label == selectedLabel()) return;
  runDetached(theme_->setThemeModeFromString(label), QStringLiteral("Theme change failed"));
}

// ---- e-mail reply style ----

EmailReplySettingsController::EmailReplySettingsController(QObject* parent) : QObject(parent) {}

void EmailReplySettingsController::setServices(EmailReplySettingsService* service, MessageBars* bars) {
  service_ = service;
  bars_ = bars;
  if (service_) connect(service_, &EmailReplySettingsService::changed, this, &EmailReplySettingsController::fillOnce);
  fillOnce();
}

void EmailReplySettingsController::fillOnce() {
  if (styleFilled_ || !service_ || !service_->isLoaded()) return;
  style_ = service_->emailReplyStyle();
  styleFilled_ = true;
  Q_EMIT changed();
}

void EmailReplySettingsController::setStyle(const QString& text) {
  if (text == style_) return;
  style_ = text;
  Q_EMIT changed();
}

void EmailReplySettingsController::save() {
  runDetached(saveStyle(style_), QStringLiteral("Email reply style save failed"));
}

QCoro::Task<> EmailReplySettingsController::saveStyle(QString text) {
  QPointer<EmailReplySettingsController> self(this);
  QPointer<EmailReplySettingsService> service = service_;
  if (!service) co_return;
  const bool taken = co_await service->updateReplyStyle(text);
  if (!self) co_return;
  if (!bars_) co_return;
  if (taken)
    bars_->post(kSaved, MessageBars::Short);
  else
    bars_->postError(kFailed);
}

}  // namespace scrivo
