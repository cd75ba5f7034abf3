#pragma once
// Which desktop session the program starts in, and the Qt platform its window uses there.
#include <QProcessEnvironment>

#include "platform/desktop_session.h"

namespace scrivo::linux_platform {

// Wayland when WAYLAND_DISPLAY is set or XDG_SESSION_TYPE says so; X11 otherwise.
DesktopSession::Kind detectSession(const QProcessEnvironment& environment);

// Before the application is created: in a Wayland session the window runs on XWayland ("xcb"), the
// same whether or not Qt's Wayland plug-in is installed, unless the user set QT_QPA_PLATFORM or
// there is no X server to run on.
void chooseQtPlatform(DesktopSession::Kind session);

}  // namespace scrivo::linux_platform
