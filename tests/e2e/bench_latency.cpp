// Latency of the main road (no test: it prints figures). For each default hotkey, several runs of
// key press -> transformed text in the window; from each, the stand-in's own answer time is taken
// away, and what is left is set against the sum of the fixed waits of the path that run took, as the
// program's log lines tell it.
//   scrivo-bench-latency [runs per hotkey] [--wayland [--invoke]]   (inside scripts/lib/desktop-session, as root)
// The press is the moment the combination's last key goes down, posted through XTest by this process
// (xdotool's start and its 12 ms between keys are not the program's). With --wayland the same road
// runs in a headless KWin session beside a native Wayland editor, and the keys go down and up through
// a RemoteDesktop keyboard of this process's own, which KWin takes as a user's: its shortcut for the
// program's portal binding fires at the press, and the program's wait for the release ends when the
// keys come up. With --invoke the press is KWin's invokeShortcut of the binding instead; that sends no
// release, so the program's wait ends at its limit (600 ms). GStreamer's registry is built
// before the program starts, as on a desktop where any GStreamer program has run once; with
// SCRIVO_BENCH_COLD_GSTREAMER set the program's first sound builds it. With SCRIVO_BENCH_LOG_DIR
// set, each run's log lines go to a file there.
#include <QCoreApplication>
#include <QDBusMessage>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <string_view>
#include <numeric>

#include "desktop_fixture.h"
#include "audio_backend.h"
#include "main_road.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "portal_keyboard.h"
#include "plugin_audio_players.h"
#include "support/async.h"
#include "support/native_text_window.h"
#include "support/percentile.h"
#include "support/wayland_session.h"

// After Qt's headers: Xlib defines names (Bool, Status) that Qt's headers use.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace scrivo::test;

namespace {
const QString kSelection = QStringLiteral("the launch moves to friday. please tell the team. we need the slides by thursday.");

// The fixed waits a run went through before the paste landed, read from the program's log since the
// press. A wait counts only where a line shows that its step ran, so the sum never exceeds what the
// run waited: the ratio below stays at 1 or above.
struct Path {
  int waitsMs = 0;
  QStringList steps;  // "name ms", in order
  void add(const char* name, int ms) {
    waitsMs += ms;
    steps.append(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(ms));
  }
  QString text() const { return steps.join(QStringLiteral(" + ")); }
};

Path pathOf(const QString& log) {
  const QString activated = QStringLiteral("Restored macOS frontmost app for synthetic input");
  const qsizetype copied = log.indexOf(QStringLiteral("macOS selection copy OK: len="));
  const bool nothingCopied = log.contains(QStringLiteral("macOS: no selected text copied."));
  const qsizetype readBack = log.indexOf(QStringLiteral("Clipboard verification successful"));
  Path path;
  // A press without a key release (--invoke): the copy waits for the release's limit.
  if (log.contains(QStringLiteral("The desktop reported no release of the shortcut's keys"))) path.add("release-limit", 600);
  // Five reads 30 ms apart when the clipboard held no text at the press.
  if (!log.contains(QStringLiteral("Preserved clipboard snapshot: "))) path.add("snapshot", 4 * 30);
  const qsizetype firstActivation = log.indexOf(activated);
  if (firstActivation >= 0 && (copied < 0 || firstActivation < copied)) path.add("activate", 180);
  if (copied >= 0 || nothingCopied) {
    path.add("before-copy", 280);
    path.add("copy-keys", 15);  // the runner holds Ctrl+C down this long
    path.add("polls", nothingCopied ? 30 * 75 : 75);  // at least one poll when the text came
  }
  if (log.contains(QStringLiteral("Using preserved clipboard text")) || log.contains(QStringLiteral("Restored preserved clipboard (")))
    path.add("write-back", 40);
  if (log.contains(QStringLiteral("Verifying AI response is in clipboard..."))) path.add("verify", 200);
  if (log.contains(QStringLiteral("Attempting to set clipboard again..."))) path.add("verify-again", 100);
  if (readBack >= 0) {
    path.add("read-back", 150);
    if (log.indexOf(activated, readBack) >= 0) path.add("activate", 180);
    path.add("before-paste", 220);  // the text lands on the key-down of Command+V
  }
  return path;
}

// The program's own steps of one run, from its trace log (SCRIVO_TRACE): each step's time since the
// press, and the fixed waits the program spends between the step before and this one.
struct Step {
  const char* name;
  const char* line;  // the log line that marks the step, searched after the step before
  int waitsBeforeMs;
  bool lastBefore = false;  // the last such line before the next step (the e-mail road asks twice)
};
const Step kSteps[] = {
    {"handler start", "Trace: hotkey handler start", 0},
    {"front window read", "Hotkey pressed: ", 0},
    {"snapshot read", "Trace: clipboard read", 0},
    {"target activated", "Restored macOS frontmost app for synthetic input", 180},
    {"copy keys posted", "Trace: copy keystroke posted", 280 + 15},
    {"copied text read", "macOS selection copy OK: len=", 75},  // per poll, counted below
    {"request sent", "Trace: request sent", 0},
    {"answer received", "Trace: answer received", 0, true},
    {"answer verified", "AI response immediately verified in clipboard", 200},
    {"read back", "Clipboard verification successful", 150},
    {"target activated", "Restored macOS frontmost app for synthetic input", 180},
    {"paste keys posted", "Trace: paste keystroke posted", 220 + 15},
};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));

struct Timeline {
  std::vector<double> sincePressMs;  // per step; -1 when its line did not come
  std::vector<int> waitsMs;          // the fixed waits between a step and the one before
};

double stampOf(const QString& line) {
  return line.startsWith(QLatin1Char('[')) ? line.mid(1, line.indexOf(QLatin1Char(']')) - 1).toDouble() : -1;
}

Timeline timelineOf(const QString& log, double pressMs) {
  const QStringList lines = log.split(QLatin1Char('\n'));
  Timeline timeline;
  qsizetype from = 0;
  for (int i = 0; i < kStepCount; ++i) {
    const Step& step = kSteps[i];
    qsizetype found = -1;
    for (qsizetype n = from; n < lines.size(); ++n)
      if (lines[n].contains(QLatin1String(step.line))) {
        found = n;
        break;
      }
    if (found >= 0 && step.lastBefore && i + 1 < kStepCount) {
      for (qsizetype n = found + 1; n < lines.size() && !lines[n].contains(QLatin1String(kSteps[i + 1].line)); ++n)
        if (lines[n].contains(QLatin1String(step.line))) found = n;
    }
    int waits = step.waitsBeforeMs;
    if (found >= 0 && std::string_view(step.name) == "copied text read") {
      // One poll interval before each clipboard read since the copy keys, the one that found it included.
      waits = 0;
      for (qsizetype n = from; n < found; ++n)
        if (lines[n].contains(QLatin1String("Trace: clipboard read"))) waits += step.waitsBeforeMs;
    }
    timeline.sincePressMs.push_back(found >= 0 ? stampOf(lines[found]) - pressMs : -1);
    timeline.waitsMs.push_back(waits);
    if (found >= 0) from = found + 1;
  }
  return timeline;
}

double monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Presses a combination in xdotool's words ("super+alt+shift+r") through XTest: the modifiers go
// down first, then the key; all are let go again. Answers the time the key went down, or -1.
class KeyPresser {
 public:
  KeyPresser() : display_(XOpenDisplay(nullptr)) {}
  ~KeyPresser() {
    if (display_) XCloseDisplay(display_);
  }
  KeyPresser(const KeyPresser&) = delete;
  KeyPresser& operator=(const KeyPresser&) = delete;

  double press(const QString& combination) {
    if (!display_) return -1;
    std::vector<KeyCode> codes;
    for (const QString& name : combination.split(QLatin1Char('+'))) {
      const KeyCode code = XKeysymToKeycode(display_, keysymOf(name));
      if (code == 0) return -1;
      codes.push_back(code);
    }
    for (size_t i = 0; i + 1 < codes.size(); ++i) XTestFakeKeyEvent(display_, codes[i], True, CurrentTime);
    XSync(display_, False);
    const double downAt = monotonicMs();
    XTestFakeKeyEvent(display_, codes.back(), True, CurrentTime);
    XFlush(display_);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) XTestFakeKeyEvent(display_, *code, False, CurrentTime);
    XSync(display_, False);
    return downAt;
  }

 private:
  static KeySym keysymOf(const QString& name) {
    if (name == u"super") return XK_Super_L;
    if (name == u"alt") return XK_Alt_L;
    if (name == u"shift") return XK_Shift_L;
    if (name == u"ctrl") return XK_Control_L;
    return XStringToKeysym(name.toLatin1().constData());
  }

  Display* display_;
};

struct Run {
  double totalMs;
  Path path;
  Timeline timeline;
};

struct Hotkey {
  const char* keys;
  const char* action;  // the name the desktop binds it by
  const char* type;
  const char* sentiment;
  bool fetchesStyle;  // e-mail replies fetch the reply style first: a second backend request
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The stand-in's answer time for one request: first byte minus request sent, on a warm connection;
// the fastest of five. curl's GET now and then waits 40 ms for a delayed acknowledgement that the
// program's own requests do not meet (its reply-style fetch takes 5-15 ms from the press), and a
// median of those took 40 ms off the e-mail hotkeys' own time.
double standinAnswerMs(const StandinBackend& backend, const QString& path, const QByteArray& method, const Json& body,
                       const QString& token) {
  std::vector<double> samples;
  for (int i = 0; i < 5; ++i) {
    QStringList arguments{QStringLiteral("-sS"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                          QStringLiteral("--cacert"), backend.caFile(), QStringLiteral("-X"), QString::fromLatin1(method),
                          QStringLiteral("-H"), QStringLiteral("Authorization: Bearer ") + token,
                          QStringLiteral("-w"), QStringLiteral("%{time_pretransfer} %{time_starttransfer}")};
    if (!body.is_null())
      arguments << QStringLiteral("-H") << QStringLiteral("Content-Type: application/json") << QStringLiteral("--data-binary")
                << QString::fromStdString(body.dump());
    arguments << backend.baseUrl() + path;
    const QStringList times = QString::fromUtf8(runProgram(QStringLiteral("/usr/bin/curl"), arguments).output).split(' ');
    if (times.size() == 2) samples.push_back((times[1].toDouble() - times[0].toDouble()) * 1000.0);
  }
  return samples.empty() ? 0 : *std::min_element(samples.begin(), samples.end());
}
// The press through the desktop: KWin's invokeShortcut of the program's portal binding, timed at the
// call (KWin emits the activation before it answers).
double invokeShortcut(const WaylandSession& session, const QString& action) {
  QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/component/scrivo"),
                                                     QStringLiteral("org.kde.kglobalaccel.Component"), QStringLiteral("invokeShortcut"));
  call << action;
  const double at = monotonicMs();
  return session.bus().call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage ? at : -1;
}

// The combination's keys down in order and up in reverse through the desktop, released at once as
// the X11 press does; timed when the last key goes down.
double pressOnTheDesktop(PortalKeyboard& keyboard, const QString& combination) {
  const QList<int> codes = PortalKeyboard::codesOf(combination);
  if (codes.isEmpty()) return -1;
  double at = -1;
  bool taken = true;
  for (int i = 0; i < codes.size(); ++i) {
    if (i == codes.size() - 1) at = monotonicMs();
    taken = keyboard.key(codes[i], true) && taken;
  }
  for (auto it = codes.crbegin(); it != codes.crend(); ++it) taken = keyboard.key(*it, false) && taken;
  return taken ? at : -1;
}

// The clipboard as a native Wayland program sets it.
void writeNativeClipboard(const WaylandSession& session, const QString& text) {
  runProgram(QStringLiteral("/usr/bin/wl-copy"), {QStringLiteral("--type"), QStringLiteral("text/plain;charset=utf-8"), text}, 10000,
             session.environment());
}

// The text window of a run: an X11 window of its own, or a native Wayland one in the KWin session.
class Target {
 public:
  explicit Target(const WaylandSession* session) {
    if (session) {
      native_ = std::make_unique<NativeTextWindow>(*session, kSelection);
      native_->waitForFocus();
      return;
    }
    // Not a class with "scrivo" in it: the program takes such a window for its own and then
    // activates no target, so the road would run without its two activations.
    x11_ = std::make_unique<TextWindow>(QStringLiteral("BenchTextTarget"), kSelection);
    runProgram(QStringLiteral("/usr/bin/xdotool"),
               {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--class"), QStringLiteral("BenchTextTarget"),
                QStringLiteral("windowactivate"), QStringLiteral("--sync")});
  }
  QString text() const { return native_ ? native_->text() : x11_->text(); }

 private:
  std::unique_ptr<TextWindow> x11_;
  std::unique_ptr<NativeTextWindow> native_;
};

// Per step: its time since the press, the time since the step before, the fixed waits in that
// time and what is left (the program's own time, or the stand-in's for the answer).
void printSteps(const char* title, const std::vector<Run>& runs) {
  if (runs.empty()) return;
  std::printf("\n%s, %zu run(s)\n%-20s %12s %10s %10s %10s\n", title, runs.size(), "step", "since press", "gap", "waits",
              "own");
  double before = 0;
  for (int i = 0; i < kStepCount; ++i) {
    std::vector<double> at;
    std::vector<double> waits;
    for (const Run& run : runs)
      if (run.timeline.sincePressMs[i] >= 0) {
        at.push_back(run.timeline.sincePressMs[i]);
        waits.push_back(run.timeline.waitsMs[i]);
      }
    if (at.empty()) {
      std::printf("%-20s %12s\n", kSteps[i].name, "-");
      continue;
    }
    const double now = median(at);
    const double wait = median(waits);
    std::printf("%-20s %9.1f ms %7.1f ms %7.0f ms %7.1f ms\n", kSteps[i].name, now, now - before, wait, now - before - wait);
    before = now;
  }
  std::vector<double> totals;
  for (const Run& run : runs) totals.push_back(run.totalMs);
  std::printf("%-20s %9.1f ms %7.1f ms\n", "text in the window", median(totals), median(totals) - before);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int runs = 5;
  bool wayland = false;
  bool invoke = false;
  for (const QString& argument : QCoreApplication::arguments().mid(1)) {
    if (argument == QLatin1String("--wayland"))
      wayland = true;
    else if (argument == QLatin1String("--invoke"))
      invoke = true;
    else
      runs = std::max(1, argument.toInt());
  }
  if (!haveDisplay()) {
    std::fprintf(stderr, "bench-latency: needs an X display with a window manager\n");
    return 2;
  }
  const bool coldGStreamer = !qEnvironmentVariableIsEmpty("SCRIVO_BENCH_COLD_GSTREAMER");
  if (!coldGStreamer) {
    // Builds the registry in this session's cache.
    if (auto* audio = scrivo::linux_platform::soundPlugin()->get<scrivo::linux_platform::AudioBackend>()) audio->missingElements();
  }
  KeyPresser keys;
  // Started before the stand-in: the session's programs end with it, after the program.
  std::unique_ptr<WaylandSession> session;
  if (wayland) {
    WaylandSession::Options options;
    options.secretService = true;  // KWallet would ask for a wallet
    session = std::make_unique<WaylandSession>(options);
    if (!session->error().isEmpty()) {
      std::fprintf(stderr, "bench-latency: no KWin session: %s\n", qPrintable(session->error()));
      return 2;
    }
  }
  StandinBackend backend;
  if (const QString failure = backend.start(); !failure.isEmpty()) {
    std::fprintf(stderr, "bench-latency: %s\n", qPrintable(failure));
    return 2;
  }
  SignedInUser user;
  const QString signInFailure = session ? signInThroughKeychain(backend, QStringLiteral("bench@example.com"), user, session->environment())
                                        : signInThroughKeychain(backend, QStringLiteral("bench@example.com"), user);
  if (const QString& failure = signInFailure; !failure.isEmpty()) {
    std::fprintf(stderr, "bench-latency: %s\n", qPrintable(failure));
    return 2;
  }
  ScrivoProgram scrivo;
  if (session) scrivo.joinSession(session->environment());
  scrivo.setEnvironment(QStringLiteral("SCRIVO_TRACE"), QStringLiteral("1"));
  scrivo.setPreference(QStringLiteral("macos_automatic_copy_paste_enabled"), true);
  scrivo.start(backend);
  if (!scrivo.waitForLog(QStringLiteral("Hotkeys are now ready to use!"), 90000)) {
    std::fprintf(stderr, "bench-latency: scrivo did not register its hotkeys; its log:\n%s\n",
                 qPrintable(scrivo.log().right(4000)));
    return 2;
  }
  // The first press comes once the program's start-up work has ended, as a user's first press would.
  scrivo.waitUntilQuiet(10000);

  std::unique_ptr<PortalKeyboard> desktopKeys;
  // Asked for once the desktop runs its outputs: KDE's portal shows none to choose from before.
  if (session && !invoke) {
    // The portal's requests keep their time limits on the platform's clock.
    scrivo::Platform::provide<scrivo::Clock>(std::make_shared<scrivo::SystemClock>());
    desktopKeys = std::make_unique<PortalKeyboard>(session->bus());
    if (const QString failure = desktopKeys->open(); !failure.isEmpty()) {
      std::fprintf(stderr, "bench-latency: no keyboard of the desktop: %s\n%s\n", qPrintable(failure), qPrintable(session->logs()));
      return 2;
    }
  }
  const Hotkey hotkeys[] = {{"super+alt+t", "rewrite", "rewrite", "", false},
                            {"super+alt+r", "email-reply-positive", "email_reply", "positive", true},
                            {"super+alt+shift+r", "email-reply-negative", "email_reply", "negative", true},
                            {"super+alt+s", "summarize", "summarize", "", false},
                            {"super+alt+e", "explain", "explain", "", false}};
  std::printf("session: %s\n", !session ? "X11 (press by XTest)"
                               : desktopKeys ? "Wayland (headless KWin, native editor, keys by a RemoteDesktop keyboard)"
                                             : "Wayland (headless KWin, native editor, press by invokeShortcut, no release)");
  std::printf("%-20s %10s %10s %10s %10s %10s %8s  %s\n", "hotkey", "press->text", "stand-in", "own", "waits", "overhead",
              "ratio", "path (fixed waits in ms)");
  int failures = 0;
  bool firstPress = true;
  std::vector<Run> firstRuns;
  std::vector<Run> warmRuns;
  QList<double> allTotals;
  for (const Hotkey& hotkey : hotkeys) {
    Json body{{"inputText", kSelection.toStdString()}, {"transformationType", hotkey.type}};
    if (*hotkey.sentiment) body["email_sentiment"] = hotkey.sentiment;
    double standin = standinAnswerMs(backend, QStringLiteral("/api/ai/transform"), "POST", body, user.accessToken);
    std::vector<Run> done;
    for (int run = 0; run < runs; ++run) {
      const Target window(session.get());
      if (session)
        writeNativeClipboard(*session, QStringLiteral("earlier clipboard text"));
      else
        writeClipboard(QStringLiteral("earlier clipboard text"));
      processEvents(300);
      backend.control("POST", QStringLiteral("clear-log"));
      const qsizetype logStart = scrivo.log().size();
      const double pressMs = desktopKeys ? pressOnTheDesktop(*desktopKeys, QString::fromLatin1(hotkey.keys))
                             : session   ? invokeShortcut(*session, QString::fromLatin1(hotkey.action))
                                         : keys.press(QString::fromLatin1(hotkey.keys));
      if (pressMs < 0) {
        std::fprintf(stderr, "bench-latency: cannot press %s\n", hotkey.keys);
        return 2;
      }
      const bool pasted = waitUntil([&] { return window.text() != kSelection && !window.text().isEmpty(); });
      const double elapsed = monotonicMs() - pressMs;
      if (!pasted) {
        ++failures;
        std::fprintf(stderr, "%s: nothing pasted\n", hotkey.keys);
        continue;
      }
      processEvents(1000);  // the program's last lines reach its log; it restores the clipboard meanwhile
      const QString runLog = scrivo.log().mid(logStart);
      if (const QString folder = qEnvironmentVariable("SCRIVO_BENCH_LOG_DIR"); !folder.isEmpty()) {
        QFile file(QStringLiteral("%1/%2-%3.log").arg(folder, QString::fromLatin1(hotkey.keys)).arg(run));
        if (file.open(QIODevice::WriteOnly)) file.write(QStringLiteral("[%1] press\n").arg(pressMs, 0, 'f', 3).toUtf8() + runLog.toUtf8());
      }
      done.push_back(Run{elapsed, pathOf(runLog), timelineOf(runLog, pressMs)});
      allTotals.append(elapsed);
      (firstPress ? firstRuns : warmRuns).push_back(done.back());
      firstPress = false;
      if (hotkey.fetchesStyle && run == 0) {
        // Time the style request the program made, as the stand-in answers it.
        for (const Json& entry : backend.control("GET", QStringLiteral("log")).body.value("data", Json::array())) {
          const QString path = QString::fromStdString(entry.value("path", ""));
          if (entry.value("method", "") == "GET" && path.startsWith(QStringLiteral("/api/")))
            standin += standinAnswerMs(backend, path, "GET", nullptr, user.accessToken);
        }
      }
    }
    if (done.empty()) continue;
    // The run of the median time stands for the hotkey, with its own path.
    std::sort(done.begin(), done.end(), [](const Run& a, const Run& b) { return a.totalMs < b.totalMs; });
    const Run& typical = done[done.size() / 2];
    const double own = typical.totalMs - standin;
    const int waits = typical.path.waitsMs;
    std::printf("%-20s %8.0f ms %7.1f ms %7.0f ms %7d ms %7.0f ms %8.3f  %s\n", hotkey.keys, typical.totalMs, standin, own,
                waits, own - waits, waits > 0 ? own / waits : 0.0, qPrintable(typical.path.text()));
    for (const Run& other : done)
      if (other.path.text() != typical.path.text())
        std::printf("%-20s %8.0f ms (another path: %s)\n", "", other.totalMs, qPrintable(other.path.text()));
  }
  std::printf("ratio = (press->text - stand-in) / fixed waits of the path the run took; the median of %d runs\n", runs);
  std::printf("press->text over all %lld runs (%s): median %.0f ms, p10 %.0f ms, p90 %.0f ms, min %.0f ms, max %.0f ms\n",
              static_cast<long long>(allTotals.size()), session ? "Wayland" : "X11", percentile(allTotals, 0.5),
              percentile(allTotals, 0.1), percentile(allTotals, 0.9), percentile(allTotals, 0), percentile(allTotals, 1));
  std::printf("GStreamer registry: %s\n", coldGStreamer ? "built by the program's first sound" : "built before the program started");
  printSteps("first press after the start", firstRuns);
  printSteps("warm presses (median of the later runs)", warmRuns);
  return failures ? 1 : 0;
}
