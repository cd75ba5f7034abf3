// What the real program's window shows, read from its item tree through the text-dump seam: the
// sign-in screen signed out, the home screen (and no other screen before it) signed in, the
// network-issue page without a backend.
#include <QRegularExpression>
#include <QHash>
#include <QRect>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "main_road.h"
#include "support/async.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

class WindowTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(haveDisplay()) << "needs an X display with a window manager (run it through scripts/test)";
    ASSERT_TRUE(dir.isValid());
    const QString failure = backend.start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    dump.attachTo(program);
    // What the window looked like, to look at after the run.
    const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    program.setEnvironment(QStringLiteral("SCRIVO_TEST_SCREENSHOT"),
                           buildDir() + QStringLiteral("/window-") + name + QStringLiteral(".png"));
  }

  QStringList shownTexts() const { return dump.texts(); }
  QHash<QString, QRect> itemBoxes() const { return dump.itemBoxes(); }
  // Waits until the window shows every one of `texts`; the failure names what it showed.
  ::testing::AssertionResult showsAll(const QStringList& texts, int timeoutMs = 60000) {
    const bool shown = waitUntil([&] {
      const QStringList now = shownTexts();
      return std::all_of(texts.begin(), texts.end(), [&](const QString& text) { return now.contains(text); });
    }, WaitClock::Stopped, timeoutMs);
    if (shown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window shows [" << shownTexts().join(" | ").toStdString()
                                         << "]; log:\n" << program.log().toStdString();
  }

  QTemporaryDir dir;
  WindowDump dump{dir.path()};
  StandinBackend backend;
  ScrivoProgram program;
};

}  // namespace

TEST_F(WindowTextsTest, SignedOutTheWindowShowsTheSignInScreen) {
  ASSERT_TRUE(signOutOfKeychain().isEmpty());
  program.start(backend);
  EXPECT_TRUE(showsAll({QStringLiteral("Welcome back"), QStringLiteral("Forgot password?")}));
  EXPECT_FALSE(shownTexts().contains(QStringLiteral("BackendHomePage")));
  // The provider buttons stand one under the other, as wide as the sign-in button.
  QRect signIn, google, apple;
  ASSERT_TRUE(waitUntil([&] {
    const auto boxes = itemBoxes();
    signIn = boxes.value(QStringLiteral("signInButton"));
    google = boxes.value(QStringLiteral("socialButton_google"));
    apple = boxes.value(QStringLiteral("socialButton_apple"));
    return signIn.isValid() && google.width() == signIn.width() && apple.width() == signIn.width() && !google.intersects(apple);
  })) << "sign in " << signIn.width() << ", google " << google.x() << "," << google.y() << " " << google.width()
             << ", apple " << apple.x() << "," << apple.y() << " " << apple.width();
  EXPECT_LT(google.bottom(), apple.top());
}

TEST_F(WindowTextsTest, SignedInTheWindowOpensOnTheHomeScreenGreetingTheUser) {
  SignedInUser user;
  const QString failure = signInThroughKeychain(backend, QStringLiteral("window@example.com"), user);
  ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  // Named after the session was stored: the greeting comes from the profile the home screen loads.
  ASSERT_EQ(backend.request("PUT", QStringLiteral("/api/auth/profile"), Json{{"first_name", "Winnie"}}, user.accessToken).status, 200);
  program.start(backend);
  EXPECT_TRUE(showsAll({QStringLiteral("Welcome, Winnie!"), QStringLiteral("Quick Actions"), QStringLiteral("Rewrite Text")}));
  EXPECT_FALSE(shownTexts().contains(QStringLiteral("Forgot password?")));
  // Home is the first screen: neither the sign-in screen (the health check answering before the
  // keychain) nor the network-issue page came before it, however briefly.
  EXPECT_EQ(dump.screens().join(QLatin1Char(' ')).toStdString(), "BackendHomePage") << program.log().toStdString();
  signOutOfKeychain();
}

TEST_F(WindowTextsTest, WithoutABackendTheWindowShowsTheNetworkIssuePage) {
  ASSERT_TRUE(signOutOfKeychain().isEmpty());
  backend.stop();
  program.start(backend);
  EXPECT_TRUE(showsAll({QStringLiteral("Network issue detected"), QStringLiteral("Retry now")}));
  // Every QML module the page imports is there.
  EXPECT_FALSE(program.log().contains(QRegularExpression(QStringLiteral("module \"[^\"]+\" is not installed"))))
      << program.log().toStdString();
}
