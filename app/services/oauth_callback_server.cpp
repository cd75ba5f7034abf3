#include "services/oauth_callback_server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <unistd.h>
#include <vector>

#include "platform/clock.h"
#include "services/social_auth_service.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/tcp_socket_owner.h"

namespace scrivo {

namespace {

#ifdef SCRIVO_TEST_SEAMS
OAuthCallbackServer::Binder& binderSlot() {
  static OAuthCallbackServer::Binder binder;
  return binder;
}
#endif

// The browser the user runs is the user's own; another local user's program is not, and must not
// deliver a code of its own to this user's flow.
bool peerIsThisUser(const QTcpSocket& socket) {
  const std::optional<uint> owner =
      tcpPeerOwner({socket.localAddress(), socket.localPort()}, {socket.peerAddress(), socket.peerPort()});
  return owner && *owner == ::getuid();
}

const QHostAddress& loopback() {
  static const QHostAddress address(QHostAddress::LocalHost);
  return address;
}

QByteArray page(const char* title, const char* icon, const char* heading, const char* paragraph,
                const char* gradient, int closeAfterMs) {
  return QByteArray(
             "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
         title +
         "</title>\n<style>\n"
         "body { margin: 0; min-height: 100vh; display: flex; align-items: center; justify-content: center;"
         " font-family: Arial, sans-serif; color: #fff; text-align: center; background: linear-gradient(135deg, " +
         gradient +
         "); }\n"
         ".card { max-width: 400px; padding: 40px; border-radius: 16px; background: rgba(255, 255, 255, 0.15); }\n"
         ".icon { font-size: 64px; }\n"
         "button { margin-top: 20px; padding: 10px 24px; border: none; border-radius: 8px; font-size: 16px;"
         " cursor: pointer; }\n"
         "</style>\n</head>\n<body>\n<div class=\"card\">\n<div class=\"icon\">" +
         icon + "</div>\n<h1>" + heading + "</h1>\n<p>" + paragraph +
         "</p>\n<button onclick=\"window.close()\">Close Window</button>\n</div>\n"
         "<script>setTimeout(function () { window.close(); }, " +
         QByteArray::number(closeAfterMs) + ");</script>\n</body>\n</html>\n";
}

QByteArray reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    default: return "Not Found";
  }
}

}  // namespace

#ifdef SCRIVO_TEST_SEAMS
void OAuthCallbackServer::setBinderForTesting(Binder binder) { binderSlot() = std::move(binder); }
#endif

OAuthCallbackServer::OAuthCallbackServer(SocialAuthService& socialAuth, QObject* parent)
    : QObject(parent), socialAuth_(socialAuth) {}

OAuthCallbackServer::~OAuthCallbackServer() { stop(); }

quint16 OAuthCallbackServer::port() const { return server_ ? server_->serverPort() : 0; }

QString OAuthCallbackServer::callbackUrl() const {
  const quint16 bound = server_ ? server_->serverPort() : 8080;
  return QStringLiteral("http://127.0.0.1:") + QString::number(bound) + QStringLiteral("/auth/success");
}

bool OAuthCallbackServer::bind(quint16 port) {
  auto server = std::make_unique<QTcpServer>();
  server->setMaxPendingConnections(kMaxConnections);
#ifdef SCRIVO_TEST_SEAMS
  const Binder& binder = binderSlot();
  const bool bound = binder ? binder(*server, loopback(), port) : server->listen(loopback(), port);
#else
  const bool bound = server->listen(loopback(), port);
#endif
  if (!bound) return false;
  connect(server.get(), &QTcpServer::newConnection, this, &OAuthCallbackServer::onNewConnection);
  server_ = std::move(server);
  return true;
}

bool OAuthCallbackServer::start() {
  if (server_) {
    debugLog(QStringLiteral("OAuth callback server already running on port ") + QString::number(port()));
    return true;
  }
  if (bind(0)) {
    debugLog(QStringLiteral("OAuth callback server listening on http://127.0.0.1:") + QString::number(port()));
    return true;
  }
  debugLog(QStringLiteral("Failed to start OAuth callback server on a system-chosen port"));
  return startOnAlternativePort();
}

bool OAuthCallbackServer::startOnAlternativePort() {
  for (quint16 candidate = kFirstAlternativePort; candidate <= kLastAlternativePort; ++candidate) {
    if (bind(candidate)) {
      debugLog(QStringLiteral("OAuth callback server listening on http://127.0.0.1:") + QString::number(candidate));
      return true;
    }
    debugLog(QStringLiteral("Port ") + QString::number(candidate) + QStringLiteral(" also busy, trying next..."));
  }
  debugLog(QStringLiteral("No available ports found for OAuth callback server"));
  return false;
}

void OAuthCallbackServer::stop() {
  if (!server_) return;
  server_->close();
  server_.reset();
  std::vector<QTcpSocket*> idle;
  for (const auto& [socket, connection] : connections_)
    if (!connection.handling) idle.push_back(socket);
  for (QTcpSocket* socket : idle) closeConnection(socket);
  debugLog(QStringLiteral("OAuth callback server stopped"));
}

bool OAuthCallbackServer::closeOldestIdleConnection() {
  QTcpSocket* oldest = nullptr;
  quint64 oldestOrder = 0;
  for (const auto& [socket, connection] : connections_) {
    if (connection.handling) continue;
    if (!oldest || connection.order < oldestOrder) {
      oldest = socket;
      oldestOrder = connection.order;
    }
  }
  if (!oldest) return false;
  closeConnection(oldest);
  return true;
}

void OAuthCallbackServer::onNewConnection() {
  while (server_ && server_->hasPendingConnections()) {
    QTcpSocket* socket = server_->nextPendingConnection();
    if (!socket) return;
    // Ours, not the listening server's: a request being answered outlives the listening.
    socket->setParent(this);
    // Refused unread and unanswered: another user learns nothing of the flow.
    if (!peerIsThisUser(*socket)) {
      debugLog(QStringLiteral("OAuth callback connection refused: its peer is not this user's"));
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // Idle connections must not lock the browser's callback out.
    if (connections_.size() >= static_cast<size_t>(kMaxConnections) && !closeOldestIdleConnection()) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    Connection& connection = connections_[socket];
    connection.socket = socket;
    connection.order = ++accepted_;
    QPointer<OAuthCallbackServer> self(this);
    QPointer<QTcpSocket> guard(socket);
    connection.deadline = clock().singleShot(kHeadLimitMs, [self, guard] {
      if (!self || !guard) return;
      const auto it = self->connections_.find(guard.data());
      if (it != self->connections_.end() && !it->second.handling) self->closeConnection(guard.data());
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { closeConnection(socket); });
    if (socket->bytesAvailable() > 0) onReadable(socket);
  }
}

void OAuthCallbackServer::closeConnection(QTcpSocket* socket) {
  const auto it = connections_.find(socket);
  if (it == connections_.end()) return;
  // The timer may be the caller: let it go after this turn.
  std::shared_ptr<Timer> deadline(std::move(it->second.deadline));
  connections_.erase(it);
  QMetaObject::invokeMethod(this, [deadline] {}, Qt::QueuedConnection);
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void OAuthCallbackServer::onReadable(QTcpSocket* socket) {
  const auto it = connections_.find(socket);
  if (it == connections_.end()) return;
  Connection& connection = it->second;
  // Only the head is read; a body stays unread.
  if (connection.handling) return;
  connection.head.append(socket->read(headRoom(connection.head)));
  const RequestHead head = readRequestHead(connection.head);
  if (head.state == RequestHead::State::Incomplete) return;
  if (head.state == RequestHead::State::Refused) {
    closeConnection(socket);
    return;
  }
  connection.handling = true;
  connection.deadline.reset();
  handleRequest(socket, head.method, head.target);
}

OAuthCallbackServer::RequestHead OAuthCallbackServer::readRequestHead(const QByteArray& received) {
  RequestHead head;
  const qsizetype end = received.indexOf("\r\n\r\n");
  if (end < 0) {
    if (received.size() >= kMaxHeadBytes) head.state = RequestHead::State::Refused;
    return head;
  }
  head.state = RequestHead::State::Refused;
  if (end + 4 > kMaxHeadBytes) return head;
  const QByteArray requestLine = received.left(received.indexOf("\r\n"));
  const QList<QByteArray> parts = requestLine.split(' ');
  if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() || !parts[2].startsWith("HTTP/")) return head;
  for (char c : requestLine) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x21 && c != ' ') || byte > 0x7e) return head;
  }
  head.state = RequestHead::State::Complete;
  head.method = parts[0];
  head.target = parts[1];
  return head;
}

void OAuthCallbackServer::handleRequest(QTcpSocket* socket, QByteArray method, QByteArray target) {
  const qsizetype queryStart = target.indexOf('?');
  const QByteArray path = queryStart < 0 ? target : target.left(queryStart);
  // The path only: the query carries the code.
  debugLog(QStringLiteral("OAuth callback request: ") + QString::fromLatin1(path));
  if (method == "OPTIONS") {
    sendCorsResponse(socket);
    return;
  }
  if (path != "/auth/success" && path != "/auth/error") {
    sendNotFoundResponse(socket);
    return;
  }
  auto handle = [](QPointer<OAuthCallbackServer> self, QPointer<QTcpSocket> client, QPointer<SocialAuthService> social,
                   QString requestTarget, bool successPath) -> QCoro::Task<> {
    bool success = false;
    try {
      const SocialAuthService::CallbackOutcome outcome = co_await social->receiveOAuthCallback(requestTarget);
      if (!self || !client) co_return;
      if (outcome == SocialAuthService::CallbackOutcome::Accepted) {
        success = true;
      } else if (outcome == SocialAuthService::CallbackOutcome::Refused) {
        success = successPath && social && social->isAuthenticated();
      }
    } catch (...) {
      debugLog(QStringLiteral("Error handling OAuth callback request: ") +
               currentError());
      success = false;
    }
    if (!self || !client) co_return;
    if (success)
      self->sendSuccessResponse(client);
    else
      self->sendErrorResponse(client);
  };
  runDetached(handle(QPointer<OAuthCallbackServer>(this), QPointer<QTcpSocket>(socket),
                     QPointer<SocialAuthService>(&socialAuth_), QString::fromLatin1(target),
                     path == "/auth/success"),
              QStringLiteral("OAuth callback request failed"));
}

void OAuthCallbackServer::send(QTcpSocket* socket, int status, const QList<QPair<QByteArray, QByteArray>>& headers,
                               const QByteArray& body) {
  QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
  for (const auto& [name, value] : headers) answer += name + ": " + value + "\r\n";
  answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  connections_.erase(socket);
  socket->disconnect(this);
  socket->write(answer);
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
}

void OAuthCallbackServer::sendCorsResponse(QTcpSocket* socket) {
  send(socket, 200,
       {{"Access-Control-Allow-Origin", "*"},
        {"Access-Control-Allow-Methods", "GET, POST, OPTIONS"},
        {"Access-Control-Allow-Headers", "Content-Type"}},
       {});
}

void OAuthCallbackServer::sendSuccessResponse(QTcpSocket* socket) {
  send(socket, 200, {{"Access-Control-Allow-Origin", "*"}, {"Content-Type", "text/html; charset=utf-8"}}, successPage());
}

void OAuthCallbackServer::sendErrorResponse(QTcpSocket* socket) {
  send(socket, 400, {{"Access-Control-Allow-Origin", "*"}, {"Content-Type", "text/html; charset=utf-8"}}, failurePage());
}

void OAuthCallbackServer::sendNotFoundResponse(QTcpSocket* socket) {
  send(socket, 404, {{"Access-Control-Allow-Origin", "*"}, {"Content-Type", "text/plain"}}, "Not Found");
}

QByteArray OAuthCallbackServer::successPage() {
  static const QByteArray html =
      page("Authentication Successful", "\xE2\x9C\x85", "Authentication Successful!",
           "You have been successfully authenticated. You can now close this window and return to the Scrivo "
           "application.",
           "#667eea 0%, #764ba2 100%", 3000);
  return html;
}

QByteArray OAuthCallbackServer::failurePage() {
  static const QByteArray html = page("Authentication Failed", "\xE2\x9D\x8C", "Authentication Failed",
                                      "There was an error during authentication. Please try again.",
                                      "#f5576c 0%, #f7931e 100%", 5000);
  return html;
}

}  // namespace scrivo
