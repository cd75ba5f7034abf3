#include "ui/shell/shell_types.h"

#include <QPointer>
#include <QQmlEngine>

#include "services/backend_ai_service.h"
#include "services/email_reply_settings_service.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/social_auth_service.h"
#include "services/sound_service.h"
#include "services/theme_service.h"
#include "ui/settings/settings_pages_controllers.h"
#include "ui/settings_page/settings_controller.h"
#include "ui/sounds/sound_settings_controller.h"
#include "ui/user/user_avatar_images.h"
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

AppServices* AppServices::create(QQmlEngine* engine, QJSEngine*) {
  UserAvatarImages::installProvider(engine);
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
  if (!made) return {};
  QQmlEngine::setObjectOwnership(made, QQmlEngine::JavaScriptOwnership);
  return {{QStringLiteral("controller"), QVariant::fromValue(made)},
          {QStringLiteral("navigator"), QVariant::fromValue<QObject*>(&app_->navigator())}};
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
