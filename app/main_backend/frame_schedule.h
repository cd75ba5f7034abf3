#pragma once
// "At the next frame": after the main window has drawn its next frame, or, while no window is
// shown (hidden to the tray, tests), at the next turn of the event loop.
#include <QPointer>
#include <QQuickWindow>
#include <functional>

namespace scrivo {

class FrameSchedule {
 public:
  // The window whose frames count; nothing makes every call a next-turn call.
  static void setWindow(QQuickWindow* window);
  static QQuickWindow* window();

  // Calls `callback` once after the next frame.
  static void afterNextFrame(std::function<void()> callback);
};

}  // namespace scrivo
