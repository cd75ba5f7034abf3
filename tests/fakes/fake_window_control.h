#pragma once
// A window that records what was done to it and can be told to fail its next operations.
#include <QStringList>

#include "platform/window_control.h"

namespace scrivo::test {

class FakeWindowControl : public WindowControl {
 public:
  void show() override;
  void hide() override;
  void focus() override;
  void restore() override;
  void minimize() override;
  void maximize() override;
  void unmaximize() override;
  bool isMinimized() const override { return minimized; }
  bool isMaximized() const override { return maximized; }
  bool isVisible() const override { return visible; }
  void leaveFullScreen() override;
  void startDragging() override;
  void setTitle(const QString& title) override;
  void setSkipTaskbar(bool skip) override;
  void setPreventClose(bool prevent) override;
  bool isPreventClose() const override { return preventClose; }
  void setCloseRequestHandler(std::function<void()> handler) override { closeHandler = std::move(handler); }
  void destroy() override;

  // The desktop asks the window to close (Alt+F4): closes it unless close is prevented.
  void requestClose();

  // Operations done, in order ("show", "hide", "restore", "focus", ...).
  QStringList calls;
  // The next `failures` operations named `failingOperation` raise instead of acting.
  QString failingOperation;
  int failures = 0;

  bool visible = true;
  bool minimized = false;
  bool maximized = false;
  bool fullScreen = false;
  bool skipTaskbar = false;
  bool preventClose = false;
  bool destroyed = false;
  QString title;
  std::function<void()> closeHandler;

 private:
  void record(const QString& operation);
};

}  // namespace scrivo::test
