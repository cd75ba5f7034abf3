#pragma once
// Shared pieces of the desktop tests: real X11 text windows of the test's own, the clipboard as
// other X clients see it, and a tray host.
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "main_road.h"
#include "support/display.h"

namespace scrivo::test {

class TextWindow {
 public:
  TextWindow(const QString& windowClass, const QString& text, bool selected = true);
  ~TextWindow();
  qint64 pid() const { return process_.processId(); }
  QString text() const;
  const QString& windowClass() const { return class_; }

 private:
  QString class_;
  QTemporaryDir dir_;
  QString out_;
  QProcess process_;
};

// The ids of `pid`'s visible top-level windows. A window that goes while xdotool walks the tree adds
// an X error line to its output, which is left out.
QStringList visibleWindowsOf(qint64 pid);

// Where the window manager has put `window`, in screen coordinates; empty when it is gone.
QRect boxOf(const QString& window);

// The program's main window among its visible ones (the tray icon and menus are far smaller), or "".
QString mainWindowOf(qint64 pid);

// The CLIPBOARD selection through xclip, as another X client reads it.
QString readClipboard();
void writeClipboard(const QString& text);

// Whether an X display is there (see SCRIVO_SKIP_WITHOUT_DISPLAY for tests that need one).
bool haveDisplay();

// A tray host on the display while it lives: trayer, an XEmbed tray of 60 by 24 pixels at the top
// right of the screen.
class TrayHost {
 public:
  TrayHost();
  ~TrayHost();
  bool started() const { return process_.state() == QProcess::Running; }

 private:
  QProcess process_;
};

}  // namespace scrivo::test
