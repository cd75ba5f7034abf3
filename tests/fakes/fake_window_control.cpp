#include "fakes/fake_window_control.h"

#include "utils/errors.h"

namespace scrivo::test {

void FakeWindowControl::record(const QString& operation) {
  if (destroyed) throw StateError(QStringLiteral("the window has been destroyed"));
  if (failures > 0 && operation == failingOperation) {
    --failures;
    throw Exception(operation + QStringLiteral(" failed"));
  }
  calls.append(operation);
}

void FakeWindowControl::show() {
  record(QStringLiteral("show"));
  visible = true;
}
void FakeWindowControl::hide() {
  record(QStringLiteral("hide"));
  visible = false;
}
void FakeWindowControl::focus() { record(QStringLiteral("focus")); }
void FakeWindowControl::restore() {
  record(QStringLiteral("restore"));
  minimized = false;
}
void FakeWindowControl::minimize() {
  record(QStringLiteral("minimize"));
  minimized = true;
}
void FakeWindowControl::maximize() {
  record(QStringLiteral("maximize"));
  maximized = true;
}
void FakeWindowControl::unmaximize() {
  record(QStringLiteral("unmaximize"));
  maximized = false;
}
void FakeWindowControl::leaveFullScreen() {
  record(QStringLiteral("leaveFullScreen"));
  fullScreen = false;
}
void FakeWindowControl::startDragging() { record(QStringLiteral("startDragging")); }
void FakeWindowControl::setTitle(const QString& text) {
  record(QStringLiteral("setTitle"));
  title = text;
}
void FakeWindowControl::setSkipTaskbar(bool skip) {
  record(QStringLiteral("setSkipTaskbar"));
  skipTaskbar = skip;
}
void FakeWindowControl::setPreventClose(bool prevent) {
  record(QStringLiteral("setPreventClose"));
  preventClose = prevent;
}
void FakeWindowControl::destroy() {
  record(QStringLiteral("destroy"));
  visible = false;
  destroyed = true;
}

void FakeWindowControl::requestClose() {
  if (preventClose) {
    if (closeHandler) closeHandler();
    return;
  }
  visible = false;
}

}  // namespace scrivo::test
