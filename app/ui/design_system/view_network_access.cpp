#include "ui/design_system/view_network_access.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QNetworkReply>
#include <QPointer>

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

}  // namespace

QNetworkReply* HttpsOnlyNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest& request,
                                                            QIODevice* body) {
  if (request.url().scheme() == QLatin1String("https"))
    return QNetworkAccessManager::createRequest(operation, request, body);
  // Images load on the views' loader thread: the line is logged on the application's.
  const QString line = QStringLiteral("View request refused (not https): ") +
                       request.url().adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
  QMetaObject::invokeMethod(QCoreApplication::instance(), [line] { debugLog(line); }, Qt::QueuedConnection);
  return new RefusedReply(operation, request, this);
}

QNetworkAccessManager* HttpsOnlyNetworkAccessFactory::create(QObject* parent) {
  return new HttpsOnlyNetworkAccessManager(parent);
}

}  // namespace scrivo
