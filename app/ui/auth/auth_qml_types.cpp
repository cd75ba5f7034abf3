// Registers the auth screens' controllers with QML under "Scrivo.Auth", with the service types
// their properties take.
#include <QCoreApplication>
#include <QtQml/qqml.h>

#include "main_backend/navigator.h"
#include "services/auth_service.h"
#include "services/social_login.h"
#include "ui/auth/email_verification_controller.h"
#include "ui/auth/forgot_password_controller.h"
#include "ui/auth/message_bar_queue.h"
#include "ui/auth/reset_password_controller.h"
#include "ui/auth/sign_in_controller.h"
#include "ui/auth/sign_up_controller.h"
#include "ui/auth/social_login_buttons_controller.h"

namespace scrivo {
namespace {
void registerAuthQmlTypes() {
  const char* uri = "Scrivo.Auth";
  const QString serviceReason = QStringLiteral("Services come from the service container");
  qmlRegisterUncreatableType<AuthService>(uri, 1, 0, "AuthService", serviceReason);
  qmlRegisterUncreatableType<Navigator>(uri, 1, 0, "Navigator", serviceReason);
  qmlRegisterUncreatableType<SocialLogin>(uri, 1, 0, "SocialLogin", serviceReason);
  qmlRegisterUncreatableType<AuthPageController>(uri, 1, 0, "AuthPageController",
                                                 QStringLiteral("Use the screen's own controller"));
  qmlRegisterType<SignInController>(uri, 1, 0, "SignInController");
  qmlRegisterType<SignUpController>(uri, 1, 0, "SignUpController");
  qmlRegisterType<EmailVerificationController>(uri, 1, 0, "EmailVerificationController");
  qmlRegisterType<ForgotPasswordController>(uri, 1, 0, "ForgotPasswordController");
  qmlRegisterType<ResetPasswordController>(uri, 1, 0, "ResetPasswordController");
  qmlRegisterType<SocialLoginButtonsController>(uri, 1, 0, "SocialLoginButtonsController");
  qmlRegisterType<OauthErrorBarHostController>(uri, 1, 0, "OauthErrorBarHostController");
  qmlRegisterType<MessageBarQueue>(uri, 1, 0, "MessageBarQueue");
}
}  // namespace
}  // namespace scrivo

namespace {
void registerAuthQmlTypesAtStart() { scrivo::registerAuthQmlTypes(); }
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(registerAuthQmlTypesAtStart)
