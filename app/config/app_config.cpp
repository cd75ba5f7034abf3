#include "config/app_config.h"

#include <QUrl>
#include <QtGlobal>

#include "build_settings.h"
#include "utils/errors.h"

namespace scrivo {
namespace {
#ifdef SCRIVO_TEST_SEAMS
std::optional<BackendSettings>& testSettings() {
  static std::optional<BackendSettings> settings;
  return settings;
}

// The end-to-end tests point the real program at a stand-in backend made at test
// time, whose URL and pin cannot be compiled in.
std::optional<BackendSettings> environmentSettings() {
  if (qEnvironmentVariableIsEmpty("SCRIVO_TEST_BACKEND_URL")) return std::nullopt;
  return BackendSettings{
      qEnvironmentVariable("SCRIVO_TEST_BACKEND_URL"),
      qEnvironmentVariable("SCRIVO_TEST_BACKEND_BASE_URL"),
      qEnvironmentVariable("SCRIVO_TEST_BACKEND_CERT_SPKI_PINS"),
      qEnvironmentVariable("SCRIVO_TEST_BACKEND_CERT_PINS"),
  };
}
#endif

const BackendSettings& buildSettings() {
#ifdef SCRIVO_TEST_SEAMS
  static const std::optional<BackendSettings> fromEnvironment = environmentSettings();
  if (fromEnvironment) return *fromEnvironment;
#endif
  static const BackendSettings settings{
      QString::fromUtf8(build::kBackendUrl),
      QString::fromUtf8(build::kBackendBaseUrl),
      QString::fromUtf8(build::kBackendCertSpkiPins),
      QString::fromUtf8(build::kBackendCertPins),
  };
  return settings;
}
}  // namespace

const BackendSettings& AppConfig::settings() {
#ifdef SCRIVO_TEST_SEAMS
  if (testSettings()) return *testSettings();
#endif
  return buildSettings();
}

#ifdef SCRIVO_TEST_SEAMS
void AppConfig::setSettingsForTesting(std::optional<BackendSettings> settings) {
  testSettings() = std::move(settings);
}
#endif

QString AppConfig::websiteUrl() { return QString::fromUtf8(build::kWebsiteUrl); }

QString AppConfig::apiBaseUrl() {
  return enforceSecureTransport(settings().backendUrl, QStringLiteral("BACKEND_URL"));
}

QString AppConfig::apiUrl() {
  return enforceSecureTransport(settings().backendBaseUrl, QStringLiteral("BACKEND_BASE_URL"));
}

bool AppConfig::isRelease() {
#ifdef NDEBUG
  return true;
#else
  return false;
#endif
}

void AppConfig::validateNetworkSecurityConfiguration() {
  apiBaseUrl();
  apiUrl();
}

QString AppConfig::enforceSecureTransport(const QString& url, const QString& settingName) {
  const QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid() || parsed.scheme().isEmpty() || parsed.host().isEmpty()) {
    throw StateError(QStringLiteral("Invalid URL in ") + settingName + QStringLiteral(": \"") + url +
                     QStringLiteral("\". Use a full URL like https://api.scrivo.app/api"));
  }
  if (parsed.scheme().toLower() == QLatin1String("https")) return url;
  throw StateError(QStringLiteral("Insecure API URL in ") + settingName + QStringLiteral(": \"") + url +
                   QStringLiteral("\". Use HTTPS for non-local environments."));
}

}  // namespace scrivo
