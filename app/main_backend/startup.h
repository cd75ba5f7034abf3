#pragma once
// The start-up initialisation, the classification of its failures, and the start-up error screen's
// state: it shows the failure and, when the failure is network-type, runs the initialisation again
// every 10 seconds until it succeeds.
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "services/locale_service.h"
#include "services/theme_service.h"

namespace scrivo {

// The result of a successful initialisation; the application root takes both services over.
struct AppBootstrapData {
  std::unique_ptr<ThemeService> themeService;
  std::unique_ptr<LocaleService> localeService;
};

// The steps of the initialisation that reach outside the library. The entry point fills them in;
// tests replace them.
struct StartupSteps {
  // Shows the window when it is ready (taskbar skipping, restore, focus); runs alongside the rest.
  std::function<void()> prepareWindow;
  // Throws the first failure of the backend URL settings.
  std::function<void()> validateNetworkSecurityConfiguration;
  // Throws when the backend's certificate matches no pin.
  std::function<QCoro::Task<>()> validateBackendCertificatePinning;
  std::function<void(const QString& title)> setWindowTitle;
  // Removes every global hotkey still registered.
  std::function<void()> unregisterAllHotkeys;

  static StartupSteps& current();
};

// Raises the first failure of the steps that must hold (configuration, certificate).
QCoro::Task<AppBootstrapData> runStartupInitialization();

// True when the lower-cased text form of the error holds a network marker.
bool looksLikeNetworkStartupError(const QString& errorText);

// The stored theme mode, for the error screen; never fails.
QCoro::Task<ThemeService::ThemeMode> loadFallbackThemeMode();

class StartupErrorController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
  Q_PROPERTY(bool isNetworkError READ isNetworkError NOTIFY changed)
  Q_PROPERTY(bool retrying READ retrying NOTIFY changed)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString message READ message CONSTANT)
  Q_PROPERTY(QString hint READ hint CONSTANT)

 public:
  static constexpr qint64 kRetryIntervalMs = 10'000;

  StartupErrorController(QString errorMessage, bool isNetworkError, ThemeService::ThemeMode themeMode,
                         QObject* parent = nullptr);
  ~StartupErrorController() override;

  QString errorMessage() const { return errorMessage_; }
  bool isNetworkError() const { return isNetworkError_; }
  bool retrying() const { return retrying_; }
  ThemeService::ThemeMode themeMode() const { return themeMode_; }
  bool retryTimerRunning() const { return retryTimer_ != nullptr; }

  QString title() const { return QStringLiteral("Network issue detected"); }
  QString message() const {
    return QStringLiteral("The app could not reach the server because of a network or SSL issue. We will retry automatically every 10 seconds.");
  }
  QString hint() const {
    return QStringLiteral("Check backend URL configuration in lib/config/debug_config and lib/config/app_config.");
  }

  // One retry; a call while one runs does nothing. Also the network-issue page's retry action.
  Q_INVOKABLE void retryStartup();


 Q_SIGNALS:
  void changed();
  // A retry succeeded: the receiver takes its services over and builds the application root.
  void started(std::shared_ptr<scrivo::AppBootstrapData> services);

 private:
  QCoro::Task<> retry();
  void ensureRetryTimer();

  QString errorMessage_;
  bool isNetworkError_;
  ThemeService::ThemeMode themeMode_;
  bool retrying_ = false;
  std::unique_ptr<Timer> retryTimer_;
};

}  // namespace scrivo
