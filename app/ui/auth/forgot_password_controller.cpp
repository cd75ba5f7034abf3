#include "ui/auth/forgot_password_controller.h"

#include "utils/detached_task.h"

namespace scrivo {

using Json = nlohmann::ordered_json;

ForgotPasswordController::ForgotPasswordController(QObject* parent) : AuthPageController(parent) {}

void ForgotPasswordController::setEmail(const QString& email) {
  if (changeField(email_, emailError_, email)) Q_EMIT fieldsChanged();
}

bool ForgotPasswordController::validate() {
  const QString trimmed = email_.trimmed();
  if (trimmed.isEmpty())
    emailError_ = QStringLiteral("Email is required");
  else if (!trimmed.contains(QLatin1Char('@')))
    emailError_ = QStringLiteral("Enter a valid email address");
  else
    emailError_.clear();
  Q_EMIT fieldsChanged();
  return emailError_.isEmpty();
}

void ForgotPasswordController::requestReset() {
  if (busy()) return;
  runDetached(requestResetTask(), QStringLiteral("Request password reset"));
}

QCoro::Task<> ForgotPasswordController::requestResetTask() {
  if (busy() || !validate()) co_return;
  QPointer<ForgotPasswordController> self(this);
  QPointer<AuthService> service = auth();
  startRequest();
  AuthService::AccountResult result;
  if (service) {
    // The service trims the address and names the client.
    const QString email = email_;
    AuthService::AccountResult answer = co_await service->requestPasswordReset(email);
    result = std::move(answer);
  }
  if (!self || !shown()) co_return;
  if (result.success)
    setSuccessText(result.message.value_or(QStringLiteral("If an account exists, a password reset email has been sent.")));
  else
    setErrorText(result.message.value_or(QStringLiteral("Could not request reset email.")));
  setBusy(false);
}

void ForgotPasswordController::back() { pop(); }

void ForgotPasswordController::openResetPassword() { pushNamed(QStringLiteral("/reset-password")); }

void ForgotPasswordController::backToSignIn() {
  leave();
  Q_EMIT resetRequested(QStringLiteral("/signin"));
}

}  // namespace scrivo
