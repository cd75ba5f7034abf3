// The statistics client against the stand-in through the real shared client: replies and their
// notifications, the three fetches together, late answers, the time limit, the readers and
// formatters, and the stand-in's figures of the requests it really served.
#include <QTimeZone>
#include <memory>

#include "engine_ai/engine_fixture.h"
#include "routes_stats.h"
#include "services/stats_service.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {
const QString kStatsUser = QStringLiteral("/api/stats/user");
const QString kTrends = QStringLiteral("/api/stats/user/trends");
const QString kPerformance = QStringLiteral("/api/stats/user/performance");
const QString kStatsEmail = QStringLiteral("ada@example.com");
const QDateTime kStatsNow = QDateTime(QDate(2024, 3, 20), QTime(12, 0), Qt::UTC);

QCoro::Task<> noop() { co_return; }

// The end of one task started in the background.
struct Outcome {
  bool done = false;
  std::string error;
};

QCoro::Task<> track(QCoro::Task<> task, std::shared_ptr<Outcome> outcome) {
  try {
    co_await std::move(task);
  } catch (const std::exception& error) {
    outcome->error = describeError(error).toStdString();
  }
  outcome->done = true;
}

class StatsServiceTest : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    engine().now = [] { return kStatsNow; };
    stats = std::make_unique<StatsService>(*auth);
    QObject::connect(stats.get(), &StatsService::changed, [this] { ++notifications; });
  }
  void TearDown() override {
    stats.reset();
    EngineFixture::TearDown();
  }

  // The text form of the task's failure. Runs the event loop without moving the manual clock: the
  // handshakes take real time that must not count against the time limit.
  std::string failureOfFetch(QCoro::Task<>&& task) {
    try {
      await(std::move(task));
    } catch (const std::exception& error) {
      return describeError(error).toStdString();
    }
    return "no failure";
  }

  // Requests served for `email` on a day `daysAgo` before the fixed now, at `hour` UTC.
  void served(int daysAgo, const QString& type = QStringLiteral("rewrite"), int hour = 9, bool ok = true) {
    const QDateTime at(kStatsNow.date().addDays(-daysAgo), QTime(hour, 30), Qt::UTC);
    standin::recordServedRequest(*server, kStatsEmail, type, QStringLiteral("text_transformation"), QStringLiteral("in"),
                                 ok ? QStringLiteral("out") : QString(), ok, at);
  }

  // Runs the event loop until `outcome` is done, without moving the manual clock.
  void waitFor(const Outcome& outcome, int timeoutMs = 20000) {
    ASSERT_TRUE(waitUntil([&] { return outcome.done; }, WaitClock::Stopped, timeoutMs)) << log.joined().toStdString();
  }

  std::unique_ptr<StatsService> stats;
  int notifications = 0;
};

// ---- replies ----

TEST_F(StatsServiceTest, RepliesOfOneFetch) {
  served(0);
  await(stats->fetchUserStats(QStringLiteral("7d")));
  ASSERT_TRUE(stats->userStats().has_value());
  const Json previous = *stats->userStats();
  ASSERT_EQ(stats->totalQueries(), 1);

  struct Case {
    const char* what;
    int status;
    QByteArray body;
    std::string error;  // empty: no error; a trailing "*" matches a prefix
    int notifications;
  };
  const Case cases[] = {
      {"success false changes nothing", 200, R"({"success":false,"message":"nope"})", "", 2},
      {"success not a boolean", 200, R"({"success":"true","data":{"totalQueries":9}})", "", 2},
      {"data null", 200, R"({"success":true,"data":null})", "Expected an object, got null", 2},
      {"data a list", 200, R"({"success":true,"data":[]})", "Expected an object, got a list", 2},
      {"server message", 500, R"({"success":false,"message":"Boom"})", "Exception: Boom", 2},
      {"message null", 500, R"({"message":null})", "Exception: Request failed", 2},
      {"empty object", 500, R"({})", "Exception: Request failed", 2},
      {"rate limit keeps its message", 429, R"({"message":"Too many requests"})", "Exception: Too many requests", 2},
      {"a 2xx other than 200", 201, R"({"success":false})", "", 2},
      {"HTML of a proxy", 502, "<html>Bad Gateway</html>", "FormatException: *", 2},
      {"a JSON list is no reply object", 200, "[1,2]", "Expected an object, got a list", 2},
  };
  for (const Case& c : cases) {
    notifications = 0;
    server->failNextRaw(kStatsUser, c.status, c.body, "application/json");
    const std::string error = failureOfFetch(stats->fetchUserStats(QStringLiteral("7d")));
    if (c.error.empty()) {
      EXPECT_EQ(error, "no failure") << c.what;
    } else if (c.error.back() == '*') {
      EXPECT_EQ(error.rfind(c.error.substr(0, c.error.size() - 1), 0), 0u) << c.what << ": " << error;
    } else {
      EXPECT_EQ(error, c.error) << c.what;
    }
    EXPECT_EQ(notifications, c.notifications) << c.what;
    EXPECT_EQ(*stats->userStats(), previous) << c.what;
    if (!c.error.empty()) {
      EXPECT_TRUE(log.joined().contains(QStringLiteral("Error fetching user stats: ") +
                                        QString::fromStdString(c.error).remove(QLatin1Char('*'))))
          << c.what;
    }
  }

  // A success notifies three times and replaces the object.
  served(1);
  notifications = 0;
  await(stats->fetchUserStats(QStringLiteral("7d")));
  EXPECT_EQ(notifications, 3);
  EXPECT_EQ(stats->totalQueries(), 2);
}

TEST_F(StatsServiceTest, AnUnauthorizedAnswerRefreshesTheTokensWithoutSendingAgain) {
  server->failNext(kTrends, 401, Json{{"success", false}, {"message", "Token expired"}});
  server->clearLog();
  EXPECT_EQ(failureOfFetch(stats->fetchUsageTrends(QStringLiteral("7d"))), "Exception: Token expired, please retry");
  EXPECT_EQ(server->requestsTo(kTrends).size(), 1);
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/auth/refresh-token")).size(), 1);
  EXPECT_TRUE(log.joined().contains(QStringLiteral("Error fetching usage trends: Exception: Token expired, please retry")));
  // The next fetch goes out with the new token and succeeds.
  await(stats->fetchUsageTrends(QStringLiteral("7d")));
  EXPECT_TRUE(stats->usageTrends().has_value());
}

TEST_F(StatsServiceTest, SignedOutNothingIsSentAndNobodyIsTold) {
  await(auth->signOut());
  server->clearLog();
  notifications = 0;
  await(stats->refreshAllStats(QStringLiteral("7d")));
  await(stats->initialize());
  await(stats->initializeOnSessionChange());
  EXPECT_EQ(notifications, 0);
  for (const auto& request : server->requestLog()) EXPECT_FALSE(request.path.startsWith(QStringLiteral("/api/stats")));
  EXPECT_EQ(log.lines().count(QStringLiteral("StatsService: User not authenticated, skipping initialization")), 2);
}

TEST_F(StatsServiceTest, RequestsCarryThePeriodAsGivenAndTheBearerToken) {
  await(stats->refreshAllStats(QStringLiteral("30d")));
  ASSERT_EQ(server->requestsTo(kStatsUser).size(), 1);
  EXPECT_EQ(server->requestsTo(kStatsUser)[0].query, QStringLiteral("period=30d"));
  EXPECT_EQ(server->requestsTo(kTrends)[0].query, QStringLiteral("period=30d&metric=queries"));
  EXPECT_EQ(server->requestsTo(kPerformance)[0].query, QStringLiteral("period=30d"));
  EXPECT_TRUE(server->requestsTo(kStatsUser)[0].header("Authorization").startsWith("Bearer "));
  EXPECT_EQ(server->requestsTo(kStatsUser)[0].header("Content-Type"), "application/json");
  EXPECT_EQ(stats->userStatsPeriod(), QStringLiteral("30d"));
  EXPECT_EQ(stats->usageTrendsPeriod(), QStringLiteral("30d"));
  // An unknown period goes out unchanged; the stand-in refuses it.
  EXPECT_EQ(failureOfFetch(stats->refreshAllStats(QStringLiteral("2w"))), "Exception: Invalid period");
  EXPECT_EQ(server->requestsTo(kStatsUser).last().query, QStringLiteral("period=2w"));
  EXPECT_EQ(stats->userStatsPeriod(), QStringLiteral("30d"));
}

// ---- the three together ----

TEST_F(StatsServiceTest, RefreshAllRaisesTheFailureThatCompletedFirst) {
  served(0);
  // The user statistics start first and fail last (their answer never comes: the time limit);
  // the performance figures fail at once.
  server->stallNext(kStatsUser);
  server->failNext(kPerformance, 500, Json{{"message", "Performance down"}});
  auto outcome = std::make_shared<Outcome>();
  auto running = track(stats->refreshAllStats(QStringLiteral("7d")), outcome);
  ASSERT_TRUE(waitUntil([&] { return server->requestsTo(kPerformance).size() == 1 && stats->usageTrends().has_value(); }));
  processEvents(50);
  EXPECT_FALSE(outcome->done);
  fakeClock().advance(StatsService::kRequestTimeoutMs);
  waitFor(*outcome);
  EXPECT_EQ(outcome->error, "Exception: Performance down");
  EXPECT_TRUE(log.joined().contains(QStringLiteral("Error refreshing all stats: Exception: Performance down")));
  EXPECT_TRUE(log.joined().contains(QStringLiteral("Error fetching user stats: TimeoutException")));
  // The trends of the same refresh were stored all the same.
  EXPECT_EQ(stats->usageTrendsPeriod(), QStringLiteral("7d"));
  EXPECT_FALSE(stats->userStats().has_value());
}

TEST_F(StatsServiceTest, AFailedPerformanceRequestStillStoresTheOtherTwo) {
  served(0);
  server->failNext(kPerformance, 503, Json{{"message", "Maintenance"}});
  EXPECT_EQ(failureOfFetch(stats->refreshAllStats(QStringLiteral("7d"))), "Exception: Maintenance");
  EXPECT_EQ(stats->totalQueries(), 1);
  EXPECT_EQ(stats->trendsData().size(), 7);
}

TEST_F(StatsServiceTest, AStalledRequestFailsAfterFifteenSecondsOnTheClock) {
  server->stallNext(kTrends);
  auto outcome = std::make_shared<Outcome>();
  auto running = track(stats->fetchUsageTrends(QStringLiteral("7d")), outcome);
  ASSERT_TRUE(waitUntil([&] { return server->requestsTo(kTrends).size() == 1; }));
  fakeClock().advance(StatsService::kRequestTimeoutMs - 1);
  processEvents(100);
  EXPECT_FALSE(outcome->done);
  fakeClock().advance(1);
  waitFor(*outcome);
  EXPECT_EQ(outcome->error, "TimeoutException after 0:00:15.000000: Future not completed");
}

// ---- late answers ----

TEST_F(StatsServiceTest, AnOlderAnswerArrivingLastDoesNotReplaceTheNewerPeriod) {
  served(0);
  served(20);  // counts for "30d" only
  // The "30d" answers are held until the "7d" ones have arrived.
  server->holdNext(kStatsUser);
  server->holdNext(kTrends);
  auto slow = std::make_shared<Outcome>();
  auto fast = std::make_shared<Outcome>();
  auto thirty = track(stats->refreshAllStats(QStringLiteral("30d")), slow);
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 2; }));
  auto seven = track(stats->refreshAllStats(QStringLiteral("7d")), fast);
  waitFor(*fast);
  EXPECT_FALSE(slow->done);
  EXPECT_EQ(stats->totalQueries(), 1);
  server->releaseHeld();
  waitFor(*slow);
  EXPECT_EQ(slow->error, "");
  EXPECT_EQ(stats->userStatsPeriod(), QStringLiteral("7d"));
  EXPECT_EQ(stats->usageTrendsPeriod(), QStringLiteral("7d"));
  EXPECT_EQ(stats->totalQueries(), 1);
  EXPECT_EQ(stats->trendsData().size(), 7);

  // A later request that fails does not void an earlier answer.
  server->holdNext(kStatsUser);
  auto earlier = std::make_shared<Outcome>();
  auto later = std::make_shared<Outcome>();
  auto first = track(stats->fetchUserStats(QStringLiteral("30d")), earlier);
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 1; }));
  server->failNext(kStatsUser, 500, Json{{"message", "Boom"}});
  auto second = track(stats->fetchUserStats(QStringLiteral("7d")), later);
  waitFor(*later);
  EXPECT_EQ(later->error, "Exception: Boom");
  server->releaseHeld();
  waitFor(*earlier);
  EXPECT_EQ(stats->userStatsPeriod(), QStringLiteral("30d"));
  EXPECT_EQ(stats->totalQueries(), 2);
}

TEST_F(StatsServiceTest, ClearDropsTheFiguresAndAnswersStillOnTheirWay) {
  served(0, QStringLiteral("rewrite"));
  await(stats->refreshAllStats(QStringLiteral("7d")));
  ASSERT_EQ(stats->totalQueries(), 1);
  ASSERT_EQ(stats->recentActivity().size(), 1);

  server->holdNext(kStatsUser);
  server->holdNext(kTrends);
  auto outcome = std::make_shared<Outcome>();
  auto running = track(stats->refreshAllStats(QStringLiteral("7d")), outcome);
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 2; }));
  notifications = 0;
  stats->clear();
  EXPECT_EQ(notifications, 1);
  server->releaseHeld();
  waitFor(*outcome);
  EXPECT_EQ(outcome->error, "");
  EXPECT_FALSE(stats->userStats().has_value());
  EXPECT_FALSE(stats->usageTrends().has_value());
  EXPECT_FALSE(stats->userStatsPeriod().has_value());
  EXPECT_EQ(stats->totalQueries(), 0);
  EXPECT_EQ(stats->avgResponseTime(), 0.0);
  EXPECT_TRUE(stats->recentActivity().isEmpty());
  EXPECT_TRUE(stats->trendsData().isEmpty());
  // The next fetch stores again.
  await(stats->fetchUserStats(QStringLiteral("7d")));
  EXPECT_EQ(stats->totalQueries(), 1);
}

// ---- automatic initialisation and 401s ----

TEST_F(StatsServiceTest, AutomaticInitialisationsPauseAfterTwoUnauthorizedEndsInARow) {
  // The statistics refuse every token although token refreshes work.
  const auto refuseNext = [&](int times) {
    for (int i = 0; i < times; ++i)
      for (const QString& path : {kStatsUser, kTrends, kPerformance})
        server->failNext(path, 401, Json{{"success", false}, {"message", "Invalid token"}});
  };
  const auto statsRequests = [&] { return server->requestsTo(kStatsUser).size(); };
  refuseNext(2);
  await(stats->initializeOnSessionChange());
  await(stats->initializeOnSessionChange());
  EXPECT_EQ(statsRequests(), 2);
  EXPECT_EQ(log.lines().count(QStringLiteral("Failed to initialize stats service: Exception: Token expired, please retry")), 2);
  await(stats->initializeOnSessionChange());
  EXPECT_EQ(statsRequests(), 2);

  // A sign-in or change of user (the shell's initialize) lifts the pause.
  await(stats->initialize());
  EXPECT_EQ(statsRequests(), 3);
  EXPECT_TRUE(stats->userStats().has_value());
  await(stats->initializeOnSessionChange());
  EXPECT_EQ(statsRequests(), 4);

  // So does any statistics fetch that succeeds; one 401 between successes does not pause.
  refuseNext(2);
  await(stats->initializeOnSessionChange());
  await(stats->initializeOnSessionChange());
  await(stats->initializeOnSessionChange());
  EXPECT_EQ(statsRequests(), 6);
  await(stats->fetchUserStats(QStringLiteral("30d")));
  EXPECT_EQ(statsRequests(), 7);
  refuseNext(1);
  await(stats->initializeOnSessionChange());
  await(stats->initializeOnSessionChange());
  await(stats->initializeOnSessionChange());
  EXPECT_EQ(statsRequests(), 10);
}

TEST_F(StatsServiceTest, InitializeLogsAndSwallowsAFailure) {
  server->failNext(kStatsUser, 500, Json{{"message", "Boom"}});
  await(stats->initialize());
  EXPECT_TRUE(log.joined().contains(QStringLiteral("Failed to initialize stats service: Exception: Boom")));
  EXPECT_EQ(server->requestsTo(kStatsUser)[0].query, QStringLiteral("period=7d"));
}

// ---- readers and formatters ----

TEST_F(StatsServiceTest, ReadersFallBackToDefaults) {
  EXPECT_EQ(stats->totalQueries(), 0);
  EXPECT_EQ(stats->successRate(), 0.0);
  EXPECT_TRUE(stats->dailyUsageData().isEmpty());
  EXPECT_TRUE(stats->trendsData().isEmpty());

  server->failNextRaw(kStatsUser, 200,
                      R"({"success":true,"data":{"totalQueries":"12","failedQueries":2.5,"totalTokens":1e300,
                          "successRate":1e300,"avgResponseTime":1234,"totalCost":"0.5",
                          "dailyUsage":[1,{"date":"2024-03-05","queries":3},null],"peakHours":"nope",
                          "hourlyUsage":{"hour":3},"transformationUsage":[],
                          "recentActivity":[{"createdAt":"2024-03-05"}]}})",
                      "application/json");
  await(stats->fetchUserStats(QStringLiteral("7d")));
  EXPECT_EQ(stats->totalQueries(), 0);
  EXPECT_EQ(stats->failedQueries(), 0);
  EXPECT_EQ(stats->totalTokens(), 0);
  EXPECT_EQ(stats->successRate(), 1e300);
  EXPECT_EQ(stats->avgResponseTime(), 1234.0);
  EXPECT_EQ(stats->totalCost(), 0.0);
  const auto daily = stats->dailyUsageData();
  ASSERT_EQ(daily.size(), 3);
  EXPECT_EQ(daily[0], Json::object());
  EXPECT_EQ(daily[1]["queries"], 3);
  EXPECT_EQ(daily[2], Json::object());
  EXPECT_TRUE(stats->peakHoursData().isEmpty());
  EXPECT_TRUE(stats->hourlyUsageData().isEmpty());
  EXPECT_EQ(stats->recentActivity().size(), 1);

  server->failNextRaw(kStatsUser, 200, R"({"success":true,"data":{"totalQueries":18446744073709551615,"totalTokens":-5}})",
                      "application/json");
  await(stats->fetchUserStats(QStringLiteral("7d")));
  EXPECT_EQ(stats->totalQueries(), std::numeric_limits<qint64>::max());
  EXPECT_EQ(stats->totalTokens(), -5);
}

TEST(StatsFormatters, FixedDecimalsRoundTiesAwayFromZero) {
  struct Case {
    double value;
    const char* text;
  };
  const Case times[] = {{2.5, "3ms"},      {850, "850ms"},  {999.4, "999ms"}, {999.6, "1000ms"},
                        {1000, "1.0s"},    {1260, "1.3s"},  {1500, "1.5s"},   {59999, "60.0s"},
                        {60000, "1.0m"},   {90000, "1.5m"}, {0, "0ms"}};
  for (const Case& c : times) EXPECT_EQ(StatsService::getFormattedResponseTime(c.value), QLatin1String(c.text)) << c.value;
  const Case costs[] = {{0.03125, "$0.0313"}, {0.0123, "$0.0123"}, {0, "$0.0000"}, {1.5, "$1.5000"}, {0.01234, "$0.0123"}};
  for (const Case& c : costs) EXPECT_EQ(StatsService::getFormattedCost(c.value), QLatin1String(c.text)) << c.value;
  struct TokenCase {
    qint64 value;
    const char* text;
  };
  const TokenCase tokens[] = {{0, "0"},           {999, "999"},         {1000, "1.0K"},     {1250, "1.3K"},
                              {1500, "1.5K"},     {12345, "12.3K"},     {999999, "1000.0K"}, {1000000, "1.0M"},
                              {2500000, "2.5M"}};
  for (const TokenCase& c : tokens) EXPECT_EQ(StatsService::getFormattedTokens(c.value), QLatin1String(c.text)) << c.value;
}

// ---- the stand-in's figures ----

TEST_F(StatsServiceTest, FiguresOfRealTransformationsAndOneRefusal) {
  engine().maxInputChars = 40;
  const QString rewrite = QStringLiteral("Rewrite this text clearly.");
  const QString summarize = QStringLiteral("Summarize into 3 bullet points.");
  await(ai->transformText(rewrite, QStringLiteral("one two three"), {}, {}, noop, noop));
  await(ai->transformText(summarize, QStringLiteral("One. Two."), {}, {}, noop, noop));
  await(ai->transformText(rewrite, QStringLiteral("four five"), {}, {}, noop, noop));
  EXPECT_EQ(failureOfFetch([&]() -> QCoro::Task<> {
              co_await ai->transformText(rewrite, QString(41, QLatin1Char('x')), {}, {}, noop, noop);
            }()),
            "InputTooLongException: max 40 characters");
  await(stats->refreshAllStats(QStringLiteral("7d")));
  EXPECT_EQ(stats->totalQueries(), 4);
  EXPECT_EQ(stats->failedQueries(), 1);
  EXPECT_EQ(stats->successRate(), 75.0);
  EXPECT_GT(stats->totalTokens(), 0);
  EXPECT_GT(stats->avgResponseTime(), 0.0);
  const auto usage = stats->transformationUsage();
  ASSERT_EQ(usage.size(), 2);
  EXPECT_EQ(usage[0]["name"], "rewrite");
  EXPECT_EQ(usage[0]["count"], 3);
  EXPECT_EQ(usage[1]["name"], "summarize");
  EXPECT_EQ(usage[1]["count"], 1);
  const auto daily = stats->dailyUsageData();
  ASSERT_EQ(daily.size(), 7);
  EXPECT_EQ(daily.last()["date"], "2024-03-20");
  EXPECT_EQ(daily.last()["queries"], 4);
  EXPECT_EQ(daily.first()["date"], "2024-03-14");
  EXPECT_EQ(daily.first()["queries"], 0);
  EXPECT_EQ(stats->trendsData().last()["value"], 4);
  const auto recent = stats->recentActivity();
  ASSERT_EQ(recent.size(), 4);
  EXPECT_EQ(recent[0]["inputText"].get<std::string>(), std::string(41, 'x'));
  EXPECT_EQ(recent[1]["inputText"], "four five");
  // The refusal is no part of the activity history.
  EXPECT_EQ(data().history.size(), 3);
}

TEST_F(StatsServiceTest, PeriodsCountWholeUtcDaysBackFromNow) {
  for (int daysAgo : {0, 3, 10, 40, 100}) served(daysAgo);
  struct Case {
    const char* period;
    int queries;
    int days;
  };
  const Case cases[] = {{"1d", 1, 1}, {"7d", 2, 7}, {"30d", 3, 30}, {"90d", 4, 90}, {"all", 5, 101}};
  for (const Case& c : cases) {
    await(stats->refreshAllStats(QString::fromLatin1(c.period)));
    EXPECT_EQ(stats->totalQueries(), c.queries) << c.period;
    EXPECT_EQ(stats->dailyUsageData().size(), c.days) << c.period;
    EXPECT_EQ(stats->trendsData().size(), c.days) << c.period;
  }
  EXPECT_EQ(failureOfFetch(stats->fetchUsageTrends(QStringLiteral("week"))), "Exception: Invalid period");
  // The stand-in knows the one metric the client asks for.
  const std::optional<QString> token = await(auth->getAccessToken());
  const QUrl tokens(AppConfig::apiBaseUrl() + QStringLiteral("/stats/user/trends?period=7d&metric=tokens"));
  EXPECT_EQ(await(AppHttp::client().get(tokens, jsonHeaders(token))).statusCode, 400);
}

TEST_F(StatsServiceTest, UsagePeaksAndRecentActivityFollowTheServedRequests) {
  served(2, QStringLiteral("summarize"), 15);
  served(2, QStringLiteral("Translate DE"), 9);
  served(1, QStringLiteral("summarize"), 15);
  served(1, QStringLiteral("rewrite"), 9, false);
  served(0, QStringLiteral("rewrite"), 15);
  standin::fillHistory(*server, kStatsEmail, 12, QDateTime(kStatsNow.date(), QTime(3, 0), Qt::UTC), 60, {QStringLiteral("explain")});
  await(stats->refreshAllStats(QStringLiteral("7d")));
  const auto usage = stats->transformationUsage();
  ASSERT_EQ(usage.size(), 4);
  // In the order of first use: the 9:30 request of that day came first.
  EXPECT_EQ(usage[0]["name"], "Translate DE");
  EXPECT_EQ(usage[1]["name"], "summarize");
  EXPECT_EQ(usage[2]["name"], "rewrite");
  EXPECT_EQ(usage[2]["successRate"], 50.0);
  EXPECT_EQ(usage[3]["name"], "explain");
  EXPECT_EQ(usage[3]["count"], 12);
  const auto peaks = stats->peakHoursData();
  ASSERT_EQ(peaks.size(), 3);
  EXPECT_EQ(peaks[0]["hour"], 3);
  EXPECT_EQ(peaks[1]["hour"], 15);
  EXPECT_EQ(peaks[2]["hour"], 9);
  const auto hourly = stats->hourlyUsageData();
  ASSERT_EQ(hourly.size(), 3);
  EXPECT_EQ(hourly[0]["hour"], 3);
  EXPECT_EQ(hourly[2]["count"], 3);
  const auto recent = stats->recentActivity();
  ASSERT_EQ(recent.size(), 10);
  // Newest first by time, although the fill was recorded after the rewrite.
  EXPECT_EQ(recent[0]["transformationType"], "rewrite");
  EXPECT_EQ(recent[0]["createdAt"], "2024-03-20T15:30:00.000Z");
  EXPECT_EQ(recent[1]["inputText"], "Request 12");
  EXPECT_EQ(recent[9]["inputText"], "Request 4");
}

TEST_F(StatsServiceTest, HistoryFillControlRecordsThroughTheSamePath) {
  const QUrl url(AppConfig::apiUrl() + QStringLiteral("/__control/history-fill"));
  const QByteArray body =
      R"({"email":"Ada@Example.com","count":45,"from":"2024-03-19T00:00:00Z","stepSeconds":600,"types":["rewrite","My hotkey"]})";
  const HttpResponse response = await(AppHttp::client().post(url, jsonHeaders(std::nullopt), body));
  EXPECT_EQ(response.statusCode, 200);
  ASSERT_EQ(data().history.size(), 45);
  EXPECT_EQ(data().history[1].queryType, QStringLiteral("custom_hotkey"));
  EXPECT_EQ(data().history[2].createdAt, QDateTime(QDate(2024, 3, 19), QTime(0, 20), Qt::UTC));
  await(stats->refreshAllStats(QStringLiteral("7d")));
  EXPECT_EQ(stats->totalQueries(), 45);
  const auto usage = stats->transformationUsage();
  ASSERT_EQ(usage.size(), 2);
  EXPECT_EQ(usage[0]["count"], 23);
  EXPECT_EQ(usage[1]["name"], "My hotkey");
  // The activity history serves the filled records too.
  const BackendAIService::ActivityPage page = await(ai->fetchActivityHistory(3));
  EXPECT_EQ(page.total, 45);
}

}  // namespace
