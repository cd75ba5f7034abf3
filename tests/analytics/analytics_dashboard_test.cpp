// The dashboard's load policy without a window: its controller against the stand-in through the
// real statistics client, on the manual clock. The 15-second guard per period, the rate-limit pause,
// the pause after AI service changes, the two-minute timer, chips chosen during a load, figures of
// another period stored by someone else, closing during a load, and the export.
#include <QTimeZone>
#include <memory>

#include "engine_ai/engine_fixture.h"
#include "fakes/fake_desktop.h"
#include "fakes/test_platform.h"
#include "routes_stats.h"
#include "services/message_bars.h"
#include "services/stats_service.h"
#include "ui/analytics/analytics_dashboard_controller.h"
#include "utils/detached_task.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {
const QString kUser = QStringLiteral("/api/stats/user");
const QString kUserEmail = QStringLiteral("ada@example.com");
const QDateTime kNow = QDateTime(QDate(2024, 3, 20), QTime(12, 0), Qt::UTC);

class DashboardTest : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    engine().now = [] { return kNow; };
    stats = std::make_unique<StatsService>(*auth);
    bars = std::make_unique<MessageBars>();
    QObject::connect(bars.get(), &MessageBars::currentChanged, [this] {
      if (!bars->text().isEmpty()) shown.append(bars->text());
    });
    controller = makeController();
  }
  void TearDown() override {
    controller.reset();
    EXPECT_TRUE(waitUntilBackgroundTasksEnd()) << log.joined().toStdString();
    bars.reset();
    stats.reset();
    EngineFixture::TearDown();
  }

  std::unique_ptr<AnalyticsDashboardController> makeController() {
    auto made = std::make_unique<AnalyticsDashboardController>();
    made->setStats(stats.get());
    made->setAiService(ai.get());
    made->setMessageBars(bars.get());
    return made;
  }

  // A served request `daysAgo` before the fixed now.
  void served(int daysAgo, const QString& type = QStringLiteral("rewrite"), bool ok = true) {
    const QDateTime at(kNow.date().addDays(-daysAgo), QTime(9, 30), Qt::UTC);
    standin::recordServedRequest(*server, kUserEmail, type, QStringLiteral("text_transformation"), QStringLiteral("in"),
                                 ok ? QStringLiteral("out") : QString(), ok, at);
  }

  // The periods of the statistics GETs received so far (three per load), one per load.
  QStringList loads() const {
    QStringList periods;
    for (const auto& request : server->requestLog())
      if (request.path == kUser) periods.append(request.query.section(QLatin1Char('='), 1));
    return periods;
  }
  int statsGets() const {
    int count = 0;
    for (const auto& request : server->requestLog())
      if (request.path.startsWith(kUser)) ++count;
    return count;
  }


  void startAndSettle() {
    controller->start();
    ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  }

  std::unique_ptr<StatsService> stats;
  std::unique_ptr<MessageBars> bars;
  std::unique_ptr<AnalyticsDashboardController> controller;
  QStringList shown;
};

}  // namespace

TEST_F(DashboardTest, TheSamePeriodLoadsAgainOnlyFifteenWholeSecondsAfterTheLastStart) {
  served(0);
  startAndSettle();
  ASSERT_EQ(statsGets(), 3);
  EXPECT_EQ(loads(), QStringList{QStringLiteral("7d")});
  EXPECT_EQ(stats->totalQueries(), 1);

  struct Step {
    qint64 advanceMs;
    int getsAfterRefresh;
  };
  // 14.9 s after the start nothing is sent, at 15.0 s the three fetches.
  for (const Step& step : {Step{14'900, 3}, Step{100, 6}}) {
    fakeClock().advance(step.advanceMs);
    controller->refresh();
    ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
    EXPECT_EQ(statsGets(), step.getsAfterRefresh) << "after " << step.advanceMs << " ms more";
  }
  EXPECT_TRUE(shown.isEmpty()) << shown.join(", ").toStdString();
}

TEST_F(DashboardTest, AnotherPeriodLoadsAtOnceAndBackAgainToo) {
  startAndSettle();
  for (const char* code : {"30d", "7d"}) {
    controller->selectPeriod(QString::fromLatin1(code));
    EXPECT_EQ(controller->selectedPeriod(), QString::fromLatin1(code));
    ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
    fakeClock().advance(1000);
  }
  EXPECT_EQ(loads(), (QStringList{"7d", "30d", "7d"}));
  // The selected chip does nothing.
  controller->selectPeriod(QStringLiteral("7d"));
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(loads().size(), 3);
}

TEST_F(DashboardTest, ARateLimitBlocksEveryTriggerForSixtySeconds) {
  server->failNext(kUser, 429, Json{{"success", false}, {"message", "Too many requests"}});
  startAndSettle();
  ASSERT_EQ(statsGets(), 3);
  EXPECT_EQ(shown, QStringList{QStringLiteral("Failed to load analytics: Exception: Too many requests")});

  // Nothing is sent for 60 s, whatever is pressed; the chip still changes.
  for (int step = 0; step < 14; ++step) {
    fakeClock().advance(4200);
    controller->refresh();
    controller->selectPeriod(step % 2 == 0 ? QStringLiteral("30d") : QStringLiteral("7d"));
    Q_EMIT ai->changed();
    ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  }
  fakeClock().advance(59'900 - 14 * 4200);
  controller->refresh();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(statsGets(), 3);
  EXPECT_EQ(controller->selectedPeriod(), QStringLiteral("7d"));

  // The first trigger after the pause loads normally.
  fakeClock().advance(100);
  controller->refresh();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(statsGets(), 6);
  EXPECT_EQ(shown.size(), 1);
}

TEST_F(DashboardTest, OtherFailuresShowTheirTextAndBlockNothing) {
  struct Case {
    int status;
    Json body;
    const char* message;
  };
  const Case cases[] = {
      {500, Json{{"message", "Boom"}}, "Failed to load analytics: Exception: Boom"},
      {503, Json{{"message", "Error 4290"}}, "Failed to load analytics: Exception: Error 4290"},
  };
  bool first = true;
  for (const Case& c : cases) {
    shown.clear();
    server->failNext(kUser, c.status, c.body);
    if (first) {
      startAndSettle();
      first = false;
    } else {
      fakeClock().advance(15'000);
      controller->refresh();
      ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
    }
    EXPECT_EQ(shown, QStringList{QString::fromLatin1(c.message)});
  }
  // "429" anywhere in the text also pauses: the second case blocks the next 60 s.
  const int before = statsGets();
  fakeClock().advance(59'000);
  controller->refresh();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(statsGets(), before);
}

TEST_F(DashboardTest, ChangesOfTheAiServiceLoadOnceThreeSecondsAfterTheLast) {
  startAndSettle();
  ASSERT_EQ(loads().size(), 1);
  fakeClock().advance(20'000);
  for (int i = 0; i < 10; ++i) {
    Q_EMIT ai->changed();
    fakeClock().advance(290);
  }
  // 2.99 s after the last notification: nothing yet.
  fakeClock().advance(2'700);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(loads().size(), 1);
  fakeClock().advance(10);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(loads().size(), 2);
  fakeClock().advance(10'000);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(loads().size(), 2);
}

TEST_F(DashboardTest, NotificationsBeforeTheFirstFrameLoadNothing) {
  Q_EMIT ai->changed();
  fakeClock().advance(5000);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(statsGets(), 0);
}

TEST_F(DashboardTest, TheTimerReloadsEveryTwoMinutesFromCreation) {
  fakeClock().advance(60'000);
  startAndSettle();
  ASSERT_EQ(loads().size(), 1);
  fakeClock().advance(59'000);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(loads().size(), 1);
  fakeClock().advance(1'000);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(loads().size(), 2);
  fakeClock().advance(120'000);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(loads().size(), 3);
}

TEST_F(DashboardTest, AChipChosenDuringALoadLoadsWhenItEnds) {
  server->delayNext(kUser, 300);
  controller->start();
  ASSERT_TRUE(controller->isLoading());
  controller->selectPeriod(QStringLiteral("30d"));
  EXPECT_EQ(controller->selectedPeriod(), QStringLiteral("30d"));
  ASSERT_TRUE(waitUntil([&] { return loads().size() == 2 && !controller->isLoading(); }, WaitClock::Stopped, 15000)) << loads().join(",").toStdString();
  EXPECT_EQ(loads(), (QStringList{"7d", "30d"}));
  EXPECT_EQ(stats->userStatsPeriod(), QStringLiteral("30d"));

  // Back and forth during one load: the period of the running load, nothing follows.
  fakeClock().advance(20'000);
  server->delayNext(kUser, 300);
  controller->refresh();
  controller->selectPeriod(QStringLiteral("90d"));
  controller->selectPeriod(QStringLiteral("30d"));
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  holdStill(100);  // no load follows
  EXPECT_EQ(loads(), (QStringList{"7d", "30d", "30d"}));
}

TEST_F(DashboardTest, FiguresOfAnotherPeriodStoredElsewhereAreReplacedByTheSelectedOnes) {
  // Three requests in the last week, seven more two weeks before.
  for (int i = 0; i < 3; ++i) served(i);
  for (int i = 0; i < 7; ++i) served(12 + i);
  startAndSettle();
  controller->selectPeriod(QStringLiteral("30d"));
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  ASSERT_EQ(stats->totalQueries(), 10);
  server->clearLog();

  // The container's "7d" refresh after a token refresh; the screen's "30d" follows it (both
  // answers late, so the time between can be seen).
  server->delayNext(kUser, 400);
  server->delayNext(kUser, 400);
  // Meanwhile the figures are the held period's: cards, Queries/Day and the export agree. Read as
  // the container's refresh ends, before the screen's own answer can arrive; a poll afterwards can
  // come after that answer on a loaded machine.
  struct Meanwhile {
    bool done = false;
    std::optional<QString> period;
    bool loading = false;
    int queries = -1;
    QString queriesPerDay;
    QString exported;
  } meanwhile;
  auto containerRefresh = [](StatsService& service, AnalyticsDashboardController& screen, Meanwhile& seen) -> QCoro::Task<> {
    co_await service.initializeOnSessionChange();
    seen.period = service.userStatsPeriod();
    seen.loading = screen.isLoading();
    seen.queries = service.totalQueries();
    seen.queriesPerDay = screen.insightsTab()[QStringLiteral("productivity")].toList()[3].toMap()[QStringLiteral("value")].toString();
    screen.exportAnalytics();
    seen.exported = fakeClipboard().text().value_or(QString());
    seen.done = true;
  }(*stats, *controller, meanwhile);
  ASSERT_TRUE(waitUntil([&] { return meanwhile.done; }, WaitClock::Stopped, 15000));
  ASSERT_EQ(meanwhile.period, QStringLiteral("7d"));
  EXPECT_TRUE(meanwhile.loading);
  EXPECT_EQ(meanwhile.queries, 3);
  EXPECT_EQ(meanwhile.queriesPerDay, QStringLiteral("0.4"));
  EXPECT_TRUE(meanwhile.exported.contains(QStringLiteral("Total Queries,3,Last 7 Days"))) << meanwhile.exported.toStdString();
  ASSERT_TRUE(waitUntil([&] { return loads().size() == 2 && !controller->isLoading(); }, WaitClock::Stopped, 15000)) << loads().join(",").toStdString();
  EXPECT_EQ(loads(), (QStringList{"7d", "30d"}));
  EXPECT_EQ(stats->userStatsPeriod(), QStringLiteral("30d"));
  EXPECT_EQ(controller->selectedPeriod(), QStringLiteral("30d"));
  EXPECT_EQ(controller->overview()[QStringLiteral("cards")].toList()[0].toMap()[QStringLiteral("value")].toString(),
            QStringLiteral("10"));
  const QVariantList productivity = controller->insightsTab()[QStringLiteral("productivity")].toList();
  EXPECT_EQ(productivity[3].toMap()[QStringLiteral("value")].toString(), QStringLiteral("0.3"));
  controller->exportAnalytics();
  EXPECT_TRUE(fakeClipboard().text()->contains(QStringLiteral("Total Queries,10,Last 30 Days"))) << fakeClipboard().text()->toStdString();

  // A container refresh whose statistics fail but whose trend arrives: the selected period loads
  // once more, and its own notifications start nothing further.
  fakeClock().advance(20'000);
  server->clearLog();
  server->failNext(kUser, 500, Json{{"message", "Boom"}});
  bool again = false;
  auto second = [](StatsService& service, bool& done) -> QCoro::Task<> {
    co_await service.initializeOnSessionChange();
    done = true;
  }(*stats, again);
  ASSERT_TRUE(waitUntil([&] { return again; }, WaitClock::Stopped, 15000));
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  holdStill(200);  // no further load follows
  EXPECT_EQ(loads(), (QStringList{"7d", "30d"}));
  EXPECT_EQ(stats->usageTrendsPeriod(), QStringLiteral("30d"));

  // The selected period failing on its own repeats nothing.
  fakeClock().advance(20'000);
  server->clearLog();
  server->failNext(kUser, 500, Json{{"message", "Boom"}});
  controller->refresh();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  holdStill(200);  // no further load follows
  EXPECT_EQ(loads(), QStringList{"30d"});
}

TEST_F(DashboardTest, ClosingDuringAFailingLoadShowsNothing) {
  server->failNext(kUser, 500, Json{{"message", "Boom"}});
  controller->start();
  ASSERT_TRUE(controller->isLoading());
  controller.reset();
  EXPECT_TRUE(waitUntil([&] { return log.joined().contains(QStringLiteral("Error fetching user stats")); }));
  EXPECT_TRUE(waitUntilBackgroundTasksEnd()) << log.joined().toStdString();
  EXPECT_TRUE(shown.isEmpty()) << shown.join(", ").toStdString();
  // The timers went with it.
  fakeClock().advance(200'000);
  holdStill(50);  // a load the timers started would go out meanwhile
  EXPECT_EQ(statsGets(), 3);
}

TEST_F(DashboardTest, TheExportTakesTheHeldFiguresAndSaysSo) {
  // No statistics at all.
  controller->exportAnalytics();
  EXPECT_EQ(*fakeClipboard().text(),
            QStringLiteral("Metric,Value,Period\r\nTotal Queries,0,Last 7 Days\r\nSuccess Rate,0.0%,Last 7 Days\r\n"
                           "Avg Response Time,0ms,Last 7 Days\r\nTotal Tokens,0,Last 7 Days\r\n"
                           "Total Cost,$0.0000,Last 7 Days\r\nTop Hotkeys,N/A,Last 7 Days"));
  EXPECT_EQ(shown, QStringList{QStringLiteral("Analytics data copied to clipboard as CSV")});

  // Served requests: the CSV names them by uses; the export runs also while a load is out.
  for (int i = 0; i < 3; ++i) served(i, QStringLiteral("summarize"));
  served(1, QStringLiteral("rewrite"));
  startAndSettle();
  server->delayNext(kUser, 300);
  fakeClock().advance(15'000);
  controller->refresh();
  ASSERT_TRUE(controller->isLoading());
  controller->exportAnalytics();
  const QStringList rows = fakeClipboard().text()->split(QStringLiteral("\r\n"));
  ASSERT_EQ(rows.size(), 7);
  EXPECT_EQ(rows[1], QStringLiteral("Total Queries,4,Last 7 Days"));
  EXPECT_EQ(rows[6], QStringLiteral("Top Hotkeys,\"Summarize (3), Rewrite Text (1)\",Last 7 Days"));
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();

  // No clipboard: the failure's text.
  shown.clear();
  Platform::remove<Clipboard>();
  fakeClock().advance(5000);  // the earlier message bar ends
  controller->exportAnalytics();
  fakeClock().advance(5000);
  EXPECT_TRUE(shown.contains(QStringLiteral("Failed to export analytics: Bad state: No clipboard"))) << shown.join(", ").toStdString();
}

TEST_F(DashboardTest, RecommendationActions) {
  const QVariantMap tips = controller->recommendationAction(QStringLiteral("view_tips"));
  EXPECT_EQ(tips[QStringLiteral("title")].toString(), QStringLiteral("Improve Success Rate"));
  EXPECT_EQ(tips[QStringLiteral("lines")].toStringList().last(),
            QStringLiteral("3. Use the default hotkeys like Super + Alt + T for a clean rewrite."));
  EXPECT_EQ(tips[QStringLiteral("button")].toString(), QStringLiteral("Got it"));
  const QVariantMap more = controller->recommendationAction(QStringLiteral("learn_more"));
  EXPECT_EQ(more[QStringLiteral("title")].toString(), QStringLiteral("Reduce Response Time"));
  EXPECT_EQ(more[QStringLiteral("button")].toString(), QStringLiteral("Close"));
  EXPECT_TRUE(controller->recommendationAction(QStringLiteral("share")).isEmpty());
  EXPECT_EQ(shown, QStringList{QStringLiteral("Action not available")});
}
