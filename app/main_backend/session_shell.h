#pragma once
// The session shell: chooses the screen for the session, checks that the backend can be reached,
// wires the hotkey engine once a user is signed in, reloads and clears the user's data, keeps the
// tray in step, opens reset links and refreshes on return to the foreground.
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <memory>
#include <optional>

#include "platform/clock.h"

namespace scrivo {

class Navigator;
class ShellServices;

class SessionShell : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString screen READ screen NOTIFY changed)
  Q_PROPERTY(QUrl screenView READ screenView NOTIFY changed)
  Q_PROPERTY(bool checkingServer READ checkingServer NOTIFY changed)
  Q_PROPERTY(QString userEmail READ userEmail NOTIFY changed)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString networkIssueTitle READ networkIssueTitle CONSTANT)
  Q_PROPERTY(QString networkIssueMessage READ networkIssueMessage CONSTANT)

 public:
  static constexpr qint64 kRetryIntervalMs = 10'000;
  static constexpr qint64 kAutoConnectIntervalMs = 10'000;
  static constexpr int kAutoConnectAttempts = 12;

  SessionShell(ShellServices& services, Navigator& navigator, QObject* parent = nullptr);
  ~SessionShell() override;

  // The shell's first frame has been drawn: attach the URL scheme, follow the session, start the tray.
  void firstFrameDrawn();

  // "NetworkIssuePage", "SignInPage", "EmailVerificationPage" or "BackendHomePage".
  QString screen() const { return screen_; }
  QUrl screenView() const;
  bool checkingServer() const { return checkingServer_; }
  std::optional<bool> serverReachable() const { return serverReachable_; }
  QString userEmail() const { return userEmail_; }
  bool servicesConfigured() const { return servicesConfigured_; }
  bool autoConnectRunning() const { return autoConnectRunning_; }
  int autoConnectAttempts() const { return autoConnectAttempts_; }
  bool networkRetryRunning() const { return networkRetryTimer_ != nullptr; }
  QString title() const { return QStringLiteral("Scrivo - AI Text Transformation Tool"); }
  QString networkIssueTitle() const { return QStringLiteral("Network issue detected"); }
  QString networkIssueMessage() const {
    return QStringLiteral("Cannot reach the server right now. We will retry automatically every 10 seconds.");
  }

  // One health check; also the network-issue screen's retry action.
  Q_INVOKABLE void checkServerReachability();
  // The application came back to the foreground.
  void applicationResumed();

 public Q_SLOTS:
  // The view rebuilds (a session, theme or language notification): choose the screen again.
  void rebuild();

 Q_SIGNALS:
  void changed();

 private:
  void onAuthSessionChanged();
  void refreshTrayMenu();
  QCoro::Task<> runHealthCheck();
  void ensureNetworkRetryTimer();
  QCoro::Task<> setupAuthenticatedServices();
  void clearUserScopedServices();
  QCoro::Task<> reloadSessionDataForUser();
  void scheduleAutoConnect();
  void startAutoConnect();
  QCoro::Task<> autoConnectAttempt();
  void stopAutoConnect();
  void openPasswordReset(const QString& token);
  void resetStackOnSessionChange(bool signedIn);
  void leaveResetScreenSignedOut();

  static inline const QString kResetPasswordRoute = QStringLiteral("/reset-password");

  ShellServices& services_;
  QPointer<Navigator> navigator_;
  QString screen_;
  QString userEmail_;

  bool servicesConfigured_ = false;
  bool servicesSetupInProgress_ = false;
  bool setupScheduled_ = false;
  bool trayInitialized_ = false;
  bool autoConnectRunning_ = false;
  int autoConnectAttempts_ = 0;
  std::unique_ptr<Timer> autoConnectTimer_;
  std::unique_ptr<Timer> networkRetryTimer_;
  QMetaObject::Connection passwordResetSubscription_;
  std::optional<bool> serverReachable_;
  bool checkingServer_ = false;
  bool wasSignedIn_ = false;
  // Signed out under the reset-password screen: the stack becomes the sign-in screen's once it goes.
  bool signOutAfterResetScreen_ = false;
  bool followingSession_ = false;
  // The session's and the language's notifications to this shell.
  QList<QMetaObject::Connection> serviceConnections_;
  std::optional<QString> currentUserKey_;
  bool sessionReloadInProgress_ = false;
};

}  // namespace scrivo
