#pragma once
// The local stand-in of the backend: a small HTTPS/1.1 server with the backend's paths, state in
// memory, and a control interface for tests (fail or delay the next request to a path, read the
// request log, swap the certificate). It is no AI: transformations are deterministic.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <typeindex>
#include <unordered_map>

class QSslServer;
class QSslSocket;
class QTcpSocket;

namespace scrivo::standin {

using Json = nlohmann::ordered_json;

// A text as a JSON value holds it.
inline std::string utf8(const QString& text) { return text.toStdString(); }
// The member `key` of a request body when it is a string; empty otherwise.
QString text(const Json& body, const char* key);

// Paths of the control interface of the stand-in program; never logged, never overridden.
extern const char* const kControlPrefix;

struct Request {
  QByteArray method;
  QString path;                       // decoded path, without the query
  QUrlQuery query;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  QMap<QString, QString> params;      // values of {name} segments of the route pattern

  QByteArray header(const QByteArray& name) const;
  // The body as JSON, or nothing when it is not JSON.
  std::optional<Json> json() const;
  // The bearer token of the Authorization header, or an empty text.
  QString bearerToken() const;
};

struct Response {
  int status = 200;
  QByteArray body;
  QList<QPair<QByteArray, QByteArray>> headers;
  // Writes the answer itself (streaming, stalling); when set, status/body/headers are ignored.
  std::function<void(QTcpSocket*)> custom;

  static Response json(int status, const Json& body);
  static Response raw(int status, QByteArray body, QByteArray contentType);
};

class Server;
using Handler = std::function<Response(const Request&, Server&)>;

struct LoggedRequest {
  QByteArray method;
  QString path;
  QString query;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  QByteArray header(const QByteArray& name) const;
};

// Route modules register their paths with a static RouteModule object; every server gets them.
class RouteModule {
 public:
  using Installer = std::function<void(Server&)>;
  explicit RouteModule(Installer installer);
  static const QList<Installer>& all();
};

class Server : public QObject {
  Q_OBJECT
 public:
  // `apiPrefix` is the path of the API base URL ("/api").
  explicit Server(QObject* parent = nullptr, QString apiPrefix = QStringLiteral("/api"));
  ~Server() override;

  // Listens with TLS on address:port (0 = a free port); returns the port, or 0 on failure.
  quint16 listen(const QHostAddress& address, quint16 port, const QSslCertificate& certificate,
                 const QSslKey& key, const QList<QSslCertificate>& chain = {});
  quint16 port() const;
  void setCertificate(const QSslCertificate& certificate, const QSslKey& key,
                      const QList<QSslCertificate>& chain = {});

  // Routes: pattern segments "{name}" match one path segment. Patterns under the API prefix are
  // registered with api(); others (the base URL's paths) with route().
  void route(const QByteArray& method, const QString& pattern, Handler handler);
  void api(const QByteArray& method, const QString& pattern, Handler handler);
  const QString& apiPrefix() const { return apiPrefix_; }

  // Control interface.
  void failNext(const QString& path, int status, Json body = Json::object());
  void failNextRaw(const QString& path, int status, QByteArray body, QByteArray contentType);
  // With a method, only the next request of that method is delayed (a read of the same path from
  // elsewhere in the program passes).
  void delayNext(const QString& path, int delayMs, const QByteArray& method = {});
  // The next request to `path` gets no answer at all until the connection is closed.
  void stallNext(const QString& path);
  // The next request to `path` (of `method`, when given) waits, unanswered, until releaseHeld(): an
  // order of answers that no machine's load can change.
  void holdNext(const QString& path, const QByteArray& method = {});
  // Answers every held request, in the order they came.
  void releaseHeld();
  int heldCount() const { return held_.size(); }
  // The next request to `path` is answered with a redirect (301, 302, 303, 307 or 308) to `location`.
  void redirectNext(const QString& path, int status, QByteArray location);
  // The next request to `path` gets a 200 whose header announces `declaredLength` bytes, followed by
  // `body` only; then the connection is closed, or with `keepOpen` held open without another byte.
  // A negative `declaredLength` announces none: the body ends where the connection closes.
  void shortReplyNext(const QString& path, qint64 declaredLength, QByteArray body, bool keepOpen = false);
  QList<LoggedRequest> requestLog() const { return log_; }
  QList<LoggedRequest> requestsTo(const QString& path) const;
  void clearLog() { log_.clear(); }

  // Per-server state of a route module, made on first use.
  template <typename T>
  T& state() {
    auto& slot = states_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  struct Route {
    QByteArray method;
    QStringList segments;
    Handler handler;
  };
  struct Override {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    int delayMs = 0;
    bool stall = false;
    bool hold = false;
    QByteArray location;        // a redirect's target
    std::optional<qint64> declaredLength;  // a short reply's announced length (negative: none)
    bool keepOpen = false;
    QByteArray method;  // empty: any
  };

  void onConnection();
  void onReadable(QTcpSocket* socket);
  // The first override waiting for this request, taken off its list.
  std::optional<Override> takeOverride(const Request& request);
  void dispatch(QTcpSocket* socket, Request request);
  Response answer(Request& request);
  void write(QTcpSocket* socket, const Response& response);

  QString apiPrefix_;
  QSslServer* server_;
  QList<Route> routes_;
  QMap<QString, QList<Override>> overrides_;
  QList<std::pair<QPointer<QTcpSocket>, Request>> held_;
  QList<LoggedRequest> log_;
  QMap<QTcpSocket*, QByteArray> buffers_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace scrivo::standin
