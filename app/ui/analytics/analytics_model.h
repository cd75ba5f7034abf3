#pragma once
// The rules of the analytics dashboard's tabs and its CSV export, as pure functions over one
// snapshot of the statistics. The views only bind what these return.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "services/request_headers.h"
#include "utils/json_util.h"
#include "services/custom_hotkey.h"

namespace scrivo {

class AppLocalizations;
class StatsService;

namespace analytics {

// What the dashboard reads of the statistics client at one moment.
struct StatsSnapshot {
  qint64 totalQueries = 0;
  qint64 failedQueries = 0;
  qint64 totalTokens = 0;
  double successRate = 0;
  double avgResponseTime = 0;
  double totalCost = 0;
  QList<Json> dailyUsage;
  QList<Json> transformationUsage;
  QList<Json> peakHours;
  QList<Json> hourlyUsage;
  QList<Json> recentActivity;
  QList<Json> trends;

  static StatsSnapshot of(const StatsService& stats);
};

// ---- shared ----

// Tolerant reads: an integer as is, another number truncated toward zero, text parsed; else 0.
qint64 toInt(const Json& value);
double toDouble(const Json& value);

// A transformation's name: the text, "unknown" when it is missing.
QString transformationName(const Json& entry, const char* key = "name");
bool isDefaultTransformation(const QString& name);
QString displayNameForTransformation(const AppLocalizations& l10n, const QString& name);
QString periodLabel(const AppLocalizations& l10n, const QString& code);
// Days of a period; "all" counts the daily entries, an unknown code 7.
int periodDays(const QString& code, const QList<Json>& dailyUsage);

// "MM/dd" of a calendar date text, empty when it does not parse.
QString shortDateLabel(const Json& date);
// "ha" of an hour of the day (12AM, 1PM); empty outside 0 to 23.
QString hourLabel(qint64 hour);

// A backend time stamp: date and time, or date; a blank between them is read as "T". Text without a
// zone is local time.
std::optional<QDateTime> parseBackendDate(const Json& value);
// "MMM d, HH:mm" in local time, or `unknownTime` when the value does not parse.
QString formatBackendTimestamp(const Json& value, const QString& unknownTime);

// A value axis from 0 to `end`: labels every `labelStep`, grid lines every `gridStep`. Up to five
// label steps the chart's own spacing holds; beyond, a step of 1, 2 or 5 × 10^k for at most six
// labels, with grid lines on the labels.
struct AxisTicks {
  double start = 0;
  double end = 1;
  double labelStep = 1;
  double gridStep = 1;
  QList<double> labels() const;
  QList<double> gridLines() const;
};
AxisTicks valueAxis(double end, double labelStep, std::optional<double> gridStep);
// The smallest step of 1, 2 or 5 × 10^k that puts at most `maxLabels` labels on [0, span].
double niceStep(double span, int maxLabels = 6);
// Indices of the labels to draw among `count` so that at most `maxLabels` show, evenly spaced.
QList<int> thinnedLabels(int count, int maxLabels);

// ---- Overview ----

struct ChartPoint {
  double x = 0;
  double y = 0;
  QString label;
};

struct LineChart {
  QList<ChartPoint> points;
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 1;
  AxisTicks yTicks;
};

// The last seven daily entries; no entries: seven zero points.
LineChart usageChart(const StatsSnapshot& stats);

struct TopHotkeyRow {
  int rank = 0;
  QString name;
  QString key;
  qint64 uses = 0;
  bool isDefault = false;
};

QString defaultHotkeyKey(const AppLocalizations& l10n, const QString& code);
QString customHotkeyKey(const AppLocalizations& l10n, const QString& displayName,
                        const std::vector<CustomHotkey>& customHotkeys);
// The five most used, on equal uses in the order received.
QList<TopHotkeyRow> topHotkeys(const AppLocalizations& l10n, const StatsSnapshot& stats,
                               const std::vector<CustomHotkey>& customHotkeys);

struct ActivityRow {
  QString title;
  QString time;
  bool isCustomHotkey = false;
  QString inputText;
  QString outputText;
};
QList<ActivityRow> recentActivityRows(const AppLocalizations& l10n, const StatsSnapshot& stats);

// ---- Hotkeys ----

struct Bar {
  double x = 0;
  double height = 0;
  QString label;
  bool isDefault = false;
  double width = 16;
};

struct BarChart {
  QList<Bar> bars;
  double yMax = 1;
  AxisTicks yTicks;
};

// The first five entries as received.
BarChart hotkeyBars(const AppLocalizations& l10n, const StatsSnapshot& stats);

struct HotkeyTableRow {
  QString name;
  QString usage;
  QString successRate;
  QString avgTime;
};
QList<HotkeyTableRow> hotkeyTable(const AppLocalizations& l10n, const StatsSnapshot& stats);

// ---- Usage trends ----

LineChart trendChart(const StatsSnapshot& stats);
BarChart hourlyBars(const StatsSnapshot& stats);

struct SmallCard {
  QString label;
  QString value;
  QString subText;
  QString colour;  // "primary", "secondary", "tertiary" or "error"
};

struct WeeklyComparison {
  qint64 thisTotal = 0;
  qint64 previousTotal = 0;
  double change = 0;
  QString bestDay;
  qint64 bestDayCount = 0;
  std::optional<QString> mostUsedName;
  qint64 mostUsedCount = 0;
  QList<SmallCard> cards;  // this period, previous period, best day, most used
};
WeeklyComparison weeklyComparison(const AppLocalizations& l10n, const StatsSnapshot& stats);

// ---- Insights ----

struct Insight {
  QString title;
  QString description;
  QString icon;
  QString colour;
};
QList<Insight> insights(const AppLocalizations& l10n, const StatsSnapshot& stats);

// Total tokens, total cost, average response, queries per day of `period`.
QList<SmallCard> productivity(const AppLocalizations& l10n, const StatsSnapshot& stats, const QString& period);
QString queriesPerDay(const StatsSnapshot& stats, const QString& period);

struct Recommendation {
  QString title;
  QString description;
  QString actionText;
  QString actionKey;  // "view_tips", "learn_more" or "create_hotkey"
  QString icon;
  QString colour;
};
QList<Recommendation> recommendations(const AppLocalizations& l10n, const StatsSnapshot& stats);

struct TipsDialog {
  QString title;
  QStringList lines;  // the introduction, then the three tips
  QString button;
};
TipsDialog successRateTips(const AppLocalizations& l10n);
TipsDialog responseTimeTips(const AppLocalizations& l10n);

// ---- CSV ----

QList<QStringList> csvRows(const AppLocalizations& l10n, const StatsSnapshot& stats, const QString& period);
// Quotes only around a comma, quote, CR or LF, doubled inside; a field that a spreadsheet would
// run as a formula gets a leading "'"; CRLF between rows, none after the last.
QString encodeCsv(const QList<QStringList>& rows);
QString exportCsv(const AppLocalizations& l10n, const StatsSnapshot& stats, const QString& period);

}  // namespace analytics
}  // namespace scrivo
