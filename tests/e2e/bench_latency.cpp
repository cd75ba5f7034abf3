// Latency of the main road (no test: it prints figures). For each default hotkey, several runs of
// key press -> transformed text in the window; from each, the stand-in's own answer time is taken
// away, and what is left is set against the sum of the fixed waits of the path taken.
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

// The fixed waits up to the moment the paste lands, with the clipboard holding text at the press and
// the selection found at the first poll: activation 180 + 280 before Command+C, 15 between its key
// events, one poll of 75; 200 before the clipboard check; 150 before the read-back, activation 180,
// 220 before Command+V (the text lands on its key-down).
constexpr int kFixedWaitsMs = 180 + 280 + 15 + 75 + 200 + 150 + 180 + 220;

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
  std::printf("fixed waits of the path: %d ms\n", kFixedWaitsMs);
  std::printf("%-20s %10s %10s %10s %10s %8s\n", "hotkey", "press->text", "stand-in", "own", "overhead", "ratio");
  int failures = 0;
  for (const Hotkey& hotkey : hotkeys) {
    Json body{{"inputText", kSelection.toStdString()}, {"transformationType", hotkey.type}};
    if (*hotkey.sentiment) body["email_sentiment"] = hotkey.sentiment;
    double standin = standinAnswerMs(backend, QStringLiteral("/api/ai/transform"), "POST", body, user.accessToken);
    std::vector<double> totals;
    for (int run = 0; run < runs; ++run) {
      TextWindow window(QStringLiteral("ScrivoBenchText"), kSelection);
      runProgram(QStringLiteral("/usr/bin/xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--class"), QStringLiteral("ScrivoBenchText"),
                  QStringLiteral("windowactivate"), QStringLiteral("--sync")});
      writeClipboard(QStringLiteral("earlier clipboard text"));
      processEvents(300);
      backend.control("POST", QStringLiteral("clear-log"));
      QElapsedTimer timer;
      timer.start();
      runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("key"), QString::fromLatin1(hotkey.keys)});
      const bool pasted = waitUntil([&] { return window.text() != kSelection && !window.text().isEmpty(); }, 20000);
      const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      if (!pasted) {
        ++failures;
        std::fprintf(stderr, "%s: nothing pasted\n", hotkey.keys);
        continue;
      }
      totals.push_back(elapsed);
      if (hotkey.fetchesStyle && run == 0) {
        // Time the style request the program made, as the stand-in answers it.
        for (const Json& entry : backend.control("GET", QStringLiteral("log")).body.value("data", Json::array())) {
          const QString path = QString::fromStdString(entry.value("path", ""));
          if (entry.value("method", "") == "GET" && path.startsWith(QStringLiteral("/api/")))
            standin += standinAnswerMs(backend, path, "GET", nullptr, user.accessToken);
        }
      }
      processEvents(1000);  // let the program restore the clipboard before the next run
    }
    if (totals.empty()) continue;
    const double total = median(totals);
    const double own = total - standin;
    std::printf("%-20s %8.0f ms %7.1f ms %7.0f ms %7.0f ms %8.3f\n", hotkey.keys, total, standin, own, own - kFixedWaitsMs,
                own / kFixedWaitsMs);
  }
  std::printf("ratio = (press->text - stand-in) / fixed waits; medians of %d runs\n", runs);
  return failures ? 1 : 0;
}
