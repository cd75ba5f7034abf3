// The loopback server's two pages where they run: in a real browser. Headless Chromium opens the
// stand-in's authorization page that the sign-in handed to the opener, follows its redirect to the
// loopback server and shows the page it answers; the test reads the page and looks at its screenshot.
#include <QDir>
#include <QFile>

#include "social_fixture.h"
#include "support/headless_chromium.h"

namespace scrivo::test {
namespace {

class BrowserPages : public SocialFixture {
 protected:
  // Opens in Chromium the page the opener got last; the screenshot is kept in the build tree.
  ShownPage openInChromium(HeadlessChromium& chromium, const QString& name) {
    chromium.keepScreenshotAs(QDir::current().filePath(QStringLiteral("browser-%1.png").arg(name)));
    EXPECT_TRUE(chromium.open(opener->requested.last().toString(QUrl::FullyEncoded)))
        << "Chromium did not end by itself; its log:\n" << chromium.log().right(4000).toStdString();
    return ShownPage::fromDom(chromium.dom());
  }
};

TEST_F(BrowserPages, ChromiumShowsTheFailurePageForAnErrorAndTheSuccessPageForACode) {
  SCRIVO_SKIP_WITHOUT_CHROMIUM();
  HeadlessChromium chromium(servingCertificate().opensslSpkiPin);
  loadProviders();

  // The provider refuses: the failure page, the error on the bar, no exchange.
  startGoogle();
  oauth().next.insert(QStringLiteral("google"), standin::OAuthState::Next{
                                                    QStringLiteral("error"), {}, Json{{"message", "Access denied"}}});
  const ShownPage failure = openInChromium(chromium, QStringLiteral("failure"));
  EXPECT_EQ(failure.title, "Authentication Failed");
  EXPECT_EQ(failure.heading, "Authentication Failed");
  EXPECT_EQ(failure.paragraph, "There was an error during authentication. Please try again.");
  EXPECT_EQ(failure.buttons, QStringList{QStringLiteral("Close Window")});
  const QImage failureShot = chromium.screenshot();
  ASSERT_FALSE(failureShot.isNull()) << chromium.screenshotFile().toStdString();
  // The red-orange gradient was drawn, not a blank page.
  const Rgb failureCorner = meanColour(failureShot, 4, 4);
  EXPECT_GT(failureCorner.red, failureCorner.blue + 60) << failureCorner.red << "," << failureCorner.blue;
  EXPECT_EQ(bars, QStringList{QStringLiteral("Access denied")});
  EXPECT_EQ(exchanges(), 0);
  EXPECT_FALSE(auth->isAuthenticated());
  EXPECT_FALSE(social->isSignInPending());

  // The next try succeeds: the success page, one exchange, signed in.
  startGoogle();
  const ShownPage success = openInChromium(chromium, QStringLiteral("success"));
  EXPECT_EQ(success.title, "Authentication Successful");
  EXPECT_EQ(success.heading, "Authentication Successful!");
  EXPECT_EQ(success.paragraph,
            "You have been successfully authenticated. You can now close this window and return to the Scrivo application.");
  EXPECT_EQ(success.buttons, QStringList{QStringLiteral("Close Window")});
  const QImage successShot = chromium.screenshot();
  ASSERT_FALSE(successShot.isNull()) << chromium.screenshotFile().toStdString();
  // The purple-blue gradient.
  const Rgb successCorner = meanColour(successShot, 4, 4);
  EXPECT_GT(successCorner.blue, successCorner.red + 60) << successCorner.red << "," << successCorner.blue;
  EXPECT_EQ(exchanges(), 1);
  EXPECT_EQ(oauth().authorizeVisits, 2);
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_EQ(auth->getUserEmail(), QString("google.user@example.com"));
  EXPECT_EQ(raises("oauth-success"), 1);
  EXPECT_EQ(bars, QStringList{QStringLiteral("Access denied")});
}

}  // namespace
}  // namespace scrivo::test
