// Social sign-in end to end against the stand-in: the provider list, the browser hand-off URL,
// the round trip through the test browser and the loopback server, one exchange per code, the
// faulty exchange answers, and callbacks that no sign-in waits for.
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

#include "social_fixture.h"

namespace scrivo::test {
namespace {

using Outcome = SocialAuthService::CallbackOutcome;

class SocialSignIn : public SocialFixture {};

TEST_F(SocialSignIn, ProviderListFollowsTheAnswer) {
  await(social->initialize());
  ASSERT_EQ(social->providers().size(), 2u);
  EXPECT_EQ(social->providers()[0].name, "google");
  EXPECT_EQ(social->providers()[1].displayName, "Apple");
  EXPECT_FALSE(social->isLoadingProviders());
  const auto request = server->requestsTo("/api/auth/providers").last();
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  EXPECT_TRUE(request.header("Authorization").isEmpty());

  struct Case {
    const char* what;
    std::function<void()> arrange;
    size_t expected;
  };
  const Json one = Json::array({Json{{"name", "x"}, {"displayName", "X"}, {"authUrl", "https://x"}, {"enabled", true}}});
  const std::vector<Case> cases{
      {"status 500 keeps", [&] { server->failNext("/api/auth/providers", 500, Json{{"success", true}, {"providers", Json::array()}}); }, 2},
      {"success false keeps", [&] { server->failNext("/api/auth/providers", 200, Json{{"success", false}}); }, 2},
      {"a new list replaces", [&] { oauth().providers = one; }, 1},
      {"one malformed item empties", [&] {
         Json list = one;
         list.push_back(Json{{"name", "y"}, {"enabled", true}});
         oauth().providers = list;
       }, 0},
      {"restored list", [&] { oauth().providers.reset(); }, 2},
      {"a body that is no JSON object empties", [&] { server->failNextRaw("/api/auth/providers", 200, "[1]", "application/json"); }, 0},
  };
  for (const Case& c : cases) {
    c.arrange();
    int notifications = 0;
    auto connection = QObject::connect(social.get(), &SocialLogin::changed, [&] { ++notifications; });
    await(social->fetchAvailableProviders());
    QObject::disconnect(connection);
    EXPECT_EQ(social->providers().size(), c.expected) << c.what;
    EXPECT_EQ(notifications, 2) << c.what;
    EXPECT_FALSE(social->isLoadingProviders()) << c.what;
  }
}

TEST_F(SocialSignIn, OpensExactlyTheBuiltHttpsUrl) {
  Json list = Json::array(
      {Json{{"name", "google"}, {"displayName", "Google"}, {"authUrl", "https://127.0.0.2:1/oauth/google/authorize?x=1"}, {"enabled", false}},
       Json{{"name", "js"}, {"displayName", "J"}, {"authUrl", "javascript:alert(1)//"}, {"enabled", true}},
       Json{{"name", "plain"}, {"displayName", "P"}, {"authUrl", "http://127.0.0.2/oauth"}, {"enabled", true}}});
  oauth().providers = list;
  loadProviders();
  // Disabled still opens; the "?" goes on whatever the page address holds.
  ASSERT_TRUE(await(social->startSocialLogin(QStringLiteral("google"), QStringLiteral("delete_account"))));
  const QString deviceId = await(auth->getOrCreateDeviceId());
  ASSERT_EQ(opener->requested.size(), 1);
  const QUrlQuery query(opener->requested[0]);
  const QString state = query.queryItemValue(QStringLiteral("state"));
  const QString challenge = query.queryItemValue(QStringLiteral("code_challenge"));
  const QString expected = QStringLiteral("https://127.0.0.2:1/oauth/google/authorize?x=1?redirect_uri=http%3A%2F%2F127.0.0.1%3A") +
                           QString::number(callbackPort()) + QStringLiteral("%2Fauth%2Fsuccess&device_id=") +
                           SocialAuthService::enc(deviceId) + QStringLiteral("&device_name=macOS&intent=delete_account&state=") +
                           state + QStringLiteral("&code_challenge=") + challenge + QStringLiteral("&code_challenge_method=S256");
  EXPECT_EQ(QString::fromLatin1(opener->requested[0].toEncoded()), expected);
  EXPECT_TRUE(social->isSignInPending());
  // At least 128 bits of state; a SHA-256 challenge, both base64url without padding.
  const QRegularExpression urlSafe(QStringLiteral("^[A-Za-z0-9_-]+$"));
  EXPECT_GE(state.size(), 22);
  EXPECT_TRUE(urlSafe.match(state).hasMatch()) << state.toStdString();
  EXPECT_EQ(challenge.size(), 43);
  EXPECT_TRUE(urlSafe.match(challenge).hasMatch()) << challenge.toStdString();

  for (const char* name : {"js", "plain", "Google", "missing"}) {
    EXPECT_FALSE(await(social->startSocialLogin(QString::fromLatin1(name)))) << name;
  }
  EXPECT_EQ(opener->requested.size(), 1);
  EXPECT_TRUE(log.contains("Refused to open a sign-in page that is not https: js"));
  EXPECT_TRUE(log.contains("Refused to open a sign-in page that is not https: plain"));

  opener->opens = false;
  EXPECT_FALSE(await(social->startSocialLogin(QStringLiteral("google"))));
  // The flow before stays the pending one, with its state and port.
  const QString callbackWith = QStringLiteral("http://127.0.0.1/auth/success?code=c&state=");
  EXPECT_TRUE(social->isCallbackOfPendingFlow(callbackWith + state));
  EXPECT_FALSE(social->isCallbackOfPendingFlow(callbackWith + flowState()));
  EXPECT_NE(callbackPort(), 0);

  // Each flow has its own state and challenge.
  opener->opens = true;
  startGoogle();
  EXPECT_NE(flowState(), state);
  EXPECT_NE(QUrlQuery(opener->requested.last()).queryItemValue(QStringLiteral("code_challenge")), challenge);
}

TEST_F(SocialSignIn, RoundTripThroughTheBrowserSignsInOnce) {
  loadProviders();
  startGoogle();
  const quint16 flowPort = callbackPort();
  const BrowserVisit visit = visitOpenedPage();
  EXPECT_EQ(visit.providerStatus, 302);
  EXPECT_TRUE(visit.location.startsWith(QStringLiteral("http://127.0.0.1:%1/auth/success?code=").arg(flowPort)));
  EXPECT_TRUE(visit.location.contains(QStringLiteral("&state=") + flowState()));
  EXPECT_EQ(visit.callbackStatus, 200);
  EXPECT_TRUE(visit.callbackBody.contains("Authentication Successful!"));
  EXPECT_EQ(exchanges(), 1);
  const auto exchange = server->requestsTo("/auth/oauth/exchange").first();
  // The body adds the verifier (RFC 7636: 43 to 128 unreserved characters) of the page's challenge.
  const Json body = Json::parse(exchange.body.toStdString());
  ASSERT_EQ(body.size(), 2u) << exchange.body.toStdString();
  EXPECT_EQ(body.begin().key(), "code");
  const QString verifier = QString::fromStdString(body.value("code_verifier", ""));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9._~-]{43,128}$")).match(verifier).hasMatch()) << verifier.toStdString();
  EXPECT_EQ(SocialAuthService::pkceChallenge(verifier),
            QUrlQuery(opener->requested.last()).queryItemValue(QStringLiteral("code_challenge")));
  EXPECT_EQ(exchange.method, "POST");
  EXPECT_EQ(exchange.header("Content-Type"), "application/json");
  EXPECT_TRUE(exchange.header("Authorization").isEmpty());
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_EQ(auth->getUserEmail(), QString("google.user@example.com"));
  EXPECT_EQ(raises("oauth-success"), 1);
  EXPECT_TRUE(bars.isEmpty());
  EXPECT_FALSE(social->isSignInPending());
  // The page refuses a callback address that is not ours.
  std::unique_ptr<QNetworkReply> foreign(get(QUrl(QStringLiteral("https://127.0.0.2:%1/oauth/google/authorize?redirect_uri=%2")
                                                      .arg(port)
                                                      .arg(SocialAuthService::enc("http://evil.example/auth/success")))));
  finish(foreign.get());
  EXPECT_EQ(foreign->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
}

TEST_F(SocialSignIn, OneCodeByBothRoadsAtOnceIsExchangedOnce) {
  loadProviders();
  await(OauthProtocolService::instance().attach(social.get()));
  startGoogle();
  // The browser stops at the stand-in's redirect; the code then arrives by both roads together.
  std::unique_ptr<QNetworkReply> page(get(opener->requested.last()));
  finish(page.get());
  const QString location = QString::fromUtf8(page->rawHeader("Location"));
  const QString query = location.section(QLatin1Char('?'), 1);
  ASSERT_TRUE(query.startsWith(QStringLiteral("code="))) << location.toStdString();
  server->delayNext("/auth/oauth/exchange", 200);
  auto byLoopback = social->handleOAuthCallback(QStringLiteral("/auth/success?") + query);
  OauthProtocolService::instance().dispatchExternalScrivoUrl(QStringLiteral("scrivo://oauth/auth/success?") + query);
  auto byScheme = social->handleOAuthCallback(QStringLiteral("http://127.0.0.1/auth/success?") + query);
  EXPECT_TRUE(await(std::move(byLoopback)));
  EXPECT_TRUE(await(std::move(byScheme)));
  holdStill(50);  // a second exchange would go out meanwhile
  EXPECT_EQ(exchanges(), 1);
  EXPECT_TRUE(auth->isAuthenticated());
  // Again later from its own flow: true at once, no request.
  EXPECT_TRUE(await(social->handleOAuthCallback(QStringLiteral("/auth/success?") + query)));
  EXPECT_EQ(exchanges(), 1);
  EXPECT_TRUE(log.contains("OAuth protocol URL received: http://127.0.0.1/auth/success?<redacted>"));
}

TEST_F(SocialSignIn, RefusedCodeShowsItsMessageAndIsSentAgain) {
  loadProviders();
  startGoogle();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    const RawAnswer answer = callback(ofFlow("/auth/success?code=spent-code"));
    EXPECT_EQ(answer.status(), 400) << attempt;
    EXPECT_TRUE(answer.body().contains("Authentication Failed")) << attempt;
    EXPECT_EQ(exchanges(), attempt);
    EXPECT_EQ(bars.value(attempt - 1), "Invalid or expired authorization code");
  }
  EXPECT_FALSE(auth->isAuthenticated());
  EXPECT_TRUE(social->isSignInPending());
}

TEST_F(SocialSignIn, FaultyExchangeAnswersFailWithTheFixedText) {
  struct Case {
    const char* what;
    QByteArray body;
    QByteArray contentType;
  };
  const std::vector<Case> cases{
      {"no tokens", R"({"success":true,"user":{"id":1,"email":"a@b.c"}})", "application/json"},
      {"no user", R"({"success":true,"tokens":{"accessToken":"a1","refreshToken":"r1"}})", "application/json"},
      {"tokens a list", R"({"success":true,"tokens":[],"user":{"id":1}})", "application/json"},
      {"access token a number", R"({"success":true,"tokens":{"accessToken":5,"refreshToken":"r1"},"user":{"id":1}})",
       "application/json"},
      {"user a text", R"({"success":true,"tokens":{"accessToken":"a1","refreshToken":"r1"},"user":"u"})", "application/json"},
      {"HTML", "<html><body>Bad gateway</body></html>", "text/html"},
  };
  loadProviders();
  startGoogle();
  for (const Case& c : cases) {
    bars.clear();
    server->failNextRaw("/auth/oauth/exchange", 200, c.body, c.contentType);
    const RawAnswer answer = callback(ofFlow("/auth/success?code=C-" + QByteArray(c.what).replace(' ', '-')));
    EXPECT_EQ(answer.status(), 400) << c.what;
    EXPECT_EQ(bars, QStringList{SocialAuthService::kSignInFailedText}) << c.what;
    EXPECT_FALSE(auth->isAuthenticated()) << c.what;
    EXPECT_EQ(await(auth->getAccessToken()), std::nullopt) << c.what;
    EXPECT_TRUE(stored(AuthService::kAccessTokenKey).isEmpty()) << c.what;
  }
}

TEST_F(SocialSignIn, SilentBackendEndsAfterThirtySeconds) {
  loadProviders();
  startGoogle();
  server->stallNext("/auth/oauth/exchange");
  auto pending = social->handleOAuthCallback(QString::fromLatin1(ofFlow("/auth/success?code=stalled")));
  ASSERT_TRUE(waitUntil([&] { return exchanges() == 1; }));
  fakeClock().advance(29'000);
  EXPECT_TRUE(bars.isEmpty());
  fakeClock().advance(1'000);
  EXPECT_FALSE(await(std::move(pending)));
  EXPECT_EQ(bars, QStringList{SocialAuthService::kSignInFailedText});
  EXPECT_FALSE(auth->isAuthenticated());
}

TEST_F(SocialSignIn, RefusedHandOverKeepsNoSession) {
  // The session service refuses a record that is no object and keeps nothing of it.
  EXPECT_FALSE(await(auth->handleSocialLoginSuccess("a-token", false, "r-token", Json::array())));
  EXPECT_FALSE(auth->isAuthenticated());
  EXPECT_EQ(await(auth->getAccessToken()), std::nullopt);
  EXPECT_FALSE(auth->user().has_value());
}

// Decision: callbacks count only while a flow the user started waits for one.
TEST_F(SocialSignIn, CallbacksWithoutAPendingFlowAreIgnored) {
  loadProviders();
  struct Case {
    const char* when;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases{
      {"before any click", [] {}},
      {"after the flow's time ran out", [&] {
         startGoogle();
         fakeClock().advance(SocialAuthService::kFlowLimitMs);
       }},
      {"after a finished sign-in", [&] {
         startGoogle();
         ASSERT_EQ(visitOpenedPage().callbackStatus, 200);
         ASSERT_TRUE(auth->isAuthenticated());
       }},
  };
  for (const Case& c : cases) {
    bars.clear();
    c.arrange();
    const int raisesArranged = log.lines().filter("bringDesktopWindowToFront: done").size();
    const int arrangedExchanges = exchanges();
    // Nothing listens between flows.
    EXPECT_EQ(callbackPort(), 0) << c.when;
    const QByteArray lastState = opener->requested.isEmpty() ? QByteArray() : flowState().toLatin1();
    for (const QByteArray& target : {QByteArray("/auth/success?code=fresh-code&state=") + lastState,
                                     QByteArray("/auth/error?message=Nope&state=") + lastState}) {
      EXPECT_EQ(await(social->receiveOAuthCallback(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(target))),
                Outcome::Ignored)
          << c.when << " " << target.constData();
    }
    EXPECT_EQ(exchanges(), arrangedExchanges) << c.when;
    EXPECT_TRUE(bars.isEmpty()) << c.when;
    EXPECT_EQ(log.lines().filter("bringDesktopWindowToFront: done").size(), raisesArranged) << c.when;
    EXPECT_TRUE(log.contains("OAuth callback ignored: no sign-in in progress")) << c.when;
  }
}

// Decision: a callback counts only with the pending flow's state, so that a page or a local program
// cannot sign the user into another account (login CSRF) or end the flow with its own text.
TEST_F(SocialSignIn, CallbacksWithoutTheFlowsStateChangeNothing) {
  loadProviders();
  await(OauthProtocolService::instance().attach(social.get()));
  startGoogle();
  const QByteArray earlierState = flowState().toLatin1();
  startGoogle();
  const QByteArray state = flowState().toLatin1();
  struct Case {
    const char* what;
    QByteArray stateParameter;
  };
  const std::vector<Case> cases{
      {"no state", ""},
      {"an empty state", "&state="},
      {"a wrong state", "&state=forged"},
      {"the earlier flow's state", "&state=" + earlierState},
      {"the state cut short", "&state=" + state.left(state.size() - 1)},
      {"a wrong state first", "&state=forged&state=" + state},
  };
  for (const Case& c : cases) {
    for (const QByteArray& target : {"/auth/success?code=forged-code" + c.stateParameter,
                                     "/auth/error?message=Attacker+text" + c.stateParameter}) {
      EXPECT_EQ(callback(target).status(), 400) << c.what << " " << target.constData();
      OauthProtocolService::instance().dispatchExternalScrivoUrl(QStringLiteral("scrivo://oauth") + QString::fromLatin1(target));
      holdStill(20);  // an exchange or a bar would come meanwhile
    }
  }
  EXPECT_EQ(exchanges(), 0);
  EXPECT_TRUE(bars.isEmpty()) << bars.join(" | ").toStdString();
  EXPECT_EQ(log.lines().filter("bringDesktopWindowToFront: done").size(), 0);
  EXPECT_TRUE(social->isSignInPending());
  EXPECT_TRUE(log.contains("OAuth callback ignored: its state is not the pending sign-in's"));

  // The user's own callback still completes, with one exchange.
  const BrowserVisit visit = visitOpenedPage();
  EXPECT_EQ(visit.callbackStatus, 200);
  EXPECT_EQ(exchanges(), 1);
  EXPECT_EQ(auth->getUserEmail(), QString("google.user@example.com"));
}

// An intercepted code is worth nothing without the flow's verifier.
TEST_F(SocialSignIn, CodeWithAnotherVerifierIsRefusedWithTheFixedText) {
  loadProviders();
  startGoogle();
  std::unique_ptr<QNetworkReply> page(get(opener->requested.last()));
  finish(page.get());
  const QString location = QString::fromUtf8(page->rawHeader("Location"));
  const QString code = QUrlQuery(QUrl(location)).queryItemValue(QStringLiteral("code"));
  ASSERT_TRUE(oauth().codes.contains(code));
  // As if the code had been asked for with another program's challenge.
  oauth().codes[code].challenge = standin::OAuthState::challengeOf(QStringLiteral("another-program's-verifier-of-43-characters"));
  const RawAnswer answer = callback(location.section(QStringLiteral("127.0.0.1:") + QString::number(callbackPort()), 1).toLatin1());
  EXPECT_EQ(answer.status(), 400);
  EXPECT_EQ(exchanges(), 1);
  EXPECT_EQ(bars, QStringList{"OAuth code exchange failed"});
  EXPECT_FALSE(auth->isAuthenticated());
  const auto refused = server->requestLog().last();
  EXPECT_EQ(refused.path, "/auth/oauth/exchange");
  EXPECT_TRUE(refused.body.contains("\"code_verifier\":\"")) << refused.body.toStdString();
  EXPECT_TRUE(log.contains("OAuth code exchange refused: OAuth code exchange failed"));
}

// Decision: between flows nothing answers on the callback port, whichever way the flow ended; the
// page of the callback that ended it is still sent.
TEST_F(SocialSignIn, ListensOnlyWhileAFlowIsPending) {
  loadProviders();
  const auto portTaken = [](quint16 candidate) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, candidate);
    return probe.waitForConnected(1000);
  };
  struct Case {
    const char* ending;
    std::function<void()> end;
  };
  const std::vector<Case> cases{
      {"signed in", [&] { EXPECT_EQ(visitOpenedPage().callbackStatus, 200); }},
      {"an error callback", [&] { EXPECT_EQ(callback(ofFlow("/auth/error?error=access_denied")).status(), 400); }},
      {"the time limit", [&] { fakeClock().advance(SocialAuthService::kFlowLimitMs); }},
      {"dispose", [&] { social->dispose(); }},
  };
  for (const Case& c : cases) {
    if (auth->isAuthenticated()) await(auth->signOut());
    startGoogle();
    const quint16 flowPort = callbackPort();
    ASSERT_NE(flowPort, 0) << c.ending;
    EXPECT_TRUE(portTaken(flowPort)) << c.ending;
    c.end();
    EXPECT_EQ(callbackPort(), 0) << c.ending;
    EXPECT_FALSE(portTaken(flowPort)) << c.ending;
    EXPECT_FALSE(social->isSignInPending()) << c.ending;
  }
  EXPECT_EQ(exchanges(), 1);
}

TEST_F(SocialSignIn, ErrorCallbackDuringAFlowShowsTheProviderText) {
  loadProviders();
  startGoogle();
  const RawAnswer answer = callback(ofFlow("/auth/error?message=Access+denied%2Bnow+"));
  EXPECT_EQ(answer.status(), 400);
  EXPECT_EQ(bars, QStringList{"Access denied now"});
  EXPECT_EQ(raises("oauth-error"), 1);
  EXPECT_FALSE(social->isSignInPending());
  EXPECT_FALSE(log.joined().contains("Access+denied"));

  // Through the stand-in's page, by its error outcome.
  startGoogle();
  oauth().next.insert("google", standin::OAuthState::Next{"error", {}, Json{{"error", "access_denied"}}});
  const BrowserVisit visit = visitOpenedPage();
  EXPECT_EQ(visit.callbackStatus, 400);
  EXPECT_EQ(bars.last(), "access_denied");
  EXPECT_EQ(exchanges(), 0);
}

}  // namespace
}  // namespace scrivo::test

namespace scrivo::test {
namespace {

// The stand-in's control routes that the whole-program tests use.
TEST_F(SocialSignIn, StandinControlRoutesSteerProvidersAndTheNextVisit) {
  const auto post = [&](const char* path, const Json& body) {
    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.2:%1/__control/%2").arg(port).arg(QLatin1String(path))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({TestCertificates::instance().ca.certificate});
    request.setSslConfiguration(tls);
    std::unique_ptr<QNetworkReply> reply(browser().post(request, QByteArray::fromStdString(body.dump())));
    finish(reply.get());
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  };
  ASSERT_EQ(post("providers", Json{{"providers", Json::array({Json{{"name", "google"}}})}}), 200);
  await(social->fetchAvailableProviders());
  EXPECT_TRUE(social->providers().empty());
  ASSERT_EQ(post("providers", Json::object()), 200);
  loadProviders();

  ASSERT_EQ(post("oauth-next", Json{{"provider", "google"}, {"outcome", "error"}, {"message", "No access"}}), 200);
  startGoogle();
  EXPECT_EQ(visitOpenedPage().callbackStatus, 400);
  EXPECT_EQ(bars, QStringList{"No access"});

  ASSERT_EQ(post("oauth-next", Json{{"provider", "google"}, {"email", "Lin@Example.com"}}), 200);
  startGoogle();
  EXPECT_EQ(visitOpenedPage().callbackStatus, 200);
  EXPECT_EQ(auth->getUserEmail(), QString("lin@example.com"));
  EXPECT_EQ(auth->user()->value("auth_provider", ""), "google");
  EXPECT_TRUE(server->requestsTo("/__control/providers").isEmpty());
}

}  // namespace
}  // namespace scrivo::test
