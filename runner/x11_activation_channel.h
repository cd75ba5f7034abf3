#pragma once
// The native activation channel on X11. The front-most application is the EWMH active window
// (_NET_WM_PID for the pid, WM_CLASS in place of the bundle identifier, _NET_WM_NAME for the name);
// activation goes through _NET_ACTIVE_WINDOW (input focus without a window manager); copy and paste
// are XTest Ctrl+C / Ctrl+V on the physical C and V keys, after releasing held modifiers. The keys
// are held 15 ms with the event loop free: on X11 this program serves its own clipboard to the
// window that pastes, and it does so from the event loop, as soon as the key goes down.
#include <QString>
#include <QVariantMap>
#include <optional>

#include "platform/method_channel.h"

typedef struct _XDisplay Display;

namespace scrivo::linux_platform {

class X11ActivationChannel : public MethodChannel {
 public:
  // Opens its own connection to the display named by DISPLAY (or `displayName`).
  explicit X11ActivationChannel(const QString& displayName = {});
  ~X11ActivationChannel() override;

  QString name() const override { return QStringLiteral("com.scrivo/macos_activation"); }
  QCoro::Task<ChannelResult> invokeMethod(QString method, QVariant arguments) override;

  // Every method but the two keystrokes, answered before it returns.
  ChannelResult handle(const QString& method, const QVariant& arguments);

  QVariantMap frontmostApplicationInfo();
  // Control and the key go down (into the window of `pid` when given). False when nothing was posted
  // (input not trusted); `clean` turns false when the server raised an error meanwhile.
  bool pressCommandKey(unsigned keycode, std::optional<qint32> pid, bool& clean);
  // Both keys up again; false on a server error.
  bool releaseCommandKey(unsigned keycode);

 private:
  bool activateApplication(const QVariant& arguments);
  bool activateWindow(unsigned long window);
  bool activateOwnWindow();
  bool inputTrusted();
  unsigned long activeWindow();
  unsigned long findWindowByPid(qint32 pid);
  unsigned long findWindowByClass(const QString& windowClass);
  void releaseHeldModifiers();

  Display* display_ = nullptr;
  bool hasXTest_ = false;
};

// A pid argument as the runner accepts it: an integer of either width; texts, floats, booleans are not.
std::optional<qint64> channelInteger(const QVariant& value);

}  // namespace scrivo::linux_platform
