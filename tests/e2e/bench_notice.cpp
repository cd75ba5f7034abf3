// How long the worst notices hold the interface thread (no test: it prints figures). The real main
// window on the home page of the stand-in; each notice is served, the page is left and returned to so
// that it fetches it, and a 1 ms timer ticks all along. The figure is the largest gap between ticks
// from the moment the notice reaches the page until the dialog is laid out and has drawn a few frames,
// the same less the time the interface thread waited for a core (on a loaded machine the gaps also
// hold the time other programs had the cores), and its own CPU time in its busiest gap.
//   scrivo-bench-notice   (inside scripts/lib/desktop-session; see scripts/bench-notice)
// SCRIVO_BENCH_RUNS: samples per notice (5 by default); SCRIVO_BENCH_NOTICES: names to keep, by spaces.
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <QtQuickTest/quicktest.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <gtest/gtest.h>

#include "core_routes.h"
#include "support/async.h"
#include "support/screen_fixture.h"
#include "support/worst_notices.h"
#include "ui/backend_home_page/backend_home_page_controller.h"
#include "ui/backend_home_page/home_notice.h"

namespace scrivo::test {
namespace {

// Frames drawn after the notice has its height: the scene graph builds its nodes at the first one.
constexpr int kFramesAfterShown = 3;
// Time kept ticking after that, for layout passes that come late.
constexpr int kTailMs = 300;

// How long this thread has waited for a core so far (the scheduler's run-queue delay), in µs.
qint64 threadWaitUs() {
  QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  return stat.readAll().split(' ').value(1).toLongLong() / 1000;
}

qint64 threadCpuUs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<qint64>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

struct Hold {
  double wallMs = -1;     // the longest gap between ticks
  double cpuMs = -1;      // the most CPU time the thread spent between two ticks
  double unqueuedMs = -1; // the longest gap less the time the thread waited for a core in it
};

class NoticeBench : public ScreenFixture {
 protected:
  BackendHomePageController* page() const {
    QQuickItem* view = item(QStringLiteral("backendHomePage"));
    return view ? qobject_cast<BackendHomePageController*>(view->property("controller").value<QObject*>()) : nullptr;
  }
  QList<QQuickItem*> noticeTexts() const {
    QList<QQuickItem*> found;
    for (QQuickItem* candidate : itemsOfType(QString()))
      if (candidate->objectName() == QLatin1String("notificationHtml")) found.append(candidate);
    return found;
  }
  void returnToHome() {
    navigator().pushNamed(QStringLiteral("/settings"));
    waitForTransitions();
    navigator().pop();
  }

  // One sample: the longest hold from the notice's arrival until it is laid out and drawn.
  Hold longestHold(const WorstNotice& notice, int sample) {
    server->state<standin::NotificationState>().active = standin::Json{
        {"id", QStringLiteral("%1-%2").arg(QString::fromLatin1(notice.name)).arg(sample).toStdString()},
        {"title", "What's new"},
        {"htmlContent", notice.html.toStdString()},
        {"publishedAt", "2026-12-01T09:00:00Z"}};
    QElapsedTimer clock;
    clock.start();
    QList<qint64> ticks;  // in microseconds
    QList<qint64> cpu;
    QList<qint64> waited;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      ticks.append(clock.nsecsElapsed() / 1000);
      cpu.append(threadCpuUs());
      waited.append(threadWaitUs());
    });
    std::optional<qint64> arrived;
    const auto connection = QObject::connect(&page()->notice(), &HomeNotice::notificationChanged, [&] {
      if (!arrived && !page()->notice().notification().isEmpty()) arrived = clock.nsecsElapsed() / 1000;
    });
    std::atomic<int> frames{0};
    const auto swapped = QObject::connect(window(), &QQuickWindow::frameSwapped, window(), [&] { ++frames; },
                                          Qt::DirectConnection);
    ticker.start();
    ticks.append(0);
    cpu.append(threadCpuUs());
    waited.append(threadWaitUs());
    returnToHome();
    int framesWhenShown = -1;
    const bool shown = waitUntil([&] {
      if (!arrived) return false;
      const QList<QQuickItem*> texts = noticeTexts();
      const bool laidOut = !texts.isEmpty() && std::all_of(texts.begin(), texts.end(), [](QQuickItem* text) {
        return text->isVisible() && text->height() > 0;
      });
      if (!laidOut) return false;
      if (framesWhenShown < 0) framesWhenShown = frames;
      return frames >= framesWhenShown + kFramesAfterShown && !QQuickTest::qIsPolishScheduled(window());
    }, WaitClock::Advancing, 60000);
    holdStill(kTailMs);
    ticker.stop();
    ticks.append(clock.nsecsElapsed() / 1000);
    cpu.append(threadCpuUs());
    waited.append(threadWaitUs());
    QObject::disconnect(connection);
    QObject::disconnect(swapped);
    EXPECT_TRUE(shown) << notice.name << " was not shown";
    page()->notice().closeNotification();
    EXPECT_TRUE(waitUntil([&] { return noticeTexts().isEmpty() || !noticeTexts().first()->isVisible(); }, WaitClock::RunDue));
    waitUntilLaidOut();
    if (!shown || !arrived) return {};
    // The gap the notice arrived in counts: the page took it in and made the dialog's items in that turn.
    qint64 longest = 0, busiest = 0, unqueued = 0;
    for (qsizetype i = 1; i < ticks.size(); ++i)
      if (ticks[i] >= *arrived) {
        longest = std::max(longest, ticks[i] - ticks[i - 1]);
        busiest = std::max(busiest, cpu[i] - cpu[i - 1]);
        unqueued = std::max(unqueued, ticks[i] - ticks[i - 1] - (waited[i] - waited[i - 1]));
      }
    return {static_cast<double>(longest) / 1000.0, static_cast<double>(busiest) / 1000.0,
            static_cast<double>(unqueued) / 1000.0};
  }
};

TEST_F(NoticeBench, WorstNotices) {
  startSignedIn();
  ASSERT_TRUE(waitUntil([&] { return page() != nullptr; }, WaitClock::Advancing));
  waitUntilLaidOut();
  const int runs = qEnvironmentVariableIsSet("SCRIVO_BENCH_RUNS") ? std::max(1, qEnvironmentVariableIntValue("SCRIVO_BENCH_RUNS")) : 5;
  const QStringList wanted = qEnvironmentVariable("SCRIVO_BENCH_NOTICES").split(u' ', Qt::SkipEmptyParts);
  QList<WorstNotice> notices = worstNotices();
  notices.removeIf([&](const WorstNotice& notice) { return !wanted.isEmpty() && !wanted.contains(QString::fromLatin1(notice.name)); });
  // One of each first, not counted: the first notice loads the dialog's and the video's types.
  for (const WorstNotice& notice : notices) longestHold(notice, -1);
  QMap<QString, QList<Hold>> holds;
  for (int run = 0; run < runs; ++run)
    for (const WorstNotice& notice : notices) holds[QString::fromLatin1(notice.name)].append(longestHold(notice, run));
  const auto print = [&](const char* title, double Hold::*field) {
    std::printf("%s, ms, %d runs\n%-32s %9s %9s %9s   samples\n", title, runs, "notice", "median", "min", "max");
    for (const WorstNotice& notice : notices) {
      QList<double> samples;
      for (const Hold& hold : holds.value(QString::fromLatin1(notice.name))) samples.append(hold.*field);
      const QList<double> inOrder = samples;
      std::sort(samples.begin(), samples.end());
      std::printf("%-32s %9.1f %9.1f %9.1f  [", notice.name, samples[samples.size() / 2], samples.first(), samples.last());
      for (double sample : inOrder) std::printf(" %.1f", sample);
      std::printf(" ]\n");
    }
  };
  print("Longest hold of the interface thread", &Hold::wallMs);
  print("The same, less the time the thread waited for a core (other programs had it)", &Hold::unqueuedMs);
  print("The thread's CPU time in its busiest gap", &Hold::cpuMs);
  std::fflush(stdout);
}

}  // namespace
}  // namespace scrivo::test
