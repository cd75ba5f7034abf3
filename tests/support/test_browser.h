#pragma once
// A browser for tests: it trusts the test CA, as a browser trusts the system store, and follows no
// redirect by itself, so that a test sees where each page sends it.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace scrivo::test {

class TestBrowser {
 public:
  TestBrowser();
  // A GET of `url`; the caller owns the reply.
  QNetworkReply* get(const QUrl& url);
  QNetworkAccessManager& manager() { return manager_; }
  // Runs the event loop until `reply` has finished.
  static void finish(QNetworkReply* reply);

 private:
  QNetworkAccessManager manager_;
};

}  // namespace scrivo::test
