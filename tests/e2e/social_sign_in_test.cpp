// Social sign-in with the whole program: signed out, the real pointer presses "Google" on the sign-in
// screen; the program's browser hand-off goes through xdg-open to the desktop's https handler, which
// is headless Chromium registered in the test's own data and configuration homes; Chromium follows the
// stand-in's authorization page to the program's loopback server; the program exchanges the code,
// stores the session and shows the home screen. The other road: the authorization page sends the
// browser (a small script here) a scrivo:// link, which xdg-open hands to a second scrivo, which hands it
// to the running one.
#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <QTemporaryDir>
#include <QRect>
#include <algorithm>
#include <optional>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "linux_secure_storage.h"
#include "main_road.h"
#include "services/auth_service.h"
#include "support/async.h"
#include "support/headless_chromium.h"
#include "support/test_paths.h"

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
    ASSERT_TRUE(dir.isValid());
    const QString failure = backend.start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(signOutOfKeychain().isEmpty());
  }
  void TearDown() override { signOutOfKeychain(); }

  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QString dataHome() const { return path("data"); }

  // The program's desktop: its data home holds the handlers' entries; xdg-open takes its generic road,
  // the one that asks xdg-mime for the scheme's handler, and never another browser.
  void useTestDesktop() {
    program.setEnvironment(QStringLiteral("XDG_DATA_HOME"), dataHome());
    program.setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), QString());
    program.setEnvironment(QStringLiteral("DESKTOP_SESSION"), QString());
    program.setEnvironment(QStringLiteral("BROWSER"), QStringLiteral("/bin/false"));
  }

  // The entry `entryName` (in the data home's applications) made the default for https and http.
  void makeDefaultBrowser(const QString& entryName) {
    const QProcessEnvironment environment = program.environment();
    for (const char* scheme : {"x-scheme-handler/https", "x-scheme-handler/http"}) {
      const ProgramRun set = runProgram(QStringLiteral("/usr/bin/xdg-mime"),
                                        {QStringLiteral("default"), entryName, QString::fromLatin1(scheme)}, 30000, environment);
      ASSERT_EQ(set.exitCode, 0) << set.output.toStdString();
    }
    const ProgramRun query = runProgram(QStringLiteral("/usr/bin/xdg-mime"),
                                        {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/https")},
                                        30000, environment);
    ASSERT_EQ(query.output.trimmed(), entryName.toUtf8());
  }

  void writeDesktopEntry(const QString& entryName, const QString& name, const QString& exec, const QString& mimeTypes) {
    const QString applications = dataHome() + QStringLiteral("/applications");
    ASSERT_TRUE(QDir().mkpath(applications));
    QFile entry(applications + QLatin1Char('/') + entryName);
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nNoDisplay=true\nExec=%2 %u\nMimeType=%3\n")
                    .arg(name, exec, mimeTypes)
                    .toUtf8());
  }

  // Chromium as the https handler of the program's desktop.
  void registerBrowser(HeadlessChromium& chromium) {
    useTestDesktop();
    ASSERT_TRUE(chromium.writeDesktopEntry(dataHome()));
    ASSERT_NO_FATAL_FAILURE(makeDefaultBrowser(HeadlessChromium::desktopEntryName()));
  }

  // A browser that only follows the authorization page's redirect: a scrivo:// link goes to xdg-open,
  // a loopback one is fetched. It writes the URLs it saw to "browser-urls"; with a `gate`, it follows
  // the redirect only once that file exists. The program writes its own entry into the data home at
  // start-up and makes it the scrivo:// handler.
  void registerRedirectFollower(const QString& gate = {}) {
    useTestDesktop();
    const QString script = path("follow-redirect");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\n"
                              "unset LD_PRELOAD\n"
                              "echo \"$1\" >> '%1'\n"
                              "location=$(curl -s --max-time 30 --cacert '%2' -o /dev/null -w '%{redirect_url}' \"$1\")\n"
                              "echo \"$location\" >> '%1'\n"
                              "gate='%3'\n"
                              "if [ -n \"$gate\" ]; then n=0; while [ ! -e \"$gate\" ] && [ $n -lt 1200 ]; do sleep 0.1; n=$((n+1)); done; fi\n"
                              "case \"$location\" in\n"
                              "  scrivo://*) exec xdg-open \"$location\" ;;\n"
                              "  http://127.0.0.1:*) exec curl -s --max-time 30 -o /dev/null \"$location\" ;;\n"
                              "esac\n"
                              "exit 1\n")
                   .arg(path("browser-urls"), backend.caFile(), gate)
                   .toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    writeDesktopEntry(QStringLiteral("scrivo-test-redirects.desktop"), QStringLiteral("Scrivo test redirects"), script,
                      QStringLiteral("x-scheme-handler/https;x-scheme-handler/http;"));
    ASSERT_NO_FATAL_FAILURE(makeDefaultBrowser(QStringLiteral("scrivo-test-redirects.desktop")));
  }

  // Presses the item with the real pointer once its box has settled.
  void pressWithThePointer(const QString& objectName) {
    const std::optional<QRect> box = settledBoxOf(objectName);
    ASSERT_TRUE(box) << "no " << objectName.toStdString() << "; the window shows [" << dump.texts().join(" | ").toStdString()
                     << "], items [" << dump.itemBoxes().keys().join(" | ").toStdString() << "]; log:\n"
                     << program.log().right(6000).toStdString();
    const QString window = visibleWindow();
    ASSERT_FALSE(window.isEmpty());
    const int x = box->center().x();
    const int y = box->center().y();
    const ProgramRun click = runProgram(QStringLiteral("/usr/bin/xdotool"),
                                        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                                         QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                                         QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_EQ(click.exitCode, 0) << click.output.toStdString();
  }

  // Up to the loaded session: its notice fetches the providers again, and the buttons make way for
  // a spinner meanwhile, so a press before it could land on a button that is about to go.
  void startShowingTheWindow(const char* screenshot) {
    dump.attachTo(program);
    program.setEnvironment(QStringLiteral("SCRIVO_TEST_SCREENSHOT"),
                           buildDir() + QStringLiteral("/") + QString::fromLatin1(screenshot));
    program.start(backend);
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Auth state loaded: isAuthenticated=false"), 60000))
        << program.log().right(6000).toStdString();
  }

  // Signed in by `email`: the home screen shown, the sign-in screen gone, the session in the keychain.
  void expectSignedInOnHome(const char* email) {
    const bool home = waitUntil([&] { return dump.itemBoxes().contains(QStringLiteral("backendHomePage")); }, WaitClock::Stopped, 30000);
    EXPECT_TRUE(home) << "the window shows [" << dump.texts().join(" | ").toStdString() << "]; log:\n"
                      << program.log().right(6000).toStdString();
    // Once the sign-in screen has slid out.
    EXPECT_TRUE(waitUntil([&] { return !dump.texts().contains(QStringLiteral("Forgot password?")); }, WaitClock::Stopped, 10000));
    const std::optional<QString> stored = keychainRead(AuthService::kUserDataKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->contains(QString::fromLatin1(email))) << stored->toStdString();
    const std::optional<QString> token = keychainRead(AuthService::kAccessTokenKey);
    EXPECT_TRUE(token.has_value() && !token->isEmpty());
    EXPECT_TRUE(program.running());
  }

  // The item's box in the window once it has stayed in place for a moment.
  std::optional<QRect> settledBoxOf(const QString& objectName, int timeoutMs = 60000) {
    std::optional<QRect> box;
    std::optional<QRect> previous;
    int steady = 0;
    waitUntil([&] {
      const QHash<QString, QRect> boxes = dump.itemBoxes();
      box = boxes.contains(objectName) ? std::optional<QRect>(boxes.value(objectName)) : std::nullopt;
      steady = box && box == previous ? steady + 1 : 0;
      previous = box;
      processEvents(100);
      return steady >= 5;
    }, WaitClock::Stopped, timeoutMs);
    return steady >= 5 ? box : std::nullopt;
  }

  QString visibleWindow() {
    return mainWindowOf(program.pid());
  }

  QTemporaryDir dir;
  WindowDump dump{dir.path()};
  StandinBackend backend;
  ScrivoProgram program;
};

TEST_F(SocialSignInProgram, GoogleOnTheSignInScreenEndsOnHomeThroughTheBrowser) {
  SCRIVO_SKIP_WITHOUT_CHROMIUM();
  HeadlessChromium chromium(backend.spkiPin());
  chromium.keepScreenshotAs(buildDir() + QStringLiteral("/browser-program-success.png"));
  ASSERT_NO_FATAL_FAILURE(registerBrowser(chromium));
  ASSERT_NO_FATAL_FAILURE(startShowingTheWindow("window-social-sign-in.png"));
  ASSERT_NO_FATAL_FAILURE(pressWithThePointer(QStringLiteral("socialButton_google")));

  // xdg-open started the registered browser on the stand-in's authorization page.
  ASSERT_TRUE(waitUntil([&] { return chromium.ended(); }, WaitClock::Stopped, 90000))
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

  // Signed in, the window raised for the sign-in, one exchange.
  ASSERT_NO_FATAL_FAILURE(expectSignedInOnHome("google.user@example.com"));
  EXPECT_TRUE(program.waitForLog(QStringLiteral("bringDesktopWindowToFront: done (oauth-success)"), 10000))
      << program.log().right(6000).toStdString();
  EXPECT_EQ(backend.requestsTo(QStringLiteral("/auth/oauth/exchange")).size(), 1);
  EXPECT_EQ(backend.requestsTo(QStringLiteral("/oauth/google/authorize")).size(), 1);
}

TEST_F(SocialSignInProgram, ALinkOfTheSchemeReachesTheRunningProgramThroughASecondOne) {
  ASSERT_NO_FATAL_FAILURE(registerRedirectFollower());
  ASSERT_EQ(backend.control("POST", QStringLiteral("oauth-next"),
                            Json{{"provider", "google"}, {"outcome", "scheme"}, {"email", "scheme.user@example.com"}})
                .status,
            200);
  ASSERT_NO_FATAL_FAILURE(startShowingTheWindow("window-social-sign-in-scheme.png"));
  ASSERT_NO_FATAL_FAILURE(pressWithThePointer(QStringLiteral("socialButton_google")));

  // The browser got the authorization page's link of the scheme and gave it to xdg-open.
  ASSERT_TRUE(waitUntil([&] { return linesOf(path("browser-urls")).size() >= 2; }, WaitClock::Stopped, 60000))
      << "the browser did not run; log:\n" << program.log().right(6000).toStdString();
  const QStringList seen = linesOf(path("browser-urls"));
  EXPECT_TRUE(seen[0].startsWith(backend.baseUrl() + QStringLiteral("/oauth/google/authorize?"))) << seen[0].toStdString();
  EXPECT_TRUE(seen[1].startsWith(QStringLiteral("scrivo://oauth/auth/success?code="))) << seen[1].toStdString();

  ASSERT_NO_FATAL_FAILURE(expectSignedInOnHome("scheme.user@example.com"));
  EXPECT_EQ(backend.requestsTo(QStringLiteral("/auth/oauth/exchange")).size(), 1);
  // The program made its own entry the scheme's handler, and the second instance handed the link over.
  const ProgramRun handler = runProgram(QStringLiteral("/usr/bin/xdg-mime"),
                                        {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/scrivo")},
                                        30000, program.environment());
  EXPECT_EQ(handler.output.trimmed(), QByteArray("app.scrivo.Scrivo.desktop"));
  EXPECT_TRUE(program.waitForLog(QStringLiteral("bringDesktopWindowToFront: done (single-instance)"), 10000))
      << program.log().right(6000).toStdString();
}

// A listening TCP socket of the program or of a process it started (an inherited listener would
// answer just the same), read from the kernel's tables: the socket's inode among the processes' open
// files. ss names a socket's owner only when its scan of /proc meets the process, which a loaded
// machine can make it miss.
struct Listener {
  QString address;
  int port = 0;
};

QSet<qint64> processTree(qint64 root) {
  QHash<qint64, QList<qint64>> children;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    const qint64 pid = entry.toLongLong(&numeric);
    if (!numeric) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // "pid (name) state ppid ...": the name may hold blanks and parentheses.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1) children[fields[1].toLongLong()].append(pid);
  }
  QSet<qint64> tree{root};
  QList<qint64> pending{root};
  while (!pending.isEmpty())
    for (const qint64 child : children.value(pending.takeLast()))
      if (!tree.contains(child)) {
        tree.insert(child);
        pending.append(child);
      }
  return tree;
}

QSet<QString> socketInodesOf(const QSet<qint64>& pids) {
  QSet<QString> inodes;
  static const QRegularExpression socket(QStringLiteral("^socket:\\[([0-9]+)\\]$"));
  for (const qint64 pid : pids) {
    const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fdDir).entryList(QDir::System | QDir::NoDotAndDotDot)) {
      const auto match = socket.match(QFile::symLinkTarget(fdDir + QLatin1Char('/') + fd).section(QLatin1Char('/'), -1));
      if (match.hasMatch()) inodes.insert(match.captured(1));
    }
  }
  return inodes;
}

QList<Listener> listenersOf(qint64 pid) {
  const QSet<QString> inodes = socketInodesOf(processTree(pid));
  QList<Listener> listeners;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    for (const QString& line : linesOf(QString::fromLatin1(table))) {
      // "sl local rem st tx:rx tr:when retrnsmt uid timeout inode ...", addresses as hex "ADDR:PORT".
      const QStringList columns = line.simplified().split(QLatin1Char(' '));
      if (columns.size() < 10 || columns[3] != QLatin1String("0A") || !inodes.contains(columns[9])) continue;
      const QString address = columns[1].section(QLatin1Char(':'), 0, 0);
      Listener listener;
      listener.port = columns[1].section(QLatin1Char(':'), 1).toInt(nullptr, 16);
      if (address.size() == 8) {
        const quint32 raw = address.toUInt(nullptr, 16);  // the kernel's byte order: little-endian here
        listener.address = QStringLiteral("%1.%2.%3.%4").arg(raw & 0xff).arg((raw >> 8) & 0xff).arg((raw >> 16) & 0xff).arg(raw >> 24);
      } else {
        listener.address = address;
      }
      listeners.append(listener);
    }
  }
  return listeners;
}

QStringList programListeners(qint64 pid) {
  QStringList found;
  for (const Listener& l : listenersOf(pid)) found.append(QStringLiteral("%1:%2").arg(l.address).arg(l.port));
  return found;
}

// A local program or a page that found the port sends its own code while the user's flow waits, by
// the loopback server and by the scheme, without the flow's state or with a wrong one: no exchange,
// no sign-in, no text on the message bar. The user's own callback then signs in with one exchange that
// carries the verifier of the page's challenge, and afterwards nothing of the program listens.
TEST_F(SocialSignInProgram, ForgedCallbacksWhileTheUsersFlowWaitsAreRefused) {
  const QString gate = path("go");
  ASSERT_NO_FATAL_FAILURE(registerRedirectFollower(gate));
  ASSERT_NO_FATAL_FAILURE(startShowingTheWindow("window-social-sign-in-forged.png"));
  // Before the first flow nothing of the program listens.
  EXPECT_EQ(programListeners(program.pid()), QStringList()) << "a listener of the program before any sign-in";
  ASSERT_NO_FATAL_FAILURE(pressWithThePointer(QStringLiteral("socialButton_google")));
  ASSERT_TRUE(waitUntil([&] { return linesOf(path("browser-urls")).size() >= 2; }, WaitClock::Stopped, 60000))
      << "the browser did not run; log:\n" << program.log().right(6000).toStdString();
  const QUrlQuery page(QUrl(linesOf(path("browser-urls"))[0]));
  const QUrl callbackAddress(page.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
  const int port = callbackAddress.port();
  ASSERT_GT(port, 0) << callbackAddress.toString().toStdString();
  EXPECT_TRUE(programListeners(program.pid()).contains(QStringLiteral("127.0.0.1:%1").arg(port)))
      << "no listener of the program on port " << port << ": " << programListeners(program.pid()).join(QStringLiteral(", ")).toStdString();

  const QString loopback = QStringLiteral("http://127.0.0.1:%1").arg(port);
  const QStringList forgedTargets{QStringLiteral("/auth/success?code=forged-code"),
                                  QStringLiteral("/auth/success?code=forged-code&state=forged"),
                                  QStringLiteral("/auth/error?message=Attacker+text"),
                                  QStringLiteral("/auth/error?message=Attacker+text&state=forged")};
  for (const QString& target : forgedTargets) {
    const ProgramRun forged = runProgram(QStringLiteral("/usr/bin/curl"),
                                         {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                          QStringLiteral("-w"), QStringLiteral("%{http_code}"), loopback + target});
    EXPECT_EQ(forged.output, QByteArray("400")) << target.toStdString();
  }
  // By the scheme: a second launch hands the links to the running program.
  for (const QString& target : {forgedTargets[1], forgedTargets[0], forgedTargets[3]}) {
    const ProgramRun second = runProgram(runnerProgram(), {QStringLiteral("scrivo://oauth") + target}, 60000,
                                         program.environment());
    EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
  }
  const QString ignored = QStringLiteral("OAuth callback ignored: its state is not the pending sign-in's");
  EXPECT_TRUE(waitUntil([&] { return program.log().count(ignored) >= 7; }, WaitClock::Stopped, 30000)) << program.log().right(6000).toStdString();
  processEvents(500);
  EXPECT_TRUE(backend.requestsTo(QStringLiteral("/auth/oauth/exchange")).isEmpty());
  for (const char* text : {"Attacker text", "Social login failed", "OAuth code exchange failed"})
    EXPECT_FALSE(dump.texts().join(QLatin1Char('\n')).contains(QLatin1String(text))) << text;
  EXPECT_FALSE(program.log().contains(QStringLiteral("oauth-error")));
  EXPECT_TRUE(dump.itemBoxes().contains(QStringLiteral("socialButton_google")));

  // The user's own callback.
  QFile(gate).open(QIODevice::WriteOnly);
  ASSERT_NO_FATAL_FAILURE(expectSignedInOnHome("google.user@example.com"));
  const QList<Json> exchanges = backend.requestsTo(QStringLiteral("/auth/oauth/exchange"));
  ASSERT_EQ(exchanges.size(), 1);
  const Json body = Json::parse(exchanges[0].value("body", ""), nullptr, false);
  ASSERT_TRUE(body.is_object()) << exchanges[0].dump();
  const QByteArray verifier = QByteArray::fromStdString(body.value("code_verifier", ""));
  const QByteArray challenge = QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  EXPECT_GE(verifier.size(), 43);
  EXPECT_EQ(QString::fromLatin1(challenge), page.queryItemValue(QStringLiteral("code_challenge")));

  // Between flows nothing of the program listens: not the last flow's port, not the fallback ports.
  EXPECT_TRUE(waitUntil([&] { return programListeners(program.pid()).isEmpty(); }, WaitClock::Stopped, 10000))
      << "still a listener of the program: " << programListeners(program.pid()).join(QStringLiteral(", ")).toStdString()
      << "; log:\n" << program.log().right(4000).toStdString();
}

}  // namespace
