#pragma once
// Shared pieces of the desktop tests: real X11 text windows of the test's own, the clipboard as
// other X clients see it, a tray host, and the stand-in that the cases of a suite share.
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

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

// The stand-in and a signed-in user that every case of a suite shares: started in the suite's
// SetUpTestSuite and stopped in its TearDownTestSuite (a stand-in made statically would outlive the
// test program's application).
class SuiteBackend {
 public:
  // Starts the stand-in and signs `email` in through the keychain.
  void start(const QString& email);
  void stop() { backend_.reset(); }
  StandinBackend* operator->() const { return backend_.get(); }
  StandinBackend& operator*() const { return *backend_; }
  // Why there is no stand-in, or "".
  const QString& failure() const { return failure_; }
  // Why there is no signed-in user, or "".
  const QString& userFailure() const { return userFailure_; }
  const SignedInUser& user() const { return user_; }
  // Both are there, or why not.
  ::testing::AssertionResult signedIn() const {
    if (!failure_.isEmpty()) return ::testing::AssertionFailure() << failure_.toStdString();
    if (!userFailure_.isEmpty()) return ::testing::AssertionFailure() << userFailure_.toStdString();
    return ::testing::AssertionSuccess();
  }

 private:
  std::unique_ptr<StandinBackend> backend_;
  SignedInUser user_;
  QString failure_;
  QString userFailure_;
};

}  // namespace scrivo::test
