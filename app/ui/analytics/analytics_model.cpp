#include "ui/analytics/analytics_model.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "l10n/app_localizations.h"
#include "services/stats_service.h"
#include "utils/keyboard_shortcut_helper.h"

namespace scrivo::analytics {
namespace {

// Dates and times in US English names whatever the interface language.
const QLocale& usEnglish() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString percent(double value) { return fixed(value, 1) + QLatin1Char('%'); }

int asInt(qint64 value) {
  return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

qint64 countOf(const Json& entry, const char* key) { return StatsService::countOf(entry, key); }

QString textOf(const Json& entry, const char* key) { return textIfText(entry, key).value_or(QString()); }

// An ISO 8601 calendar date, or date and time, as received.
std::optional<QDateTime> parseIsoDate(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const QString text = jsonText(value);
  const QDate date = QDate::fromString(text, Qt::ISODate);
  if (date.isValid()) return date.startOfDay();
  const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (dateTime.isValid()) return dateTime;
  return std::nullopt;
}

// The index of the most used entry; the first on equal counts.
std::optional<qsizetype> mostUsedIndex(const QList<Json>& usage) {
  if (usage.isEmpty()) return std::nullopt;
  qsizetype best = 0;
  for (qsizetype i = 1; i < usage.size(); ++i)
    if (countOf(usage[i], "count") > countOf(usage[best], "count")) best = i;
  return best;
}

// Entries ordered by uses, highest first; equal uses keep the order received.
QList<Json> byUses(QList<Json> usage) {
  std::stable_sort(usage.begin(), usage.end(),
                   [](const Json& a, const Json& b) { return countOf(a, "count") > countOf(b, "count"); });
  return usage;
}

double barTop(qint64 largest) { return largest > 0 ? 1.2 * static_cast<double>(largest) : 1.0; }

}  // namespace

StatsSnapshot StatsSnapshot::of(const StatsService& stats) {
  StatsSnapshot snapshot;
  snapshot.totalQueries = stats.totalQueries();
  snapshot.failedQueries = stats.failedQueries();
  snapshot.totalTokens = stats.totalTokens();
  snapshot.successRate = stats.successRate();
  snapshot.avgResponseTime = stats.avgResponseTime();
  snapshot.totalCost = stats.totalCost();
  snapshot.dailyUsage = stats.dailyUsageData();
  snapshot.transformationUsage = stats.transformationUsage();
  snapshot.peakHours = stats.peakHoursData();
  snapshot.hourlyUsage = stats.hourlyUsageData();
  snapshot.recentActivity = stats.recentActivity();
  snapshot.trends = stats.trendsData();
  return snapshot;
}

// ---- shared ----

qint64 toInt(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto unsignedValue = value.get<std::uint64_t>();
    return unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                                            : static_cast<qint64>(unsignedValue);
  }
  if (value.is_number_integer()) return value.get<qint64>();
  if (value.is_number_float()) {
    const double real = value.get<double>();
    if (!std::isfinite(real)) return 0;
    if (real >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (real <= -9.2e18) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(real));
  }
  if (value.is_string()) {
    bool ok = false;
    const qint64 parsed = jsonText(value).toLongLong(&ok);
    return ok ? parsed : 0;
  }
  return 0;
}

double toDouble(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    bool ok = false;
    const double parsed = jsonText(value).toDouble(&ok);
    return ok ? parsed : 0.0;
  }
  return 0.0;
}

QString transformationName(const Json& entry, const char* key) {
  const Json& value = member(entry, key);
  if (value.is_null()) return QStringLiteral("unknown");
  return jsonText(value);
}

bool isDefaultTransformation(const QString& name) {
  static const QStringList codes{QStringLiteral("rewrite"), QStringLiteral("email_reply"),
                                 QStringLiteral("email_reply_negative"), QStringLiteral("summarize"),
                                 QStringLiteral("explain")};
  return codes.contains(name.toLower());
}

QString displayNameForTransformation(const AppLocalizations& l10n, const QString& name) {
  const QString code = name.toLower();
  if (code == u"rewrite") return l10n.hotkeyRewriteText();
  if (code == u"email_reply") return l10n.hotkeyEmailReply();
  if (code == u"email_reply_negative") return l10n.hotkeyEmailReplyNegative();
  if (code == u"summarize") return l10n.hotkeySummarize();
  if (code == u"explain") return l10n.hotkeyExplainSimply();
  return name;
}

QString periodLabel(const AppLocalizations& l10n, const QString& code) {
  if (code == u"1d") return l10n.analyticsToday();
  if (code == u"7d") return l10n.analyticsLast7Days();
  if (code == u"30d") return l10n.analyticsLast30Days();
  if (code == u"90d") return l10n.analyticsLast90Days();
  if (code == u"all") return l10n.analyticsAllTime();
  return code;
}

int periodDays(const QString& code, const QList<Json>& dailyUsage) {
  if (code == u"1d") return 1;
  if (code == u"7d") return 7;
  if (code == u"30d") return 30;
  if (code == u"90d") return 90;
  if (code == u"all") return static_cast<int>(dailyUsage.size());
  return 7;
}

QString shortDateLabel(const Json& date) {
  const auto parsed = parseIsoDate(date);
  return parsed ? usEnglish().toString(parsed->date(), QStringLiteral("MM/dd")) : QString();
}

QString hourLabel(qint64 hour) {
  if (hour < 0 || hour > 23) return {};
  return usEnglish().toString(QTime(static_cast<int>(hour), 0), QStringLiteral("hAP"));
}

std::optional<QDateTime> parseBackendDate(const Json& value) {
  if (value.is_null()) return std::nullopt;
  QString text = jsonText(value).trimmed();
  if (text.isEmpty()) return std::nullopt;
  static const QRegularExpression blankSeparated(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}"));
  if (blankSeparated.match(text).hasMatch()) text[10] = QLatin1Char('T');
  const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (dateTime.isValid()) return dateTime;
  const QDate date = QDate::fromString(text, Qt::ISODate);
  if (date.isValid()) return date.startOfDay();
  return std::nullopt;
}

QString formatBackendTimestamp(const Json& value, const QString& unknownTime) {
  const auto parsed = parseBackendDate(value);
  if (!parsed) return unknownTime;
  return usEnglish().toString(parsed->toLocalTime(), QStringLiteral("MMM d, HH:mm"));
}

// ---- axes ----

QList<double> AxisTicks::labels() const {
  QList<double> values;
  if (labelStep <= 0) return values;
  for (double v = std::ceil(start / labelStep - 1e-9) * labelStep; v <= end + 1e-9 && values.size() < 1000; v += labelStep)
    values.append(v);
  return values;
}

QList<double> AxisTicks::gridLines() const {
  AxisTicks grid = *this;
  grid.labelStep = gridStep;
  return grid.labels();
}

double niceStep(double span, int maxLabels) {
  if (!(span > 0) || !std::isfinite(span)) return 1;
  const double raw = span / std::max(1, maxLabels - 1);
  // Labels are whole numbers: no step below 1.
  if (raw <= 1) return 1;
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (;;) {
    for (double factor : {1.0, 2.0, 5.0})
      if (factor * magnitude >= raw * (1 - 1e-12)) return factor * magnitude;
    magnitude *= 10;
  }
}

AxisTicks valueAxis(double end, double labelStep, std::optional<double> gridStep) {
  if (end <= 5 * labelStep) return AxisTicks{0, end, labelStep, gridStep.value_or(labelStep)};
  const double step = niceStep(end);
  return AxisTicks{0, end, step, step};
}

QList<int> thinnedLabels(int count, int maxLabels) {
  QList<int> indices;
  if (count <= 0) return indices;
  const int shown = std::max(1, maxLabels);
  const int every = (count + shown - 1) / shown;
  for (int i = 0; i < count; i += every) indices.append(i);
  return indices;
}

// ---- Overview ----

LineChart usageChart(const StatsSnapshot& stats) {
  LineChart chart;
  const QList<Json> kept = stats.dailyUsage.size() > 7 ? stats.dailyUsage.mid(stats.dailyUsage.size() - 7) : stats.dailyUsage;
  qint64 largest = kept.isEmpty() ? 1 : 0;
  for (qsizetype i = 0; i < kept.size(); ++i) {
    const qint64 queries = std::max<qint64>(0, countOf(kept[i], "queries"));
    largest = std::max(largest, queries);
    chart.points.append(ChartPoint{static_cast<double>(i), static_cast<double>(queries), shortDateLabel(member(kept[i], "date"))});
  }
  if (kept.isEmpty())
    for (int i = 0; i < 7; ++i) chart.points.append(ChartPoint{static_cast<double>(i), 0, QString()});
  chart.xMax = std::max<double>(1, static_cast<double>(chart.points.size() - 1));
  chart.yMax = barTop(largest);
  chart.yTicks = valueAxis(chart.yMax, 5, 1);
  return chart;
}

QString defaultHotkeyKey(const AppLocalizations& l10n, const QString& code) {
  const QString lower = code.toLower();
  QString combination;
  if (lower == u"rewrite") combination = KeyboardShortcutHelper::defaultGlobalHotkey(QStringLiteral("T"));
  else if (lower == u"email_reply") combination = KeyboardShortcutHelper::defaultGlobalHotkey(QStringLiteral("R"));
  else if (lower == u"email_reply_negative") combination = KeyboardShortcutHelper::defaultGlobalHotkey(QStringLiteral("R"), true);
  else if (lower == u"summarize") combination = KeyboardShortcutHelper::defaultGlobalHotkey(QStringLiteral("S"));
  else if (lower == u"explain") combination = KeyboardShortcutHelper::defaultGlobalHotkey(QStringLiteral("E"));
  else return l10n.analyticsDefaultLabel();
  return KeyboardShortcutHelper::formatShortcut(combination);
}

QString customHotkeyKey(const AppLocalizations& l10n, const QString& displayName,
                        const std::vector<CustomHotkey>& customHotkeys) {
  const QString wanted = displayName.toLower();
  for (const CustomHotkey& hotkey : customHotkeys) {
    if (hotkey.name.value_or(QString()).toLower() != wanted) continue;
    if (hotkey.keyCombination && !hotkey.keyCombination->isEmpty()) return KeyboardShortcutHelper::formatShortcut(*hotkey.keyCombination);
    return l10n.analyticsCustomLabel();
  }
  return l10n.analyticsCustomLabel();
}

QList<TopHotkeyRow> topHotkeys(const AppLocalizations& l10n, const StatsSnapshot& stats,
                               const std::vector<CustomHotkey>& customHotkeys) {
  QList<TopHotkeyRow> rows;
  for (const Json& entry : byUses(stats.transformationUsage)) {
    if (rows.size() == 5) break;
    const QString raw = transformationName(entry);
    TopHotkeyRow row;
    row.rank = static_cast<int>(rows.size()) + 1;
    row.name = displayNameForTransformation(l10n, raw);
    row.uses = countOf(entry, "count");
    row.isDefault = isDefaultTransformation(raw);
    row.key = row.isDefault ? defaultHotkeyKey(l10n, raw) : customHotkeyKey(l10n, row.name, customHotkeys);
    rows.append(row);
  }
  return rows;
}

QList<ActivityRow> recentActivityRows(const AppLocalizations& l10n, const StatsSnapshot& stats) {
  QList<ActivityRow> rows;
  for (const Json& record : stats.recentActivity) {
    ActivityRow row;
    row.title = l10n.analyticsUsedTransformation(
        displayNameForTransformation(l10n, transformationName(record, "transformationType")));
    row.time = formatBackendTimestamp(member(record, "createdAt"), l10n.analyticsUnknownTime());
    row.isCustomHotkey = textOf(record, "queryType") == u"custom_hotkey";
    row.inputText = textOf(record, "inputText");
    row.outputText = textOf(record, "outputText");
    rows.append(row);
  }
  return rows;
}

// ---- Hotkeys ----

BarChart hotkeyBars(const AppLocalizations& l10n, const StatsSnapshot& stats) {
  BarChart chart;
  qint64 largest = 0;
  for (const Json& entry : stats.transformationUsage.mid(0, 5)) {
    const QString raw = transformationName(entry);
    const qint64 count = std::max<qint64>(0, countOf(entry, "count"));
    largest = std::max(largest, count);
    chart.bars.append(Bar{static_cast<double>(chart.bars.size()), static_cast<double>(count),
                          displayNameForTransformation(l10n, raw), isDefaultTransformation(raw), 16});
  }
  chart.yMax = barTop(largest);
  chart.yTicks = valueAxis(chart.yMax, 10, std::nullopt);
  return chart;
}

QList<HotkeyTableRow> hotkeyTable(const AppLocalizations& l10n, const StatsSnapshot& stats) {
  QList<HotkeyTableRow> rows;
  for (const Json& entry : stats.transformationUsage)
    rows.append(HotkeyTableRow{displayNameForTransformation(l10n, transformationName(entry)),
                               QString::number(countOf(entry, "count")),
                               percent(StatsService::numberOf(entry, "successRate")),
                               StatsService::getFormattedResponseTime(StatsService::numberOf(entry, "avgResponseTime"))});
  return rows;
}

// ---- Usage trends ----

LineChart trendChart(const StatsSnapshot& stats) {
  LineChart chart;
  if (stats.trends.isEmpty()) return chart;
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  for (qsizetype i = 0; i < stats.trends.size(); ++i) {
    double value = toDouble(member(stats.trends[i], "value"));
    if (!std::isfinite(value)) value = 0;
    low = std::min(low, value);
    high = std::max(high, value);
    chart.points.append(ChartPoint{static_cast<double>(i), value, shortDateLabel(member(stats.trends[i], "date"))});
  }
  // One point or equal values: a widened range, never an empty one.
  if (high - low < 1e-9) {
    const bool nonNegative = low >= 0;
    low -= 1;
    high += 1;
    if (nonNegative) low = std::max(low, 0.0);
  }
  chart.xMax = std::max<double>(1, static_cast<double>(chart.points.size() - 1));
  chart.yMin = low;
  chart.yMax = high;
  const double step = niceStep(high - low);
  chart.yTicks = AxisTicks{low, high, step, step};
  return chart;
}

BarChart hourlyBars(const StatsSnapshot& stats) {
  BarChart chart;
  qint64 largest = stats.hourlyUsage.isEmpty() ? 1 : 0;
  for (const Json& entry : stats.hourlyUsage) {
    const qint64 hour = toInt(member(entry, "hour"));
    const qint64 count = std::max<qint64>(0, toInt(member(entry, "count")));
    largest = std::max(largest, count);
    chart.bars.append(Bar{static_cast<double>(hour), static_cast<double>(count), hour % 3 == 0 ? hourLabel(hour) : QString(),
                          false, 10});
  }
  if (chart.bars.isEmpty()) chart.bars.append(Bar{0, 0, hourLabel(0), false, 12});
  chart.yMax = barTop(largest);
  const double step = niceStep(chart.yMax);
  chart.yTicks = AxisTicks{0, chart.yMax, step, step};
  return chart;
}

WeeklyComparison weeklyComparison(const AppLocalizations& l10n, const StatsSnapshot& stats) {
  // A sorted copy; entries without a date go first, in the order received (there is no year 0).
  struct Dated {
    std::optional<QDateTime> parsed;
    Json entry;
  };
  QList<Dated> sorted;
  for (const Json& entry : stats.dailyUsage) sorted.append(Dated{parseIsoDate(member(entry, "date")), entry});
  std::stable_sort(sorted.begin(), sorted.end(), [](const Dated& a, const Dated& b) {
    if (!a.parsed || !b.parsed) return !a.parsed && b.parsed;
    return *a.parsed < *b.parsed;
  });
  const qsizetype n = sorted.size();
  const QList<Dated> thisPeriod = n > 7 ? sorted.mid(n - 7) : sorted;
  const qsizetype from = n > 14 ? n - 14 : 0;
  const qsizetype to = n > 7 ? n - 7 : 0;
  const QList<Dated> previousPeriod = to > from ? sorted.mid(from, to - from) : QList<Dated>();

  WeeklyComparison result;
  for (const Dated& day : thisPeriod) result.thisTotal += countOf(day.entry, "queries");
  for (const Dated& day : previousPeriod) result.previousTotal += countOf(day.entry, "queries");
  if (result.previousTotal != 0)
    result.change = static_cast<double>(result.thisTotal - result.previousTotal) / static_cast<double>(result.previousTotal) * 100.0;

  result.bestDay = l10n.analyticsNotAvailable();
  if (!thisPeriod.isEmpty()) {
    const Dated* best = &thisPeriod.first();
    for (const Dated& day : thisPeriod)
      if (countOf(day.entry, "queries") > countOf(best->entry, "queries")) best = &day;
    result.bestDayCount = countOf(best->entry, "queries");
    if (best->parsed) result.bestDay = usEnglish().toString(best->parsed->date(), QStringLiteral("ddd"));
  }
  if (const auto index = mostUsedIndex(stats.transformationUsage)) {
    const Json& entry = stats.transformationUsage[*index];
    result.mostUsedName = displayNameForTransformation(l10n, transformationName(entry));
    result.mostUsedCount = countOf(entry, "count");
  }

  const bool rising = result.change >= 0;
  result.cards = {
      SmallCard{l10n.analyticsThisPeriod(), QString::number(result.thisTotal),
                (rising ? QStringLiteral("+") : QString()) + percent(result.change),
                rising ? QStringLiteral("secondary") : QStringLiteral("error")},
      SmallCard{l10n.analyticsPreviousPeriod(), QString::number(result.previousTotal),
                result.previousTotal != 0 ? l10n.analyticsTotalCount(asInt(result.previousTotal)) : l10n.analyticsNotAvailable(),
                QStringLiteral("secondary")},
      SmallCard{l10n.analyticsBestDay(), result.bestDay, l10n.analyticsUsesCount(asInt(result.bestDayCount)),
                QStringLiteral("secondary")},
      SmallCard{l10n.analyticsMostUsed(), result.mostUsedName.value_or(l10n.analyticsNotAvailable()),
                result.mostUsedName ? l10n.analyticsUsesCount(asInt(result.mostUsedCount)) : l10n.analyticsNoData(),
                QStringLiteral("primary")},
  };
  return result;
}

// ---- Insights ----

QList<Insight> insights(const AppLocalizations& l10n, const StatsSnapshot& stats) {
  QList<Insight> list;
  if (!stats.peakHours.isEmpty()) {
    const QString hour = hourLabel(countOf(stats.peakHours.first(), "hour"));
    if (!hour.isEmpty())
      list.append(Insight{l10n.analyticsPeakUsageTime(), l10n.analyticsPeakUsageTimeDesc(hour), QStringLiteral("schedule"),
                          QStringLiteral("secondary")});
  }
  if (const auto index = mostUsedIndex(stats.transformationUsage)) {
    const QString name = displayNameForTransformation(l10n, transformationName(stats.transformationUsage[*index]));
    list.append(Insight{l10n.analyticsFavoriteFeature(), l10n.analyticsFavoriteFeatureDesc(name), QStringLiteral("favorite"),
                        QStringLiteral("error")});
  }
  // With requests, a rate of 0 (all failed) is shown too.
  if (stats.successRate > 0 || stats.totalQueries > 0)
    list.append(Insight{l10n.analyticsMetricSuccessRate(), l10n.analyticsCurrentSuccessRateDesc(fixed(stats.successRate, 1)),
                        QStringLiteral("trending_up"), QStringLiteral("secondary")});
  if (stats.avgResponseTime > 0)
    list.append(Insight{l10n.analyticsResponseTime(),
                        l10n.analyticsAverageResponseTimeDesc(StatsService::getFormattedResponseTime(stats.avgResponseTime)),
                        QStringLiteral("timelapse"), QStringLiteral("primary")});
  return list;
}

QString queriesPerDay(const StatsSnapshot& stats, const QString& period) {
  const int days = periodDays(period, stats.dailyUsage);
  const double perDay = days != 0 ? static_cast<double>(stats.totalQueries) / days : 0.0;
  return fixed(perDay, 1);
}

QList<SmallCard> productivity(const AppLocalizations& l10n, const StatsSnapshot& stats, const QString& period) {
  return {
      SmallCard{l10n.analyticsTotalTokens(), StatsService::getFormattedTokens(stats.totalTokens), l10n.analyticsForThisPeriod(),
                QStringLiteral("secondary")},
      SmallCard{l10n.analyticsTotalCost(), StatsService::getFormattedCost(stats.totalCost), l10n.analyticsEstimatedSpend(),
                QStringLiteral("secondary")},
      SmallCard{l10n.analyticsAvgResponse(), StatsService::getFormattedResponseTime(stats.avgResponseTime),
                l10n.analyticsSuccessfulQueries(), QStringLiteral("primary")},
      SmallCard{l10n.analyticsQueriesPerDay(), queriesPerDay(stats, period), l10n.analyticsAverage(), QStringLiteral("tertiary")},
  };
}

QList<Recommendation> recommendations(const AppLocalizations& l10n, const StatsSnapshot& stats) {
  QList<Recommendation> list;
  // With requests, only failed ones (a rate of 0) need the advice most.
  const bool lowRate = stats.totalQueries > 0 ? stats.successRate < 90 : stats.successRate > 0 && stats.successRate < 90;
  if (lowRate)
    list.append(Recommendation{l10n.analyticsRecommendationImproveSuccessRateTitle(),
                               l10n.analyticsRecommendationImproveSuccessRateDesc(), l10n.analyticsRecommendationViewTips(),
                               QStringLiteral("view_tips"), QStringLiteral("lightbulb"), QStringLiteral("tertiary")});
  if (stats.avgResponseTime > 4000)
    list.append(Recommendation{l10n.analyticsRecommendationReduceResponseTimeTitle(),
                               l10n.analyticsRecommendationReduceResponseTimeDesc(), l10n.analyticsRecommendationLearnMore(),
                               QStringLiteral("learn_more"), QStringLiteral("speed"), QStringLiteral("secondary")});
  if (list.isEmpty())
    list.append(Recommendation{l10n.analyticsRecommendationKeepItUpTitle(), l10n.analyticsRecommendationKeepItUpDesc(),
                               l10n.analyticsRecommendationCreateHotkey(), QStringLiteral("create_hotkey"),
                               QStringLiteral("keyboard"), QStringLiteral("secondary")});
  return list;
}

TipsDialog successRateTips(const AppLocalizations& l10n) {
  const QString rewrite = KeyboardShortcutHelper::formatShortcut(KeyboardShortcutHelper::defaultGlobalHotkey(QStringLiteral("T")));
  return TipsDialog{l10n.analyticsImproveSuccessRateDialogTitle(),
                    {l10n.analyticsImproveSuccessRateDialogIntro(), l10n.analyticsImproveSuccessRateTip1(),
                     l10n.analyticsImproveSuccessRateTip2(), l10n.analyticsImproveSuccessRateTip3(rewrite)},
                    l10n.analyticsGotIt()};
}

TipsDialog responseTimeTips(const AppLocalizations& l10n) {
  return TipsDialog{l10n.analyticsReduceResponseTimeDialogTitle(),
                    {l10n.analyticsReduceResponseTimeDialogIntro(), l10n.analyticsReduceResponseTimeTip1(),
                     l10n.analyticsReduceResponseTimeTip2(), l10n.analyticsReduceResponseTimeTip3()},
                    l10n.analyticsClose()};
}

// ---- CSV ----

QList<QStringList> csvRows(const AppLocalizations& l10n, const StatsSnapshot& stats, const QString& period) {
  QStringList top;
  for (const Json& entry : byUses(stats.transformationUsage).mid(0, 5))
    top.append(displayNameForTransformation(l10n, transformationName(entry)) + QStringLiteral(" (") +
               QString::number(countOf(entry, "count")) + QLatin1Char(')'));
  const QString label = periodLabel(l10n, period);
  return {
      {l10n.analyticsCsvHeaderMetric(), l10n.analyticsCsvHeaderValue(), l10n.analyticsCsvHeaderPeriod()},
      {l10n.analyticsMetricTotalQueries(), QString::number(stats.totalQueries), label},
      {l10n.analyticsMetricSuccessRate(), percent(stats.successRate), label},
      {l10n.analyticsMetricAvgResponseTime(), StatsService::getFormattedResponseTime(stats.avgResponseTime), label},
      {l10n.analyticsTotalTokens(), StatsService::getFormattedTokens(stats.totalTokens), label},
      {l10n.analyticsTotalCost(), StatsService::getFormattedCost(stats.totalCost), label},
      {l10n.analyticsCsvTopTransformations(), top.isEmpty() ? l10n.analyticsNotAvailable() : top.join(QStringLiteral(", ")), label},
  };
}

QString encodeCsv(const QList<QStringList>& rows) {
  QStringList lines;
  for (const QStringList& row : rows) {
    QStringList fields;
    for (QString field : row) {
      // A spreadsheet runs such a field as a formula, quoted or not.
      if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front())) field.prepend(QLatin1Char('\''));
      if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\r')) ||
          field.contains(QLatin1Char('\n')))
        field = QLatin1Char('"') + field.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
      fields.append(field);
    }
    lines.append(fields.join(QLatin1Char(',')));
  }
  return lines.join(QStringLiteral("\r\n"));
}

QString exportCsv(const AppLocalizations& l10n, const StatsSnapshot& stats, const QString& period) {
  return encodeCsv(csvRows(l10n, stats, period));
}

}  // namespace scrivo::analytics
