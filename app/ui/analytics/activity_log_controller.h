#pragma once
// The activity log's state and rules: pages of the history for the applied search text, type
// filter and date range, the search pause, the footer and the count line. The view binds these
// properties and forwards its events.
#include <QDate>
#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "services/backend_ai_service.h"
#include "services/request_headers.h"
#include "utils/json_util.h"
#include "services/message_bars.h"
#include "ui/analytics/activity_list_model.h"

namespace scrivo {

class AppLocalizations;

// The date-range dialog's rules: whole days between the bounds, the first click picks the start,
// the second the end, and a click before the start starts again.
class DateRangeSelection : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // Days reach QML as numbers (month 1 to 12): a QDate would become a JS Date at a time zone's
  // midnight and may read as the day before.
  Q_PROPERTY(int startYear READ startYear NOTIFY changed)
  Q_PROPERTY(int startMonth READ startMonth NOTIFY changed)
  Q_PROPERTY(int startDay READ startDay NOTIFY changed)
  Q_PROPERTY(int endYear READ endYear NOTIFY changed)
  Q_PROPERTY(int endMonth READ endMonth NOTIFY changed)
  Q_PROPERTY(int endDay READ endDay NOTIFY changed)
  // The month to show first (the end's, else the start's), as year * 12 + month - 1.
  Q_PROPERTY(int shownMonthIndex READ shownMonthIndex NOTIFY changed)
  Q_PROPERTY(int firstMonthIndex READ firstMonthIndex NOTIFY changed)
  Q_PROPERTY(int lastMonthIndex READ lastMonthIndex NOTIFY changed)
  Q_PROPERTY(bool complete READ complete NOTIFY changed)
  Q_PROPERTY(QString label READ label NOTIFY changed)

 public:
  using QObject::QObject;

  QDate start() const { return start_; }
  QDate end() const { return end_; }
  QDate firstDay() const { return firstDay_; }
  QDate lastDay() const { return lastDay_; }
  int startYear() const { return start_.year(); }
  int startMonth() const { return start_.month(); }
  int startDay() const { return start_.day(); }
  int endYear() const { return end_.year(); }
  int endMonth() const { return end_.month(); }
  int endDay() const { return end_.day(); }
  static int monthIndex(QDate date) { return date.isValid() ? date.year() * 12 + date.month() - 1 : 0; }
  int shownMonthIndex() const { return monthIndex(end_.isValid() ? end_ : start_); }
  int firstMonthIndex() const { return monthIndex(firstDay_); }
  int lastMonthIndex() const { return monthIndex(lastDay_); }
  bool complete() const { return start_.isValid() && end_.isValid(); }
  QString label() const;

  // Opens with an initial range (clamped to the bounds) between the first and the last day.
  void reset(QDate initialStart, QDate initialEnd, QDate firstDay, QDate lastDay);
  Q_INVOKABLE bool selectable(int year, int month, int day) const;
  // 0: outside the range, 1: inside, 2: its start or end.
  Q_INVOKABLE int stateOf(int year, int month, int day) const;
  // A click on a day; a day outside the bounds changes nothing.
  Q_INVOKABLE void click(int year, int month, int day);

 Q_SIGNALS:
  void changed();

 private:
  QDate start_;
  QDate end_;
  QDate firstDay_;
  QDate lastDay_;
};

class ActivityLogController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(scrivo::BackendAIService* aiService READ aiService WRITE setAiService NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars WRITE setMessageBars NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::ActivityListModel* model READ model CONSTANT)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
  Q_PROPERTY(bool hasLoadedOnce READ hasLoadedOnce NOTIFY changed)
  Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
  Q_PROPERTY(int currentPage READ currentPage NOTIFY changed)
  Q_PROPERTY(QVariant totalCount READ totalCountForView NOTIFY changed)
  Q_PROPERTY(QString countText READ countText NOTIFY changed)
  Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY changed)
  Q_PROPERTY(QString queryTypeFilter READ queryTypeFilter NOTIFY changed)
  Q_PROPERTY(bool hasDateRange READ hasDateRange NOTIFY changed)
  Q_PROPERTY(QString dateRangeLabel READ dateRangeLabel NOTIFY changed)
  // "loading" (the first answer is awaited), "empty" or "list".
  Q_PROPERTY(QString listState READ listState NOTIFY changed)
  Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

 public:
  static constexpr int kSearchPauseMs = 350;
  static constexpr int kScrollTriggerPx = 320;
  static inline const QString kFailurePrefix = QStringLiteral("Failed to load activity history: ");
  static inline const QString kCopied = QStringLiteral("Copied to clipboard");

  explicit ActivityLogController(QObject* parent = nullptr);

  void classBegin() override {}
  // Its view made it: start() after the view's first frame.
  void componentComplete() override;
  ~ActivityLogController() override;

  BackendAIService* aiService() const { return ai_; }
  void setAiService(BackendAIService* service);
  MessageBars* messageBars() const { return bars_; }
  void setMessageBars(MessageBars* bars);
  ActivityListModel* model() { return &model_; }

  bool isLoading() const { return isLoading_; }
  bool hasLoadedOnce() const { return hasLoadedOnce_; }
  bool hasMore() const { return hasMore_; }
  int currentPage() const { return currentPage_; }
  std::optional<qint64> totalCount() const { return totalCount_; }
  QString countText() const;
  QString searchQuery() const { return searchQuery_; }
  QString queryTypeFilter() const { return queryTypeFilter_; }
  bool hasDateRange() const { return range_.has_value(); }
  std::optional<std::pair<QDate, QDate>> dateRange() const { return range_; }
  QString dateRangeLabel() const;
  QString listState() const;
  QString emptyText() const;
  QVariant totalCountForView() const;

  // The first frame of the screen: loads page 1.
  Q_INVOKABLE void start();
  // Every change of the search field; the search applies after a pause in typing.
  Q_INVOKABLE void searchChanged(const QString& text);
  // "", "text_transformation" or "custom_hotkey"; the selected chip does nothing.
  Q_INVOKABLE void selectFilter(const QString& queryType);
  // The scroll position of the list; near the end it loads the next page.
  Q_INVOKABLE void scrolled(double offset, double maxOffset);
  Q_INVOKABLE void refresh() { loadFirstPage(); }
  Q_INVOKABLE void loadMore() { loadNextPage(); }
  // Applies whole days as picked (year, month 1 to 12, day); the end is included.
  Q_INVOKABLE void applyRange(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay);
  void applyRange(QDate start, QDate end);
  Q_INVOKABLE void clearRange();
  // Puts `text` on the clipboard as it is and says so in a message bar.
  Q_INVOKABLE void copyText(const QString& text);
  // Pops the route of the screen.
  Q_INVOKABLE void goBack();
  // The screen closes: the search pause and every answer still out are dropped, the list emptied.
  Q_INVOKABLE void clear();

  // Opens the date-range dialog's selection on the initial range within the bounds.
  Q_INVOKABLE void prepareRangeDialog(scrivo::DateRangeSelection* selection) const;
  // The dialog's initial days and bounds, from the clock's now.
  QDate initialRangeStart() const;
  QDate initialRangeEnd() const;
  static QDate firstSelectableDay();
  QDate lastSelectableDay() const;

  // The instants sent for a range of whole days: the first day's first and the last day's last
  // millisecond, local time.
  static std::pair<QDateTime, QDateTime> rangeInstants(QDate start, QDate end);

 Q_SIGNALS:
  void changed();
  void servicesChanged();

 private:
  void loadFirstPage();
  void loadNextPage();
  QCoro::Task<> fetchPage(int page, bool first, quint64 query);
  void applyPage(const Json& page, int askedPage, bool first);
  void applySearch(const QString& text);
  const AppLocalizations& texts() const;

  ActivityListModel model_;
  QPointer<BackendAIService> ai_;
  QPointer<MessageBars> bars_;
  bool isLoading_ = false;
  bool hasLoadedOnce_ = false;
  bool hasMore_ = true;
  int currentPage_ = 1;
  std::optional<qint64> totalCount_;
  QString searchQuery_;
  QString queryTypeFilter_;
  std::optional<std::pair<QDate, QDate>> range_;
  std::unique_ptr<Timer> searchTimer_;
  // Each first page starts a new query; answers to an older one change nothing.
  quint64 query_ = 0;
  // A page of the current query has arrived: only then does a next page follow it.
  bool pageReceived_ = false;
  std::unique_ptr<AppLocalizations> fallbackTexts_;
};

// "Mar 1 – Mar 7": both days in the pattern "MMM d" joined by " – ".
QString dateRangeText(QDate start, QDate end);

}  // namespace scrivo
