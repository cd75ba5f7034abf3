#include "services/app_notification_service.h"

namespace scrivo {
AppNotification AppNotification::fromJson(const Json& json) {
  AppNotification notification;
  notification.id = textFormOf(json, "id").value_or(QString());
  notification.title = textFormOf(json, "title").value_or(QString());
  notification.htmlContent = textFormOf(json, "htmlContent").value_or(QString());
  notification.publishedAt = textFormOf(json, "publishedAt");
  notification.updatedAt = textFormOf(json, "updatedAt");
  return notification;
}

QCoro::Task<std::optional<AppNotification>> AppNotificationService::fetchActiveNotification() {
  const Json reply = co_await api_.getActiveNotification();
  const auto it = reply.find("notification");
  if (it == reply.end() || !it->is_object()) co_return std::nullopt;
  AppNotification notification = AppNotification::fromJson(*it);
  if (notification.id.isEmpty() || notification.htmlContent.trimmed().isEmpty()) co_return std::nullopt;
  co_return notification;
}

}  // namespace scrivo
