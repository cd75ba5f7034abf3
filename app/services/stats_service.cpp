#include "services/stats_service.h"

#include <QPointer>
#include <QUrl>
#include <cmath>
#include <limits>
#include <memory>

#include "config/app_config.h"
#include "utils/debug_log.h"
#include "utils/errors.h"

namespace scrivo {
namespace {

// A 401 of the statistics, told apart so the automatic initialisations can pause after repeats.
class UnauthorizedError : public Exception {
 public:
  using Exception::Exception;
};

QString errorText(std::exception_ptr error) { return describeCurrentException(error); }

// Awaits one fetch and keeps its failure if it is the first to complete with one.
QCoro::Task<> recordFailure(QCoro::Task<> fetch, std::shared_ptr<std::exception_ptr> firstFailure) {
  try {
    co_await std::move(fetch);
  } catch (...) {
    if (!*firstFailure) *firstFailure = std::current_exception();
  }
}

}  // namespace

StatsService::StatsService(AuthSession& session, QObject* parent) : QObject(parent), session_(session) {}

// ---- lifecycle ----

QCoro::Task<> StatsService::initialize() {
  unauthorizedStreak_ = 0;
  if (!session_.isAuthenticated()) {
    debugLog(QStringLiteral("StatsService: User not authenticated, skipping initialization"));
    co_return;
  }
  try {
    QCoro::Task<> refresh = refreshAllStats(kDefaultPeriod);
    co_await std::move(refresh);
  } catch (...) {
    debugLog(QStringLiteral("Failed to initialize stats service: ") + errorText(std::current_exception()));
  }
}

QCoro::Task<> StatsService::initializeOnSessionChange() {
  if (!session_.isAuthenticated()) {
    debugLog(QStringLiteral("StatsService: User not authenticated, skipping initialization"));
    co_return;
  }
  if (unauthorizedStreak_ >= kUnauthorizedStreakLimit) {
    debugLog(QStringLiteral("StatsService: automatic refresh paused after repeated authentication failures"));
    co_return;
  }
  QPointer<StatsService> self(this);
  bool unauthorized = false;
  try {
    QCoro::Task<> refresh = refreshAllStats(kDefaultPeriod);
    co_await std::move(refresh);
  } catch (const UnauthorizedError&) {
    unauthorized = true;
    debugLog(QStringLiteral("Failed to initialize stats service: ") + errorText(std::current_exception()));
  } catch (...) {
    debugLog(QStringLiteral("Failed to initialize stats service: ") + errorText(std::current_exception()));
  }
  if (!self) co_return;
  unauthorizedStreak_ = unauthorized ? unauthorizedStreak_ + 1 : 0;
}

void StatsService::clear() {
  userStats_.reset();
  usageTrends_.reset();
  userStatsPeriod_.reset();
  usageTrendsPeriod_.reset();
  userStatsRequest_ = lastRequest_;
  usageTrendsRequest_ = lastRequest_;
  safeNotifyListeners();
}

// ---- fetches ----

QCoro::Task<> StatsService::refreshAllStats(QString period) {
  auto firstFailure = std::make_shared<std::exception_ptr>();
  // Started in this order; each runs at once, so the three run at the same time.
  QCoro::Task<> user = recordFailure(fetchUserStats(period), firstFailure);
  QCoro::Task<> trends = recordFailure(fetchUsageTrends(period), firstFailure);
  QCoro::Task<> performance = recordFailure(fetchPerformanceMetrics(period), firstFailure);
  co_await std::move(user);
  co_await std::move(trends);
  co_await std::move(performance);
  if (*firstFailure) {
    debugLog(QStringLiteral("Error refreshing all stats: ") + errorText(*firstFailure));
    std::rethrow_exception(*firstFailure);
  }
}

QCoro::Task<> StatsService::fetchUserStats(QString period) {
  const Slot slot{&userStats_, &userStatsPeriod_, &userStatsRequest_};
  QCoro::Task<> task = fetch(QStringLiteral("/stats/user?period=") + period, period, slot,
                             QStringLiteral("Error fetching user stats: "));
  co_await std::move(task);
}

QCoro::Task<> StatsService::fetchUsageTrends(QString period) {
  const Slot slot{&usageTrends_, &usageTrendsPeriod_, &usageTrendsRequest_};
  QCoro::Task<> task = fetch(QStringLiteral("/stats/user/trends?period=") + period + QStringLiteral("&metric=queries"),
                             period, slot, QStringLiteral("Error fetching usage trends: "));
  co_await std::move(task);
}

QCoro::Task<> StatsService::fetchPerformanceMetrics(QString period) {
  QCoro::Task<> task = fetch(QStringLiteral("/stats/user/performance?period=") + period, period, std::nullopt,
                             QStringLiteral("Error fetching performance metrics: "));
  co_await std::move(task);
}

QCoro::Task<> StatsService::fetch(QString pathAndQuery, QString period, std::optional<Slot> slot,
                                  QString failureLine) {
  if (!session_.isAuthenticated()) co_return;
  QPointer<StatsService> self(this);
  const quint64 request = ++lastRequest_;
  safeNotifyListeners();
  std::exception_ptr failure;
  try {
    // The period goes into the URL as it is: the service validates nothing.
    const QUrl url(AppConfig::apiBaseUrl() + pathAndQuery);
    const std::optional<QString> token = co_await session_.getAccessToken();
    if (!self) co_return;
    const HttpHeaders headers = jsonHeaders(token);
    const QByteArray noBody;
    const std::optional<int> limit = kRequestTimeoutMs;
    QCoro::Task<HttpResponse> sending = AppHttp::client().send(method::get, url, headers, noBody, limit);
    const HttpResponse response = co_await std::move(sending);
    if (!self) co_return;
    QCoro::Task<Json> handling = handleResponse(response);
    const Json reply = co_await std::move(handling);
    if (!self) co_return;
    if (isTrue(member(reply, "success"))) {
      const Json& data = member(reply, "data");
      if (!data.is_object()) throw TypeError(jsonKindName(data), QStringLiteral("an object"));
      unauthorizedStreak_ = 0;
      // An answer older than one already stored (or than the last clear) is dropped.
      if (slot && request > *slot->storedRequest) {
        *slot->data = data;
        *slot->period = period;
        *slot->storedRequest = request;
        safeNotifyListeners();
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) {
    if (failure) std::rethrow_exception(failure);
    co_return;
  }
  if (failure) debugLog(failureLine + errorText(failure));
  safeNotifyListeners();
  if (failure) std::rethrow_exception(failure);
}

QCoro::Task<Json> StatsService::handleResponse(const HttpResponse& response) {
  // Decoded first, whatever the status: a proxy's HTML page fails here.
  const Json reply = parseJsonObject(response.body);
  const int status = response.statusCode;
  if (status == 401) {
    const bool refreshed = co_await session_.refreshToken();
    throw UnauthorizedError(refreshed ? QStringLiteral("Token expired, please retry")
                                      : QStringLiteral("Authentication failed"));
  }
  if (status >= 200 && status <= 299) co_return reply;
  throw Exception(textFormOf(reply, "message").value_or(QStringLiteral("Request failed")));
}

void StatsService::safeNotifyListeners() {
  try {
    Q_EMIT changed();
  } catch (...) {
    debugLog(QStringLiteral("Error notifying listeners: ") + errorText(std::current_exception()));
  }
}

// ---- readers ----

qint64 StatsService::countOf(const Json& object, const char* key) {
  const Json& value = member(object, key);
  if (value.is_number_unsigned()) {
    const auto unsignedValue = value.get<std::uint64_t>();
    return unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())
               ? std::numeric_limits<qint64>::max()
               : static_cast<qint64>(unsignedValue);
  }
  if (value.is_number_integer()) return value.get<qint64>();
  // A count sent as a real number or as text reads as the default.
  return 0;
}

double StatsService::numberOf(const Json& object, const char* key) {
  const Json& value = member(object, key);
  return value.is_number() ? value.get<double>() : 0.0;
}

QList<Json> StatsService::objectsOf(const Json& object, const char* key) {
  const Json& value = member(object, key);
  QList<Json> items;
  if (!value.is_array()) return items;
  items.reserve(static_cast<qsizetype>(value.size()));
  // Elements that are no objects keep their place and read as empty entries.
  for (const Json& item : value) items.append(item.is_object() ? item : Json::object());
  return items;
}

namespace {
const Json& orNull(const std::optional<Json>& object) {
  static const Json none;
  return object ? *object : none;
}
}  // namespace

qint64 StatsService::totalQueries() const { return countOf(orNull(userStats_), "totalQueries"); }
qint64 StatsService::failedQueries() const { return countOf(orNull(userStats_), "failedQueries"); }
qint64 StatsService::totalTokens() const { return countOf(orNull(userStats_), "totalTokens"); }
double StatsService::successRate() const { return numberOf(orNull(userStats_), "successRate"); }
double StatsService::avgResponseTime() const { return numberOf(orNull(userStats_), "avgResponseTime"); }
double StatsService::totalCost() const { return numberOf(orNull(userStats_), "totalCost"); }
QList<Json> StatsService::dailyUsageData() const { return objectsOf(orNull(userStats_), "dailyUsage"); }
QList<Json> StatsService::transformationUsage() const { return objectsOf(orNull(userStats_), "transformationUsage"); }
QList<Json> StatsService::peakHoursData() const { return objectsOf(orNull(userStats_), "peakHours"); }
QList<Json> StatsService::hourlyUsageData() const { return objectsOf(orNull(userStats_), "hourlyUsage"); }
QList<Json> StatsService::recentActivity() const { return objectsOf(orNull(userStats_), "recentActivity"); }
QList<Json> StatsService::trendsData() const { return objectsOf(orNull(usageTrends_), "trends"); }

// ---- formatters (ties away from zero, as QString::number rounds) ----

QString StatsService::getFormattedResponseTime(double milliseconds) {
  if (milliseconds < 1000) return QString::number(milliseconds, 'f', 0) + QStringLiteral("ms");
  if (milliseconds < 60000) return QString::number(milliseconds / 1000, 'f', 1) + QStringLiteral("s");
  return QString::number(milliseconds / 60000, 'f', 1) + QStringLiteral("m");
}

QString StatsService::getFormattedCost(double cost) { return QStringLiteral("$") + QString::number(cost, 'f', 4); }

QString StatsService::getFormattedTokens(qint64 tokens) {
  if (tokens < 1000) return QString::number(tokens);
  if (tokens < 1'000'000) return QString::number(static_cast<double>(tokens) / 1000, 'f', 1) + QStringLiteral("K");
  return QString::number(static_cast<double>(tokens) / 1'000'000, 'f', 1) + QStringLiteral("M");
}

}  // namespace scrivo
