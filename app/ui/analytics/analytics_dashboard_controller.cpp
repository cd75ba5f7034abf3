#include "ui/analytics/analytics_dashboard_controller.h"

#include <QLinearGradient>
#include <QLocale>
#include <QPen>

#include "l10n/app_localizations.h"
#include "main_backend/frame_schedule.h"
#include "platform/clipboard.h"
#include "platform/platform.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/lazy_plugin.h"
#include "ui/analytics/series_painter.h"

namespace scrivo {
namespace {

QVariantMap cardMap(const analytics::SmallCard& card) {
  return {{QStringLiteral("label"), card.label},
          {QStringLiteral("value"), card.value},
          {QStringLiteral("subText"), card.subText},
          {QStringLiteral("colour"), card.colour}};
}

QVariantList cardList(const QList<analytics::SmallCard>& cards) {
  QVariantList list;
  for (const analytics::SmallCard& card : cards) list.append(cardMap(card));
  return list;
}

QVariantList numbers(const QList<double>& values) {
  QVariantList list;
  for (double value : values) list.append(value);
  return list;
}

QVariantMap axisMap(const analytics::AxisTicks& ticks) {
  return {{QStringLiteral("min"), ticks.start},
          {QStringLiteral("max"), ticks.end},
          {QStringLiteral("labelStep"), ticks.labelStep},
          {QStringLiteral("gridStep"), ticks.gridStep},
          {QStringLiteral("labels"), numbers(ticks.labels())},
          {QStringLiteral("gridLines"), numbers(ticks.gridLines())}};
}

// A line chart for the view; only the points at `labelled` get a date label.
QVariantMap lineChartMap(const analytics::LineChart& chart, const QList<int>& labelled) {
  QVariantList points;
  for (qsizetype i = 0; i < chart.points.size(); ++i) {
    const analytics::ChartPoint& point = chart.points[i];
    points.append(QVariantMap{{QStringLiteral("x"), point.x},
                              {QStringLiteral("y"), point.y},
                              {QStringLiteral("label"), labelled.contains(static_cast<int>(i)) ? point.label : QString()}});
  }
  return {{QStringLiteral("points"), points},
          {QStringLiteral("xMin"), chart.xMin},
          {QStringLiteral("xMax"), chart.xMax},
          {QStringLiteral("yMin"), chart.yMin},
          {QStringLiteral("yMax"), chart.yMax},
          {QStringLiteral("yAxis"), axisMap(chart.yTicks)}};
}

QList<int> allIndices(qsizetype count) {
  QList<int> indices;
  for (int i = 0; i < count; ++i) indices.append(i);
  return indices;
}

QVariantMap barChartMap(const analytics::BarChart& chart) {
  QVariantList bars;
  for (const analytics::Bar& bar : chart.bars)
    bars.append(QVariantMap{{QStringLiteral("x"), bar.x},
                            {QStringLiteral("height"), bar.height},
                            {QStringLiteral("label"), bar.label},
                            {QStringLiteral("isDefault"), bar.isDefault},
                            {QStringLiteral("width"), bar.width}});
  return {{QStringLiteral("bars"), bars}, {QStringLiteral("yMax"), chart.yMax}, {QStringLiteral("yAxis"), axisMap(chart.yTicks)}};
}

QVariantMap tipsMap(const analytics::TipsDialog& dialog) {
  return {{QStringLiteral("title"), dialog.title},
          {QStringLiteral("lines"), dialog.lines},
          {QStringLiteral("button"), dialog.button}};
}

// Labels of the daily trend chart that fit side by side.
constexpr int kTrendLabels = 8;

}  // namespace

const QStringList& AnalyticsDashboardController::periodCodes() {
  static const QStringList codes{QStringLiteral("1d"), QStringLiteral("7d"), QStringLiteral("30d"), QStringLiteral("90d"),
                                 QStringLiteral("all")};
  return codes;
}

AnalyticsDashboardController::AnalyticsDashboardController(QObject* parent) : QObject(parent) {
  // Every 120 s from the screen's creation.
  autoRefreshTimer_ = clock().repeating(kAutoRefreshMs, [this] { loadAnalyticsData(); });
}

AnalyticsDashboardController::~AnalyticsDashboardController() {
  autoRefreshTimer_.reset();
  refreshDebounceTimer_.reset();
  QObject::disconnect(statsConnection_);
  QObject::disconnect(aiRebuildConnection_);
  QObject::disconnect(aiRefreshConnection_);
}

void AnalyticsDashboardController::setStats(StatsService* service) {
  if (stats_ == service) return;
  QObject::disconnect(statsConnection_);
  stats_ = service;
  seenHeldPeriods_ = stats_ ? HeldPeriods{stats_->userStatsPeriod(), stats_->usageTrendsPeriod()} : HeldPeriods{};
  if (stats_) statsConnection_ = connect(stats_, &StatsService::changed, this, &AnalyticsDashboardController::onStatsChanged);
  Q_EMIT servicesChanged();
  invalidate(kAllTabs);
}

void AnalyticsDashboardController::setAiService(BackendAIService* service) {
  if (ai_ == service) return;
  QObject::disconnect(aiRebuildConnection_);
  QObject::disconnect(aiRefreshConnection_);
  ai_ = service;
  // The Overview shows custom key combinations: it follows the AI service from the start; loads
  // follow it only after the first frame.
  if (ai_) aiRebuildConnection_ = connect(ai_, &BackendAIService::changed, this, [this] { invalidate(1u << Overview); });
  if (ai_ && started_)
    aiRefreshConnection_ = connect(ai_, &BackendAIService::changed, this, &AnalyticsDashboardController::onAiServiceChanged);
  Q_EMIT servicesChanged();
  invalidate(1u << Overview);
}

void AnalyticsDashboardController::setMessageBars(MessageBars* bars) {
  if (bars_ == bars) return;
  bars_ = bars;
  Q_EMIT servicesChanged();
}

void AnalyticsDashboardController::setNavigator(Navigator* target) {
  if (navigator_ == target) return;
  navigator_ = target;
  Q_EMIT servicesChanged();
}

void AnalyticsDashboardController::setLanguage(const QString& code) {
  if (language_ == code) return;
  language_ = code;
  Q_EMIT textsChanged();
  invalidate(kAllTabs);
}

const AppLocalizations& AnalyticsDashboardController::texts() const {
  if (const AppLocalizations* table = AppLocalizations::of(this)) return *table;
  if (!fallbackTexts_) fallbackTexts_ = lookupAppLocalizations(QLocale(QStringLiteral("en")));
  return *fallbackTexts_;
}

QString AnalyticsDashboardController::figuresPeriod() const {
  if (stats_ && stats_->userStatsPeriod()) return *stats_->userStatsPeriod();
  return selectedPeriod_;
}

analytics::StatsSnapshot AnalyticsDashboardController::snapshot() const {
  return stats_ ? analytics::StatsSnapshot::of(*stats_) : analytics::StatsSnapshot{};
}

// ---- triggers ----

void AnalyticsDashboardController::start() {
  if (started_) return;
  started_ = true;
  if (ai_)
    aiRefreshConnection_ = connect(ai_, &BackendAIService::changed, this, &AnalyticsDashboardController::onAiServiceChanged);
  loadAnalyticsData();
}

void AnalyticsDashboardController::refresh() { loadAnalyticsData(); }

void AnalyticsDashboardController::selectPeriod(const QString& code) {
  if (code == selectedPeriod_) return;
  selectedPeriod_ = code;
  Q_EMIT stateChanged();
  loadAnalyticsData();
}

void AnalyticsDashboardController::onAiServiceChanged() { scheduleRefresh(); }

void AnalyticsDashboardController::scheduleRefresh() {
  refreshDebounceTimer_ = clock().singleShot(kDebounceMs, [this] {
    // Dropping the handle may end this callback's own storage: it captures nothing else.
    refreshDebounceTimer_.reset();
    loadAnalyticsData();
  });
}

void AnalyticsDashboardController::onStatsChanged() {
  if (stats_) {
    const HeldPeriods held{stats_->userStatsPeriod(), stats_->usageTrendsPeriod()};
    if (held != seenHeldPeriods_) {
      seenHeldPeriods_ = held;
      // Figures of another period replaced the selected one's (the container refreshes "7d" after
      // a change of the session): the selected period loads again once. Decided before the tabs
      // hear of the change: a load that starts now hides them until it ends.
      if (holdsOtherPeriod()) {
        if (isLoading_)
          heldMismatchDuringLoad_ = true;
        else
          loadAnalyticsData(false);
      }
    }
  }
  invalidate(kAllTabs);
}

bool AnalyticsDashboardController::holdsOtherPeriod() const {
  if (!stats_) return false;
  const auto other = [this](const std::optional<QString>& period) { return period && *period != selectedPeriod_; };
  return other(stats_->userStatsPeriod()) || other(stats_->usageTrendsPeriod());
}

// ---- the load ----

void AnalyticsDashboardController::loadAnalyticsData(bool samePeriodGuard) {
  const qint64 now = clock().nowMs();
  if (isLoading_) return;
  if (rateLimitedUntilMs_ && now < *rateLimitedUntilMs_) return;
  if (samePeriodGuard && lastLoadedPeriod_ && *lastLoadedPeriod_ == selectedPeriod_ && lastLoadTimeMs_ &&
      (now - *lastLoadTimeMs_) / 1000 < kSamePeriodGuardSeconds)
    return;
  if (!stats_) return;
  isLoading_ = true;
  heldMismatchDuringLoad_ = false;
  lastLoadTimeMs_ = now;
  lastLoadedPeriod_ = selectedPeriod_;
  Q_EMIT stateChanged();
  runDetached(load(selectedPeriod_), QStringLiteral("Analytics load failed"));
}

QCoro::Task<> AnalyticsDashboardController::load(QString period) {
  QPointer<AnalyticsDashboardController> self(this);
  std::exception_ptr failure;
  try {
    QCoro::Task<> refreshing = stats_->refreshAllStats(period);
    co_await std::move(refreshing);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (failure) {
    const QString error = describeCurrentException(failure);
    if (error.contains(QStringLiteral("Too many requests")) || error.contains(QStringLiteral("429")))
      rateLimitedUntilMs_ = clock().nowMs() + kRateLimitPauseMs;
    postError(texts().analyticsLoadFailed(error));
  }
  isLoading_ = false;
  // A chip chosen during the load, or figures of another period stored meanwhile: the selected
  // period loads next, and the tabs wait for its end.
  const bool chipChanged = lastLoadedPeriod_ != selectedPeriod_;
  const bool heldOther = heldMismatchDuringLoad_ && holdsOtherPeriod();
  heldMismatchDuringLoad_ = false;
  const bool followUp = chipChanged || heldOther;
  // Before the tabs show again, so that their first frame has the new figures.
  const auto announcePending = [this] {
    const unsigned tabs = std::exchange(pendingTabs_, 0u);
    announce(tabs);
  };
  if (!followUp) announcePending();
  Q_EMIT stateChanged();
  if (!followUp) co_return;
  loadAnalyticsData(false);
  if (self && !isLoading_) announcePending();
}

// ---- export, actions ----

void AnalyticsDashboardController::exportAnalytics() {
  try {
    const QString csv = analytics::exportCsv(texts(), snapshot(), figuresPeriod());
    if (!Platform::has<Clipboard>()) throw StateError(QStringLiteral("No clipboard"));
    Platform::get<Clipboard>().writeText(csv);
    post(texts().analyticsCopiedCsv());
  } catch (...) {
    postError(texts().analyticsExportFailed(currentError()));
  }
}

QVariantMap AnalyticsDashboardController::recommendationAction(const QString& actionKey) {
  if (actionKey == u"view_tips") return tipsMap(analytics::successRateTips(texts()));
  if (actionKey == u"learn_more") return tipsMap(analytics::responseTimeTips(texts()));
  if (actionKey == u"create_hotkey") {
    if (Navigator* nav = navigator_ ? navigator_.data() : Navigator::current()) nav->pushNamed(QStringLiteral("/custom-hotkeys"));
    return {};
  }
  post(texts().analyticsActionNotAvailable());
  return {};
}

void AnalyticsDashboardController::copyText(const QString& text) {
  if (!Platform::has<Clipboard>()) return;
  Platform::get<Clipboard>().writeText(text);
  post(texts().analyticsHistoryCopiedToClipboard());
}

void AnalyticsDashboardController::openActivityLog() {
  if (Navigator* nav = navigator_ ? navigator_.data() : Navigator::current()) nav->pushNamed(QStringLiteral("/activity"));
}

void AnalyticsDashboardController::goBack() {
  if (Navigator* nav = navigator_ ? navigator_.data() : Navigator::current()) nav->pop();
}

void AnalyticsDashboardController::paintSeries(QObject* line, QObject* area, const QColor& lineFrom, const QColor& lineTo,
                                               const QColor& fill, bool fading, bool dots) const {
  // Across the whole chart: in object mode each segment of the line would start over.
  QLinearGradient along(0, 0, 1, 0);
  along.setCoordinateMode(QGradient::StretchToDeviceMode);
  along.setColorAt(0, lineFrom);
  along.setColorAt(1, lineTo);
  // One colour as a plain pen: QtCharts fills the dots with the pen's colour, which a gradient
  // pen leaves black.
  QPen pen = lineFrom == lineTo ? QPen(lineFrom, 3) : QPen(QBrush(along), 3);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  QBrush brush(fill);
  if (fading) {
    QLinearGradient down(0, 0, 0, 1);
    down.setCoordinateMode(QGradient::ObjectMode);
    QColor top = fill;
    top.setAlphaF(0.35f);
    QColor bottom = fill;
    bottom.setAlphaF(0.0f);
    down.setColorAt(0, top);
    down.setColorAt(1, bottom);
    brush = QBrush(down);
  }
  static LazyPlugin charts(QStringLiteral("scrivo-charts"));
  if (auto* painter = charts.get<SeriesPainter>()) painter->paint(line, area, pen, brush, dots);
}

void AnalyticsDashboardController::post(const QString& text) {
  if (bars_) bars_->post(text, MessageBars::Short);
}

void AnalyticsDashboardController::postError(const QString& text) {
  if (bars_) bars_->postError(text);
}

// ---- what the tabs show ----

QVariantList AnalyticsDashboardController::periodsForView() const {
  QVariantList list;
  for (const QString& code : periodCodes())
    list.append(QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("label"), analytics::periodLabel(texts(), code)}});
  return list;
}

void AnalyticsDashboardController::invalidate(unsigned tabs) {
  for (int tab = 0; tab < kTabCount; ++tab)
    if (tabs & (1u << tab)) current_[tab].reset();
  if (isLoading_) {
    pendingTabs_ |= tabs;
    return;
  }
  announce(tabs);
}

void AnalyticsDashboardController::announce(unsigned tabs) {
  static constexpr void (AnalyticsDashboardController::*kSignals[kTabCount])() = {
      &AnalyticsDashboardController::overviewChanged, &AnalyticsDashboardController::hotkeysChanged,
      &AnalyticsDashboardController::usageTrendsChanged, &AnalyticsDashboardController::insightsChanged};
  for (int index = 0; index < kTabCount; ++index) {
    const auto tab = static_cast<Tab>(index);
    // A tab nobody has asked for yet gets its figures when it first asks.
    if (!(tabs & (1u << tab)) || !announced_[tab]) continue;
    const QVariantMap& now = figures(tab);
    if (now == *announced_[tab]) continue;
    announced_[tab] = now;
    Q_EMIT(this->*kSignals[tab])();
  }
}

const QVariantMap& AnalyticsDashboardController::figures(Tab tab) const {
  if (!current_[tab]) current_[tab] = makeFigures(tab);
  if (!announced_[tab]) announced_[tab] = current_[tab];
  return *current_[tab];
}

QVariantMap AnalyticsDashboardController::makeFigures(Tab tab) const {
  switch (tab) {
    case Overview: return makeOverview();
    case Hotkeys: return makeHotkeys();
    case UsageTrends: return makeUsageTrends();
    case Insights:
    case kTabCount: break;
  }
  return makeInsights();
}

QVariantMap AnalyticsDashboardController::overview() const { return figures(Overview); }
QVariantMap AnalyticsDashboardController::hotkeys() const { return figures(Hotkeys); }
QVariantMap AnalyticsDashboardController::usageTrends() const { return figures(UsageTrends); }
QVariantMap AnalyticsDashboardController::insightsTab() const { return figures(Insights); }

QVariantMap AnalyticsDashboardController::makeOverview() const {
  const AppLocalizations& l10n = texts();
  const analytics::StatsSnapshot figures = snapshot();
  const QVariantList cards{
      cardMap({l10n.analyticsMetricTotalQueries(), QString::number(figures.totalQueries), {}, QStringLiteral("primary")}),
      cardMap({l10n.analyticsMetricSuccessRate(), QString::number(figures.successRate, 'f', 1) + QLatin1Char('%'), {},
               QStringLiteral("secondary")}),
      cardMap({l10n.analyticsMetricAvgResponseTime(), StatsService::getFormattedResponseTime(figures.avgResponseTime), {},
               QStringLiteral("tertiary")}),
      cardMap({l10n.analyticsMetricFailedQueries(), QString::number(figures.failedQueries), {}, QStringLiteral("error")}),
  };
  const analytics::LineChart usage = analytics::usageChart(figures);
  QVariantList top;
  static const std::vector<CustomHotkey> none;
  for (const analytics::TopHotkeyRow& row : analytics::topHotkeys(l10n, figures, ai_ ? ai_->customHotkeys() : none))
    top.append(QVariantMap{{QStringLiteral("rank"), row.rank},
                           {QStringLiteral("name"), row.name},
                           {QStringLiteral("key"), row.key},
                           {QStringLiteral("uses"), QString::number(row.uses)},
                           {QStringLiteral("isDefault"), row.isDefault}});
  QVariantList activity;
  for (const analytics::ActivityRow& row : analytics::recentActivityRows(l10n, figures))
    activity.append(QVariantMap{{QStringLiteral("title"), row.title},
                                {QStringLiteral("time"), row.time},
                                {QStringLiteral("isCustomHotkey"), row.isCustomHotkey},
                                {QStringLiteral("request"), row.inputText},
                                {QStringLiteral("response"), row.outputText},
                                {QStringLiteral("hasRequest"), !row.inputText.isEmpty()},
                                {QStringLiteral("hasResponse"), !row.outputText.isEmpty()}});
  return {{QStringLiteral("cards"), cards},
          {QStringLiteral("usageChart"), lineChartMap(usage, allIndices(usage.points.size()))},
          {QStringLiteral("topHotkeys"), top},
          {QStringLiteral("recentActivity"), activity}};
}

QVariantMap AnalyticsDashboardController::makeHotkeys() const {
  const AppLocalizations& l10n = texts();
  const analytics::StatsSnapshot figures = snapshot();
  QVariantList table;
  for (const analytics::HotkeyTableRow& row : analytics::hotkeyTable(l10n, figures))
    table.append(QVariantMap{{QStringLiteral("name"), row.name},
                             {QStringLiteral("usage"), row.usage},
                             {QStringLiteral("successRate"), row.successRate},
                             {QStringLiteral("avgTime"), row.avgTime}});
  return {{QStringLiteral("chart"), barChartMap(analytics::hotkeyBars(l10n, figures))}, {QStringLiteral("table"), table}};
}

QVariantMap AnalyticsDashboardController::makeUsageTrends() const {
  const AppLocalizations& l10n = texts();
  const analytics::StatsSnapshot figures = snapshot();
  const analytics::LineChart trend = analytics::trendChart(figures);
  return {{QStringLiteral("hasTrend"), !trend.points.isEmpty()},
          {QStringLiteral("trendChart"),
           lineChartMap(trend, analytics::thinnedLabels(static_cast<int>(trend.points.size()), kTrendLabels))},
          {QStringLiteral("hourlyChart"), barChartMap(analytics::hourlyBars(figures))},
          {QStringLiteral("weekly"), cardList(analytics::weeklyComparison(l10n, figures).cards)}};
}

QVariantMap AnalyticsDashboardController::makeInsights() const {
  const AppLocalizations& l10n = texts();
  const analytics::StatsSnapshot figures = snapshot();
  QVariantList insightList;
  for (const analytics::Insight& insight : analytics::insights(l10n, figures))
    insightList.append(QVariantMap{{QStringLiteral("title"), insight.title},
                                   {QStringLiteral("description"), insight.description},
                                   {QStringLiteral("icon"), insight.icon},
                                   {QStringLiteral("colour"), insight.colour}});
  QVariantList recommendationList;
  for (const analytics::Recommendation& item : analytics::recommendations(l10n, figures))
    recommendationList.append(QVariantMap{{QStringLiteral("title"), item.title},
                                          {QStringLiteral("description"), item.description},
                                          {QStringLiteral("actionText"), item.actionText},
                                          {QStringLiteral("actionKey"), item.actionKey},
                                          {QStringLiteral("icon"), item.icon},
                                          {QStringLiteral("colour"), item.colour}});
  return {{QStringLiteral("insights"), insightList},
          {QStringLiteral("productivity"), cardList(analytics::productivity(l10n, figures, figuresPeriod()))},
          {QStringLiteral("recommendations"), recommendationList}};
}

void AnalyticsDashboardController::componentComplete() {
  FrameSchedule::afterNextFrame([self = QPointer<AnalyticsDashboardController>(this)] {
    if (self) self->start();
  });
}

}  // namespace scrivo
