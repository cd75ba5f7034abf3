#pragma once
// The client of the backend's usage statistics for the signed-in user: the summary statistics and
// the usage trend of one period, typed readers with defaults, and three text formatters.
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "services/app_http.h"
#include "services/auth_session.h"
#include "services/request_headers.h"
#include "utils/json_util.h"

namespace scrivo {

class StatsService : public QObject {
  Q_OBJECT

 public:
  static inline const QString kDefaultPeriod = QStringLiteral("7d");
  // Total limit of one statistics GET, so a stalled answer cannot keep the dashboard loading.
  static constexpr int kRequestTimeoutMs = 15'000;
  // Automatic initialisations that end in a 401 in a row before the automatic ones pause.
  static constexpr int kUnauthorizedStreakLimit = 2;

  explicit StatsService(AuthSession& session, QObject* parent = nullptr);

  // Signed in: the default period's statistics; never raises. Called for a sign-in or a change of
  // user, so it also lifts the pause of the automatic initialisations.
  QCoro::Task<> initialize();
  // The container's initialisation after a change of the session; never raises. Pauses after
  // repeated 401s (a token refresh notifies the session, which would start it again for ever).
  QCoro::Task<> initializeOnSessionChange();

  // The three fetches together; raises the failure that completed first.
  QCoro::Task<> refreshAllStats(QString period = kDefaultPeriod);
  QCoro::Task<> fetchUserStats(QString period);
  QCoro::Task<> fetchUsageTrends(QString period);
  QCoro::Task<> fetchPerformanceMetrics(QString period);

  // Drops both objects and every answer still on its way.
  void clear();

  const std::optional<Json>& userStats() const { return userStats_; }
  const std::optional<Json>& usageTrends() const { return usageTrends_; }
  // The period each held object was fetched for.
  const std::optional<QString>& userStatsPeriod() const { return userStatsPeriod_; }
  const std::optional<QString>& usageTrendsPeriod() const { return usageTrendsPeriod_; }

  qint64 totalQueries() const;
  qint64 failedQueries() const;
  qint64 totalTokens() const;
  double successRate() const;
  double avgResponseTime() const;
  double totalCost() const;
  QList<Json> dailyUsageData() const;
  QList<Json> transformationUsage() const;
  QList<Json> peakHoursData() const;
  QList<Json> hourlyUsageData() const;
  QList<Json> recentActivity() const;
  QList<Json> trendsData() const;

  static QString getFormattedResponseTime(double milliseconds);
  static QString getFormattedCost(double cost);
  static QString getFormattedTokens(qint64 tokens);

  // Readers of one statistics value, shared with the dashboard's snapshot.
  static qint64 countOf(const Json& object, const char* key);
  static double numberOf(const Json& object, const char* key);
  static QList<Json> objectsOf(const Json& object, const char* key);

 Q_SIGNALS:
  void changed();

 private:
  // Which stored object a fetch fills.
  struct Slot {
    std::optional<Json>* data;
    std::optional<QString>* period;
    quint64* storedRequest;
  };

  QCoro::Task<> fetch(QString pathAndQuery, QString period, std::optional<Slot> slot, QString failureLine);
  // `response` must outlive the task (the caller awaits it at once).
  QCoro::Task<Json> handleResponse(const HttpResponse& response);
  void safeNotifyListeners();

  AuthSession& session_;
  std::optional<Json> userStats_;
  std::optional<Json> usageTrends_;
  std::optional<QString> userStatsPeriod_;
  std::optional<QString> usageTrendsPeriod_;
  // Requests are numbered; an answer is stored only when no later request of its object has been
  // stored, and `clear` voids every number handed out so far.
  quint64 lastRequest_ = 0;
  quint64 userStatsRequest_ = 0;
  quint64 usageTrendsRequest_ = 0;
  int unauthorizedStreak_ = 0;
};

}  // namespace scrivo
