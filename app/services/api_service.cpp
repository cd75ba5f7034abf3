#include "services/api_service.h"

#include "config/app_config.h"
#include "services/request_headers.h"
#include "utils/errors.h"

namespace scrivo {

QCoro::Task<HttpHeaders> ApiService::getHeaders(bool includeAuth) {
  if (!includeAuth) co_return jsonHeaders();
  const HttpHeaders headers = co_await buildRequestHeaders(*session_);
  co_return headers;
}

QCoro::Task<Json> ApiService::handleResponse(HttpResponse response) {
  Json object = parseJsonObject(response.body);
  if (isSuccessStatus(response.statusCode)) co_return object;
  if (response.statusCode == 401) {
    const RefreshOutcome outcome = co_await session_->refreshSession();
    if (outcome == RefreshOutcome::Renewed) throw ApiException(401, QStringLiteral("Token expired, please retry"));
    // A refresh that got no answer keeps the session; only a refusal ends it.
    if (outcome == RefreshOutcome::Refused) co_await session_->signOut();
    throw ApiException(401, QStringLiteral("Authentication failed"));
  }
  const std::optional<QString> message = textMember(object, "message");
  throw ApiException(response.statusCode, message.value_or(QStringLiteral("Request failed")));
}

QCoro::Task<Json> ApiService::getActiveNotification() {
  const QUrl url(AppConfig::apiBaseUrl() + QStringLiteral("/app/notification/active"));
  const HttpHeaders headers = co_await getHeaders(false);
  HttpResponse response = co_await AppHttp::client().get(url, headers);
  co_return co_await handleResponse(std::move(response));
}

QCoro::Task<Json> ApiService::reportAiContent(QString appVersion, QString category, QString description,
                                              QString generatedContent, Json metadata) {
  const QUrl url(AppConfig::apiBaseUrl() + QStringLiteral("/ai/content-reports"));
  Json body = Json::object();
  body["category"] = toStd(category);
  body["description"] = toStd(description);
  if (!generatedContent.trimmed().isEmpty()) body["generatedContent"] = toStd(generatedContent);
  body["source"] = "settings";
  body["metadata"] = std::move(metadata);
  body["platform"] = "macos";
  body["appVersion"] = toStd(appVersion);
  const HttpHeaders headers = co_await getHeaders();
  HttpResponse response = co_await AppHttp::client().post(url, headers, toBody(body));
  co_return co_await handleResponse(std::move(response));
}

}  // namespace scrivo
