#include "portal_request.h"

#include <QCoroSignal>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <memory>

#include "platform/clock.h"

namespace scrivo::linux_platform {
namespace {
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Waits for one request's Response, the call's error, or the time limit, whichever comes first.
class ResponseListener : public QObject {
  Q_OBJECT
 public:
  ResponseListener(QDBusConnection bus, QString path) : bus_(std::move(bus)) { listen(std::move(path)); }
  ~ResponseListener() override { unlisten(); }

  void listen(QString path) {
    unlisten();
    path_ = std::move(path);
    bus_.connect(kPortalService, path_, kRequestInterface, QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
  }
  const QString& path() const { return path_; }

  void finish(PortalResponse response) {
    if (finished) return;
    finished = true;
    response_ = std::move(response);
    unlisten();
    Q_EMIT done();
  }

  bool finished = false;
  PortalResponse response_;

 Q_SIGNALS:
  void done();

 private Q_SLOTS:
  void onResponse(uint code, const QVariantMap& results) {
    PortalResponse response;
    response.results = results;
    if (code == 0) {
      response.outcome = PortalResponse::Outcome::Success;
    } else if (code == 1) {
      response.outcome = PortalResponse::Outcome::Cancelled;
      response.error = QStringLiteral("cancelled");
    } else {
      response.error = QStringLiteral("the portal could not complete the request");
    }
    finish(std::move(response));
  }

 private:
  void unlisten() {
    if (path_.isEmpty()) return;
    bus_.disconnect(kPortalService, path_, kRequestInterface, QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    path_.clear();
  }

  QDBusConnection bus_;
  QString path_;
};

QString nextToken() {
  static int counter = 0;
  return QStringLiteral("scrivo%1").arg(++counter);
}

QCoro::Task<QDBusMessage> callAndWait(QDBusConnection bus, QDBusMessage message) {
  auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(message, 10000));
  if (!watcher->isFinished()) co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
  QDBusMessage reply = watcher->reply();
  co_return reply;
}
}  // namespace

QCoro::Task<PortalResponse> callPortalRequest(QDBusConnection bus, QString interface, QString method, QVariantList arguments,
                                              QVariantMap options, int limitMs) {
  const QString token = nextToken();
  options.insert(QStringLiteral("handle_token"), token);
  // Listening before the call: the Response may come before the call's own reply.
  QString sender = bus.baseService().mid(1);
  sender.replace(u'.', u'_');
  auto listener = std::make_unique<ResponseListener>(bus, kPortalPath + QStringLiteral("/request/") + sender + u'/' + token);
  const auto timer = clock().singleShot(limitMs, [target = listener.get(), limitMs] {
    target->finish({PortalResponse::Outcome::Failed, {}, QStringLiteral("the portal did not answer within %1 s").arg(limitMs / 1000)});
  });

  QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, interface, method);
  arguments.append(options);
  call.setArguments(arguments);
  auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(call, limitMs));
  QObject::connect(watcher.get(), &QDBusPendingCallWatcher::finished, listener.get(), [target = listener.get()](QDBusPendingCallWatcher* done) {
    const QDBusMessage reply = done->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
      target->finish({PortalResponse::Outcome::Failed, {}, reply.errorMessage()});
      return;
    }
    // Portals before version 0.9 named the request object themselves.
    const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (!path.isEmpty() && path != target->path() && !target->finished) target->listen(path);
  });
  if (!listener->finished) co_await qCoro(listener.get(), &ResponseListener::done);
  PortalResponse response = listener->response_;
  co_return response;
}

QString portalSessionHandle(const QVariantMap& results) {
  const QVariant handle = results.value(QStringLiteral("session_handle"));
  if (handle.userType() == qMetaTypeId<QDBusObjectPath>()) return handle.value<QDBusObjectPath>().path();
  return handle.toString();
}

namespace {
QDBusMessage sessionClose(const QString& session) {
  return QDBusMessage::createMethodCall(kPortalService, session, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close"));
}
}  // namespace

void closePortalSession(QDBusConnection bus, const QString& session) { bus.send(sessionClose(session)); }

QCoro::Task<> endPortalSession(QDBusConnection bus, QString session) {
  QCoro::Task<QDBusMessage> answer = callAndWait(bus, sessionClose(session));
  co_await std::move(answer);
}

QCoro::Task<uint> portalInterfaceVersion(QDBusConnection bus, QString interface) {
  QDBusMessage get = QDBusMessage::createMethodCall(kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"));
  get << interface << QStringLiteral("version");
  QCoro::Task<QDBusMessage> answer = callAndWait(bus, get);
  const QDBusMessage reply = co_await std::move(answer);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) co_return 0u;
  const uint version = reply.arguments().first().value<QDBusVariant>().variant().toUInt();
  co_return version;
}

QCoro::Task<QString> callPortal(QDBusConnection bus, QString interface, QString method, QVariantList arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, interface, method);
  call.setArguments(arguments);
  QCoro::Task<QDBusMessage> answer = callAndWait(bus, call);
  const QDBusMessage reply = co_await std::move(answer);
  if (reply.type() == QDBusMessage::ErrorMessage) co_return reply.errorMessage();
  co_return QString();
}

}  // namespace scrivo::linux_platform

#include "portal_request.moc"
