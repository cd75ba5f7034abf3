#include "ui/shell/entry_point.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QUrl>

#include "config/app_config.h"
#include "main_backend/frame_schedule.h"
#include "platform/clock.h"
#include "platform/global_hotkeys.h"
#include "services/certificate_pinning_service.h"
#include "platform/platform.h"
#include "platform/window_control.h"
#include "services/desktop_single_instance.h"
#include "services/oauth_protocol_service.h"
#include "ui/design_system/design_system_types.h"
#include "ui/design_system/icon_font.h"
#include "services/tray_service.h"
#include "ui/shell/shell_types.h"
#include "utils/attempt.h"
#include "utils/debug_log.h"
#include "utils/desktop_window_activation.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/trace.h"

namespace scrivo {

AppHost::AppHost(QObject* parent) : QObject(parent) {
  setDesignSystemTheme(&theme_);
  setQmlLocalization(&localization_);
  setQmlAppServices(&services_);
}

AppHost::~AppHost() {
  app_.reset();
  startupError_.reset();
}

void AppHost::startApp(AppBootstrapData bootstrap, bool showNow) {
  theme_.setThemeService(bootstrap.themeService.get());
  app_ = std::make_unique<ScrivoApp>(std::move(bootstrap));
  setDesignSystemTray(&app_->services().get<TrayService>());
  services_.setApp(app_.get());
  app_->followInterfaceLanguage(localization_);
  if (showNow) showApp();
}

void AppHost::showApp() {
  if (!app_ || mode_ == QLatin1String("app")) return;
  mode_ = QStringLiteral("app");
  Q_EMIT changed();
  // The error screen (when this came from its retry) goes after the view has let go of it.
  if (startupError_) startupError_.release()->deleteLater();
}

void AppHost::startError(QString errorMessage, bool isNetworkError, ThemeService::ThemeMode themeMode) {
  theme_.setFallbackMode(themeMode);
  startupError_ = std::make_unique<StartupErrorController>(std::move(errorMessage), isNetworkError, themeMode);
  connect(startupError_.get(), &StartupErrorController::started, this,
          [this](std::shared_ptr<AppBootstrapData> services) { startApp(std::move(*services)); });
  mode_ = QStringLiteral("startupError");
  Q_EMIT changed();
}

namespace {
void collectVisibleTexts(QQuickItem* item, QStringList& texts) {
  if (!item->isVisible() || item->opacity() <= 0) return;
  const QVariant text = item->property("text");
  if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()) texts.append(text.toString());
  for (QQuickItem* child : item->childItems()) collectVisibleTexts(child, texts);
}
}  // namespace

QStringList visibleTextsOf(QQuickItem* root) {
  QStringList texts;
  if (root) collectVisibleTexts(root, texts);
  return texts;
}

namespace {

// How long the window waits for the keychain at start: far above its usual answer (tens of ms,
// some hundreds on a loaded machine), far below an unlock prompt's.
constexpr qint64 kStoredSessionWaitMs = 2000;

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
    debugLog(QStringLiteral("Window set-up failed: ") + currentError());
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

#ifdef SCRIVO_TEST_SEAMS
// With SCRIVO_TEST_DUMP_TEXTS=path, what the window shows is written to that file while the window is
// shown, so a test of the whole program can read it; with SCRIVO_TEST_SCREENSHOT=path also an image of
// the window, each time its texts change. With SCRIVO_TEST_DUMP_ITEMS=path, the named items that can
// be clicked, one a line as "objectName x y width height" in window coordinates, so a test can press
// them with the real pointer. With SCRIVO_TEST_DUMP_FOCUS=path, the objectName of the item that has the
// keyboard focus (or of its nearest named ancestor; the type in brackets when none is named), so a test
// that walks with Tab knows where it is.
void collectNamedItems(QQuickItem* item, QStringList& lines) {
  if (!item->isVisible() || item->opacity() <= 0 || !item->isEnabled()) return;
  if (!item->objectName().isEmpty()) {
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    lines.append(QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(item->objectName())
                     .arg(qRound(box.x()))
                     .arg(qRound(box.y()))
                     .arg(qRound(box.width()))
                     .arg(qRound(box.height())));
  }
  for (QQuickItem* child : item->childItems()) collectNamedItems(child, lines);
}

// Whether something under `item` is on its way: a page stack in a transition, or a list scrolled by
// the wheel or a flick. Both move only as frames come, and a loaded machine draws one about every
// second: a box read between two of them looks still while it is on its way.
bool itemsMove(QQuickItem* item) {
  if (item->inherits("QQuickStackView") && item->property("busy").toBool()) return true;
  if (item->inherits("QQuickFlickable") && item->property("moving").toBool()) return true;
  const QList<QQuickItem*> children = item->childItems();
  return std::any_of(children.begin(), children.end(), itemsMove);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit();
}

class VisibleTextDump : public QObject {
 public:
  VisibleTextDump(QQuickWindow* window, QString path) : QObject(window), window_(window), path_(std::move(path)) {
    timer_ = clock().repeating(200, [this] { dump(); });
  }

 private:
  void dump() {
    if (!window_->isVisible()) return;
    const QString itemsPath = qEnvironmentVariable("SCRIVO_TEST_DUMP_ITEMS");
    // The boxes are written where things come to rest, not on their way there.
    if (!itemsPath.isEmpty() && !itemsMove(window_->contentItem())) {
      QStringList lines;
      collectNamedItems(window_->contentItem(), lines);
      if (lines != lastItems_ && writeFile(itemsPath, lines.join(QLatin1Char('\n')).toUtf8() + '\n')) lastItems_ = lines;
    }
    const QString focusPath = qEnvironmentVariable("SCRIVO_TEST_DUMP_FOCUS");
    if (!focusPath.isEmpty()) {
      QQuickItem* const active = window_->activeFocusItem();
      QQuickItem* named = active;
      while (named && named->objectName().isEmpty()) named = named->parentItem();
      const QString name = named ? named->objectName()
                           : active ? QStringLiteral("(%1)").arg(QString::fromLatin1(active->metaObject()->className()))
                                    : QString();
      if (name != lastFocus_ && writeFile(focusPath, name.toUtf8() + '\n')) lastFocus_ = name;
    }
    const QStringList texts = visibleTextsOf(window_->contentItem());
    if (texts == last_) return;
    last_ = texts;
    if (!writeFile(path_, texts.join(QLatin1Char('\n')).toUtf8() + '\n')) return;
    const QString screenshot = qEnvironmentVariable("SCRIVO_TEST_SCREENSHOT");
    if (!screenshot.isEmpty()) window_->grabWindow().save(screenshot);
  }

  QQuickWindow* window_;
  QString path_;
  QStringList last_;
  QStringList lastItems_;
  QString lastFocus_;
  std::unique_ptr<Timer> timer_;
};

void dumpVisibleTextsForTesting(QQuickWindow* window) {
  const QString path = qEnvironmentVariable("SCRIVO_TEST_DUMP_TEXTS");
  if (!path.isEmpty() && window) new VisibleTextDump(window, path);
}

// With SCRIVO_TEST_OPEN_ROUTE=route, that route is pushed once, when the signed-in user's home screen
// first shows, so a test of the whole program can open a screen by its route.
class RouteOpener : public QObject {
 public:
  RouteOpener(AppHost* host, QString route) : QObject(host), host_(host), route_(std::move(route)) {
    timer_ = clock().repeating(200, [this] { openWhenHome(); });
  }

 private:
  void openWhenHome() {
    ScrivoApp* app = host_->app();
    if (done_ || !app || !app->navigator().attached() || app->shell().screen() != QLatin1String("BackendHomePage")) return;
    done_ = true;
    app->navigator().pushNamed(route_);
  }

  AppHost* host_;
  QString route_;
  bool done_ = false;
  std::unique_ptr<Timer> timer_;
};

void openRouteForTesting(AppHost* host) {
  const QString route = qEnvironmentVariable("SCRIVO_TEST_OPEN_ROUTE");
  if (!route.isEmpty()) new RouteOpener(host, route);
}

// With SCRIVO_TEST_DUMP_SCREENS=path, every screen the root's view shows, one a line in the order they
// came (the view builds the shell's choice as it is made), so a test can tell what a start showed on
// its way to its last screen.
void logShownScreensForTesting(SessionShell& shell) {
  const QString path = qEnvironmentVariable("SCRIVO_TEST_DUMP_SCREENS");
  if (path.isEmpty()) return;
  auto file = std::make_shared<QFile>(path);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  auto last = std::make_shared<QString>();
  auto record = [&shell, file, last] {
    if (shell.screen() == *last) return;
    *last = shell.screen();
    file->write(last->toUtf8() + '\n');
    file->flush();
  };
  record();
  QObject::connect(&shell, &SessionShell::changed, &shell, record);
}
#endif

void handleSecondaryInstanceLine(const QString& line) {
  runDetached(bringDesktopWindowToFront(QStringLiteral("single-instance")), QStringLiteral("bringDesktopWindowToFront"));
  if (line.startsWith(QLatin1String("scrivo://"))) OauthProtocolService::instance().dispatchExternalScrivoUrl(line);
}

QCoro::Task<> runMain(QQmlApplicationEngine* engine, AppHost* host, QStringList arguments) {
  DesktopSingleInstance::onSecondaryInstanceMessage = handleSecondaryInstanceLine;
  const bool primary = co_await DesktopSingleInstance::acquireOrForward(arguments);
  traceMark("single instance decided");
  if (!primary) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    co_return;
  }
  co_await OauthProtocolService::instance().registerIfSupported();
  traceMark("url scheme registered");
  installStartupSteps();
  Attempt<AppBootstrapData> started = co_await attempt(runStartupInitialization());
  traceMark("startup initialisation done");
  if (started.value) {
    // Work that waits for "the next frame" from now on waits for the first frame of the root's view.
    FrameSchedule::expectWindow();
    host->startApp(std::move(*started.value), /*showNow=*/false);
  } else {
    const QString error = started.error();
    debugLog(QStringLiteral("Startup failed: ") + error);
    const ThemeService::ThemeMode mode = co_await loadFallbackThemeMode();
    host->startError(error, looksLikeNetworkStartupError(error), mode);
  }
  traceMark("application root started");
  prepareQmlEngine(*engine);
  engine->setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(host)}});
  engine->load(QUrl(kMainWindowView));
  if (engine->rootObjects().isEmpty()) {
    debugLog(QStringLiteral("Startup failed: the main view did not load"));
    QCoreApplication::exit(1);
    co_return;
  }
  traceMark("qml engine loaded");
  mainWindow = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
  if (traceEnabled())
    QObject::connect(mainWindow, &QQuickWindow::frameSwapped, mainWindow, [] { traceMark("first frame swapped"); },
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  if (windowPreparePending) prepareWindowWhenReady();
  if (ScrivoApp* app = host->app()) {
    // The root's view comes once the stored session is known, so its first screen is the session's:
    // a health check that answered before the keychain would otherwise show a signed-in user the
    // sign-in screen first. Meanwhile the window shows its background. A keychain that does not
    // answer in time (an unlock prompt) does not hold the view; the shell then shows its screens as
    // the session and the check come.
    QPointer<AppHost> self(host);
    const bool sessionLoaded = co_await app->waitForStoredSession(kStoredSessionWaitMs);
    if (sessionLoaded) traceMark("stored session loaded");
    QPointer<QQuickWindow> window = mainWindow;
    if (!window || !self) co_return;
    host->showApp();
    traceMark("root view built");
    if (traceEnabled())
      QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { traceMark("first screen drawn"); },
                       static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
#ifdef SCRIVO_TEST_SEAMS
    logShownScreensForTesting(app->shell());
#endif
  }
  FrameSchedule::setWindow(mainWindow);
#ifdef SCRIVO_TEST_SEAMS
  dumpVisibleTextsForTesting(mainWindow);
  openRouteForTesting(host);
#endif
}

}  // namespace

int startApplication(QQmlApplicationEngine& engine, const QStringList& arguments) {
  CertificatePinningService::loadTlsAhead();
  // Where the system's fontconfig already lists the icon font (Debian's package installs it into its
  // folders), adding the file again as an application font only costs start-up time (about 10 ms).
  if (!QFontDatabase::hasFamily(QStringLiteral("Material Icons"))) loadIconFont();
  traceMark("icon font loaded");
  auto* host = new AppHost(&engine);
  runDetached(runMain(&engine, host, arguments.mid(1)), QStringLiteral("Startup failed"));
  return -1;
}

}  // namespace scrivo
