// Social sign-in with the whole program: signed out, the real pointer presses "Google" on the sign-in
// screen; the program's browser hand-off goes through xdg-open to the desktop's https handler, which
// is headless Chromium registered in the test's own data and configuration homes; Chromium follows the
// stand-in's authorization page to the program's loopback server; the program exchanges the code,
// stores the session and shows the home screen.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "linux_secure_storage.h"
#include "main_road.h"
#include "services/auth_service.h"
#include "support/async.h"
#include "support/headless_chromium.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

QStringList linesOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QString> keychainRead(const char* key) {
  try {
    linux_platform::SecretServiceStorage storage;
    return await(storage.read(QString::fromLatin1(key)));
  } catch (...) {
    return std::nullopt;
  }
}

class SocialSignInProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    SCRIVO_SKIP_WITHOUT_DISPLAY(haveDisplay(), "needs an X display with a window manager (run it through scripts/test)");
    SCRIVO_SKIP_WITHOUT_CHROMIUM();
    ASSERT_TRUE(dir.isValid());
    const QString failure = backend.start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(signOutOfKeychain().isEmpty());
  }
  void TearDown() override { signOutOfKeychain(); }

  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  // Chromium as the https handler of the program's desktop: its entry in the program's data home, the
  // default set through xdg-mime in the program's configuration home.
  void registerBrowser(HeadlessChromium& chromium) {
    const QString dataHome = path("data");
    ASSERT_TRUE(chromium.writeDesktopEntry(dataHome));
    program.setEnvironment(QStringLiteral("XDG_DATA_HOME"), dataHome);
    // xdg-open's generic road, the one that asks for the scheme's handler; never another browser.
    program.setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), QString());
    program.setEnvironment(QStringLiteral("DESKTOP_SESSION"), QString());
    program.setEnvironment(QStringLiteral("BROWSER"), QStringLiteral("/bin/false"));
    const QProcessEnvironment environment = program.environment();
    for (const char* scheme : {"x-scheme-handler/https", "x-scheme-handler/http"}) {
      const ProgramRun set = runProgram(QStringLiteral("/usr/bin/xdg-mime"),
                                        {QStringLiteral("default"), HeadlessChromium::desktopEntryName(), QString::fromLatin1(scheme)},
                                        30000, environment);
      ASSERT_EQ(set.exitCode, 0) << set.output.toStdString();
    }
    const ProgramRun query = runProgram(QStringLiteral("/usr/bin/xdg-mime"),
                                        {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/https")},
                                        30000, environment);
    ASSERT_EQ(query.output.trimmed(), HeadlessChromium::desktopEntryName().toUtf8());
  }

  // The item's box in the window once it has stayed in place for a moment: "x y width height".
  QStringList settledBoxOf(const QString& objectName, int timeoutMs = 60000) {
    QStringList box;
    QStringList previous;
    int steady = 0;
    waitUntil([&] {
      box.clear();
      for (const QString& line : linesOf(path("items"))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 5 && parts[0] == objectName) box = parts.mid(1);
      }
      steady = !box.isEmpty() && box == previous ? steady + 1 : 0;
      previous = box;
      processEvents(100);
      return steady >= 5;
    }, timeoutMs);
    return steady >= 5 ? box : QStringList();
  }

  QString visibleWindow() {
    const ProgramRun run = runProgram(QStringLiteral("/usr/bin/xdotool"),
                                      {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                       QString::number(program.pid())});
    return QString::fromUtf8(run.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).trimmed();
  }

  QTemporaryDir dir;
  StandinBackend backend;
  ScrivoProgram program;
};

TEST_F(SocialSignInProgram, GoogleOnTheSignInScreenEndsOnHomeThroughTheBrowser) {
  HeadlessChromium chromium(backend.spkiPin());
  chromium.keepScreenshotAs(QStringLiteral(SCRIVO_BUILD_DIR "/browser-program-success.png"));
  ASSERT_NO_FATAL_FAILURE(registerBrowser(chromium));
  program.setEnvironment(QStringLiteral("SCRIVO_TEST_DUMP_TEXTS"), path("texts"));
  program.setEnvironment(QStringLiteral("SCRIVO_TEST_DUMP_ITEMS"), path("items"));
  program.setEnvironment(QStringLiteral("SCRIVO_TEST_SCREENSHOT"), QStringLiteral(SCRIVO_BUILD_DIR "/window-social-sign-in.png"));
  program.start(backend);

  // The real pointer on the button's middle.
  const QStringList box = settledBoxOf(QStringLiteral("socialButton_google"));
  ASSERT_EQ(box.size(), 4) << "no Google button; the window shows [" << linesOf(path("texts")).join(" | ").toStdString()
                           << "], items [" << linesOf(path("items")).join(" | ").toStdString() << "]; provider lists asked: "
                           << backend.requestsTo(QStringLiteral("/api/auth/providers")).size() << "; log:\n"
                           << program.log().right(6000).toStdString();
  const QString window = visibleWindow();
  ASSERT_FALSE(window.isEmpty());
  const int x = box[0].toInt() + box[2].toInt() / 2;
  const int y = box[1].toInt() + box[3].toInt() / 2;
  const ProgramRun click = runProgram(QStringLiteral("/usr/bin/xdotool"),
                                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                                       QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                                       QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
  ASSERT_EQ(click.exitCode, 0) << click.output.toStdString();

  // xdg-open started the registered browser on the stand-in's authorization page.
  ASSERT_TRUE(waitUntil([&] { return chromium.ended(); }, 90000))
      << "the browser did not run or end; scrivo's log:\n" << program.log().right(6000).toStdString()
      << "\nbrowser log:\n" << chromium.log().right(3000).toStdString();
  EXPECT_EQ(chromium.exitStatus(), 0) << chromium.log().right(3000).toStdString();
  EXPECT_TRUE(chromium.openedUrl().startsWith(backend.baseUrl() +
                                              QStringLiteral("/oauth/google/authorize?redirect_uri=http%3A%2F%2F127.0.0.1%3A")))
      << chromium.openedUrl().toStdString();

  // Chromium ended on the program's success page.
  const ShownPage page = ShownPage::fromDom(chromium.dom());
  EXPECT_EQ(page.title, "Authentication Successful");
  EXPECT_EQ(page.heading, "Authentication Successful!");
  EXPECT_EQ(page.buttons, QStringList{QStringLiteral("Close Window")});
  EXPECT_FALSE(chromium.screenshot().isNull()) << chromium.screenshotFile().toStdString();

  // Signed in: the home screen shown, the sign-in screen gone, the window raised for the sign-in, the
  // session in the keychain.
  const bool home = waitUntil([&] {
    const QStringList items = linesOf(path("items"));
    return std::any_of(items.cbegin(), items.cend(),
                       [](const QString& line) { return line.startsWith(QStringLiteral("backendHomePage ")); });
  }, 30000);
  EXPECT_TRUE(home) << "the window shows [" << linesOf(path("texts")).join(" | ").toStdString() << "]; log:\n"
                    << program.log().right(6000).toStdString();
  EXPECT_FALSE(linesOf(path("texts")).contains(QStringLiteral("Forgot password?")));
  EXPECT_TRUE(program.waitForLog(QStringLiteral("bringDesktopWindowToFront: done (oauth-success)"), 10000))
      << program.log().right(6000).toStdString();
  EXPECT_EQ(backend.requestsTo(QStringLiteral("/auth/oauth/exchange")).size(), 1);
  EXPECT_EQ(backend.requestsTo(QStringLiteral("/oauth/google/authorize")).size(), 1);
  const std::optional<QString> stored = keychainRead(AuthService::kUserDataKey);
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(stored->contains(QStringLiteral("google.user@example.com"))) << stored->toStdString();
  const std::optional<QString> token = keychainRead(AuthService::kAccessTokenKey);
  EXPECT_TRUE(token.has_value() && !token->isEmpty());
  EXPECT_TRUE(program.running());
}

}  // namespace
