// The real open dialog in the real program: the user types a path and presses Return, and the chosen
// file arrives (a picture reaches the stand-in as the new avatar, a sound joins the custom sounds).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "main_road.h"
#include "signed_in_program.h"
#include "support/async.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

ProgramRun xdotool(const QStringList& arguments) { return runProgram(QStringLiteral("/usr/bin/xdotool"), arguments); }

bool isDialog(const QString& window) {
  return runProgram(QStringLiteral("/usr/bin/xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE")})
      .output.contains("_NET_WM_WINDOW_TYPE_DIALOG");
}

// The program's visible windows by name, for a failure message: a dialog left open shows why
// (a "File not found" box, a completer popup).
std::string windowsOf(qint64 pid) {
  QStringList names;
  for (const QString& window : visibleWindowsOf(pid))
    names.append(window + QStringLiteral(" \"") + QString::fromUtf8(xdotool({QStringLiteral("getwindowname"), window}).output).trimmed() +
                 QLatin1Char('"'));
  return names.join(QStringLiteral(", ")).toStdString();
}

QString activeWindow() { return QString::fromUtf8(xdotool({QStringLiteral("getactivewindow")}).output).trimmed(); }

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<SignedInBackend> suiteBackend;

class FileDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { suiteBackend.emplace().start(QStringLiteral("files@example.com")); }
  static void TearDownTestSuite() { suiteBackend.reset(); }

  void SetUp() override {
    ASSERT_TRUE(signedIn.ready());
    ASSERT_TRUE(dir.isValid());
  }

  // Starts the program on `route` and waits for its window to show `text`.
  void open(const QString& route, const QString& text) {
    scrivo.setEnvironment(QStringLiteral("SCRIVO_TEST_OPEN_ROUTE"), route);
    signedIn.start();
    ASSERT_TRUE(waitUntil([&] { return dump.texts().contains(text); }, WaitClock::Stopped, 90000))
        << "the window shows [" << dump.texts().join(" | ").toStdString() << "]; log:\n" << scrivo.log().right(6000).toStdString();
    ASSERT_TRUE(waitUntil([&] { return !(window = visibleWindowsOf(scrivo.pid()).value(0)).isEmpty(); }, WaitClock::Stopped, 20000));
    // The page slides in over home, and a box read while it moves is not where the page stops (a
    // slow frame can hold it still for longer than a click waits): the stack hides home once the
    // page is in place.
    ASSERT_TRUE(waitUntil([&] { return !dump.itemBoxes().contains(QStringLiteral("backendHomePage")); }, WaitClock::Stopped, 30000))
        << "home stays under the page; the window shows [" << dump.texts().join(" | ").toStdString() << "]";
  }
  void click(const QString& name) {
    const QString failure = clickItem(dump, window, name);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  }
  // Clicks `name` until the item `shown` comes. The sound page gives way to its spinner whenever a
  // fetch of the sound settings runs, and home's refreshes start one at each notice of the session
  // in the first seconds: a click then meets the spinner. A click that meets the open dialog's dim
  // does nothing, so clicking again is safe.
  void clickUntilShown(const QString& name, const QString& shown) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      ASSERT_TRUE(waitUntil([&] { return dump.itemBoxes().contains(name); }, WaitClock::Stopped, 30000))
          << name.toStdString() << " does not come; the window shows [" << dump.texts().join(" | ").toStdString() << "]";
      ASSERT_NO_FATAL_FAILURE(click(name));
      if (waitUntil([&] { return dump.itemBoxes().contains(shown); }, WaitClock::Stopped, 15000)) return;
    }
    FAIL() << shown.toStdString() << " did not come; the window shows [" << dump.texts().join(" | ").toStdString() << "]";
  }

  // Clicks `name`, and in the open dialog that comes, titled `title`, types `path` and presses Return.
  // Each step waits for what the last one brought about: the dialog's window, the dialog taking the
  // keyboard, the dialog's end.
  void chooseThroughTheDialog(const QString& name, const QString& title, const QString& path) {
    ASSERT_NO_FATAL_FAILURE(click(name));
    QString dialog;
    ASSERT_TRUE(waitUntil([&] {
      for (const QString& candidate : visibleWindowsOf(scrivo.pid()))
        if (candidate != window && isDialog(candidate)) dialog = candidate;
      return !dialog.isEmpty();
    }, WaitClock::Stopped, 30000)) << "no dialog; log:\n" << scrivo.log().right(4000).toStdString();
    EXPECT_EQ(QString::fromUtf8(xdotool({QStringLiteral("getwindowname"), dialog}).output).trimmed(), title);
    if (activeWindow() != dialog) xdotool({QStringLiteral("windowactivate"), dialog});
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == dialog; }, WaitClock::Stopped, 20000)) << activeWindow().toStdString();
    // Qt's dialog completes the path while it is typed, and on a loaded machine its completer's popup
    // can take keys that were meant for the field. A user whose typing got lost types it again, into
    // the field its "File name" mnemonic focuses, over what is there.
    const auto dialogGone = [&] { return !visibleWindowsOf(scrivo.pid()).contains(dialog); };
    bool chosen = false;
    for (int attempt = 0; attempt < 2 && !chosen; ++attempt) {
      if (attempt > 0) {
        for (const char* keys : {"alt+n", "ctrl+a"})
          ASSERT_EQ(xdotool({QStringLiteral("key"), QString::fromLatin1(keys)}).exitCode, 0);
      }
      ASSERT_EQ(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), path}).exitCode, 0);
      ASSERT_EQ(xdotool({QStringLiteral("key"), QStringLiteral("Return")}).exitCode, 0);
      chosen = waitUntil(dialogGone, WaitClock::Stopped, 15000);
    }
    EXPECT_TRUE(chosen) << "the dialog stayed open; the program's windows: " << windowsOf(scrivo.pid())
                        << "; active: " << activeWindow().toStdString() << "; log:\n" << scrivo.log().right(3000).toStdString();
    // The keyboard comes back to the program's window.
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == window; }, WaitClock::Stopped, 20000)) << activeWindow().toStdString();
  }

  // The files the dialog is given.
  QTemporaryDir dir;
  SignedInProgram signedIn{*suiteBackend};
  const WindowDump& dump = signedIn.dump();
  ScrivoProgram& scrivo = signedIn.program();
  QString window;
};

TEST_F(FileDialogTest, APictureChosenInTheDialogBecomesTheAvatar) {
  const QString picture = dir.filePath(QStringLiteral("portrait.png"));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  ASSERT_TRUE(image.save(picture, "PNG"));
  ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("/user-management"), QStringLiteral("Change Photo")));
  ASSERT_NO_FATAL_FAILURE(chooseThroughTheDialog(QStringLiteral("changePhotoButton"), QStringLiteral("Choose a picture"), picture));
  const std::string sent = "data:image/png;base64," + contentsOf(picture).toBase64().toStdString();
  EXPECT_TRUE(waitUntil([&] {
    for (const Json& request : signedIn.backend().requestsTo(QStringLiteral("/api/auth/profile")))
      if (request.value("body", "").find(sent) != std::string::npos) return true;
    return false;
  }, WaitClock::Stopped, 20000)) << scrivo.log().right(4000).toStdString();
}

// Custom sounds stay on the device (nothing goes to the backend): the file chosen in the dialog is
// copied into the program's own sounds, byte for byte, and listed under the name given.
TEST_F(FileDialogTest, ASoundChosenInTheDialogJoinsTheCustomSounds) {
  const QString sound = dir.filePath(QStringLiteral("chime.wav"));
  ASSERT_TRUE(QFile::copy(sourceDir() + QStringLiteral("/app/assets/sounds/beep.wav"), sound));
  ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("/sound-settings"), QStringLiteral("Sound Settings")));
  ASSERT_NO_FATAL_FAILURE(clickUntilShown(QStringLiteral("addSoundButton"), QStringLiteral("soundFileBoxTap")));
  ASSERT_NO_FATAL_FAILURE(chooseThroughTheDialog(QStringLiteral("soundFileBoxTap"), QStringLiteral("Choose a sound"), sound));
  EXPECT_TRUE(waitUntil([&] { return dump.texts().contains(QStringLiteral("chime.wav")); }, WaitClock::Stopped, 20000))
      << "the window shows [" << dump.texts().join(" | ").toStdString() << "]";

  ASSERT_NO_FATAL_FAILURE(click(QStringLiteral("soundNameField")));
  ASSERT_TRUE(waitUntil([&] { return dump.focused() == QLatin1String("soundNameField"); }, WaitClock::Stopped, 20000))
      << "the keyboard is at " << dump.focused().toStdString();
  ASSERT_EQ(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Morning chime")}).exitCode, 0);
  ASSERT_TRUE(waitUntil([&] { return dump.texts().contains(QStringLiteral("Morning chime")); }, WaitClock::Stopped, 20000));
  ASSERT_NO_FATAL_FAILURE(click(QStringLiteral("addSoundSave")));
  ASSERT_TRUE(waitUntil([&] { return dump.itemBoxes().contains(QStringLiteral("customSound_0")); }, WaitClock::Stopped, 20000))
      << "the window shows [" << dump.texts().join(" | ").toStdString() << "]";
  EXPECT_TRUE(dump.texts().contains(QStringLiteral("Morning chime"))) << dump.texts().join(" | ").toStdString();

  QStringList copies;
  QDirIterator files(scrivo.environment().value(QStringLiteral("XDG_DATA_HOME")), {QStringLiteral("local_*.wav")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) copies.append(files.next());
  ASSERT_EQ(copies.size(), 1) << copies.join(' ').toStdString();
  EXPECT_EQ(contentsOf(copies.front()), contentsOf(sound));
}

}  // namespace
