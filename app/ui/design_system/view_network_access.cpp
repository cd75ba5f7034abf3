#include "ui/design_system/view_network_access.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include "services/app_http.h"
#include "utils/debug_log.h"

namespace scrivo {
namespace {

// A reply that fails with "access denied" once the caller has connected to it.
class RefusedReply : public QNetworkReply {
 public:
  RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
      : QNetworkReply(parent) {
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setError(ContentAccessDenied, QStringLiteral("Only https addresses are loaded"));
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this)] {
          if (!self) return;
          Q_EMIT self->errorOccurred(ContentAccessDenied);
          self->setFinished(true);
          Q_EMIT self->finished();
        },
        Qt::QueuedConnection);
  }
  void abort() override {}
  qint64 bytesAvailable() const override { return 0; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
};

void logOnTheApplicationThread(const QString& line) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), [line] { debugLog(line); }, Qt::QueuedConnection);
}

QString loggable(const QUrl& url) {
  return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

// A stalled or endless answer ends like one of the application's own requests.
void limit(QNetworkReply* reply) {
  const QString address = loggable(reply->url());
  // The network thread reads ahead of this thread's progress signals, as far as a busy machine lets
  // it; with a bounded buffer it stops one byte past the cap and waits there for the abort below.
  reply->setReadBufferSize(HttpRequest::kDefaultMaxBodyBytes + 1);
  QTimer::singleShot(HttpRequest::kDefaultTimeoutMs, reply, [reply, address] {
    if (reply->isFinished()) return;
    logOnTheApplicationThread(QStringLiteral("View request timed out: ") + address);
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, address](qint64 received, qint64 total) {
    if (received <= HttpRequest::kDefaultMaxBodyBytes && total <= HttpRequest::kDefaultMaxBodyBytes) return;
    logOnTheApplicationThread(QStringLiteral("View request too large: ") + address);
    reply->abort();
  });
}

}  // namespace

QNetworkReply* HttpsOnlyNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest& request,
                                                            QIODevice* body) {
  if (request.url().scheme() == QLatin1String("https")) {
    QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, body);
    limit(reply);
    return reply;
  }
  // Images load on the views' loader thread: the line is logged on the application's.
  logOnTheApplicationThread(QStringLiteral("View request refused (not https): ") + loggable(request.url()));
  return new RefusedReply(operation, request, this);
}

QNetworkAccessManager* HttpsOnlyNetworkAccessFactory::create(QObject* parent) {
  return new HttpsOnlyNetworkAccessManager(parent);
}

}  // namespace scrivo
