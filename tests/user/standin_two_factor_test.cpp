// The stand-in's authenticator codes: RFC 6238's own vectors, the Base32 keys, and the two-factor
// routes taking the code of the current step or of a neighbour.
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "support/auth_fixture.h"
#include "totp.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;
namespace totp = standin::totp;

TEST(Totp, CodesOfRfc6238AppendixB) {
  const QByteArray key("12345678901234567890");
  const struct {
    qint64 time;
    const char* code;
  } cases[] = {{59, "94287082"},         {1111111109, "07081804"}, {1111111111, "14050471"},
               {1234567890, "89005924"}, {2000000000, "69279037"}, {20000000000, "65353130"}};
  for (const auto& c : cases) EXPECT_EQ(totp::code(key, c.time, 8), QLatin1String(c.code)) << c.time;
  // Six digits are the last six of the same value.
  EXPECT_EQ(totp::code(key, 59), QStringLiteral("287082"));
  EXPECT_EQ(totp::code(key, 1111111109), QStringLiteral("081804"));
}

TEST(Totp, Base32OfRfc4648WithoutPadding) {
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {{"", ""},          {"f", "MY"},          {"fo", "MZXQ"},         {"foo", "MZXW6"},
               {"foob", "MZXW6YQ"}, {"fooba", "MZXW6YTB"}, {"foobar", "MZXW6YTBOI"}};
  for (const auto& c : cases) {
    EXPECT_EQ(totp::base32Encode(c.bytes), QLatin1String(c.text));
    EXPECT_EQ(totp::base32Decode(QLatin1String(c.text)), QByteArray(c.bytes));
  }
  EXPECT_EQ(totp::base32Decode(QStringLiteral("mzxw6ytboi======")), QByteArray("foobar"));
  EXPECT_TRUE(totp::base32Decode(QStringLiteral("MZ1W")).isEmpty()) << "1 is not in the alphabet";
}

TEST(Totp, TheCurrentStepAndItsNeighboursAreAccepted) {
  const QByteArray key("12345678901234567890");
  const qint64 now = 1111111111;
  for (const int step : {-1, 0, 1}) EXPECT_TRUE(totp::accepts(key, totp::code(key, now + step * 30), now)) << step;
  for (const int step : {-3, -2, 2, 3}) EXPECT_FALSE(totp::accepts(key, totp::code(key, now + step * 30), now)) << step;
  EXPECT_FALSE(totp::accepts(key, QString(), now));
  EXPECT_FALSE(totp::accepts(QByteArray(), totp::code(QByteArray(), now), now));
}

class StandinTwoFactor : public AuthFixture {
 protected:
  void SetUp() override {
    AuthFixture::SetUp();
    state().now = [this] { return now; };
  }
  qint64 now = 1'800'000'000;
};

TEST_F(StandinTwoFactor, SetUpGivesAnAuthenticatorKeyAndTheRoutesTakeItsCodes) {
  const QString email = QStringLiteral("ada+2fa@example.com");
  signIn(email);
  const AuthService::AccountResult setup = await(auth->startTwoFactorSetup());
  const QString secret = setup.secret.value_or(QString());
  EXPECT_EQ(secret.size(), 32) << "20 bytes in Base32 without padding";
  EXPECT_EQ(totp::base32Decode(secret).size(), 20);
  EXPECT_EQ(setup.otpauthUrl.value_or(QString()),
            QStringLiteral("otpauth://totp/Scrivo:ada%2B2fa%40example.com?secret=") + secret +
                QStringLiteral("&issuer=Scrivo"));
  const QByteArray key = totp::base32Decode(secret);

  EXPECT_FALSE(await(auth->verifyTwoFactorSetup(totp::code(key, now + 60)))) << "two steps ahead";
  EXPECT_TRUE(await(auth->verifyTwoFactorSetup(totp::code(key, now + 30))));

  await(auth->signOut());
  const AuthService::AccountResult challenge = await(auth->signInWithResult(email, QStringLiteral("correct horse 1")));
  ASSERT_TRUE(challenge.requires2fa) << challenge;
  EXPECT_EQ(state().user(email)->twoFactorCode, totp::code(key, now));
  now += 30;  // the code shown a step ago still works
  const AuthService::AccountResult signedIn =
      await(auth->verifyTwoFactorSignin(totp::code(key, now - 30), challenge.tempToken.value_or("")));
  EXPECT_TRUE(signedIn.success) << signedIn;

  EXPECT_FALSE(await(auth->disableTwoFactor(totp::code(key, now - 90))));
  EXPECT_TRUE(await(auth->disableTwoFactor(totp::code(key, now))));
  EXPECT_TRUE(state().user(email)->twoFactorSecret.isEmpty());
  EXPECT_TRUE(state().secrets.contains(secret));
}

TEST_F(StandinTwoFactor, DeletionAsksForTheCurrentCodeWhenTwoFactorIsOn) {
  signIn();
  await(auth->startTwoFactorSetup());
  standin::AuthState::User* user = state().user(QStringLiteral("ada@example.com"));
  ASSERT_TRUE(await(auth->verifyTwoFactorSetup(state().currentTwoFactorCode(*user))));
  const QByteArray key = totp::base32Decode(user->twoFactorSecret);
  bool deleted = true;
  try {
    deleted = await(auth->deleteAccount(QStringLiteral("correct horse 1"), totp::code(key, now + 90)));
  } catch (const std::exception&) {
    deleted = false;
  }
  EXPECT_FALSE(deleted);
  EXPECT_TRUE(await(auth->deleteAccount(QStringLiteral("correct horse 1"), totp::code(key, now - 30))));
  EXPECT_EQ(state().user(QStringLiteral("ada@example.com")), nullptr);
}

}  // namespace
}  // namespace scrivo::test
