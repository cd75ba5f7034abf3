// Figures of the analytics dashboard for scripts/bench-analytics; nothing is asserted, and it runs
// only when asked for by name. "All Time" over a year of daily entries and 10,000 requests on the
// stand-in, the real view in the real window: the time from a statistics notification to the next
// frame of the tab shown, per tab, and the frame times while the tabs are swiped through by mouse.
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

#include "routes_stats.h"
#include "support/screen_fixture.h"
#include "ui/analytics/analytics_dashboard_controller.h"
#include "support/percentile.h"

namespace scrivo::test {
namespace {

const QString kBenchEmail = QStringLiteral("ada@example.com");

void report(const char* what, const QList<double>& ms) {
  std::printf("%-44s n=%-5lld median %7.2f ms  p95 %7.2f ms  max %7.2f ms\n", what, static_cast<long long>(ms.size()),
              percentile(ms, 0.5), percentile(ms, 0.95), ms.isEmpty() ? 0.0 : *std::max_element(ms.begin(), ms.end()));
}

class AnalyticsBench : public ScreenFixture {};

TEST_F(AnalyticsBench, DISABLED_NotificationToRedrawAndSwipeFrames) {
  constexpr int kRequests = 10000;
  constexpr int kDays = 365;
  startSignedIn(kBenchEmail, {1000, 700});
  const QDateTime from = QDateTime::currentDateTimeUtc().addDays(-(kDays - 1));
  standin::fillHistory(*server, kBenchEmail, kRequests, from, qint64{kDays} * 86400 / kRequests,
                       {QStringLiteral("rewrite"), QStringLiteral("summarize"), QStringLiteral("Translate DE"),
                        QStringLiteral("explain"), QStringLiteral("email_reply"), QStringLiteral("My Hotkey")});
  // Connected before the dashboard exists, so that the time counts from the notification's start,
  // the dashboard's own handling of it included.
  QElapsedTimer clock;
  clock.start();
  qint64 notifiedAt = -1;
  bool measuring = false;
  auto notified = QObject::connect(&app().services().get<StatsService>(), &StatsService::changed, [&] {
    if (measuring) notifiedAt = clock.nsecsElapsed();
  });
  ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/analytics")));
  auto* page = item(QStringLiteral("analyticsDashboardPage"));
  ASSERT_TRUE(waitUntil([&] { return (page = item(QStringLiteral("analyticsDashboardPage"))) != nullptr; }, WaitClock::RunDue, 10000));
  auto* dashboard = page->property("controller").value<AnalyticsDashboardController*>();
  ASSERT_NE(dashboard, nullptr);
  ASSERT_TRUE(waitUntil([&] { return dashboard->stats() && !dashboard->isLoading(); }, WaitClock::RunDue));
  fakeClock().advance(1000);
  click(item(QStringLiteral("periodChip_all")));
  ASSERT_TRUE(waitUntil([&] { return dashboard->stats()->userStatsPeriod() == QStringLiteral("all") && !dashboard->isLoading(); }, WaitClock::RunDue, 30000));
  holdStill(500, WaitClock::RunDue);
  const qsizetype dailyEntries = dashboard->snapshot().dailyUsage.size();
  const qint64 total = dashboard->snapshot().totalQueries;

  // From a notification of the statistics client to the next frame that shows the tab.
  ASSERT_EQ(dashboard->stats(), &app().services().get<StatsService>());
  measuring = true;
  QList<double> notifiedToDrawn;
  auto drawn = QObject::connect(window(), &QQuickWindow::frameSwapped, [&] {
    if (notifiedAt < 0 || dashboard->isLoading()) return;
    notifiedToDrawn.append((clock.nsecsElapsed() - notifiedAt) / 1e6);
    notifiedAt = -1;
  });
  constexpr int kRefreshesPerTab = 5;
  for (const char* tab : {"overview", "hotkeys", "trends", "insights"}) {
    click(item(QStringLiteral("tab_") + QString::fromLatin1(tab)));
    holdStill(500, WaitClock::RunDue);
    notifiedToDrawn.clear();
    for (int i = 0; i < kRefreshesPerTab; ++i) {
      fakeClock().advance(15'000);
      click(item(QStringLiteral("refreshButton")));
      ASSERT_TRUE(waitUntil([&] { return !dashboard->isLoading() && notifiedAt < 0; }, WaitClock::RunDue, 30000));
      holdStill(100, WaitClock::RunDue);
    }
    report(qPrintable(QStringLiteral("notification to redrawn tab, %1").arg(QString::fromLatin1(tab))), notifiedToDrawn);
  }
  QObject::disconnect(notified);
  QObject::disconnect(drawn);

  // Swiped by mouse across the tabs and back, 40 pixels a move, each move once the last one was
  // drawn; the frames of the settling slide count too.
  QQuickItem* tabs = item(QStringLiteral("tabs"));
  ASSERT_NE(tabs, nullptr);
  click(item(QStringLiteral("tab_overview")));
  processEvents(500);
  const QPoint centre = tabs->mapToScene(QPointF(tabs->width() / 2, tabs->height() / 2)).toPoint();
  QList<double> frames;
  qint64 lastFrame = -1;
  int frameCount = 0;
  auto framed = QObject::connect(window(), &QQuickWindow::frameSwapped, [&] {
    const qint64 now = clock.nsecsElapsed();
    if (lastFrame >= 0) frames.append((now - lastFrame) / 1e6);
    lastFrame = now;
    ++frameCount;
  });
  const auto swipeOnce = [&](int direction) {
    constexpr int kStride = 40;
    const int distance = static_cast<int>(tabs->width() * 0.6);
    QPoint at = centre + QPoint(direction * distance / 2, 0);
    lastFrame = -1;
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
    for (int moved = 0; moved < distance; moved += kStride) {
      at.rx() -= direction * kStride;
      const int before = frameCount;
      QTest::mouseMove(window(), at);
      waitUntil([&] { return frameCount > before; }, WaitClock::Stopped, 200);
    }
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at);
    processEvents(600);
    lastFrame = -1;
  };
  for (int i = 0; i < 3; ++i) swipeOnce(+1);
  const int reached = tabs->property("currentIndex").toInt();
  for (int i = 0; i < 3; ++i) swipeOnce(-1);
  const int back = tabs->property("currentIndex").toInt();
  QObject::disconnect(framed);

  std::printf("\nAnalytics dashboard, \"all\": %lld requests over %lld daily entries\n", static_cast<long long>(total),
              static_cast<long long>(dailyEntries));
  std::printf("(%d refreshes per tab; swiped to tab %d and back to tab %d)\n", kRefreshesPerTab, reached, back);
  report("frame while swiping through the tabs", frames);
}

}  // namespace
}  // namespace scrivo::test
