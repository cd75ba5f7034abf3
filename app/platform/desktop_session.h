#pragma once
// The kind of desktop session the host runs in. A Linux host always provides it; the automatic
// paste section shows what the session needs (a host without it is macOS, with its two permissions).
namespace scrivo {

struct DesktopSession {
  enum class Kind { X11, Wayland };
  Kind kind = Kind::X11;
};

}  // namespace scrivo
