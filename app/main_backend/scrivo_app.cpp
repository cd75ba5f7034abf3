#include "main_backend/scrivo_app.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

#include "l10n/app_localizations.h"
#include "l10n/localization_bridge.h"
#include "main_backend/frame_schedule.h"
#include "main_backend/global_hotkey_manager.h"
#include "main_backend/health_check.h"
#include "main_backend/shell_services.h"
#include "services/auth_service.h"
#include "services/backend_ai_service.h"
#include "services/backend_text_transformer_service.h"
#include "services/email_reply_settings_service.h"
#include "services/hotkey_conflicts.h"
#include "services/sound_service.h"
#include "services/stats_service.h"
#include "services/keystroke_sender.h"
#include "services/message_bars.h"
#include "services/oauth_protocol_service.h"
#include "services/social_auth_service.h"
#include "services/tray_service.h"
#include "utils/debug_log.h"
#include "utils/completion.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/json_util.h"
#include "utils/macos_permission_helper.h"
#include "platform/clock.h"

namespace scrivo {

namespace {


// The keystroke sender notifies through the automatic-paste flag.
ServiceContainer::Dependency keystrokeSenderChanges() {
  return [](ServiceContainer& c, QObject* context, std::function<void()> onChange) {
    return QObject::connect(&c.get<KeystrokeSender>(), &KeystrokeSender::macOSAutomaticPasteEnabledChanged, context,
                            std::move(onChange));
  };
}

}  // namespace

// The shell's steps over the container.
class ContainerShellServices : public ShellServices {
 public:
  // `context` carries the message table of the interface language, for the tray's texts.
  ContainerShellServices(ServiceContainer& container, QObject* context) : container_(container), context_(context) {}

  QMetaObject::Connection followSession(QObject* context, std::function<void()> onChange) override {
    AuthService* auth = container_.find<AuthService>();
    if (!auth) return {};
    return QObject::connect(auth, &AuthService::changed, context, std::move(onChange));
  }
  QMetaObject::Connection followLocale(QObject* context, std::function<void()> onChange) override {
    return QObject::connect(&container_.get<LocaleService>(), &LocaleService::changed, context, std::move(onChange));
  }
  bool isSignedIn() const override {
    const AuthService* auth = container_.find<AuthService>();
    return auth && auth->isAuthenticated();
  }
  std::optional<QString> userKey() const override {
    const AuthService* auth = container_.find<AuthService>();
    if (!auth || !auth->user()) return std::nullopt;
    if (auto id = textFormOf(*auth->user(), "id")) return id;
    return textFormOf(*auth->user(), "email");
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

  void attachUrlScheme() override {
    runDetached(OauthProtocolService::instance().attach(&container_.get<SocialAuthService>()),
                QStringLiteral("OAuth protocol attach failed"));
  }
  void disposeUrlScheme() override { OauthProtocolService::instance().dispose(); }

  QCoro::Task<> initializeTray(bool signedIn) override {
    TrayService& tray = container_.get<TrayService>();
    co_await tray.initialize(context_, signedIn);
  }
  QCoro::Task<> refreshTrayMenu(bool signedIn) override {
    TrayService& tray = container_.get<TrayService>();
    co_await tray.refreshMenu(context_, signedIn);
  }

  QString wireTransformerIntoHotkeys() override {
    BackendTextTransformerService& transformer = container_.get<BackendTextTransformerService>();
    container_.get<BackendAIService>();
    // Before the registration starts, so that its refusals are reported.
    container_.get<HotkeyConflicts>();
    GlobalHotkeyManager::setTextTransformerService(&transformer);
    return QStringLiteral("Instance of 'BackendTextTransformerService'");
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
  void followCustomHotkeys() override {
    BackendAIService& ai = container_.get<BackendAIService>();
    ai.onCustomHotkeysChanged = [](const std::vector<CustomHotkey>& records) { syncCustomHotkeys(records); };
    auto initializeThenSync = [](QPointer<BackendAIService> service) -> QCoro::Task<> {
      co_await service->initialize();
      if (service) syncCustomHotkeys(service->customHotkeys());
    };
    runDetached(initializeThenSync(QPointer<BackendAIService>(&ai)), QStringLiteral("AI service initialisation failed"));
    // One listener however often the wiring runs again after a sign-out.
    QObject::disconnect(customHotkeysListener_);
    customHotkeysListener_ = QObject::connect(&ai, &BackendAIService::changed, &ai, [&ai] { syncCustomHotkeys(ai.customHotkeys()); });
  }
  // Only services that exist hold a user's data; nothing is created to be cleared.
  void clearUserScopedServices() override {
    if (auto* ai = container_.find<BackendAIService>()) ai->clear();
    if (auto* stats = container_.find<StatsService>()) stats->clear();
    if (auto* email = container_.find<EmailReplySettingsService>()) email->clear();
    if (auto* sounds = container_.find<SoundService>()) sounds->clear();
  }
  QCoro::Task<> reloadUserServices() override {
    BackendAIService& ai = container_.get<BackendAIService>();
    EmailReplySettingsService& email = container_.get<EmailReplySettingsService>();
    StatsService& stats = container_.get<StatsService>();
    auto aiReload = ai.initialize();
    auto emailReload = email.fetchFromServer();
    auto statsReload = stats.initialize();
    std::exception_ptr failure;
    try {
      co_await std::move(aiReload);
    } catch (...) {
      failure = std::current_exception();
    }
    try {
      co_await std::move(emailReload);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
    // Never raises: the statistics never fail the reload.
    co_await std::move(statsReload);
    if (failure) std::rethrow_exception(failure);
  }
  QCoro::Task<> fetchEmailReplyStyle() override {
    EmailReplySettingsService& email = container_.get<EmailReplySettingsService>();
    co_await email.fetchFromServer();
  }

 private:
  static void syncCustomHotkeys(std::vector<CustomHotkey> records) {
    runDetached(GlobalHotkeyManager::syncCustomHotkeys(std::move(records)), QStringLiteral("Custom hotkey sync failed"));
  }

  ServiceContainer& container_;
  QObject* context_;
  QMetaObject::Connection customHotkeysListener_;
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
  shellServices_ = std::make_unique<ContainerShellServices>(*container_, this);
  navigator_ = std::make_unique<Navigator>();
  shell_ = std::make_unique<SessionShell>(*shellServices_, *navigator_);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && shell_) shell_->applicationResumed();
  });
  connect(themeService, &ThemeService::changed, shell_.get(), &SessionShell::rebuild);
  connect(navigator_.get(), &Navigator::didPopNext, this, [this] { freedMemory_.returnSoon(); });
  connect(shell_.get(), &SessionShell::changed, this, [this] {
    if (shell_->screen() == shownScreen_) return;
    if (!shownScreen_.isEmpty()) freedMemory_.returnSoon();
    shownScreen_ = shell_->screen();
  });
}

ScrivoApp::~ScrivoApp() {
  // The shell goes first: it still talks to the services while it stops.
  shell_.reset();
  navigator_.reset();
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
  container_->add<SocialAuthService>({
      .create = [](ServiceContainer& c) { return std::make_unique<SocialAuthService>(c.get<AuthService>()); },
      .update = [](ServiceContainer&, SocialAuthService& social) {
        runDetached(social.initialize(), QStringLiteral("Error fetching social providers"));
      },
      .dependencies = {ServiceContainer::dependsOn<AuthService>()},
      .dispose = [](SocialAuthService& social) { social.dispose(); },
  });
  container_->add<KeystrokeSender>({
      .create = [](ServiceContainer& c) {
        auto sender = std::make_unique<KeystrokeSender>();
        runDetached(sender->init(), QStringLiteral("Keystroke sender initialisation failed"));
        // An answer no native window got goes to the window, which is made for it then.
        QObject::connect(sender.get(), &KeystrokeSender::answerNotPasted, sender.get(),
                         [&c](const QString& answer, KeystrokeSender::Unpasted why, const QString& detail) {
                           c.get<UnpastedAnswer>().show(answer, why, detail);
                         });
        return sender;
      },
  });
  container_->add<BackendAIService>({
      .create = [](ServiceContainer& c) { return std::make_unique<BackendAIService>(c.get<AuthService>()); },
  });
  container_->add<SoundService>({
      .create = [](ServiceContainer& c) {
        auto sounds = std::make_unique<SoundService>(c.get<AuthService>());
        runDetached(sounds->initialize(), QStringLiteral("Sound settings failed"));
        return sounds;
      },
      .update = [](ServiceContainer&, SoundService& sounds) {
        runDetached(sounds.initialize(), QStringLiteral("Sound settings failed"));
      },
      .dependencies = {ServiceContainer::dependsOn<AuthService>()},
      .dispose = [](SoundService& sounds) { sounds.dispose(); },
  });
  container_->add<EmailReplySettingsService>({
      .create = [](ServiceContainer& c) {
        auto email = std::make_unique<EmailReplySettingsService>(c.get<AuthService>());
        runDetached(email->initialize(), QStringLiteral("E-mail reply style failed"));
        return email;
      },
      .update = [](ServiceContainer& c, EmailReplySettingsService& email) {
        if (c.get<AuthService>().isAuthenticated())
          runDetached(email.fetchFromServer(), QStringLiteral("E-mail reply style failed"));
      },
      .dependencies = {ServiceContainer::dependsOn<AuthService>()},
  });
  container_->add<StatsService>({
      .create = [](ServiceContainer& c) {
        auto stats = std::make_unique<StatsService>(c.get<AuthService>());
        runDetached(stats->initializeOnSessionChange(), QStringLiteral("Statistics initialisation failed"));
        return stats;
      },
      .update = [](ServiceContainer&, StatsService& stats) {
        runDetached(stats.initializeOnSessionChange(), QStringLiteral("Statistics initialisation failed"));
      },
      .dependencies = {ServiceContainer::dependsOn<AuthService>()},
  });
  // Initialised by the shell after its first frame.
  container_->add<TrayService>({
      .create = [](ServiceContainer&) { return std::make_unique<TrayService>(); },
      .eager = true,
  });
  container_->add<BackendTextTransformerService>({
      .create = [](ServiceContainer& c) {
        auto transformer = std::make_unique<BackendTextTransformerService>(
            c.get<KeystrokeSender>(), c.get<BackendAIService>(), c.get<AuthService>(), c.get<LocaleService>(),
            &c.get<EmailReplySettingsService>());
        transformer->setSoundService(&c.get<SoundService>());
        return transformer;
      },
      .update = [](ServiceContainer& c, BackendTextTransformerService& transformer) {
        transformer.setSoundService(&c.get<SoundService>());
        transformer.setEmailReplySettingsService(&c.get<EmailReplySettingsService>());
      },
      .dependencies = {keystrokeSenderChanges(), ServiceContainer::dependsOn<BackendAIService>(),
                       ServiceContainer::dependsOn<AuthService>(), ServiceContainer::dependsOn<SoundService>(),
                       ServiceContainer::dependsOn<EmailReplySettingsService>()},
      .dispose = [](BackendTextTransformerService& transformer) { transformer.dispose(); },
  });
  // The hotkeys the system refused, reported by the hotkey manager to the screens that show them.
  container_->add<HotkeyConflicts>({
      .create = [](ServiceContainer&) {
        auto conflicts = std::make_unique<HotkeyConflicts>();
        GlobalHotkeyManager::reportConflictsTo(conflicts.get());
        return conflicts;
      },
  });
  // The window's message bars: one queue for every page, made when the window first shows one.
  container_->add<MessageBars>({.create = [](ServiceContainer&) { return std::make_unique<MessageBars>(); }});
  // The answer the window shows with its copy action when it could not be pasted; its texts follow
  // the root's message table.
  container_->add<UnpastedAnswer>({.create = [this](ServiceContainer& c) {
    return std::make_unique<UnpastedAnswer>(c.get<MessageBars>(), this);
  }});
}

MessageBars* ScrivoApp::messageBarsObject() { return &container_->get<MessageBars>(); }
UnpastedAnswer* ScrivoApp::unpastedAnswerObject() { return &container_->get<UnpastedAnswer>(); }

namespace {
QString interfaceLanguageOf(const LocaleService& localeService) {
  return localeService.locale().value_or(LocaleService::resolvePlatformLocale());
}
}  // namespace

void ScrivoApp::followInterfaceLanguage(LocalizationBridge& bridge) {
  LocaleService& locale = container_->get<LocaleService>();
  auto apply = [&locale, bridge = QPointer<LocalizationBridge>(&bridge)] {
    if (!bridge) return;
    // A language without a table of its own shows English.
    const QString language = QLocale(interfaceLanguageOf(locale)).name().section(QLatin1Char('_'), 0, 0);
    if (!bridge->setLanguage(language)) bridge->setLanguage(QStringLiteral("en"));
  };
  apply();
  connect(&locale, &LocaleService::changed, &bridge, apply);
}

void ScrivoApp::registerMessageTable(const LocaleService& localeService) {
  const QString code = interfaceLanguageOf(localeService);
  try {
    AppLocalizations::registerFor(this, std::shared_ptr<const AppLocalizations>(lookupAppLocalizations(QLocale(code))));
  } catch (...) {
    AppLocalizations::registerFor(this, std::shared_ptr<const AppLocalizations>(lookupAppLocalizations(QLocale(QLocale::English))));
  }
}

QCoro::Task<bool> ScrivoApp::waitForStoredSession(qint64 limitMs) {
  QPointer<AuthService> auth = &container_->get<AuthService>();
  if (auth->storedSessionLoaded()) co_return true;
  // Resumed from the event loop, never inside the session service's notification.
  Completion settled;
  const QMetaObject::Connection loaded = QObject::connect(auth, &AuthService::changed, auth, [&settled, auth] {
    if (auth && auth->storedSessionLoaded()) settled.complete();
  });
  const std::unique_ptr<Timer> limit = clock().singleShot(limitMs, [&settled] { settled.complete(); });
  co_await settled;
  QObject::disconnect(loaded);
  co_return auth && auth->storedSessionLoaded();
}

void ScrivoApp::shellShown() {
  // The view is built within the window's load; its first frame comes after that.
  QPointer<ScrivoApp> self(this);
  QMetaObject::invokeMethod(this, [self] {
    FrameSchedule::afterNextFrame([self] {
      if (!self || !self->shell_) return;
      self->shell_->firstFrameDrawn();
      self->freedMemory_.returnSoon();
    });
  }, Qt::QueuedConnection);
}

}  // namespace scrivo
