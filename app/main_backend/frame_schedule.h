#pragma once
// "At the next frame": after the main window has drawn its next frame, or, while no window is
// shown (hidden to the tray, tests), at the next turn of the event loop. While the start-up is still
// making the main window, "the next frame" is that window's first.
#include <QPointer>
#include <QQuickWindow>
#include <functional>

namespace scrivo {

class FrameSchedule {
 public:
  // The window whose frames count; nothing makes every call a next-turn call. Callbacks that waited
  // for the window (expectWindow) run after its first frame.
  static void setWindow(QQuickWindow* window);
  static QQuickWindow* window();
  // A main window is being made: until setWindow, callbacks wait for its first frame.
  static void expectWindow();

  // Calls `callback` once after the next frame.
  static void afterNextFrame(std::function<void()> callback);
};

}  // namespace scrivo
