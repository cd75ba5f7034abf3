#include "ui/auth/email_verification_controller.h"

#include "platform/clock.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {

using Json = nlohmann::ordered_json;

EmailVerificationController::EmailVerificationController(QObject* parent) : AuthPageController(parent) {}

void EmailVerificationController::setEmail(const QString& email) {
  if (email_ == email) return;
  email_ = email;
  Q_EMIT fieldsChanged();
}

QString EmailVerificationController::filterCode(const QString& text) {
  QString digits;
  for (QChar c : text) {
    if (digits.size() == kCodeLength) break;
    if (c >= u'0' && c <= u'9') digits.append(c);
  }
  return digits;
}

void EmailVerificationController::setCode(const QString& code) {
  // Notify also when the filter changed what the field holds, so the field shows the kept text.
  changeField(code_, codeError_, filterCode(code));
  Q_EMIT fieldsChanged();
}

void EmailVerificationController::setReturnsToCaller(bool value) {
  if (returnsToCaller_ == value) return;
  returnsToCaller_ = value;
  Q_EMIT fieldsChanged();
}

bool EmailVerificationController::validate() {
  const QString trimmed = code_.trimmed();
  if (trimmed.isEmpty())
    codeError_ = QStringLiteral("Verification code is required");
  else if (trimmed.size() != kCodeLength)
    codeError_ = QStringLiteral("Code must be 6 digits");
  else
    codeError_.clear();
  Q_EMIT fieldsChanged();
  return codeError_.isEmpty();
}

void EmailVerificationController::verify() {
  if (busy()) return;
  runDetached(verifyTask(), QStringLiteral("Verify email"));
}

QCoro::Task<> EmailVerificationController::verifyTask() {
  if (busy() || !validate()) co_return;
  QPointer<EmailVerificationController> self(this);
  startRequest();
  std::optional<QString> failure;
  try {
    QPointer<AuthService> service = auth();
    if (!service) throw Exception(QStringLiteral("Auth service not available"));
    const QString code = code_.trimmed();
    const QString email = email_;
    Json result = co_await service->verifyEmail(code, email);
    if (!self || !shown()) co_return;
    if (resultFlag(result, "success")) {
      setSuccessText(resultMessage(result).value_or(QStringLiteral("Email verified successfully!")));
      co_await delay(kReturnDelayMs);
      if (!self || !shown()) co_return;
      popToRoot();
      if (self && shown()) setBusy(false);
      co_return;
    }
    setErrorText(resultMessage(result).value_or(QStringLiteral("Verification failed")));
  } catch (...) {
    failure = describeCurrentException(std::current_exception());
  }
  if (!self || !shown()) co_return;
  if (failure) setErrorText(QStringLiteral("Verification failed: ") + *failure);
  setBusy(false);
}

void EmailVerificationController::resend() {
  if (busy()) return;
  runDetached(resendTask(), QStringLiteral("Resend verification code"));
}

QCoro::Task<> EmailVerificationController::resendTask() {
  if (busy()) co_return;
  QPointer<EmailVerificationController> self(this);
  startRequest();
  std::optional<QString> failure;
  try {
    QPointer<AuthService> service = auth();
    if (!service) throw Exception(QStringLiteral("Auth service not available"));
    const QString email = email_;
    Json result = co_await service->resendEmailVerification(email);
    if (!self || !shown()) co_return;
    if (resultFlag(result, "success"))
      setSuccessText(resultMessage(result).value_or(QStringLiteral("Verification code sent.")));
    else
      setErrorText(resultMessage(result).value_or(QStringLiteral("Failed to resend verification code")));
  } catch (...) {
    failure = describeCurrentException(std::current_exception());
  }
  if (!self || !shown()) co_return;
  if (failure) setErrorText(QStringLiteral("Failed to resend verification code: ") + *failure);
  setBusy(false);
}

void EmailVerificationController::back() {
  // The account screen expects its signed-in user back.
  if (returnsToCaller_) {
    leave();
    pop();
    return;
  }
  runDetached(signOutAndReturn(), QStringLiteral("Verification back"));
}

void EmailVerificationController::backToSignIn() {
  if (busy()) return;
  runDetached(signOutAndReturn(), QStringLiteral("Verification back to sign in"));
}

QCoro::Task<> EmailVerificationController::signOutAndReturn() {
  QPointer<EmailVerificationController> self(this);
  // A request still on its way no longer changes this screen.
  leave();
  QPointer<AuthService> service = auth();
  if (service) co_await service->signOut();
  if (!self) co_return;
  popToRoot();
}

}  // namespace scrivo
