#pragma once
// The main window as the application drives it. Every operation may raise (for example when the
// window is gone); callers decide whether to log or ignore.
#include <QString>
#include <functional>

namespace scrivo {

class WindowControl {
 public:
  virtual ~WindowControl() = default;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void focus() = 0;
  // Brings a minimised window back.
  virtual void restore() = 0;
  virtual void minimize() = 0;
  virtual void maximize() = 0;
  virtual void unmaximize() = 0;
  virtual bool isMinimized() const = 0;
  virtual bool isMaximized() const = 0;
  virtual bool isVisible() const = 0;
  virtual void leaveFullScreen() = 0;
  // Starts moving the window with the pointer (from a press in the title bar's drag area).
  virtual void startDragging() = 0;
  virtual void setTitle(const QString& title) = 0;
  // Keeps the window out of the taskbar and the window switcher.
  virtual void setSkipTaskbar(bool skip) = 0;
  // While set, a close request of the desktop (Alt+F4, the window menu) only calls the handler.
  virtual void setPreventClose(bool prevent) = 0;
  virtual bool isPreventClose() const = 0;
  virtual void setCloseRequestHandler(std::function<void()> handler) = 0;
  // Closes the window for good, without asking the close handler.
  virtual void destroy() = 0;
};

WindowControl& windowControl();

}  // namespace scrivo
