#include "ui/auth/email_verification_controller.h"

#include <functional>

#include "platform/clock.h"
#include "utils/attempt.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {
namespace {
using AccountResult = AuthService::AccountResult;

// The answer of `call` on the screen's session service; raises when the screen has none.
QCoro::Task<AccountResult> withService(QPointer<AuthService> service,
                                       std::function<QCoro::Task<AccountResult>(AuthService&)> call) {
  if (!service) throw Exception(QStringLiteral("Auth service not available"));
  QCoro::Task<AccountResult> task = call(*service);
  AccountResult answer = co_await std::move(task);
  co_return answer;
}
}  // namespace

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
  const QString code = code_.trimmed();
  const QString email = email_;
  QCoro::Task<AccountResult> request =
      withService(auth(), [code, email](AuthService& service) { return service.verifyEmail(code, email); });
  const Attempt<AccountResult> verified = co_await attempt(std::move(request));
  if (!self || !shown()) co_return;
  if (verified.failed()) {
    setErrorText(QStringLiteral("Verification failed: ") + verified.error());
  } else if (verified.value->success) {
    setSuccessText(verified.value->message.value_or(QStringLiteral("Email verified successfully!")));
    co_await delay(kReturnDelayMs);
    if (!self || !shown()) co_return;
    popToRoot();
    if (self && shown()) setBusy(false);
    co_return;
  } else {
    setErrorText(verified.value->message.value_or(QStringLiteral("Verification failed")));
  }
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
  const QString email = email_;
  QCoro::Task<AccountResult> request =
      withService(auth(), [email](AuthService& service) { return service.resendEmailVerification(email); });
  const Attempt<AccountResult> sent = co_await attempt(std::move(request));
  if (!self || !shown()) co_return;
  if (sent.failed())
    setErrorText(QStringLiteral("Failed to resend verification code: ") + sent.error());
  else if (sent.value->success)
    setSuccessText(sent.value->message.value_or(QStringLiteral("Verification code sent.")));
  else
    setErrorText(sent.value->message.value_or(QStringLiteral("Failed to resend verification code")));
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
