#include "ui/auth/reset_password_controller.h"

#include "utils/detached_task.h"
#include "utils/password_validator.h"

namespace scrivo {

using Json = nlohmann::ordered_json;

ResetPasswordController::ResetPasswordController(QObject* parent) : AuthPageController(parent) {}

void ResetPasswordController::set(QString& field, QString& error, const QString& value) {
  if (changeField(field, error, value)) Q_EMIT fieldsChanged();
}

void ResetPasswordController::setLinkToken(const QString& token) {
  if (linkToken_ == token) return;
  linkToken_ = token;
  // The token field starts with what the page was given.
  token_ = token;
  Q_EMIT fieldsChanged();
}

bool ResetPasswordController::ruleMinLength() const { return PasswordValidator::hasMinLength(newPassword_); }
bool ResetPasswordController::ruleLetter() const { return PasswordValidator::hasLetter(newPassword_); }
bool ResetPasswordController::ruleNumber() const { return PasswordValidator::hasNumber(newPassword_); }
bool ResetPasswordController::ruleSpecial() const { return PasswordValidator::hasSpecialCharacter(newPassword_); }

std::optional<QString> ResetPasswordController::validateToken(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("Reset token is required");
  bool blank = false;
  for (QChar c : trimmed)
    if (c.isSpace()) blank = true;
  if (blank || trimmed.size() < kMinTokenLength) return QStringLiteral("Reset token is invalid");
  return std::nullopt;
}

bool ResetPasswordController::validate() {
  tokenError_ = hasTokenFromLink() ? QString() : validateToken(token_).value_or(QString());
  newPasswordError_ = PasswordValidator::validate(newPassword_).value_or(QString());
  if (confirmPassword_.isEmpty())
    confirmPasswordError_ = QStringLiteral("Confirm your new password");
  else if (confirmPassword_ != newPassword_)
    confirmPasswordError_ = QStringLiteral("Passwords do not match");
  else
    confirmPasswordError_.clear();
  Q_EMIT fieldsChanged();
  return tokenError_.isEmpty() && newPasswordError_.isEmpty() && confirmPasswordError_.isEmpty();
}

void ResetPasswordController::resetPassword() {
  if (busy()) return;
  runDetached(resetPasswordTask(), QStringLiteral("Reset password"));
}

QCoro::Task<> ResetPasswordController::resetPasswordTask() {
  if (busy() || !validate()) co_return;
  // Also a token from a link, whose field is hidden: its message goes into the box.
  if (const std::optional<QString> tokenMessage = validateToken(token_)) {
    setErrorText(*tokenMessage);
    co_return;
  }
  QPointer<ResetPasswordController> self(this);
  QPointer<AuthService> service = auth();
  startRequest();
  AuthService::AccountResult result;
  if (service) {
    // The service trims the token.
    const QString password = newPassword_;
    const QString token = token_;
    AuthService::AccountResult answer = co_await service->resetPassword(password, token);
    result = std::move(answer);
  }
  if (!self || !shown()) co_return;
  if (result.success) {
    setSuccessText(QStringLiteral("Your password was updated. Sign in with the new password."));
    setErrorText(QString());
    newPassword_.clear();
    confirmPassword_.clear();
    token_.clear();
    Q_EMIT fieldsChanged();
  } else {
    setErrorText(result.message.value_or(QStringLiteral("Could not reset password.")));
  }
  setBusy(false);
}

void ResetPasswordController::back() { pop(); }

void ResetPasswordController::backToSignIn() {
  leave();
  Q_EMIT resetRequested(QStringLiteral("/signin"));
}

}  // namespace scrivo
