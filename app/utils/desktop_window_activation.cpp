#include "utils/desktop_window_activation.h"

#include <array>

#include "platform/clock.h"
#include "platform/window_control.h"
#include "utils/debug_log.h"
#include "utils/errors.h"
#include "utils/macos_activation_channel.h"

namespace scrivo {

QCoro::Task<> bringDesktopWindowToFront(QString reason) {
  static constexpr std::array<qint64, 4> kWaitsMs{0, 100, 250, 500};
  for (qint64 waitMs : kWaitsMs) {
    if (waitMs > 0) co_await delay(waitMs);
    try {
      WindowControl& window = windowControl();
      if (window.isMinimized()) window.restore();
      window.show();
      co_await macosActivateIgnoringOthers();
      windowControl().focus();
      debugLog(QStringLiteral("bringDesktopWindowToFront: done (") + reason + QStringLiteral(")"));
      co_return;
    } catch (...) {
      debugLog(QStringLiteral("bringDesktopWindowToFront failed (") + reason + QStringLiteral("): ") +
               currentError());
    }
  }
}

QCoro::Task<> hideDesktopWindowForBrowserFlow(QString reason) {
  try {
    WindowControl& window = windowControl();
    if (window.isMaximized()) window.unmaximize();
    window.hide();
    debugLog(QStringLiteral("hideDesktopWindowForBrowserFlow: hidden (") + reason + QStringLiteral(")"));
  } catch (...) {
    debugLog(QStringLiteral("hideDesktopWindowForBrowserFlow failed (") + reason + QStringLiteral("): ") +
             currentError());
  }
  co_return;
}

}  // namespace scrivo
