// Two-factor sign-in and set-up, account deletion, profile, social sign-in and the request bodies
// of the session service, against the stand-in.
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/auth_fixture.h"
#include "utils/errors.h"

using namespace scrivo;
using namespace scrivo::test;
using Json = AuthService::Json;

namespace {

const QString kFlowsEmail = QStringLiteral("ada@example.com");
const QString kFlowsPassword = QStringLiteral("correct horse 1");

QString failureOf(QCoro::Task<bool> task) {
  try {
    await(std::move(task));
  } catch (const ScrivoError& error) {
    return error.toString();
  }
  return QStringLiteral("no exception");
}

class AccountFlows : public AuthFixture {};

TEST_F(AccountFlows, RequestBodiesKeepTheirKeyOrderAndBearerRule) {
  state().addUser(kFlowsEmail, kFlowsPassword);
  await(auth->signUpWithResult("new@example.com", "Ada", "Lovelace", "long password 9"));
  await(auth->signOut());
  signIn(kFlowsEmail, kFlowsPassword);
  await(auth->requestPasswordReset(" ada@example.com "));
  await(auth->changePassword(kFlowsPassword, "long password 9"));
  await(auth->updateProfile(std::nullopt, QStringLiteral("Byron")));
  await(auth->verifyTwoFactorSetup("123456"));

  struct Case {
    QString path;
    std::vector<std::string> keys;
    bool bearer;
  };
  const Case cases[] = {
      {"/api/auth/signup", {"email", "password", "firstName", "lastName", "deviceId", "deviceName"}, false},
      {"/api/auth/signin", {"email", "password", "deviceId", "deviceName"}, false},
      {"/api/auth/request-password-reset", {"email", "client"}, false},
      {"/api/user/change-password", {"current_password", "new_password"}, true},
      {"/api/auth/profile", {"last_name"}, true},
      {"/api/auth/2fa/verify-setup", {"code"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const auto calls = server->requestsTo(c.path);
    ASSERT_FALSE(calls.isEmpty());
    const Json body = Json::parse(calls.last().body.toStdString());
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(calls.last().header("Content-Type"), "application/json");
    EXPECT_EQ(calls.last().header("Authorization").startsWith("Bearer "), c.bearer);
  }
  const Json reset = Json::parse(server->requestsTo("/api/auth/request-password-reset").last().body.toStdString());
  EXPECT_EQ(reset["email"], "ada@example.com");
  EXPECT_EQ(reset["client"], "desktop");
  const Json signin = Json::parse(server->requestsTo("/api/auth/signin").last().body.toStdString());
  EXPECT_EQ(signin["deviceName"], "macOS");
  EXPECT_TRUE(QString::fromStdString(signin["deviceId"].get<std::string>()).startsWith("machine_"));
}

TEST_F(AccountFlows, TwoFactorSignInNotifiesOnlyAfterTheDialogsFrames) {
  state().addUser(kFlowsEmail, kFlowsPassword).record["two_factor_enabled"] = true;
  const AuthService::AccountResult first = await(auth->signInWithResult(kFlowsEmail, kFlowsPassword));
  ASSERT_TRUE(first.requires2fa);
  EXPECT_EQ(first.message, "Two-factor authentication required");
  ASSERT_TRUE(first.tempToken);
  const QString temp = *first.tempToken;

  const AuthService::AccountResult wrong = await(auth->verifyTwoFactorSignin("000000", temp));
  EXPECT_FALSE(wrong.success);
  EXPECT_EQ(wrong.message, "Invalid two-factor code");
  EXPECT_FALSE(auth->isAuthenticated());

  QSignalSpy changed(auth.get(), &AuthService::changed);
  const AuthService::AccountResult right = await(auth->verifyTwoFactorSignin(state().user(kFlowsEmail)->twoFactorCode, temp));
  EXPECT_TRUE(right.success) << right;
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_EQ(changed.count(), 0);
  ASSERT_TRUE(waitUntil([&] { return changed.count() > 0; }, WaitClock::RunDue));
  holdStill(10, WaitClock::RunDue);  // a second notice would come meanwhile
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(AccountFlows, TwoFactorSetUpAndRemovalChangeTheStoredRecord) {
  signIn(kFlowsEmail, kFlowsPassword);
  const AuthService::AccountResult setup = await(auth->startTwoFactorSetup());
  EXPECT_TRUE(setup.otpauthUrl);
  ASSERT_TRUE(setup.secret);
  const QString code = state().user(kFlowsEmail)->twoFactorCode;
  EXPECT_FALSE(await(auth->verifyTwoFactorSetup("999999")));
  EXPECT_TRUE(await(auth->verifyTwoFactorSetup(code)));
  EXPECT_EQ((*auth->user())["two_factor_enabled"], true);
  EXPECT_TRUE(stored("user_data").contains("\"two_factor_enabled\":true"));
  EXPECT_EQ(failureOf([](AuthService& a) -> QCoro::Task<bool> {
              co_await a.startTwoFactorSetup();
              co_return true;
            }(*auth)),
            "Exception: Two-factor authentication is already enabled");

  EXPECT_FALSE(await(auth->disableTwoFactor("999999")));
  EXPECT_TRUE(await(auth->disableTwoFactor(code)));
  EXPECT_EQ((*auth->user())["two_factor_enabled"], false);
  EXPECT_TRUE((*auth->user())["two_factor_secret"].is_null());
  EXPECT_FALSE(stored("user_data").contains(*setup.secret));
}

TEST_F(AccountFlows, DeletionSendsItsBodyWithDeleteAndEndsTheSession) {
  signIn(kFlowsEmail, kFlowsPassword);
  EXPECT_EQ(failureOf(auth->deleteAccount(QStringLiteral("wrong"))), "Exception: Password is incorrect");
  EXPECT_TRUE(auth->isAuthenticated());
  server->failNext("/api/auth/delete", 400, Json{{"success", false}, {"message", ""}});
  EXPECT_FALSE(await(auth->deleteAccount(kFlowsPassword)));

  EXPECT_TRUE(await(auth->deleteAccount(kFlowsPassword)));
  const auto call = server->requestsTo("/api/auth/delete").last();
  EXPECT_EQ(call.method, "DELETE");
  EXPECT_EQ(call.body, QByteArray("{\"password\":\"") + kFlowsPassword.toUtf8() + "\"}");
  EXPECT_FALSE(auth->isAuthenticated());
  EXPECT_EQ(fakeSecureStorage().values().keys(), QStringList{"device_id"});
  EXPECT_EQ(state().user(kFlowsEmail), nullptr);
  EXPECT_EQ(failureOf(auth->deleteAccount(kFlowsPassword)), "Exception: Not authenticated");
}

TEST_F(AccountFlows, SocialAccountsAreDeletedWithTheProvidersCode) {
  state().addUser("sso@example.com", QString(), true, "google");
  // The browser sign-in's code exchange handed over a session of the stand-in.
  const Json tokens = state().tokensFor("sso@example.com");
  ASSERT_TRUE(await(auth->handleSocialLoginSuccess(QString::fromStdString(tokens["accessToken"].get<std::string>()), false,
                                                   QString::fromStdString(tokens["refreshToken"].get<std::string>()),
                                                   state().user("sso@example.com")->record)));
  EXPECT_EQ(failureOf(auth->deleteAccountWithSsoVerification("bogus")),
            "Exception: The provider check did not confirm this account");
  EXPECT_TRUE(await(auth->deleteAccountWithSsoVerification(state().issueSsoDeletionCode("sso@example.com"))));
  EXPECT_FALSE(auth->isAuthenticated());
}

TEST_F(AccountFlows, SocialSignInMarksProviderVerifiedAddresses) {
  struct Case {
    const char* record;
    bool answer;
    bool verified;
  };
  const Case cases[] = {
      {R"({"email":"a@x.io","auth_provider":"google"})", true, true},
      {R"({"email":"a@x.io","auth_provider":"google","email_verified":false})", true, false},
      {R"({"email":"a@x.io","auth_provider":"local"})", true, false},
      {R"({"email":"a@x.io","auth_provider":"email","email_verified":null})", true, false},
      {R"({"email":"a@x.io","auth_provider":5})", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    SetUpFresh();
    EXPECT_EQ(await(auth->handleSocialLoginSuccess("acc-tok", true, "ref-tok", Json::parse(c.record))), c.answer);
    EXPECT_EQ(auth->isEmailVerified(), c.verified);
    EXPECT_EQ(auth->isAuthenticated(), c.answer);
    if (c.answer) {
      EXPECT_EQ(stored("access_token"), "acc-tok");
      EXPECT_TRUE(log.contains("New user created via social login"));
    }
  }
}

TEST_F(AccountFlows, ProfileFetchTriesOnceMoreAfterARefreshAndNoMore) {
  signIn(kFlowsEmail, kFlowsPassword);
  server->failNext("/api/auth/profile", 401, Json{{"success", false}});
  server->failNext("/api/auth/profile", 401, Json{{"success", false}});
  EXPECT_FALSE(await(auth->getUserProfile()).success);
  EXPECT_EQ(server->requestsTo("/api/auth/profile").size(), 2);
  EXPECT_EQ(server->requestsTo("/api/auth/refresh-token").size(), 1);

  state().user(kFlowsEmail)->record["first_name"] = "Augusta";
  state().user(kFlowsEmail)->record["two_factor_secret"] = "JBSWY3DPEHPK3PXP";
  ASSERT_TRUE(await(auth->getUserProfile()).success);
  EXPECT_EQ((*auth->user())["first_name"], "Augusta");
  EXPECT_FALSE(auth->user()->contains("two_factor_secret"));
  EXPECT_FALSE(stored("user_data").contains("JBSWY3DPEHPK3PXP"));
}

TEST_F(AccountFlows, VerificationWithoutTokensMarksTheSignedInRecord) {
  state().addUser(kFlowsEmail, kFlowsPassword, true).record["email_verified"] = "no";
  signIn(kFlowsEmail, kFlowsPassword);
  ASSERT_TRUE(auth->requiresEmailVerification());
  server->failNext("/api/auth/verify-email", 200, Json{{"success", true}});
  EXPECT_EQ(await(auth->verifyEmail("123456", kFlowsEmail)).message, "Email verified successfully");
  EXPECT_TRUE(auth->isEmailVerified());
  EXPECT_TRUE(stored("user_data").contains("\"email_verified\":true"));
}

}  // namespace
