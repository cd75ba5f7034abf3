// Account operations of the session service against the stand-in backend, through the real shared
// client: what each answers on success, on the backend's own refusal, without a message, and when the
// transport fails.
#include <gtest/gtest.h>

#include <functional>

#include "support/auth_fixture.h"

using namespace scrivo;
using namespace scrivo::test;
using Json = AuthService::Json;
using AccountResult = AuthService::AccountResult;

namespace {

const QString kEmail = QStringLiteral("ada@example.com");
const QString kPassword = QStringLiteral("correct horse 1");

QString message(const AccountResult& result) { return result.message.value_or(QString()); }

// One account operation that answers an account result.
struct AccountOperation {
  const char* name;
  QString path;
  std::optional<int> timeLimitMs;
  // Puts the stand-in (and the session) in the state the operation needs.
  std::function<void(AuthFixture&)> prepare;
  // Runs the operation; `valid` false makes the backend refuse it with its own message.
  std::function<QCoro::Task<AccountResult>(AuthService&, standin::AuthState&, bool valid)> run;
  QString successMessage;  // null text: the answer carries no message
  QString refusalMessage;
  QString fallbackMessage;
  // A transport failure: the fixed text, or a lead-in followed by the error's text form.
  QString failureText;
  bool failureWrapsError;
};

class AccountOperations : public AuthFixture {
 protected:
  static const std::vector<AccountOperation>& operations() {
    static const std::vector<AccountOperation> table = {
        {"signInWithResult", "/api/auth/signin", 15000,
         [](AuthFixture& f) { f.state().addUser(kEmail, kPassword); },
         [](AuthService& auth, standin::AuthState&, bool valid) -> QCoro::Task<AccountResult> {
           const QString password = valid ? kPassword : QStringLiteral("wrong password");
           co_return co_await auth.signInWithResult(kEmail, password);
         },
         QString(), "Invalid email or password", "Sign in failed", "", false},
        {"signUpWithResult", "/api/auth/signup", std::nullopt,
         [](AuthFixture& f) { f.state().addUser("taken@example.com", kPassword); },
         [](AuthService& auth, standin::AuthState&, bool valid) -> QCoro::Task<AccountResult> {
           const QString email = valid ? kEmail : QStringLiteral("taken@example.com");
           co_return co_await auth.signUpWithResult(email, "Ada", "Lovelace", kPassword);
         },
         "Account created. We sent a verification code to your email.", "An account with this email already exists",
         "Account creation failed", "Sign up failed: ", true},
        {"verifyEmail", "/api/auth/verify-email", std::nullopt,
         [](AuthFixture& f) {
           auto& s = f.state();
           s.addUser(kEmail, kPassword, false);
           s.verificationCodes[kEmail] = s.code();
         },
         [](AuthService& auth, standin::AuthState& s, bool valid) -> QCoro::Task<AccountResult> {
           const QString code = valid ? s.verificationCodes.value(kEmail) : QStringLiteral("abcdef");
           co_return co_await auth.verifyEmail(code, kEmail);
         },
         "Email verified", "Invalid or expired verification code", "Verification failed", "Verification failed: ", true},
        {"resendEmailVerification", "/api/auth/resend-verification", std::nullopt,
         [](AuthFixture& f) {
           auto& s = f.state();
           s.addUser(kEmail, kPassword, false);
           s.addUser("done@example.com", kPassword, true);
         },
         [](AuthService& auth, standin::AuthState&, bool valid) -> QCoro::Task<AccountResult> {
           const QString email = valid ? kEmail : QStringLiteral("done@example.com");
           co_return co_await auth.resendEmailVerification(email);
         },
         "If the account exists, a new code was sent", "Email is already verified", "Failed to resend verification code",
         "Failed to resend verification code: ", true},
        {"requestPasswordReset", "/api/auth/request-password-reset", 15000,
         [](AuthFixture& f) { f.state().addUser(kEmail, kPassword); },
         [](AuthService& auth, standin::AuthState&, bool valid) -> QCoro::Task<AccountResult> {
           const QString email = valid ? QStringLiteral("  ada@example.com ") : QStringLiteral("not-an-address");
           co_return co_await auth.requestPasswordReset(email);
         },
         "Check your inbox for a reset link", "Please provide a valid email", "Failed to request password reset",
         "Could not request password reset. Please try again.", false},
        {"resetPassword", "/api/auth/reset-password", 15000,
         [](AuthFixture& f) {
           auto& s = f.state();
           s.addUser(kEmail, kPassword);
           s.resetTokens[s.token("reset")] = kEmail;
         },
         [](AuthService& auth, standin::AuthState& s, bool valid) -> QCoro::Task<AccountResult> {
           const QString token = s.resetTokens.isEmpty() ? QStringLiteral("none") : s.resetTokens.firstKey();
           const QString sent = valid ? " " + token + "\n" : QStringLiteral("bogus");
           co_return co_await auth.resetPassword("new password 2", sent);
         },
         "Your password was reset", "Invalid or expired reset token", "Failed to reset password",
         "Could not reset password. Please try again.", false},
        {"changePassword", "/api/user/change-password", std::nullopt,
         [](AuthFixture& f) { f.signIn(kEmail, kPassword); },
         [](AuthService& auth, standin::AuthState&, bool valid) -> QCoro::Task<AccountResult> {
           const QString current = valid ? kPassword : QStringLiteral("guess");
           co_return co_await auth.changePassword(current, "new password 2");
         },
         "Password updated", "Current password is incorrect", "Failed to change password", "Failed to change password: ",
         true},
    };
    return table;
  }

  AccountResult runOperation(const AccountOperation& op, bool valid) { return await(op.run(*auth, state(), valid)); }
};

TEST_F(AccountOperations, SuccessCarriesTheBackendsMessage) {
  for (const auto& op : operations()) {
    SCOPED_TRACE(op.name);
    SetUpFresh();
    op.prepare(*this);
    const AccountResult result = runOperation(op, true);
    EXPECT_TRUE(result.success) << result;
    if (op.successMessage.isNull())
      EXPECT_FALSE(result.message) << result;
    else
      EXPECT_EQ(message(result), op.successMessage);
  }
}

TEST_F(AccountOperations, RefusalCarriesTheBackendsMessageAndWithoutOneTheFallback) {
  for (const auto& op : operations()) {
    SCOPED_TRACE(op.name);
    SetUpFresh();
    op.prepare(*this);
    AccountResult result = runOperation(op, false);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(message(result), op.refusalMessage);

    server->failNext(op.path, 400, Json{{"success", false}});
    result = runOperation(op, true);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(message(result), op.fallbackMessage);
  }
}

TEST_F(AccountOperations, TransportFailuresGiveTheFixedMessages) {
  enum Failure { Refused, TimedOut, Tls, NotJson };
  struct Expected {
    Failure failure;
    const char* marker;  // what the error's text form holds
    QString signInMessage;
  };
  const Expected failures[] = {
      {Refused, "SocketException", "Cannot connect to server. Check if the server is running and reachable."},
      {TimedOut, "TimeoutException", "Server connection timed out. Please try again."},
      {Tls, "HandshakeException",
       "Secure connection failed. If using HTTP backend, ensure the app allows it."},
      {NotJson, "FormatException", "Sign in failed"},
  };
  for (const auto& op : operations()) {
    for (const auto& expected : failures) {
      if (expected.failure == TimedOut && !op.timeLimitMs) continue;
      SCOPED_TRACE(std::string(op.name) + " / " + expected.marker);
      SetUpFresh();
      op.prepare(*this);
      server->clearLog();
      switch (expected.failure) {
        case Refused: pointAt(closedPort()); break;
        case TimedOut: server->stallNext(op.path); break;
        case Tls:
          server->setCertificate(strangerCertificate().certificate, strangerCertificate().key);
          AppHttp::resetForTesting();  // connections already open were checked when they opened
          break;
        case NotJson: server->failNextRaw(op.path, 502, "<html><body>Bad Gateway</body></html>", "text/html"); break;
      }
      auto task = op.run(*auth, state(), true);
      if (expected.failure == TimedOut) {
        ASSERT_TRUE(waitUntil([&] { return !server->requestsTo(op.path).isEmpty(); }));
        fakeClock().advance(*op.timeLimitMs - 1);
        holdStill(20);
        EXPECT_FALSE(task.isReady()) << "the limit is " << *op.timeLimitMs << " ms";
        fakeClock().advance(1);
      }
      const AccountResult result = await(std::move(task));
      EXPECT_FALSE(result.success);
      const QString text = message(result);
      if (op.name == std::string("signInWithResult")) {
        EXPECT_EQ(text, expected.signInMessage);
      } else if (!op.failureWrapsError) {
        EXPECT_EQ(text, op.failureText);
      } else {
        EXPECT_TRUE(text.startsWith(op.failureText + QLatin1String(expected.marker))) << text.toStdString();
        if (expected.failure == Refused) {
          EXPECT_TRUE(text.contains("Connection refused")) << text.toStdString();
        }
        if (expected.failure == NotJson) {
          EXPECT_EQ(text, op.failureText + "FormatException: Unexpected character (at character 1)");
        }
      }
    }
  }
}

}  // namespace
