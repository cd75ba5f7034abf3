#include "ui/auth/sign_up_controller.h"

#include "l10n/app_localizations.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/password_validator.h"

namespace scrivo {

using Json = nlohmann::ordered_json;

SignUpController::SignUpController(QObject* parent) : AuthPageController(parent) {}

void SignUpController::set(QString& field, QString& error, const QString& value) {
  if (changeField(field, error, value)) Q_EMIT fieldsChanged();
}

bool SignUpController::ruleMinLength() const { return PasswordValidator::hasMinLength(password_); }
bool SignUpController::ruleLetter() const { return PasswordValidator::hasLetter(password_); }
bool SignUpController::ruleNumber() const { return PasswordValidator::hasNumber(password_); }
bool SignUpController::ruleSpecial() const { return PasswordValidator::hasSpecialCharacter(password_); }

int SignUpController::passwordStrengthScore(const QString& text) {
  return int(PasswordValidator::hasMinLength(text)) + int(PasswordValidator::hasLetter(text)) +
         int(PasswordValidator::hasNumber(text)) + int(PasswordValidator::hasSpecialCharacter(text));
}

SignUpController::StrengthLevel SignUpController::passwordStrengthLevel(const QString& text) {
  switch (passwordStrengthScore(text)) {
    case 4: return Strong;
    case 3: return Good;
    case 2: return Fair;
    default: return Weak;
  }
}

QString SignUpController::strengthLabel() const {
  const AppLocalizations& t = texts();
  switch (strengthLevel()) {
    case Strong: return t.authPasswordStrengthStrong();
    case Good: return t.authPasswordStrengthGood();
    case Fair: return t.authPasswordStrengthFair();
    case Weak: break;
  }
  return t.authPasswordStrengthWeak();
}

QString SignUpController::complexityText() const { return texts().authPasswordComplexity(strengthLabel()); }

bool SignUpController::validate() {
  const AppLocalizations& t = texts();
  firstNameError_ = firstName_.trimmed().isEmpty() ? t.authRequired() : QString();
  lastNameError_ = lastName_.trimmed().isEmpty() ? t.authRequired() : QString();
  if (email_.trimmed().isEmpty())
    emailError_ = t.authEmailRequired();
  else if (!email_.contains(QLatin1Char('@')))
    emailError_ = t.authEmailInvalid();
  else
    emailError_.clear();
  if (password_.isEmpty())
    passwordError_ = t.authPasswordRequired();
  else if (!PasswordValidator::hasMinLength(password_))
    passwordError_ = t.authPasswordMinLength();
  else if (!PasswordValidator::hasLetter(password_))
    passwordError_ = t.authPasswordNeedsLetter();
  else if (!PasswordValidator::hasNumber(password_))
    passwordError_ = t.authPasswordNeedsNumber();
  else if (!PasswordValidator::hasSpecialCharacter(password_))
    passwordError_ = t.authPasswordNeedsSpecial();
  else
    passwordError_.clear();
  // An empty confirm field beside a password is a mismatch, not a field of its own.
  confirmPasswordError_ = confirmPassword_ != password_ ? t.authPasswordsDoNotMatch() : QString();
  Q_EMIT fieldsChanged();
  return firstNameError_.isEmpty() && lastNameError_.isEmpty() && emailError_.isEmpty() && passwordError_.isEmpty() &&
         confirmPasswordError_.isEmpty();
}

void SignUpController::signUp() {
  if (busy()) return;
  runDetached(signUpTask(), QStringLiteral("Sign up"));
}

QCoro::Task<> SignUpController::signUpTask() {
  if (busy() || !validate()) co_return;
  QPointer<SignUpController> self(this);
  const AppLocalizations& t = texts();
  startRequest();
  std::optional<QString> failure;
  try {
    QPointer<AuthService> service = auth();
    if (!service) throw Exception(t.authServiceUnavailable());
    const QString email = email_.trimmed();
    const QString firstName = firstName_.trimmed();
    const QString lastName = lastName_.trimmed();
    const QString password = password_;
    AuthService::AccountResult result = co_await service->signUpWithResult(email, firstName, lastName, password);
    if (!self || !shown()) co_return;
    if (result.success) {
      // The screen leaves; busy stays set. The root shows the verification screen for the new account.
      leave();
      if (canPop()) {
        popToRoot();
      } else {
        debugLog(QStringLiteral(
            "SignUp: navigator cannot pop — use Sign up from sign-in (push), not pushReplacement."));
        Q_EMIT resetRequested(QStringLiteral("/"));
      }
      co_return;
    }
    setErrorText(result.message.value_or(t.authAccountCreationFailed()));
  } catch (...) {
    failure = currentError();
  }
  if (!self || !shown()) co_return;
  if (failure) setErrorText(t.authSignUpFailed(*failure));
  setBusy(false);
}

void SignUpController::back() {
  if (canPop())
    pop();
  else
    pushReplacementNamed(QStringLiteral("/signin"));
}

void SignUpController::openSignIn() { pushReplacementNamed(QStringLiteral("/signin")); }

}  // namespace scrivo
