#pragma once
// The network access of the views (images in notification texts, video posters): https alone. A
// request with any other scheme is refused without being sent, and logged without its query. An
// https request has the limits of the application's own requests: a total time and a body size.
#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

namespace scrivo {

class HttpsOnlyNetworkAccessManager : public QNetworkAccessManager {
 public:
  using QNetworkAccessManager::QNetworkAccessManager;

 protected:
  QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* body) override;
};

class HttpsOnlyNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
 public:
  QNetworkAccessManager* create(QObject* parent) override;
};

}  // namespace scrivo
