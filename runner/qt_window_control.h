#pragma once
// Window control on the application's main QWindow (X11 through Qt's xcb platform).
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWindow>
#include <optional>

#include "platform/window_control.h"

namespace scrivo::linux_platform {

class QtWindowControl : public QObject, public QAbstractNativeEventFilter, public WindowControl {
 public:
  QtWindowControl();
  ~QtWindowControl() override;

  // The window to drive; until one is attached, the first Qt Quick top-level window is used.
  void attach(QWindow* window);

  void show() override;
  void hide() override;
  void focus() override;
  void restore() override;
  void minimize() override;
  void maximize() override;
  void unmaximize() override;
  bool isMinimized() const override;
  bool isMaximized() const override;
  bool isVisible() const override;
  void leaveFullScreen() override;
  void startDragging() override;
  void setTitle(const QString& title) override;
  void setSkipTaskbar(bool skip) override;
  void setPreventClose(bool prevent) override { preventClose_ = prevent; }
  bool isPreventClose() const override { return preventClose_; }
  void setCloseRequestHandler(std::function<void()> handler) override { closeHandler_ = std::move(handler); }
  void destroy() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Something took the window's skip states away (a pager, the window manager): they are asked for
  // again, at most once a second, in case the window manager keeps refusing them.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWindow& window() const;
  void applySkipTaskbar(QWindow& window);

  mutable QPointer<QWindow> window_;
  std::optional<QPoint> placeWhenHidden_;
  bool preventClose_ = false;
  bool skipTaskbar_ = false;
  qint64 skipAskedAgainAtMs_ = 0;
  uint32_t stateAtom_ = 0;  // _NET_WM_STATE and its skip-taskbar atom, once known
  uint32_t skipTaskbarAtom_ = 0;
  bool destroying_ = false;
  std::function<void()> closeHandler_;
};

}  // namespace scrivo::linux_platform
