#include "main_backend/entry_point.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QUrl>
#include <QUrlQuery>

#include "config/app_config.h"
#include "main_backend/frame_schedule.h"
#include "platform/global_hotkeys.h"
#include "services/certificate_pinning_service.h"
#include "platform/platform.h"
#include "platform/window_control.h"
#include "services/desktop_callback_events.h"
#include "services/desktop_single_instance.h"
#include "services/oauth_protocol_service.h"
#include "utils/debug_log.h"
#include "utils/desktop_window_activation.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {

AppHost::AppHost(QObject* parent) : QObject(parent) {}

AppHost::~AppHost() {
  app_.reset();
  startupError_.reset();
}

QObject* AppHost::themeObject() const {
  if (app_) return app_->property("theme").value<QObject*>();
  return errorTheme_.get();
}

void AppHost::startApp(AppBootstrapData bootstrap) {
  app_ = std::make_unique<ScrivoApp>(std::move(bootstrap));
  mode_ = QStringLiteral("app");
  Q_EMIT changed();
  // The error screen (when this came from its retry) goes after the view has let go of it.
  if (startupError_) startupError_.release()->deleteLater();
  errorTheme_.reset();
}

void AppHost::startError(QString errorMessage, bool isNetworkError, ThemeService::ThemeMode themeMode) {
  errorTheme_ = std::make_unique<ThemeController>();
  errorTheme_->setFallbackMode(themeMode);
  startupError_ = std::make_unique<StartupErrorController>(std::move(errorMessage), isNetworkError, themeMode);
  startupError_->onStarted = [this](AppBootstrapData data) { startApp(std::move(data)); };
  mode_ = QStringLiteral("startupError");
  Q_EMIT changed();
}

namespace {

QPointer<QQuickWindow> mainWindow;
bool windowPreparePending = false;

// The window is shown once it exists and whenever a start-up run asks again.
void prepareWindowWhenReady() {
  if (!mainWindow || !Platform::has<WindowControl>()) {
    windowPreparePending = true;
    return;
  }
  windowPreparePending = false;
  try {
    WindowControl& window = windowControl();
    window.leaveFullScreen();
    if (window.isMaximized()) window.unmaximize();
    if (window.isMinimized()) window.restore();
    window.setSkipTaskbar(true);
    window.setSkipTaskbar(true);
    window.show();
    window.focus();
  } catch (...) {
    debugLog(QStringLiteral("Window set-up failed: ") + describeCurrentException(std::current_exception()));
  }
}

void installStartupSteps() {
  StartupSteps& steps = StartupSteps::current();
  steps.prepareWindow = [] { prepareWindowWhenReady(); };
  steps.validateNetworkSecurityConfiguration = [] { AppConfig::validateNetworkSecurityConfiguration(); };
  steps.validateBackendCertificatePinning = [] { return CertificatePinningService::validateBackendCertificatePinning(); };
  steps.setWindowTitle = [](const QString& title) {
    if (Platform::has<WindowControl>() && mainWindow) windowControl().setTitle(title);
  };
  steps.unregisterAllHotkeys = [] { Platform::get<GlobalHotkeys>().unregisterAll(); };
}

void handleSecondaryInstanceLine(const QString& line) {
  runDetached(bringDesktopWindowToFront(QStringLiteral("single-instance")), QStringLiteral("bringDesktopWindowToFront"));
  if (line.startsWith(QLatin1String("scrivo://"))) OauthProtocolService::instance().dispatchExternalScrivoUrl(line);
}

QCoro::Task<> runMain(QQmlApplicationEngine* engine, AppHost* host, QStringList arguments) {
  DesktopSingleInstance::onSecondaryInstanceMessage = handleSecondaryInstanceLine;
  const bool primary = co_await DesktopSingleInstance::acquireOrForward(arguments);
  if (!primary) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    co_return;
  }
  co_await OauthProtocolService::instance().registerIfSupported();
  installStartupSteps();
  std::optional<AppBootstrapData> data;
  QString error;
  try {
    data = co_await runStartupInitialization();
  } catch (...) {
    error = describeCurrentException(std::current_exception());
  }
  if (data) {
    host->startApp(std::move(*data));
  } else {
    debugLog(QStringLiteral("Startup failed: ") + error);
    const ThemeService::ThemeMode mode = co_await loadFallbackThemeMode();
    host->startError(error, looksLikeNetworkStartupError(error), mode);
  }
  engine->rootContext()->setContextProperty(QStringLiteral("appHost"), host);
  engine->load(QUrl(QStringLiteral("qrc:/ui/shell/Main.qml")));
  if (engine->rootObjects().isEmpty()) {
    debugLog(QStringLiteral("Startup failed: the main view did not load"));
    QCoreApplication::exit(1);
    co_return;
  }
  mainWindow = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
  FrameSchedule::setWindow(mainWindow);
  if (windowPreparePending) prepareWindowWhenReady();
}

}  // namespace

int startApplication(QQmlApplicationEngine& engine, const QStringList& arguments) {
  auto* host = new AppHost(&engine);
  runDetached(runMain(&engine, host, arguments.mid(1)), QStringLiteral("Startup failed"));
  return -1;
}

}  // namespace scrivo
