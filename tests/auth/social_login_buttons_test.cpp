// The social sign-in buttons and the error bar host over a fake social sign-in service.
#include <gtest/gtest.h>

#include "auth/auth_screen_support.h"
#include "support/async.h"
#include "ui/widgets/oauth_error_snackbar_host_controller.h"
#include "ui/widgets/social_login_buttons_controller.h"

namespace scrivo::test {
namespace {

SocialProvider provider(const char* name, const char* display, bool enabled = true) {
  return SocialProvider{QString::fromUtf8(name), QString::fromUtf8(display), QStringLiteral("https://x.test/a"), enabled};
}

QStringList field(const QVariantList& buttons, const char* key) {
  QStringList values;
  for (const QVariant& button : buttons) values << button.toMap().value(QString::fromLatin1(key)).toString();
  return values;
}

class SocialButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    social.set({provider("google", "Google"), provider("GitHub", "GitHub"), provider("FaceBook", "Facebook"),
                provider("apple", "Apple", false), provider("Apple", "Apple")});
    buttons.setSocial(&social);
    buttons.setMessageBars(&bars);
  }
  FakeSocialLogin social;
  MessageBars bars;
  SocialLoginButtonsController buttons;
};

TEST_F(SocialButtonsTest, OnlyEnabledProvidersOtherThanGithubAndFacebookGetButtons) {
  const QVariantList list = buttons.buttons();
  EXPECT_EQ(field(list, "name"), (QStringList{"google", "Apple"}));
  // "Apple" looks generic but takes the apple border, by its lower-cased name.
  EXPECT_EQ(field(list, "look"), (QStringList{"google", "generic"}));
  EXPECT_EQ(field(list, "brandColor"), (QStringList{"#DB4437", "#6B7280"}));
  EXPECT_EQ(field(list, "appleBorder"), (QStringList{"false", "true"}));

  social.set({provider("apple", "Apple"), provider("github", "GitHub"), provider("okta", "Okta")});
  EXPECT_EQ(field(buttons.buttons(), "look"), (QStringList{"apple", "generic"}));
  EXPECT_EQ(field(buttons.buttons(), "brandColor"), (QStringList{"#111827", "#6B7280"}));

  social.set({}, true);
  EXPECT_TRUE(buttons.loadingProviders());
  EXPECT_TRUE(buttons.buttons().isEmpty()) << "a spinner only while loading";
  social.set({});
  EXPECT_TRUE(buttons.buttons().isEmpty());
}

TEST_F(SocialButtonsTest, LabelsByModeWidthAndWaitingState) {
  struct Case {
    const char* mode;
    bool narrow;
    QString idle, waiting;
  };
  const Case cases[] = {
      {"signin", false, "Continue with Google", "Connecting to Google..."},
      {"signin", true, "Continue Google", "Connecting..."},
      {"signup", false, "Sign up with Google", "Connecting to Google..."},
      {"signup", true, "Sign up Google", "Connecting..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.narrow ? " narrow" : " wide"));
    buttons.setMode(QString::fromLatin1(c.mode));
    buttons.setNarrow(c.narrow);
    EXPECT_EQ(field(buttons.buttons(), "label").first(), c.idle);
    buttons.start(QStringLiteral("google"));
    const QVariantList list = buttons.buttons();
    EXPECT_EQ(field(list, "label").first(), c.waiting);
    EXPECT_EQ(field(list, "loading"), (QStringList{"true", "false"})) << "the others stay enabled";
    fakeClock().advance(1000);
    processEvents();
    EXPECT_TRUE(buttons.loadingProvider().isEmpty());
    EXPECT_FALSE(bars.isVisible());
  }
  EXPECT_EQ(social.started, (QStringList{"google", "google", "google", "google"}));
}

TEST_F(SocialButtonsTest, FailedStartsShowABarNamingTheIdentifier) {
  social.opens = false;
  buttons.start(QStringLiteral("Apple"));
  fakeClock().advance(1000);
  EXPECT_EQ(bars.text(), "Failed to start Apple login");
  bars.dismiss();

  social.raise = QStringLiteral("no browser");
  buttons.start(QStringLiteral("google"));
  fakeClock().advance(1000);
  EXPECT_EQ(bars.text(), "Error during google login: Exception: no browser");
  EXPECT_TRUE(buttons.loadingProvider().isEmpty());
}

TEST(OauthErrorBarHostTest, SubscribesOnAttachShortensLongTextsAndShowsBarsInTurn) {
  FakeSocialLogin social;
  MessageBars bars;
  OauthErrorSnackbarHostController host;
  host.setSocial(&social);
  host.setMessageBars(&bars);
  Q_EMIT social.oauthError(QStringLiteral("before the first frame"));
  EXPECT_FALSE(bars.isVisible());

  host.attach();
  const QString exact(300, QLatin1Char('e'));
  Q_EMIT social.oauthError(QString(301, QLatin1Char('x')));
  Q_EMIT social.oauthError(exact);
  Q_EMIT social.oauthError(QStringLiteral("<img src=http://x/>"));
  EXPECT_EQ(bars.text(), QString(297, QLatin1Char('x')) + "...");
  EXPECT_EQ(bars.text().size(), 300);
  fakeClock().advance(MessageBars::Short - 1);
  EXPECT_EQ(bars.text().size(), 300);
  fakeClock().advance(1);
  EXPECT_EQ(bars.text(), exact);
  fakeClock().advance(MessageBars::Short);
  EXPECT_EQ(bars.text(), "<img src=http://x/>");
  fakeClock().advance(MessageBars::Short);
  EXPECT_FALSE(bars.isVisible());

  // Attaching again keeps one subscription.
  host.attach();
  Q_EMIT social.oauthError(QStringLiteral("once"));
  EXPECT_EQ(bars.queued(), 0);
}

}  // namespace
}  // namespace scrivo::test
