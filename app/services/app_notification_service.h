#pragma once
// The notification the backend publishes for all users, fetched without the user's identity.
#include <QCoroTask>
#include <QString>
#include <optional>

#include "services/api_service.h"
#include "utils/json_util.h"

namespace scrivo {

struct AppNotification {
  QString id;
  QString title;
  QString htmlContent;
  std::optional<QString> publishedAt;
  std::optional<QString> updatedAt;

  // Any JSON value is taken by its text form; absent or null members are "" (or nothing).
  static AppNotification fromJson(const Json& json);
};

class AppNotificationService {
 public:
  explicit AppNotificationService(ApiService api) : api_(std::move(api)) {}

  // The active notification, or nothing when there is none with an id and a non-blank body.
  // Transport and HTTP failures reach the caller.
  QCoro::Task<std::optional<AppNotification>> fetchActiveNotification();

 private:
  ApiService api_;
};

}  // namespace scrivo
