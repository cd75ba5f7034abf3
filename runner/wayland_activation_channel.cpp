#include "wayland_activation_channel.h"

#include <QVariantMap>

#include "utils/debug_log.h"

namespace scrivo::linux_platform {

WaylandActivationChannel::WaylandActivationChannel(std::shared_ptr<KeystrokePoster> keystrokes,
                                                   std::function<MeansAccess()> hotkeyAccess,
                                                   std::shared_ptr<MethodChannel> ownWindow)
    : keystrokes_(std::move(keystrokes)), hotkeyAccess_(std::move(hotkeyAccess)), ownWindow_(std::move(ownWindow)) {}

QCoro::Task<ChannelResult> WaylandActivationChannel::invokeMethod(QString method, QVariant arguments) {
  if (method == QLatin1String("postCopy")) co_return ChannelResult::success(co_await post(KeystrokePoster::Chord::Copy));
  if (method == QLatin1String("postPaste")) co_return ChannelResult::success(co_await post(KeystrokePoster::Chord::Paste));
  if (method == QLatin1String("captureFrontmostApplication"))
    co_return ChannelResult::success(
        QVariantMap{{QStringLiteral("pid"), -1}, {QStringLiteral("bundleId"), QString()}, {QStringLiteral("name"), QString()}});
  if (method == QLatin1String("activateApplication")) co_return ChannelResult::success(false);
  if (method == QLatin1String("activateIgnoringOthers")) {
    if (ownWindow_) co_return co_await ownWindow_->invokeMethod(method, arguments);
    co_return ChannelResult::success(QVariant());
  }
  if (method == QLatin1String("isAccessibilityTrusted")) co_return ChannelResult::success(keystrokesGranted());
  if (method == QLatin1String("requestAccessibilityAccess")) {
    if (keystrokes_ && !keystrokesGranted()) co_await keystrokes_->requestAccess();
    co_return ChannelResult::success(keystrokesGranted());
  }
  if (method == QLatin1String("isInputMonitoringGranted") || method == QLatin1String("requestInputMonitoringAccess"))
    co_return ChannelResult::success(hotkeysReachProgram());
  co_return ChannelResult::notImplemented();
}

QCoro::Task<bool> WaylandActivationChannel::post(KeystrokePoster::Chord chord) {
  if (!keystrokes_) {
    debugLog(QStringLiteral("Wayland: no means to post keystrokes in this session"));
    co_return false;
  }
  const KeystrokeResult result = co_await keystrokes_->post(chord);
  if (!result.posted) debugLog(QStringLiteral("Wayland: keystroke not posted: ") + result.error);
  co_return result.posted;
}

bool WaylandActivationChannel::keystrokesGranted() const {
  if (!keystrokes_) return false;
  const MeansAccess::State state = keystrokes_->access().state;
  return state == MeansAccess::State::Granted || state == MeansAccess::State::NothingToGrant;
}

// The desktop delivers the presses: bound through its shortcuts portal (granted), or bound by the user
// to the action's command where it has none (missing: that road asks for nothing).
bool WaylandActivationChannel::hotkeysReachProgram() const {
  const MeansAccess::State state = hotkeyAccess_ ? hotkeyAccess_().state : MeansAccess::State::Missing;
  return state == MeansAccess::State::Granted || state == MeansAccess::State::NothingToGrant ||
         state == MeansAccess::State::Missing;
}

}  // namespace scrivo::linux_platform
