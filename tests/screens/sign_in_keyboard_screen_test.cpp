// Signing in with the keyboard alone, in the program's window: the first field has the focus, Tab
// walks to the password, Return submits, and the two-factor dialog takes its code the same way; a new
// account's verification code goes into the field of the screen the root shows after the sign-up.
#include <gtest/gtest.h>

#include "support/screen_fixture.h"
#include "utils/detached_task.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;

// Blanks at both ends: the password is sent as typed.
const QString kKeyboardPassword = QStringLiteral(" correct horse 1 ");

class SignInKeyboard : public ScreenFixture {
 protected:
  bool focused(const char* name) {
    return waitUntil([&] {
      QQuickItem* field = item(QString::fromLatin1(name));
      return field && field->hasActiveFocus();
    }, WaitClock::RunDue);
  }
  void signInByKeyboard(const QString& email) {
    ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
    ASSERT_TRUE(focused("signInEmailField"));
    typeKeys(QStringLiteral("  ") + email + QStringLiteral("  "));
    pressKey(Qt::Key_Tab);
    ASSERT_TRUE(focused("signInPasswordField"));
    typeKeys(kKeyboardPassword);
    pressKey(Qt::Key_Return);
  }
  // Each home screen asks once at its start for the active notification: `expected` were made, also
  // once the late steps of a sign-in (a reset of the stack a frame later) have run.
  ::testing::AssertionResult homeScreensMade(int expected) {
    const auto made = [&] { return int(server->requestsTo("/api/app/notification/active").size()); };
    waitUntil([&] { return made() >= expected; }, WaitClock::RunDue, 15000);
    holdStill(500, WaitClock::RunDue);
    if (made() == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << made() << " home screens made, not " << expected;
  }
};

TEST_F(SignInKeyboard, TabAndReturnAloneSignInAndPassTheTwoFactorDialog) {
  state().addUser(QStringLiteral("ada@example.com"), kKeyboardPassword);
  state().addUser(QStringLiteral("grace@example.com"), kKeyboardPassword).record["two_factor_enabled"] = true;
  startApp();

  signInByKeyboard(QStringLiteral("ada@example.com"));
  EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("backendHomePage")) != nullptr; }, WaitClock::RunDue));
  EXPECT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{QStringLiteral("/")}; }, WaitClock::RunDue));
  ASSERT_EQ(server->requestsTo("/api/auth/signin").size(), 1);
  const Json sent = Json::parse(server->requestsTo("/api/auth/signin").last().body.toStdString());
  EXPECT_EQ(sent["email"], "ada@example.com");
  EXPECT_EQ(sent["password"], kKeyboardPassword.toStdString());
  EXPECT_TRUE(homeScreensMade(1));

  await(appAuth().signOut());
  signInByKeyboard(QStringLiteral("grace@example.com"));
  ASSERT_TRUE(shownWithTheFocus(QStringLiteral("twoFactorCodeField")));
  EXPECT_FALSE(appAuth().isAuthenticated());
  typeKeys(state().user(QStringLiteral("grace@example.com"))->twoFactorCode);
  pressKey(Qt::Key_Return);
  EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("backendHomePage")) != nullptr; }, WaitClock::RunDue));
  EXPECT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{QStringLiteral("/")}; }, WaitClock::RunDue));
  EXPECT_EQ(appAuth().userEmailText(), "grace@example.com");
  // Once its closing transition has run.
  EXPECT_TRUE(waitUntil([&] {
    QQuickItem* code = item(QStringLiteral("twoFactorCodeField"));
    return !code || !code->isVisible();
  }, WaitClock::RunDue)) << "the dialog is gone";
  // The sign-in route's page, still sliding out, resets the stack no more on the home screen's own
  // notices of the session (each reset made a new home screen).
  EXPECT_TRUE(homeScreensMade(2));
}

TEST_F(SignInKeyboard, AfterASignUpTheRootsVerificationScreenTakesTheTypedCode) {
  const QString email = QStringLiteral("ada@example.com");
  startApp();
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  ASSERT_TRUE(focused("signInEmailField"));
  // The sign-up link is the page's last item: one step back from the first field.
  pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  pressKey(Qt::Key_Return);
  ASSERT_TRUE(focused("signUpFirstNameField"));
  for (const QString& text : {QStringLiteral("Ada"), QStringLiteral("Lovelace"), email, kKeyboardPassword, kKeyboardPassword}) {
    typeKeys(text);
    pressKey(Qt::Key_Tab);
  }
  pressKey(Qt::Key_Return);

  // The new session shows the verification screen at the root while the sign-up page still lies
  // above it; once that page is gone, the code field still has the keyboard.
  ASSERT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{QStringLiteral("/")} && item(QStringLiteral("emailVerificationPage")); }, WaitClock::RunDue))
      << navigator().stack().join(", ").toStdString() << ": " << visibleTexts().join(" | ").toStdString();
  waitForTransitions();
  ASSERT_TRUE(focused("verificationCodeField"));
  typeKeys(state().verificationCodes.value(email));
  pressKey(Qt::Key_Return);
  EXPECT_TRUE(waitUntil([&] {
    fakeClock().advance(100);
    return item(QStringLiteral("backendHomePage")) != nullptr;
  }, WaitClock::RunDue));
  EXPECT_EQ(server->requestsTo("/api/auth/verify-email").size(), 1);
  // The verification screen's pause before it leaves ends, though the screen went with the session.
  EXPECT_TRUE(waitUntil([&] {
    fakeClock().advance(100);
    return detachedTasksRunning() == 0;
  }, WaitClock::RunDue));
}

}  // namespace
}  // namespace scrivo::test
