// The forms' field errors: a check on submit sets them; changing a field takes its own error away
// (it spoke of the old text) and leaves the other fields' errors until the next check.
#include <gtest/gtest.h>

#include <QVariantMap>
#include <functional>
#include <memory>

#include "ui/auth/email_verification_controller.h"
#include "ui/auth/forgot_password_controller.h"
#include "ui/auth/reset_password_controller.h"
#include "ui/auth/sign_in_controller.h"
#include "ui/auth/sign_up_controller.h"

namespace scrivo::test {
namespace {

template <typename Controller>
std::function<std::unique_ptr<AuthPageController>()> form() {
  return [] { return std::make_unique<Controller>(); };
}
template <typename Controller>
std::function<bool(AuthPageController&)> check() {
  return [](AuthPageController& c) { return static_cast<Controller&>(c).validate(); };
}

struct FieldCase {
  const char* name;
  std::function<std::unique_ptr<AuthPageController>()> make;
  std::function<bool(AuthPageController&)> validate;
  QVariantMap start;      // the fields as filled before the check
  const char* field;      // the field then changed
  const char* error;      // its error property
  QString fixed;          // its new text
  const char* otherError; // another field's error that must stay (empty: none)
};

TEST(FieldErrors, ChangingAFieldClearsItsOwnErrorOnly) {
  const QString password = QStringLiteral("abcdef1!");
  const QList<FieldCase> cases{
      {"sign-up short password", form<SignUpController>(), check<SignUpController>(),
       {{"firstName", "Ada"}, {"lastName", "Lovelace"}, {"email", "not-an-address"}, {"password", "abc"}, {"confirmPassword", "abc"}},
       "password", "passwordError", password, "emailError"},
      {"sign-up first name", form<SignUpController>(), check<SignUpController>(),
       {{"lastName", ""}, {"email", "ada@example.com"}, {"password", password}, {"confirmPassword", password}},
       "firstName", "firstNameError", "Ada", "lastNameError"},
      {"sign-up email", form<SignUpController>(), check<SignUpController>(),
       {{"firstName", "Ada"}, {"lastName", "Lovelace"}, {"email", "ada"}, {"password", ""}, {"confirmPassword", ""}},
       "email", "emailError", "ada@example.com", "passwordError"},
      {"sign-up confirmation", form<SignUpController>(), check<SignUpController>(),
       {{"firstName", ""}, {"lastName", "Lovelace"}, {"email", "ada@example.com"}, {"password", password}, {"confirmPassword", "x"}},
       "confirmPassword", "confirmPasswordError", password, "firstNameError"},
      {"sign-in email", form<SignInController>(), check<SignInController>(), {{"email", ""}, {"password", ""}},
       "email", "emailError", "ada@example.com", "passwordError"},
      {"sign-in password", form<SignInController>(), check<SignInController>(), {{"email", "ada"}, {"password", ""}},
       "password", "passwordError", "secret", "emailError"},
      {"forgotten password", form<ForgotPasswordController>(), check<ForgotPasswordController>(), {{"email", ""}},
       "email", "emailError", "ada@example.com", ""},
      {"reset token", form<ResetPasswordController>(), check<ResetPasswordController>(),
       {{"token", "short"}, {"newPassword", "abc"}, {"confirmPassword", "abc"}},
       "token", "tokenError", QString(32, QLatin1Char('a')), "newPasswordError"},
      {"reset password", form<ResetPasswordController>(), check<ResetPasswordController>(),
       {{"token", ""}, {"newPassword", "abc"}, {"confirmPassword", "abc"}},
       "newPassword", "newPasswordError", password, "tokenError"},
      {"verification code", form<EmailVerificationController>(), check<EmailVerificationController>(), {{"code", "12"}},
       "code", "codeError", "123456", ""},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AuthPageController> controller = c.make();
    for (auto it = c.start.begin(); it != c.start.end(); ++it) controller->setProperty(it.key().toUtf8().constData(), it.value());
    EXPECT_FALSE(c.validate(*controller));
    ASSERT_FALSE(controller->property(c.error).toString().isEmpty());
    const bool hasOther = *c.otherError != '\0';
    const QString other = hasOther ? controller->property(c.otherError).toString() : QString();
    if (hasOther) {
      ASSERT_FALSE(other.isEmpty());
    }

    // The same text again is no change: the error stays.
    controller->setProperty(c.field, controller->property(c.field));
    EXPECT_FALSE(controller->property(c.error).toString().isEmpty());

    controller->setProperty(c.field, c.fixed);
    EXPECT_EQ(controller->property(c.error).toString(), "");
    if (hasOther) {
      EXPECT_EQ(controller->property(c.otherError).toString(), other);
    }
  }
}

}  // namespace
}  // namespace scrivo::test
