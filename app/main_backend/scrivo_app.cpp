#include "main_backend/scrivo_app.h"

#include <QGuiApplication>

#include "l10n/app_localizations.h"
#include "main_backend/frame_schedule.h"
#include "main_backend/global_hotkey_manager.h"
#include "main_backend/health_check.h"
#include "main_backend/shell_services.h"
#include "services/auth_service.h"
#include "services/keystroke_sender.h"
#include "services/tray_service.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/macos_permission_helper.h"

namespace scrivo {

namespace {

// The text form of a user record's field: a text as it stands, any other value as JSON.
std::optional<QString> textForm(const AuthService::Json& record, const char* field) {
  if (!record.is_object()) return std::nullopt;
  const auto it = record.find(field);
  if (it == record.end() || it->is_null()) return std::nullopt;
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  return QString::fromStdString(it->dump());
}

}  // namespace

// The shell's steps over the container. Each service's part waits for that service to exist in
// the library; until then the step reports what is missing or does nothing, as marked.
class ContainerShellServices : public ShellServices {
 public:
  // `context` carries the message table of the interface language, for the tray's texts.
  ContainerShellServices(ServiceContainer& container, QObject* context) : container_(container), context_(context) {}

  QObject* sessionNotifier() override { return container_.find<AuthService>(); }
  QObject* localeNotifier() override { return &container_.get<LocaleService>(); }
  bool isSignedIn() const override {
    const AuthService* auth = container_.find<AuthService>();
    return auth && auth->isAuthenticated();
  }
  std::optional<QString> userKey() const override {
    const AuthService* auth = container_.find<AuthService>();
    if (!auth || !auth->user()) return std::nullopt;
    if (auto id = textForm(*auth->user(), "id")) return id;
    return textForm(*auth->user(), "email");
  }
  bool requiresEmailVerification() const override {
    const AuthService* auth = container_.find<AuthService>();
    return auth && auth->requiresEmailVerification();
  }
  std::optional<QString> userEmail() const override {
    const AuthService* auth = container_.find<AuthService>();
    return auth ? auth->getUserEmail() : std::nullopt;
  }
  QCoro::Task<> getUserProfile() override {
    AuthService& auth = container_.get<AuthService>();
    const auto profile = co_await auth.getUserProfile();
    Q_UNUSED(profile);
  }

  QCoro::Task<bool> isServerHealthy() override { return scrivo::isServerHealthy(); }

  // Registration point: OauthProtocolService and SocialAuthService (the sign-in issue).
  void attachUrlScheme() override {}
  void disposeUrlScheme() override {}

  QCoro::Task<> initializeTray(bool signedIn) override {
    TrayService& tray = container_.get<TrayService>();
    co_await tray.initialize(context_, signedIn);
  }
  QCoro::Task<> refreshTrayMenu(bool signedIn) override {
    TrayService& tray = container_.get<TrayService>();
    co_await tray.refreshMenu(context_, signedIn);
  }

  // Registration points: BackendTextTransformerService, BackendAIService, SoundService,
  // EmailReplySettingsService (branch `engine`); StatsService (the analytics issue). The wiring
  // starts from the transformer, so it fails until the transformer is registered.
  QString wireTransformerIntoHotkeys() override {
    throw StateError(QStringLiteral("BackendTextTransformerService is not part of this build yet"));
  }
  QCoro::Task<> ensureDesktopPermissions() override {
    const auto status = co_await MacOSPermissionHelper::ensureDesktopPermissions();
    Q_UNUSED(status);
  }
  QCoro::Task<> refreshAutomaticPaste() override {
    KeystrokeSender& sender = container_.get<KeystrokeSender>();
    co_await sender.refreshMacOSAutomaticPasteIfNeeded();
  }
  QCoro::Task<> registerHotkeys(bool force) override { co_await GlobalHotkeyManager::registerHotkeys(force); }
  QCoro::Task<> ensureHotkeysRegistered(bool force) override {
    co_await GlobalHotkeyManager::ensureHotkeysRegistered(force);
  }
  void followCustomHotkeys() override {}
  void clearUserScopedServices() override {}
  QCoro::Task<> reloadUserServices() override { co_return; }
  QCoro::Task<> fetchEmailReplyStyle() override { co_return; }

 private:
  ServiceContainer& container_;
  QObject* context_;
};

ScrivoApp::ScrivoApp(AppBootstrapData bootstrap, QObject* parent) : QObject(parent) {
  container_ = std::make_unique<ServiceContainer>();
  ThemeService* themeService = bootstrap.themeService.get();
  LocaleService* localeService = bootstrap.localeService.get();
  registerServices(std::move(bootstrap));
  // The tray reads its texts from the table registered for the root; it follows the language.
  registerMessageTable(*localeService);
  connect(localeService, &LocaleService::changed, this, [this, localeService] { registerMessageTable(*localeService); });
  container_->start();
  theme_ = std::make_unique<ThemeController>();
  theme_->setThemeService(themeService);
  shellServices_ = std::make_unique<ContainerShellServices>(*container_, this);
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
  container_->add<AuthService>({
      .create = [](ServiceContainer&) {
        auto auth = std::make_unique<AuthService>();
        runDetached(auth->initialize(), QStringLiteral("Session initialisation failed"));
        return auth;
      },
      .eager = true,
  });
  // 4 SocialAuthService (sign-in issue): create with the session, initialize(); update: initialize();
  //   dispose() when the container goes away.
  container_->add<KeystrokeSender>({
      .create = [](ServiceContainer&) {
        auto sender = std::make_unique<KeystrokeSender>();
        runDetached(sender->init(), QStringLiteral("Keystroke sender initialisation failed"));
        return sender;
      },
  });
  // 6 BackendAIService (branch `engine`): create with the session; update: nothing.
  // 7 SoundService (branch `engine`): create with the session, initialize(); update: initialize().
  // 8 EmailReplySettingsService (branch `engine`): create with the session, initialize(); update:
  //   fetchFromServer() while signed in.
  // 9 StatsService (analytics issue): create with the session, initialize(); update: initialize().
  // Initialised by the shell after its first frame.
  container_->add<TrayService>({
      .create = [](ServiceContainer&) { return std::make_unique<TrayService>(); },
      .eager = true,
  });
  // 11 BackendTextTransformerService (branch `engine`): create from entries 5, 6, 3, 2, 8, then
  //    setSoundService(7); update: setSoundService(7) and the current entry 8.
}

void ScrivoApp::registerMessageTable(const LocaleService& localeService) {
  const QString code = localeService.locale().value_or(LocaleService::resolvePlatformLocale());
  try {
    AppLocalizations::registerFor(this, std::shared_ptr<const AppLocalizations>(lookupAppLocalizations(QLocale(code))));
  } catch (...) {
    AppLocalizations::registerFor(this, std::shared_ptr<const AppLocalizations>(lookupAppLocalizations(QLocale(QLocale::English))));
  }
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
