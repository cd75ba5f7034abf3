// The text rules of social sign-in, as tables: URI component encoding, query values decoded as form
// data and the error text, the loopback form of scheme links, and the strict provider decoding.
#include <gtest/gtest.h>

#include "services/request_headers.h"
#include "utils/json_util.h"
#include "services/oauth_protocol_service.h"
#include "services/social_auth_service.h"
#include "utils/errors.h"

namespace scrivo::test {
namespace {

TEST(SocialRules, EncodesLikeUriComponentEncoding) {
  const std::vector<std::pair<QString, QString>> cases{
      {"http://127.0.0.1:5000/auth/success", "http%3A%2F%2F127.0.0.1%3A5000%2Fauth%2Fsuccess"},
      {"AZaz09-_.!~*'()", "AZaz09-_.!~*'()"},
      {"a b+c&d=e?f#g/h", "a%20b%2Bc%26d%3De%3Ff%23g%2Fh"},
      {QString::fromUtf8("macOS é ✓"), "macOS%20%C3%A9%20%E2%9C%93"},
      {"%", "%25"},
      {"", ""},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(SocialAuthService::enc(input), expected) << input.toStdString();
}

TEST(SocialRules, QueryValuesAreFormDecodedAndTheErrorTextFallsBack) {
  struct Case {
    QString query;
    QString errorText;
  };
  const std::vector<Case> cases{
      {"message=Access+denied%2Bnow+", "Access denied now"},
      {"error=access_denied&message=First", "First"},
      {"error=access_denied&error_description=Later", "access_denied"},
      {"error_description=%20%20padded%20", "padded"},
      {"message=&error=fallback", "fallback"},
      {"", "Social login failed"},
      {"message", "Social login failed"},
      {"other=1", "Social login failed"},
      {"message=bad%zzescape", "bad%zzescape"},
      {"message=%E2%9C%93+ok", QString::fromUtf8("✓ ok")},
  };
  for (const Case& c : cases) EXPECT_EQ(SocialAuthService::errorTextOf(c.query), c.errorText) << c.query.toStdString();

  EXPECT_EQ(SocialAuthService::queryValue("a=1&code=C%2B1+x&code=second", "code"), QString("C+1 x"));
  EXPECT_EQ(SocialAuthService::queryValue("codes=1", "code"), std::nullopt);
  EXPECT_EQ(SocialAuthService::queryValue("code", "code"), QString());
}

TEST(SocialRules, SchemeLinksTakeTheirLoopbackFormWithoutHostOrPort) {
  const std::vector<std::pair<QString, std::optional<QString>>> cases{
      {"scrivo://oauth/auth/success?code=C1", "http://127.0.0.1/auth/success?code=C1"},
      {"scrivo:///auth/error?message=No+way", "http://127.0.0.1/auth/error?message=No+way"},
      {"scrivo://auth/success?code=C1", "http://127.0.0.1/success?code=C1"},
      {"scrivo://host:99/auth/success", "http://127.0.0.1/auth/success"},
      {"scrivo://oauth", "http://127.0.0.1/"},
      {"scrivo://", "http://127.0.0.1/"},
      {"scrivo://oauth/a%20b?x=%2B1", "http://127.0.0.1/a%20b?x=%2B1"},
      {"scrivo://oauth/auth/success?code=%zz", std::nullopt},
  };
  for (const auto& [url, form] : cases)
    EXPECT_EQ(OauthProtocolService::toHttpFormForParser(url), form) << url.toStdString();
}

TEST(SocialRules, ProvidersDecodeStrictly) {
  const Json good{{"name", "google"}, {"displayName", "Google"}, {"authUrl", "https://x/a"}, {"enabled", false}};
  const SocialProvider provider = SocialProvider::fromJson(good);
  EXPECT_EQ(provider, (SocialProvider{"google", "Google", "https://x/a", false}));
  EXPECT_EQ(provider.toJson(), good);
  EXPECT_EQ(provider.toString(), "SocialProvider(name: google, displayName: Google, enabled: false)");

  const std::vector<Json> malformed{
      Json::array(),
      Json("google"),
      Json{{"displayName", "Google"}, {"authUrl", "https://x/a"}, {"enabled", true}},
      Json{{"name", 1}, {"displayName", "Google"}, {"authUrl", "https://x/a"}, {"enabled", true}},
      Json{{"name", "g"}, {"displayName", nullptr}, {"authUrl", "https://x/a"}, {"enabled", true}},
      Json{{"name", "g"}, {"displayName", "G"}, {"authUrl", "https://x/a"}, {"enabled", "true"}},
      Json{{"name", "g"}, {"displayName", "G"}, {"enabled", true}},
  };
  for (const Json& item : malformed) EXPECT_THROW(SocialProvider::fromJson(item), TypeError) << item.dump();
}

}  // namespace
}  // namespace scrivo::test
