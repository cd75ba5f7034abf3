#include "services/app_notification_service.h"

namespace scrivo {
namespace {
std::optional<QString> textOf(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) return std::nullopt;
  return jsonText(*it);
}
}  // namespace

AppNotification AppNotification::fromJson(const Json& json) {
  AppNotification notification;
  notification.id = textOf(json, "id").value_or(QString());
  notification.title = textOf(json, "title").value_or(QString());
  notification.htmlContent = textOf(json, "htmlContent").value_or(QString());
  notification.publishedAt = textOf(json, "publishedAt");
  notification.updatedAt = textOf(json, "updatedAt");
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
