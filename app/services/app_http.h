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

// HTTP methods as values (GCC 12 rejects string literals as arguments inside co_await).
namespace method {
inline const QByteArray get{"GET"};
inline const QByteArray post{"POST"};
inline const QByteArray put{"PUT"};
inline const QByteArray patch{"PATCH"};
inline const QByteArray del{"DELETE"};
}  // namespace method

inline bool isSuccessStatus(int status) { return status >= 200 && status <= 299; }

struct HttpResponse {
  int statusCode = 0;
  QByteArray body;
  HttpHeaders headers;  // as received
  // A header by case-insensitive name, or an empty value.
  QByteArray header(const QByteArray& name) const;
  QString text() const { return QString::fromUtf8(body); }
};

// One request as the client sends it.
struct HttpRequest {
  // Every request ends within a total limit; callers whose call has no limit of its own get this one.
  static constexpr int kDefaultTimeoutMs = 30'000;
  // Larger than any JSON reply of the backend; files have limits of their own.
  static constexpr qint64 kDefaultMaxBodyBytes = 32LL * 1024 * 1024;
  static constexpr int kMaxRedirects = 5;

  QByteArray method;
  QUrl url;
  HttpHeaders headers;
  QByteArray body;
  std::optional<int> timeoutMs;  // total limit for the whole request, redirects included
  qint64 maxBodyBytes = kDefaultMaxBodyBytes;
  // Only file downloads follow redirects (https only, at most kMaxRedirects); API requests get the 3xx
  // as their reply.
  bool followRedirects = false;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Sends one request. Failures raise the error types of utils/errors.h: SocketException (also for a
  // connection that breaks after the status line), HandshakeException, StateError (pinning, proxy,
  // plain http), TimeoutException when the total limit runs out, ReplyTooLargeException.
  virtual QCoro::Task<HttpResponse> perform(HttpRequest request) = 0;

  QCoro::Task<HttpResponse> send(QByteArray method, QUrl url, HttpHeaders headers = {}, QByteArray body = {},
                                 std::optional<int> timeoutMs = {});
  QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers = {}, std::optional<int> timeoutMs = {});
  QCoro::Task<HttpResponse> post(QUrl url, HttpHeaders headers, QByteArray body, std::optional<int> timeoutMs = {});
  QCoro::Task<HttpResponse> put(QUrl url, HttpHeaders headers, QByteArray body, std::optional<int> timeoutMs = {});
  QCoro::Task<HttpResponse> patch(QUrl url, HttpHeaders headers, QByteArray body, std::optional<int> timeoutMs = {});
  QCoro::Task<HttpResponse> del(QUrl url, HttpHeaders headers, QByteArray body = {}, std::optional<int> timeoutMs = {});
  // A file: GET that follows https redirects, carrying `headers` to the same origin only, and stops as
  // soon as the announced or received size passes `maxBodyBytes`.
  QCoro::Task<HttpResponse> download(QUrl url, HttpHeaders headers, qint64 maxBodyBytes,
                                     std::optional<int> timeoutMs = {});
};

class AppHttp {
 public:
  // The shared client, built at its first read; a failed build raises and is tried again next read.
  static HttpClient& client();

#ifdef SCRIVO_TEST_SEAMS
  // Forget the built client (the next read builds anew), and add CA certificates that the platform
  // trust of this process accepts (in place of the system store).
  static void resetForTesting();
  static void setTrustedCasForTesting(QList<QSslCertificate> cas);
  static QList<QSslCertificate> trustedCasForTesting();
#endif
};

}  // namespace scrivo
