// The real open dialog in the real program: the user types a path and presses Return, and the chosen
// file arrives (a picture reaches the stand-in as the new avatar, a sound joins the custom sounds).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "main_road.h"
#include "support/async.h"
#include "scrivo_test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

ProgramRun xdotool(const QStringList& arguments) { return runProgram(QStringLiteral("/usr/bin/xdotool"), arguments); }

QStringList visibleWindowsOf(qint64 pid) {
  return QString::fromUtf8(xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                    QString::number(pid)})
                               .output)
      .split(u'\n', Qt::SkipEmptyParts);
}

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(haveDisplay()) << "needs an X display with a window manager (run it through scripts/test)";
    ASSERT_TRUE(dir.isValid());
    const QString failure = backend.start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    const QString signedIn = signInThroughKeychain(backend, QStringLiteral("files@example.com"), user);
    ASSERT_TRUE(signedIn.isEmpty()) << signedIn.toStdString();
    dump.attachTo(scrivo);
  }
  void TearDown() override { signOutOfKeychain(); }

  // Starts the program on `route` and waits for its window to show `text`.
  void open(const QString& route, const QString& text) {
    scrivo.setEnvironment(QStringLiteral("SCRIVO_TEST_OPEN_ROUTE"), route);
    scrivo.start(backend);
    ASSERT_TRUE(waitUntil([&] { return dump.texts().contains(text); }, 90000))
        << "the window shows [" << dump.texts().join(" | ").toStdString() << "]; log:\n" << scrivo.log().right(6000).toStdString();
    ASSERT_TRUE(waitUntil([&] { return !(window = visibleWindowsOf(scrivo.pid()).value(0)).isEmpty(); }, 10000));
  }
  void click(const QString& name) {
    const QString failure = clickItem(dump, window, name);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  }
  // Clicks `name`, waits for the open dialog, types `path` into it and presses Return.
  void chooseThroughTheDialog(const QString& name, const QString& path) {
    ASSERT_NO_FATAL_FAILURE(click(name));
    QString dialog;
    ASSERT_TRUE(waitUntil([&] {
      for (const QString& candidate : visibleWindowsOf(scrivo.pid()))
        if (candidate != window) dialog = candidate;
      return !dialog.isEmpty();
    }, 20000)) << "no dialog; log:\n" << scrivo.log().right(4000).toStdString();
    const ProgramRun typed = xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog, QStringLiteral("sleep"),
                                      QStringLiteral("0.5"), QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                      path, QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_EQ(typed.exitCode, 0) << typed.output.toStdString();
    EXPECT_TRUE(waitUntil([&] { return !visibleWindowsOf(scrivo.pid()).contains(dialog); }, 10000));
  }

  QTemporaryDir dir;
  WindowDump dump{dir.path()};
  StandinBackend backend;
  SignedInUser user;
  ScrivoProgram scrivo;
  QString window;
};

TEST_F(FileDialogTest, APictureChosenInTheDialogBecomesTheAvatar) {
  const QString picture = dir.filePath(QStringLiteral("portrait.png"));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  ASSERT_TRUE(image.save(picture, "PNG"));
  ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("/user-management"), QStringLiteral("Change Photo")));
  ASSERT_NO_FATAL_FAILURE(chooseThroughTheDialog(QStringLiteral("changePhotoButton"), picture));
  EXPECT_TRUE(waitUntil([&] {
    for (const Json& request : backend.requestsTo(QStringLiteral("/api/auth/profile")))
      if (request.value("body", "").find("data:image/png;base64,") != std::string::npos) return true;
    return false;
  }, 20000)) << scrivo.log().right(4000).toStdString();
}

TEST_F(FileDialogTest, ASoundChosenInTheDialogJoinsTheCustomSounds) {
  const QString sound = dir.filePath(QStringLiteral("chime.wav"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(SCRIVO_SOURCE_DIR "/app/assets/sounds/beep.wav"), sound));
  ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("/sound-settings"), QStringLiteral("Sound Settings")));
  ASSERT_NO_FATAL_FAILURE(click(QStringLiteral("addSoundButton")));
  ASSERT_TRUE(waitUntil([&] { return dump.itemBoxes().contains(QStringLiteral("soundFileBoxTap")); }, 10000));
  ASSERT_NO_FATAL_FAILURE(chooseThroughTheDialog(QStringLiteral("soundFileBoxTap"), sound));
  EXPECT_TRUE(waitUntil([&] { return dump.texts().contains(QStringLiteral("chime.wav")); }, 10000))
      << "the window shows [" << dump.texts().join(" | ").toStdString() << "]";
}

}  // namespace
