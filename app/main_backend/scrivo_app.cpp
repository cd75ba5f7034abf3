#include "main_backend/scrivo_app.h"

#include <QGuiApplication>

#include "main_backend/frame_schedule.h"
#include "main_backend/health_check.h"
#include "main_backend/shell_services.h"
#include "utils/debug_log.h"
#include "utils/errors.h"

namespace scrivo {

// The shell's steps over the container. Each service's part waits for that service to exist in
// the library; until then the step reports what is missing or does nothing, as marked.
class ContainerShellServices : public ShellServices {
 public:
  explicit ContainerShellServices(ServiceContainer& container) : container_(container) {}

  // Registration point: AuthService (branch `session`) — its changed() signal, isAuthenticated(),
  // user()["id"/"email"], requiresEmailVerification(), getUserProfile().
  QObject* sessionNotifier() override { return nullptr; }
  QObject* localeNotifier() override { return &container_.get<LocaleService>(); }
  bool isSignedIn() const override { return false; }
  std::optional<QString> userKey() const override { return std::nullopt; }
  bool requiresEmailVerification() const override { return false; }
  std::optional<QString> userEmail() const override { return std::nullopt; }
  QCoro::Task<> getUserProfile() override { co_return; }

  QCoro::Task<bool> isServerHealthy() override { return scrivo::isServerHealthy(); }

  // Registration point: OauthProtocolService and SocialAuthService (the sign-in issue).
  void attachUrlScheme() override {}
  void disposeUrlScheme() override {}

  // Registration point: TrayService (branch `look`) needs the message table's tray texts (branch
  // `l10n`) for its MessagesOf.
  QCoro::Task<> initializeTray(bool) override {
    throw StateError(QStringLiteral("The tray needs the message table, which is not part of this build yet"));
    co_return;
  }
  QCoro::Task<> refreshTrayMenu(bool) override { co_return; }

  // Registration points: BackendTextTransformerService, BackendAIService, SoundService,
  // EmailReplySettingsService (branch `engine`); KeystrokeSender, GlobalHotkeyManager and
  // MacOSPermissionHelper are in the library, but the wiring starts from the transformer, so it
  // waits for `engine`; StatsService (the analytics issue).
  QString wireTransformerIntoHotkeys() override {
    throw StateError(QStringLiteral("BackendTextTransformerService is not part of this build yet"));
  }
  QCoro::Task<> ensureDesktopPermissions() override { co_return; }
  QCoro::Task<> refreshAutomaticPaste() override { co_return; }
  QCoro::Task<> registerHotkeys(bool) override { co_return; }
  QCoro::Task<> ensureHotkeysRegistered(bool) override { co_return; }
  void followCustomHotkeys() override {}
  void clearUserScopedServices() override {}
  QCoro::Task<> reloadUserServices() override { co_return; }
  QCoro::Task<> fetchEmailReplyStyle() override { co_return; }

 private:
  ServiceContainer& container_;
};

ScrivoApp::ScrivoApp(AppBootstrapData bootstrap, QObject* parent) : QObject(parent) {
  container_ = std::make_unique<ServiceContainer>();
  ThemeService* themeService = bootstrap.themeService.get();
  registerServices(std::move(bootstrap));
  container_->start();
  theme_ = std::make_unique<ThemeController>();
  theme_->setThemeService(themeService);
  shellServices_ = std::make_unique<ContainerShellServices>(*container_);
  navigator_ = std::make_unique<Navigator>();
  shell_ = std::make_unique<SessionShell>(*shellServices_, *navigator_);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && shell_) shell_->applicationResumed();
  });
  connect(themeService, &ThemeService::changed, shell_.get(), &SessionShell::rebuild);
}

ScrivoApp::~ScrivoApp() {
  // The shell goes first: it still talks to the services while it stops.
  shell_.reset();
  navigator_.reset();
  theme_.reset();
  shellServices_.reset();
  container_.reset();
}

void ScrivoApp::registerServices(AppBootstrapData bootstrap) {
  // 1, 2: handed over by the start-up.
  container_->provide(std::move(bootstrap.themeService));
  container_->provide(std::move(bootstrap.localeService));
  // 3 AuthService, eager (branch `session`): create, then start initialize() without waiting.
  // 4 SocialAuthService (sign-in issue): create with the session, initialize(); update: initialize();
  //   dispose() when the container goes away.
  // 5 KeystrokeSender (branch `hotkeys`): create, init() without waiting.
  // 6 BackendAIService (branch `engine`): create with the session; update: nothing.
  // 7 SoundService (branch `engine`): create with the session, initialize(); update: initialize().
  // 8 EmailReplySettingsService (branch `engine`): create with the session, initialize(); update:
  //   fetchFromServer() while signed in.
  // 9 StatsService (analytics issue): create with the session, initialize(); update: initialize().
  // 10 TrayService, eager (branch `look`, with the message table of branch `l10n`).
  // 11 BackendTextTransformerService (branch `engine`): create from entries 5, 6, 3, 2, 8, then
  //    setSoundService(7); update: setSoundService(7) and the current entry 8.
}

void ScrivoApp::shellShown() {
  // The view is built within the window's load; its first frame comes after that.
  QPointer<ScrivoApp> self(this);
  QMetaObject::invokeMethod(this, [self] {
    FrameSchedule::afterNextFrame([self] {
      if (self && self->shell_) self->shell_->firstFrameDrawn();
    });
  }, Qt::QueuedConnection);
}

}  // namespace scrivo
