// A reset link reaching a signed-in user: the reset ends the session, yet its screen stays with the
// success box over the sign-in screen until the user leaves it, which leaves the sign-in screen alone.
#include <gtest/gtest.h>

#include "services/desktop_callback_events.h"
#include "support/screen_fixture.h"
#include "utils/detached_task.h"

namespace scrivo::test {
namespace {

const QString kResetEmail = QStringLiteral("ada@example.com");
const QString kNewPassword = QStringLiteral("new pass 12!");
const QString kResetDone = QStringLiteral("Your password was updated. Sign in with the new password.");

// The parameter: the control the user leaves the reset screen with.
class ResetLinkScreen : public ScreenFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  ::testing::AssertionResult stackIs(const QStringList& routes) {
    if (waitUntil([&] { return navigator().stack() == routes; }, WaitClock::RunDue, 10000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the stack is [" << navigator().stack().join(", ").toStdString() << "]";
  }
  // A desktop reset link of the stand-in, as the URL scheme handler passes its token on.
  void openResetLink() {
    const auto answer = await(appAuth().requestPasswordReset(kResetEmail));
    ASSERT_TRUE(answer.success) << answer;
    const QString link = state().resetLinks.value(kResetEmail);
    DesktopCallbackEvents::notifyPasswordReset(link.mid(link.indexOf(QLatin1String("token=")) + 6));
  }
};

TEST_P(ResetLinkScreen, AResetThatEndsTheSessionKeepsItsScreenUntilTheUserLeaves) {
  startSignedIn(kResetEmail);
  ASSERT_TRUE(waitForText(QStringLiteral("Quick Actions")));
  openResetLink();
  ASSERT_TRUE(stackIs({QStringLiteral("/"), QStringLiteral("/reset-password")}));
  waitForTransitions();
  QQuickItem* tokenField = item(QStringLiteral("resetTokenField"));
  EXPECT_TRUE(!tokenField || !tokenField->isVisible());

  type(item(QStringLiteral("resetNewPasswordField")), kNewPassword);
  type(item(QStringLiteral("resetConfirmField")), kNewPassword);
  click(item(QStringLiteral("updatePasswordButton")));
  ASSERT_TRUE(waitForText(kResetDone));
  EXPECT_FALSE(appAuth().isAuthenticated());
  // Signed out: the root below has become the sign-in screen, the reset screen stays on top.
  EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("signInPage")) != nullptr; }, WaitClock::RunDue));
  holdStill(300, WaitClock::RunDue);
  EXPECT_EQ(navigator().stack().join(QLatin1Char(' ')).toStdString(), "/ /reset-password");
  EXPECT_TRUE(visibleTexts().contains(kResetDone));

  click(item(QString::fromLatin1(GetParam())));
  EXPECT_TRUE(stackIs({QStringLiteral("/signin")}));
  EXPECT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  EXPECT_TRUE(waitUntil([] { return detachedTasksRunning() == 0; }, WaitClock::RunDue));
  EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LeftBy, ResetLinkScreen, ::testing::Values("resetBackButton", "resetBackToSignInButton"));

}  // namespace
}  // namespace scrivo::test
