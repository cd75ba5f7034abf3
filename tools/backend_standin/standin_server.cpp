#include "standin_server.h"

#include <QSslServer>
#include <QSslSocket>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace scrivo::standin {

QString text(const Json& body, const char* key) {
  auto it = body.find(key);
  if (it == body.end() || !it->is_string()) return {};
  return QString::fromStdString(it->get<std::string>());
}
namespace {
constexpr int kMaxHeaderBytes = 64 * 1024;
constexpr int kMaxBodyBytes = 64 * 1024 * 1024;
}  // namespace

const char* const kControlPrefix = "/__control/";

namespace {

QByteArray findHeader(const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name) {
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}
}  // namespace

QByteArray Request::header(const QByteArray& name) const { return findHeader(headers, name); }

std::optional<Json> Request::json() const {
  try {
    return Json::parse(body.constData(), body.constData() + body.size());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

QString Request::bearerToken() const {
  const QByteArray value = header("Authorization");
  if (!value.startsWith("Bearer ")) return {};
  return QString::fromUtf8(value.mid(7));
}

QByteArray LoggedRequest::header(const QByteArray& name) const { return findHeader(headers, name); }

Response Response::json(int status, const Json& body) {
  Response response;
  response.status = status;
  response.body = QByteArray::fromStdString(body.dump());
  response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
  return response;
}

Response Response::raw(int status, QByteArray body, QByteArray contentType) {
  Response response;
  response.status = status;
  response.body = std::move(body);
  if (!contentType.isEmpty()) response.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
  return response;
}

namespace {
QList<RouteModule::Installer>& installers() {
  static QList<RouteModule::Installer> list;
  return list;
}
}  // namespace

RouteModule::RouteModule(Installer installer) { installers().append(std::move(installer)); }
const QList<RouteModule::Installer>& RouteModule::all() { return installers(); }

Server::Server(QObject* parent, QString apiPrefix)
    : QObject(parent), apiPrefix_(std::move(apiPrefix)), server_(new QSslServer(this)) {
  connect(server_, &QTcpServer::pendingConnectionAvailable, this, &Server::onConnection);
  // A failed handshake is the client's decision (pinning); nothing to do here.
  connect(server_, &QSslServer::errorOccurred, this, [](QSslSocket*, QAbstractSocket::SocketError) {});
  for (const auto& install : RouteModule::all()) install(*this);
}

Server::~Server() = default;

quint16 Server::listen(const QHostAddress& address, quint16 port, const QSslCertificate& certificate,
                       const QSslKey& key, const QList<QSslCertificate>& chain) {
  setCertificate(certificate, key, chain);
  if (!server_->listen(address, port)) return 0;
  return server_->serverPort();
}

quint16 Server::port() const { return server_->serverPort(); }

void Server::setCertificate(const QSslCertificate& certificate, const QSslKey& key,
                            const QList<QSslCertificate>& chain) {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(certificate);
  configuration.setLocalCertificateChain(QList<QSslCertificate>{certificate} + chain);
  configuration.setPrivateKey(key);
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  server_->setSslConfiguration(configuration);
}

void Server::route(const QByteArray& method, const QString& pattern, Handler handler) {
  routes_.append(Route{method.toUpper(), pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts), std::move(handler)});
}

void Server::api(const QByteArray& method, const QString& pattern, Handler handler) {
  route(method, apiPrefix_ + pattern, std::move(handler));
}

void Server::failNext(const QString& path, int status, Json body) {
  overrides_[path].append(Override{status, QByteArray::fromStdString(body.dump()), "application/json", 0, false});
}

void Server::failNextRaw(const QString& path, int status, QByteArray body, QByteArray contentType) {
  overrides_[path].append(Override{status, std::move(body), std::move(contentType), 0, false});
}

void Server::delayNext(const QString& path, int delayMs, const QByteArray& method) {
  Override override;
  override.delayMs = delayMs;
  override.method = method;
  overrides_[path].append(std::move(override));
}

void Server::stallNext(const QString& path) { overrides_[path].append(Override{0, {}, {}, 0, true}); }

void Server::holdNext(const QString& path, const QByteArray& method) {
  Override override;
  override.hold = true;
  override.method = method;
  overrides_[path].append(std::move(override));
}

void Server::releaseHeld() {
  for (auto& [socket, request] : std::exchange(held_, {})) {
    if (socket) write(socket, answer(request));
  }
}

void Server::redirectNext(const QString& path, int status, QByteArray location) {
  Override override;
  override.status = status;
  override.location = std::move(location);
  overrides_[path].append(std::move(override));
}

void Server::shortReplyNext(const QString& path, qint64 declaredLength, QByteArray body, bool keepOpen) {
  Override override;
  override.status = 200;
  override.body = std::move(body);
  override.declaredLength = declaredLength;
  override.keepOpen = keepOpen;
  overrides_[path].append(std::move(override));
}

QList<LoggedRequest> Server::requestsTo(const QString& path) const {
  QList<LoggedRequest> matching;
  for (const auto& entry : log_)
    if (entry.path == path) matching.append(entry);
  return matching;
}

void Server::onConnection() {
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      buffers_.remove(socket);
      socket->deleteLater();
    });
    if (socket->bytesAvailable() > 0) onReadable(socket);
  }
}

void Server::onReadable(QTcpSocket* socket) {
  QByteArray& buffer = buffers_[socket];
  buffer.append(socket->readAll());
  for (;;) {
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
      if (buffer.size() > kMaxHeaderBytes) socket->abort();
      return;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() < 3) {
      socket->abort();
      return;
    }
    Request request;
    request.method = requestLine[0].toUpper();
    const QUrl target = QUrl::fromEncoded(requestLine[1]);
    request.path = target.path(QUrl::FullyDecoded);
    request.query = QUrlQuery(target.query(QUrl::FullyEncoded));
    qsizetype contentLength = 0;
    for (int i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const qsizetype colon = line.indexOf(':');
      if (colon <= 0) continue;
      const QByteArray name = line.left(colon).trimmed();
      const QByteArray value = line.mid(colon + 1).trimmed();
      request.headers.append({name, value});
      if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) contentLength = value.toLongLong();
    }
    if (contentLength < 0 || contentLength > kMaxBodyBytes) {
      socket->abort();
      return;
    }
    if (buffer.size() < headerEnd + 4 + contentLength) return;
    request.body = buffer.mid(headerEnd + 4, contentLength);
    buffer.remove(0, headerEnd + 4 + contentLength);
    dispatch(socket, std::move(request));
  }
}

std::optional<Server::Override> Server::takeOverride(const Request& request) {
  const auto pending = overrides_.find(request.path);
  if (pending == overrides_.end()) return std::nullopt;
  const auto next = std::find_if(pending->begin(), pending->end(), [&](const Override& candidate) {
    return candidate.method.isEmpty() || candidate.method == request.method;
  });
  if (next == pending->end()) return std::nullopt;
  Override taken = *next;
  pending->erase(next);
  return taken;
}

void Server::dispatch(QTcpSocket* socket, Request request) {
  if (request.path.startsWith(QLatin1String(kControlPrefix))) {
    write(socket, answer(request));
    return;
  }
  log_.append(LoggedRequest{request.method, request.path, request.query.toString(QUrl::FullyEncoded),
                            request.headers, request.body});

  if (const std::optional<Override> found = takeOverride(request)) {
    const Override& override = *found;
    if (override.stall) return;
    if (override.hold) {
      held_.append({QPointer<QTcpSocket>(socket), std::move(request)});
      return;
    }
    if (override.declaredLength) {
      const QByteArray length = *override.declaredLength < 0
                                    ? QByteArray("Connection: close\r\n")
                                    : "Content-Length: " + QByteArray::number(*override.declaredLength) + "\r\n";
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" + length + "\r\n" + override.body);
      if (!override.keepOpen) socket->disconnectFromHost();
      return;
    }
    if (!override.location.isEmpty()) {
      Response redirect = Response::json(override.status, Json{{"success", false}, {"message", "Moved"}});
      redirect.headers.append({"Location", override.location});
      write(socket, redirect);
      return;
    }
    if (override.status != 0) {
      write(socket, Response::raw(override.status, override.body, override.contentType));
      return;
    }
    if (override.delayMs > 0) {
      QPointer<QTcpSocket> guard(socket);
      QTimer::singleShot(override.delayMs, this, [this, guard, request = std::move(request)]() mutable {
        if (guard) write(guard, answer(request));
      });
      return;
    }
  }

  write(socket, answer(request));
}

Response Server::answer(Request& request) {
  const QStringList segments = request.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const Route& route : routes_) {
    if (route.method != request.method || route.segments.size() != segments.size()) continue;
    QMap<QString, QString> params;
    bool matches = true;
    for (int i = 0; i < segments.size() && matches; ++i) {
      const QString& part = route.segments[i];
      if (part.startsWith(QLatin1Char('{')) && part.endsWith(QLatin1Char('}')))
        params.insert(part.mid(1, part.size() - 2), segments[i]);
      else
        matches = part == segments[i];
    }
    if (!matches) continue;
    request.params = params;
    return route.handler(request, *this);
  }
  return Response::json(404, Json{{"success", false}, {"message", "Not found"}});
}

void Server::write(QTcpSocket* socket, const Response& response) {
  if (response.custom) {
    response.custom(socket);
    return;
  }
  QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
  for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
  head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  head += "Connection: keep-alive\r\n\r\n";
  socket->write(head + response.body);
}

}  // namespace scrivo::standin
