// The account operations of the session service: sign-in, sign-up, verification, passwords, the
// profile, two-factor sign-in and account deletion. They change the session only through the
// session steps of auth_service.cpp.
#include <QPointer>

#include "platform/secure_storage.h"
#include "services/auth_service.h"
#include "services/auth_service_replies.h"
#include "utils/debug_log.h"
#include "utils/errors.h"
#include "utils/json_util.h"

namespace scrivo {

using namespace auth_replies;
using Json = AuthService::Json;

namespace {

constexpr int kSignInTimeoutMs = 15000;
constexpr int kPasswordResetTimeoutMs = 15000;

QString messageOr(const Json& reply, const char* fallback) {
  return messageOf(reply).value_or(QString::fromUtf8(fallback));
}

// The validation-error rule: the text form of the first error's "msg".
std::optional<QString> validationMessage(const Json& reply) {
  const Json& errors = member(reply, "errors");
  if (!errors.is_array() || errors.empty()) return std::nullopt;
  return textFormOf(errors.front(), "msg");
}

AuthService::AccountResult result(bool success, std::optional<QString> message) {
  return {.success = success, .message = std::move(message)};
}

// The message shown for a failed sign-in, chosen from the error's text form.
QString failureMessageForSignIn(const QString& error) {
  const auto has = [&](const char* fragment) { return error.contains(QLatin1String(fragment)); };
  if (has("SocketException") && (has("Connection refused") || has("Connection reset")))
    return QStringLiteral("Cannot connect to server. Check if the server is running and reachable.");
  if (has("SocketException") && (has("Operation not permitted") || has("errno = 1")))
    return QStringLiteral(
        "Network access was blocked. Check that no firewall or sandbox keeps the app from the network.");
  if (has("SocketException")) return QStringLiteral("Cannot connect to server. Check if server is running and your network.");
  if (has("TimeoutException")) return QStringLiteral("Server connection timed out. Please try again.");
  if (has("HandshakeException") || has("CertificateException"))
    return QStringLiteral(
        "Secure connection failed. If using HTTP backend, ensure the app allows it.");
  if (has("Insecure HTTP") || has("not allowed by platform"))
    return QStringLiteral("HTTP connections are not allowed by this platform. Use HTTPS or allow cleartext in app settings.");
  if (has("34018") || has("keychain") || has("Keychain") || has("secure storage"))
    return QStringLiteral("Could not save login data. Check that the desktop's keyring is running and unlocked.");
  return QStringLiteral("Sign in failed");
}

}  // namespace

bool AuthService::AccountReply::succeeded(int expectedStatus) const {
  return status == expectedStatus && isTrue(member(body, "success"));
}

QString AuthService::signInFailureMessage(const QString& error) { return failureMessageForSignIn(error); }

QCoro::Task<AuthService::AccountReply> AuthService::accountRequest(const AccountCall& call) {
  const HttpResponse response = co_await request(call.method, call.path, call.body, call.bearer, call.timeoutMs);
  AccountReply reply;
  reply.status = response.statusCode;
  reply.body = parseJsonObject(response.body);
  co_return reply;
}

QCoro::Task<AuthService::AccountResult> AuthService::runAccountCall(AccountCall call, ReplyStep onReply,
                                                                    FailureStep onFailure) {
  QPointer<AuthService> self(this);
  AccountResult answer;
  std::exception_ptr failure;
  try {
    AccountReply reply = co_await accountRequest(call);
    if (!self) co_return AccountResult{};
    QCoro::Task<AccountResult> step = onReply(std::move(reply));
    answer = co_await std::move(step);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    const QString text = errorText(failure);
    debugLog(call.errorLog + text);
    answer = onFailure(text);
  }
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::signInWithResult(QString email, QString password) {
  Json body = Json::object();
  body["email"] = utf8(email);
  body["password"] = utf8(password);
  const Json device = co_await deviceFields();
  body.update(device);
  const AccountCall call{"POST", QStringLiteral("/auth/signin"), body, false, kSignInTimeoutMs, QStringLiteral("Signin error: ")};
  QCoro::Task<AccountResult> task = runAccountCall(
      call,
      [this, email](AccountReply reply) -> QCoro::Task<AccountResult> {
        const std::optional<QString> message = messageOf(reply.body);
        if (reply.succeeded()) {
          co_await handleAuthSuccess(reply.body);
          co_return AccountResult{.success = true};
        }
        if (reply.status == 200 && isTrue(member(reply.body, "requires2fa"))) {
          AccountResult challenge{.message = QStringLiteral("Two-factor authentication required"), .requires2fa = true};
          challenge.tempToken = textIfText(reply.body, "tempToken");
          co_return challenge;
        }
        if (reply.status == 403 && message && message->toLower().contains(QLatin1String("verification"))) {
          debugLog(QStringLiteral("Signin requires email verification"));
          co_return AccountResult{.message = message, .requiresVerification = true, .email = email};
        }
        debugLog(QStringLiteral("Signin failed: ") + messageForLog(reply.body));
        co_return result(false, message.value_or(QStringLiteral("Sign in failed")));
      },
      [](const QString& error) { return result(false, failureMessageForSignIn(error)); });
  const AccountResult answer = co_await std::move(task);
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::signUpWithResult(QString email, QString firstName,
                                                                      QString lastName, QString password) {
  Json body = Json::object();
  body["email"] = utf8(email);
  body["password"] = utf8(password);
  body["firstName"] = utf8(firstName);
  body["lastName"] = utf8(lastName);
  const Json device = co_await deviceFields();
  body.update(device);
  const AccountCall call{"POST", QStringLiteral("/auth/signup"), body, false, std::nullopt, QStringLiteral("Signup error: ")};
  QCoro::Task<AccountResult> task = runAccountCall(
      call,
      [this, email](AccountReply reply) -> QCoro::Task<AccountResult> {
        if (!reply.succeeded(201)) {
          debugLog(QStringLiteral("Signup failed: ") + messageForLog(reply.body));
          co_return result(false, messageOr(reply.body, "Account creation failed"));
        }
        debugLog(QStringLiteral("Signup successful, email verification required"));
        std::exception_ptr storeFailure;
        try {
          co_await handleAuthSuccess(reply.body);
        } catch (...) {
          storeFailure = std::current_exception();
        }
        if (storeFailure) {
          debugLog(QStringLiteral("Failed to store signup session: ") + errorText(storeFailure));
          co_return result(false, QStringLiteral("Account created but could not save your session. Please sign in."));
        }
        co_return AccountResult{.success = true,
                                .message = messageOr(reply.body, "Account created! Please verify your email."),
                                .requiresVerification = true,
                                .email = email};
      },
      [](const QString& error) { return result(false, QStringLiteral("Sign up failed: ") + error); });
  const AccountResult answer = co_await std::move(task);
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::verifyTwoFactorSignin(QString code, QString tempToken) {
  Json body = Json::object();
  body["tempToken"] = utf8(tempToken);
  body["code"] = utf8(code);
  const Json device = co_await deviceFields();
  body.update(device);
  // The sign-in's limit: without one a stalled reply would keep the code dialog waiting for ever.
  const AccountCall call{"POST", QStringLiteral("/auth/2fa/verify-signin"), body, false, kSignInTimeoutMs};
  const AccountReply reply = co_await accountRequest(call);
  if (reply.succeeded()) co_await handleAuthSuccess(reply.body, true);
  // The screen goes by "success" alone, whatever the status.
  co_return AccountResult{.success = isTrue(member(reply.body, "success")), .message = messageOf(reply.body)};
}

QCoro::Task<AuthService::AccountResult> AuthService::verifyEmail(QString code, QString email) {
  Json body = Json::object();
  body["email"] = utf8(email);
  body["code"] = utf8(code);
  const Json device = co_await deviceFields();
  body.update(device);
  const AccountCall call{"POST", QStringLiteral("/auth/verify-email"), body, false, std::nullopt,
                         QStringLiteral("Verify email error: ")};
  const int signOutsAtRequest = signOuts_;
  QCoro::Task<AccountResult> task = runAccountCall(
      call,
      [this, email, signOutsAtRequest](AccountReply reply) -> QCoro::Task<AccountResult> {
        QPointer<AuthService> self(this);
        if (!reply.succeeded()) co_return result(false, messageOr(reply.body, "Verification failed"));
        // The user signed out while the code was checked: the answer's session is not theirs to keep.
        if (signOuts_ != signOutsAtRequest) co_return result(true, messageOr(reply.body, "Email verified successfully"));
        if (member(reply.body, "tokens").is_object() && member(reply.body, "user").is_object()) {
          co_await handleAuthSuccess(reply.body);
        } else if (authenticated_ && user_ && getUserEmail() == email) {
          (*user_)["email_verified"] = true;
          co_await storeUser();
          if (!self) co_return AccountResult{};
          notifyListeners();
        }
        co_return result(true, messageOr(reply.body, "Email verified successfully"));
      },
      [](const QString& error) { return result(false, QStringLiteral("Verification failed: ") + error); });
  const AccountResult answer = co_await std::move(task);
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::resendEmailVerification(QString email) {
  Json body = Json::object();
  body["email"] = utf8(email);
  const AccountCall call{"POST", QStringLiteral("/auth/resend-verification"), body, false, std::nullopt,
                         QStringLiteral("Resend verification error: ")};
  QCoro::Task<AccountResult> task = runAccountCall(
      call,
      [](AccountReply reply) -> QCoro::Task<AccountResult> {
        if (reply.succeeded()) co_return result(true, messageOr(reply.body, "Verification code sent"));
        co_return result(false, messageOr(reply.body, "Failed to resend verification code"));
      },
      [](const QString& error) {
        return result(false, QStringLiteral("Failed to resend verification code: ") + error);
      });
  const AccountResult answer = co_await std::move(task);
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::requestPasswordReset(QString email) {
  Json body = Json::object();
  body["email"] = utf8(email.trimmed());
  body["client"] = "desktop";
  const AccountCall call{"POST", QStringLiteral("/auth/request-password-reset"), body, false, kPasswordResetTimeoutMs,
                         QStringLiteral("Password reset request error: ")};
  QCoro::Task<AccountResult> task = runAccountCall(
      call,
      [](AccountReply reply) -> QCoro::Task<AccountResult> {
        if (reply.succeeded())
          co_return result(true, messageOr(reply.body, "If an account exists, a password reset email has been sent."));
        if (const std::optional<QString> validation = validationMessage(reply.body))
          co_return result(false, *validation);
        co_return result(false, messageOr(reply.body, "Failed to request password reset"));
      },
      [](const QString&) { return result(false, QStringLiteral("Could not request password reset. Please try again.")); });
  const AccountResult answer = co_await std::move(task);
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::resetPassword(QString newPassword, QString token) {
  Json body = Json::object();
  body["token"] = utf8(token.trimmed());
  body["password"] = utf8(newPassword);
  const AccountCall call{"POST", QStringLiteral("/auth/reset-password"), body, false, kPasswordResetTimeoutMs,
                         QStringLiteral("Password reset error: ")};
  QCoro::Task<AccountResult> task = runAccountCall(
      call,
      [this](AccountReply reply) -> QCoro::Task<AccountResult> {
        if (reply.succeeded()) {
          co_await clearAuth();
          co_return result(true, messageOr(reply.body, "Password reset successfully"));
        }
        if (const std::optional<QString> validation = validationMessage(reply.body))
          co_return result(false, *validation);
        co_return result(false, messageOr(reply.body, "Failed to reset password"));
      },
      [](const QString&) { return result(false, QStringLiteral("Could not reset password. Please try again.")); });
  const AccountResult answer = co_await std::move(task);
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::changePassword(QString currentPassword, QString newPassword) {
  if (!authenticated_) co_return result(false, QStringLiteral("Not authenticated"));
  Json body = Json::object();
  body["current_password"] = utf8(currentPassword);
  body["new_password"] = utf8(newPassword);
  const AccountCall call{"PUT", QStringLiteral("/user/change-password"), body, true, std::nullopt,
                         QStringLiteral("Error changing password: ")};
  QCoro::Task<AccountResult> task = runAccountCall(
      call,
      [](AccountReply reply) -> QCoro::Task<AccountResult> {
        if (reply.succeeded()) co_return result(true, messageOr(reply.body, "Password changed successfully"));
        if (const std::optional<QString> validation = validationMessage(reply.body))
          co_return result(false, *validation);
        debugLog(QStringLiteral("Password change failed: ") + QString::number(reply.status));
        co_return result(false, messageOr(reply.body, "Failed to change password"));
      },
      [](const QString& error) { return result(false, QStringLiteral("Failed to change password: ") + error); });
  const AccountResult answer = co_await std::move(task);
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::getUserProfile() {
  if (!authenticated_ || !accessToken_) co_return AccountResult{};
  QPointer<AuthService> self(this);
  std::exception_ptr failure;
  try {
    HttpResponse response = co_await request("GET", QStringLiteral("/auth/profile"), std::nullopt, true);
    if (!self) co_return AccountResult{};
    if (response.statusCode == 401) {
      const bool refreshed = co_await refreshToken();
      if (!self || !refreshed) co_return AccountResult{};
      response = co_await request("GET", QStringLiteral("/auth/profile"), std::nullopt, true);
      if (!self || response.statusCode == 401) co_return AccountResult{};
    }
    Json reply = parseJsonObject(response.body);
    if (succeeded(response, reply)) {
      const Json* user = objectMember(reply, "user");
      if (!user) throw TypeError(QStringLiteral("null"), QStringLiteral("an object"));
      takeUser(*user);
      co_await storeUser();
      if (!self) co_return AccountResult{};
      notifyListeners();
      co_return AccountResult{.success = true, .message = messageOf(reply)};
    }
    debugLog(QStringLiteral("Get profile failed: ") + messageForLog(reply));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) debugLog(QStringLiteral("Get profile error: ") + errorText(failure));
  co_return AccountResult{};
}

QCoro::Task<bool> AuthService::updateProfile(std::optional<QString> firstName, std::optional<QString> lastName,
                                             std::optional<QString> avatarUrl) {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  QPointer<AuthService> self(this);
  Json body = Json::object();
  if (firstName) body["first_name"] = utf8(*firstName);
  if (lastName) body["last_name"] = utf8(*lastName);
  if (avatarUrl) body["avatar_url"] = utf8(*avatarUrl);
  bool answer = false;
  std::exception_ptr failure;
  try {
    const HttpResponse response = co_await request("PUT", QStringLiteral("/auth/profile"), body, true);
    const Json reply = parseJsonObject(response.body);
    if (!self) co_return false;
    if (succeeded(response, reply)) {
      if (user_) {
        for (auto it = body.begin(); it != body.end(); ++it) (*user_)[it.key()] = it.value();
        co_await storeUser();
        if (!self) co_return false;
        notifyListeners();
      }
      answer = true;
    } else {
      debugLog(QStringLiteral("Profile update failed: ") + QString::number(response.statusCode));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    debugLog(QStringLiteral("Error updating profile: ") + errorText(failure));
    answer = false;
  }
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::startTwoFactorSetup() {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  const HttpResponse response = co_await request("POST", QStringLiteral("/auth/2fa/setup"), std::nullopt, true);
  Json reply = parseJsonObject(response.body);
  if (!succeeded(response, reply)) {
    throw Exception(messageOf(reply).value_or(QStringLiteral("Failed to start 2FA setup")));
  }
  co_return AccountResult{.success = true,
                          .message = messageOf(reply),
                          .otpauthUrl = textIfText(reply, "otpauthUrl"),
                          .secret = textIfText(reply, "secret")};
}

QCoro::Task<bool> AuthService::verifyTwoFactorSetup(QString code) {
  const QString path = QStringLiteral("/auth/2fa/verify-setup");
  const bool changed = co_await switchTwoFactor(path, code, true);
  co_return changed;
}

QCoro::Task<bool> AuthService::disableTwoFactor(QString code) {
  const QString path = QStringLiteral("/auth/2fa/disable");
  const bool changed = co_await switchTwoFactor(path, code, false);
  co_return changed;
}

QCoro::Task<bool> AuthService::switchTwoFactor(QString path, QString code, bool enabled) {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  QPointer<AuthService> self(this);
  Json body = Json::object();
  body["code"] = utf8(code);
  const HttpResponse response = co_await request("POST", path, body, true);
  const Json reply = parseJsonObject(response.body);
  if (!self || !succeeded(response, reply)) co_return false;
  if (user_) {
    (*user_)["two_factor_enabled"] = enabled;
    // A disabled second step keeps no secret.
    if (!enabled) (*user_)["two_factor_secret"] = nullptr;
    co_await storeUser();
    if (!self) co_return true;
    notifyListenersAfterFrame();
  }
  co_return true;
}

QCoro::Task<bool> AuthService::deleteAccount(std::optional<QString> password, std::optional<QString> twoFactorCode) {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  QPointer<AuthService> self(this);
  Json body = Json::object();
  if (password) body["password"] = utf8(*password);
  if (twoFactorCode) body["twoFactorCode"] = utf8(*twoFactorCode);
  const HttpResponse response = co_await request("DELETE", QStringLiteral("/auth/delete"), body, true);
  const Json reply = parseJsonObject(response.body);
  if (!self) co_return false;
  if (succeeded(response, reply)) {
    co_await clearAuth();
    co_return true;
  }
  if (auto message = messageOf(reply); message && !message->isEmpty()) throw Exception(*message);
  co_return false;
}

QCoro::Task<bool> AuthService::deleteAccountWithSsoVerification(QString code, std::optional<QString> codeVerifier) {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  QPointer<AuthService> self(this);
  Json body = Json::object();
  body["code"] = utf8(code);
  if (codeVerifier && !codeVerifier->isEmpty()) body["code_verifier"] = utf8(*codeVerifier);
  const HttpResponse response = co_await request("POST", QStringLiteral("/auth/delete/verify-sso"), body, true);
  const Json reply = parseJsonObject(response.body);
  if (!self) co_return false;
  if (succeeded(response, reply)) {
    co_await clearAuth();
    co_return true;
  }
  if (auto message = messageOf(reply); message && !message->isEmpty()) throw Exception(*message);
  co_return false;
}

QCoro::Task<bool> AuthService::handleSocialLoginSuccess(QString accessToken, bool isNewUser, QString refreshToken,
                                                        Json user) {
  QPointer<AuthService> self(this);
  // A hand-over that fails leaves the session as it was.
  const bool previousAuthenticated = authenticated_;
  const std::optional<Json> previousUser = user_;
  const std::optional<QString> previousAccess = accessToken_;
  const std::optional<QString> previousRefresh = refreshToken_;
  accessToken_ = accessToken;
  refreshToken_ = refreshToken;
  takeUser(std::move(user));
  std::exception_ptr failure;
  try {
    if (!user_->is_object()) throw TypeError(jsonKindName(*user_), QStringLiteral("an object"));
    const auto verified = user_->find("email_verified");
    const std::optional<QString> provider = textMember(*user_, "auth_provider");
    if ((verified == user_->end() || verified->is_null()) && provider && *provider != QLatin1String("local") &&
        *provider != QLatin1String("email")) {
      (*user_)["email_verified"] = true;
    }
    authenticated_ = true;
    const QString failureLog = QStringLiteral("Secure storage write failed after social login success: ");
    co_await storeSession(accessToken, refreshToken, failureLog);
    if (!self) co_return false;
    debugLog(QStringLiteral("Social login successful for user: ") + getUserEmail().value_or(QStringLiteral("null")));
    if (isNewUser) debugLog(QStringLiteral("New user created via social login"));
    debugLog(QStringLiteral("AuthService: About to notify listeners - isAuthenticated: ") +
             (authenticated_ ? QStringLiteral("true") : QStringLiteral("false")));
    notifyListeners();
    debugLog(QStringLiteral("AuthService: Listeners notified"));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    debugLog(QStringLiteral("Error handling social login success: ") + errorText(failure));
    if (self) {
      authenticated_ = previousAuthenticated;
      user_ = previousUser;
      accessToken_ = previousAccess;
      refreshToken_ = previousRefresh;
    }
    co_return false;
  }
  co_return true;
}

}  // namespace scrivo
