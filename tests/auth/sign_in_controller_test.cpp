// The sign-in screen's rules, without a window, against the stand-in through the real session service.
#include <gtest/gtest.h>

#include "auth/auth_screen_support.h"
#include "support/auth_fixture.h"
#include "ui/auth/sign_in_controller.h"
#include "utils/detached_task.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;

const QString kSignInEmail = QStringLiteral("a@b.test");
const QString kSignInPassword = QStringLiteral(" pw ");

class SignInControllerTest : public AuthFixture {
 protected:
  void SetUp() override {
    AuthFixture::SetUp();
    makeController();
  }

  void makeController() {
    controller = std::make_unique<SignInController>();
    controller->setAuth(auth.get());
    nav.wire(*controller);
  }

  void fill(const QString& email, const QString& password) {
    controller->setEmail(email);
    controller->setPassword(password);
  }

  Json lastBody(const QString& path) {
    const auto calls = server->requestsTo(path);
    if (calls.isEmpty()) return Json();
    return Json::parse(calls.last().body.toStdString());
  }

  void twoFactorUser() {
    state().addUser(kSignInEmail, kSignInPassword).record["two_factor_enabled"] = true;
  }

  // Signs in up to the open two-factor dialog.
  void openDialog() {
    fill(kSignInEmail, kSignInPassword);
    await(controller->signInTask());
    ASSERT_TRUE(controller->twoFactorOpen());
  }

  NavigationLog nav;
  std::unique_ptr<SignInController> controller;
};

TEST_F(SignInControllerTest, FormChecksRunOnSubmitAndSendNothingWhenTheyFail) {
  struct Case {
    QString email, password, emailError, passwordError;
  };
  const Case cases[] = {
      {"", "pw", "Email is required", ""},
      {"   ", "pw", "Email is required", ""},
      {"ab.test", "pw", "Please enter a valid email", ""},
      {"a@b.test", "", "", "Password is required"},
      {"", "", "Email is required", "Password is required"},
  };
  fill(QString(), QString());
  EXPECT_TRUE(controller->emailError().isEmpty()) << "checks only on submit";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email.toStdString() + "/" + c.password.toStdString());
    fill(c.email, c.password);
    await(controller->signInTask());
    EXPECT_EQ(controller->emailError(), c.emailError);
    EXPECT_EQ(controller->passwordError(), c.passwordError);
    EXPECT_FALSE(controller->busy());
  }
  EXPECT_TRUE(server->requestsTo("/api/auth/signin").isEmpty());
}

TEST_F(SignInControllerTest, SuccessSendsTheTrimmedEmailAndThePasswordAsTypedThenResetsToRoot) {
  state().addUser(kSignInEmail, kSignInPassword);
  fill(QStringLiteral("  a@b.test  "), kSignInPassword);
  await(controller->signInTask());
  const Json body = lastBody("/api/auth/signin");
  EXPECT_EQ(body["email"], "a@b.test");
  EXPECT_EQ(body["password"], " pw ");
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_FALSE(controller->busy());
  // After the current frame, once (the session's notice and the sign-in both end on "/").
  EXPECT_FALSE(nav.events.contains("resetTo /"));
  fakeClock().runDue();
  EXPECT_EQ(nav.events, QStringList{"resetTo /"});
  // The page outlives the reset while it slides out; the home screen's profile fetch notifies the
  // session again, and that must not reset the stack (making a new home screen) once more.
  ASSERT_TRUE(await(auth->getUserProfile()).success);
  fakeClock().runDue();
  holdStill(20);  // a second reset would come meanwhile
  EXPECT_EQ(nav.events, QStringList{"resetTo /"});
}

TEST_F(SignInControllerTest, OnlyTheAtSignIsCheckedAndBlankPasswordsPass) {
  // Only "@" is checked: an address ending at its "@", right-to-left marks and a long address go as typed.
  const QString longAddress = QString(10000 - 7, QLatin1Char('x')) + QStringLiteral("@b.test");
  const QString rtl = QStringLiteral("\u200f\u0645@b.test");
  for (const QString& email : {QStringLiteral("a@"), rtl, longAddress}) {
    fill(email, QStringLiteral("        "));
    await(controller->signInTask());
    EXPECT_TRUE(controller->emailError().isEmpty());
    EXPECT_TRUE(controller->passwordError().isEmpty());
    EXPECT_EQ(QString::fromStdString(lastBody("/api/auth/signin")["email"].get<std::string>()), email.trimmed());
    EXPECT_EQ(controller->errorText(), "Invalid email or password");
  }
}

TEST_F(SignInControllerTest, UnverifiedAccountOpensTheVerificationPageWithTheTrimmedEmail) {
  server->failNext("/api/auth/signin", 403, Json{{"success", false}, {"message", "Please complete VERIFICATION first"}});
  fill(QStringLiteral("  a@b.test  "), kSignInPassword);
  await(controller->signInTask());
  ASSERT_EQ(nav.events, QStringList{"push EmailVerificationPage"});
  EXPECT_EQ(nav.lastProperties.value("email").toString(), kSignInEmail);
  EXPECT_TRUE(controller->password().isEmpty());
  EXPECT_TRUE(controller->errorText().isEmpty());
  EXPECT_FALSE(controller->busy());
}

TEST_F(SignInControllerTest, RefusalsShowTheServiceMessageOrTheFallback) {
  struct Case {
    const char* name;
    int status;
    QByteArray body;
    QByteArray type;
    QString shown;
  };
  const Case cases[] = {
      {"server's message", 401, R"({"success":false,"message":"Invalid email or password"})", "application/json",
       "Invalid email or password"},
      {"two-factor without a temporary token", 200, R"({"success":false,"requires2fa":true})", "application/json",
       "2FA token missing. Please try again."},
      {"two-factor with a token that is no text", 200, R"({"success":false,"requires2fa":true,"tempToken":7})",
       "application/json", "2FA token missing. Please try again."},
      {"a message that is a number", 400, R"({"success":false,"message":42})", "application/json", "Sign in failed"},
      {"502 with an HTML page", 502, "<html><body>Bad gateway</body></html>", "text/html", "Sign in failed"},
      {"not JSON", 200, "{not json", "application/json", "Sign in failed"},
      {"markup stays text", 401, R"({"message":"<img src=http://x/>"})", "application/json", "<img src=http://x/>"},
      {"a megabyte of garbage", 500, QByteArray(1 << 20, 'x'), "application/json", "Sign in failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->failNextRaw("/api/auth/signin", c.status, c.body, c.type);
    fill(kSignInEmail, kSignInPassword);
    await(controller->signInTask());
    EXPECT_EQ(controller->errorText(), c.shown);
    EXPECT_FALSE(controller->busy());
    EXPECT_FALSE(controller->twoFactorOpen());
  }
  EXPECT_TRUE(nav.events.isEmpty());
}

TEST_F(SignInControllerTest, ConnectionFailuresShowTheSignInFailureTexts) {
  // Nothing listens.
  pointAt(closedPort());
  fill(kSignInEmail, kSignInPassword);
  await(controller->signInTask());
  EXPECT_EQ(controller->errorText(), "Cannot connect to server. Check if the server is running and reachable.");

  // A stalled answer runs into the 15 s limit on the manual clock.
  pointAt(port);
  server->stallNext("/api/auth/signin");
  controller->signIn();
  ASSERT_TRUE(waitUntil([&] { return server->requestsTo("/api/auth/signin").size() == 1; }));
  EXPECT_TRUE(controller->busy());
  EXPECT_TRUE(controller->errorText().isEmpty()) << "cleared when the next request starts";
  fakeClock().advance(14999);
  EXPECT_TRUE(controller->busy());
  fakeClock().advance(1);
  ASSERT_TRUE(waitUntil([&] { return !controller->busy(); }));
  EXPECT_EQ(controller->errorText(), "Server connection timed out. Please try again.");
  EXPECT_TRUE(nav.events.isEmpty());
}

TEST_F(SignInControllerTest, BusyRefusesASecondSignInAndTheForgotLink) {
  state().addUser(kSignInEmail, kSignInPassword);
  server->stallNext("/api/auth/signin");
  fill(kSignInEmail, kSignInPassword);
  controller->signIn();
  ASSERT_TRUE(waitUntil([&] { return server->requestsTo("/api/auth/signin").size() == 1; }));
  controller->signIn();
  controller->openForgotPassword();
  controller->openSignUp();
  holdStill(50);  // a second sign-in would go out meanwhile
  EXPECT_EQ(server->requestsTo("/api/auth/signin").size(), 1);
  EXPECT_EQ(nav.events, QStringList{"push SignUpPage"}) << "the sign-up link stays enabled";
  fakeClock().advance(15000);
  ASSERT_TRUE(waitUntil([&] { return !controller->busy(); }));
}

TEST_F(SignInControllerTest, ForgotPasswordGetsTheTrimmedEmail) {
  controller->setEmail(QStringLiteral("  a@b.test "));
  controller->openForgotPassword();
  EXPECT_EQ(nav.events, QStringList{"push ForgotPasswordPage"});
  EXPECT_EQ(nav.lastProperties.value("initialEmail").toString(), kSignInEmail);
}

TEST_F(SignInControllerTest, TwoFactorDialogSendsTheTrimmedCodeAndShowsARefusalAFrameAfterClosing) {
  twoFactorUser();
  openDialog();
  EXPECT_TRUE(controller->busy()) << "the main button waits while the dialog is open";

  controller->setTwoFactorCode(QStringLiteral("   "));
  await(controller->submitTwoFactorTask());
  EXPECT_TRUE(server->requestsTo("/api/auth/2fa/verify-signin").isEmpty());
  EXPECT_TRUE(controller->twoFactorOpen());

  controller->setTwoFactorCode(QStringLiteral(" 12 "));
  await(controller->submitTwoFactorTask());
  EXPECT_EQ(lastBody("/api/auth/2fa/verify-signin")["code"], "12");
  EXPECT_FALSE(controller->twoFactorOpen());
  EXPECT_FALSE(controller->busy());
  EXPECT_TRUE(controller->errorText().isEmpty());
  fakeClock().runDue();
  EXPECT_EQ(controller->errorText(), "Invalid two-factor code");

  // A new attempt from the sign-in button, with the right code.
  openDialog();
  EXPECT_TRUE(controller->errorText().isEmpty());
  controller->setTwoFactorCode(state().user(kSignInEmail)->twoFactorCode);
  await(controller->submitTwoFactorTask());
  EXPECT_FALSE(controller->twoFactorOpen());
  EXPECT_TRUE(auth->isAuthenticated());
  // The session's deferred notice takes the screen to "/".
  ASSERT_TRUE(waitUntil([&] {
    fakeClock().runDue();
    return nav.events.contains("resetTo /");
  }));
  EXPECT_TRUE(controller->errorText().isEmpty());
}

TEST_F(SignInControllerTest, TwoFactorRefusalWithoutMessageAndCancel) {
  twoFactorUser();
  openDialog();
  server->failNext("/api/auth/2fa/verify-signin", 400, Json{{"success", false}});
  controller->setTwoFactorCode(QStringLiteral("000000"));
  await(controller->submitTwoFactorTask());
  fakeClock().runDue();
  EXPECT_EQ(controller->errorText(), "Invalid 2FA code");

  openDialog();
  controller->cancelTwoFactor();
  fakeClock().runDue();
  EXPECT_FALSE(controller->twoFactorOpen());
  EXPECT_FALSE(controller->busy());
  EXPECT_TRUE(controller->errorText().isEmpty());
  EXPECT_TRUE(nav.events.isEmpty());
}

TEST_F(SignInControllerTest, StalledOrFailingTwoFactorCallClosesTheDialogWithTheFailureText) {
  twoFactorUser();
  openDialog();
  server->stallNext("/api/auth/2fa/verify-signin");
  controller->setTwoFactorCode(QStringLiteral("123456"));
  controller->submitTwoFactor();
  ASSERT_TRUE(waitUntil([&] { return server->requestsTo("/api/auth/2fa/verify-signin").size() == 1; }));
  EXPECT_TRUE(controller->twoFactorSubmitting());
  controller->cancelTwoFactor();
  controller->submitTwoFactor();
  EXPECT_TRUE(controller->twoFactorOpen()) << "both buttons are off while submitting";
  fakeClock().advance(15000);
  ASSERT_TRUE(waitUntil([&] { return !controller->twoFactorOpen(); }));
  fakeClock().runDue();
  EXPECT_EQ(controller->errorText(), "Server connection timed out. Please try again.");
  EXPECT_FALSE(controller->busy());

  openDialog();
  server->failNextRaw("/api/auth/2fa/verify-signin", 502, "<html>Bad gateway</html>", "text/html");
  controller->setTwoFactorCode(QStringLiteral("123456"));
  await(controller->submitTwoFactorTask());
  fakeClock().runDue();
  EXPECT_FALSE(controller->twoFactorOpen());
  EXPECT_EQ(controller->errorText(), "Sign in failed");
  EXPECT_FALSE(auth->isAuthenticated());
}

TEST_F(SignInControllerTest, ASessionFromElsewhereTakesTheScreenToRootNextFrame) {
  const bool stored = await(auth->handleSocialLoginSuccess("access_x", false, "refresh_x",
                                                           Json{{"email", "s@b.test"}, {"auth_provider", "google"}}));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(nav.events.isEmpty());
  fakeClock().runDue();
  EXPECT_EQ(nav.events, QStringList{"resetTo /"});
}

// The session shell has already put its root in place, and the user went on from there before the
// next frame: the screen's late reset must not take them back.
TEST_F(SignInControllerTest, ASessionFromElsewhereLeavesAPageOpenedBeforeTheNextFrame) {
  nav.navigator.reportStack({QStringLiteral("/")});
  const bool stored = await(auth->handleSocialLoginSuccess("access_x", false, "refresh_x",
                                                           Json{{"email", "s@b.test"}, {"auth_provider", "google"}}));
  ASSERT_TRUE(stored);
  nav.navigator.reportStack({QStringLiteral("/"), QStringLiteral("/settings")});
  fakeClock().runDue();
  EXPECT_TRUE(nav.events.isEmpty()) << nav.events.join(", ").toStdString();
}

TEST_F(SignInControllerTest, LeavingWhileTheStandInDelaysChangesNothing) {
  state().addUser(kSignInEmail, kSignInPassword);
  server->holdNext("/api/auth/signin");
  fill(kSignInEmail, kSignInPassword);
  controller->signIn();
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 1; }));
  controller.reset();
  server->releaseHeld();
  ASSERT_TRUE(waitUntil([&] { return auth->isAuthenticated() && detachedTasksRunning() == 0; }));
  fakeClock().runDue();
  holdStill(20);  // a reset would come meanwhile
  EXPECT_TRUE(nav.events.isEmpty());
}

}  // namespace
}  // namespace scrivo::test
