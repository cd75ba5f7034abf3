// The stand-in's account controls that tests and people running it use: the codes and link last
// issued for an address, and accounts made to measure.
#include <gtest/gtest.h>

#include "support/auth_fixture.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;

class StandinAccountsTest : public AuthFixture {
 protected:
  Json control(const QByteArray& method, const QString& path, const Json& body = Json()) {
    const QUrl url(QStringLiteral("https://127.0.0.2:%1/__control/").arg(port) + path);
    const QByteArray payload = body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump());
    HttpResponse response = await(AppHttp::client().send(
        method, url, {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}}, payload));
    lastStatus = response.statusCode;
    return Json::parse(response.body.toStdString(), nullptr, false);
  }
  Json codes(const QString& email) {
    return control("GET", QStringLiteral("codes?email=") + QString::fromLatin1(QUrl::toPercentEncoding(email)));
  }
  int lastStatus = 0;
};

TEST_F(StandinAccountsTest, CodesFollowSignUpResendTwoFactorAndResetRequests) {
  const QString email = QStringLiteral("new+1@b.test");
  EXPECT_EQ(codes(email), (Json{{"verificationCode", nullptr}, {"twoFactorCode", nullptr}, {"resetLink", nullptr}}));

  await(auth->signUpWithResult(email, "Ada", "L", "abcdef1!"));
  const Json afterSignUp = codes(email);
  EXPECT_EQ(QString::fromStdString(afterSignUp["verificationCode"].get<std::string>()),
            state().verificationCodes.value(email));
  await(auth->resendEmailVerification(email));
  EXPECT_NE(codes(email)["verificationCode"], afterSignUp["verificationCode"]);

  await(auth->requestPasswordReset(email));
  const std::string link = codes(email)["resetLink"].get<std::string>();
  EXPECT_EQ(link.rfind("scrivo://reset-password?token=reset_", 0), 0u) << link;
  EXPECT_EQ(codes(QStringLiteral(" NEW+1@B.TEST "))["resetLink"], link) << "addresses compare as the routes do";
}

TEST_F(StandinAccountsTest, UserControlCreatesOrUpdatesAnAccount) {
  const Json made = control("POST", "user", Json{{"email", "Ada@B.test"}, {"password", "first pass 1"}, {"verified", false}});
  EXPECT_EQ(lastStatus, 200);
  EXPECT_EQ(made["user"]["email"], "ada@b.test");
  AuthService::AccountResult result = await(auth->signInWithResult("ada@b.test", "first pass 1"));
  EXPECT_TRUE(result.requiresVerification);

  control("POST", "user", Json{{"email", "ada@b.test"}, {"password", "second pass 2"}, {"twoFactor", true}});
  result = await(auth->signInWithResult("ada@b.test", "first pass 1"));
  EXPECT_EQ(result.message, "Invalid email or password");
  result = await(auth->signInWithResult("ada@b.test", "second pass 2"));
  ASSERT_TRUE(result.requires2fa) << result;
  const Json issued = codes("ada@b.test");
  const AuthService::AccountResult reply = await(auth->verifyTwoFactorSignin(
      QString::fromStdString(issued["twoFactorCode"].get<std::string>()), result.tempToken.value_or("")));
  EXPECT_TRUE(reply.success) << reply;

  control("POST", "user", Json{{"email", ""}, {"password", "x"}});
  EXPECT_EQ(lastStatus, 400);
  control("POST", "user", Json{{"email", "b@b.test"}, {"password", "x"}, {"verified", "yes"}});
  EXPECT_EQ(lastStatus, 200) << "a flag of the wrong type keeps its default";
}

}  // namespace
}  // namespace scrivo::test
