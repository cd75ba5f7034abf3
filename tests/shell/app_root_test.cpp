// The application root over the real services: what exists after start, how session bursts reach
// the dependent services, and a stored session wiring the hotkeys.
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "main_backend/global_hotkey_manager.h"
#include "main_backend/scrivo_app.h"
#include "services/backend_text_transformer_service.h"
#include "services/locale_service.h"
#include "services/theme_service.h"
#include "shell/shell_test_support.h"
#include "support/auth_fixture.h"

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
    for (int i = 0; i < 40; ++i) {
      fakeClock().runDue();
      processEvents(5);
    }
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
  for (qsizetype seen = -1; seen != server->requestLog().size();) {
    seen = server->requestLog().size();
    for (int i = 0; i < 10; ++i) { fakeClock().runDue(); processEvents(50); }
  }
  server->clearLog();

  Q_EMIT session.changed();
  Q_EMIT session.changed();
  Q_EMIT session.changed();
  ASSERT_TRUE(waitUntil([&] { fakeClock().runDue(); return requestsEndingWith("/email-settings/style") >= 1 &&
                                     requestsEndingWith("/sounds/settings") >= 1; }, WaitClock::Stopped, 5000));
  for (int i = 0; i < 20; ++i) { fakeClock().runDue(); processEvents(); }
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
  for (int i = 0; i < 50; ++i) { fakeClock().runDue(); processEvents(); }
  EXPECT_EQ(log.lines().count(QStringLiteral("Service setup completed successfully")), 1) << log.joined().toStdString();
}

}  // namespace
}  // namespace scrivo::test
