// Latency of the main road (no test: it prints figures). For each default hotkey, several runs of
// key press -> transformed text in the window; from each, the stand-in's own answer time is taken
// away, and what is left is set against the sum of the fixed waits of the path that run took, as the
// program's log lines tell it.
//   scrivo-bench-latency [runs per hotkey]   (inside scripts/lib/desktop-session, as root)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "desktop_fixture.h"
#include "main_road.h"
#include "support/async.h"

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

struct Run {
  double totalMs;
  Path path;
};

struct Hotkey {
  const char* keys;
  const char* type;
  const char* sentiment;
  bool fetchesStyle;  // e-mail replies fetch the reply style first: a second backend request
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The stand-in's answer time for one request: first byte minus request sent, on a warm connection.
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
  return median(samples);
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  if (!haveDisplay()) {
    std::fprintf(stderr, "bench-latency: needs an X display with a window manager\n");
    return 2;
  }
  StandinBackend backend;
  if (const QString failure = backend.start(); !failure.isEmpty()) {
    std::fprintf(stderr, "bench-latency: %s\n", qPrintable(failure));
    return 2;
  }
  SignedInUser user;
  if (const QString failure = signInThroughKeychain(backend, QStringLiteral("bench@example.com"), user); !failure.isEmpty()) {
    std::fprintf(stderr, "bench-latency: %s\n", qPrintable(failure));
    return 2;
  }
  ScrivoProgram scrivo;
  scrivo.setPreference(QStringLiteral("macos_automatic_copy_paste_enabled"), true);
  scrivo.start(backend);
  if (!scrivo.waitForLog(QStringLiteral("Hotkeys are now ready to use!"), 90000)) {
    std::fprintf(stderr, "bench-latency: scrivo did not register its hotkeys; its log:\n%s\n",
                 qPrintable(scrivo.log().right(4000)));
    return 2;
  }

  const Hotkey hotkeys[] = {{"super+alt+t", "rewrite", "", false},
                            {"super+alt+r", "email_reply", "positive", true},
                            {"super+alt+shift+r", "email_reply", "negative", true},
                            {"super+alt+s", "summarize", "", false},
                            {"super+alt+e", "explain", "", false}};
  std::printf("%-20s %10s %10s %10s %10s %10s %8s  %s\n", "hotkey", "press->text", "stand-in", "own", "waits", "overhead",
              "ratio", "path (fixed waits in ms)");
  int failures = 0;
  for (const Hotkey& hotkey : hotkeys) {
    Json body{{"inputText", kSelection.toStdString()}, {"transformationType", hotkey.type}};
    if (*hotkey.sentiment) body["email_sentiment"] = hotkey.sentiment;
    double standin = standinAnswerMs(backend, QStringLiteral("/api/ai/transform"), "POST", body, user.accessToken);
    std::vector<Run> done;
    for (int run = 0; run < runs; ++run) {
      TextWindow window(QStringLiteral("ScrivoBenchText"), kSelection);
      runProgram(QStringLiteral("/usr/bin/xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--class"), QStringLiteral("ScrivoBenchText"),
                  QStringLiteral("windowactivate"), QStringLiteral("--sync")});
      writeClipboard(QStringLiteral("earlier clipboard text"));
      processEvents(300);
      backend.control("POST", QStringLiteral("clear-log"));
      const qsizetype logStart = scrivo.log().size();
      QElapsedTimer timer;
      timer.start();
      runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("key"), QString::fromLatin1(hotkey.keys)});
      const bool pasted = waitUntil([&] { return window.text() != kSelection && !window.text().isEmpty(); });
      const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      if (!pasted) {
        ++failures;
        std::fprintf(stderr, "%s: nothing pasted\n", hotkey.keys);
        continue;
      }
      processEvents(1000);  // the program's last lines reach its log; it restores the clipboard meanwhile
      done.push_back(Run{elapsed, pathOf(scrivo.log().mid(logStart))});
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
  return failures ? 1 : 0;
}
