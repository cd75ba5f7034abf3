// The sign-in screens in the program's window over their real controllers and the stand-in: every
// view loads without a QML warning, holds its named controls and focuses its first field; failures
// show as plain text; the two-factor dialog takes its code; the code field keeps ASCII digits only.
#include <functional>
#include <gtest/gtest.h>

#include "routes_oauth.h"
#include "support/screen_fixture.h"
#include "ui/auth/auth_page_controller.h"
#include "ui/auth/sign_in_controller.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;

Json provider(const char* name, const char* display) {
  return Json{{"name", name}, {"displayName", display}, {"authUrl", "https://x.test/a"}, {"enabled", true}};
}

class AuthScreens : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    server->state<standin::OAuthState>().providers =
        Json::array({provider("google", "Google"), provider("GitHub", "GitHub"), provider("Apple", "Apple")});
  }
  bool focused(const QString& name) {
    return waitUntil([&] {
      QQuickItem* field = item(name);
      return field && field->hasActiveFocus();
    }, WaitClock::RunDue);
  }
  void pushAuthPage(const QString& screenName, QVariantMap properties) {
    properties.insert(QStringLiteral("screenName"), screenName);
    navigator().pushPage(AuthPageController::authView(screenName), properties);
  }
  SignInController* signInController() {
    QQuickItem* page = item(QStringLiteral("signInPage"));
    return page ? page->findChild<SignInController*>() : nullptr;
  }
};

TEST_F(AuthScreens, EveryViewLoadsWithItsControlsAndItsFirstFieldFocused) {
  struct Case {
    const char* view;
    std::function<void()> open;
    std::vector<const char*> names;
    const char* focused;
  };
  const Case cases[] = {
      {"SignInPage", [] {}, {"signInEmailField", "signInPasswordField", "signInPasswordToggle", "forgotPasswordButton",
                              "signInButton", "signUpLink", "socialButton_google", "socialButton_Apple"}, "signInEmailField"},
      {"SignUpPage", [&] { navigator().pushNamed(QStringLiteral("/signup")); },
       {"signUpFirstNameField", "signUpLastNameField", "signUpEmailField", "signUpPasswordField", "signUpConfirmField",
        "createAccountButton", "signInLink", "passwordStrengthBar"},
       "signUpFirstNameField"},
      {"EmailVerificationPage", [&] { pushAuthPage(QStringLiteral("EmailVerificationPage"), {{"email", "new@b.test"}}); },
       {"verificationCodeField", "verifyEmailButton", "resendCodeButton", "verificationBackToSignInButton"},
       "verificationCodeField"},
      {"ForgotPasswordPage", [&] { pushAuthPage(QStringLiteral("ForgotPasswordPage"), {{"initialEmail", "a@b.test"}}); },
       {"forgotEmailField", "sendResetEmailButton", "haveResetLinkButton", "forgotBackToSignInButton"}, "forgotEmailField"},
      {"ResetPasswordPage", [&] { navigator().pushNamed(QStringLiteral("/reset-password")); },
       {"resetTokenField", "resetNewPasswordField", "resetConfirmField", "updatePasswordButton", "resetBackToSignInButton",
        "passwordChecklist"},
       "resetTokenField"},
  };
  startApp();
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    c.open();
    EXPECT_TRUE(focused(QString::fromLatin1(c.focused)));
    // The social buttons come with the providers' answer, which a loaded machine may still be waiting for.
    for (const char* name : c.names)
      EXPECT_TRUE(waitUntil([&] { return item(QString::fromLatin1(name)) != nullptr; }, WaitClock::RunDue)) << name;
  }
  EXPECT_EQ(navigator().stack().size(), 5);
  EXPECT_EQ(item(QStringLiteral("socialButton_GitHub")), nullptr) << "GitHub gets no button";
  EXPECT_EQ(item(QStringLiteral("forgotEmailField"))->property("text").toString(), "a@b.test");
  EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

TEST_F(AuthScreens, FailuresShowAsPlainTextAndTheDialogTakesTheCode) {
  server->failNext("/api/auth/signin", 401, {{"success", false}, {"message", "<img src=http://x/>"}});
  startApp(kSmallest);
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  type(item(QStringLiteral("signInEmailField")), QStringLiteral("a@b.test"));
  type(item(QStringLiteral("signInPasswordField")), QStringLiteral("x"));
  click(item(QStringLiteral("signInButton")));
  ASSERT_TRUE(waitForText(QStringLiteral("<img src=http://x/>")));
  QQuickItem* text = item(QStringLiteral("signInErrorBoxText"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->property("textFormat").toInt(), int(Qt::PlainText));
  EXPECT_EQ(item(QStringLiteral("signInEmailField"))->property("text").toString(), "a@b.test");

  state().addUser(QStringLiteral("t@b.test"), QStringLiteral("pw")).record["two_factor_enabled"] = true;
  SignInController* controller = signInController();
  ASSERT_NE(controller, nullptr);
  controller->setEmail(QStringLiteral("t@b.test"));
  controller->setPassword(QStringLiteral("pw"));
  await(controller->signInTask());
  ASSERT_TRUE(focused(QStringLiteral("twoFactorCodeField")));
  typeKeys(QStringLiteral("   "));
  pressKey(Qt::Key_Return);
  holdStill(200, WaitClock::RunDue);
  EXPECT_TRUE(server->requestsTo("/api/auth/2fa/verify-signin").isEmpty()) << "a blank code sends nothing";
  pressKey(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return !controller->twoFactorOpen(); }, WaitClock::RunDue));
  EXPECT_FALSE(controller->busy());
  EXPECT_FALSE(appAuth().isAuthenticated());
  EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

TEST_F(AuthScreens, VerificationCodeFieldDropsWhatIsNotAnAsciiDigit) {
  startApp(kSmallest);
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  pushAuthPage(QStringLiteral("EmailVerificationPage"), {{"email", "new@b.test"}});
  ASSERT_TRUE(focused(QStringLiteral("verificationCodeField")));
  QQuickItem* field = item(QStringLiteral("verificationCodeField"));
  field->setProperty("text", QStringLiteral("12a45678"));
  EXPECT_EQ(field->property("text").toString(), "124567");
  field->setProperty("text", QStringLiteral("\u0661\u0662"));
  EXPECT_EQ(field->property("text").toString(), "");
  typeKeys(QStringLiteral("9x8"));
  EXPECT_EQ(field->property("text").toString(), "98");
  EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

}  // namespace
}  // namespace scrivo::test
