#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "main_backend/startup.h"
#include "shell/shell_test_support.h"
#include "support/log_capture.h"
#include "utils/errors.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

TEST(NetworkMarkers, ClassifyTheStartupFailures) {
  struct Case {
    QString error;
    bool network;
  };
  const Case cases[] = {
      {"Bad state: Certificate pinning failed: SocketException: Connection refused (OS Error: Connection refused, errno = 111)", true},
      {"Bad state: Certificate pinning failed: HandshakeException: Handshake error in client", true},
      {"Bad state: Certificate pinning failed: TimeoutException after 0:00:15.000000: certificate check timed out", true},
      {"SocketException: Failed host lookup: 'api.scrivo.app'", true},
      {"Network is unreachable", true},
      {"Bad state: Certificate pinning validation failed for api.scrivo.app. Observed SPKI pin: ab, observed cert pin: cd.", false},
      {"Bad state: Insecure API URL in BACKEND_URL: \"http://localhost/api\". Use HTTPS for non-local environments.", false},
      {"Bad state: Strict certificate pinning is enabled but no pins were provided. Set BACKEND_CERT_SPKI_PINS (preferred) or BACKEND_CERT_PINS.", false},
      // A host name holding a marker counts too: the test is a plain substring test.
      {"Bad state: Invalid URL in BACKEND_URL: \"https://tls.example\"", true},
  };
  for (const Case& c : cases) EXPECT_EQ(looksLikeNetworkStartupError(c.error), c.network) << c.error.toStdString();
}

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHome_ = qgetenv("HOME");
    qputenv("HOME", home_.path().toUtf8());
    StartupSteps::current() = {};
    StartupSteps::current().validateBackendCertificatePinning = [this]() -> QCoro::Task<> {
      attemptsAt << fakeClock().nowMs();
      if (checkDurationMs > 0) co_await delay(checkDurationMs);
      if (!failures.isEmpty()) throw StateError(failures.takeFirst());
    };
  }
  void TearDown() override {
    StartupSteps::current() = {};
    qputenv("HOME", savedHome_);
  }

  std::unique_ptr<StartupErrorController> errorScreen(const QString& error) {
    auto screen = std::make_unique<StartupErrorController>(error, looksLikeNetworkStartupError(error), ThemeService::ThemeMode::System);
    QObject::connect(screen.get(), &StartupErrorController::started,
                     [this](std::shared_ptr<AppBootstrapData> data) {
                       ++started;
                       EXPECT_TRUE(data && data->themeService && data->localeService);
                     });
    return screen;
  }

  const QString refused = "Certificate pinning failed: SocketException: Connection refused";
  const QString mismatch = "Certificate pinning validation failed for api.scrivo.app. Observed SPKI pin: ab, observed cert pin: cd.";
  QStringList failures;
  QList<qint64> attemptsAt;
  qint64 checkDurationMs = 0;
  int started = 0;
  QTemporaryDir home_;
  QByteArray savedHome_;
  LogCapture log;
};

TEST_F(Startup, NetworkFailureIsRetriedEveryTenSecondsUntilTheRootStarts) {
  failures = {refused};
  const qint64 t0 = fakeClock().nowMs();
  auto screen = errorScreen("Bad state: " + refused);
  EXPECT_TRUE(screen->isNetworkError());
  fakeClock().advance(9'999);
  EXPECT_TRUE(attemptsAt.isEmpty());
  fakeClock().advance(1);
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(screen->retryTimerRunning());
  EXPECT_TRUE(log.contains("Startup retry failed: Bad state: " + refused));
  fakeClock().advance(10'000);  // the backend is reachable now
  EXPECT_EQ(started, 1);
  EXPECT_EQ(attemptsAt, QList<qint64>({t0 + 10'000, t0 + 20'000}));
  EXPECT_FALSE(screen->retryTimerRunning());
  fakeClock().advance(60'000);
  EXPECT_EQ(attemptsAt.size(), 2);
}

TEST_F(Startup, PinMismatchIsFinal) {
  auto screen = errorScreen("Bad state: " + mismatch);
  EXPECT_FALSE(screen->isNetworkError());
  fakeClock().advance(120'000);
  EXPECT_TRUE(attemptsAt.isEmpty());
  EXPECT_EQ(screen->errorMessage(), "Bad state: " + mismatch);
}

TEST_F(Startup, RetryFailingWithAnotherKindOfErrorEndsTheRetries) {
  failures = {mismatch};
  auto screen = errorScreen("Bad state: " + refused);
  fakeClock().advance(10'000);
  EXPECT_FALSE(screen->isNetworkError());
  EXPECT_EQ(screen->errorMessage(), "Bad state: " + mismatch);
  EXPECT_FALSE(screen->retryTimerRunning());
  fakeClock().advance(60'000);
  EXPECT_EQ(attemptsAt.size(), 1);
  EXPECT_EQ(started, 0);
}

TEST_F(Startup, TickDuringARunningRetryIsDropped) {
  failures = {refused};
  checkDurationMs = 15'000;
  auto screen = errorScreen("Bad state: " + refused);
  fakeClock().advance(10'000);
  EXPECT_TRUE(screen->retrying());
  screen->retryStartup();       // the page's retry action while one runs
  fakeClock().advance(10'000);  // the tick at 20 s
  EXPECT_EQ(attemptsAt.size(), 1);
  fakeClock().advance(5'000);   // the first retry ends (still refused)
  EXPECT_FALSE(screen->retrying());
  fakeClock().advance(5'000);
  EXPECT_EQ(attemptsAt.size(), 2);
  failures.clear();
  fakeClock().advance(15'000);  // the second retry succeeds
  EXPECT_EQ(started, 1);
}

TEST_F(Startup, SideStepsAreLoggedAndDoNotStopTheStart) {
  StartupSteps::current().setWindowTitle = [](const QString&) { throw Exception("no window"); };
  StartupSteps::current().unregisterAllHotkeys = [] { throw Exception("no hotkeys"); };
  fakePreferences().setString("theme_mode", "dark");
  AppBootstrapData data = await(runStartupInitialization());
  EXPECT_EQ(data.themeService->themeMode(), ThemeService::ThemeMode::Dark);
  EXPECT_TRUE(log.contains("Could not apply default macOS startup: Exception: no window"));
  EXPECT_TRUE(log.contains("Error clearing hotkeys: Exception: no hotkeys"));
  EXPECT_FALSE(log.contains("Auto-start with macOS: "));  // the rest of the first block is skipped
}

// The tests' build has the hooks that read the backend from the environment, and says so where a
// user of such a build would see it.
TEST_F(Startup, ATestBuildSaysSoInItsTitleAndLog) {
  QString title;
  StartupSteps::current().setWindowTitle = [&](const QString& shown) { title = shown; };
  await(runStartupInitialization());
  EXPECT_EQ(title, "Scrivo [SCRIVO_TEST_SEAMS]");
  EXPECT_TRUE(log.contains("Test build: SCRIVO_TEST_SEAMS is on, the backend and its pins may come from the environment"));
}

TEST_F(Startup, ConfigurationFailureComesFirstAndSkipsTheCertificateCheck) {
  StartupSteps::current().validateNetworkSecurityConfiguration = [] {
    throw StateError("Insecure API URL in BACKEND_URL: \"http://x/api\". Use HTTPS for non-local environments.");
  };
  EXPECT_THROW(awaitAdvancing(runStartupInitialization(), 10), StateError);
  EXPECT_TRUE(attemptsAt.isEmpty());
}

TEST_F(Startup, FallbackThemeModeComesFromThePreferences) {
  EXPECT_EQ(await(loadFallbackThemeMode()), ThemeService::ThemeMode::System);
  fakePreferences().setString("theme_mode", "light");
  EXPECT_EQ(await(loadFallbackThemeMode()), ThemeService::ThemeMode::Light);
}

}  // namespace
