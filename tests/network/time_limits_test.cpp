// Every backend call ends within its time limit when the stand-in never answers: the limit its own
// call gives, else the shared client's 30 seconds, counted on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "network_fixture.h"
#include "services/api_service.h"
#include "services/app_notification_service.h"
#include "services/backend_ai_service.h"
#include "services/email_reply_settings_service.h"
#include "services/sound_service.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

class TimeLimits : public NetworkFixture {
 public:
  void TearDown() override {
    keep.reset();
    NetworkFixture::TearDown();
  }

  // Runs the clock up to one millisecond before `limitMs` (the task must still wait), then to the
  // limit (the task must end).
  void expectEndsAt(const QString& stalledPath, qint64 limitMs, const Outcome& outcome) {
    ASSERT_TRUE(waitUntil([&] { return server->requestsTo(stalledPath).size() == 1; })) << log.joined().toStdString();
    fakeClock().advance(limitMs - 1);
    holdStill(30);
    EXPECT_FALSE(outcome.done) << "ended before its limit";
    fakeClock().advance(1);
    EXPECT_TRUE(waitUntil([&] { return outcome.done; })) << "still waiting at its limit";
  }

  std::shared_ptr<void> keep;  // the service a row's call runs on
};

const QString kTimedOut30 = QStringLiteral("TimeoutException after 0:00:30.000000: Future not completed");

TEST_F(TimeLimits, EachCallFailsAtItsLimitAgainstAStalledRoute) {
  struct Case {
    const char* name;
    QString path;
    qint64 limitMs;
    bool signedIn;
    std::function<QCoro::Task<>(TimeLimits&, Outcome&)> start;
    QString failure;  // what the call raised, "" when it answers without raising
    std::function<void(TimeLimits&)> check;
  };
  const Case cases[] = {
      {"token refresh", "/api/auth/refresh-token", 30'000, true,
       [](TimeLimits& t, Outcome& o) { return track(t.auth->refreshToken(), o); }, "",
       [](TimeLimits& t) {
         EXPECT_TRUE(t.log.contains("Token refresh error: " + kTimedOut30)) << t.log.joined().toStdString();
         // No answer is no refusal: the session stays, and the next refresh asks again.
         EXPECT_TRUE(t.auth->isAuthenticated());
         EXPECT_TRUE(await(t.auth->refreshToken()));
       }},
      {"sign-out", "/api/auth/signout", 30'000, true,
       [](TimeLimits& t, Outcome& o) { return track(t.auth->signOut(), o); }, "",
       [](TimeLimits& t) {
         EXPECT_TRUE(t.log.contains("Backend signout error: " + kTimedOut30));
         EXPECT_FALSE(t.auth->isAuthenticated());
         EXPECT_EQ(fakeSecureStorage().values().keys(), QStringList{"device_id"});
       }},
      {"sign-in", "/api/auth/signin", 15'000, false,
       [](TimeLimits& t, Outcome& o) {
         t.state().addUser("ada@example.com", "correct horse 1");
         return [](TimeLimits& fixture, Outcome& out) -> QCoro::Task<> {
           const AuthService::AccountResult result = co_await fixture.auth->signInWithResult("ada@example.com", "correct horse 1");
           out.failure = result.message.value_or(QString());
           out.done = true;
         }(t, o);
       },
       "Server connection timed out. Please try again.", [](TimeLimits& t) { EXPECT_FALSE(t.auth->isAuthenticated()); }},
      {"custom hotkey run", "/api/ai/custom-hotkey", 30'000, true,
       [](TimeLimits& t, Outcome& o) {
         auto ai = std::make_shared<BackendAIService>(*t.auth);
         t.keep = ai;
         const BackendAIService::Callback noop = []() -> QCoro::Task<> { co_return; };
         return track(ai->executeCustomHotkey("hk-1", "some text", noop, noop), o);
       },
       "Exception: Failed to execute custom hotkey: " + kTimedOut30, {}},
      {"sound settings", "/api/sounds/settings", 30'000, true,
       [](TimeLimits& t, Outcome& o) {
         auto sounds = std::make_shared<SoundService>(*t.auth);
         t.keep = sounds;
         return track(sounds->fetchSoundSettings(), o);
       },
       kTimedOut30, {}},
      {"e-mail reply style", "/api/email-settings/style", 30'000, true,
       [](TimeLimits& t, Outcome& o) {
         auto style = std::make_shared<EmailReplySettingsService>(*t.auth);
         t.keep = style;
         return track(style->fetchFromServer(), o);
       },
       "", [](TimeLimits& t) { EXPECT_TRUE(t.log.contains("Failed to fetch email reply style: " + kTimedOut30)); }},
      {"notification", "/api/app/notification/active", 30'000, true,
       [](TimeLimits& t, Outcome& o) {
         auto notifications = std::make_shared<AppNotificationService>(ApiService(*t.auth));
         t.keep = notifications;
         return track(notifications->fetchActiveNotification(), o);
       },
       kTimedOut30, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    keep.reset();
    SetUpFresh();
    if (c.signedIn) signIn();
    server->stallNext(c.path);
    Outcome outcome;
    auto running = c.start(*this, outcome);
    expectEndsAt(c.path, c.limitMs, outcome);
    EXPECT_EQ(outcome.failure, c.failure);
    if (c.check) c.check(*this);
  }
}

TEST_F(TimeLimits, AStalledRefreshReleasesEveryCallerSharingItAtItsLimit) {
  signIn();
  state().expireAccessTokens();
  server->stallNext("/api/auth/refresh-token");
  // A 401 path (the profile fetch) and a direct refresh wait for the same refresh.
  Outcome profile, refresh;
  AuthService::AccountResult profileReply{.success = true};
  auto first = [](AuthService& service, AuthService::AccountResult& reply, Outcome& out) -> QCoro::Task<> {
    reply = co_await service.getUserProfile();
    out.done = true;
  }(*auth, profileReply, profile);
  ASSERT_TRUE(waitUntil([&] { return server->requestsTo("/api/auth/refresh-token").size() == 1; }));
  auto second = track(auth->refreshToken(), refresh);
  expectEndsAt("/api/auth/refresh-token", 30'000, refresh);
  EXPECT_TRUE(waitUntil([&] { return profile.done; }));
  EXPECT_FALSE(profileReply.success);
  EXPECT_EQ(server->requestsTo("/api/auth/refresh-token").size(), 1);

  // The session stayed; the next 401 path refreshes anew and gets its answer.
  ASSERT_TRUE(auth->isAuthenticated());
  ASSERT_TRUE(await(auth->getUserProfile()).success);
  EXPECT_EQ((*auth->user())["email"], "ada@example.com");
  EXPECT_EQ(server->requestsTo("/api/auth/refresh-token").size(), 2);
}

}  // namespace
