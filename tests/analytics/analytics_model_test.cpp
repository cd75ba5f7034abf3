// The dashboard's rules over snapshots of the statistics, as tables of cases.
#include <gtest/gtest.h>

#include <QTimeZone>
#include <cstdlib>
#include <ctime>

#include "l10n/app_localizations.h"
#include "ui/analytics/analytics_model.h"

using namespace scrivo;
using namespace scrivo::analytics;
using Json = nlohmann::ordered_json;

namespace {

const AppLocalizations& english() {
  static const auto table = lookupAppLocalizations(QLocale(QLocale::English));
  return *table;
}

QList<Json> entries(const char* json) {
  QList<Json> list;
  for (const Json& item : Json::parse(json)) list.append(item);
  return list;
}

// `n` daily entries from 2024-03-01 on with the given query counts.
QList<Json> days(const QList<int>& queries, int startDay = 1) {
  QList<Json> list;
  for (qsizetype i = 0; i < queries.size(); ++i)
    list.append(Json{{"date", QDate(2024, 3, startDay).addDays(i).toString(Qt::ISODate).toStdString()}, {"queries", queries[i]}});
  return list;
}

CustomHotkey hotkey(const char* name, std::optional<QString> combination) {
  CustomHotkey record;
  record.name = QString::fromUtf8(name);
  record.keyCombination = std::move(combination);
  return record;
}

// Runs with the local time zone set to `zone`, and back.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) : previous_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~LocalZone() {
    if (had_) qputenv("TZ", previous_);
    else qunsetenv("TZ");
    tzset();
  }

 private:
  QByteArray previous_;
  bool had_;
};

// ---- shared ----

TEST(AnalyticsShared, TimestampsInLocalTimeOrUnknown) {
  LocalZone berlin("Europe/Berlin");
  struct Case {
    Json value;
    const char* text;
  };
  const Case cases[] = {
      {"2024-03-05 14:07:00", "Mar 5, 14:07"},
      {"2024-03-05T14:07:00Z", "Mar 5, 15:07"},
      {"  2024-03-05T14:07:00.250+02:00 ", "Mar 5, 13:07"},
      {"2024-07-01T23:30:00Z", "Jul 2, 01:30"},
      {"2024-03-05", "Mar 5, 00:00"},
      {"yesterday", "Unknown time"},
      {"", "Unknown time"},
      {"   ", "Unknown time"},
      {nullptr, "Unknown time"},
      {42, "Unknown time"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatBackendTimestamp(c.value, QStringLiteral("Unknown time")), QString::fromUtf8(c.text)) << c.value.dump();
}

TEST(AnalyticsShared, PeriodsNamesAndDayCounts) {
  const auto& l10n = english();
  struct Case {
    const char* code;
    const char* label;
    int days;
  };
  const QList<Json> fortyFive = days(QList<int>(45, 1));
  const Case cases[] = {{"1d", "Today", 1},      {"7d", "Last 7 Days", 7},     {"30d", "Last 30 Days", 30},
                        {"90d", "Last 90 Days", 90}, {"all", "All Time", 45},   {"2w", "2w", 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(periodLabel(l10n, QString::fromLatin1(c.code)), QString::fromLatin1(c.label));
    EXPECT_EQ(periodDays(QString::fromLatin1(c.code), fortyFive), c.days) << c.code;
  }
  EXPECT_EQ(periodDays(QStringLiteral("all"), {}), 0);

  struct Name {
    const char* raw;
    const char* shown;
    bool builtIn;
  };
  const Name names[] = {{"rewrite", "Rewrite Text", true},
                        {"EMAIL_REPLY", "Email Reply", true},
                        {"email_reply_negative", "Email Reply (Negative)", true},
                        {"Summarize", "Summarize", true},
                        {"explain", "Explain Simply", true},
                        {"Translate DE", "Translate DE", false},
                        {"unknown", "unknown", false}};
  for (const Name& n : names) {
    EXPECT_EQ(displayNameForTransformation(l10n, QString::fromLatin1(n.raw)), QString::fromLatin1(n.shown));
    EXPECT_EQ(isDefaultTransformation(QString::fromLatin1(n.raw)), n.builtIn) << n.raw;
  }
}

TEST(AnalyticsShared, TolerantReadsAndLabels) {
  struct IntCase {
    Json value;
    qint64 expected;
  };
  const IntCase ints[] = {{7, 7}, {-3, -3}, {7.9, 7}, {-7.9, -7}, {"12", 12}, {"12x", 0}, {nullptr, 0},
                          {true, 0}, {1e300, std::numeric_limits<qint64>::max()}, {Json::array(), 0}};
  for (const IntCase& c : ints) EXPECT_EQ(toInt(c.value), c.expected) << c.value.dump();
  EXPECT_EQ(toDouble(Json("2.5")), 2.5);
  EXPECT_EQ(toDouble(Json(3)), 3.0);
  EXPECT_EQ(toDouble(Json("x")), 0.0);

  struct HourCase {
    qint64 hour;
    const char* label;
  };
  const HourCase hours[] = {{0, "12AM"}, {3, "3AM"}, {12, "12PM"}, {13, "1PM"}, {23, "11PM"}, {24, ""}, {-1, ""}};
  for (const HourCase& c : hours) EXPECT_EQ(hourLabel(c.hour), QString::fromLatin1(c.label)) << c.hour;
  EXPECT_EQ(shortDateLabel(Json("2024-03-05")), QStringLiteral("03/05"));
  EXPECT_EQ(shortDateLabel(Json("2024-12-31T10:00:00Z")), QStringLiteral("12/31"));
  EXPECT_EQ(shortDateLabel(Json("5 March")), QString());
  EXPECT_EQ(shortDateLabel(Json(20240305)), QString());
}

TEST(AnalyticsShared, AxisStepsStayReadableForLargeCounts) {
  struct Case {
    double end;
    double partStep;
    std::optional<double> grid;
    double labelStep;
    double gridStep;
    qsizetype labels;
  };
  const Case cases[] = {
      {1, 5, 1, 5, 1, 1},           // 0 to 1: the one label 0, a grid line per unit
      {24, 5, 1, 5, 1, 5},          // up to 25 the chart's own steps
      {25, 5, 1, 5, 1, 6},
      {30, 5, 1, 10, 10, 4},        // beyond: 1, 2 or 5 × 10^k, grid lines on labels
      {6000, 5, 1, 2000, 2000, 4},  // a day of 5,000 requests
      {50, 10, std::nullopt, 10, 10, 6},
      {60, 10, std::nullopt, 20, 20, 4},
      {1.2e6, 10, std::nullopt, 500000, 500000, 3},
  };
  for (const Case& c : cases) {
    const AxisTicks ticks = valueAxis(c.end, c.partStep, c.grid);
    EXPECT_EQ(ticks.labelStep, c.labelStep) << c.end;
    EXPECT_EQ(ticks.gridStep, c.gridStep) << c.end;
    EXPECT_EQ(ticks.labels().size(), c.labels) << c.end;
    EXPECT_LE(ticks.gridLines().size(), 26) << c.end;
  }
  EXPECT_EQ(thinnedLabels(30, 7), (QList<int>{0, 5, 10, 15, 20, 25}));
  EXPECT_EQ(thinnedLabels(5, 7), (QList<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(thinnedLabels(0, 7), QList<int>());
}

// ---- Overview ----

TEST(AnalyticsOverview, UsageChartShowsTheLastSevenDays) {
  StatsSnapshot stats;
  stats.dailyUsage = days({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  LineChart chart = usageChart(stats);
  ASSERT_EQ(chart.points.size(), 7);
  EXPECT_EQ(chart.points.first().y, 4);
  EXPECT_EQ(chart.points.first().label, QStringLiteral("03/04"));
  EXPECT_EQ(chart.points.last().x, 6);
  EXPECT_EQ(chart.xMax, 6);
  EXPECT_DOUBLE_EQ(chart.yMax, 12);

  stats.dailyUsage = days({0, 0, 0});
  chart = usageChart(stats);
  EXPECT_EQ(chart.yMax, 1);
  stats.dailyUsage = {};
  chart = usageChart(stats);
  EXPECT_EQ(chart.points.size(), 7);
  EXPECT_DOUBLE_EQ(chart.yMax, 1.2);
  // One entry: the x range is widened, never empty.
  stats.dailyUsage = days({5});
  chart = usageChart(stats);
  EXPECT_LT(chart.xMin, chart.xMax);
  // A negative count draws no line below the axis; an unparsable date no label.
  stats.dailyUsage = entries(R"([{"date":"soon","queries":-4}])");
  chart = usageChart(stats);
  EXPECT_EQ(chart.points.first().y, 0);
  EXPECT_EQ(chart.points.first().label, QString());
}

TEST(AnalyticsOverview, TopHotkeysByUsesWithTheirKeys) {
  const auto& l10n = english();
  const std::vector<CustomHotkey> custom{hotkey("Translate DE", QStringLiteral("ctrl+alt+d")), hotkey("No keys", std::nullopt),
                                         hotkey("translate de", QStringLiteral("ctrl+alt+x"))};
  StatsSnapshot stats;
  stats.transformationUsage = entries(R"([
      {"name":"summarize","count":12},{"name":"translate de","count":40},{"name":"EMAIL_REPLY_NEGATIVE","count":12},
      {"name":"Deleted one","count":3},{"name":"No keys","count":5},{"count":1},{"name":"explain","count":12}])");
  const auto rows = topHotkeys(l10n, stats, custom);
  struct Row {
    const char* name;
    const char* key;
    qint64 uses;
    bool isDefault;
  };
  const Row expected[] = {{"translate de", "Ctrl + Alt + D", 40, false},
                          {"Summarize", "Super + Alt + S", 12, true},
                          {"Email Reply (Negative)", "Super + Alt + Shift + R", 12, true},
                          {"Explain Simply", "Super + Alt + E", 12, true},
                          {"No keys", "Custom", 5, false}};
  ASSERT_EQ(rows.size(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rows[i].rank, i + 1);
    EXPECT_EQ(rows[i].name, QString::fromLatin1(expected[i].name)) << i;
    EXPECT_EQ(rows[i].key, QString::fromUtf8(expected[i].key)) << i;
    EXPECT_EQ(rows[i].uses, expected[i].uses) << i;
    EXPECT_EQ(rows[i].isDefault, expected[i].isDefault) << i;
  }
  EXPECT_EQ(defaultHotkeyKey(l10n, QStringLiteral("rewrite")), QStringLiteral("Super + Alt + T"));
  EXPECT_EQ(defaultHotkeyKey(l10n, QStringLiteral("other")), QStringLiteral("Default"));
  EXPECT_EQ(customHotkeyKey(l10n, QStringLiteral("Deleted one"), custom), QStringLiteral("Custom"));
}

TEST(AnalyticsOverview, RecentActivityRows) {
  LocalZone utc("UTC");
  StatsSnapshot stats;
  stats.recentActivity = entries(R"([
      {"createdAt":"2024-03-05T14:07:00Z","transformationType":"rewrite","queryType":"text_transformation","inputText":"a","outputText":"b"},
      {"createdAt":"yesterday","transformationType":"My key","queryType":"custom_hotkey"},
      {}])");
  const auto rows = recentActivityRows(english(), stats);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].title, QStringLiteral("Used \"Rewrite Text\""));
  EXPECT_EQ(rows[0].time, QStringLiteral("Mar 5, 14:07"));
  EXPECT_FALSE(rows[0].isCustomHotkey);
  EXPECT_EQ(rows[1].title, QStringLiteral("Used \"My key\""));
  EXPECT_EQ(rows[1].time, QStringLiteral("Unknown time"));
  EXPECT_TRUE(rows[1].isCustomHotkey);
  EXPECT_EQ(rows[1].outputText, QString());
  EXPECT_EQ(rows[2].title, QStringLiteral("Used \"unknown\""));
  EXPECT_FALSE(rows[2].isCustomHotkey);
}

// ---- Hotkeys ----

TEST(AnalyticsHotkeys, BarsKeepTheOrderReceivedAndTheTableListsAll) {
  const auto& l10n = english();
  StatsSnapshot stats;
  stats.transformationUsage = entries(R"([
      {"name":"summarize","count":3,"successRate":87.456,"avgResponseTime":1260},
      {"name":"rewrite","count":10,"successRate":100,"avgResponseTime":850},
      {"name":"Translate","count":7},{"name":"explain","count":1},{"name":"email_reply","count":2},
      {"name":"email_reply_negative","count":5},{"count":-4}])");
  const BarChart chart = hotkeyBars(l10n, stats);
  ASSERT_EQ(chart.bars.size(), 5);
  const QStringList labels{"Summarize", "Rewrite Text", "Translate", "Explain Simply", "Email Reply"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(chart.bars[i].label, labels[i]);
  EXPECT_FALSE(chart.bars[2].isDefault);
  EXPECT_TRUE(chart.bars[1].isDefault);
  EXPECT_DOUBLE_EQ(chart.yMax, 12);
  EXPECT_EQ(chart.yTicks.labelStep, 10);

  const auto table = hotkeyTable(l10n, stats);
  ASSERT_EQ(table.size(), 7);
  EXPECT_EQ(table[0].successRate, QStringLiteral("87.5%"));
  EXPECT_EQ(table[0].avgTime, QStringLiteral("1.3s"));
  EXPECT_EQ(table[1].avgTime, QStringLiteral("850ms"));
  EXPECT_EQ(table[2].successRate, QStringLiteral("0.0%"));
  EXPECT_EQ(table[6].name, QStringLiteral("unknown"));

  stats.transformationUsage = entries(R"([{"count":-4}])");
  const BarChart negative = hotkeyBars(l10n, stats);
  EXPECT_EQ(negative.bars[0].height, 0);
  EXPECT_EQ(negative.yMax, 1);
  EXPECT_FALSE(negative.bars[0].isDefault);
  stats.transformationUsage = {};
  EXPECT_TRUE(hotkeyBars(l10n, stats).bars.isEmpty());
  EXPECT_TRUE(hotkeyTable(l10n, stats).isEmpty());
}

// ---- Usage trends ----

TEST(AnalyticsTrends, TrendPointsAndHourlyBars) {
  StatsSnapshot stats;
  stats.trends = entries(R"([{"date":"2024-03-01","value":2},{"date":"bad","value":"5.5"},{"value":null}])");
  LineChart chart = trendChart(stats);
  ASSERT_EQ(chart.points.size(), 3);
  EXPECT_EQ(chart.points[1].y, 5.5);
  EXPECT_EQ(chart.points[0].label, QStringLiteral("03/01"));
  EXPECT_EQ(chart.points[1].label, QString());
  EXPECT_EQ(chart.yMin, 0);
  EXPECT_EQ(chart.yMax, 5.5);
  // Equal values and a single point get a range around them.
  stats.trends = entries(R"([{"date":"2024-03-01","value":4},{"date":"2024-03-02","value":4}])");
  chart = trendChart(stats);
  EXPECT_LT(chart.yMin, 4);
  EXPECT_GT(chart.yMax, 4);
  stats.trends = entries(R"([{"date":"2024-03-01","value":0}])");
  chart = trendChart(stats);
  EXPECT_EQ(chart.yMin, 0);
  EXPECT_EQ(chart.yMax, 1);
  EXPECT_LT(chart.xMin, chart.xMax);
  stats.trends = {};
  EXPECT_TRUE(trendChart(stats).points.isEmpty());

  stats.hourlyUsage = entries(R"([{"hour":10,"count":4},{"hour":12,"count":"6"},{"hour":15,"count":2},{"hour":27,"count":1},{"hour":0,"count":-3}])");
  BarChart hours = hourlyBars(stats);
  ASSERT_EQ(hours.bars.size(), 5);
  const QStringList labels{"", "12PM", "3PM", "", "12AM"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(hours.bars[i].label, labels[i]) << i;
  EXPECT_EQ(hours.bars[1].height, 6);
  EXPECT_EQ(hours.bars[4].height, 0);
  EXPECT_EQ(hours.bars[0].width, 10);
  EXPECT_DOUBLE_EQ(hours.yMax, 7.2);
  stats.hourlyUsage = {};
  hours = hourlyBars(stats);
  ASSERT_EQ(hours.bars.size(), 1);
  EXPECT_EQ(hours.bars[0].width, 12);
  EXPECT_EQ(hours.bars[0].height, 0);
  EXPECT_DOUBLE_EQ(hours.yMax, 1.2);
}

TEST(AnalyticsTrends, WeeklyComparisonTable) {
  const auto& l10n = english();
  struct Case {
    const char* what;
    QList<Json> daily;
    qint64 thisTotal;
    qint64 previousTotal;
    const char* changeText;
    const char* changeColour;
    const char* previousSub;
    const char* bestDay;
  };
  QList<int> twenty;
  for (int i = 0; i < 20; ++i) twenty.append(i);  // sums: 13..19 = 112, 6..12 = 63
  QList<Json> newestFirst = days(twenty);
  std::reverse(newestFirst.begin(), newestFirst.end());
  QList<Json> tie = days({1, 9, 9, 2});  // Mar 2 and Mar 3 equal: the earlier wins
  QList<Json> undated = entries(R"([{"date":"2024-03-05","queries":1},{"date":"later","queries":50},{"queries":2}])");
  const Case cases[] = {
      {"twenty newest first", newestFirst, 112, 63, "+77.8%", "secondary", "63 total", "Wed"},
      {"30 vs 40", days({10, 10, 10, 10, 5, 5, 5, 5, 5, 5, 0}), 30, 40, "-25.0%", "error", "40 total", "Tue"},
      {"41 vs 16", days({4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 10}), 41, 16, "+156.3%", "secondary", "16 total", "Mon"},
      {"five entries", days({1, 2, 3, 4, 5}), 15, 0, "+0.0%", "secondary", "N/A", "Tue"},
      {"tie", tie, 21, 0, "+0.0%", "secondary", "N/A", "Sat"},
      {"undated first", undated, 53, 0, "+0.0%", "secondary", "N/A", "N/A"},
      {"none", {}, 0, 0, "+0.0%", "secondary", "N/A", "N/A"},
  };
  for (const Case& c : cases) {
    StatsSnapshot stats;
    stats.dailyUsage = c.daily;
    const WeeklyComparison result = weeklyComparison(l10n, stats);
    EXPECT_EQ(result.thisTotal, c.thisTotal) << c.what;
    EXPECT_EQ(result.previousTotal, c.previousTotal) << c.what;
    ASSERT_EQ(result.cards.size(), 4);
    EXPECT_EQ(result.cards[0].subText, QString::fromLatin1(c.changeText)) << c.what;
    EXPECT_EQ(result.cards[0].colour, QString::fromLatin1(c.changeColour)) << c.what;
    EXPECT_EQ(result.cards[1].subText, QString::fromLatin1(c.previousSub)) << c.what;
    EXPECT_EQ(result.cards[2].value, QString::fromLatin1(c.bestDay)) << c.what;
  }
}

TEST(AnalyticsTrends, MostUsedIsTheLargestCountFirstOnEqualCounts) {
  const auto& l10n = english();
  StatsSnapshot stats;
  stats.transformationUsage = entries(R"([{"name":"summarize","count":3},{"name":"rewrite","count":10},{"name":"My key","count":10}])");
  WeeklyComparison result = weeklyComparison(l10n, stats);
  EXPECT_EQ(result.cards[3].value, QStringLiteral("Rewrite Text"));
  EXPECT_EQ(result.cards[3].subText, QStringLiteral("10 uses"));
  EXPECT_EQ(result.cards[3].colour, QStringLiteral("primary"));
  stats.transformationUsage = {};
  result = weeklyComparison(l10n, stats);
  EXPECT_EQ(result.cards[3].value, QStringLiteral("N/A"));
  EXPECT_EQ(result.cards[3].subText, QStringLiteral("No data"));
  EXPECT_EQ(result.cards[2].subText, QStringLiteral("0 uses"));
}

// ---- Insights ----

TEST(AnalyticsInsights, InsightsInTheirOrder) {
  const auto& l10n = english();
  struct Case {
    const char* what;
    const char* peaks;
    const char* usage;
    qint64 total;
    double rate;
    double avg;
    QStringList descriptions;
  };
  const Case cases[] = {
      {"all four", R"([{"hour":13},{"hour":2}])", R"([{"name":"summarize","count":2},{"name":"rewrite","count":9}])", 11, 95.24, 1260,
       {"Most activity happens around 1PM.", "\"Rewrite Text\" is your most used transformation.", "Current success rate is 95.2%.",
        "Average response time is 1.3s."}},
      {"hour 0", R"([{"hour":0}])", "[]", 0, 0, 0, {"Most activity happens around 12AM."}},
      {"hour outside the day", R"([{"hour":24}])", "[]", 0, 0, 0, {}},
      {"only failed requests", "[]", "[]", 10, 0, 0, {"Current success rate is 0.0%."}},
      {"no statistics", "[]", "[]", 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    StatsSnapshot stats;
    stats.peakHours = entries(c.peaks);
    stats.transformationUsage = entries(c.usage);
    stats.totalQueries = c.total;
    stats.successRate = c.rate;
    stats.avgResponseTime = c.avg;
    QStringList descriptions;
    for (const Insight& insight : insights(l10n, stats)) descriptions.append(insight.description);
    EXPECT_EQ(descriptions, c.descriptions) << c.what;
  }
}

TEST(AnalyticsInsights, RecommendationRules) {
  const auto& l10n = english();
  struct Case {
    qint64 total;
    double rate;
    double avg;
    QStringList keys;
  };
  const Case cases[] = {
      {10, 89.9, 100, {"view_tips"}},
      {10, 90, 100, {"create_hotkey"}},
      {10, 0, 100, {"view_tips"}},  // only failed requests
      {0, 0, 0, {"create_hotkey"}},  // no requests
      {10, 100, 4000.5, {"learn_more"}},
      {10, 100, 4000, {"create_hotkey"}},
      {10, 85, 5200, {"view_tips", "learn_more"}},
  };
  for (const Case& c : cases) {
    StatsSnapshot stats;
    stats.totalQueries = c.total;
    stats.successRate = c.rate;
    stats.avgResponseTime = c.avg;
    QStringList keys;
    for (const Recommendation& r : recommendations(l10n, stats)) keys.append(r.actionKey);
    EXPECT_EQ(keys, c.keys) << c.total << " " << c.rate << " " << c.avg;
  }
  StatsSnapshot none;
  const auto keepItUp = recommendations(l10n, none);
  EXPECT_EQ(keepItUp[0].title, QStringLiteral("Keep It Up"));
  EXPECT_EQ(keepItUp[0].actionText, QStringLiteral("Create Hotkey"));
  const TipsDialog tips = successRateTips(l10n);
  EXPECT_EQ(tips.lines.last(), QStringLiteral("3. Use the default hotkeys like Super + Alt + T for a clean rewrite."));
  EXPECT_EQ(tips.button, QStringLiteral("Got it"));
  EXPECT_EQ(responseTimeTips(l10n).lines.last(), QStringLiteral("3. Use \"Summarize\" for long content, then refine."));
}

TEST(AnalyticsInsights, ProductivityFigures) {
  const auto& l10n = english();
  struct Case {
    const char* period;
    qint64 total;
    qsizetype dailyEntries;
    const char* perDay;
  };
  const Case cases[] = {{"7d", 10, 7, "1.4"}, {"all", 1, 4, "0.3"}, {"all", 900, 45, "20.0"}, {"all", 5, 0, "0.0"},
                        {"1d", 3, 1, "3.0"},  {"90d", 45, 90, "0.5"}};
  for (const Case& c : cases) {
    StatsSnapshot stats;
    stats.totalQueries = c.total;
    stats.dailyUsage = days(QList<int>(c.dailyEntries, 0));
    EXPECT_EQ(queriesPerDay(stats, QString::fromLatin1(c.period)), QString::fromLatin1(c.perDay)) << c.period << c.total;
  }
  const auto cards = productivity(l10n, StatsSnapshot{}, QStringLiteral("7d"));
  QStringList values;
  for (const SmallCard& card : cards) values.append(card.value);
  EXPECT_EQ(values, QStringList({"0", "$0.0000", "0ms", "0.0"}));
}

// ---- CSV ----

TEST(AnalyticsCsv, ExportTable) {
  const auto& l10n = english();
  StatsSnapshot example;
  example.totalQueries = 42;
  example.successRate = 95.24;
  example.avgResponseTime = 1260;
  example.totalTokens = 12345;
  example.totalCost = 0.01234;
  example.transformationUsage = entries(R"([{"name":"rewrite","count":20},{"name":"summarize","count":12}])");
  EXPECT_EQ(exportCsv(l10n, example, QStringLiteral("7d")),
            QStringLiteral("Metric,Value,Period\r\n"
                           "Total Queries,42,Last 7 Days\r\n"
                           "Success Rate,95.2%,Last 7 Days\r\n"
                           "Avg Response Time,1.3s,Last 7 Days\r\n"
                           "Total Tokens,12.3K,Last 7 Days\r\n"
                           "Total Cost,$0.0123,Last 7 Days\r\n"
                           "Top Hotkeys,\"Rewrite Text (20), Summarize (12)\",Last 7 Days"));

  struct Case {
    const char* what;
    const char* usage;
    const char* period;
    const char* lastRow;
  };
  const Case cases[] = {
      {"a comma", R"([{"name":"Reply, formal","count":3}])", "7d", "Top Hotkeys,\"Reply, formal (3)\",Last 7 Days"},
      {"a quote", R"([{"name":"Say \"hi\"","count":2}])", "all", "Top Hotkeys,\"Say \"\"hi\"\" (2)\",All Time"},
      {"a formula", R"([{"name":"=1+1","count":4}])", "7d", "Top Hotkeys,'=1+1 (4),Last 7 Days"},
      {"a formula with a comma", R"j([{"name":"=HYPERLINK(\"x\",\"y\")","count":1}])j", "7d",
       "Top Hotkeys,\"'=HYPERLINK(\"\"x\"\",\"\"y\"\") (1)\",Last 7 Days"},
      {"plus, minus, at", R"([{"name":"@SUM","count":1}])", "1d", "Top Hotkeys,'@SUM (1),Today"},
      {"a line break", R"([{"name":"two\nlines","count":1}])", "7d", "Top Hotkeys,\"two\nlines (1)\",Last 7 Days"},
      {"most used five", R"([{"name":"a","count":1},{"name":"b","count":2},{"name":"c","count":3},{"name":"d","count":4},
                           {"name":"e","count":5},{"name":"f","count":6}])",
       "7d", "Top Hotkeys,\"f (6), e (5), d (4), c (3), b (2)\",Last 7 Days"},
      {"equal uses keep their order", R"([{"name":"x","count":2},{"count":2}])", "7d", "Top Hotkeys,\"x (2), unknown (2)\",Last 7 Days"},
      {"no statistics", "[]", "7d", "Top Hotkeys,N/A,Last 7 Days"},
  };
  for (const Case& c : cases) {
    StatsSnapshot stats;
    stats.transformationUsage = entries(c.usage);
    const QString csv = exportCsv(l10n, stats, QString::fromLatin1(c.period));
    const QStringList rows = csv.split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 7) << c.what;
    EXPECT_EQ(rows.last(), QString::fromUtf8(c.lastRow)) << c.what;
    EXPECT_FALSE(csv.endsWith(QStringLiteral("\r\n"))) << c.what;
  }
  EXPECT_EQ(exportCsv(l10n, StatsSnapshot{}, QStringLiteral("7d")).split(QStringLiteral("\r\n")).mid(1, 5),
            QStringList({"Total Queries,0,Last 7 Days", "Success Rate,0.0%,Last 7 Days", "Avg Response Time,0ms,Last 7 Days",
                         "Total Tokens,0,Last 7 Days", "Total Cost,$0.0000,Last 7 Days"}));
  // Fields a spreadsheet would run, from any column.
  EXPECT_EQ(encodeCsv({{"-5", "+1", "\tx", "plain"}}), QStringLiteral("'-5,'+1,'\tx,plain"));
  EXPECT_EQ(encodeCsv({{"\rx"}}), QStringLiteral("\"'\rx\""));
}

}  // namespace
