#include "ui/shell/shell_types.h"

#include <QPointer>
#include <QQmlEngine>

#include "services/social_auth_service.h"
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
