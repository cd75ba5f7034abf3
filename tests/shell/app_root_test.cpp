// The application root over the real services: what exists after start, how session bursts reach
// the dependent services, and a stored session wiring the hotkeys.
#include <coroutine>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "fakes/test_platform.h"
#include "main_backend/global_hotkey_manager.h"
#include "main_backend/scrivo_app.h"
#include "platform/platform.h"
#include "platform/secure_storage.h"
#include "services/auth_service.h"
#include "services/backend_text_transformer_service.h"
#include "services/locale_service.h"
#include "services/theme_service.h"
#include "shell/shell_test_support.h"
#include "support/auth_fixture.h"
#include "utils/detached_task.h"

namespace scrivo::test {
namespace {

class AppRoot : public AuthFixture {
 public:
  void SetUp() override {
    AuthFixture::SetUp();
    GlobalHotkeyManager::resetForTesting();
  }
  void TearDown() override {
    // Requests still on their way finish before their services go.
    EXPECT_TRUE(backgroundTasksEnded()) << log.joined().toStdString();
    app.reset();
    GlobalHotkeyManager::resetForTesting();
    AuthFixture::TearDown();
  }

  // Signs in through a first session service and leaves only the stored session behind.
  void storeSession() {
    signIn();
    auth.reset();
  }

  void startApp() {
    AppBootstrapData data{std::make_unique<ThemeService>(), std::make_unique<LocaleService>()};
    app = std::make_unique<ScrivoApp>(std::move(data));
  }

  void showFirstFrame() {
    app->shellShown();
    processEvents();
  }

  // Runs what is due on the clock and the event loop until every task started in the background has
  // ended.
  ::testing::AssertionResult backgroundTasksEnded() {
    return waitUntil([] { return detachedTasksRunning() == 0; }, WaitClock::RunDue);
  }

  int requestsEndingWith(const QString& path) const {
    int count = 0;
    for (const auto& request : server->requestLog())
      if (request.path.endsWith(path)) ++count;
    return count;
  }

  std::unique_ptr<ScrivoApp> app;
};

TEST_F(AppRoot, AfterStartOnlyTheGivenSessionAndTrayServicesExist) {
  startApp();
  // Besides these, only social sign-in may exist: the shell attaches it to the URL scheme handler as
  // it starts. None of the user's services is made while nobody is signed in.
  const QStringList atStart{"ThemeService", "LocaleService", "AuthService", "TrayService"};
  const auto onlyTheseAndSocial = [&] {
    QStringList created = app->services().createdServices();
    created.removeAll(QStringLiteral("SocialAuthService"));
    return created;
  };
  EXPECT_EQ(onlyTheseAndSocial(), atStart);
  // Signed out, the first frame creates none of the user's services.
  showFirstFrame();
  ASSERT_TRUE(waitUntil([&] { fakeClock().runDue(); return app->shell().screen() != QStringLiteral("NetworkIssuePage"); }));
  EXPECT_EQ(onlyTheseAndSocial(), atStart);
  EXPECT_EQ(app->shell().screen(), QStringLiteral("SignInPage"));
}

TEST_F(AppRoot, SessionNotificationsOfOneFrameUpdateEachDependentServiceOnce) {
  storeSession();
  startApp();
  AuthService& session = app->services().get<AuthService>();
  ASSERT_TRUE(waitUntil([&] { fakeClock().runDue(); return session.isAuthenticated(); }));
  auto& transformer = app->services().get<BackendTextTransformerService>();
  ASSERT_TRUE(waitUntil([&] { fakeClock().runDue(); return requestsEndingWith("/email-settings/style") >= 1; }));
  // Let the start-up's own fetches (the reload of the user's data) finish before counting.
  ASSERT_TRUE(backgroundTasksEnded()) << log.joined().toStdString();
  server->clearLog();

  Q_EMIT session.changed();
  Q_EMIT session.changed();
  Q_EMIT session.changed();
  ASSERT_TRUE(waitUntil([&] { fakeClock().runDue(); return requestsEndingWith("/email-settings/style") >= 1 &&
                                     requestsEndingWith("/sounds/settings") >= 1; }, WaitClock::Stopped, 5000));
  holdStill(100, WaitClock::RunDue);  // a second update would go out meanwhile
  EXPECT_EQ(requestsEndingWith("/email-settings/style"), 1);
  EXPECT_EQ(requestsEndingWith("/sounds/settings"), 1);
  EXPECT_EQ(&app->services().get<BackendTextTransformerService>(), &transformer);
}

TEST_F(AppRoot, AStoredSessionShowsHomeAndWiresTheHotkeyManagerOnce) {
  storeSession();
  startApp();
  showFirstFrame();
  ASSERT_TRUE(waitUntil([&] { fakeClock().runDue(); return app->shell().servicesConfigured(); }, WaitClock::Stopped, 10000)) << log.joined().toStdString();
  EXPECT_EQ(app->shell().screen(), QStringLiteral("BackendHomePage"));
  auto* transformer = app->services().find<BackendTextTransformerService>();
  ASSERT_NE(transformer, nullptr);
  EXPECT_EQ(GlobalHotkeyManager::textTransformerService(), transformer);
  EXPECT_TRUE(GlobalHotkeyManager::isRegistered());
  // Later session notifications (profile refreshes of the same user) do not wire again.
  ASSERT_TRUE(backgroundTasksEnded()) << log.joined().toStdString();
  EXPECT_EQ(log.lines().count(QStringLiteral("Service setup completed successfully")), 1) << log.joined().toStdString();
}

// A keychain that answers no read until the test lets it, as one behind an unlock prompt.
class HeldKeychain : public SecureStorage {
 public:
  QCoro::Task<std::optional<QString>> read(QString key) override {
    struct Held {
      HeldKeychain* keychain;
      bool await_ready() const noexcept { return keychain->released_; }
      void await_suspend(std::coroutine_handle<> handle) { keychain->held_.push_back(handle); }
      void await_resume() const noexcept {}
    };
    co_await Held{this};
    co_return co_await store.read(std::move(key));
  }
  QCoro::Task<> write(QString key, QString value) override { return store.write(std::move(key), std::move(value)); }
  QCoro::Task<> remove(QString key) override { return store.remove(std::move(key)); }
  MemorySecureStorage store;

  void release() {
    released_ = true;
    for (std::coroutine_handle<> handle : std::exchange(held_, {})) handle.resume();
  }

 private:
  std::vector<std::coroutine_handle<>> held_;
  bool released_ = false;
};

// The start holds the root's view until the stored session is known, so that the view's first screen
// is the session's; a keychain that does not answer holds it no longer than the limit.
TEST_F(AppRoot, TheViewWaitsForTheStoredSessionUntilItLoadsOrTheLimitPasses) {
  storeSession();
  startApp();
  EXPECT_TRUE(await(app->waitForStoredSession(2000)));
  EXPECT_EQ(app->shell().screen(), QStringLiteral("BackendHomePage"));
  app.reset();

  auto keychain = std::make_shared<HeldKeychain>();
  for (const char* key : {AuthService::kAccessTokenKey, AuthService::kRefreshTokenKey, AuthService::kUserDataKey})
    await(keychain->store.write(QString::fromLatin1(key), await(fakeSecureStorage().read(QString::fromLatin1(key))).value_or(QString())));
  Platform::provide<SecureStorage>(keychain);
  startApp();
  std::optional<bool> loaded;
  auto wait = [&]() -> QCoro::Task<> { loaded = co_await app->waitForStoredSession(2000); };
  auto waiting = wait();
  fakeClock().advance(1999);
  processEvents();
  EXPECT_FALSE(loaded.has_value());
  fakeClock().advance(1);
  ASSERT_TRUE(waitUntil([&] { return loaded.has_value(); }));
  EXPECT_FALSE(*loaded);
  EXPECT_FALSE(app->services().get<AuthService>().isAuthenticated());
  // The late answer still signs the user in.
  keychain->release();
  EXPECT_TRUE(waitUntil([&] { return app->services().get<AuthService>().isAuthenticated(); })) << log.joined().toStdString();
}

}  // namespace
}  // namespace scrivo::test
