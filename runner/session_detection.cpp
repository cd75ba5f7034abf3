#include "session_detection.h"

#include <QtGlobal>

namespace scrivo::linux_platform {

DesktopSession::Kind detectSession(const QProcessEnvironment& environment) {
  if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) return DesktopSession::Kind::Wayland;
  if (environment.value(QStringLiteral("XDG_SESSION_TYPE")).compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
    return DesktopSession::Kind::Wayland;
  return DesktopSession::Kind::X11;
}

void chooseQtPlatform(DesktopSession::Kind session) {
  if (session != DesktopSession::Kind::Wayland) return;
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
  qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace scrivo::linux_platform
