#include "ui/settings/email_reply_settings_controller.h"

#include "services/email_reply_settings_service.h"
#include "services/message_bars.h"
#include "utils/detached_task.h"

namespace scrivo {

EmailReplySettingsController::EmailReplySettingsController(QObject* parent) : QObject(parent) {}

void EmailReplySettingsController::setEmailReply(EmailReplySettingsService* service) {
  if (service == service_) return;
  if (service_) disconnect(service_, nullptr, this, nullptr);
  service_ = service;
  if (service_) connect(service_, &EmailReplySettingsService::changed, this, &EmailReplySettingsController::fillOnce);
  Q_EMIT servicesChanged();
  fillOnce();
}

void EmailReplySettingsController::setMessageBars(MessageBars* bars) {
  if (bars == bars_) return;
  bars_ = bars;
  Q_EMIT servicesChanged();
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
