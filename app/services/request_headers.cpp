#include "services/request_headers.h"

namespace scrivo {

HttpHeaders authorizationHeaders(const std::optional<QString>& accessToken) {
  if (!accessToken || accessToken->isEmpty()) return {};
  return {{"Authorization", "Bearer " + accessToken->toUtf8()}};
}

HttpHeaders jsonHeaders(const std::optional<QString>& accessToken) {
  return HttpHeaders{{"Content-Type", "application/json"}} + authorizationHeaders(accessToken);
}

QCoro::Task<HttpHeaders> buildRequestHeaders(AuthSession& session) {
  const std::optional<QString> token = co_await session.getAccessToken();
  co_return jsonHeaders(token);
}

}  // namespace scrivo
