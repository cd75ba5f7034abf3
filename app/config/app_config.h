#pragma once
// Where the backend is: the build settings, the secure-transport check run on every read, the pin
// settings. Also the light and dark themes (see themes).
#include <QString>
#include <memory>
#include <optional>

#include "config/app_theme.h"

namespace scrivo {

struct BackendSettings {
  QString backendUrl;           // BACKEND_URL
  QString backendBaseUrl;       // BACKEND_BASE_URL
  QString backendCertSpkiPins;  // BACKEND_CERT_SPKI_PINS
  QString backendCertPins;      // BACKEND_CERT_PINS
};

class AppConfig {
 public:
  static QString apiBaseUrl();
  static QString apiUrl();
  static bool isRelease();
  static void validateNetworkSecurityConfiguration();
  // The product web site's root (https, ending in "/"): notification links and media resolve
  // against it.
  static QString websiteUrl();

  // The raw settings: the build's, or those a test put in place.
  static const BackendSettings& settings();
#ifdef SCRIVO_TEST_SEAMS
  static void setSettingsForTesting(std::optional<BackendSettings> settings);
#endif

  static QString enforceSecureTransport(const QString& url, const QString& settingName);

  // A new theme object at every read.
  static std::unique_ptr<AppTheme> lightTheme() { return AppTheme::makeLight(); }
  static std::unique_ptr<AppTheme> darkTheme() { return AppTheme::makeDark(); }
};

}  // namespace scrivo
