// Stop-gap definitions of the shared client and the backend settings so this branch links and its
// tests run, until the pinned client and AppConfig arrive from main; delete this file then.
// It has no pinning: nothing here is meant for a release.
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>

#include "build_settings.h"
#include "config/app_config.h"
#include "platform/clock.h"
#include "services/app_http.h"
#include "utils/errors.h"

namespace scrivo {
namespace {

std::optional<BackendSettings>& settingsOverride() {
  static std::optional<BackendSettings> settings;
  return settings;
}

QList<QSslCertificate>& trustedCas() {
  static QList<QSslCertificate> cas;
  return cas;
}

class PendingClient : public HttpClient {
 public:
  QCoro::Task<HttpResponse> send(QByteArray method, QUrl url, HttpHeaders headers, QByteArray body,
                                 std::optional<int> timeoutMs) override {
    if (url.scheme().toLower() != QLatin1String("https"))
      throw StateError(QStringLiteral("Plain HTTP is refused: ") + url.toString());
    QNetworkRequest request(url);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!trustedCas().isEmpty()) ssl.setCaCertificates(trustedCas());
    request.setSslConfiguration(ssl);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    QPointer<QNetworkReply> reply = manager_.sendCustomRequest(request, method, body);
    bool timedOut = false;
    std::unique_ptr<Timer> deadline;
    if (timeoutMs)
      deadline = clock().singleShot(*timeoutMs, [reply, &timedOut] {
        timedOut = true;
        if (reply) reply->abort();
      });
    co_await qCoro(reply.data()).waitForFinished();
    deadline.reset();
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owner(reply.data(), [](QNetworkReply* r) { r->deleteLater(); });
    if (timedOut) throw TimeoutException(*timeoutMs);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) throw SocketException(reply->errorString());
    HttpResponse response;
    response.statusCode = status;
    response.body = reply->readAll();
    for (const auto& pair : reply->rawHeaderPairs()) response.headers.append(pair);
    co_return response;
  }

 private:
  QNetworkAccessManager manager_;
};

std::unique_ptr<PendingClient>& shared() {
  static std::unique_ptr<PendingClient> client;
  return client;
}

}  // namespace

QByteArray HttpResponse::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, HttpHeaders headers, std::optional<int> timeoutMs) {
  return send("GET", std::move(url), std::move(headers), {}, timeoutMs);
}
QCoro::Task<HttpResponse> HttpClient::post(QUrl url, HttpHeaders headers, QByteArray body, std::optional<int> timeoutMs) {
  return send("POST", std::move(url), std::move(headers), std::move(body), timeoutMs);
}
QCoro::Task<HttpResponse> HttpClient::put(QUrl url, HttpHeaders headers, QByteArray body, std::optional<int> timeoutMs) {
  return send("PUT", std::move(url), std::move(headers), std::move(body), timeoutMs);
}
QCoro::Task<HttpResponse> HttpClient::patch(QUrl url, HttpHeaders headers, QByteArray body, std::optional<int> timeoutMs) {
  return send("PATCH", std::move(url), std::move(headers), std::move(body), timeoutMs);
}
QCoro::Task<HttpResponse> HttpClient::del(QUrl url, HttpHeaders headers, QByteArray body, std::optional<int> timeoutMs) {
  return send("DELETE", std::move(url), std::move(headers), std::move(body), timeoutMs);
}

HttpClient& AppHttp::client() {
  if (!shared()) shared() = std::make_unique<PendingClient>();
  return *shared();
}
void AppHttp::resetForTesting() { shared().reset(); }
void AppHttp::setTrustedCasForTesting(QList<QSslCertificate> cas) { trustedCas() = std::move(cas); }
QList<QSslCertificate> AppHttp::trustedCasForTesting() { return trustedCas(); }

const BackendSettings& AppConfig::settings() {
  static const BackendSettings build{QString::fromUtf8(build::kBackendUrl), QString::fromUtf8(build::kBackendBaseUrl),
                                     QString::fromUtf8(build::kBackendCertSpkiPins), QString::fromUtf8(build::kBackendCertPins)};
  return settingsOverride() ? *settingsOverride() : build;
}
void AppConfig::setSettingsForTesting(std::optional<BackendSettings> settings) { settingsOverride() = std::move(settings); }
QString AppConfig::enforceSecureTransport(const QString& url, const QString& settingName) {
  const QUrl parsed(url);
  if (!parsed.isValid() || parsed.scheme().isEmpty() || parsed.host().isEmpty())
    throw StateError(QStringLiteral("Invalid URL in ") + settingName + QStringLiteral(": \"") + url + QStringLiteral("\""));
  if (parsed.scheme().toLower() != QLatin1String("https"))
    throw StateError(QStringLiteral("Insecure API URL in ") + settingName + QStringLiteral(": \"") + url + QStringLiteral("\""));
  return url;
}
QString AppConfig::apiBaseUrl() { return enforceSecureTransport(settings().backendUrl, QStringLiteral("BACKEND_URL")); }
QString AppConfig::apiUrl() { return enforceSecureTransport(settings().backendBaseUrl, QStringLiteral("BACKEND_BASE_URL")); }
bool AppConfig::isRelease() { return false; }
void AppConfig::validateNetworkSecurityConfiguration() {
  apiBaseUrl();
  apiUrl();
}

}  // namespace scrivo
