// The views load network images over https alone: another scheme is refused before any connection,
// and its address is logged without the query.
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QTcpServer>
#include <gtest/gtest.h>

#include "design_system_fixture.h"
#include "support/async.h"
#include "services/app_http.h"
#include "support/log_capture.h"
#include "ui/design_system/view_network_access.h"

namespace scrivo::test {
namespace {

class ViewNetworkAccess : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QObject::connect(&listener, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = listener.nextPendingConnection()) {
        ++connections;
        if (holdConnections) {
          held.emplace_back(socket);
        } else {
          socket->deleteLater();
        }
      }
    });
  }
  QString address(const char* scheme) const {
    return QStringLiteral("%1://127.0.0.1:%2/pixel.png?token=secret").arg(QLatin1String(scheme)).arg(listener.serverPort());
  }

  QTcpServer listener;
  int connections = 0;
  bool holdConnections = false;
  std::vector<std::unique_ptr<QTcpSocket>> held;
  LogCapture log;
};

// A server that takes the connection and never answers: the request ends at the time limit of the
// application's own requests, not never.
TEST_F(ViewNetworkAccess, AnHttpsRequestThatGetsNoAnswerEndsAtTheTimeLimit) {
  holdConnections = true;
  QNetworkAccessManager* manager = designSystemEngine().networkAccessManager();
  std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(QUrl(address("https")))));
  ASSERT_TRUE(waitUntil([&] { return connections == 1; }));
  QElapsedTimer elapsed;
  elapsed.start();
  ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, HttpRequest::kDefaultTimeoutMs + 20'000));
  EXPECT_GE(elapsed.elapsed(), HttpRequest::kDefaultTimeoutMs - 5'000);
  EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
  EXPECT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("View request timed out: https://127.0.0.1:%1/pixel.png")
                                                       .arg(listener.serverPort())); }));
  EXPECT_FALSE(log.joined().contains(QStringLiteral("secret")));
}

TEST_F(ViewNetworkAccess, TheEnginesManagerSendsHttpsAlone) {
  QNetworkAccessManager* manager = designSystemEngine().networkAccessManager();
  ASSERT_NE(dynamic_cast<HttpsOnlyNetworkAccessManager*>(manager), nullptr);
  for (const char* scheme : {"http", "ftp"}) {
    std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(QUrl(address(scheme)))));
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); })) << scheme;
    EXPECT_EQ(reply->error(), QNetworkReply::ContentAccessDenied) << scheme;
    EXPECT_TRUE(reply->readAll().isEmpty());
  }
  ASSERT_TRUE(waitUntil([&] { return log.lines().size() == 2; }));
  EXPECT_EQ(log.lines()[0], QStringLiteral("View request refused (not https): http://127.0.0.1:%1/pixel.png").arg(listener.serverPort()));
  EXPECT_FALSE(log.joined().contains(QStringLiteral("secret")));
  EXPECT_EQ(connections, 0);

  std::unique_ptr<QNetworkReply> https(manager->get(QNetworkRequest(QUrl(address("https")))));
  EXPECT_TRUE(waitUntil([&] { return connections == 1; })) << "an https address is asked for";
}

// The image loader makes managers of its own through the engine's factory.
TEST_F(ViewNetworkAccess, AnImageFromAnHttpAddressLoadsNothing) {
  QQmlComponent component(&designSystemEngine());
  component.setData(QStringLiteral("import QtQuick\nImage { source: \"%1\" }").arg(address("http")).toUtf8(), QUrl());
  std::unique_ptr<QObject> image(component.create());
  ASSERT_TRUE(image) << component.errorString().toStdString();
  constexpr int kError = 3;  // Image.Error
  ASSERT_TRUE(waitUntil([&] { return image->property("status").toInt() == kError; }));
  ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("View request refused (not https): http://")); }));
  EXPECT_EQ(connections, 0);
}

}  // namespace
}  // namespace scrivo::test
