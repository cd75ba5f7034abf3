#include "ui/auth/sign_in_controller.h"

#include "l10n/app_localizations.h"
#include "platform/clock.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/json_util.h"

namespace scrivo {

using Json = nlohmann::ordered_json;

SignInController::SignInController(QObject* parent) : AuthPageController(parent) {}

void SignInController::setAuth(AuthService* auth) {
  disconnect(authSubscription_);
  AuthPageController::setAuth(auth);
  if (auth)
    authSubscription_ = connect(auth, &AuthSession::changed, this, &SignInController::onAuthStateChanged);
}

void SignInController::setEmail(const QString& email) {
  if (changeField(email_, emailError_, email)) Q_EMIT fieldsChanged();
}

void SignInController::setPassword(const QString& password) {
  if (changeField(password_, passwordError_, password)) Q_EMIT fieldsChanged();
}

void SignInController::setTwoFactorCode(const QString& code) {
  if (twoFactorCode_ == code) return;
  twoFactorCode_ = code;
  Q_EMIT twoFactorChanged();
}

bool SignInController::validate() {
  const AppLocalizations& t = texts();
  const QString trimmed = email_.trimmed();
  if (trimmed.isEmpty())
    emailError_ = t.authEmailRequired();
  else if (!email_.contains(QLatin1Char('@')))
    emailError_ = t.authEmailInvalid();
  else
    emailError_.clear();
  passwordError_ = password_.isEmpty() ? t.authPasswordRequired() : QString();
  Q_EMIT fieldsChanged();
  return emailError_.isEmpty() && passwordError_.isEmpty();
}

void SignInController::signIn() {
  if (busy()) return;
  runDetached(signInTask(), QStringLiteral("Sign in"));
}

namespace {
// A coroutine with its state in parameters, not in lambda captures (the lambda is gone once it
// returns its task).
QCoro::Task<> runAfterFrame(QPointer<QObject> guard, std::function<bool()> stillShown, std::function<void()> step) {
  co_await delay(0);
  if (!guard || !stillShown()) co_return;
  step();
}
}  // namespace

void SignInController::afterFrame(std::function<void()> step) {
  QPointer<SignInController> self(this);
  runDetached(runAfterFrame(QPointer<QObject>(this), [self] { return self && self->shown(); }, std::move(step)),
              QStringLiteral("Sign in (next frame)"));
}

QCoro::Task<> SignInController::signInTask() {
  if (busy() || !validate()) co_return;
  QPointer<SignInController> self(this);
  const AppLocalizations& t = texts();
  const QString email = email_.trimmed();
  const QString password = password_;
  startRequest();
  bool keepBusy = false;
  std::optional<QString> failure;
  try {
    AuthService::AccountResult result{.message = t.authServiceUnavailable()};
    QPointer<AuthService> service = auth();
    if (service) {
      AuthService::AccountResult answer = co_await service->signInWithResult(email, password);
      result = std::move(answer);
    }
    if (!self) co_return;
    if (result.success) {
      resetToRootOnce();
    } else if (result.requiresVerification) {
      if (!shown()) co_return;
      pushPage(QStringLiteral("EmailVerificationPage"), {{QStringLiteral("email"), email}});
      setPassword(QString());
    } else if (result.requires2fa) {
      if (!shown()) co_return;
      if (!result.tempToken) {
        setErrorText(t.authTwoFactorTokenMissing());
      } else {
        // The main button keeps waiting until the dialog closes.
        tempToken_ = *result.tempToken;
        twoFactorCode_.clear();
        twoFactorSubmitting_ = false;
        twoFactorOpen_ = true;
        keepBusy = true;
        Q_EMIT twoFactorChanged();
      }
    } else {
      setErrorText(result.message.value_or(t.authInvalidCredentials()));
    }
  } catch (...) {
    failure = currentError();
  }
  if (!self || !shown()) co_return;
  if (failure) setErrorText(t.authSignInFailed(*failure));
  if (!keepBusy) setBusy(false);
}

void SignInController::submitTwoFactor() {
  if (twoFactorSubmitting_ || !twoFactorOpen_) return;
  runDetached(submitTwoFactorTask(), QStringLiteral("Two-factor sign in"));
}

QCoro::Task<> SignInController::submitTwoFactorTask() {
  const QString code = twoFactorCode_.trimmed();
  if (twoFactorSubmitting_ || !twoFactorOpen_ || code.isEmpty()) co_return;
  QPointer<SignInController> self(this);
  const AppLocalizations& t = texts();
  twoFactorSubmitting_ = true;
  Q_EMIT twoFactorChanged();
  AuthService::AccountResult reply;
  std::optional<QString> failure;
  try {
    QPointer<AuthService> service = auth();
    if (!service) throw Exception(t.authServiceUnavailable());
    AuthService::AccountResult answer = co_await service->verifyTwoFactorSignin(code, tempToken_);
    reply = std::move(answer);
  } catch (...) {
    failure = currentError();
  }
  if (!self || !twoFactorOpen_) co_return;
  twoFactorSubmitting_ = false;
  closeTwoFactor();
  // On success the session's notice takes the screen to "/".
  if (!failure && reply.success) co_return;
  const QString message = failure ? AuthService::signInFailureMessage(*failure)
                                  : reply.message.value_or(t.authInvalidTwoFactorCode());
  afterFrame([self, message] { self->setErrorText(message); });
}

void SignInController::cancelTwoFactor() {
  if (!twoFactorOpen_ || twoFactorSubmitting_) return;
  closeTwoFactor();
}

void SignInController::closeTwoFactor() {
  twoFactorOpen_ = false;
  twoFactorSubmitting_ = false;
  twoFactorCode_.clear();
  tempToken_.clear();
  Q_EMIT twoFactorChanged();
  setBusy(false);
}

void SignInController::onAuthStateChanged() {
  if (!auth() || !auth()->isAuthenticated()) {
    rootRequested_ = false;
    return;
  }
  if (shown()) resetToRootOnce();
}

void SignInController::resetToRootOnce() {
  if (rootRequested_) return;
  rootRequested_ = true;
  QPointer<SignInController> self(this);
  // The session shell resets the stack itself when the session arrives, and the user may go on from
  // there before this step runs: a stack that changed meanwhile is not undone.
  QPointer<Navigator> navigator = this->navigator();
  const QStringList stackThen = navigator ? navigator->stack() : QStringList();
  afterFrame([self, navigator, stackThen] {
    if (!self || (navigator && navigator->stack() != stackThen)) return;
    Q_EMIT self->resetRequested(QStringLiteral("/"));
  });
}

void SignInController::openForgotPassword() {
  if (busy()) return;
  pushPage(QStringLiteral("ForgotPasswordPage"), {{QStringLiteral("initialEmail"), email_.trimmed()}});
}

void SignInController::openSignUp() { pushNamed(QStringLiteral("/signup")); }

void SignInController::back() { Q_EMIT resetRequested(QStringLiteral("/")); }

}  // namespace scrivo
