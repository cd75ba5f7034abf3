#include "main_backend/health_check.h"

#include "config/app_config.h"
#include "services/app_http.h"

namespace scrivo {

QCoro::Task<bool> isServerHealthy() {
  try {
    const QUrl url(AppConfig::apiBaseUrl() + QStringLiteral("/health"));
    const HttpResponse response = co_await AppHttp::client().get(url, {}, 6'000);
    co_return response.statusCode >= 200 && response.statusCode <= 299;
  } catch (...) {
    co_return false;
  }
}

}  // namespace scrivo
