#pragma once
// The native activation channel in a Wayland session. This program cannot read or raise another
// program's window there, and need not: it never takes the focus during the hotkey road, so the
// keystrokes reach the window the user pressed the hotkey in. It captures no front-most application
// (so the road activates nothing, least of all an XWayland window in a native window's place), and
// posts copy and paste through the session's keystroke poster. Its own window still runs on
// XWayland: bringing it forward goes through the X11 channel.
#include <functional>
#include <memory>

#include "platform/global_hotkeys.h"
#include "platform/keystroke_poster.h"
#include "platform/method_channel.h"

namespace scrivo::linux_platform {

class WaylandActivationChannel : public MethodChannel {
 public:
  // `keystrokes` may be null (nothing posts keys here); `hotkeyAccess` tells how the hotkeys reach
  // the program; `ownWindow` answers activateIgnoringOthers.
  WaylandActivationChannel(std::shared_ptr<KeystrokePoster> keystrokes, std::function<MeansAccess()> hotkeyAccess,
                           std::shared_ptr<MethodChannel> ownWindow);

  QString name() const override { return QStringLiteral("com.scrivo/macos_activation"); }
  QCoro::Task<ChannelResult> invokeMethod(QString method, QVariant arguments) override;

 private:
  QCoro::Task<bool> post(KeystrokePoster::Chord chord);
  bool keystrokesGranted() const;
  bool hotkeysReachProgram() const;

  std::shared_ptr<KeystrokePoster> keystrokes_;
  std::function<MeansAccess()> hotkeyAccess_;
  std::shared_ptr<MethodChannel> ownWindow_;
};

}  // namespace scrivo::linux_platform
