#pragma once
// A small HTTP server on 127.0.0.1 that receives the end of a browser sign-in. It takes connections
// only from this user's own processes (another user's are closed unread), reads only the request
// head (at most 8 KiB, within 10 s, at most 16 connections at once: a new one pushes out the oldest
// that has not sent its head), hands "/auth/success" and "/auth/error" to the social sign-in service
// and answers a page that closes itself. It listens only while a sign-in is pending.
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace scrivo {

class SocialAuthService;
class Timer;

class OAuthCallbackServer : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxHeadBytes = 8192;
  static constexpr qint64 kHeadLimitMs = 10'000;
  static constexpr int kMaxConnections = 16;
  static constexpr quint16 kFirstAlternativePort = 8081;
  static constexpr quint16 kLastAlternativePort = 8100;

#ifdef SCRIVO_TEST_SEAMS
  // Binds `server` to address:port in place of listen(); tests refuse chosen ports with it.
  using Binder = std::function<bool(QTcpServer& server, const QHostAddress& address, quint16 port)>;
  static void setBinderForTesting(Binder binder);
#endif

  explicit OAuthCallbackServer(SocialAuthService& socialAuth, QObject* parent = nullptr);
  ~OAuthCallbackServer() override;

  bool start();
  // Stops listening and drops the connections still sending their head; a request being handled
  // still gets its answer.
  void stop();
  bool isBound() const { return server_ != nullptr; }
  quint16 port() const;
  QString callbackUrl() const;

  static QByteArray successPage();
  static QByteArray failurePage();

  // What the bytes received so far on a connection make of a request head.
  struct RequestHead {
    enum class State { Incomplete, Refused, Complete };
    State state = State::Incomplete;
    QByteArray method;
    QByteArray target;
  };
  static RequestHead readRequestHead(const QByteArray& received);
  // How many more bytes a connection reads into `head`: the head, its end and no further.
  static qsizetype headRoom(const QByteArray& head) { return kMaxHeadBytes + 4 - head.size(); }

 private:
  struct Connection {
    QPointer<QTcpSocket> socket;
    QByteArray head;
    std::unique_ptr<Timer> deadline;
    bool handling = false;
    quint64 order = 0;  // accept order, for pushing out the oldest
  };

  bool bind(quint16 port);
  bool startOnAlternativePort();
  void onNewConnection();
  void onReadable(QTcpSocket* socket);
  void closeConnection(QTcpSocket* socket);
  // Frees a place at the cap by closing the oldest connection without a complete head.
  bool closeOldestIdleConnection();
  void handleRequest(QTcpSocket* socket, QByteArray method, QByteArray target);
  void sendCorsResponse(QTcpSocket* socket);
  void sendSuccessResponse(QTcpSocket* socket);
  void sendErrorResponse(QTcpSocket* socket);
  void sendNotFoundResponse(QTcpSocket* socket);
  void send(QTcpSocket* socket, int status, const QList<QPair<QByteArray, QByteArray>>& headers,
            const QByteArray& body);

  SocialAuthService& socialAuth_;
  std::unique_ptr<QTcpServer> server_;
  std::map<QTcpSocket*, Connection> connections_;
  quint64 accepted_ = 0;
};

}  // namespace scrivo
