// The statistics client inside the application root: made at the first sign-in, refreshed for "7d"
// on session changes (once per frame), emptied at sign-out.
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "main_backend/global_hotkey_manager.h"
#include "main_backend/scrivo_app.h"
#include "services/locale_service.h"
#include "services/stats_service.h"
#include "services/theme_service.h"
#include "utils/detached_task.h"
#include "support/auth_fixture.h"

namespace scrivo::test {
namespace {

class StatsInContainer : public AuthFixture {
 public:
  void SetUp() override {
    AuthFixture::SetUp();
    GlobalHotkeyManager::resetForTesting();
  }
  void TearDown() override {
    settle();
    app.reset();
    GlobalHotkeyManager::resetForTesting();
    AuthFixture::TearDown();
  }

  // Runs what is due on the clock and the event loop until every task started in the background
  // (the container's refreshes) has ended.
  void settle() {
    fakeClock().runDue();
    EXPECT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::RunDue)) << log.joined().toStdString();
    fakeClock().runDue();
  }

  int statsRequests() const {
    int count = 0;
    for (const auto& request : server->requestLog())
      if (request.path == QStringLiteral("/api/stats/user")) {
        EXPECT_EQ(request.query, QStringLiteral("period=7d"));
        ++count;
      }
    return count;
  }

  std::unique_ptr<ScrivoApp> app;
};

TEST_F(StatsInContainer, SignInRefreshesSessionChangesRefreshOncePerFrameSignOutClears) {
  signIn();
  auth.reset();  // only the stored session stays
  AppBootstrapData data{std::make_unique<ThemeService>(), std::make_unique<LocaleService>()};
  app = std::make_unique<ScrivoApp>(std::move(data));
  EXPECT_EQ(app->services().find<StatsService>(), nullptr);
  app->shellShown();
  ASSERT_TRUE(waitUntil([&] {
    fakeClock().runDue();
    auto* stats = app->services().find<StatsService>();
    return stats && stats->userStatsPeriod() == QStringLiteral("7d") && app->shell().servicesConfigured();
  }, WaitClock::Stopped, 10000)) << log.joined().toStdString();
  settle();
  EXPECT_GE(statsRequests(), 1);
  StatsService& stats = *app->services().find<StatsService>();

  server->clearLog();
  AuthService& session = app->services().get<AuthService>();
  Q_EMIT session.changed();
  Q_EMIT session.changed();
  Q_EMIT session.changed();
  ASSERT_TRUE(waitUntil([&] { fakeClock().runDue(); return statsRequests() >= 1; }));
  settle();
  holdStill(100, WaitClock::RunDue);  // a second refresh would go out meanwhile
  EXPECT_EQ(statsRequests(), 1);

  runDetached(session.signOut(), QStringLiteral("Sign-out failed"));
  ASSERT_TRUE(waitUntil([&] { fakeClock().runDue(); return !stats.userStats().has_value(); })) << log.joined().toStdString();
  settle();
  EXPECT_FALSE(stats.userStats().has_value());
  EXPECT_EQ(app->services().find<StatsService>(), &stats);
}

}  // namespace
}  // namespace scrivo::test
