// The views load network images over https alone: another scheme is refused before any connection,
// and its address is logged without the query.
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QSslSocket>
#include <QTcpServer>
#include <gtest/gtest.h>
#include <optional>

#include "design_system_fixture.h"
#include "support/async.h"
#include "services/app_http.h"
#include "support/log_capture.h"
#include "support/test_certificates.h"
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
  ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, WaitClock::Stopped, HttpRequest::kDefaultTimeoutMs + 20'000));
  EXPECT_GE(elapsed.elapsed(), HttpRequest::kDefaultTimeoutMs - 5'000);
  EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
  EXPECT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("View request timed out: https://127.0.0.1:%1/pixel.png")
                                                       .arg(listener.serverPort())); }));
  EXPECT_FALSE(log.joined().contains(QStringLiteral("secret")));
}

// An https server on 127.0.0.2 (the test CA's leaf) that answers every request with a body of
// `bodyBytes`, written as fast as the client takes it; with `declaredLength` the head says so.
class EndlessVideoServer : public QTcpServer {
 public:
  EndlessVideoServer(qint64 bodyBytes, std::optional<qint64> declaredLength)
      : bodyBytes_(bodyBytes), declaredLength_(declaredLength) {}

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) return;
    socket->setLocalCertificate(TestCertificates::instance().caIssuedLeaf.certificate);
    socket->setPrivateKey(TestCertificates::instance().caIssuedLeaf.key);
    connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
      head_ += socket->readAll();
      if (answered_ || !head_.contains("\r\n\r\n")) return;
      answered_ = true;
      QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\n";
      head += declaredLength_ ? "Content-Length: " + QByteArray::number(*declaredLength_) + "\r\n" : "Connection: close\r\n";
      socket->write(head + "\r\n");
      feed(socket);
    });
    connect(socket, &QSslSocket::bytesWritten, socket, [this, socket] { feed(socket); });
    socket->startServerEncryption();
  }

 private:
  void feed(QSslSocket* socket) {
    constexpr qint64 kChunk = 256 * 1024;
    // Only what a connected socket took counts: after the client hangs up, writes are refused.
    while (answered_ && sent_ < bodyBytes_ && socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesToWrite() < 4 * kChunk) {
      const qint64 written = socket->write(chunk_.constData(), std::min(kChunk, bodyBytes_ - sent_));
      if (written <= 0) return;
      sent_ += written;
    }
    if (sent_ >= bodyBytes_ && !declaredLength_ && socket->bytesToWrite() == 0) socket->disconnectFromHost();
  }

  qint64 bodyBytes_;
  qint64 sent_ = 0;
  const QByteArray chunk_ = QByteArray(256 * 1024, 'v');
  std::optional<qint64> declaredLength_;
  QByteArray head_;
  bool answered_ = false;
};

// A video answer over the size cap ends at the cap, whether its head declares the length or the body
// just keeps coming; either would otherwise be held in memory whole.
TEST_F(ViewNetworkAccess, AnHttpsAnswerOverTheSizeCapEndsAtTheCap) {
  constexpr qint64 kCap = HttpRequest::kDefaultMaxBodyBytes;
  struct Case {
    const char* name;
    std::optional<qint64> declaredLength;
    qint64 bodyBytes;
  };
  const Case cases[] = {
      {"a declared length one byte over", kCap + 1, kCap + 1},
      {"an undeclared length that runs on", std::nullopt, 3 * kCap},
  };
  QNetworkAccessManager* manager = designSystemEngine().networkAccessManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndlessVideoServer server(c.bodyBytes, c.declaredLength);
    ASSERT_TRUE(server.listen(QHostAddress(QStringLiteral("127.0.0.2"))));
    const QString address = QStringLiteral("https://127.0.0.2:%1/clip.mp4").arg(server.serverPort());
    QNetworkRequest request(QUrl(address + QStringLiteral("?token=secret")));
    QSslConfiguration tls = request.sslConfiguration();
    tls.addCaCertificate(TestCertificates::instance().ca.certificate);
    request.setSslConfiguration(tls);

    std::unique_ptr<QNetworkReply> reply(manager->get(request));
    qint64 received = 0;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, [&](qint64 bytes, qint64) { received = bytes; });
    // Tens of megabytes through TLS: a loaded machine takes its time.
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, WaitClock::Stopped, 120'000));
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError) << reply->errorString().toStdString();
    EXPECT_LE(received, kCap + 4 * 1024 * 1024) << "read on past the cap";
    EXPECT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("View request too large: ") + address); }))
        << log.joined().toStdString();
    EXPECT_FALSE(log.joined().contains(QStringLiteral("secret")));
  }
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
