// How long the worst notices hold the interface thread (no test: it prints figures). The real main
// window on the home page of the stand-in; each notice is served, the page is left and returned to so
// that it fetches it, and a 1 ms timer ticks all along. The figure is the largest gap between ticks
// from the moment the notice reaches the page until the dialog is laid out and has drawn a few frames.
//   scrivo-bench-notice   (inside scripts/lib/desktop-session; see scripts/bench-notice)
// SCRIVO_BENCH_RUNS: samples per notice (5 by default); SCRIVO_BENCH_NOTICES: names to keep, by spaces.
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>
#include <QtQuickTest/quicktest.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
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

  // One sample: the longest hold, in ms, from the notice's arrival until it is laid out and drawn.
  double longestHold(const WorstNotice& notice, int sample) {
    server->state<standin::NotificationState>().active = standin::Json{
        {"id", QStringLiteral("%1-%2").arg(QString::fromLatin1(notice.name)).arg(sample).toStdString()},
        {"title", "What's new"},
        {"htmlContent", notice.html.toStdString()},
        {"publishedAt", "2026-12-01T09:00:00Z"}};
    QElapsedTimer clock;
    clock.start();
    QList<qint64> ticks;  // in microseconds
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticks.append(clock.nsecsElapsed() / 1000); });
    std::optional<qint64> arrived;
    const auto connection = QObject::connect(&page()->notice(), &HomeNotice::notificationChanged, [&] {
      if (!arrived && !page()->notice().notification().isEmpty()) arrived = clock.nsecsElapsed() / 1000;
    });
    std::atomic<int> frames{0};
    const auto swapped = QObject::connect(window(), &QQuickWindow::frameSwapped, window(), [&] { ++frames; },
                                          Qt::DirectConnection);
    ticker.start();
    ticks.append(0);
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
    QObject::disconnect(connection);
    QObject::disconnect(swapped);
    EXPECT_TRUE(shown) << notice.name << " was not shown";
    page()->notice().closeNotification();
    EXPECT_TRUE(waitUntil([&] { return noticeTexts().isEmpty() || !noticeTexts().first()->isVisible(); }, WaitClock::RunDue));
    waitUntilLaidOut();
    if (!shown || !arrived) return -1;
    // The gap the notice arrived in counts: the page took it in and made the dialog's items in that turn.
    qint64 longest = 0;
    for (qsizetype i = 1; i < ticks.size(); ++i)
      if (ticks[i] >= *arrived) longest = std::max(longest, ticks[i] - ticks[i - 1]);
    return static_cast<double>(longest) / 1000.0;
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
  QMap<QString, QList<double>> holds;
  for (int run = 0; run < runs; ++run)
    for (const WorstNotice& notice : notices) holds[QString::fromLatin1(notice.name)].append(longestHold(notice, run));
  std::printf("%-32s %9s %9s %9s   (longest hold of the interface thread, ms; %d runs)\n", "notice", "median", "min", "max", runs);
  for (const WorstNotice& notice : notices) {
    QList<double> samples = holds.value(QString::fromLatin1(notice.name));
    std::sort(samples.begin(), samples.end());
    std::printf("%-32s %9.1f %9.1f %9.1f  [", notice.name, samples[samples.size() / 2], samples.first(), samples.last());
    for (double sample : holds.value(QString::fromLatin1(notice.name))) std::printf(" %.1f", sample);
    std::printf(" ]\n");
  }
  std::fflush(stdout);
}

}  // namespace
}  // namespace scrivo::test
