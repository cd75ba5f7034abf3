// What the shared client does with redirects, replies cut off in their body, and replies larger
// than their limit, against the pinned stand-in.
#include <gtest/gtest.h>

#include "network_fixture.h"
#include "services/api_service.h"
#include "services/app_notification_service.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

class Redirects : public NetworkFixture {};

TEST_F(Redirects, AnApiRequestGetsTheRedirectAsItsReplyAndTheTargetHearsNothing) {
  struct Case {
    int status;
    QByteArray method;
    QByteArray body;
  };
  const Case cases[] = {
      {302, "GET", {}},
      {307, "GET", {}},
      {302, "POST", R"({"email":"ada@example.com","password":"correct horse 1"})"},
      {307, "POST", R"({"email":"ada@example.com","password":"correct horse 1"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    SCOPED_TRACE(c.method.toStdString());
    server->redirectNext("/api/things", c.status, otherUrl("/api/things"));
    const HttpResponse response = await(AppHttp::client().send(
        c.method, apiUrl("/things"), {{"Content-Type", "application/json"}, {"Authorization", "Bearer secret-1"}}, c.body));
    EXPECT_EQ(response.statusCode, c.status);
    EXPECT_EQ(response.header("Location"), otherUrl("/api/things"));
  }

  // The session service's sign-in meets a 307 that would hand its password on.
  state().addUser("ada@example.com", "correct horse 1");
  server->redirectNext("/api/auth/signin", 307, otherUrl("/api/auth/signin"));
  const auto result = await(auth->signInWithResult("ada@example.com", "correct horse 1"));
  EXPECT_FALSE(result.success);
  EXPECT_FALSE(auth->isAuthenticated());

  holdStill(50);  // a followed redirect would reach the other server meanwhile
  EXPECT_TRUE(other.requestLog().isEmpty());
}

TEST_F(Redirects, ADownloadFollowsButCarriesTheUserOnlyToItsOwnOrigin) {
  struct Case {
    const char* name;
    int status;
    bool sameOrigin;
  };
  const Case cases[] = {
      {"302 to another origin", 302, false},
      {"307 to another origin", 307, false},
      {"302 on the same server", 302, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Server& target = c.sameOrigin ? *server : other;
    const QByteArray location =
        c.sameOrigin ? QByteArray("/api/storage/beep.mp3") : otherUrl("/api/storage/beep.mp3");
    server->redirectNext("/api/sounds/file/beep.mp3", c.status, location);
    target.failNextRaw("/api/storage/beep.mp3", 200, "sound bytes", "audio/mpeg");
    target.clearLog();

    const HttpResponse response = await(AppHttp::client().download(
        apiUrl("/sounds/file/beep.mp3"), {{"Authorization", "Bearer secret-2"}}, 5 * 1024 * 1024));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "sound bytes");
    const auto arrived = target.requestsTo("/api/storage/beep.mp3");
    ASSERT_EQ(arrived.size(), 1);
    EXPECT_EQ(arrived[0].method, "GET");
    EXPECT_EQ(arrived[0].header("Authorization"), c.sameOrigin ? QByteArray("Bearer secret-2") : QByteArray());
  }

  // Never to plain http, wherever it points.
  server->redirectNext("/api/sounds/file/beep.mp3", 302, "http://127.0.0.2:9/beep.mp3");
  Outcome refused;
  auto run = track(AppHttp::client().download(apiUrl("/sounds/file/beep.mp3"), {}, 1024), refused);
  ASSERT_TRUE(waitUntil([&] { return refused.done; }));
  EXPECT_TRUE(refused.failure.startsWith("Bad state: Plain HTTP is refused for every host")) << refused.failure.toStdString();
}

class Replies : public NetworkFixture {};

TEST_F(Replies, AConnectionThatBreaksAfterTheStatusLineIsASocketException) {
  const QString expected =
      QStringLiteral("SocketException: Connection closed while receiving data, address = 127.0.0.2, port = %1").arg(port);
  server->shortReplyNext("/api/health", 100, "12345");
  Outcome plain;
  auto first = track(AppHttp::client().get(apiUrl("/health")), plain);
  ASSERT_TRUE(waitUntil([&] { return plain.done; }));
  EXPECT_EQ(plain.failure, expected);

  // A partial JSON body reaches no decoder: the caller sees the broken connection.
  server->shortReplyNext("/api/app/notification/active", 100, R"({"success":tr)");
  AppNotificationService notifications{ApiService(*auth)};
  Outcome notification;
  auto second = track(notifications.fetchActiveNotification(), notification);
  ASSERT_TRUE(waitUntil([&] { return notification.done; }));
  EXPECT_EQ(notification.failure, expected);
}

TEST_F(Replies, AnAnnouncedSizeOverTheLimitStopsTheTransferBeforeTheBody) {
  // 600 MB announced, and the connection held open: only the header can end this request in time.
  server->shortReplyNext("/api/app/download/1", 600LL * 1024 * 1024, {}, true);
  Outcome download;
  auto run = track(AppHttp::client().download(apiUrl("/app/download/1"), {}, 512LL * 1024 * 1024), download);
  ASSERT_TRUE(waitUntil([&] { return download.done; }));
  EXPECT_EQ(download.failure, "ReplyTooLargeException: reply larger than 536870912 bytes");

  // Any reply has a limit, announced or not.
  server->failNextRaw("/api/health", 200, QByteArray(2048, 'x'), "application/json");
  HttpRequest request;
  request.method = "GET";
  request.url = apiUrl("/health");
  request.maxBodyBytes = 1024;
  Outcome capped;
  auto second = track(AppHttp::client().perform(request), capped);
  ASSERT_TRUE(waitUntil([&] { return capped.done; }));
  EXPECT_EQ(capped.failure, "ReplyTooLargeException: reply larger than 1024 bytes");

  // Without an announced size, the bytes received end the transfer.
  server->shortReplyNext("/api/sounds/file/long.mp3", -1, QByteArray(8192, 'x'));
  Outcome received;
  auto third = track(AppHttp::client().download(apiUrl("/sounds/file/long.mp3"), {}, 1024), received);
  ASSERT_TRUE(waitUntil([&] { return received.done; }));
  EXPECT_EQ(received.failure, "ReplyTooLargeException: reply larger than 1024 bytes");
  // The same reply within the limit arrives whole: its end is the closed connection.
  server->shortReplyNext("/api/sounds/file/long.mp3", -1, QByteArray(512, 'x'));
  const HttpResponse whole = await(AppHttp::client().download(apiUrl("/sounds/file/long.mp3"), {}, 1024));
  EXPECT_EQ(whole.body, QByteArray(512, 'x'));
}

}  // namespace
