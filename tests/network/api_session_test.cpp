// The general API client's 401 path with the real session service: a refresh that the backend
// refuses ends the session, one that gets no answer keeps it.
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "network_fixture.h"
#include "services/api_service.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

class ApiSession : public NetworkFixture {};

TEST_F(ApiSession, AFailedRefreshSignsOutOnlyWhenTheBackendRefusedTheSession) {
  enum Kind { Dropped, Stalled, ServerError, Revoked };
  struct Case {
    const char* name;
    Kind kind;
    bool keepsSession;
  };
  const Case cases[] = {
      {"refresh connection dropped", Dropped, true},
      {"refresh timed out", Stalled, true},
      {"refresh answered 500", ServerError, true},
      {"session revoked", Revoked, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpFresh();
    signIn();
    const QString access = stored("access_token");
    switch (c.kind) {
      case Dropped: state().dropRefreshConnections = true; break;
      case Stalled: server->stallNext("/api/auth/refresh-token"); break;
      case ServerError:
        server->failNext("/api/auth/refresh-token", 500, standin::Json{{"success", false}, {"message", "Internal error"}});
        break;
      case Revoked: state().revokeSessions("ada@example.com"); break;
    }
    server->failNext("/api/app/notification/active", 401, standin::Json{{"success", false}, {"message", "nope"}});
    ApiService api(*auth);
    Outcome outcome;
    auto running = track(api.getActiveNotification(), outcome);
    if (c.kind == Stalled) {
      ASSERT_TRUE(waitUntil([&] { return server->requestsTo("/api/auth/refresh-token").size() == 1; }));
      fakeClock().advance(30'000);
    }
    ASSERT_TRUE(waitUntil([&] { return outcome.done; }));
    EXPECT_EQ(outcome.failure, "ApiException(401): Authentication failed");
    EXPECT_EQ(auth->isAuthenticated(), c.keepsSession);
    EXPECT_EQ(stored("access_token"), c.keepsSession ? access : QString());
    EXPECT_EQ(server->requestsTo("/api/auth/signout").size(), 0);
  }
}

}  // namespace
