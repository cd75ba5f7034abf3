#include "main_backend/startup.h"

#include <array>

#include "services/startup_service.h"
#include "utils/attempt.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {
namespace {

constexpr std::array<const char*, 13> kNetworkMarkers{
    "socketexception",  "handshakeexception",     "certificateexception", "ssl",
    "tls",              "failed host lookup",     "network is unreachable", "connection refused",
    "connection reset", "connection closed",      "timed out",            "certificate pinning failed",
    "certificate pinning timed out",
};

}  // namespace

StartupSteps& StartupSteps::current() {
  static StartupSteps steps;
  return steps;
}

bool looksLikeNetworkStartupError(const QString& errorText) {
  const QString lower = errorText.toLower();
  for (const char* marker : kNetworkMarkers)
    if (lower.contains(QLatin1String(marker))) return true;
  return false;
}

namespace {

#ifdef SCRIVO_TEST_SEAMS
// A build with the test hooks takes its backend address and pins from the environment: whoever sets
// the environment can send the user's password elsewhere. It must never pass for a release.
const QString kWindowTitle = QStringLiteral("Scrivo [SCRIVO_TEST_SEAMS]");
#else
const QString kWindowTitle = QStringLiteral("Scrivo");
#endif

}  // namespace

QCoro::Task<AppBootstrapData> runStartupInitialization() {
  const StartupSteps& steps = StartupSteps::current();
  if (steps.prepareWindow) steps.prepareWindow();
#ifdef SCRIVO_TEST_SEAMS
  debugLog(QStringLiteral("Test build: SCRIVO_TEST_SEAMS is on, the backend and its pins may come from the environment"));
#endif
  debugLog(QStringLiteral("Starting Scrivo with Backend Integration..."));
  debugLog(QStringLiteral("Platform: macos"));
  if (steps.validateNetworkSecurityConfiguration) steps.validateNetworkSecurityConfiguration();
  if (steps.validateBackendCertificatePinning) co_await steps.validateBackendCertificatePinning();

  AppBootstrapData data;
  data.themeService = std::make_unique<ThemeService>();
  co_await data.themeService->initialize();
  data.localeService = std::make_unique<LocaleService>();
  co_await data.localeService->initialize();

  try {
    if (steps.setWindowTitle) steps.setWindowTitle(kWindowTitle);
    co_await StartupService::ensureDefaultAutoStartIfNeeded();
    const bool enabled = co_await StartupService::isAutoStartEnabled();
    debugLog(QStringLiteral("Auto-start with macOS: ") + (enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")));
  } catch (...) {
    debugLog(QStringLiteral("Could not apply default macOS startup: ") + currentError());
  }

  try {
    if (steps.unregisterAllHotkeys) steps.unregisterAllHotkeys();
    debugLog(QStringLiteral("Cleared existing hotkeys"));
  } catch (...) {
    debugLog(QStringLiteral("Error clearing hotkeys: ") + currentError());
  }
  co_return data;
}

QCoro::Task<ThemeService::ThemeMode> loadFallbackThemeMode() {
  ThemeService service;
  co_await service.initialize();
  co_return service.themeMode();
}

StartupErrorController::StartupErrorController(QString errorMessage, bool isNetworkError,
                                               ThemeService::ThemeMode themeMode, QObject* parent)
    : QObject(parent), errorMessage_(std::move(errorMessage)), isNetworkError_(isNetworkError), themeMode_(themeMode) {
  ensureRetryTimer();
}

StartupErrorController::~StartupErrorController() { retryTimer_.reset(); }

void StartupErrorController::ensureRetryTimer() {
  if (!isNetworkError_ || retryTimer_) return;
  QPointer<StartupErrorController> self(this);
  retryTimer_ = clock().repeating(kRetryIntervalMs, [self] {
    if (self) self->retryStartup();
  });
}

void StartupErrorController::retryStartup() {
  if (retrying_) return;
  runDetached(retry(), QStringLiteral("Startup retry failed"));
}

QCoro::Task<> StartupErrorController::retry() {
  retrying_ = true;
  Q_EMIT changed();
  QPointer<StartupErrorController> self(this);
  Attempt<AppBootstrapData> initialized = co_await attempt(runStartupInitialization());
  if (initialized.value) {
    if (!self) co_return;
    retryTimer_.reset();
    retrying_ = false;
    Q_EMIT started(std::make_shared<AppBootstrapData>(std::move(*initialized.value)));  // may destroy this screen
    if (self) Q_EMIT changed();
    co_return;
  }
  const QString error = initialized.error();
  debugLog(QStringLiteral("Startup retry failed: ") + error);
  if (!self) co_return;
  isNetworkError_ = looksLikeNetworkStartupError(error);
  errorMessage_ = error;
  retrying_ = false;
  Q_EMIT changed();
  if (isNetworkError_) {
    ensureRetryTimer();
  } else {
    retryTimer_.reset();
  }
}

}  // namespace scrivo
