// The stored session, token refresh and sign-out of the session service.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/secure_storage.h"
#include "support/auth_fixture.h"
#include "utils/errors.h"

using namespace scrivo;
using namespace scrivo::test;
using Json = AuthService::Json;

namespace {

const QString kSessionEmail = QStringLiteral("ada@example.com");
const QString kUserText = QStringLiteral(R"({"id":7,"email":"ada@example.com","email_verified":true})");

// ---------------------------------------------------------------------------------------------
// Loading the stored session (in-memory keychain)

TEST(StoredSession, LoadsOrClearsByWhatTheKeychainHolds) {
  struct Case {
    const char* name;
    QMap<QString, QString> items;
    bool locked;
    bool signedIn;
    QStringList itemsAfter;  // keychain items left, besides "device_id"
    int notifications;
  };
  const QStringList all{"access_token", "refresh_token", "user_data"};
  const Case cases[] = {
      {"complete", {{"access_token", "a1"}, {"refresh_token", "r1"}, {"user_data", kUserText}}, false, true, all, 1},
      {"no refresh token", {{"access_token", "a1"}, {"user_data", kUserText}}, false, true, {"access_token", "user_data"}, 1},
      {"no access token", {{"refresh_token", "r1"}, {"user_data", kUserText}}, false, false, {"refresh_token", "user_data"}, 1},
      {"user data is an array", {{"access_token", "a1"}, {"refresh_token", "r1"}, {"user_data", "[1]"}}, false, false, {}, 2},
      {"user data is broken", {{"access_token", "a1"}, {"refresh_token", "r1"}, {"user_data", "{bad"}}, false, false, {}, 2},
      {"keychain locked", {{"access_token", "a1"}, {"refresh_token", "r1"}, {"user_data", kUserText}}, true, false, all, 1},
      {"empty keychain", {}, false, false, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    installFakePlatform();
    LogCapture log;
    auto& keychain = fakeSecureStorage();
    keychain.values() = c.items;
    keychain.values()["device_id"] = "machine_kept";
    keychain.setFailing(c.locked);
    AuthService auth;
    QSignalSpy changed(&auth, &AuthService::changed);
    await(auth.initialize());
    keychain.setFailing(false);

    EXPECT_EQ(auth.isAuthenticated(), c.signedIn);
    EXPECT_EQ(changed.count(), c.notifications);
    QStringList left = keychain.values().keys();
    left.removeAll("device_id");
    EXPECT_EQ(left, c.itemsAfter);
    EXPECT_EQ(keychain.values().value("device_id"), "machine_kept");
    if (c.notifications == 2 || c.locked)
      EXPECT_TRUE(log.contains("Error loading stored auth: ")) << log.joined().toStdString();
    else
      EXPECT_TRUE(log.contains(QStringLiteral("Auth state loaded: isAuthenticated=%1").arg(c.signedIn ? "true" : "false")));
    if (c.notifications == 2 || c.locked) {
      EXPECT_FALSE(auth.user().has_value());
      EXPECT_FALSE(await(auth.getAccessToken()).has_value());
    }
  }
}

TEST(StoredSession, ARefreshWithoutRefreshTokenKeepsTheSessionAndSendsNothing) {
  fakeSecureStorage().values() = {{"access_token", "a1"}, {"user_data", kUserText}};
  LogCapture log;
  AuthService auth;
  await(auth.initialize());
  ASSERT_TRUE(auth.isAuthenticated());
  // No backend is configured: a request would fail and be logged as a refresh error.
  EXPECT_FALSE(await(auth.refreshToken()));
  EXPECT_TRUE(auth.isAuthenticated());
  EXPECT_TRUE(log.contains("Token refresh skipped: no refresh token"));
  EXPECT_FALSE(log.contains("Token refresh error"));
}

TEST(StoredSession, TheTwoFactorSecretIsNeitherHeldNorStored) {
  fakeSecureStorage().values() = {
      {"access_token", "a1"},
      {"refresh_token", "r1"},
      {"user_data", R"({"id":7,"email":"ada@example.com","two_factor_secret":"JBSWY3DPEHPK3PXP"})"}};
  AuthService auth;
  await(auth.initialize());
  ASSERT_TRUE(auth.isAuthenticated());
  EXPECT_FALSE(auth.user()->contains("two_factor_secret"));
  await(auth.handleSocialLoginSuccess("a2", false, "r2",
                                      Json::parse(R"({"email":"ada@example.com","two_factor_secret":"JBSWY3DPEHPK3PXP"})")));
  EXPECT_FALSE(auth.user()->contains("two_factor_secret"));
  EXPECT_FALSE(fakeSecureStorage().values().value("user_data").contains("JBSWY3DPEHPK3PXP"));
}

// ---------------------------------------------------------------------------------------------
// The e-mail verified rule, for records that came from the backend and back out of the keychain

class EmailVerified : public AuthFixture {};

TEST_F(EmailVerified, OneIsVerifiedAndOnePointZeroIsNot) {
  struct Case {
    const char* literal;  // the value as the backend writes it
    bool verified;
  };
  const Case cases[] = {
      {"true", true},  {"1", true},     {"\"1\"", true},  {"\"TRUE\"", true}, {"\"true\"", true},
      {"\"True\"", true}, {"1.0", false}, {"0", false},     {"2", false},       {"\"yes\"", false},
      {"null", false}, {"\" 1\"", false}, {"-1", false},    {"1e0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    SetUpFresh();
    auto& user = state().addUser(kSessionEmail, "correct horse 1");
    user.record["email_verified"] = Json::parse(c.literal);
    signIn(kSessionEmail, "correct horse 1");
    EXPECT_EQ(auth->isEmailVerified(), c.verified);
    EXPECT_EQ(auth->requiresEmailVerification(), !c.verified);
    const QString stored = fakeSecureStorage().values().value("user_data");
    EXPECT_TRUE(stored.contains(QStringLiteral("\"email_verified\":") + Json::parse(c.literal).dump().c_str()))
        << stored.toStdString();

    AuthService reloaded;
    await(reloaded.initialize());
    ASSERT_TRUE(reloaded.isAuthenticated());
    EXPECT_EQ(reloaded.isEmailVerified(), c.verified);
  }
  // A record without the key is not verified.
  SetUpFresh();
  state().addUser(kSessionEmail, "correct horse 1").record.erase("email_verified");
  signIn(kSessionEmail, "correct horse 1");
  EXPECT_FALSE(auth->isEmailVerified());
}

// ---------------------------------------------------------------------------------------------
// Token refresh against the stand-in, whose refresh tokens work once

class TokenRefresh : public AuthFixture {};

TEST_F(TokenRefresh, ThreeRequestsMeetingA401ShareOneRefresh) {
  signIn();
  const QString firstRefresh = stored("refresh_token");
  state().expireAccessTokens();
  // The refresh answers late, so all three 401s arrive while it runs.
  server->delayNext("/api/auth/refresh-token", 300);
  QSignalSpy changed(auth.get(), &AuthService::changed);

  auto a = auth->getUserProfile();
  auto b = auth->getUserProfile();
  auto c = auth->getUserProfile();
  const auto ra = await(std::move(a));
  const auto rb = await(std::move(b));
  const auto rc = await(std::move(c));

  EXPECT_EQ(server->requestsTo("/api/auth/refresh-token").size(), 1);
  EXPECT_EQ(server->requestsTo("/api/auth/profile").size(), 6);
  for (const auto& reply : {ra, rb, rc}) EXPECT_TRUE(reply.success) << reply;
  EXPECT_EQ((*auth->user())["email"], "ada@example.com");
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_NE(stored("refresh_token"), firstRefresh);
  EXPECT_EQ(*await(auth->getAccessToken()), stored("access_token"));
  EXPECT_TRUE(state().usedRefreshTokens.contains(firstRefresh));

  // The rotated token works for the next refresh too.
  state().expireAccessTokens();
  EXPECT_TRUE(await(auth->refreshToken()));
  EXPECT_TRUE(auth->isAuthenticated());
}

TEST_F(TokenRefresh, CallersArrivingDuringARefreshGetItsAnswer) {
  signIn();
  server->delayNext("/api/auth/refresh-token", 200);
  auto first = auth->refreshToken();
  auto second = auth->refreshToken();
  EXPECT_TRUE(await(std::move(second)));
  EXPECT_TRUE(await(std::move(first)));
  EXPECT_EQ(server->requestsTo("/api/auth/refresh-token").size(), 1);
  // Once it has ended, the next call makes a request of its own.
  EXPECT_TRUE(await(auth->refreshToken()));
  EXPECT_EQ(server->requestsTo("/api/auth/refresh-token").size(), 2);
}

TEST_F(TokenRefresh, OnlyTheBackendsRefusalEndsTheSession) {
  enum Kind { Dropped, Refused, Tls, HtmlGateway, ServerError, Revoked, OtherCode, NotSuccessful };
  struct Case {
    const char* name;
    Kind kind;
    bool keepsSession;
    const char* logLine;
  };
  const Case cases[] = {
      {"dropped connection", Dropped, true, "Token refresh error: SocketException"},
      {"refused connection", Refused, true, "Token refresh error: SocketException"},
      {"certificate not pinned", Tls, true, "Token refresh error: HandshakeException"},
      {"HTML from a gateway", HtmlGateway, true, "Token refresh error: FormatException"},
      {"server error", ServerError, true, "Token refresh failed: Internal error"},
      {"session revoked", Revoked, false, "Authentication cleared"},
      {"401 with another code", OtherCode, false, "Token refresh failed: Invalid refresh token"},
      {"200 without success", NotSuccessful, false, "Token refresh failed: Refresh refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpFresh();
    signIn();
    const QString access = stored("access_token");
    const QString refresh = stored("refresh_token");
    const QString user = stored("user_data");
    switch (c.kind) {
      case Dropped: state().dropRefreshConnections = true; break;
      case Refused: pointAt(closedPort()); break;
      case Tls:
        server->setCertificate(strangerCertificate().certificate, strangerCertificate().key);
        AppHttp::resetForTesting();
        break;
      case HtmlGateway: server->failNextRaw("/api/auth/refresh-token", 502, "<html>Bad Gateway</html>", "text/html"); break;
      case ServerError:
        server->failNext("/api/auth/refresh-token", 500, Json{{"success", false}, {"message", "Internal error"}});
        break;
      case Revoked: state().revokeSessions(kSessionEmail); break;
      case OtherCode:
        server->failNext("/api/auth/refresh-token", 401,
                         Json{{"success", false}, {"message", "Invalid refresh token"}, {"code", "invalid_refresh_token"}});
        break;
      case NotSuccessful:
        server->failNext("/api/auth/refresh-token", 200, Json{{"success", false}, {"message", "Refresh refused"}});
        break;
    }
    QSignalSpy changed(auth.get(), &AuthService::changed);
    EXPECT_FALSE(await(auth->refreshToken()));
    EXPECT_TRUE(log.contains(c.logLine)) << log.joined().toStdString();
    EXPECT_EQ(auth->isAuthenticated(), c.keepsSession);
    if (c.keepsSession) {
      EXPECT_EQ(changed.count(), 0);
      EXPECT_EQ(stored("access_token"), access);
      EXPECT_EQ(stored("refresh_token"), refresh);
      EXPECT_EQ(stored("user_data"), user);
      // Once the backend answers again, the kept tokens still work.
      state().dropRefreshConnections = false;
      pointAt(port);
      server->setCertificate(servingCertificate().certificate, servingCertificate().key);
      AppHttp::resetForTesting();
      EXPECT_TRUE(await(auth->refreshToken()));
      EXPECT_TRUE(auth->isAuthenticated());
    } else {
      EXPECT_FALSE(fakeSecureStorage().values().contains("access_token"));
      EXPECT_FALSE(fakeSecureStorage().values().contains("refresh_token"));
      EXPECT_FALSE(fakeSecureStorage().values().contains("user_data"));
      EXPECT_TRUE(fakeSecureStorage().values().contains("device_id"));
      EXPECT_EQ(changed.count(), c.kind == Revoked ? 2 : 1);
    }
  }
}

TEST_F(TokenRefresh, AKeychainThatFailsAfterARefreshKeepsTheNewTokensInMemory) {
  signIn();
  fakeSecureStorage().setFailing(true);
  EXPECT_TRUE(await(auth->refreshToken()));
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_TRUE(log.contains("Secure storage write failed after token refresh: KeychainException"));
  fakeSecureStorage().setFailing(false);
  // The held pair is the new one: a second refresh with it succeeds (the old one would be refused).
  EXPECT_TRUE(await(auth->refreshToken()));
  EXPECT_TRUE(auth->isAuthenticated());
}

// A quit that cuts in between the two writes of a refresh leaves a pair the backend still takes: the
// next start refreshes with it and stays signed in.
TEST_F(TokenRefresh, AQuitBetweenTheRefreshWritesLeavesAPairTheNextStartRefreshes) {
  signIn();
  const QString oldAccess = stored("access_token");
  fakeSecureStorage().loseWritesAfter(1);
  EXPECT_TRUE(await(auth->refreshToken()));
  fakeSecureStorage().loseWritesAfter(std::nullopt);
  EXPECT_EQ(stored("access_token"), oldAccess);

  AuthService nextStart;
  await(nextStart.initialize());
  ASSERT_TRUE(nextStart.isAuthenticated());
  state().expireAccessTokens();
  EXPECT_TRUE(await(nextStart.refreshToken()));
  EXPECT_TRUE(nextStart.isAuthenticated());
  EXPECT_NE(stored("access_token"), oldAccess);
}

// The quit's wait: it ends as soon as the keychain work in flight has ended, or at its limit.
TEST(StorageOperations, AQuitWaitsForTheWorkInFlightWithinItsLimit) {
  EXPECT_TRUE(waitForStorageOperations(0));
  auto held = std::make_unique<StorageOperation>();
  QElapsedTimer elapsed;
  elapsed.start();
  EXPECT_FALSE(waitForStorageOperations(200));
  EXPECT_GE(elapsed.elapsed(), 200);
  QTimer::singleShot(100, [&] { held.reset(); });
  elapsed.restart();
  EXPECT_TRUE(waitForStorageOperations(5000));
  EXPECT_LT(elapsed.elapsed(), 4000);
  EXPECT_EQ(StorageOperation::inFlight(), 0);
}

TEST_F(TokenRefresh, ASignOutDuringARefreshIsNotUndoneByItsAnswer) {
  signIn();
  // The refresh's answer comes only after the sign-out has ended, however long that takes.
  server->holdNext("/api/auth/refresh-token");
  auto refresh = auth->refreshToken();
  await(auth->signOut());
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 1; }));
  server->releaseHeld();
  EXPECT_FALSE(await(std::move(refresh)));
  EXPECT_FALSE(auth->isAuthenticated());
  EXPECT_FALSE(fakeSecureStorage().values().contains("access_token"));
  EXPECT_FALSE(fakeSecureStorage().values().contains("refresh_token"));
}

// ---------------------------------------------------------------------------------------------
// Sign-out

class SignOut : public AuthFixture {};

TEST_F(SignOut, EndsTheSessionHereAndOnTheBackend) {
  signIn();
  const QString access = stored("access_token");
  QSignalSpy changed(auth.get(), &AuthService::changed);
  await(auth->signOut());

  const auto calls = server->requestsTo("/api/auth/signout");
  ASSERT_EQ(calls.size(), 1);
  EXPECT_EQ(calls[0].header("Authorization"), "Bearer " + access.toUtf8());
  EXPECT_TRUE(calls[0].body.isEmpty());
  EXPECT_FALSE(auth->isAuthenticated());
  EXPECT_FALSE(auth->user().has_value());
  EXPECT_EQ(fakeSecureStorage().values().keys(), QStringList{"device_id"});
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(state().activeSessions(kSessionEmail), 0);
}

TEST_F(SignOut, WhileSignedOutSendsNothingAndStillNotifies) {
  QSignalSpy changed(auth.get(), &AuthService::changed);
  await(auth->signOut());
  EXPECT_TRUE(server->requestsTo("/api/auth/signout").isEmpty());
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(SignOut, AnUnreachableBackendStillEndsTheLocalSession) {
  signIn();
  pointAt(closedPort());
  await(auth->signOut());
  EXPECT_FALSE(auth->isAuthenticated());
  EXPECT_TRUE(log.contains("Backend signout error: SocketException"));
  EXPECT_EQ(fakeSecureStorage().values().keys(), QStringList{"device_id"});
}

TEST_F(SignOut, ASignOutTheKeychainCouldNotFinishIsNotUndoneAtTheNextStart) {
  signIn();
  fakeSecureStorage().setRefusingRemoval(true);
  EXPECT_THROW(await(auth->signOut()), KeychainException);
  EXPECT_FALSE(auth->isAuthenticated());
  ASSERT_TRUE(fakeSecureStorage().values().contains("access_token"));

  // The tokens are still in the keychain, yet the next start stays signed out...
  {
    AuthService restarted;
    await(restarted.initialize());
    EXPECT_FALSE(restarted.isAuthenticated());
    EXPECT_TRUE(log.contains("Auth state loaded: isAuthenticated=false"));
  }
  // ...and deletes them once the keychain lets it.
  fakeSecureStorage().setRefusingRemoval(false);
  {
    AuthService restarted;
    await(restarted.initialize());
    EXPECT_FALSE(restarted.isAuthenticated());
  }
  EXPECT_EQ(fakeSecureStorage().values().keys(), QStringList{"device_id"});

  // The next sign-in is stored and loaded as usual.
  signIn();
  AuthService restarted;
  await(restarted.initialize());
  EXPECT_TRUE(restarted.isAuthenticated());
}

TEST_F(SignOut, ASignInTheKeychainCouldNotStoreLeavesNoEarlierSessionForTheNextStart) {
  state().addUser("bob@example.com", "correct horse 2");
  struct Case {
    const char* way;
    std::function<void()> signInBob;
    const char* logged;
  };
  const Case cases[] = {
      {"password", [&] { signIn("bob@example.com", "correct horse 2"); },
       "Secure storage write failed after auth success: KeychainException"},
      {"social",
       [&] { await(auth->handleSocialLoginSuccess("a-bob", false, "r-bob", Json::parse(R"({"email":"bob@example.com"})"))); },
       "Secure storage write failed after social login success: KeychainException"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    signIn();
    fakeSecureStorage().setFailing(true);
    c.signInBob();
    EXPECT_EQ(auth->getUserEmail(), "bob@example.com");
    EXPECT_TRUE(log.contains(c.logged)) << log.joined().toStdString();
    fakeSecureStorage().setFailing(false);
    // Ada's items are still stored; they must not come back in place of Bob's session.
    ASSERT_TRUE(stored("user_data").contains("ada@example.com"));
    AuthService restarted;
    await(restarted.initialize());
    EXPECT_FALSE(restarted.isAuthenticated());
    EXPECT_FALSE(fakeSecureStorage().values().contains("user_data"));
  }
}

// ---------------------------------------------------------------------------------------------
// Device identity

TEST(DeviceId, DerivedFromThePlatformUuidAndStable) {
  fakePlatformUuid().uuid = QStringLiteral("  0F2C7C3A-9D7B-4E1F-8A6B-5C4D3E2F1A0B\n");
  AuthService auth;
  const QString expected =
      "machine_" + QString::fromLatin1(QCryptographicHash::hash("scrivo:0f2c7c3a-9d7b-4e1f-8a6b-5c4d3e2f1a0b",
                                                                QCryptographicHash::Sha256)
                                           .toHex());
  EXPECT_EQ(await(auth.getOrCreateDeviceId()), expected);
  EXPECT_EQ(fakeSecureStorage().values().value("device_id"), expected);
  fakeSecureStorage().values().clear();
  EXPECT_EQ(await(auth.getOrCreateDeviceId()), expected);
  EXPECT_EQ(AuthService::getDeviceName(), "macOS");
}

TEST(DeviceId, WithoutAUuidAFallbackIdIsMadeOnceAndKept) {
  fakePlatformUuid().uuid = std::nullopt;
  AuthService auth;
  const QString first = await(auth.getOrCreateDeviceId());
  EXPECT_EQ(first, "device_" + QString::number(fakeClock().nowMs()));
  fakeClock().advance(5000);
  EXPECT_EQ(await(auth.getOrCreateDeviceId()), first);
}

TEST(DeviceId, AnUnreadableKeychainGivesAnIdWithoutWritingIt) {
  LogCapture log;
  fakeSecureStorage().setFailing(true);
  AuthService auth;
  EXPECT_TRUE(await(auth.getOrCreateDeviceId()).startsWith("machine_"));
  EXPECT_TRUE(log.contains("Secure storage read failed for device id, using ephemeral id: KeychainException"));
  fakeSecureStorage().setFailing(false);
  EXPECT_EQ(fakeSecureStorage().writes(), 0);
}

}  // namespace
