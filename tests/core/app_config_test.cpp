#include <gtest/gtest.h>

#include "config/app_config.h"
#include "utils/certificate_spki.h"
#include "utils/errors.h"

using namespace scrivo;

namespace {

struct TransportCase {
  QString url;
  QString expectedError;  // empty: the URL passes unchanged
};

QString transportError(const QString& url, const QString& setting) {
  try {
    const QString result = AppConfig::enforceSecureTransport(url, setting);
    EXPECT_EQ(result, url);
    return {};
  } catch (const StateError& error) {
    return error.toString();
  }
}

TEST(SecureTransportCheck, AcceptsHttpsOnlyAndNamesTheSetting) {
  const TransportCase cases[] = {
      {"https://api.example.com/api", {}},
      {"HTTPS://API.EXAMPLE.COM/api", {}},
      {"https://127.0.0.2:8443", {}},
      {"http://localhost:8080/api",
       "Bad state: Insecure API URL in BACKEND_URL: \"http://localhost:8080/api\". Use HTTPS for non-local environments."},
      {"http://api.example.com/api",
       "Bad state: Insecure API URL in BACKEND_URL: \"http://api.example.com/api\". Use HTTPS for non-local environments."},
      {"ftp://api.example.com/api",
       "Bad state: Insecure API URL in BACKEND_URL: \"ftp://api.example.com/api\". Use HTTPS for non-local environments."},
      {"https:///api",
       "Bad state: Invalid URL in BACKEND_URL: \"https:///api\". Use a full URL like https://api.scrivo.app/api"},
      {"api/v1", "Bad state: Invalid URL in BACKEND_URL: \"api/v1\". Use a full URL like https://api.scrivo.app/api"},
      {"", "Bad state: Invalid URL in BACKEND_URL: \"\". Use a full URL like https://api.scrivo.app/api"},
      {"https://exa mple.com/api",
       "Bad state: Invalid URL in BACKEND_URL: \"https://exa mple.com/api\". Use a full URL like https://api.scrivo.app/api"},
  };
  for (const auto& c : cases) EXPECT_EQ(transportError(c.url, "BACKEND_URL"), c.expectedError) << c.url.toStdString();
}

TEST(SecureTransportCheck, RunsOnEveryReadOfEitherSetting) {
  AppConfig::setSettingsForTesting(BackendSettings{"https://a.example/api", "https://a.example", "pin", ""});
  EXPECT_EQ(AppConfig::apiBaseUrl(), "https://a.example/api");
  EXPECT_NO_THROW(AppConfig::validateNetworkSecurityConfiguration());

  AppConfig::setSettingsForTesting(BackendSettings{"https://a.example/api", "http://a.example", "pin", ""});
  EXPECT_EQ(AppConfig::apiBaseUrl(), "https://a.example/api");
  try {
    AppConfig::validateNetworkSecurityConfiguration();
    ADD_FAILURE() << "an http base URL passed";
  } catch (const StateError& error) {
    EXPECT_TRUE(error.message().startsWith("Insecure API URL in BACKEND_BASE_URL: ")) << error.what();
  }

  // The API URL is checked first.
  AppConfig::setSettingsForTesting(BackendSettings{"http://a.example/api", "http://a.example", "pin", ""});
  try {
    AppConfig::validateNetworkSecurityConfiguration();
    ADD_FAILURE() << "an http API URL passed";
  } catch (const StateError& error) {
    EXPECT_TRUE(error.message().startsWith("Insecure API URL in BACKEND_URL: ")) << error.what();
  }
  AppConfig::setSettingsForTesting(std::nullopt);
}

TEST(PinSet, TrimsLowerCasesAndDropsEmptyItems) {
  const QString pin = "ab12cd34ab12cd34ab12cd34ab12cd34ab12cd34ab12cd34ab12cd34ab12cd34";
  EXPECT_EQ(parsePinSet("  " + pin.toUpper() + "  ,, ,"), QSet<QString>{pin});
  EXPECT_EQ(parsePinSet(",,,"), QSet<QString>{});
  EXPECT_EQ(parsePinSet(""), QSet<QString>{});
  EXPECT_EQ(parsePinSet("b,a,B"), (QSet<QString>{"a", "b"}));
}

}  // namespace
