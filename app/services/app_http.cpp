#include "services/app_http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSet>
#include <QSslConfiguration>

#include "config/app_config.h"
#include "platform/clock.h"
#include "services/network_errors.h"
#include "utils/certificate_spki.h"
#include "utils/completion.h"
#include "utils/errors.h"

namespace scrivo {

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

namespace {

bool isLoopbackHost(const QString& host) {
  const QString lower = host.toLower();
  return lower == QLatin1String("localhost") || lower == QLatin1String("127.0.0.1") || lower == QLatin1String("::1");
}

QList<QSslCertificate>& testCas() {
  static QList<QSslCertificate> cas;
  return cas;
}

int defaultPort(const QUrl& url) { return url.port(url.scheme().toLower() == QLatin1String("http") ? 80 : 443); }

// Refuses a connection the pinned client must not open: through a proxy, plain http (every host),
// or any scheme but https.
void checkConnectionAllowed(const QUrl& url) {
  const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
  if (!proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy)
    throw StateError(QStringLiteral("Pinned HTTP client does not support proxy connections."));
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http"))
    throw StateError(QStringLiteral("Plain HTTP is refused for every host: \"") + url.toString() +
                     QStringLiteral("\". Use HTTPS."));
  if (scheme != QLatin1String("https")) throw UnsupportedError(QStringLiteral("Unsupported URI scheme: ") + scheme);
}

struct ReplyState {
  std::exception_ptr failure;  // our own reason for aborting: pin mismatch, refused redirect
  bool timedOut = false;
  bool encrypted = false;
  QList<QSslError> sslErrors;
};

// Aborts a reply still running when the request's coroutine ends early, and frees it.
struct ReplyGuard {
  QPointer<QNetworkReply> reply;
  ~ReplyGuard() {
    if (!reply) return;
    reply->abort();
    reply->deleteLater();
  }
};

class PinnedHttpClient : public HttpClient {
 public:
  PinnedHttpClient(QSet<QString> spkiPins, QSet<QString> certPins)
      : spkiPins_(std::move(spkiPins)), certPins_(std::move(certPins)) {
    // The proxy the platform would choose is only read to refuse it; the manager never uses one.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    manager_.setProxy(QNetworkProxy::NoProxy);
    manager_.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
  }

  QCoro::Task<HttpResponse> send(QByteArray method, QUrl url, HttpHeaders headers, QByteArray body,
                                 std::optional<int> timeoutMs) override {
    checkConnectionAllowed(url);

    QNetworkRequest request(url);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    // HTTP/1.1 only: the pin check at the end of each handshake then runs before the request is written.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setMaximumRedirectsAllowed(5);
    if (!testCas().isEmpty()) {
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      tls.setCaCertificates(testCas());
      request.setSslConfiguration(tls);
    }

    auto state = std::make_shared<ReplyState>();
    Completion finished;
    ReplyGuard guard{start(method, request, body)};
    QNetworkReply* raw = guard.reply.data();

    QObject::connect(raw, &QNetworkReply::finished, raw, [&finished] { finished.complete(); });
    QObject::connect(raw, &QNetworkReply::sslErrors, raw, [this, raw, state](const QList<QSslError>& errors) {
      state->sslErrors = errors;
      // A certificate the platform rejects is accepted when it matches a pin.
      if (pinningApplies(raw->url()) && certificateMatchesPin(raw->sslConfiguration().peerCertificate()))
        raw->ignoreSslErrors();
    });
    QObject::connect(raw, &QNetworkReply::encrypted, raw, [this, raw, state] {
      state->encrypted = true;
      if (!pinningApplies(raw->url())) return;
      // A certificate the platform trusts never reaches sslErrors: check it here, before any
      // request byte is written, and close the connection when it matches no pin.
      const QSslCertificate peer = raw->sslConfiguration().peerCertificate();
      if (!peer.isNull() && certificateMatchesPin(peer)) return;
      std::optional<QString> spki;
      if (!peer.isNull()) spki = computeSpkiPinFromPem(QString::fromLatin1(peer.toPem()));
      state->failure = std::make_exception_ptr(HandshakeException(
          QStringLiteral("Certificate pinning validation failed for ") + raw->url().host() +
          QStringLiteral(" (observed SPKI: ") + spki.value_or(QStringLiteral("unavailable")) + QLatin1Char(')')));
      raw->abort();
    });
    QObject::connect(raw, &QNetworkReply::redirected, raw, [raw, state](const QUrl& target) {
      try {
        checkConnectionAllowed(target);
        Q_EMIT raw->redirectAllowed();
      } catch (...) {
        state->failure = std::current_exception();
        raw->abort();
      }
    });

    std::unique_ptr<Timer> deadline;
    if (timeoutMs) {
      deadline = clock().singleShot(*timeoutMs, [reply = guard.reply, state] {
        state->timedOut = true;
        if (reply) reply->abort();
      });
    }

    co_await finished;
    deadline.reset();
    if (!guard.reply) throw StateError(QStringLiteral("The HTTP client was closed during the request"));

    if (state->failure) std::rethrow_exception(state->failure);
    if (state->timedOut) throw TimeoutException(*timeoutMs);

    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
      const QUrl target = raw->url();
      std::rethrow_exception(replyFailure(raw->error(), raw->errorString(),
                                          ConnectionTarget{target.host(), defaultPort(target)}, state->sslErrors,
                                          state->encrypted));
    }
    HttpResponse response;
    response.statusCode = status.toInt();
    response.body = raw->readAll();
    for (const auto& [name, value] : raw->rawHeaderPairs()) response.headers.append({name, value});
    co_return response;
  }

 private:
  QNetworkReply* start(const QByteArray& method, const QNetworkRequest& request, const QByteArray& body) {
    if (method == "GET" && body.isEmpty()) return manager_.get(request);
    if (method == "DELETE" && body.isEmpty()) return manager_.deleteResource(request);
    return manager_.sendCustomRequest(request, method, body);
  }

  // Strict pinning is decided by the host of each connection: only loopback hosts rely on the
  // platform's trust alone.
  static bool pinningApplies(const QUrl& url) { return !isLoopbackHost(url.host()); }

  bool certificateMatchesPin(const QSslCertificate& certificate) const {
    if (certificate.isNull()) return false;
    const QString pem = QString::fromLatin1(certificate.toPem());
    const std::optional<QString> spki = computeSpkiPinFromPem(pem);
    return (spki && spkiPins_.contains(*spki)) || certPins_.contains(computeCertificatePinFromPem(pem));
  }

  QSet<QString> spkiPins_;
  QSet<QString> certPins_;
  QNetworkAccessManager manager_;
};

std::unique_ptr<PinnedHttpClient>& sharedClient() {
  static std::unique_ptr<PinnedHttpClient> client;
  return client;
}

// The manager must go before the application object does.
void destroySharedClient() { sharedClient().reset(); }

std::unique_ptr<PinnedHttpClient> buildClient() {
  const QUrl api(AppConfig::apiBaseUrl());
  const bool strict = api.scheme().toLower() == QLatin1String("https") && !isLoopbackHost(api.host());
  const BackendSettings& settings = AppConfig::settings();
  QSet<QString> spkiPins = parsePinSet(settings.backendCertSpkiPins);
  QSet<QString> certPins = parsePinSet(settings.backendCertPins);
  if (strict && spkiPins.isEmpty() && certPins.isEmpty()) {
    throw StateError(QStringLiteral(
        "Strict certificate pinning is enabled but no pins were provided. Set BACKEND_CERT_SPKI_PINS (preferred) or "
        "BACKEND_CERT_PINS."));
  }
  return std::make_unique<PinnedHttpClient>(std::move(spkiPins), std::move(certPins));
}

}  // namespace

HttpClient& AppHttp::client() {
  auto& client = sharedClient();
  if (!client) {
    client = buildClient();
    static const bool cleanupRegistered = [] {
      qAddPostRoutine(destroySharedClient);
      return true;
    }();
    Q_UNUSED(cleanupRegistered);
  }
  return *client;
}

void AppHttp::resetForTesting() { sharedClient().reset(); }

void AppHttp::setTrustedCasForTesting(QList<QSslCertificate> cas) { testCas() = std::move(cas); }

QList<QSslCertificate> AppHttp::trustedCasForTesting() { return testCas(); }

}  // namespace scrivo
