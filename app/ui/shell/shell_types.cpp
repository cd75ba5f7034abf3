#include "ui/shell/shell_types.h"

#include <QPointer>
#include <QQmlEngine>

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

// The service of the running root, or nothing without one.
template <typename T>
T* serviceOf(const QPointer<ScrivoApp>& app) {
  return app ? &app->services().get<T>() : nullptr;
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

AuthService* AppServices::auth() const { return serviceOf<AuthService>(app_); }

SocialLogin* AppServices::social() const { return serviceOf<SocialAuthService>(app_); }

SocialAuthService* AppServices::socialAuth() const { return serviceOf<SocialAuthService>(app_); }

Navigator* AppServices::navigator() const { return app_ ? &app_->navigator() : nullptr; }

MessageBars* AppServices::messageBars() const { return serviceOf<MessageBars>(app_); }
BackendAIService* AppServices::aiService() const { return serviceOf<BackendAIService>(app_); }
BackendTextTransformerService* AppServices::transformer() const {
  return serviceOf<BackendTextTransformerService>(app_);
}
StatsService* AppServices::stats() const { return serviceOf<StatsService>(app_); }
SoundService* AppServices::sounds() const { return serviceOf<SoundService>(app_); }
LocaleService* AppServices::locale() const { return serviceOf<LocaleService>(app_); }
ThemeService* AppServices::theme() const { return serviceOf<ThemeService>(app_); }
EmailReplySettingsService* AppServices::emailReply() const { return serviceOf<EmailReplySettingsService>(app_); }
KeystrokeSender* AppServices::keystrokes() const { return serviceOf<KeystrokeSender>(app_); }
HotkeyConflicts* AppServices::hotkeyConflicts() const { return serviceOf<HotkeyConflicts>(app_); }
TrayService* AppServices::tray() const { return serviceOf<TrayService>(app_); }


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
