#pragma once
// The two macOS permissions automatic copy and paste need (Accessibility, Input Monitoring): asked of
// the runner first, then of ApplicationServices directly, which is absent outside macOS.
#include <QCoroTask>
#include <QStringList>

namespace scrivo {

struct MacOSDesktopPermissionStatus {
  bool accessibilityGranted = false;
  bool inputMonitoringGranted = false;

  // "accessibility", then "input_monitoring", for each one missing.
  QStringList missingPermissionIds() const;
  bool allGranted() const { return accessibilityGranted && inputMonitoringGranted; }
  bool operator==(const MacOSDesktopPermissionStatus&) const = default;
};

class MacOSPermissionHelper {
 public:
  MacOSPermissionHelper() = delete;

  static QCoro::Task<MacOSDesktopPermissionStatus> getDesktopPermissionStatus();
  // Requests what is missing and answers the status read afterwards.
  static QCoro::Task<MacOSDesktopPermissionStatus> ensureDesktopPermissions();
  static QCoro::Task<bool> isAccessibilityTrustedAsync();
  // Direct calls into ApplicationServices; they block while they run.
  static bool isAccessibilityTrusted();
  static QCoro::Task<bool> isInputMonitoringGrantedAsync();
  static bool isInputMonitoringGranted();
  static bool requestAccessibilityIfNeeded();
  static QCoro::Task<bool> requestInputMonitoringIfNeeded();
  static QCoro::Task<> openSettingsForMissingPermissions(MacOSDesktopPermissionStatus status);
  static QCoro::Task<bool> openAccessibilitySettings();
  static QCoro::Task<bool> openInputMonitoringSettings();
};

}  // namespace scrivo
