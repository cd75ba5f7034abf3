#include "support/test_browser.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include "support/test_certificates.h"

namespace scrivo::test {

TestBrowser::TestBrowser() { manager_.setProxy(QNetworkProxy::NoProxy); }

QNetworkReply* TestBrowser::get(const QUrl& url) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setCaCertificates({TestCertificates::instance().ca.certificate});
  request.setSslConfiguration(tls);
  return manager_.get(request);
}

void TestBrowser::finish(QNetworkReply* reply) {
  if (reply->isFinished()) return;
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace scrivo::test
