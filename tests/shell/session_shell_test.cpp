#include <QObject>
#include <deque>
#include <gtest/gtest.h>

#include "main_backend/navigator.h"
#include "main_backend/session_shell.h"
#include "main_backend/shell_services.h"
#include "services/desktop_callback_events.h"
#include "shell/shell_test_support.h"
#include "support/log_capture.h"
#include "utils/errors.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

class Notifier : public QObject {
  Q_OBJECT
 public:
  void notify() { Q_EMIT changed(); }
 Q_SIGNALS:
  void changed();
};

// Records the shell's steps; the session and the health answers are set by the test.
class RecordingServices : public ShellServices {
 public:
  QMetaObject::Connection followSession(QObject* context, std::function<void()> onChange) override {
    return QObject::connect(&session, &Notifier::changed, context, std::move(onChange));
  }
  QMetaObject::Connection followLocale(QObject* context, std::function<void()> onChange) override {
    return QObject::connect(&locale, &Notifier::changed, context, std::move(onChange));
  }
  bool isSignedIn() const override { return signedIn; }
  std::optional<QString> userKey() const override { return key; }
  bool requiresEmailVerification() const override { return unverified; }
  std::optional<QString> userEmail() const override { return email; }
  QCoro::Task<> getUserProfile() override {
    steps << "profile";
    co_return;
  }
  QCoro::Task<bool> isServerHealthy() override {
    healthChecksAt << fakeClock().nowMs();
    if (checkDurationMs > 0) co_await delay(checkDurationMs);
    const bool answer = healthy.empty() ? healthyAfter : healthy.front();
    if (!healthy.empty()) healthy.pop_front();
    co_return answer;
  }
  void attachUrlScheme() override { steps << "attach"; }
  void disposeUrlScheme() override { steps << "dispose"; }
  QCoro::Task<> initializeTray(bool userSignedIn) override {
    steps << QString("tray:%1").arg(userSignedIn);
    co_return;
  }
  QCoro::Task<> refreshTrayMenu(bool userSignedIn) override {
    steps << QString("tray-refresh:%1").arg(userSignedIn);
    co_return;
  }
  QString wireTransformerIntoHotkeys() override {
    steps << "wire";
    if (wireFails) throw StateError("no transformer");
    return "BackendTextTransformerService";
  }
  QCoro::Task<> ensureDesktopPermissions() override {
    steps << "permissions";
    co_return;
  }
  QCoro::Task<> refreshAutomaticPaste() override {
    steps << "paste";
    co_return;
  }
  QCoro::Task<> registerHotkeys(bool force) override {
    steps << QString("register:%1").arg(force);
    co_return;
  }
  QCoro::Task<> ensureHotkeysRegistered(bool force) override {
    steps << QString("ensure:%1").arg(force);
    co_return;
  }
  void followCustomHotkeys() override { steps << "follow"; }
  void clearUserScopedServices() override { steps << "clear"; }
  QCoro::Task<> reloadUserServices() override {
    steps << "reload";
    co_return;
  }
  QCoro::Task<> fetchEmailReplyStyle() override {
    steps << "style";
    co_return;
  }

  Notifier session;
  Notifier locale;
  bool signedIn = false;
  bool unverified = false;
  bool wireFails = false;
  std::optional<QString> key;
  std::optional<QString> email;
  std::deque<bool> healthy;
  bool healthyAfter = true;
  qint64 checkDurationMs = 0;
  QList<qint64> healthChecksAt;
  QStringList steps;
};

class Shell : public ::testing::Test {
 protected:
  std::unique_ptr<SessionShell> start() {
    auto shell = std::make_unique<SessionShell>(services, navigator);
    fakeClock().runDue();
    shell->firstFrameDrawn();
    fakeClock().runDue();
    return shell;
  }
  void signIn(const QString& id) {
    services.signedIn = true;
    services.key = id;
    services.email = id + "@example.com";
    services.session.notify();
    fakeClock().runDue();
  }

  RecordingServices services;
  Navigator navigator;
  LogCapture log;
};

TEST_F(Shell, UnreachableBackendIsCheckedEveryTenSecondsUntilItAnswers) {
  services.healthy = {false, false, false};
  const qint64 t0 = fakeClock().nowMs();
  auto shell = start();
  EXPECT_EQ(shell->screen(), "NetworkIssuePage");

  fakeClock().advance(10'000);
  fakeClock().advance(10'000);
  EXPECT_EQ(shell->screen(), "NetworkIssuePage");
  EXPECT_EQ(services.healthChecksAt, QList<qint64>({t0, t0 + 10'000, t0 + 20'000}));

  fakeClock().advance(10'000);  // the backend answers 2xx now
  EXPECT_EQ(shell->screen(), "SignInPage");
  EXPECT_FALSE(shell->networkRetryRunning());
  fakeClock().advance(60'000);
  EXPECT_EQ(services.healthChecksAt.size(), 4);
  EXPECT_TRUE(log.contains("UI Builder: Showing SignInPage"));
}

TEST_F(Shell, RetryActionDuringARunningCheckDoesNothing) {
  services.healthy = {false};
  services.checkDurationMs = 3'000;
  auto shell = start();
  fakeClock().advance(3'000);
  EXPECT_EQ(shell->screen(), "NetworkIssuePage");

  shell->checkServerReachability();
  EXPECT_TRUE(shell->checkingServer());
  shell->checkServerReachability();
  fakeClock().advance(1'000);
  shell->checkServerReachability();
  EXPECT_EQ(services.healthChecksAt.size(), 2);
  fakeClock().advance(2'000);
  EXPECT_FALSE(shell->checkingServer());
  EXPECT_EQ(shell->screen(), "SignInPage");
}

TEST_F(Shell, StoredSessionShowsHomeAndWiresTheHotkeysOnce) {
  services.signedIn = true;
  services.key = "42";
  services.email = "ann@example.com";
  services.healthyAfter = false;  // a signed-in user never sees the network-issue screen
  auto shell = start();
  EXPECT_EQ(shell->screen(), "BackendHomePage");
  EXPECT_TRUE(shell->servicesConfigured());
  EXPECT_EQ(services.steps.filter("wire").size(), 1);
  EXPECT_EQ(services.steps.filter("register:1").size(), 1);
  EXPECT_EQ(services.steps.filter("follow").size(), 1);

  // Rebuilds and same-user notifications wire nothing again and reload nothing.
  services.steps.clear();
  services.session.notify();
  services.locale.notify();
  fakeClock().runDue();
  EXPECT_EQ(services.steps.filter("wire").size(), 0);
  EXPECT_EQ(services.steps.filter("reload").size(), 0);
  EXPECT_EQ(shell->screen(), "BackendHomePage");
}

TEST_F(Shell, FailedWiringIsTriedAgainAtTheNextBuild) {
  services.wireFails = true;
  signIn("7");
  auto shell = start();
  EXPECT_FALSE(shell->servicesConfigured());
  EXPECT_TRUE(log.contains("Failed to set BackendTextTransformerService: Bad state: no transformer"));
  services.wireFails = false;
  services.locale.notify();
  fakeClock().runDue();
  EXPECT_TRUE(shell->servicesConfigured());
}

TEST_F(Shell, ScreenFollowsTheSession) {
  auto shell = start();
  EXPECT_EQ(shell->screen(), "SignInPage");
  services.unverified = true;
  signIn("1");
  EXPECT_EQ(shell->screen(), "EmailVerificationPage");
  EXPECT_EQ(shell->userEmail(), "1@example.com");
  services.unverified = false;
  services.session.notify();
  EXPECT_EQ(shell->screen(), "BackendHomePage");
  services.signedIn = false;
  services.session.notify();
  fakeClock().runDue();
  EXPECT_EQ(shell->screen(), "SignInPage");
  EXPECT_FALSE(shell->servicesConfigured());
}

TEST_F(Shell, NewUserClearsThenReloadsAndAutoConnectsTwelveTimes) {
  auto shell = start();
  services.steps.clear();
  signIn("1");
  const QStringList reload{"clear", "profile", "reload", "ensure:1"};
  for (const QString& step : reload) EXPECT_TRUE(services.steps.contains(step)) << step.toStdString();
  EXPECT_LT(services.steps.indexOf("clear"), services.steps.indexOf("profile"));
  EXPECT_TRUE(shell->autoConnectRunning());

  services.steps.clear();
  fakeClock().advance(200'000);
  EXPECT_EQ(services.steps.filter("profile").size(), 12);
  EXPECT_EQ(services.steps.filter("style").size(), 12);
  EXPECT_FALSE(shell->autoConnectRunning());

  // A different user: the previous user's data goes first.
  services.steps.clear();
  signIn("2");
  EXPECT_EQ(services.steps.value(services.steps.indexOf("clear") + 1), "profile");

  // A user record without "id" and "email" triggers no reload.
  services.steps.clear();
  services.key.reset();
  services.session.notify();
  fakeClock().runDue();
  EXPECT_EQ(services.steps.filter("profile").size(), 0);
}

TEST_F(Shell, SignOutStopsTheLoopAndClearsTheUser) {
  auto shell = start();
  signIn("1");
  services.signedIn = false;
  services.session.notify();
  fakeClock().runDue();
  EXPECT_FALSE(shell->autoConnectRunning());
  services.steps.clear();
  fakeClock().advance(60'000);
  EXPECT_EQ(services.steps.filter("profile").size(), 0);
}

TEST_F(Shell, TrayFollowsTheSessionOnlyOnceInitialized) {
  auto shell = start();
  EXPECT_TRUE(services.steps.contains("tray:0"));
  EXPECT_TRUE(services.steps.contains("attach"));
  services.steps.clear();
  signIn("1");
  EXPECT_TRUE(services.steps.contains("tray-refresh:1"));
  services.steps.clear();
  services.locale.notify();
  fakeClock().runDue();
  EXPECT_EQ(services.steps.filter("tray-refresh:1").size(), 1);
  shell.reset();
  EXPECT_TRUE(services.steps.contains("dispose"));
}

TEST_F(Shell, ResetLinkPushesTheResetScreenWithItsToken) {
  auto shell = start();
  QList<std::pair<QString, QVariant>> pushed;
  QObject::connect(&navigator, &Navigator::navigated, [&](const QString& name, const QVariant& arg) { pushed.append({name, arg}); });
  DesktopCallbackEvents::notifyPasswordReset("tok");
  fakeClock().runDue();
  EXPECT_TRUE(pushed.isEmpty());  // no navigator view yet
  navigator.attach(true);
  DesktopCallbackEvents::notifyPasswordReset(" tok ");
  fakeClock().runDue();
  ASSERT_EQ(pushed.size(), 1);
  EXPECT_EQ(pushed[0].first, "/reset-password");
  EXPECT_EQ(pushed[0].second.toString(), "tok");
}

TEST_F(Shell, ForegroundRefreshesPasteAndHotkeysOnlyForASignedInUser) {
  auto shell = start();
  services.steps.clear();
  shell->applicationResumed();
  EXPECT_EQ(services.steps, QStringList({"paste"}));
  signIn("1");
  fakeClock().runDue();
  services.steps.clear();
  shell->applicationResumed();
  EXPECT_EQ(services.steps, QStringList({"paste", "ensure:0"}));
}

}  // namespace

#include "session_shell_test.moc"
