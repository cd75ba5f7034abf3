// Idle cost of the real program, signed in on the stand-in (no test: it prints figures). Two states,
// each over the same idle time: the home screen shown, and the window hidden to the tray through the
// home screen's own hide path (the Back key, as a keyboard's Back key sends it), with a tray host on
// the display so the program has a tray to hide to. For each: the share of one core the program used
// the frames its window drew (the scene graph's render-loop timing lines, which the program logs) and
// the requests the stand-in received.
//   scrivo-bench-idle [idle seconds] [settle seconds]   (inside scripts/lib/desktop-session, as root)
// With SCRIVO_BENCH_LOG=path the program's whole log goes there.
#include <QCoreApplication>
#include <QFile>
#include <QRect>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "desktop_fixture.h"
#include "main_road.h"
#include "support/async.h"

using namespace scrivo::test;

namespace {

double monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// User and system CPU time of `pid` so far (all its threads), in milliseconds.
double cpuMsOf(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  // The fields after the command's closing parenthesis; utime and stime are the 14th and 15th.
  const QByteArray text = stat.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Frames the program's window has drawn so far, by its render-loop timing lines (threaded and basic
// loops word them differently).
qsizetype framesIn(const QString& log) {
  static const QRegularExpression frame(QStringLiteral("[Ff]rame rendered"));
  qsizetype count = 0;
  for (auto it = frame.globalMatch(log); it.hasNext(); it.next()) ++count;
  return count;
}

qsizetype requestsReceived(const StandinBackend& backend) {
  const StandinBackend::Answer log = backend.control("GET", QStringLiteral("log"));
  return log.body.is_object() && log.body.contains("data") ? static_cast<qsizetype>(log.body["data"].size()) : 0;
}

struct Idle {
  double cpuPercent = -1;
  double framesPerSecond = -1;
  qsizetype requests = 0;
};

Idle measureIdle(ScrivoProgram& scrivo, const StandinBackend& backend, int seconds) {
  const qsizetype framesBefore = framesIn(scrivo.log());
  const qsizetype requestsBefore = requestsReceived(backend);
  const double cpuBefore = cpuMsOf(scrivo.pid());
  const double wallBefore = monotonicMs();
  processEvents(seconds * 1000);
  const double wallMs = monotonicMs() - wallBefore;
  Idle idle;
  idle.cpuPercent = 100.0 * (cpuMsOf(scrivo.pid()) - cpuBefore) / wallMs;
  idle.framesPerSecond = static_cast<double>(framesIn(scrivo.log()) - framesBefore) * 1000.0 / wallMs;
  idle.requests = requestsReceived(backend) - requestsBefore;
  return idle;
}

void printIdle(const char* state, const Idle& idle) {
  if (idle.cpuPercent < 0) std::printf("%-26s %12s\n", state, "not reached");
  else std::printf("%-26s %10.2f %% %10.1f %10lld\n", state, idle.cpuPercent, idle.framesPerSecond, static_cast<long long>(idle.requests));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int idleS = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
  // By default long enough for the session shell's auto-connect loop to end (twelve profile fetches
  // 10 s apart once the user's data has loaded): idle means after it.
  const int settleS = argc > 2 ? std::max(0, atoi(argv[2])) : 130;

  StandinBackend backend;
  if (const QString failure = backend.start(); !failure.isEmpty()) {
    std::fprintf(stderr, "bench-idle: %s\n", qPrintable(failure));
    return 2;
  }
  SignedInUser user;
  if (const QString failure = signInThroughKeychain(backend, QStringLiteral("idle@example.com"), user); !failure.isEmpty()) {
    std::fprintf(stderr, "bench-idle: %s\n", qPrintable(failure));
    return 2;
  }
  TrayHost tray;
  if (!tray.started()) std::fprintf(stderr, "bench-idle: no tray host; the window cannot go to the tray\n");

  ScrivoProgram scrivo;
  scrivo.setEnvironment(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop.debug=true"));
  scrivo.start(backend);
  QString window;
  if (!scrivo.waitForLog(QStringLiteral("System tray initialized successfully"), 60000) ||
      !waitUntil([&] { return !(window = mainWindowOf(scrivo.pid())).isEmpty(); }, WaitClock::Stopped, 30000) ||
      !scrivo.waitForLog(QStringLiteral("Hotkeys are now ready to use!"), 30000)) {
    std::fprintf(stderr, "bench-idle: the home screen did not show; log:\n%s\n", qPrintable(scrivo.log().right(4000)));
    return 2;
  }
  processEvents(settleS * 1000);
  const Idle shown = measureIdle(scrivo, backend, idleS);

  Idle hidden;
  runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                                                  QStringLiteral("key"), QStringLiteral("XF86Back")});
  if (scrivo.waitForLog(QStringLiteral("Application hidden to system tray"), 10000) &&
      waitUntil([&] { return mainWindowOf(scrivo.pid()).isEmpty(); }, WaitClock::Stopped, 10000)) {
    processEvents(5000);
    hidden = measureIdle(scrivo, backend, idleS);
  } else {
    std::fprintf(stderr, "bench-idle: the window did not go to the tray; log:\n%s\n", qPrintable(scrivo.log().right(3000)));
  }

  if (const QString path = qEnvironmentVariable("SCRIVO_BENCH_LOG"); !path.isEmpty()) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(scrivo.log().toUtf8());
  }
  signOutOfKeychain();

  std::printf("%-26s %12s %10s %10s   (over %d s each, the first after %d s to settle, signed in)\n", "idle", "CPU of 1 core", "frames/s",
              "requests", idleS, settleS);
  printIdle("home shown", shown);
  printIdle("hidden to the tray", hidden);
  return shown.cpuPercent < 0 || hidden.cpuPercent < 0 ? 1 : 0;
}
