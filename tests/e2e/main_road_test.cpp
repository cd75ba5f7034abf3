// The main road end to end: a real key press in a real X11 text window ends in the stand-in's
// transformation pasted back, with the real program, the real Secret Service and the real X server.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>

#include "desktop_fixture.h"
#include "main_road.h"
#include "signed_in_program.h"
#include "support/async.h"
#include "x11_activation_channel.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {
const QString kTransformPath = QStringLiteral("/api/ai/transform");
const QString kCustomPath = QStringLiteral("/api/ai/custom-hotkey");
const QString kSelection = QStringLiteral("the launch moves to friday. please tell the team. we need the slides by thursday.");
const QString kAutomaticPaste = QStringLiteral("macos_automatic_copy_paste_enabled");
// A request ends 300 ms after its paste; the test's own steps after the paste take part of that.
constexpr int kPreviousRequestEndMs = 1000;

std::optional<SignedInBackend> suiteBackend;

QVariantMap frontApplication() {
  linux_platform::X11ActivationChannel channel;
  return channel.handle(QStringLiteral("captureFrontmostApplication"), {}).value.toMap();
}
QString front() { return frontApplication().value("bundleId").toString(); }

// The program's visible top-level window, or "".
QString visibleWindowOf(qint64 pid) { return visibleWindowsOf(pid).value(0); }

// How long the program may take to log a press it has taken.
constexpr int kPressTakenMs = 5000;

void press(const char* keys) {
  const ProgramRun run = runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
  ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
}

// The answer of the stand-in's latest transformation, from the user's history.
QString latestOutput() {
  const auto history = suiteBackend->backend().request("GET", QStringLiteral("/api/ai/history?page=1&limit=1"), nullptr,
                                                      suiteBackend->user().accessToken);
  if (!history.body.is_object() || history.body.value("history", Json::array()).empty()) return {};
  return QString::fromStdString(history.body["history"][0].value("outputText", ""));
}

// Whether `lines` appear in `log` in this order.
::testing::AssertionResult inOrder(const QString& log, const QStringList& lines) {
  qsizetype at = 0;
  for (const QString& line : lines) {
    const qsizetype found = log.indexOf(line, at);
    if (found < 0) return ::testing::AssertionFailure() << "missing or out of order: \"" << line.toStdString() << "\"";
    at = found + line.size();
  }
  return ::testing::AssertionSuccess();
}

class MainRoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { suiteBackend.emplace().start(QStringLiteral("road@example.com")); }
  static void TearDownTestSuite() { suiteBackend.reset(); }

  void SetUp() override { ASSERT_TRUE(suiteBackend->failure().isEmpty()) << suiteBackend->failure().toStdString(); }

  // Starts the program and waits until its main window is up.
  QString startScrivoWindow(const QString& program = {}) {
    scrivo.start(backend, program);
    QString window;
    EXPECT_TRUE(waitUntil([&] { return !(window = visibleWindowOf(scrivo.pid())).isEmpty(); }, WaitClock::Stopped, 60000))
        << "scrivo showed no window; its log:\n" << scrivo.log().right(6000).toStdString();
    return window;
  }

  // Starts the program for a signed-in user and waits until its hotkeys are registered.
  void startScrivo(bool automaticPaste) {
    ASSERT_TRUE(suiteBackend->userFailure().isEmpty()) << suiteBackend->userFailure().toStdString();
    scrivo.setPreference(kAutomaticPaste, automaticPaste);
    ASSERT_TRUE(signedIn.startAndAwait(QStringLiteral("Hotkeys are now ready to use!")));
    scrivo.waitUntilQuiet();
  }

  // A text window of the test's own, in front.
  std::unique_ptr<TextWindow> openWindow(const QString& text, bool selected = true) {
    auto window = std::make_unique<TextWindow>(QStringLiteral("MainRoadText"), text, selected);
    // This window, not the previous one of the same class still going away.
    EXPECT_TRUE(waitUntil([&] { return frontApplication().value("pid").toLongLong() == window->pid(); }, WaitClock::Stopped, 20000))
        << front().toStdString();
    return window;
  }

  // Presses the keys and waits for exactly one request of the stand-in to `path`. As it starts the
  // program grabs its hotkeys anew more than once, and a press between an ungrab and the grab after it
  // reaches the window in front: as a user would, the case presses again when the program logged no
  // press. A press that several tries in a row lose fails.
  Json pressAndAwaitRequest(const char* keys, const QString& path) {
    backend.control("POST", QStringLiteral("clear-log"));
    logBefore = scrivo.log().size();
    const auto taken = [&] { return logSincePress().contains(QStringLiteral("hotkey pressed"), Qt::CaseInsensitive); };
    for (int attempt = 0; attempt < 4; ++attempt) {
      press(keys);
      if (waitUntil(taken, WaitClock::Stopped, kPressTakenMs)) break;
    }
    QList<Json> requests;
    const bool arrived = waitUntil([&] { return !(requests = backend.requestsTo(path)).isEmpty(); });
    EXPECT_TRUE(arrived) << "no request to " << path.toStdString() << " after " << keys << "; scrivo's log:\n"
                         << logSincePress().toStdString();
    if (!arrived) return nullptr;
    return Json::parse(requests.front().value("body", "{}"), nullptr, false);
  }

  // Called once the press's flow has ended: it sent one request, not more.
  void expectOneRequestTo(const QString& path) { EXPECT_EQ(backend.requestsTo(path).size(), 1) << path.toStdString(); }

  QString logSincePress() { return scrivo.log().mid(logBefore); }

  // No window dump: nothing here reads the window, and its walks every 200 ms would only load the
  // interface thread that the presses run on.
  SignedInProgram signedIn{*suiteBackend, SignedInProgram::Dump::None};
  StandinBackend& backend = signedIn.backend();
  ScrivoProgram& scrivo = signedIn.program();
  qsizetype logBefore = 0;
};

TEST_F(MainRoadTest, TheProgramIsATrayApplicationWithItsMainWindow) {
  // Signed out: the home screen asks before a close ends the program (its own test shows that), and
  // a close that came before or after the home screen was up would test either.
  ASSERT_TRUE(signOutOfKeychain().isEmpty());
  struct SessionBack {
    ~SessionBack() { EXPECT_TRUE(storeInKeychain(suiteBackend->user()).isEmpty()); }
  } sessionBack;
  const QString window = startScrivoWindow();
  ASSERT_FALSE(window.isEmpty());
  // A close hides the window to the tray once there is one; the case acts once the start has ended,
  // so that no showing of the window anew puts the skips back for the program.
  ASSERT_TRUE(scrivo.waitForLog(QStringLiteral("System tray initialized successfully"), 60000)) << scrivo.log().right(4000).toStdString();
  scrivo.waitUntilQuiet();
  const ProgramRun state = runProgram(QStringLiteral("/usr/bin/xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
  EXPECT_TRUE(state.output.contains("_NET_WM_STATE_SKIP_TASKBAR")) << state.output.toStdString();
  EXPECT_TRUE(state.output.contains("_NET_WM_STATE_SKIP_PAGER")) << state.output.toStdString();
  const ProgramRun geometry = runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("getwindowgeometry"), window});
  EXPECT_TRUE(geometry.output.contains("Geometry: 1000x700")) << geometry.output.toStdString();

  // Something takes the window's states away; the program puts the skips back.
  runProgram(QStringLiteral("/usr/bin/xprop"), {QStringLiteral("-id"), window, QStringLiteral("-remove"), QStringLiteral("_NET_WM_STATE")});
  {
    auto other = openWindow(QStringLiteral("elsewhere"));
    ASSERT_EQ(runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}).exitCode, 0);
    EXPECT_TRUE(waitUntil([&] {
      return runProgram(QStringLiteral("/usr/bin/xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")})
          .output.contains("_NET_WM_STATE_SKIP_TASKBAR");
    }, WaitClock::Stopped, 20000));
  }

  // Closed through the window manager, the window goes and the program stays.
  const ProgramRun close = runProgram(QStringLiteral("/usr/bin/xdotool"),
                                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                                       QStringLiteral("key"), QStringLiteral("alt+F4")});
  EXPECT_EQ(close.exitCode, 0) << close.output.toStdString();
  EXPECT_TRUE(waitUntil([&] { return visibleWindowOf(scrivo.pid()).isEmpty(); }, WaitClock::Stopped, 30000));
  // Still there and answering: a second launch hands over and the window comes back.
  const ProgramRun second = runProgram(runnerProgram(), {}, 60000, scrivo.environment());
  EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
  EXPECT_TRUE(waitUntil([&] { return !visibleWindowOf(scrivo.pid()).isEmpty(); }, WaitClock::Stopped, 10000)) << scrivo.log().right(3000).toStdString();
  EXPECT_TRUE(scrivo.running()) << scrivo.log().right(3000).toStdString();
}

// One frame: no decoration of the window manager around the program's own title bar.
TEST_F(MainRoadTest, TheWindowHasNoSystemFrame) {
  const QString window = startScrivoWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(scrivo.waitForLog(QStringLiteral("UI Builder: Showing BackendHomePage"), 90000)) << scrivo.log().right(4000).toStdString();
  const ProgramRun extents =
      runProgram(QStringLiteral("/usr/bin/xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
  EXPECT_TRUE(extents.output.contains("= 0, 0, 0, 0") || extents.output.contains("not found")) << extents.output.toStdString();
}

// With a real tray host (trayer, an XEmbed tray at the top right), one left click on the icon opens
// the menu a moment later, without a second click.
TEST_F(MainRoadTest, ASingleLeftClickOnTheTrayIconOpensTheMenu) {
  const TrayHost host;
  ASSERT_TRUE(host.started());
  const QString window = startScrivoWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(scrivo.waitForLog(QStringLiteral("Hotkeys are now ready to use!"), 90000)) << scrivo.log().right(4000).toStdString();
  const QString display = QString::fromUtf8(runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("getdisplaygeometry")}).output);
  const int width = display.section(u' ', 0, 0).toInt();
  ASSERT_GT(width, 0) << display.toStdString();
  const QStringList before = QString::fromUtf8(runProgram(QStringLiteral("/usr/bin/xdotool"),
                                                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                           QStringLiteral("--pid"), QString::number(scrivo.pid())})
                                                   .output)
                                 .split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("mousemove"), QString::number(width - 12),
                                                            QStringLiteral("12"), QStringLiteral("click"), QStringLiteral("1")})
                .exitCode,
            0);
  QStringList now;
  EXPECT_TRUE(waitUntil([&] {
    now = QString::fromUtf8(runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                            QStringLiteral("--pid"), QString::number(scrivo.pid())})
                                .output)
              .split(u'\n', Qt::SkipEmptyParts);
    return now.size() > before.size();
  }, WaitClock::Stopped, 30000)) << "windows before [" << before.join(' ').toStdString() << "], after [" << now.join(' ').toStdString() << "]";
  runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
}

TEST_F(MainRoadTest, InstalledProgramTakesSchemeLinksThroughTheRunningInstance) {
  QTemporaryDir prefix;
  const ProgramRun install = runProgram(cmakeProgram(),
                                        {QStringLiteral("--install"), buildDir(),
                                         QStringLiteral("--prefix"), prefix.path()}, 120000);
  ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
  const QString program = prefix.filePath(QStringLiteral("bin/scrivo"));
  const QString desktopFile = prefix.filePath(QStringLiteral("share/applications/app.scrivo.Scrivo.desktop"));
  ASSERT_TRUE(QFile::exists(program));
  ASSERT_TRUE(QFile::exists(prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/scrivo.svg"))));
  QFile entry(desktopFile);
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  const QByteArray entryText = entry.readAll();
  EXPECT_TRUE(entryText.contains("MimeType=x-scheme-handler/scrivo;"));
  EXPECT_TRUE(entryText.contains(program.toUtf8())) << entryText.toStdString();
  // Desktops that honour D-Bus activation hand links to the running program over the session bus.
  EXPECT_TRUE(entryText.contains("\nDBusActivatable=true\n")) << entryText.toStdString();
  QFile service(prefix.filePath(QStringLiteral("share/dbus-1/services/app.scrivo.Scrivo.service")));
  ASSERT_TRUE(service.open(QIODevice::ReadOnly));
  EXPECT_EQ(service.readAll(), "[D-BUS Service]\nName=app.scrivo.Scrivo\nExec=" + program.toUtf8() + "\n");

  // The desktop file registered for the scheme in a data home of the test's own.
  QTemporaryDir dataHome;
  QDir().mkpath(dataHome.filePath(QStringLiteral("applications")));
  ASSERT_TRUE(QFile::copy(desktopFile, dataHome.filePath(QStringLiteral("applications/app.scrivo.Scrivo.desktop"))));
  QProcessEnvironment environment = scrivo.environment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
  environment.remove(QStringLiteral("BROWSER"));
  const ProgramRun registered = runProgram(QStringLiteral("/usr/bin/xdg-mime"),
                                           {QStringLiteral("default"), QStringLiteral("app.scrivo.Scrivo.desktop"),
                                            QStringLiteral("x-scheme-handler/scrivo")}, 30000, environment);
  ASSERT_EQ(registered.exitCode, 0) << registered.output.toStdString();
  const ProgramRun query = runProgram(QStringLiteral("/usr/bin/xdg-mime"),
                                      {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/scrivo")},
                                      30000, environment);
  EXPECT_EQ(query.output.trimmed(), "app.scrivo.Scrivo.desktop");

  // The installed program runs from the prefix, with the library of the prefix.
  ASSERT_FALSE(startScrivoWindow(program).isEmpty());
  EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(scrivo.pid())).canonicalFilePath(), QFileInfo(program).canonicalFilePath());
  QFile maps(QStringLiteral("/proc/%1/maps").arg(scrivo.pid()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  EXPECT_TRUE(maps.readAll().contains(QFileInfo(prefix.filePath(QStringLiteral("lib/libscrivo-app.so"))).canonicalFilePath().toUtf8()));

  // A link opened while another window is in front reaches the running instance, which comes forward.
  auto window = openWindow(QStringLiteral("some text"));
  const ProgramRun opened = runProgram(QStringLiteral("/usr/bin/xdg-open"),
                                       {QStringLiteral("scrivo://reset-password?token=t")}, 60000, environment);
  EXPECT_EQ(opened.exitCode, 0) << opened.output.toStdString();
  EXPECT_TRUE(opened.output.contains("Forwarded to existing Scrivo instance: scrivo://reset-password"))
      << opened.output.toStdString();
  EXPECT_TRUE(waitUntil([&] { return frontApplication().value("pid").toLongLong() == scrivo.pid(); }, WaitClock::Stopped, 10000))
      << frontApplication().value("bundleId").toString().toStdString();
  EXPECT_TRUE(scrivo.running());
  // A launch that did not hand over and end is a second instance: it goes with the test.
  const QString installed = QFileInfo(program).canonicalFilePath();
  for (const QString& procEntry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool isPid = false;
    const qint64 pid = procEntry.toLongLong(&isPid);
    if (!isPid || pid == scrivo.pid()) continue;
    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() != installed) continue;
    ADD_FAILURE() << "a second instance kept running: pid " << pid;
    ::kill(static_cast<pid_t>(pid), SIGKILL);
  }
}

// Run from the build tree with nothing installed: the program writes its own entry and makes it the
// scheme's handler without starting a helper program, and a link opened with xdg-open reaches it.
TEST_F(MainRoadTest, FromTheBuildTreeASchemeLinkReachesTheProgramThatRegisteredItself) {
  QTemporaryDir traces;
  const QString trace = traces.filePath(QStringLiteral("execs"));
  const QString wrapper = traces.filePath(QStringLiteral("traced-scrivo"));
  QFile script(wrapper);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\nexec /usr/bin/strace -f -qq -e trace=execve -o '%1' '%2' \"$@\"\n")
                   .arg(trace, runnerProgram())
                   .toUtf8());
  script.close();
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  scrivo.setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), QString());
  scrivo.setEnvironment(QStringLiteral("DESKTOP_SESSION"), QString());
  scrivo.start(backend, wrapper);
  ASSERT_TRUE(scrivo.waitForLog(QStringLiteral("Registered scrivo:// URL scheme for OAuth handoff"), 60000))
      << scrivo.log().right(6000).toStdString();

  const QString entry = scrivo.environment().value(QStringLiteral("XDG_DATA_HOME")) +
                        QStringLiteral("/applications/app.scrivo.Scrivo.desktop");
  QFile written(entry);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << entry.toStdString();
  EXPECT_TRUE(written.readAll().contains("\nExec=" + QFileInfo(runnerProgram()).canonicalFilePath().toUtf8() + " %u\n"));

  QProcessEnvironment environment = scrivo.environment();
  environment.remove(QStringLiteral("BROWSER"));
  const ProgramRun opened = runProgram(QStringLiteral("/usr/bin/xdg-open"),
                                       {QStringLiteral("scrivo://reset-password?token=t")}, 60000, environment);
  EXPECT_EQ(opened.exitCode, 0) << opened.output.toStdString();
  EXPECT_TRUE(opened.output.contains("Forwarded to existing Scrivo instance: scrivo://reset-password"))
      << opened.output.toStdString();

  QFile execs(trace);
  ASSERT_TRUE(execs.open(QIODevice::ReadOnly));
  const QString started = QString::fromUtf8(execs.readAll());
  EXPECT_TRUE(started.contains(QStringLiteral("execve(\"") + runnerProgram()))
      << started.toStdString();
  for (const char* helper : {"xdg-mime", "xprop", "dbus-send"})
    EXPECT_FALSE(started.contains(QStringLiteral("/") + QString::fromLatin1(helper) + QStringLiteral("\""))) << helper << "\n"
                                                                                                       << started.toStdString();
}

TEST_F(MainRoadTest, EachDefaultHotkeyPastesTheTransformationOfTheSelection) {
  ASSERT_NO_FATAL_FAILURE(startScrivo(true));
  const DefaultHotkey hotkeys[] = {
      {"super+alt+t", "rewrite", ""},
      {"super+alt+r", "email_reply", "positive"},
      {"super+alt+shift+r", "email_reply", "negative"},
      {"super+alt+s", "summarize", ""},
      {"super+alt+e", "explain", ""},
  };
  std::unique_ptr<TextWindow> window;
  for (const DefaultHotkey& hotkey : hotkeys) {
    SCOPED_TRACE(hotkey.keys);
    // The previous window goes only once this one is in front: the window manager then has no focus
    // to hand back to the program's own window.
    window = openWindow(kSelection);
    // The negative reply's handler captures nothing: it copies from the target the request before
    // left, until that request has ended and forgotten it, 300 ms after its paste.
    if (std::string(hotkey.sentiment) == "negative") holdStill(kPreviousRequestEndMs);
    const Json body = pressAndAwaitRequest(hotkey.keys, kTransformPath);
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body.value("inputText", ""), kSelection.toStdString());
    EXPECT_EQ(body.value("transformationType", ""), hotkey.transformationType);
    EXPECT_EQ(body.value("email_sentiment", ""), hotkey.sentiment);

    const QString output = latestOutput();
    ASSERT_FALSE(output.isEmpty());
    EXPECT_TRUE(waitUntil([&] { return window->text() == output; }, WaitClock::Stopped, 10000))
        << "window holds: " << window->text().toStdString() << "\nexpected: " << output.toStdString();
    // After a posted paste the answer stays on the clipboard.
    EXPECT_TRUE(waitUntil([&] { return readClipboard() == output; })) << readClipboard().toStdString();
    expectOneRequestTo(kTransformPath);

    const bool negative = std::string(hotkey.sentiment) == "negative";
    // The window is another program's: it is taken as the target (at the press, or by the
    // transformer for the negative reply, whose handler captures nothing), and activated before the
    // copy and, once the answer is on the clipboard, before the paste.
    const QString target = QStringLiteral("pid=%1 bundleId=MainRoadText").arg(window->pid());
    const QString captured = QStringLiteral("Captured macOS frontmost app ") + target;
    const QString activated = QStringLiteral("Restored macOS frontmost app for synthetic input (") + target + u')';
    QStringList expected{negative ? QStringLiteral("Negative email reply hotkey pressed") : captured,
                         negative ? QStringLiteral("Starting text transformation from hotkey: ") : QStringLiteral("Hotkey pressed: "),
                         negative ? captured : QStringLiteral("Starting text transformation from hotkey: "),
                         activated,
                         QStringLiteral("macOS selection copy OK: len=") + QString::number(kSelection.size()),
                         QStringLiteral("Sending to backend AI service..."),
                         QStringLiteral("Clipboard verification successful - AI response is in clipboard"),
                         activated};
    EXPECT_TRUE(inOrder(logSincePress(), expected)) << logSincePress().toStdString();
    // The user's text never reaches the log.
    EXPECT_FALSE(logSincePress().contains(kSelection));
  }
  EXPECT_TRUE(scrivo.running());
}

TEST_F(MainRoadTest, WithAutomaticPasteOffTheAnswerWaitsOnTheClipboard) {
  ASSERT_NO_FATAL_FAILURE(startScrivo(false));
  auto window = openWindow(kSelection);
  const Json body = pressAndAwaitRequest("super+alt+t", kTransformPath);
  ASSERT_TRUE(body.is_object());
  const QString output = latestOutput();
  ASSERT_FALSE(output.isEmpty());
  EXPECT_TRUE(waitUntil([&] { return readClipboard() == output; }, WaitClock::Stopped, 10000)) << readClipboard().toStdString();
  // The flow ends with that line: nothing was pasted.
  ASSERT_TRUE(scrivo.waitForLog(QStringLiteral("Result stays in clipboard."), 10000)) << logSincePress().toStdString();
  EXPECT_EQ(window->text(), kSelection);
  expectOneRequestTo(kTransformPath);
}

TEST_F(MainRoadTest, WithNothingSelectedTheClipboardTextIsTransformed) {
  ASSERT_NO_FATAL_FAILURE(startScrivo(true));
  const QString clipboardText = QStringLiteral("notes from the clipboard. they were copied earlier.");
  const QString windowText = QStringLiteral("cursor here");
  auto window = openWindow(windowText, false);
  writeClipboard(clipboardText);
  ASSERT_TRUE(waitUntil([&] { return readClipboard() == clipboardText; }));

  const Json body = pressAndAwaitRequest("super+alt+t", kTransformPath);
  ASSERT_TRUE(body.is_object());
  EXPECT_EQ(body.value("inputText", ""), clipboardText.toStdString());
  const QString output = latestOutput();
  ASSERT_FALSE(output.isEmpty());
  // Pasted at the cursor, the window's own text kept.
  EXPECT_TRUE(waitUntil([&] { return window->text().contains(output); }, WaitClock::Stopped, 10000)) << window->text().toStdString();
  EXPECT_TRUE(window->text().contains(windowText));
  expectOneRequestTo(kTransformPath);
  EXPECT_TRUE(inOrder(logSincePress(), {QStringLiteral("macOS: no selected text copied."),
                                        QStringLiteral("Using preserved clipboard text (no active selection): ") +
                                            QString::number(clipboardText.size())}))
      << logSincePress().toStdString();
  // No macOS tool or framework was tried on the way, from the start to the pasted answer.
  for (const char* macos : {"/usr/bin/swift", "/System/Library", "osascript", "afplay"})
    EXPECT_FALSE(scrivo.log().contains(QString::fromLatin1(macos))) << macos;
}

// The selection is the clipboard's text already: the copy changes nothing on the clipboard, so after
// its wait the clipboard's text is taken, and the answer still replaces the selection.
TEST_F(MainRoadTest, ASelectionThatIsAlsoOnTheClipboardIsReplaced) {
  ASSERT_NO_FATAL_FAILURE(startScrivo(true));
  auto window = openWindow(kSelection);
  writeClipboard(kSelection);
  ASSERT_TRUE(waitUntil([&] { return readClipboard() == kSelection; }));

  const Json body = pressAndAwaitRequest("super+alt+t", kTransformPath);
  ASSERT_TRUE(body.is_object());
  EXPECT_EQ(body.value("inputText", ""), kSelection.toStdString());
  const QString output = latestOutput();
  ASSERT_FALSE(output.isEmpty());
  EXPECT_TRUE(waitUntil([&] { return window->text() == output; }, WaitClock::Stopped, 10000))
      << "window holds: " << window->text().toStdString() << "\nexpected: " << output.toStdString();
  EXPECT_TRUE(inOrder(logSincePress(), {QStringLiteral("Using preserved clipboard text (no active selection): ") +
                                            QString::number(kSelection.size())}))
      << logSincePress().toStdString();
  expectOneRequestTo(kTransformPath);
}

TEST_F(MainRoadTest, ABackendRefusalLeavesTheSelectionAlone) {
  ASSERT_NO_FATAL_FAILURE(startScrivo(true));
  auto window = openWindow(kSelection);
  backend.control("POST", QStringLiteral("fail"),
                  Json{{"path", kTransformPath.toStdString()},
                       {"status", 503},
                       {"body", Json{{"success", false}, {"message", "AI service unavailable"}}}});
  const Json body = pressAndAwaitRequest("super+alt+t", kTransformPath);
  ASSERT_TRUE(body.is_object());
  ASSERT_TRUE(waitUntil([&] { return logSincePress().contains(QStringLiteral("AI transformation error: ")); }, WaitClock::Stopped, 10000))
      << logSincePress().toStdString();
  EXPECT_EQ(window->text(), kSelection);
  expectOneRequestTo(kTransformPath);
  EXPECT_FALSE(logSincePress().contains(QStringLiteral("Clipboard verification successful"))) << logSincePress().toStdString();
  EXPECT_TRUE(scrivo.running());
}

TEST_F(MainRoadTest, ACustomHotkeyRunsItsOwnPrompt) {
  const auto created = backend.request("POST", QStringLiteral("/api/hotkeys"),
                                       Json{{"name", "Shout"},
                                            {"key_combination", "ctrl+alt+k"},
                                            {"action_type", "custom_prompt"},
                                            {"prompt_template", "Make it loud: {{text}}"},
                                            {"settings", Json::object()}},
                                       signedIn.user().accessToken);
  ASSERT_EQ(created.status, 201) << created.body.dump();
  const Json id = created.body["data"]["id"];

  ASSERT_NO_FATAL_FAILURE(startScrivo(true));
  ASSERT_TRUE(scrivo.waitForLog(QStringLiteral("Custom hotkey registered: "), 30000)) << scrivo.log().toStdString();
  auto window = openWindow(kSelection);
  const Json body = pressAndAwaitRequest("ctrl+alt+k", kCustomPath);
  ASSERT_TRUE(body.is_object());
  EXPECT_EQ(body.value("clipboardText", ""), kSelection.toStdString());
  EXPECT_EQ(QString::fromStdString(body.value("hotkeyId", Json()).dump()).remove('"'),
            QString::fromStdString(id.dump()).remove('"'));
  EXPECT_TRUE(backend.requestsTo(kTransformPath).isEmpty());

  const QString output = latestOutput();
  ASSERT_FALSE(output.isEmpty());
  EXPECT_TRUE(waitUntil([&] { return window->text() == output; }, WaitClock::Stopped, 10000)) << window->text().toStdString();
  EXPECT_TRUE(logSincePress().contains(QStringLiteral("Executing custom hotkey by ID: "))) << logSincePress().toStdString();
  expectOneRequestTo(kCustomPath);
}

// A machine without the GStreamer plug-ins: the program says so once and the transformation is
// pasted all the same, without its sound.
TEST_F(MainRoadTest, WithoutTheGStreamerElementsATransformationCompletesSilently) {
  QTemporaryDir gstreamer;
  ASSERT_TRUE(gstreamer.isValid());
  QDir().mkpath(gstreamer.filePath(QStringLiteral("plugins")));
  scrivo.setEnvironment(QStringLiteral("GST_PLUGIN_SYSTEM_PATH"), gstreamer.filePath(QStringLiteral("plugins")));
  scrivo.setEnvironment(QStringLiteral("GST_PLUGIN_PATH"), gstreamer.filePath(QStringLiteral("plugins")));
  scrivo.setEnvironment(QStringLiteral("GST_REGISTRY"), gstreamer.filePath(QStringLiteral("registry.bin")));
  ASSERT_NO_FATAL_FAILURE(startScrivo(true));
  auto window = openWindow(kSelection);
  const Json body = pressAndAwaitRequest("super+alt+t", kTransformPath);
  ASSERT_TRUE(body.is_object());
  const QString output = latestOutput();
  ASSERT_FALSE(output.isEmpty());
  EXPECT_TRUE(waitUntil([&] { return window->text() == output; }, WaitClock::Stopped, 10000)) << window->text().toStdString();
  expectOneRequestTo(kTransformPath);
  const QString soundOff = QStringLiteral("Sound is off: GStreamer elements not installed: ");
  EXPECT_TRUE(scrivo.waitForLog(soundOff, 10000)) << scrivo.log().right(6000).toStdString();
  EXPECT_EQ(scrivo.log().count(soundOff), 1) << scrivo.log().right(6000).toStdString();
  EXPECT_TRUE(scrivo.running());
}

}  // namespace
