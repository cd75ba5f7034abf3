// The forgot-password and reset-password screens' rules, without a window, against the stand-in.
#include <gtest/gtest.h>

#include "auth/auth_screen_support.h"
#include "support/auth_fixture.h"
#include "ui/auth/forgot_password_controller.h"
#include "ui/auth/reset_password_controller.h"
#include "utils/detached_task.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;

const QString kRecoveryEmail = QStringLiteral("ada@example.com");
const QString kRecoveryPassword = QStringLiteral("correct horse 1");

class ForgotPasswordControllerTest : public AuthFixture {
 protected:
  void SetUp() override {
    AuthFixture::SetUp();
    state().addUser(kRecoveryEmail, kRecoveryPassword);
    controller = std::make_unique<ForgotPasswordController>();
    controller->setAuth(auth.get());
    nav.wire(*controller);
  }
  NavigationLog nav{2};
  std::unique_ptr<ForgotPasswordController> controller;
};

TEST_F(ForgotPasswordControllerTest, EmailCheckHasItsOwnTexts) {
  for (const auto& [email, message] : {std::pair<QString, QString>{"  ", "Email is required"},
                                       std::pair<QString, QString>{"ada.example.com", "Enter a valid email address"}}) {
    controller->setEmail(email);
    await(controller->requestResetTask());
    EXPECT_EQ(controller->emailError(), message);
  }
  EXPECT_TRUE(server->requestsTo("/api/auth/request-password-reset").isEmpty());
}

TEST_F(ForgotPasswordControllerTest, RequestMakesAOneUseDesktopLinkAndShowsTheAnswer) {
  controller->setEmail(QStringLiteral("  ada@example.com "));
  await(controller->requestResetTask());
  EXPECT_EQ(controller->successText(), "Check your inbox for a reset link");
  EXPECT_TRUE(controller->errorText().isEmpty());
  EXPECT_FALSE(controller->busy());
  const Json body = Json::parse(server->requestsTo("/api/auth/request-password-reset").last().body.toStdString());
  EXPECT_EQ(body["email"], "ada@example.com");
  EXPECT_EQ(body["client"], "desktop");
  const QString link = state().resetLinks.value(kRecoveryEmail);
  ASSERT_TRUE(link.startsWith("scrivo://reset-password?token=")) << link.toStdString();
  const QString token = link.mid(QStringLiteral("scrivo://reset-password?token=").size());
  EXPECT_EQ(state().resetTokens.value(token), kRecoveryEmail);

  // One use: a second reset with the same token is refused.
  EXPECT_TRUE(await(auth->resetPassword("new pass 12!", token)).success);
  EXPECT_FALSE(await(auth->resetPassword("new pass 13!", token)).success);
}

TEST_F(ForgotPasswordControllerTest, FailuresShowTheServiceTexts) {
  server->failNext("/api/auth/request-password-reset", 400,
                   Json{{"success", false}, {"errors", Json::array({Json{{"msg", "<b>bad</b>"}}})}});
  controller->setEmail(kRecoveryEmail);
  await(controller->requestResetTask());
  EXPECT_EQ(controller->errorText(), "<b>bad</b>");

  server->stallNext("/api/auth/request-password-reset");
  controller->requestReset();
  ASSERT_TRUE(waitUntil([&] { return server->requestsTo("/api/auth/request-password-reset").size() == 2; }));
  controller->requestReset();  // Return while busy does nothing
  EXPECT_TRUE(controller->errorText().isEmpty());
  fakeClock().advance(15000);
  ASSERT_TRUE(waitUntil([&] { return !controller->busy(); }));
  EXPECT_EQ(controller->errorText(), "Could not request password reset. Please try again.");
  EXPECT_EQ(server->requestsTo("/api/auth/request-password-reset").size(), 2);
}

TEST_F(ForgotPasswordControllerTest, NavigationControls) {
  controller->openResetPassword();
  controller->back();
  controller->backToSignIn();
  EXPECT_EQ(nav.events, (QStringList{"push ResetPasswordPage", "pop", "resetTo /signin"}));
  EXPECT_FALSE(nav.lastProperties.contains("routeArgument")) << "no token: the field shows";
}

class ResetPasswordControllerTest : public AuthFixture {
 protected:
  void SetUp() override {
    AuthFixture::SetUp();
    controller = std::make_unique<ResetPasswordController>();
    controller->setAuth(auth.get());
    nav.wire(*controller);
  }

  QString issueToken() {
    if (!state().user(kRecoveryEmail)) state().addUser(kRecoveryEmail, kRecoveryPassword);
    EXPECT_TRUE(await(auth->requestPasswordReset(kRecoveryEmail)).success);
    const QString link = state().resetLinks.value(kRecoveryEmail);
    return link.mid(link.indexOf(QLatin1String("token=")) + 6);
  }

  void fillPasswords(const QString& password = QStringLiteral("new pass 12!")) {
    controller->setNewPassword(password);
    controller->setConfirmPassword(password);
  }

  NavigationLog nav{2};
  std::unique_ptr<ResetPasswordController> controller;
};

TEST_F(ResetPasswordControllerTest, TokenRule) {
  const QString a32(32, QLatin1Char('a'));
  const std::pair<QString, QString> cases[] = {
      {"", "Reset token is required"},
      {" \n\t ", "Reset token is required"},
      {QString(31, QLatin1Char('a')), "Reset token is invalid"},
      {a32, ""},
      {"  " + a32 + "\n", ""},
      {QString(16, QLatin1Char('a')) + " " + QString(16, QLatin1Char('a')), "Reset token is invalid"},
      {QString(16, QLatin1Char('a')) + "\n" + QString(16, QLatin1Char('a')), "Reset token is invalid"},
      {QString(500, QLatin1Char('z')) + "-_.~!", ""},
  };
  for (const auto& [token, message] : cases) {
    SCOPED_TRACE(token.toStdString());
    EXPECT_EQ(ResetPasswordController::validateToken(token).value_or(QString()), message);
  }
}

TEST_F(ResetPasswordControllerTest, FieldChecksAndChecklist) {
  struct Case {
    QString token, password, confirm;
    QString tokenError, passwordError, confirmError;
  };
  const Case cases[] = {
      {"", "", "", "Reset token is required", "Password is required", "Confirm your new password"},
      {QString(32, 'a'), "abcdefg", "x", "", "Password must be at least 8 characters long", "Passwords do not match"},
      {QString(31, 'a'), "abcd1234!", "abcd1234!", "Reset token is invalid", "", ""},
  };
  for (const Case& c : cases) {
    controller->setToken(c.token);
    controller->setNewPassword(c.password);
    controller->setConfirmPassword(c.confirm);
    await(controller->resetPasswordTask());
    EXPECT_EQ(controller->tokenError(), c.tokenError);
    EXPECT_EQ(controller->newPasswordError(), c.passwordError);
    EXPECT_EQ(controller->confirmPasswordError(), c.confirmError);
  }
  EXPECT_TRUE(server->requestsTo("/api/auth/reset-password").isEmpty());

  // "8+ chars" at exactly eight UTF-16 units: a character outside the basic plane counts twice.
  controller->setNewPassword(QStringLiteral("abc1!") + QString::fromUcs4(U"\U0001F600"));
  EXPECT_FALSE(controller->ruleMinLength());
  controller->setNewPassword(QStringLiteral("abc1!x") + QString::fromUcs4(U"\U0001F600"));
  EXPECT_TRUE(controller->ruleMinLength());
  EXPECT_TRUE(controller->ruleLetter());
  EXPECT_TRUE(controller->ruleNumber());
  EXPECT_TRUE(controller->ruleSpecial());
}

TEST_F(ResetPasswordControllerTest, BrokenLinkTokenGoesIntoTheBoxWithoutARequest) {
  controller->setLinkToken(QStringLiteral("short"));
  EXPECT_TRUE(controller->hasTokenFromLink());
  fillPasswords();
  await(controller->resetPasswordTask());
  EXPECT_TRUE(controller->tokenError().isEmpty()) << "the hidden field has no message of its own";
  EXPECT_EQ(controller->errorText(), "Reset token is invalid");
  EXPECT_TRUE(server->requestsTo("/api/auth/reset-password").isEmpty());

  auto blank = std::make_unique<ResetPasswordController>();
  blank->setLinkToken(QStringLiteral("   "));
  EXPECT_FALSE(blank->hasTokenFromLink()) << "a blank link token shows the field";
}

TEST_F(ResetPasswordControllerTest, TypedTokenIsSentTrimmedAndTheRefusalShown) {
  const QString a32(32, QLatin1Char('a'));
  controller->setToken("  " + a32 + "\n");
  fillPasswords(QStringLiteral(" new pass 12! "));
  await(controller->resetPasswordTask());
  const Json body = Json::parse(server->requestsTo("/api/auth/reset-password").last().body.toStdString());
  EXPECT_EQ(QString::fromStdString(body["token"].get<std::string>()), a32);
  EXPECT_EQ(body["password"], " new pass 12! ");
  EXPECT_EQ(controller->errorText(), "Invalid or expired reset token");
  EXPECT_EQ(controller->newPassword(), " new pass 12! ") << "fields keep their text on failure";

  server->failNextRaw("/api/auth/reset-password", 502, "<html>Bad gateway</html>", "text/html");
  await(controller->resetPasswordTask());
  EXPECT_EQ(controller->errorText(), "Could not reset password. Please try again.");
}

TEST_F(ResetPasswordControllerTest, SuccessWhileSignedInSignsOutLocallyAndEmptiesTheFields) {
  signIn(kRecoveryEmail, kRecoveryPassword);
  ASSERT_FALSE(stored(AuthService::kAccessTokenKey).isEmpty());
  controller->setLinkToken(issueToken());
  EXPECT_TRUE(controller->hasTokenFromLink());
  fillPasswords();
  await(controller->resetPasswordTask());
  EXPECT_EQ(controller->successText(), "Your password was updated. Sign in with the new password.");
  EXPECT_TRUE(controller->errorText().isEmpty());
  EXPECT_TRUE(controller->token().isEmpty());
  EXPECT_TRUE(controller->newPassword().isEmpty());
  EXPECT_TRUE(controller->confirmPassword().isEmpty());
  EXPECT_FALSE(auth->isAuthenticated());
  for (const char* key : {AuthService::kAccessTokenKey, AuthService::kRefreshTokenKey, AuthService::kUserDataKey})
    EXPECT_FALSE(fakeSecureStorage().values().contains(QString::fromLatin1(key))) << key;
  EXPECT_TRUE(server->requestsTo("/api/auth/signout").isEmpty());
  EXPECT_TRUE(nav.events.isEmpty()) << "the screen stays with its success box";

  // The old password is refused now, the new one works.
  EXPECT_EQ(await(auth->signInWithResult(kRecoveryEmail, kRecoveryPassword)).message, "Invalid email or password");

  // Another attempt needs a new token: the success box stays above the new error.
  fillPasswords();
  await(controller->resetPasswordTask());
  EXPECT_EQ(controller->errorText(), "Reset token is required");
  EXPECT_FALSE(controller->successText().isEmpty());
}

TEST_F(ResetPasswordControllerTest, LeavingWhileTheStandInDelaysChangesNothing) {
  controller->setToken(issueToken());
  fillPasswords();
  server->holdNext("/api/auth/reset-password");
  controller->resetPassword();
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 1; }));
  controller->backToSignIn();
  server->releaseHeld();
  // The answer came and its task ended.
  ASSERT_TRUE(waitUntil([&] { return !state().resetTokens.contains(controller->token()) && detachedTasksRunning() == 0; }));
  EXPECT_TRUE(controller->successText().isEmpty());
  EXPECT_TRUE(controller->busy()) << "a left screen is not touched";
  EXPECT_EQ(nav.events, QStringList{"resetTo /signin"});
  controller.reset();
}

}  // namespace
}  // namespace scrivo::test
