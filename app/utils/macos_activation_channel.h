#pragma once
// The library's side of the native channel com.scrivo/macos_activation. Every function turns any
// failure of the call (no runner, "not implemented", an error answer, a value of the wrong type) into
// a harmless result: nothing, null or false. Nothing is logged here.
#include <QCoroTask>
#include <QString>
#include <optional>

namespace scrivo {

inline constexpr const char* kMacosActivationChannel = "com.scrivo/macos_activation";

struct MacOSFrontmostApplication {
  QString bundleId;  // empty when unknown
  QString name;      // empty when unknown
  int pid = 0;       // always greater than 0
};

QCoro::Task<> macosActivateIgnoringOthers();
QCoro::Task<std::optional<MacOSFrontmostApplication>> macosCaptureFrontmostApplication();
QCoro::Task<bool> macosActivateApplication(int pid, std::optional<QString> bundleId = std::nullopt);
QCoro::Task<bool> macosPostCopy(std::optional<int> pid = std::nullopt);
QCoro::Task<bool> macosPostPaste(std::optional<int> pid = std::nullopt);
QCoro::Task<bool> macosIsAccessibilityTrusted();
QCoro::Task<bool> macosRequestAccessibilityAccess();
QCoro::Task<bool> macosIsInputMonitoringGranted();
QCoro::Task<bool> macosRequestInputMonitoringAccess();

}  // namespace scrivo
