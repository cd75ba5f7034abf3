// The provider check before an account deletion: the code goes to the deletion call, never to the
// exchange; one check at a time; 600 s on the clock; the window in front at the end in every case.
#include "social_fixture.h"

namespace scrivo::test {
namespace {

class DeletionCheck : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    loadProviders();
    state().addUser(kEmail, QString(), true, QStringLiteral("google"));
    // Signed in as that provider user, through an earlier sign-in.
    oauth().next.insert("google", standin::OAuthState::Next{"code", kEmail, Json::object()});
    startGoogle();
    ASSERT_EQ(visitOpenedPage().callbackStatus, 200);
    ASSERT_TRUE(auth->isAuthenticated());
    server->clearLog();
    oauth().next.insert("google", standin::OAuthState::Next{"code", kEmail, Json::object()});
  }
  static inline const QString kEmail = QStringLiteral("grace@example.com");
};

TEST_F(DeletionCheck, CodeDeletesTheAccountAndIsSpent) {
  auto check = social->verifyProviderIdentityForAccountDeletion(QStringLiteral("google"));
  ASSERT_TRUE(waitUntil([&] { return opener->requested.size() == 2 && !fakeWindowControl().visible; }));
  EXPECT_TRUE(opener->requested.last().toString(QUrl::FullyEncoded).contains("&intent=delete_account&state="));
  EXPECT_TRUE(social->accountDeletionVerificationInProgress());
  // A second check while one runs.
  EXPECT_FALSE(await(social->verifyProviderIdentityForAccountDeletion(QStringLiteral("google"))));
  EXPECT_TRUE(social->accountDeletionVerificationInProgress());

  const BrowserVisit visit = visitOpenedPage();
  EXPECT_TRUE(await(std::move(check)));
  EXPECT_EQ(visit.callbackStatus, 200);
  const auto deletion = server->requestsTo("/api/auth/delete/verify-sso");
  ASSERT_EQ(deletion.size(), 1);
  EXPECT_TRUE(deletion.first().header("Authorization").startsWith("Bearer "));
  EXPECT_EQ(exchanges(), 0);
  EXPECT_FALSE(auth->isAuthenticated());
  EXPECT_FALSE(state().user(kEmail));
  EXPECT_EQ(raises("account-deletion-sso-verification-done"), 1);
  EXPECT_FALSE(social->accountDeletionVerificationInProgress());
  // The spent code again from its flow: known, no request of any kind.
  const QString query = visit.location.section(QLatin1Char('?'), 1);
  const auto requests = server->requestLog().size();
  EXPECT_TRUE(await(social->handleOAuthCallback(QStringLiteral("/auth/success?") + query)));
  EXPECT_EQ(server->requestLog().size(), requests);
}

// The check's code is bound to the flow's PKCE verifier like a sign-in code: one intercepted by
// another program, which asked with its own challenge, deletes nothing.
TEST_F(DeletionCheck, CodeAskedForWithAnotherChallengeDeletesNothing) {
  auto check = social->verifyProviderIdentityForAccountDeletion(QStringLiteral("google"));
  ASSERT_TRUE(waitUntil([&] { return social->accountDeletionVerificationInProgress() && !fakeWindowControl().visible; }));
  std::unique_ptr<QNetworkReply> page(get(opener->requested.last()));
  finish(page.get());
  const QString location = QString::fromUtf8(page->rawHeader("Location"));
  const QString code = QUrlQuery(QUrl(location)).queryItemValue(QStringLiteral("code"));
  ASSERT_TRUE(state().ssoDeletionCodes.contains(code)) << location.toStdString();
  state().ssoDeletionCodes[code].challenge =
      standin::OAuthState::challengeOf(QStringLiteral("another-program's-verifier-of-43-characters"));
  std::unique_ptr<QNetworkReply> callback(get(QUrl(location)));
  finish(callback.get());
  EXPECT_FALSE(await(std::move(check)));
  const auto deletion = server->requestsTo("/api/auth/delete/verify-sso");
  ASSERT_EQ(deletion.size(), 1);
  EXPECT_TRUE(deletion.first().body.contains("\"code_verifier\":\"")) << deletion.first().body.toStdString();
  EXPECT_TRUE(state().user(kEmail));
  EXPECT_TRUE(auth->isAuthenticated());
}

TEST_F(DeletionCheck, EndsAfterSixHundredSecondsAndThenTakesNoCode) {
  auto check = social->verifyProviderIdentityForAccountDeletion(QStringLiteral("google"));
  ASSERT_TRUE(waitUntil([&] { return social->accountDeletionVerificationInProgress() && !fakeWindowControl().visible; }));
  fakeClock().advance(SocialAuthService::kFlowLimitMs - 1);
  EXPECT_TRUE(social->accountDeletionVerificationInProgress());
  fakeClock().advance(1);
  EXPECT_FALSE(await(std::move(check)));
  EXPECT_TRUE(fakeWindowControl().visible);
  EXPECT_EQ(raises("account-deletion-sso-verification-done"), 1);
  EXPECT_FALSE(social->accountDeletionVerificationInProgress());
  // The browser returns late: nothing listens for it any more.
  const BrowserVisit late = visitOpenedPage();
  EXPECT_EQ(late.callbackStatus, 0);
  EXPECT_TRUE(late.location.contains(QStringLiteral("code=")));
  EXPECT_TRUE(server->requestsTo("/api/auth/delete/verify-sso").isEmpty());
  EXPECT_EQ(exchanges(), 0);
  EXPECT_TRUE(auth->isAuthenticated());
}

TEST_F(DeletionCheck, ErrorCallbackOrFailedStartEndsTheCheckWithFalse) {
  auto check = social->verifyProviderIdentityForAccountDeletion(QStringLiteral("google"));
  ASSERT_TRUE(waitUntil([&] { return !fakeWindowControl().visible; }));
  // A page's error without the check's state ends nothing.
  EXPECT_EQ(callback("/auth/error?error=access_denied").status(), 400);
  EXPECT_TRUE(social->accountDeletionVerificationInProgress());
  EXPECT_EQ(callback(ofFlow("/auth/error?error=access_denied")).status(), 400);
  EXPECT_FALSE(await(std::move(check)));
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_EQ(raises("account-deletion-sso-verification-done"), 1);

  opener->opens = false;
  EXPECT_FALSE(await(social->verifyProviderIdentityForAccountDeletion(QStringLiteral("google"))));
  EXPECT_FALSE(social->accountDeletionVerificationInProgress());
  EXPECT_EQ(raises("account-deletion-sso-verification-done"), 2);
}

}  // namespace
}  // namespace scrivo::test
