#include "ui/shell/shell_types.h"

#include <QPointer>
#include <QQmlEngine>

#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"
#include "services/backend_ai_service.h"
#include "services/backend_text_transformer_service.h"
#include "services/email_reply_settings_service.h"
#include "services/hotkey_conflicts.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/social_auth_service.h"
#include "services/sound_service.h"
#include "services/stats_service.h"
#include "services/theme_service.h"
#include "services/tray_service.h"
#include "ui/backend_home_page/backend_home_page_controller.h"
#include "ui/settings/email_reply_settings_controller.h"
#include "ui/settings/startup_settings_controller.h"
#include "ui/settings/theme_settings_controller.h"
#include "ui/settings_page/settings_controller.h"
#include "ui/sounds/sound_settings_controller.h"
#include "ui/user/user_management_controller.h"
#include "utils/debug_log.h"

namespace scrivo {
namespace {
QPointer<LocalizationBridge>& qmlLocalization() {
  static QPointer<LocalizationBridge> bridge;
  return bridge;
}

QPointer<AppServices>& qmlAppServices() {
  static QPointer<AppServices> services;
  return services;
}
}  // namespace

void setQmlLocalization(LocalizationBridge* bridge) { qmlLocalization() = bridge; }

void setQmlAppServices(AppServices* services) { qmlAppServices() = services; }

AppServices::AppServices(QObject* parent) : QObject(parent) {}

AppServices* AppServices::create(QQmlEngine*, QJSEngine*) {
  AppServices* services = qmlAppServices();
  if (!services) {
    debugLog(QStringLiteral("No application services for the views"));
    return nullptr;
  }
  QQmlEngine::setObjectOwnership(services, QQmlEngine::CppOwnership);
  return services;
}

void AppServices::setApp(ScrivoApp* app) {
  app_ = app;
  Q_EMIT changed();
}

AuthService* AppServices::auth() const { return app_ ? &app_->services().get<AuthService>() : nullptr; }

SocialLogin* AppServices::social() const { return app_ ? &app_->services().get<SocialAuthService>() : nullptr; }

Navigator* AppServices::navigator() const { return app_ ? &app_->navigator() : nullptr; }

QVariantMap AppServices::screenParts(const QString& screenName) {
  if (!app_) return {};
  ServiceContainer& services = app_->services();
  MessageBars& bars = services.get<MessageBars>();
  QObject* made = nullptr;
  if (screenName == QLatin1String("SettingsPage")) {
    auto* controller = new SettingsController;
    controller->setServices(&services.get<AuthService>(), &services.get<LocaleService>(),
                            &services.get<KeystrokeSender>(), qmlLocalization(), &bars);
    controller->resetTo = [navigator = QPointer<Navigator>(&app_->navigator())](const QString& route) {
      if (navigator) navigator->resetTo(route);
    };
    made = controller;
  } else if (screenName == QLatin1String("StartupSettingsPage")) {
    auto* controller = new StartupSettingsController;
    controller->setServices(&bars);
    made = controller;
  } else if (screenName == QLatin1String("ThemeSettingsPage")) {
    auto* controller = new ThemeSettingsController;
    controller->setServices(&services.get<ThemeService>());
    made = controller;
  } else if (screenName == QLatin1String("EmailReplySettingsPage")) {
    auto* controller = new EmailReplySettingsController;
    controller->setServices(&services.get<EmailReplySettingsService>(), &bars);
    made = controller;
  } else if (screenName == QLatin1String("UserManagementPage")) {
    auto* controller = new UserManagementController;
    controller->setServices({&services.get<AuthService>(), &services.get<BackendAIService>(),
                             &services.get<SocialAuthService>(), &bars, &app_->navigator(), qmlLocalization()});
    made = controller;
  } else if (screenName == QLatin1String("SoundSettingsPage")) {
    auto* controller = new SoundSettingsController;
    controller->setServices(&services.get<SoundService>(), &bars);
    made = controller;
  }
  if (screenName == QLatin1String("CustomHotkeyPage")) {
    return {{QStringLiteral("aiService"), QVariant::fromValue<QObject*>(&services.get<BackendAIService>())},
            {QStringLiteral("messageBars"), QVariant::fromValue<QObject*>(&bars)},
            {QStringLiteral("navigator"), QVariant::fromValue<QObject*>(&app_->navigator())}};
  }
  if (screenName == QLatin1String("ActivityLogPage")) {
    return {{QStringLiteral("aiService"), QVariant::fromValue<QObject*>(&services.get<BackendAIService>())},
            {QStringLiteral("messageBars"), QVariant::fromValue<QObject*>(&bars)}};
  }
  if (screenName == QLatin1String("AnalyticsDashboardPage")) {
    return {{QStringLiteral("stats"), QVariant::fromValue<QObject*>(&services.get<StatsService>())},
            {QStringLiteral("aiService"), QVariant::fromValue<QObject*>(&services.get<BackendAIService>())},
            {QStringLiteral("messageBars"), QVariant::fromValue<QObject*>(&bars)},
            {QStringLiteral("navigator"), QVariant::fromValue<QObject*>(&app_->navigator())}};
  }
  if (!made) return {};
  QQmlEngine::setObjectOwnership(made, QQmlEngine::JavaScriptOwnership);
  return {{QStringLiteral("controller"), QVariant::fromValue(made)},
          {QStringLiteral("navigator"), QVariant::fromValue<QObject*>(&app_->navigator())}};
}

QObject* AppServices::homePageController(QObject* page) {
  if (!app_ || !page) return nullptr;
  ServiceContainer& services = app_->services();
  HomePageServices parts;
  parts.auth = &services.get<AuthService>();
  parts.locale = &services.get<LocaleService>();
  parts.tray = &services.get<TrayService>();
  parts.ai = &services.get<BackendAIService>();
  parts.transformer = &services.get<BackendTextTransformerService>();
  parts.emailReply = &services.get<EmailReplySettingsService>();
  parts.keystrokes = &services.get<KeystrokeSender>();
  parts.sounds = &services.get<SoundService>();
  parts.bars = &services.get<MessageBars>();
  parts.hotkeyConflicts = &services.get<HotkeyConflicts>();
  parts.navigator = &app_->navigator();
  parts.l10n = qmlLocalization();
  if (Platform::has<WindowControl>()) parts.window = &Platform::get<WindowControl>();
  if (Platform::has<UrlOpener>()) parts.opener = &Platform::get<UrlOpener>();
  if (Platform::has<Preferences>()) parts.preferences = &Platform::get<Preferences>();
  // The close dialog ends the process the way the tray's "Quit" does.
  parts.exit = [tray = QPointer<TrayService>(parts.tray)](int code) {
    if (tray) tray->exitProcess(code);
  };
  auto* controller = new BackendHomePageController(std::move(parts), page);
  QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
  controller->initState();
  controller->didChangeDependencies();
  return controller;
}

MessageBars* AppServices::messageBars() const { return app_ ? &app_->services().get<MessageBars>() : nullptr; }


LocalizationBridge* LocalizationSingleton::create(QQmlEngine* engine, QJSEngine*) {
  LocalizationBridge* bridge = qmlLocalization();
  if (!bridge) {
    debugLog(QStringLiteral("No interface language for the views"));
    return nullptr;
  }
  QQmlEngine::setObjectOwnership(bridge, QQmlEngine::CppOwnership);
  bridge->registerWith(engine);
  return bridge;
}

}  // namespace scrivo
