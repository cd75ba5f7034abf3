// The sign-up screen's rules, without a window, against the stand-in through the real session service.
#include <gtest/gtest.h>

#include "auth/auth_screen_support.h"
#include "support/auth_fixture.h"
#include "ui/auth/sign_up_controller.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;

class SignUpControllerTest : public AuthFixture {
 protected:
  void SetUp() override {
    AuthFixture::SetUp();
    controller = std::make_unique<SignUpController>();
    controller->setAuth(auth.get());
    nav.wire(*controller);
  }

  void fillValid() {
    controller->setFirstName(QStringLiteral("  Ada "));
    controller->setLastName(QStringLiteral(" Lovelace"));
    controller->setEmail(QStringLiteral("  new@b.test "));
    controller->setPassword(QStringLiteral(" abcdef1! "));
    controller->setConfirmPassword(QStringLiteral(" abcdef1! "));
  }

  NavigationLog nav{2};
  std::unique_ptr<SignUpController> controller;
};

TEST_F(SignUpControllerTest, PanelFollowsThePasswordIndependentlyOfTheChecks) {
  struct Case {
    QString password;
    bool length, letter, number, special;
    int score;
    double fraction;
    QString label;
    SignUpController::StrengthLevel level;
    QString passwordError;  // what the form says on submit
  };
  const Case cases[] = {
      {"", false, false, false, false, 0, 0.0, "Weak", SignUpController::Weak, "Password is required"},
      {"a", false, true, false, false, 1, 0.25, "Weak", SignUpController::Weak,
       "Password must be at least 8 characters long"},
      {"abcdefgh", true, true, false, false, 2, 0.5, "Fair", SignUpController::Fair,
       "Password must include at least one number"},
      {"abcdefg1", true, true, true, false, 3, 0.75, "Good", SignUpController::Good,
       "Password must include at least one special character"},
      {"abcdef1!", true, true, true, true, 4, 1.0, "Strong", SignUpController::Strong, ""},
      {"a1!", false, true, true, true, 3, 0.75, "Good", SignUpController::Good,
       "Password must be at least 8 characters long"},
      {"        ", true, false, false, true, 2, 0.5, "Fair", SignUpController::Fair,
       "Password must include at least one letter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password.toStdString());
    controller->setPassword(c.password);
    EXPECT_TRUE(controller->passwordError().isEmpty()) << "no check while typing";
    EXPECT_EQ(controller->ruleMinLength(), c.length);
    EXPECT_EQ(controller->ruleLetter(), c.letter);
    EXPECT_EQ(controller->ruleNumber(), c.number);
    EXPECT_EQ(controller->ruleSpecial(), c.special);
    EXPECT_EQ(controller->strengthScore(), c.score);
    EXPECT_DOUBLE_EQ(controller->strengthFraction(), c.fraction);
    EXPECT_EQ(controller->strengthLabel(), c.label);
    EXPECT_EQ(controller->strengthLevel(), c.level);
    EXPECT_EQ(controller->complexityText(), "Complexity: " + c.label);
    controller->setConfirmPassword(c.password);
    controller->validate();
    EXPECT_EQ(controller->passwordError(), c.passwordError);
    // A fresh controller starts with no messages.
    controller = std::make_unique<SignUpController>();
  }
}

TEST_F(SignUpControllerTest, ChecksOnSubmitWithTheirMessagesAndNoRequest) {
  struct Case {
    const char* name;
    QString first, last, email, password, confirm;
    QString firstError, lastError, emailError, confirmError;
  };
  const Case cases[] = {
      {"blank names", "  ", "", "a@b", "abcdef1!", "abcdef1!", "Required", "Required", "", ""},
      {"blank e-mail", "A", "B", "   ", "abcdef1!", "abcdef1!", "", "", "Email is required", ""},
      {"no at sign", "A", "B", "ab.test", "abcdef1!", "abcdef1!", "", "", "Please enter a valid email", ""},
      {"empty confirm is a mismatch", "A", "B", "a@", "abcdef1!", "", "", "", "", "Passwords do not match"},
      {"confirm differs by a blank", "A", "B", "a@", "abcdef1!", "abcdef1! ", "", "", "", "Passwords do not match"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller->setFirstName(c.first);
    controller->setLastName(c.last);
    controller->setEmail(c.email);
    controller->setPassword(c.password);
    controller->setConfirmPassword(c.confirm);
    await(controller->signUpTask());
    EXPECT_EQ(controller->firstNameError(), c.firstError);
    EXPECT_EQ(controller->lastNameError(), c.lastError);
    EXPECT_EQ(controller->emailError(), c.emailError);
    EXPECT_EQ(controller->confirmPasswordError(), c.confirmError);
    EXPECT_FALSE(controller->busy());
  }
  EXPECT_TRUE(server->requestsTo("/api/auth/signup").isEmpty());
}

TEST_F(SignUpControllerTest, SuccessSendsTrimmedNamesAndEmailAndPopsToTheRootStayingBusy) {
  fillValid();
  await(controller->signUpTask());
  const auto calls = server->requestsTo("/api/auth/signup");
  ASSERT_EQ(calls.size(), 1);
  const Json body = Json::parse(calls.first().body.toStdString());
  EXPECT_EQ(body["email"], "new@b.test");
  EXPECT_EQ(body["firstName"], "Ada");
  EXPECT_EQ(body["lastName"], "Lovelace");
  EXPECT_EQ(body["password"], " abcdef1! ");
  EXPECT_EQ(nav.events, QStringList{"popToRoot"});
  EXPECT_TRUE(controller->busy()) << "the screen is leaving";
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_FALSE(auth->isEmailVerified());
}

TEST_F(SignUpControllerTest, SuccessWithNothingToPopResetsToRoot) {
  nav.navigator.reportDepth(1);
  fillValid();
  await(controller->signUpTask());
  EXPECT_EQ(nav.events, QStringList{"resetTo /"});
  EXPECT_TRUE(log.contains("SignUp: navigator cannot pop"));
  EXPECT_TRUE(controller->busy()) << "no enabled Create Account under a signed-in user";
}

TEST_F(SignUpControllerTest, RefusalsShowTheServiceMessage) {
  state().addUser(QStringLiteral("new@b.test"), QStringLiteral("other pass 1"));
  fillValid();
  await(controller->signUpTask());
  EXPECT_EQ(controller->errorText(), "An account with this email already exists");
  EXPECT_FALSE(controller->busy());
  EXPECT_EQ(controller->firstName(), "  Ada ") << "the fields keep their text";

  server->failNextRaw("/api/auth/signup", 502, "<html>Bad gateway</html>", "text/html");
  await(controller->signUpTask());
  EXPECT_TRUE(controller->errorText().startsWith("Sign up failed: ")) << controller->errorText().toStdString();

  server->failNext("/api/auth/signup", 400, Json{{"success", false}, {"message", 42}});
  await(controller->signUpTask());
  EXPECT_EQ(controller->errorText(), "Account creation failed");
  EXPECT_TRUE(nav.events.isEmpty());
}

TEST_F(SignUpControllerTest, BackPopsOrOpensSignIn) {
  controller->back();
  nav.navigator.reportDepth(1);
  controller->back();
  controller->openSignIn();
  EXPECT_EQ(nav.events, (QStringList{"pop", "replace SignInPage", "replace SignInPage"}));
}

}  // namespace
}  // namespace scrivo::test
