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

QCoro::Task<HttpResponse> HttpClient::send(QByteArray method, QUrl url, HttpHeaders headers, QByteArray body,
                                           std::optional<int> timeoutMs) {
  HttpRequest request;
  request.method = std::move(method);
  request.url = std::move(url);
  request.headers = std::move(headers);
  request.body = std::move(body);
  request.timeoutMs = timeoutMs;
  return perform(std::move(request));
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
QCoro::Task<HttpResponse> HttpClient::download(QUrl url, HttpHeaders headers, qint64 maxBodyBytes,
                                               std::optional<int> timeoutMs) {
  HttpRequest request;
  request.method = "GET";
  request.url = std::move(url);
  request.headers = std::move(headers);
  request.timeoutMs = timeoutMs;
  request.maxBodyBytes = maxBodyBytes;
  request.followRedirects = true;
  return perform(std::move(request));
}

namespace {

bool isLoopbackHost(const QString& host) {
  const QString lower = host.toLower();
  return lower == QLatin1String("localhost") || lower == QLatin1String("127.0.0.1") || lower == QLatin1String("::1");
}

#ifdef SCRIVO_TEST_SEAMS
QList<QSslCertificate>& testCas() {
  static QList<QSslCertificate> cas;
  return cas;
}
#endif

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

// What the hops of one request share: the deadline aborts whichever reply is running.
struct RequestState {
  bool timedOut = false;
  QPointer<QNetworkReply> current;
};

// One hop (one reply) of a request.
struct ReplyState {
  std::exception_ptr failure;  // our own reason for aborting: pin mismatch, size limit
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

bool isRedirectStatus(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme().toLower() == b.scheme().toLower() && a.host().toLower() == b.host().toLower() &&
         defaultPort(a) == defaultPort(b);
}

void removeHeader(HttpHeaders& headers, const QByteArray& name) {
  headers.removeIf([&name](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

// The request a download sends next when it is redirected. The target must pass the same checks as
// the first URL; the user's identity and any body stay with the origin they were meant for.
HttpRequest redirectedRequest(HttpRequest request, const QUrl& target, int status) {
  checkConnectionAllowed(target);
  if (status == 303 || ((status == 301 || status == 302) && request.method != "GET" && request.method != "HEAD")) {
    request.method = "GET";
    request.body.clear();
    removeHeader(request.headers, "Content-Type");
  }
  if (!sameOrigin(request.url, target)) {
    removeHeader(request.headers, "Authorization");
    if (!request.body.isEmpty())
      throw StateError(QStringLiteral("Refused to send a request body to another origin: ") +
                       target.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
  }
  request.url = target;
  return request;
}

class PinnedHttpClient : public HttpClient {
 public:
  PinnedHttpClient(QSet<QString> spkiPins, QSet<QString> certPins)
      : spkiPins_(std::move(spkiPins)), certPins_(std::move(certPins)) {
    // The proxy the platform would choose is only read to refuse it; the manager never uses one.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    manager_.setProxy(QNetworkProxy::NoProxy);
    // Qt would carry the Authorization header (and for 307/308 the body) to any redirect target:
    // redirects are followed here, for downloads only.
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  }

  QCoro::Task<HttpResponse> perform(HttpRequest request) override {
    checkConnectionAllowed(request.url);
    const int limitMs = request.timeoutMs.value_or(HttpRequest::kDefaultTimeoutMs);
    auto shared = std::make_shared<RequestState>();
    const std::unique_ptr<Timer> deadline = clock().singleShot(limitMs, [shared] {
      shared->timedOut = true;
      if (shared->current) shared->current->abort();
    });
    for (int redirects = 0;; ++redirects) {
      HttpResponse response = co_await exchange(request, shared, limitMs);
      const QByteArray location = response.header("Location");
      if (!request.followRedirects || !isRedirectStatus(response.statusCode) || location.isEmpty())
        co_return response;
      if (redirects == HttpRequest::kMaxRedirects) throw Exception(QStringLiteral("Redirect limit exceeded"));
      const QUrl target = request.url.resolved(QUrl::fromEncoded(location));
      request = redirectedRequest(std::move(request), target, response.statusCode);
    }
  }

 private:
  QCoro::Task<HttpResponse> exchange(HttpRequest request, std::shared_ptr<RequestState> shared, int limitMs) {
    if (shared->timedOut) throw TimeoutException(limitMs);
    QNetworkRequest qtRequest(request.url);
    for (const auto& [name, value] : request.headers) qtRequest.setRawHeader(name, value);
    // HTTP/1.1 only: the pin check at the end of each handshake then runs before the request is written.
    qtRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    qtRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
#ifdef SCRIVO_TEST_SEAMS
    if (!testCas().isEmpty()) {
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      tls.setCaCertificates(testCas());
      qtRequest.setSslConfiguration(tls);
    }
#endif

    auto state = std::make_shared<ReplyState>();
    const qint64 maxBytes = request.maxBodyBytes;
    Completion finished;
    // The connections below end with this object, before the reply is freed.
    QObject context;
    ReplyGuard guard{start(request.method, qtRequest, request.body)};
    QNetworkReply* raw = guard.reply.data();
    shared->current = raw;

    QObject::connect(raw, &QNetworkReply::finished, &context, [&finished] { finished.complete(); });
    // The manager frees its replies when the shared client is reset.
    QObject::connect(raw, &QObject::destroyed, &context, [&finished] { finished.complete(); });
    QObject::connect(raw, &QNetworkReply::sslErrors, &context, [this, raw, state](const QList<QSslError>& errors) {
      state->sslErrors = errors;
      // A certificate the platform rejects is accepted when it matches a pin.
      if (pinningApplies(raw->url()) && certificateMatchesPin(raw->sslConfiguration().peerCertificate()))
        raw->ignoreSslErrors();
    });
    QObject::connect(raw, &QNetworkReply::encrypted, &context, [this, raw, state] {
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
    // The size limit stops the transfer as soon as the announced length or the bytes received pass it.
    const auto refuseWhenLarger = [raw, state, maxBytes](qint64 bytes) {
      if (bytes <= maxBytes || state->failure) return;
      state->failure = std::make_exception_ptr(ReplyTooLargeException(maxBytes));
      raw->abort();
    };
    QObject::connect(raw, &QNetworkReply::metaDataChanged, &context, [raw, refuseWhenLarger] {
      const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
      if (length.isValid()) refuseWhenLarger(length.toLongLong());
    });
    QObject::connect(raw, &QNetworkReply::downloadProgress, &context,
                     [refuseWhenLarger](qint64 received, qint64) { refuseWhenLarger(received); });

    co_await finished;
    if (shared->current == raw) shared->current = nullptr;
    if (!guard.reply) throw StateError(QStringLiteral("The HTTP client was closed during the request"));

    if (state->failure) std::rethrow_exception(state->failure);
    if (shared->timedOut) throw TimeoutException(limitMs);

    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || isTransportFailure(raw->error(), status.toInt())) {
      const QUrl target = raw->url();
      std::rethrow_exception(replyFailure(raw->error(), raw->errorString(),
                                          ConnectionTarget{target.host(), defaultPort(target)}, state->sslErrors,
                                          state->encrypted, status.isValid()));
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

#ifdef SCRIVO_TEST_SEAMS
void AppHttp::resetForTesting() { sharedClient().reset(); }

void AppHttp::setTrustedCasForTesting(QList<QSslCertificate> cas) { testCas() = std::move(cas); }

QList<QSslCertificate> AppHttp::trustedCasForTesting() { return testCas(); }
#endif

}  // namespace scrivo
