#pragma once
// The kind of desktop session the host runs in. A Linux host always provides it; the automatic
// paste section and the home screen's offer show what the session needs (a host without it is
// macOS, with its two permissions).
#include <optional>

#include "platform/platform.h"

namespace scrivo {

struct DesktopSession {
  enum class Kind { X11, Wayland };
  Kind kind = Kind::X11;
};

// The session of a Linux host; none on macOS.
inline std::optional<DesktopSession::Kind> linuxDesktopSession() {
  if (!Platform::has<DesktopSession>()) return std::nullopt;
  return Platform::get<DesktopSession>().kind;
}

}  // namespace scrivo
