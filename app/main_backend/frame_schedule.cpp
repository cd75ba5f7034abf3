#include "main_backend/frame_schedule.h"

#include <memory>
#include <vector>

#include "platform/clock.h"

namespace scrivo {
namespace {
QPointer<QQuickWindow>& currentWindow() {
  static QPointer<QQuickWindow> window;
  return window;
}

bool windowExpected = false;

std::vector<std::function<void()>>& waitingForWindow() {
  static std::vector<std::function<void()>> callbacks;
  return callbacks;
}

void afterFrameOf(QQuickWindow* window, std::function<void()> callback) {
  // frameSwapped may come from the render thread; the context object brings it to this thread.
  auto context = std::make_shared<QObject*>(new QObject);
  auto fired = std::make_shared<bool>(false);
  QObject::connect(window, &QQuickWindow::frameSwapped, *context, [context, fired, callback = std::move(callback)] {
    if (*fired) return;
    *fired = true;
    (*context)->deleteLater();
    callback();
  }, Qt::QueuedConnection);
  QObject::connect(window, &QObject::destroyed, *context, [context] { (*context)->deleteLater(); });
}
}  // namespace

void FrameSchedule::setWindow(QQuickWindow* window) {
  currentWindow() = window;
  windowExpected = false;
  std::vector<std::function<void()>> waiting = std::move(waitingForWindow());
  waitingForWindow().clear();
  for (auto& callback : waiting) {
    if (window) {
      afterFrameOf(window, std::move(callback));
    } else {
      afterNextFrame(std::move(callback));
    }
  }
}

QQuickWindow* FrameSchedule::window() { return currentWindow(); }

void FrameSchedule::expectWindow() { windowExpected = true; }

void FrameSchedule::afterNextFrame(std::function<void()> callback) {
  QQuickWindow* window = currentWindow();
  if (window && window->isExposed()) {
    afterFrameOf(window, std::move(callback));
    window->update();
    return;
  }
  if (!window && windowExpected) {
    waitingForWindow().push_back(std::move(callback));
    return;
  }
  // The timer handle keeps itself alive until it has fired.
  auto holder = std::make_shared<std::unique_ptr<Timer>>();
  *holder = clock().singleShot(0, [holder, callback = std::move(callback)]() mutable {
    auto keep = std::move(*holder);
    callback();
  });
}

}  // namespace scrivo
