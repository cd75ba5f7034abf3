#pragma once
// Bringing the main window to the front, and hiding it while the user works in the browser.
// Neither raises; the reason only appears in the log.
#include <QCoroTask>
#include <QString>

namespace scrivo {

// Restores, shows, activates and focuses the window: up to four attempts, after waits of 0, 100,
// 250 and 500 ms.
QCoro::Task<> bringDesktopWindowToFront(QString reason);

// Un-maximises (when maximised) and hides the window.
QCoro::Task<> hideDesktopWindowForBrowserFlow(QString reason);

}  // namespace scrivo
