#pragma once
// The one shared HTTPS client of the application. Every backend request goes through
// AppHttp::client(); it pins the backend's certificate (see app_http.cpp).
#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace scrivo {

// Request headers in the order given.
using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpResponse {
  int statusCode = 0;
  QByteArray body;
  HttpHeaders headers;  // as received
  // A header by case-insensitive name, or an empty value.
  QByteArray header(const QByteArray& name) const;
  QString text() const { return QString::fromUtf8(body); }
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Sends one request. Failures raise the error types of utils/errors.h: SocketException,
  // HandshakeException, StateError (pinning, proxy, plain http), TimeoutException when `timeoutMs`
  // (a total limit for the whole request) runs out.
  virtual QCoro::Task<HttpResponse> send(QByteArray method, QUrl url, HttpHeaders headers = {},
                                         QByteArray body = {}, std::optional<int> timeoutMs = {}) = 0;

  QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers = {}, std::optional<int> timeoutMs = {});
  QCoro::Task<HttpResponse> post(QUrl url, HttpHeaders headers, QByteArray body, std::optional<int> timeoutMs = {});
  QCoro::Task<HttpResponse> put(QUrl url, HttpHeaders headers, QByteArray body, std::optional<int> timeoutMs = {});
  QCoro::Task<HttpResponse> patch(QUrl url, HttpHeaders headers, QByteArray body, std::optional<int> timeoutMs = {});
  QCoro::Task<HttpResponse> del(QUrl url, HttpHeaders headers, QByteArray body = {}, std::optional<int> timeoutMs = {});
};

class AppHttp {
 public:
  // The shared client, built at its first read; a failed build raises and is tried again next read.
  static HttpClient& client();

  // Test seams: forget the built client (the next read builds anew), and add CA certificates that
  // the platform trust of this process accepts (in place of the system store).
  static void resetForTesting();
  static void setTrustedCasForTesting(QList<QSslCertificate> cas);
  static QList<QSslCertificate> trustedCasForTesting();
};

}  // namespace scrivo
