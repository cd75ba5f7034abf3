// ApiService, the shared headers and the notification fetch against the stand-in.
#include <gtest/gtest.h>

#include "core_routes.h"
#include "fakes/fake_auth_session.h"
#include "services/api_service.h"
#include "services/app_notification_service.h"
#include "services/request_headers.h"
#include "standin_tokens.h"
#include "support/async.h"
#include "support/standin_fixture.h"
#include "utils/errors.h"

using namespace scrivo;
using scrivo::test::TestCertificates;

namespace {

class ApiServiceTest : public test::StandinFixture {
 protected:
  void SetUp() override {
    const auto& certificate = TestCertificates::instance().selfSignedV3Ec;
    startStandin(certificate, certificate.opensslSpkiPin);
  }

  template <typename T>
  QString failureOf(QCoro::Task<T> task) {
    try {
      test::await(std::move(task));
      return {};
    } catch (const ScrivoError& error) {
      return error.toString();
    }
  }

  test::FakeAuthSession session;
};

TEST_F(ApiServiceTest, BadRepliesEndInTheirErrorsWhateverTheStatus) {
  struct Case {
    int status;
    QByteArray body;
    QString expected;
  };
  const Case cases[] = {
      {500, R"({"success":false,"message":"Server down"})", "ApiException(500): Server down"},
      {404, R"({"success":false})", "ApiException(404): Request failed"},
      {400, R"({"message":null})", "ApiException(400): Request failed"},
      {409, R"({"message":5})", "Expected a text, got a whole number"},
      {502, "<html>Bad gateway</html>", "FormatException: Unexpected character (at character 1)"},
      {200, "", "FormatException: Unexpected end of input (at character 1)"},
      {200, "[1,2]", "Expected an object, got a list"},
      {200, "\"text\"", "Expected an object, got a text"},
      {200, QByteArray(100000, '[') + QByteArray(100000, ']'), "FormatException: Nesting too deep"},
  };
  for (const auto& c : cases) {
    server->failNextRaw("/api/app/notification/active", c.status, c.body, "application/json");
    EXPECT_EQ(failureOf(ApiService(session).getActiveNotification()), c.expected) << c.body.left(40).toStdString();
  }
  EXPECT_EQ(session.refreshCalls, 0);
}

TEST_F(ApiServiceTest, UnauthorizedRefreshesOnceAndSignsOutWhenThatFails) {
  session.accessToken = "expired";
  for (bool refreshWorks : {true, false}) {
    session.refreshSucceeds = refreshWorks;
    session.refreshCalls = 0;
    // The notification fetch sends no token, yet a 401 still goes to the session.
    server->failNext("/api/app/notification/active", 401, standin::Json{{"message", "nope"}});
    EXPECT_EQ(failureOf(ApiService(session).getActiveNotification()),
              refreshWorks ? "ApiException(401): Token expired, please retry" : "ApiException(401): Authentication failed");
    EXPECT_EQ(session.refreshCalls, 1);
    EXPECT_EQ(session.signOutCalls, refreshWorks ? 0 : 1);
  }
  EXPECT_EQ(server->requestsTo("/api/app/notification/active").size(), 2);
}

TEST_F(ApiServiceTest, SharedHeadersCarryTheTokenOnlyWhenThereIsOne) {
  EXPECT_EQ(test::await(buildRequestHeaders(session)), (HttpHeaders{{"Content-Type", "application/json"}}));
  session.accessToken = "tok-1";
  EXPECT_EQ(test::await(buildRequestHeaders(session)),
            (HttpHeaders{{"Content-Type", "application/json"}, {"Authorization", "Bearer tok-1"}}));
}

TEST_F(ApiServiceTest, ContentReportSendsItsMembersInOrderWithTheBearerToken) {
  session.accessToken = "tok-1";
  server->state<standin::IssuedTokens>().accessTokens.insert("tok-1");
  const Json metadata = Json{{"z", 1}, {"a", 1.0}};
  const struct {
    QString generated;
    std::string expectedBody;
  } cases[] = {
      {"  bad output \n",
       R"({"category":"harmful","description":"why","generatedContent":"  bad output \n","source":"settings",)"
       R"("metadata":{"z":1,"a":1.0},"platform":"macos","appVersion":"1.2.3"})"},
      {" \t\n",
       R"({"category":"harmful","description":"why","source":"settings","metadata":{"z":1,"a":1.0},)"
       R"("platform":"macos","appVersion":"1.2.3"})"},
  };
  for (const auto& c : cases) {
    server->clearLog();
    const Json reply = test::await(ApiService(session).reportAiContent("1.2.3", "harmful", "why", c.generated, metadata));
    EXPECT_EQ(reply.value("success", false), true);
    const auto log = server->requestsTo("/api/ai/content-reports");
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].body.toStdString(), c.expectedBody);
    EXPECT_EQ(log[0].header("Authorization"), "Bearer tok-1");
    EXPECT_EQ(log[0].header("Content-Type"), "application/json");
  }
  EXPECT_EQ(server->state<standin::ContentReportState>().reports.size(), 2);
}

TEST_F(ApiServiceTest, NotificationFetchSendsNoTokenAndKeepsOnlyShowableNotifications) {
  session.accessToken = "tok-1";
  const struct {
    const char* name;
    standin::Json notification;
    std::optional<QString> expectedId;
  } cases[] = {
      {"numeric id", standin::Json{{"id", 42}, {"title", "Hi"}, {"htmlContent", "<p>x</p>"}}, QString("42")},
      {"blank body", standin::Json{{"id", "n1"}, {"htmlContent", " \n\t "}}, std::nullopt},
      {"no id", standin::Json{{"htmlContent", "<p>x</p>"}}, std::nullopt},
      {"null", nullptr, std::nullopt},
      {"not an object", standin::Json::array({1}), std::nullopt},
  };
  for (const auto& c : cases) {
    server->state<standin::NotificationState>().active = c.notification;
    const auto notification =
        test::await(AppNotificationService(ApiService(session)).fetchActiveNotification());
    EXPECT_EQ(notification ? std::optional<QString>(notification->id) : std::nullopt, c.expectedId) << c.name;
  }
  for (const auto& entry : server->requestsTo("/api/app/notification/active")) {
    EXPECT_TRUE(entry.header("Authorization").isEmpty());
    EXPECT_EQ(entry.header("Content-Type"), "application/json");
  }
}

TEST(AppNotificationFromJson, TakesEveryValueByItsTextForm) {
  const AppNotification full = AppNotification::fromJson(Json::parse(
      R"({"id":7,"title":true,"htmlContent":"<b>x</b>","publishedAt":1.5,"updatedAt":"2026-01-01T00:00:00Z"})"));
  EXPECT_EQ(full.id, "7");
  EXPECT_EQ(full.title, "true");
  EXPECT_EQ(full.htmlContent, "<b>x</b>");
  EXPECT_EQ(full.publishedAt, QString("1.5"));
  EXPECT_EQ(full.updatedAt, QString("2026-01-01T00:00:00Z"));

  const AppNotification empty = AppNotification::fromJson(Json::parse(R"({"id":null,"publishedAt":null})"));
  EXPECT_EQ(empty.id, "");
  EXPECT_EQ(empty.title, "");
  EXPECT_EQ(empty.htmlContent, "");
  EXPECT_EQ(empty.publishedAt, std::nullopt);
  EXPECT_EQ(empty.updatedAt, std::nullopt);
}

}  // namespace
