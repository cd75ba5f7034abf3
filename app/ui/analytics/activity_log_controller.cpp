#include "ui/analytics/activity_log_controller.h"

#include <QLocale>

#include "l10n/app_localizations.h"
#include "main_backend/frame_schedule.h"
#include "main_backend/navigator.h"
#include "platform/clipboard.h"
#include "platform/platform.h"
#include "services/backend_ai_service.h"
#include "services/message_bars.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {
namespace {
const QLocale& usEnglish() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}
}  // namespace

ActivityLogController::ActivityLogController(QObject* parent) : QObject(parent) {}

ActivityLogController::~ActivityLogController() = default;

void ActivityLogController::setAiService(BackendAIService* service) {
  if (ai_ == service) return;
  ai_ = service;
  Q_EMIT servicesChanged();
}

void ActivityLogController::setMessageBars(MessageBars* bars) {
  if (bars_ == bars) return;
  bars_ = bars;
  Q_EMIT servicesChanged();
}

const AppLocalizations& ActivityLogController::texts() const {
  if (const AppLocalizations* table = AppLocalizations::of(this)) return *table;
  auto* self = const_cast<ActivityLogController*>(this);
  if (!self->fallbackTexts_) self->fallbackTexts_ = lookupAppLocalizations(QLocale(QStringLiteral("en")));
  return *fallbackTexts_;
}

QString ActivityLogController::countText() const {
  const QString loaded = QString::number(model_.rowCount());
  if (!totalCount_) return loaded + QStringLiteral(" results");
  return loaded + QStringLiteral(" / ") + QString::number(*totalCount_);
}

QString ActivityLogController::dateRangeLabel() const {
  return range_ ? dateRangeText(range_->first, range_->second) : QStringLiteral("Any date");
}

QString ActivityLogController::listState() const {
  if (!hasLoadedOnce_ && isLoading_) return QStringLiteral("loading");
  if (hasLoadedOnce_ && model_.rowCount() == 0) return QStringLiteral("empty");
  return QStringLiteral("list");
}

QString ActivityLogController::emptyText() const { return texts().analyticsNoActivityForPeriod(); }

QVariant ActivityLogController::totalCountForView() const {
  return totalCount_ ? QVariant::fromValue(*totalCount_) : QVariant();
}

void ActivityLogController::start() { loadFirstPage(); }

void ActivityLogController::searchChanged(const QString& text) {
  searchTimer_ = clock().singleShot(kSearchPauseMs, [this, text] {
    // Dropping the handle may end this callback's own storage: keep the text first.
    const QString typed = text;
    searchTimer_.reset();
    applySearch(typed);
  });
}

void ActivityLogController::applySearch(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed == searchQuery_) return;
  searchQuery_ = trimmed;
  Q_EMIT changed();
  loadFirstPage();
}

void ActivityLogController::selectFilter(const QString& queryType) {
  if (queryType == queryTypeFilter_) return;
  queryTypeFilter_ = queryType;
  Q_EMIT changed();
  loadFirstPage();
}

void ActivityLogController::scrolled(double offset, double maxOffset) {
  // After a failed first page nothing follows it: the list waits for a page of its query.
  if (!hasMore_ || isLoading_ || !pageReceived_) return;
  if (offset >= maxOffset - kScrollTriggerPx) loadNextPage();
}

void ActivityLogController::loadFirstPage() {
  ++query_;
  pageReceived_ = false;
  isLoading_ = true;
  currentPage_ = 1;
  hasMore_ = true;
  totalCount_.reset();
  model_.removeAll();
  Q_EMIT changed();
  runDetached(fetchPage(1, true, query_), QStringLiteral("Failed to load activity history"));
}

void ActivityLogController::loadNextPage() {
  if (!hasMore_ || isLoading_) return;
  // Page 1 never arrived (its request failed): "Load more" asks for it, not for page 2.
  if (!pageReceived_) {
    loadFirstPage();
    return;
  }
  isLoading_ = true;
  Q_EMIT changed();
  runDetached(fetchPage(currentPage_ + 1, false, query_), QStringLiteral("Failed to load activity history"));
}

QCoro::Task<> ActivityLogController::fetchPage(int page, bool first, quint64 query) {
  QPointer<ActivityLogController> self(this);
  QPointer<BackendAIService> ai = ai_;
  const QString search = searchQuery_;
  const QString type = queryTypeFilter_;
  std::optional<QDateTime> startDate;
  std::optional<QDateTime> endDate;
  if (range_) {
    const auto instants = rangeInstants(range_->first, range_->second);
    startDate = instants.first;
    endDate = instants.second;
  }
  std::optional<BackendAIService::ActivityPage> answer;
  QString failure;
  try {
    if (!ai) throw StateError(QStringLiteral("No history service"));
    auto request = ai->fetchActivityHistory(page, search, type, startDate, endDate);
    BackendAIService::ActivityPage reply = co_await std::move(request);
    answer = std::move(reply);
  } catch (...) {
    failure = currentError();
  }
  // A closed screen, or an answer to a query that a newer one replaced, changes nothing.
  if (!self || query != self->query_) co_return;
  if (answer) {
    self->pageReceived_ = true;
    self->model_.appendRecords(self->texts(), answer->items);
    self->currentPage_ = answer->page;
    // A page that claims more but brings nothing would ask again at once, for ever.
    self->hasMore_ = answer->hasMore && !answer->items.empty();
    self->totalCount_ = answer->total;
    if (first) self->hasLoadedOnce_ = true;
  } else if (first) {
    if (self->bars_) self->bars_->postError(kFailurePrefix + failure);
  } else {
    debugLog(QStringLiteral("Unhandled error loading activity history page %1: ").arg(page) + failure);
  }
  self->isLoading_ = false;
  Q_EMIT self->changed();
}

void ActivityLogController::applyRange(int startYear, int startMonth, int startDay, int endYear, int endMonth,
                                       int endDay) {
  applyRange(QDate(startYear, startMonth, startDay), QDate(endYear, endMonth, endDay));
}

void ActivityLogController::applyRange(QDate start, QDate end) {
  if (!start.isValid() || !end.isValid()) return;
  if (end < start) std::swap(start, end);
  start = std::max(start, firstSelectableDay());
  end = std::min(end, lastSelectableDay());
  if (end < start) return;
  range_ = std::make_pair(start, end);
  Q_EMIT changed();
  loadFirstPage();
}

void ActivityLogController::clearRange() {
  if (!range_) return;
  range_.reset();
  Q_EMIT changed();
  loadFirstPage();
}

void ActivityLogController::copyText(const QString& text) {
  if (!Platform::has<Clipboard>()) return;
  Platform::get<Clipboard>().writeText(text);
  if (bars_) bars_->post(kCopied, MessageBars::Short);
}

void ActivityLogController::goBack() {
  if (Navigator* navigator = Navigator::current()) navigator->pop();
}

void ActivityLogController::clear() {
  searchTimer_.reset();
  ++query_;
  pageReceived_ = false;
  isLoading_ = false;
  hasMore_ = true;
  currentPage_ = 1;
  totalCount_.reset();
  model_.removeAll();
  Q_EMIT changed();
}

void ActivityLogController::prepareRangeDialog(DateRangeSelection* selection) const {
  if (selection) selection->reset(initialRangeStart(), initialRangeEnd(), firstSelectableDay(), lastSelectableDay());
}

QDate ActivityLogController::initialRangeStart() const {
  if (range_) return range_->first;
  return clock().now().addSecs(-604'800).date();
}

QDate ActivityLogController::initialRangeEnd() const {
  if (range_) return range_->second;
  return clock().now().date();
}

QDate ActivityLogController::firstSelectableDay() { return QDate(2020, 1, 1); }

QDate ActivityLogController::lastSelectableDay() const { return QDate(clock().now().date().year() + 1, 1, 1); }

std::pair<QDateTime, QDateTime> ActivityLogController::rangeInstants(QDate start, QDate end) {
  return {start.startOfDay(), end.endOfDay()};
}

// ---- the dialog's selection ----

QString dateRangeText(QDate start, QDate end) {
  return usEnglish().toString(start, QStringLiteral("MMM d")) + QStringLiteral(" – ") +
         usEnglish().toString(end, QStringLiteral("MMM d"));
}

QString DateRangeSelection::label() const {
  if (!start_.isValid()) return {};
  return dateRangeText(start_, end_.isValid() ? end_ : start_);
}

void DateRangeSelection::reset(QDate initialStart, QDate initialEnd, QDate firstDay, QDate lastDay) {
  firstDay_ = firstDay;
  lastDay_ = lastDay;
  start_ = initialStart.isValid() ? std::clamp(initialStart, firstDay, lastDay) : QDate();
  end_ = initialEnd.isValid() ? std::clamp(initialEnd, firstDay, lastDay) : QDate();
  if (start_.isValid() && end_.isValid() && end_ < start_) std::swap(start_, end_);
  Q_EMIT changed();
}

bool DateRangeSelection::selectable(int year, int month, int day) const {
  const QDate date(year, month, day);
  return date.isValid() && date >= firstDay_ && date <= lastDay_;
}

int DateRangeSelection::stateOf(int year, int month, int day) const {
  const QDate date(year, month, day);
  if (!date.isValid() || !start_.isValid()) return 0;
  if (date == start_ || date == end_) return 2;
  return end_.isValid() && date > start_ && date < end_ ? 1 : 0;
}

void DateRangeSelection::click(int year, int month, int day) {
  if (!selectable(year, month, day)) return;
  const QDate date(year, month, day);
  // A complete range, or a day before the start, begins a new range.
  if (complete() || !start_.isValid() || date < start_) {
    start_ = date;
    end_ = QDate();
  } else {
    end_ = date;
  }
  Q_EMIT changed();
}

void ActivityLogController::componentComplete() {
  FrameSchedule::afterNextFrame([self = QPointer<ActivityLogController>(this)] {
    if (self) self->start();
  });
}

}  // namespace scrivo
