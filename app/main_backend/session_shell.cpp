#include "main_backend/session_shell.h"

#include "main_backend/frame_schedule.h"
#include "main_backend/navigator.h"
#include "main_backend/shell_services.h"
#include "services/desktop_callback_events.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {

SessionShell::SessionShell(ShellServices& services, Navigator& navigator, QObject* parent)
    : QObject(parent), services_(services), navigator_(&navigator) {
  passwordResetSubscription_ = connect(&DesktopCallbackEvents::instance(), &DesktopCallbackEvents::passwordReset, this,
                                       [this](const QString& token) { openPasswordReset(token); });
  connect(&navigator, &Navigator::stackChanged, this, &SessionShell::leaveResetScreenSignedOut);
  // The view depends on the session and the language: every notification rebuilds it.
  serviceConnections_ << services_.followSession(this, [this] { rebuild(); })
                      << services_.followLocale(this, [this] { rebuild(); });
  rebuild();
  checkServerReachability();
}

SessionShell::~SessionShell() {
  disconnect(passwordResetSubscription_);
  for (const QMetaObject::Connection& connection : serviceConnections_) disconnect(connection);
  services_.disposeUrlScheme();
  autoConnectTimer_.reset();
  networkRetryTimer_.reset();
}

QUrl SessionShell::screenView() const { return Navigator::viewOf(screen_); }

void SessionShell::firstFrameDrawn() {
  services_.attachUrlScheme();
  if (trayInitialized_ || followingSession_) return;
  followingSession_ = true;
  serviceConnections_ << services_.followSession(this, [this] { refreshTrayMenu(); })
                      << services_.followSession(this, [this] { onAuthSessionChanged(); })
                      << services_.followLocale(this, [this] { refreshTrayMenu(); });
  onAuthSessionChanged();
  QPointer<SessionShell> self(this);
  auto initializeTray = [](QPointer<SessionShell> shell) -> QCoro::Task<> {
    try {
      co_await shell->services_.initializeTray(shell->services_.isSignedIn());
      if (shell) shell->trayInitialized_ = true;
    } catch (...) {
      debugLog(QStringLiteral("Failed to initialize system tray: ") + currentError());
    }
  };
  runDetached(initializeTray(self), QStringLiteral("Failed to initialize system tray"));
}

void SessionShell::rebuild() {
  const bool signedIn = services_.isSignedIn();
  QString screen;
  if (!signedIn && serverReachable_ != true) {
    screen = QStringLiteral("NetworkIssuePage");
  } else {
    if (signedIn && !servicesConfigured_ && !servicesSetupInProgress_ && !setupScheduled_) {
      setupScheduled_ = true;
      QPointer<SessionShell> self(this);
      FrameSchedule::afterNextFrame([self] {
        if (!self) return;
        self->setupScheduled_ = false;
        runDetached(self->setupAuthenticatedServices(), QStringLiteral("Failed to set BackendTextTransformerService"));
      });
    }
    const auto email = services_.userEmail();
    if (!signedIn) {
      debugLog(QStringLiteral("UI Builder: Showing SignInPage"));
      screen = QStringLiteral("SignInPage");
    } else if (services_.requiresEmailVerification() && email) {
      debugLog(QStringLiteral("UI Builder: Showing EmailVerificationPage"));
      screen = QStringLiteral("EmailVerificationPage");
    } else {
      debugLog(QStringLiteral("UI Builder: Showing BackendHomePage"));
      screen = QStringLiteral("BackendHomePage");
    }
  }
  screen_ = screen;
  userEmail_ = services_.userEmail().value_or(QString());
  Q_EMIT changed();
  resetStackOnSessionChange(signedIn);
}

void SessionShell::resetStackOnSessionChange(bool signedIn) {
  const bool flipped = signedIn != wasSignedIn_;
  wasSignedIn_ = signedIn;
  if (!flipped || !navigator_ || !navigator_->attached()) return;
  signOutAfterResetScreen_ = false;
  // A password reset ends the session while its screen shows: that screen stays with its success box,
  // and the sign-in screen alone follows once it goes.
  if (!signedIn && navigator_->stack().value(navigator_->stack().size() - 1) == kResetPasswordRoute) {
    signOutAfterResetScreen_ = true;
    return;
  }
  // A sign-in ends on the root page alone; a sign-out leaves only the sign-in screen.
  navigator_->resetTo(signedIn ? Navigator::kRootRoute : QStringLiteral("/signin"));
}

void SessionShell::leaveResetScreenSignedOut() {
  if (!signOutAfterResetScreen_ || !navigator_ || !navigator_->attached()) return;
  const QStringList stack = navigator_->stack();
  const QString top = stack.value(stack.size() - 1);
  if (top == kResetPasswordRoute) return;
  signOutAfterResetScreen_ = false;
  if (services_.isSignedIn() || top == QLatin1String("/signin")) return;
  // Not from within the stack's own change (a pop that is still running takes no other change).
  QPointer<SessionShell> self(this);
  FrameSchedule::afterNextFrame([self] {
    if (!self || !self->navigator_ || !self->navigator_->attached() || self->services_.isSignedIn()) return;
    if (self->navigator_->stack() != QStringList{QStringLiteral("/signin")}) self->navigator_->resetTo(QStringLiteral("/signin"));
  });
}

void SessionShell::checkServerReachability() { runDetached(runHealthCheck(), QStringLiteral("Health check failed")); }

QCoro::Task<> SessionShell::runHealthCheck() {
  if (checkingServer_) co_return;
  checkingServer_ = true;
  rebuild();
  QPointer<SessionShell> self(this);
  bool healthy = false;
  try {
    healthy = co_await services_.isServerHealthy();
  } catch (...) {
    healthy = false;
  }
  if (!self) co_return;
  serverReachable_ = healthy;
  checkingServer_ = false;
  rebuild();
  if (healthy) {
    networkRetryTimer_.reset();
  } else {
    ensureNetworkRetryTimer();
  }
}

void SessionShell::ensureNetworkRetryTimer() {
  if (networkRetryTimer_) return;
  QPointer<SessionShell> self(this);
  networkRetryTimer_ = clock().repeating(kRetryIntervalMs, [self] {
    if (!self) return;
    auto tick = [](QPointer<SessionShell> shell) -> QCoro::Task<> {
      co_await shell->runHealthCheck();
      if (shell && shell->serverReachable_ == true) shell->networkRetryTimer_.reset();
    };
    runDetached(tick(self), QStringLiteral("Health check failed"));
  });
}

QCoro::Task<> SessionShell::setupAuthenticatedServices() {
  if (servicesConfigured_ || servicesSetupInProgress_) co_return;
  servicesSetupInProgress_ = true;
  QPointer<SessionShell> self(this);
  try {
    debugLog(QStringLiteral("Attempting to read BackendTextTransformerService from context..."));
    const QString description = services_.wireTransformerIntoHotkeys();
    debugLog(QStringLiteral("BackendTextTransformerService found in context, setting in GlobalHotkeyManager"));
    debugLog(QStringLiteral("Service instance: ") + description);
    co_await services_.ensureDesktopPermissions();
    if (!self) co_return;
    co_await services_.refreshAutomaticPaste();
    if (!self) co_return;
    debugLog(QStringLiteral("Service set, now registering hotkeys..."));
    co_await services_.registerHotkeys(true);
    if (!self) co_return;
    services_.followCustomHotkeys();
    servicesConfigured_ = true;
    debugLog(QStringLiteral("Service setup completed successfully"));
  } catch (...) {
    debugLog(QStringLiteral("Failed to set BackendTextTransformerService: ") + currentError());
  }
  if (self) servicesSetupInProgress_ = false;
}

void SessionShell::onAuthSessionChanged() {
  if (!followingSession_) return;
  if (services_.isSignedIn()) {
    const auto key = services_.userKey();
    if (key && key != currentUserKey_) {
      clearUserScopedServices();
      currentUserKey_ = key;
      runDetached(reloadSessionDataForUser(), QStringLiteral("Session reload failed"));
    }
    return;
  }
  currentUserKey_.reset();
  servicesConfigured_ = false;
  servicesSetupInProgress_ = false;
  stopAutoConnect();
  autoConnectAttempts_ = 0;
  clearUserScopedServices();
}

void SessionShell::clearUserScopedServices() { services_.clearUserScopedServices(); }

QCoro::Task<> SessionShell::reloadSessionDataForUser() {
  if (sessionReloadInProgress_) co_return;
  sessionReloadInProgress_ = true;
  QPointer<SessionShell> self(this);
  try {
    if (services_.isSignedIn()) {
      co_await services_.getUserProfile();
      if (self && services_.isSignedIn()) {
        co_await services_.reloadUserServices();
        if (self && services_.isSignedIn()) {
          co_await services_.ensureHotkeysRegistered(true);
          if (self) scheduleAutoConnect();
        }
      }
    }
  } catch (...) {
    debugLog(QStringLiteral("Session reload failed: ") + currentError());
  }
  if (self) sessionReloadInProgress_ = false;
}

void SessionShell::scheduleAutoConnect() {
  stopAutoConnect();
  autoConnectAttempts_ = 0;
  startAutoConnect();
}

void SessionShell::startAutoConnect() {
  if (autoConnectRunning_) return;
  autoConnectRunning_ = true;
  autoConnectAttempts_ = 0;
  QPointer<SessionShell> self(this);
  autoConnectTimer_ = clock().repeating(kAutoConnectIntervalMs, [self] {
    if (self) runDetached(self->autoConnectAttempt(), QStringLiteral("Auto-connect attempt failed"));
  });
}

void SessionShell::stopAutoConnect() {
  autoConnectTimer_.reset();
  autoConnectRunning_ = false;
}

QCoro::Task<> SessionShell::autoConnectAttempt() {
  if (!services_.isSignedIn()) {
    stopAutoConnect();
    co_return;
  }
  const int attempt = ++autoConnectAttempts_;
  QPointer<SessionShell> self(this);
  try {
    co_await services_.getUserProfile();
    if (!self) co_return;
    co_await services_.fetchEmailReplyStyle();
  } catch (...) {
    debugLog(QStringLiteral("Auto-connect attempt ") + QString::number(attempt) + QStringLiteral(" failed: ") +
             currentError());
  }
  if (!self) co_return;
  if (autoConnectAttempts_ >= kAutoConnectAttempts) stopAutoConnect();
}

void SessionShell::refreshTrayMenu() {
  if (!trayInitialized_) return;
  QPointer<SessionShell> self(this);
  FrameSchedule::afterNextFrame([self] {
    if (!self) return;
    runDetached(self->services_.refreshTrayMenu(self->services_.isSignedIn()), QStringLiteral("Failed to refresh tray menu"));
  });
}

void SessionShell::openPasswordReset(const QString& token) {
  QPointer<Navigator> navigator = navigator_;
  FrameSchedule::afterNextFrame([navigator, token] {
    if (navigator && navigator->attached()) navigator->pushNamed(kResetPasswordRoute, token);
  });
}

void SessionShell::applicationResumed() {
  runDetached(services_.refreshAutomaticPaste(), QStringLiteral("Automatic paste refresh failed"));
  if (services_.isSignedIn()) runDetached(services_.ensureHotkeysRegistered(false), QStringLiteral("Hotkey registration failed"));
}

}  // namespace scrivo
