// The scrivo:// links: password-reset links to the reset stream, sign-in results in loopback form
// to the social sign-in service, the order of launch URL and forwarded links, registration, and
// the Linux source over xdg-mime.
#include <QSignalSpy>

#include "linux_url_scheme_source.h"
#include "services/desktop_callback_events.h"
#include "social_fixture.h"

namespace scrivo::test {
namespace {

class UrlScheme : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    QObject::connect(&DesktopCallbackEvents::instance(), &DesktopCallbackEvents::passwordReset, social.get(),
                     [this](const QString& token) { tokens.append(token); });
  }
  OauthProtocolService& protocol() { return OauthProtocolService::instance(); }
  // Forwards `url` as a second launch would and lets its handling finish.
  void forward(const QString& url) {
    protocol().dispatchExternalScrivoUrl(url);
    processEvents(20);
    fakeClock().runDue();
  }
  QStringList tokens;
};

TEST_F(UrlScheme, RoutesLinksByTheirForm) {
  await(protocol().attach(social.get()));
  struct Case {
    const char* url;
    QStringList tokens;
    int resetRaises;
  };
  const std::vector<Case> cases{
      {"scrivo://reset-password?token=abc", {"abc"}, 1},
      {"scrivo:///reset-password?token=abc", {"abc"}, 1},
      {"scrivo://RESET-PASSWORD?token=abc", {"abc"}, 1},
      {"scrivo://reset-password?token=+a%2Bb+", {"a+b"}, 1},
      {"scrivo://reset-password", {}, 1},
      {"SCRIVO://reset-password?token=abc", {}, 0},
      {"http://reset-password?token=abc", {}, 0},
      {"scrivo://reset-password?token=%zz", {}, 0},
  };
  for (const Case& c : cases) {
    tokens.clear();
    const int before = raises("password-reset-protocol");
    forward(QString::fromLatin1(c.url));
    EXPECT_EQ(tokens, c.tokens) << c.url;
    EXPECT_EQ(raises("password-reset-protocol") - before, c.resetRaises) << c.url;
  }
  EXPECT_FALSE(log.joined().contains("token=")) << log.joined().toStdString();
}

TEST_F(UrlScheme, SignInLinksReachTheServiceOnlyByTheirPath) {
  loadProviders();
  await(protocol().attach(social.get()));
  startGoogle();
  // The host is no part of the path: this one gives no callback.
  forward(QStringLiteral("scrivo://auth/success?code=C1"));
  EXPECT_EQ(exchanges(), 0);
  EXPECT_TRUE(log.contains("OAuth protocol URL received: http://127.0.0.1/success?<redacted>"));
  for (const QString& ignored : {QStringLiteral("scrivo://"), QStringLiteral("scrivo://oauth/auth/success?code=") + QString(16 * 1024, 'x'),
                                 QStringLiteral("scrivo://oauth/auth/success?code=%G1")}) {
    forward(ignored);
  }
  EXPECT_EQ(exchanges(), 0);
  EXPECT_FALSE(log.joined().contains("xxxx"));
  EXPECT_FALSE(log.joined().contains("%G1"));

  // The stand-in's scheme outcome: the link arrives by the hand-off and signs in.
  oauth().next.insert("google", standin::OAuthState::Next{"scheme", {}, Json::object()});
  const int doneBefore = raises("oauth-protocol-done");
  const BrowserVisit visit = visitOpenedPage();
  EXPECT_TRUE(visit.location.startsWith("scrivo://oauth/auth/success?code="));
  ASSERT_TRUE(waitUntil([&] { return auth->isAuthenticated(); }));
  EXPECT_EQ(exchanges(), 1);
  EXPECT_TRUE(waitUntil([&] { return raises("oauth-protocol-done") == doneBefore + 1; }));
  EXPECT_EQ(raises("oauth-success"), 1);
}

TEST_F(UrlScheme, LaunchUrlThenForwardedLinksInOrderAndOncePerProcess) {
  schemeSource->launchUrl = QStringLiteral("scrivo://reset-password?token=L");
  forward(QStringLiteral("scrivo://reset-password?token=U1"));
  forward(QStringLiteral("scrivo://reset-password?token=U2"));
  forward(QStringLiteral("https://example.com"));
  EXPECT_TRUE(tokens.isEmpty());
  await(protocol().attach(social.get()));
  EXPECT_EQ(tokens, (QStringList{"L", "U1", "U2"}));
  EXPECT_EQ(schemeSource->subscribers(), 1);

  schemeSource->deliver(QStringLiteral("scrivo://reset-password?token=S"));
  schemeSource->deliver(std::nullopt);
  schemeSource->deliver(QString());
  processEvents(20);
  EXPECT_EQ(tokens.last(), "S");

  // A new shell attaches again: no replay of the launch URL, one subscription.
  protocol().dispose();
  EXPECT_EQ(schemeSource->subscribers(), 0);
  forward(QStringLiteral("scrivo://reset-password?token=U3"));
  await(protocol().attach(social.get()));
  EXPECT_EQ(tokens, (QStringList{"L", "U1", "U2", "S", "U3"}));
  EXPECT_EQ(schemeSource->initialUrlCalls, 1);
  EXPECT_EQ(schemeSource->subscribers(), 1);
}

TEST_F(UrlScheme, FailingLaunchUrlStillHandlesTheQueue) {
  schemeSource->initialUrlFails = true;
  forward(QStringLiteral("scrivo://reset-password?token=Q"));
  await(protocol().attach(social.get()));
  EXPECT_EQ(tokens, QStringList{"Q"});
  EXPECT_TRUE(log.contains("getInitialUrl failed: Exception: launch URL unavailable"));
}

TEST_F(UrlScheme, RegistrationIsRetriedAfterAFailureOnly) {
  schemeSource->registerFailures = 1;
  await(protocol().registerIfSupported());
  EXPECT_FALSE(protocol().isRegistered());
  EXPECT_TRUE(log.contains("OAuth protocol registration failed: Exception: scheme handler refused"));
  await(protocol().registerIfSupported());
  await(protocol().registerIfSupported());
  EXPECT_TRUE(protocol().isRegistered());
  EXPECT_EQ(schemeSource->registerCalls, 2);
  EXPECT_TRUE(log.contains("Registered scrivo:// URL scheme for OAuth handoff"));
}

TEST(LinuxUrlSchemeSource, RegistersThroughXdgMimeOnlyWhenNoHandlerIsSet) {
  const QString tool = QStringLiteral("/usr/bin/xdg-mime");
  const QStringList query{"query", "default", "x-scheme-handler/scrivo"};
  const QStringList set{"default", "scrivo.desktop", "x-scheme-handler/scrivo"};
  struct Case {
    const char* what;
    int queryExit;
    QByteArray current;
    bool entryInstalled;
    int setExit;
    bool raises;
    bool sets;
  };
  const std::vector<Case> cases{
      {"none set", 0, "\n", true, 0, false, true},
      {"query refuses", 4, "", true, 0, false, true},
      {"already set", 0, "other.desktop\n", true, 0, false, false},
      {"entry not installed", 0, "", false, 0, true, false},
      {"setting fails", 0, "", true, 2, true, true},
  };
  for (const Case& c : cases) {
    installFakePlatform();
    FakeProcessRunner& runner = fakeProcessRunner();
    runner.respond(tool, [&](const QString&, const QStringList& arguments) {
      ProcessResult result;
      result.started = true;
      result.exitCode = arguments == query ? c.queryExit : c.setExit;
      if (arguments == query) result.standardOutput = c.current;
      return result;
    });
    linux_platform::LinuxUrlSchemeSource source({}, [&] { return c.entryInstalled; });
    bool raised = false;
    try {
      await(source.registerScheme());
    } catch (const std::exception&) {
      raised = true;
    }
    EXPECT_EQ(raised, c.raises) << c.what;
    QList<QStringList> lines;
    for (const RecordedCommand& command : runner.commandsOf(tool)) lines.append(command.arguments);
    EXPECT_EQ(lines, c.sets ? (QList<QStringList>{query, set}) : (QList<QStringList>{query})) << c.what;
  }
  // xdg-mime missing: a failure, so a later call tries again.
  installFakePlatform();
  linux_platform::LinuxUrlSchemeSource absent({}, [] { return true; });
  EXPECT_THROW(await(absent.registerScheme()), std::exception);
}

TEST(LinuxUrlSchemeSource, LaunchUrlIsTheFirstSchemeArgument) {
  const std::vector<std::pair<QStringList, std::optional<QString>>> cases{
      {{"--flag", "  scrivo://reset-password?token=t  ", "scrivo://second"}, "scrivo://reset-password?token=t"},
      {{"SCRIVO://x", "https://scrivo.app"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& [arguments, expected] : cases) {
    linux_platform::LinuxUrlSchemeSource source(arguments, [] { return true; });
    EXPECT_EQ(await(source.initialUrl()), expected) << arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace scrivo::test
