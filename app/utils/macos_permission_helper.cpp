#include "utils/macos_permission_helper.h"

#include <dlfcn.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/process_runner.h"
#include "utils/debug_log.h"
#include "utils/errors.h"
#include "utils/macos_activation_channel.h"

namespace scrivo {
namespace {
constexpr const char* kApplicationServicesPath =
    "/System/Library/Frameworks/ApplicationServices.framework/ApplicationServices";
constexpr const char* kCoreFoundationPath = "/System/Library/Frameworks/CoreFoundation.framework/CoreFoundation";
constexpr const char* kOpenTool = "/usr/bin/open";

// Opened at first use and kept for the life of the process.
void* openLibrary(void*& handle, const char* path) {
  if (!handle) {
    handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* reason = dlerror();
      throw Exception(QStringLiteral("Failed to load dynamic library '%1': %2")
                          .arg(QString::fromUtf8(path), QString::fromUtf8(reason ? reason : "unknown error")));
    }
  }
  return handle;
}

void* applicationServices() {
  static void* handle = nullptr;
  return openLibrary(handle, kApplicationServicesPath);
}

void* coreFoundation() {
  static void* handle = nullptr;
  return openLibrary(handle, kCoreFoundationPath);
}

void* lookup(void* library, const char* name) {
  dlerror();
  void* symbol = dlsym(library, name);
  if (!symbol) {
    const char* reason = dlerror();
    throw Exception(QStringLiteral("Failed to lookup symbol '%1': %2")
                        .arg(QString::fromUtf8(name), QString::fromUtf8(reason ? reason : "not found")));
  }
  return symbol;
}

template <typename Function>
Function lookupFunction(void* library, const char* name) {
  return reinterpret_cast<Function>(lookup(library, name));
}

// A data symbol holding a CoreFoundation reference: the value stored at the symbol's address.
const void* lookupReference(void* library, const char* name) {
  return *static_cast<const void* const*>(lookup(library, name));
}

using BooleanCall = unsigned char (*)();
using TrustedWithOptions = unsigned char (*)(const void* options);
using DictionaryCreate = const void* (*)(const void* allocator, const void** keys, const void** values, long count,
                                         const void* keyCallBacks, const void* valueCallBacks);
using Release = void (*)(const void* reference);

QString describe(std::exception_ptr error) { return describeCurrentException(error); }

// Calls a function of ApplicationServices that answers yes or no, and logs its answer after
// `resultLog`; a library or symbol that cannot be found is logged after `failureLog` and answers no.
bool callBoolean(const char* name, const QString& resultLog, const QString& failureLog) {
  try {
    const int result = lookupFunction<BooleanCall>(applicationServices(), name)();
    debugLog(resultLog + QString::number(result));
    return result != 0;
  } catch (...) {
    debugLog(failureLog + describe(std::current_exception()));
    return false;
  }
}

QCoro::Task<bool> openPane(QString url, QString failureLog) {
  try {
    const QStringList arguments{url};
    const ProcessResult result = co_await Platform::get<ProcessRunner>().run(QString::fromLatin1(kOpenTool), arguments);
    if (!result.started) {
      debugLog(failureLog + result.startError);
      co_return false;
    }
    co_return result.exitCode == 0 && !result.crashed;
  } catch (...) {
    debugLog(failureLog + describe(std::current_exception()));
    co_return false;
  }
}
}  // namespace

QStringList MacOSDesktopPermissionStatus::missingPermissionIds() const {
  QStringList missing;
  if (!accessibilityGranted) missing.append(QStringLiteral("accessibility"));
  if (!inputMonitoringGranted) missing.append(QStringLiteral("input_monitoring"));
  return missing;
}

// Without macOS the frameworks are not there to be opened: the direct calls are not tried and answer
// false, and the runner's answers stand.
bool MacOSPermissionHelper::isAccessibilityTrusted() {
  if (!hostHasMacosSystem()) return false;
  return callBoolean("AXIsProcessTrusted", QStringLiteral("macOS: AXIsProcessTrusted() = "),
                     QStringLiteral("macOS: Could not check Accessibility trust: "));
}

bool MacOSPermissionHelper::isInputMonitoringGranted() {
  if (!hostHasMacosSystem()) return false;
  return callBoolean("CGPreflightListenEventAccess", QStringLiteral("macOS: CGPreflightListenEventAccess() = "),
                     QStringLiteral("macOS: Could not check Input Monitoring: "));
}

QCoro::Task<bool> MacOSPermissionHelper::isAccessibilityTrustedAsync() {
  const bool viaRunner = co_await macosIsAccessibilityTrusted();
  co_return viaRunner || isAccessibilityTrusted();
}

QCoro::Task<bool> MacOSPermissionHelper::isInputMonitoringGrantedAsync() {
  const bool viaRunner = co_await macosIsInputMonitoringGranted();
  co_return viaRunner || isInputMonitoringGranted();
}

QCoro::Task<MacOSDesktopPermissionStatus> MacOSPermissionHelper::getDesktopPermissionStatus() {
  MacOSDesktopPermissionStatus status;
  status.accessibilityGranted = co_await isAccessibilityTrustedAsync();
  status.inputMonitoringGranted = co_await isInputMonitoringGrantedAsync();
  debugLog(QStringLiteral("macOS permissions: accessibility=%1 inputMonitoring=%2")
               .arg(status.accessibilityGranted ? u"true" : u"false", status.inputMonitoringGranted ? u"true" : u"false"));
  co_return status;
}

QCoro::Task<MacOSDesktopPermissionStatus> MacOSPermissionHelper::ensureDesktopPermissions() {
  MacOSDesktopPermissionStatus status = co_await getDesktopPermissionStatus();
  if (status.allGranted()) co_return status;
  if (!status.accessibilityGranted) {
    const bool requested = co_await macosRequestAccessibilityAccess();
    if (!requested) requestAccessibilityIfNeeded();
    status = co_await getDesktopPermissionStatus();
  }
  if (!status.inputMonitoringGranted) {
    co_await requestInputMonitoringIfNeeded();
    status = co_await getDesktopPermissionStatus();
  }
  co_return status;
}

bool MacOSPermissionHelper::requestAccessibilityIfNeeded() {
  if (!hostHasMacosSystem()) return false;
  try {
    void* ax = applicationServices();
    auto trustedWithOptions = lookupFunction<TrustedWithOptions>(ax, "AXIsProcessTrustedWithOptions");
    const void* promptKey = lookupReference(ax, "kAXTrustedCheckOptionPrompt");
    void* cf = coreFoundation();
    const void* trueValue = lookupReference(cf, "kCFBooleanTrue");
    const void* keyCallBacks = lookup(cf, "kCFTypeDictionaryKeyCallBacks");
    const void* valueCallBacks = lookup(cf, "kCFTypeDictionaryValueCallBacks");
    auto createDictionary = lookupFunction<DictionaryCreate>(cf, "CFDictionaryCreate");
    auto release = lookupFunction<Release>(cf, "CFRelease");

    auto** keys = static_cast<const void**>(std::calloc(1, sizeof(void*)));
    auto** values = static_cast<const void**>(std::calloc(1, sizeof(void*)));
    if (!keys || !values) {
      std::free(keys);
      std::free(values);
      throw Exception(QStringLiteral("Out of memory"));
    }
    keys[0] = promptKey;
    values[0] = trueValue;
    const void* options = createDictionary(nullptr, keys, values, 1, keyCallBacks, valueCallBacks);
    std::free(keys);
    std::free(values);
    if (!options) debugLog(QStringLiteral("macOS: CFDictionaryCreate returned NULL; Accessibility prompt may not appear"));

    const int result = trustedWithOptions(options);
    debugLog(QStringLiteral("macOS: AXIsProcessTrustedWithOptions(prompt) = ") + QString::number(result));
    if (options) release(options);
    return result != 0;
  } catch (...) {
    debugLog(QStringLiteral("macOS: Could not request Accessibility: ") + describe(std::current_exception()));
    return false;
  }
}

QCoro::Task<bool> MacOSPermissionHelper::requestInputMonitoringIfNeeded() {
  const bool granted = co_await isInputMonitoringGrantedAsync();
  if (granted) co_return true;
  const bool grantedByRunner = co_await macosRequestInputMonitoringAccess();
  if (grantedByRunner || !hostHasMacosSystem()) co_return grantedByRunner;
  co_return callBoolean("CGRequestListenEventAccess", QStringLiteral("macOS: CGRequestListenEventAccess returned "),
                        QStringLiteral("macOS: Could not request Input Monitoring: "));
}

QCoro::Task<bool> MacOSPermissionHelper::openAccessibilitySettings() {
  co_return co_await openPane(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"),
                              QStringLiteral("macOS: Could not open Accessibility settings: "));
}

QCoro::Task<bool> MacOSPermissionHelper::openInputMonitoringSettings() {
  co_return co_await openPane(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent"),
                              QStringLiteral("macOS: Could not open Input Monitoring settings: "));
}

QCoro::Task<> MacOSPermissionHelper::openSettingsForMissingPermissions(MacOSDesktopPermissionStatus status) {
  if (!status.accessibilityGranted) co_await openAccessibilitySettings();
  if (!status.inputMonitoringGranted) co_await openInputMonitoringSettings();
}

}  // namespace scrivo
