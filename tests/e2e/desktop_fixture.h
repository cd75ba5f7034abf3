#pragma once
// Shared pieces of the desktop tests: real X11 text windows of the test's own, and the clipboard
// as other X clients see it.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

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

// The CLIPBOARD selection through xclip, as another X client reads it.
QString readClipboard();
void writeClipboard(const QString& text);

// Whether an X display is there (see SCRIVO_SKIP_WITHOUT_DISPLAY for tests that need one).
bool haveDisplay();

}  // namespace scrivo::test
