// The loopback callback server spoken to over raw sockets: its answers and pages, its own request
// parser and limits, and its choice of port.
#include <QTcpServer>

#include "social_fixture.h"

namespace scrivo::test {
namespace {

class CallbackServer : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    loadProviders();
    startGoogle();
    ASSERT_NE(callbackPort(), 0);
  }
  bool serverAnswers() { return callback("/nothing").status() == 404; }
};

TEST_F(CallbackServer, AnswersByMethodAndExactPath) {
  const RawAnswer preflight = callback("/auth/success?code=X", "OPTIONS");
  EXPECT_EQ(preflight.status(), 200);
  EXPECT_EQ(preflight.header("Access-Control-Allow-Origin"), "*");
  EXPECT_EQ(preflight.header("Access-Control-Allow-Methods"), "GET, POST, OPTIONS");
  EXPECT_EQ(preflight.header("Access-Control-Allow-Headers"), "Content-Type");
  EXPECT_TRUE(preflight.body().isEmpty());
  EXPECT_EQ(exchanges(), 0);

  for (const QByteArray target : {"/auth/success/", "/", "/auth/%73uccess?code=X", "/AUTH/SUCCESS?code=X", "/x/auth/success"}) {
    const RawAnswer answer = callback(target);
    EXPECT_EQ(answer.status(), 404) << target.constData();
    EXPECT_EQ(answer.body(), "Not Found") << target.constData();
    EXPECT_EQ(answer.header("Content-Type"), "text/plain");
    EXPECT_EQ(answer.header("Access-Control-Allow-Origin"), "*");
  }
  EXPECT_EQ(exchanges(), 0);

  // A POST with a body is handled like a GET, its body unread.
  const RawAnswer posted = raw("POST " + ofFlow("/auth/success?code=abc") +
                               " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                               "Content-Length: 13\r\n\r\n{\"code\":\"zz\"}");
  EXPECT_EQ(posted.status(), 400);
  EXPECT_EQ(posted.header("Content-Type"), "text/html; charset=utf-8");
  ASSERT_EQ(exchanges(), 1);
  EXPECT_TRUE(server->requestsTo("/auth/oauth/exchange").first().body.startsWith(R"({"code":"abc","code_verifier":")"));
}

TEST_F(CallbackServer, SuccessWithoutCodeDependsOnTheSession) {
  RawAnswer answer = callback("/auth/success");
  EXPECT_EQ(answer.status(), 400);
  EXPECT_TRUE(answer.body().contains("There was an error during authentication. Please try again."));
  EXPECT_TRUE(answer.body().contains("<title>Authentication Failed</title>"));
  signIn();
  answer = callback("/auth/success?code=");
  EXPECT_EQ(answer.status(), 200);
  EXPECT_TRUE(answer.body().contains("<title>Authentication Successful</title>"));
  EXPECT_TRUE(answer.body().contains("window.close()"));
  EXPECT_TRUE(answer.body().contains("Close Window"));
  // The error path never counts as success, signed in or not.
  EXPECT_EQ(callback(ofFlow("/auth/error")).status(), 400);
  EXPECT_EQ(bars, QStringList{"Social login failed"});
}

constexpr char kBinary[] = "\x00\x01\xff\xfe GET \x80 HTTP/1.1\r\n\r\n";

TEST_F(CallbackServer, BadRequestsAreClosedAndTheServerGoesOn) {
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  const std::vector<Case> cases{
      {"100 KB request line", "GET /" + QByteArray(100 * 1024, 'a') + " HTTP/1.1\r\n\r\n"},
      {"binary bytes", QByteArray(kBinary, sizeof(kBinary) - 1)},
      {"no version", "GET /auth/success?code=x\r\n\r\n"},
      {"control byte in the target", "GET /auth/success?code=\x01 HTTP/1.1\r\n\r\n"},
  };
  for (const Case& c : cases) {
    const RawAnswer answer = raw(c.bytes);
    EXPECT_TRUE(answer.closed) << c.what;
    EXPECT_EQ(answer.status(), 0) << c.what;
    EXPECT_TRUE(serverAnswers()) << c.what;
  }
  EXPECT_EQ(exchanges(), 0);

  // A head that never ends is closed after 10 s on the clock.
  const int timersBefore = fakeClock().pendingTimers();
  QTcpSocket slow;
  slow.connectToHost(QHostAddress::LocalHost, callbackPort());
  ASSERT_TRUE(slow.waitForConnected(2000));
  slow.write("GET /auth/success?code=slow HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  // Accepted: its head's time limit runs.
  ASSERT_TRUE(waitUntil([&] { return fakeClock().pendingTimers() > timersBefore; }));
  holdStill(20);  // an early close would come meanwhile
  EXPECT_EQ(slow.state(), QAbstractSocket::ConnectedState);
  fakeClock().advance(OAuthCallbackServer::kHeadLimitMs);
  EXPECT_TRUE(waitUntil([&] { return slow.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_TRUE(serverAnswers());
}

// Idle connections cannot lock the browser out: at the cap a new one pushes out the oldest that has
// not sent its head, and a connection whose request is being handled stays.
TEST_F(CallbackServer, AtMostSixteenConnectionsAndIdleOnesMakeWay) {
  server->holdNext("/auth/oauth/exchange");
  QTcpSocket handled;
  handled.connectToHost(QHostAddress::LocalHost, callbackPort());
  ASSERT_TRUE(handled.waitForConnected(2000));
  handled.write("GET " + ofFlow("/auth/success?code=held") + " HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(waitUntil([&] { return exchanges() == 1; }));

  std::vector<std::unique_ptr<QTcpSocket>> idle;
  for (int i = 0; i < 50; ++i) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, callbackPort());
    ASSERT_TRUE(socket->waitForConnected(2000));
    socket->write("GET /auth/success?code=idle HTTP/1.1\r\n");
    idle.push_back(std::move(socket));
    processEvents(5);
  }
  std::vector<int> open;
  const auto openIdle = [&] {
    open.clear();
    for (int i = 0; i < 50; ++i)
      if (idle[i]->state() == QAbstractSocket::ConnectedState) open.push_back(i);
    return open.size();
  };
  // The pushed-out ones see their close.
  EXPECT_TRUE(waitUntil([&] { return openIdle() <= static_cast<size_t>(OAuthCallbackServer::kMaxConnections - 1); }));
  // The handled request holds one place; the newest idle ones hold the others.
  ASSERT_EQ(open.size(), static_cast<size_t>(OAuthCallbackServer::kMaxConnections - 1));
  EXPECT_EQ(open.front(), 50 - (OAuthCallbackServer::kMaxConnections - 1));
  EXPECT_EQ(handled.state(), QAbstractSocket::ConnectedState);
  // With every place taken, a callback still gets in and is answered.
  EXPECT_TRUE(serverAnswers());
  server->releaseHeld();
  EXPECT_TRUE(waitUntil([&] { return handled.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_TRUE(handled.readAll().startsWith("HTTP/1.1 400"));
}

TEST_F(CallbackServer, RequestsWaitTogether) {
  server->delayNext("/auth/oauth/exchange", 300);
  QTcpSocket first;
  first.connectToHost(QHostAddress::LocalHost, callbackPort());
  ASSERT_TRUE(first.waitForConnected(2000));
  first.write("GET " + ofFlow("/auth/success?code=slow-one") + " HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(waitUntil([&] { return exchanges() == 1; }));
  // While the first waits for its exchange, another request is answered.
  EXPECT_TRUE(serverAnswers());
  EXPECT_TRUE(waitUntil([&] { return first.state() == QAbstractSocket::UnconnectedState || first.bytesAvailable() > 0; }));
}

class CallbackPorts : public SocialFixture {};

TEST_F(CallbackPorts, FallsBackToTheFirstFreePortAndTriesAgainAfterFailing) {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 8082)) GTEST_SKIP() << "port 8082 is taken on this machine";
  probe.close();
  QList<quint16> tried;
  OAuthCallbackServer::setBinderForTesting([&](QTcpServer& s, const QHostAddress& address, quint16 p) {
    tried.append(p);
    if (p == 0 || p == 8081) return false;
    return s.listen(address, p);
  });
  loadProviders();
  startGoogle();
  EXPECT_EQ(tried, (QList<quint16>{0, 8081, 8082}));
  EXPECT_EQ(callbackPort(), 8082);
  EXPECT_TRUE(opener->requested.last().toString(QUrl::FullyEncoded).contains("127.0.0.1%3A8082%2Fauth%2Fsuccess"));
  EXPECT_TRUE(log.contains("Port 8081 also busy, trying next..."));
}

TEST_F(CallbackPorts, NoFreePortOpensNothingAndTheNextCallBindsAgain) {
  bool refuse = true;
  OAuthCallbackServer::setBinderForTesting([&](QTcpServer& s, const QHostAddress& address, quint16 p) {
    return refuse ? false : s.listen(address, p);
  });
  loadProviders();
  EXPECT_FALSE(await(social->startSocialLogin(QStringLiteral("google"))));
  EXPECT_TRUE(opener->requested.isEmpty());
  EXPECT_TRUE(log.contains("Port 8100 also busy, trying next..."));
  EXPECT_TRUE(log.contains("No available ports found for OAuth callback server"));
  EXPECT_FALSE(social->isSignInPending());
  refuse = false;
  startGoogle();
  EXPECT_NE(callbackPort(), 0);
  EXPECT_FALSE(opener->requested.last().toString(QUrl::FullyEncoded).contains("8080"));
}

}  // namespace
}  // namespace scrivo::test
