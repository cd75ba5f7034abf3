#include "services/request_headers.h"

namespace scrivo {

HttpHeaders jsonContentTypeHeaders() { return {{"Content-Type", "application/json"}}; }

QCoro::Task<HttpHeaders> buildRequestHeaders(AuthSession& session) {
  HttpHeaders headers = jsonContentTypeHeaders();
  const std::optional<QString> token = co_await session.getAccessToken();
  if (token && !token->isEmpty()) headers.append({"Authorization", "Bearer " + token->toUtf8()});
  co_return headers;
}

}  // namespace scrivo
