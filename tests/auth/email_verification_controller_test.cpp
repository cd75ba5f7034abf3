// The e-mail verification screen's rules, without a window, against the stand-in.
#include <gtest/gtest.h>

#include "auth/auth_screen_support.h"
#include "support/auth_fixture.h"
#include "ui/auth/email_verification_controller.h"
#include "utils/detached_task.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;

const QString kEmail = QStringLiteral("new@b.test");

class EmailVerificationControllerTest : public AuthFixture {
 protected:
  void SetUp() override {
    AuthFixture::SetUp();
    // A new account: signed in, not verified, a code mailed.
    const AuthService::AccountResult result = await(auth->signUpWithResult(kEmail, "Ada", "Lovelace", "abcdef1!"));
    ASSERT_TRUE(result.success) << result;
    controller = std::make_unique<EmailVerificationController>();
    controller->setAuth(auth.get());
    controller->setEmail(kEmail);
    nav.wire(*controller);
  }

  QString mailedCode() { return state().verificationCodes.value(kEmail); }

  NavigationLog nav{2};
  std::unique_ptr<EmailVerificationController> controller;
};

TEST_F(EmailVerificationControllerTest, CodeFieldKeepsAtMostSixAsciiDigits) {
  const std::pair<QString, QString> cases[] = {
      {"12a45678", "124567"},
      {"1234567", "123456"},
      {" 12 3 ", "123"},
      {"\u0661\u0662\u0663\u0664\u0665\u0666", ""},
      {"\uff11\uff12", ""},
      {"abc", ""},
  };
  for (const auto& [typed, kept] : cases) {
    SCOPED_TRACE(typed.toStdString());
    controller->setCode(typed);
    EXPECT_EQ(controller->code(), kept);
  }
}

TEST_F(EmailVerificationControllerTest, ShortOrEmptyCodeSendsNothing) {
  for (const auto& [code, message] : {std::pair<QString, QString>{"", "Verification code is required"},
                                      std::pair<QString, QString>{"12345", "Code must be 6 digits"}}) {
    controller->setCode(code);
    await(controller->verifyTask());
    EXPECT_EQ(controller->codeError(), message);
    EXPECT_TRUE(controller->errorText().isEmpty());
  }
  EXPECT_TRUE(server->requestsTo("/api/auth/verify-email").isEmpty());
}

TEST_F(EmailVerificationControllerTest, SuccessShowsTheBannerWaitsHalfASecondThenPopsToRoot) {
  controller->setCode(mailedCode());
  controller->verify();
  ASSERT_TRUE(waitUntil([&] { return !controller->successText().isEmpty(); }));
  EXPECT_EQ(controller->successText(), "Email verified");
  EXPECT_TRUE(controller->busy());
  EXPECT_TRUE(auth->isEmailVerified());
  fakeClock().advance(499);
  EXPECT_TRUE(nav.events.isEmpty());
  fakeClock().advance(1);
  ASSERT_TRUE(waitUntil([&] { return !nav.events.isEmpty(); }));
  EXPECT_EQ(nav.events, QStringList{"popToRoot"});
  EXPECT_FALSE(controller->busy()) << "still shown: it was the root's own screen";
}

TEST_F(EmailVerificationControllerTest, RefusalsAndFailuresGoIntoTheErrorBanner) {
  controller->setCode(QStringLiteral("000000"));
  await(controller->verifyTask());
  EXPECT_EQ(controller->errorText(), "Invalid or expired verification code");
  EXPECT_EQ(controller->code(), "000000");

  server->failNextRaw("/api/auth/verify-email", 502, "<html>Bad gateway</html>", "text/html");
  await(controller->verifyTask());
  EXPECT_TRUE(controller->errorText().startsWith("Verification failed: ")) << controller->errorText().toStdString();

  server->failNext("/api/auth/verify-email", 400, Json{{"success", false}, {"message", 42}});
  await(controller->verifyTask());
  EXPECT_EQ(controller->errorText(), "Verification failed");
  EXPECT_FALSE(controller->busy());
  EXPECT_TRUE(controller->successText().isEmpty());
}

TEST_F(EmailVerificationControllerTest, EachResendMakesANewCodeAndTheOldOneStops) {
  const QString first = mailedCode();
  await(controller->resendTask());
  EXPECT_EQ(controller->successText(), "If the account exists, a new code was sent");
  const QString second = mailedCode();
  await(controller->resendTask());
  const QString third = mailedCode();
  EXPECT_EQ(server->requestsTo("/api/auth/resend-verification").size(), 2);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);

  controller->setCode(second);
  await(controller->verifyTask());
  EXPECT_EQ(controller->errorText(), "Invalid or expired verification code");
  controller->setCode(third);
  controller->verify();
  ASSERT_TRUE(waitUntil([&] { return !controller->successText().isEmpty(); }));
  EXPECT_EQ(controller->successText(), "Email verified");
  fakeClock().advance(500);
}

TEST_F(EmailVerificationControllerTest, BackWhileARequestIsDelayedSignsOutAndIgnoresTheLateAnswer) {
  server->holdNext("/api/auth/verify-email");
  controller->setCode(QStringLiteral("000000"));
  controller->verify();
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 1; }));
  EXPECT_TRUE(controller->busy());
  controller->back();  // enabled while busy
  ASSERT_TRUE(waitUntil([&] { return nav.events.contains("popToRoot"); }));
  server->releaseHeld();
  EXPECT_EQ(server->requestsTo("/api/auth/signout").size(), 1);
  EXPECT_FALSE(auth->isAuthenticated());
  // The late refusal came and the verification's task ended.
  ASSERT_TRUE(waitUntil([] { return detachedTasksRunning() == 0; }));
  fakeClock().advance(1000);
  EXPECT_TRUE(controller->errorText().isEmpty()) << "the late refusal is not shown";
  EXPECT_EQ(nav.events, QStringList{"popToRoot"});
}

// The code was right, but the user backed out before the answer came: the verified session that
// the late answer carries is not stored.
TEST_F(EmailVerificationControllerTest, ALateSuccessAfterBackingOutStoresNoSession) {
  server->holdNext("/api/auth/verify-email");
  controller->setCode(mailedCode());
  controller->verify();
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 1; }));
  controller->back();
  ASSERT_TRUE(waitUntil([&] { return nav.events.contains("popToRoot"); }));
  ASSERT_FALSE(auth->isAuthenticated());
  server->releaseHeld();
  // The stand-in answers with tokens for the now verified account.
  ASSERT_TRUE(waitUntil([&] { return state().user(kEmail)->record.value("email_verified", false) == true; }));
  // The answer came and the verification's task ended.
  ASSERT_TRUE(waitUntil([] { return detachedTasksRunning() == 0; }));
  fakeClock().advance(1000);
  holdStill(20);  // a session stored late would be stored meanwhile
  EXPECT_FALSE(auth->isAuthenticated());
  EXPECT_FALSE(auth->user().has_value());
  for (const char* key : {AuthService::kAccessTokenKey, AuthService::kRefreshTokenKey, AuthService::kUserDataKey})
    EXPECT_FALSE(fakeSecureStorage().values().contains(QString::fromLatin1(key))) << key;
  EXPECT_EQ(nav.events, QStringList{"popToRoot"});

  // A new AuthService over the same storage starts signed out.
  AuthService restarted;
  await(restarted.initialize());
  EXPECT_FALSE(restarted.isAuthenticated());
}

TEST_F(EmailVerificationControllerTest, OpenedByTheAccountScreenTheBackArrowOnlyCloses) {
  controller->setReturnsToCaller(true);
  controller->back();
  processEvents(20);
  EXPECT_EQ(nav.events, QStringList{"pop"});
  EXPECT_TRUE(server->requestsTo("/api/auth/signout").isEmpty());
  EXPECT_TRUE(auth->isAuthenticated());

  auto second = std::make_unique<EmailVerificationController>();
  second->setAuth(auth.get());
  second->setReturnsToCaller(true);
  nav.wire(*second);
  second->backToSignIn();
  ASSERT_TRUE(waitUntil([&] { return nav.events.size() == 2; }));
  EXPECT_EQ(nav.events.last(), "popToRoot");
  EXPECT_EQ(server->requestsTo("/api/auth/signout").size(), 1);
  EXPECT_FALSE(auth->isAuthenticated());
}

TEST_F(EmailVerificationControllerTest, LeavingWhileTheStandInDelaysChangesNothing) {
  server->holdNext("/api/auth/verify-email");
  controller->setCode(mailedCode());
  controller->verify();
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 1; }));
  controller.reset();
  server->releaseHeld();
  ASSERT_TRUE(waitUntil([&] { return auth->isEmailVerified(); }));
  fakeClock().advance(1000);
  EXPECT_TRUE(nav.events.isEmpty());
}

}  // namespace
}  // namespace scrivo::test
