#pragma once
// The test text window (scrivo-test-text-window) as a native Wayland client of a WaylandSession: it
// shows a text, selected, and the test reads back what it holds.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "support/wayland_session.h"

namespace scrivo::test {

class NativeTextWindow {
 public:
  NativeTextWindow(const WaylandSession& session, const QString& text);
  ~NativeTextWindow();

  // Waits until the window has the keyboard focus; false when it did not get it in time.
  bool waitForFocus();
  // The window's text now.
  QString text() const;

 private:
  QTemporaryDir folder_;
  QProcess process_;
};

}  // namespace scrivo::test
