#include "services/certificate_pinning_service.h"

#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThreadPool>
#include <QUrl>

#include "config/app_config.h"
#include "platform/clock.h"
#include "services/app_http.h"
#include "services/network_errors.h"
#include "utils/certificate_spki.h"
#include "utils/completion.h"
#include "utils/errors.h"

namespace scrivo {
namespace {

bool isLoopbackHost(const QString& host) {
  const QString lower = host.toLower();
  return lower == QLatin1String("localhost") || lower == QLatin1String("127.0.0.1") || lower == QLatin1String("::1");
}

// Opens one TLS connection that relies on the platform's trust alone and returns the peer
// certificate (null when none was presented). The socket is closed before this returns or raises.
QCoro::Task<QSslCertificate> fetchPeerCertificate(QString host, int port) {
  const ConnectionTarget target{host, port};
  // Declared before the socket: its handlers use them, and a socket destroyed while connecting
  // still emits signals.
  Completion done;
  std::exception_ptr failure;
  QList<QSslError> sslErrors;
  QSslSocket socket;
  std::unique_ptr<Timer> connectLimit;
  socket.setProxy(QNetworkProxy::NoProxy);
#ifdef SCRIVO_TEST_SEAMS
  const QList<QSslCertificate> testCas = AppHttp::trustedCasForTesting();
  if (!testCas.isEmpty()) {
    QSslConfiguration tls = socket.sslConfiguration();
    tls.setCaCertificates(testCas);
    socket.setSslConfiguration(tls);
  }
#endif

  QObject::connect(&socket, &QAbstractSocket::stateChanged, &socket, [&](QAbstractSocket::SocketState state) {
    if (state == QAbstractSocket::ConnectingState && !connectLimit) {
      connectLimit = clock().singleShot(CertificatePinningService::kConnectLimitMs, [&] {
        if (done.isDone()) return;
        failure = socketFailure(QAbstractSocket::SocketTimeoutError, {}, target, {});
        done.complete();
        socket.abort();
      });
    } else if (state == QAbstractSocket::ConnectedState && connectLimit) {
      connectLimit->cancel();
    }
  });
  QObject::connect(&socket, &QSslSocket::sslErrors, &socket,
                   [&](const QList<QSslError>& errors) { sslErrors = errors; });
  QObject::connect(&socket, &QSslSocket::encrypted, &socket, [&] { done.complete(); });
  QObject::connect(&socket, &QAbstractSocket::errorOccurred, &socket, [&](QAbstractSocket::SocketError error) {
    if (done.isDone()) return;
    failure = socketFailure(error, socket.errorString(), target, sslErrors);
    done.complete();
  });
  QObject::connect(&socket, &QAbstractSocket::disconnected, &socket, [&] {
    if (done.isDone()) return;
    failure = socketFailure(QAbstractSocket::RemoteHostClosedError, {}, target, sslErrors);
    done.complete();
  });

  const auto overallLimit = clock().singleShot(CertificatePinningService::kOverallLimitMs, [&] {
    if (done.isDone()) return;
    failure = std::make_exception_ptr(StateError(QStringLiteral("Certificate pinning timed out after %1 seconds for %2:%3")
                                                     .arg(CertificatePinningService::kOverallLimitMs / 1000)
                                                     .arg(host)
                                                     .arg(port)));
    done.complete();
    socket.abort();
  });

  socket.connectToHostEncrypted(host, static_cast<quint16>(port));
  co_await done;
  connectLimit.reset();

  const QSslCertificate peer = failure ? QSslCertificate() : socket.peerCertificate();
  // abort() closes at once, so the close is complete when it returns.
  socket.abort();
  if (failure) std::rethrow_exception(failure);
  co_return peer;
}

}  // namespace

QString CertificatePinningService::buildPinMismatchMessage(const QString& host, const QString& certPin,
                                                           const QString& spki) {
  return QStringLiteral("Certificate pinning validation failed for ") + host + QStringLiteral(". Observed SPKI pin: ") +
         spki + QStringLiteral(", observed cert pin: ") + certPin + QLatin1Char('.');
}

void CertificatePinningService::loadTlsAhead() {
  QThreadPool::globalInstance()->start([] { QSslConfiguration::defaultConfiguration(); });
}

QCoro::Task<> CertificatePinningService::validateBackendCertificatePinning() {
  const QString baseUrl = AppConfig::apiUrl();
  const QUrl url(baseUrl);
  const QString host = url.host();
  const int port = url.port(443);
  const QString scheme = url.scheme().toLower();

  if (isLoopbackHost(host)) co_return;
  if (scheme != QLatin1String("https"))
    throw StateError(QStringLiteral("Certificate pinning requires HTTPS backend URL. Current URL: ") + baseUrl);

  const BackendSettings& settings = AppConfig::settings();
  const QSet<QString> spkiPins = parsePinSet(settings.backendCertSpkiPins);
  const QSet<QString> certPins = parsePinSet(settings.backendCertPins);
  if (spkiPins.isEmpty() && certPins.isEmpty()) {
    throw StateError(QStringLiteral(
        "Strict certificate pinning is enabled but no pins were provided. Set BACKEND_CERT_SPKI_PINS (preferred) or "
        "BACKEND_CERT_PINS."));
  }

  QSslCertificate peer;
  try {
    peer = co_await fetchPeerCertificate(host, port);
  } catch (const StateError&) {
    throw;
  } catch (...) {
    throw StateError(QStringLiteral("Certificate pinning failed: ") + currentError());
  }

  if (peer.isNull())
    throw StateError(QStringLiteral("No peer certificate presented by ") + host + QLatin1Char(':') + QString::number(port));

  const QString pem = QString::fromLatin1(peer.toPem());
  const QString certPin = computeCertificatePinFromPem(pem);
  const std::optional<QString> spki = computeSpkiPinFromPem(pem);
  const bool spkiMatch = spki && !spkiPins.isEmpty() && spkiPins.contains(*spki);
  const bool certMatch = !certPins.isEmpty() && certPins.contains(certPin);
  if (!spkiMatch && !certMatch)
    throw StateError(buildPinMismatchMessage(host, certPin, spki.value_or(QStringLiteral("unavailable"))));
}

}  // namespace scrivo
