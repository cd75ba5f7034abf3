// The statistics paths of the stand-in, computed from the requests it recorded for the user.
#include "routes_stats.h"

#include <algorithm>

#include "routes_engine.h"

namespace scrivo::standin {
namespace {
const QStringList kBuiltInTypes{QStringLiteral("rewrite"), QStringLiteral("summarize"), QStringLiteral("explain"),
                                QStringLiteral("email_reply"), QStringLiteral("email_reply_negative")};

// The first UTC day of a period ending today; none for "all", an error text for unknown codes.
struct Window {
  bool valid = false;
  bool all = false;
  QDate firstDay;
};

Window windowOf(const QString& period, const QDate& today) {
  static const QMap<QString, int> days{{QStringLiteral("1d"), 1}, {QStringLiteral("7d"), 7},
                                       {QStringLiteral("30d"), 30}, {QStringLiteral("90d"), 90}};
  if (period == QStringLiteral("all")) return Window{true, true, {}};
  if (!days.contains(period)) return Window{};
  return Window{true, false, today.addDays(1 - days.value(period))};
}

struct Selection {
  QList<StatsState::Served> records;
  QDate firstDay;  // invalid when "all" has no records
  QDate today;
};

std::variant<Selection, Response> select(const Request& request, Server& server, const QString& email) {
  const QString period = formValue(request, QStringLiteral("period"));
  const QDate today = server.state<EngineState>().now().toUTC().date();
  const Window window = windowOf(period, today);
  if (!window.valid) return engineFailure(400, QStringLiteral("Invalid period"));
  Selection selection{{}, window.firstDay, today};
  for (const auto& served : server.state<StatsState>().byUser.value(email)) {
    const QDate day = served.at.toUTC().date();
    if (!window.all && (day < window.firstDay || day > today)) continue;
    selection.records.append(served);
  }
  // In time order, whatever order they were recorded in (fills may go back in time).
  std::stable_sort(selection.records.begin(), selection.records.end(),
                   [](const StatsState::Served& a, const StatsState::Served& b) { return a.at < b.at; });
  if (window.all && !selection.records.isEmpty()) selection.firstDay = selection.records.first().at.toUTC().date();
  return selection;
}

// One count per UTC day of the window, zero days too, oldest first.
QList<QPair<QDate, qint64>> perDay(const Selection& selection) {
  QList<QPair<QDate, qint64>> days;
  if (!selection.firstDay.isValid()) return days;
  QMap<QDate, qint64> counts;
  for (const auto& served : selection.records) ++counts[served.at.toUTC().date()];
  for (QDate day = selection.firstDay; day <= selection.today; day = day.addDays(1)) days.append({day, counts.value(day)});
  return days;
}

double successRateOf(const QList<StatsState::Served>& records) {
  if (records.isEmpty()) return 0;
  const auto ok = std::count_if(records.cbegin(), records.cend(), [](const auto& s) { return s.succeeded; });
  return static_cast<double>(ok) * 100.0 / static_cast<double>(records.size());
}

double meanResponseOf(const QList<StatsState::Served>& records) {
  if (records.isEmpty()) return 0;
  double sum = 0;
  for (const auto& served : records) sum += served.responseTimeMs;
  return sum / static_cast<double>(records.size());
}

Json activityJson(const StatsState::Served& served) {
  return Json{{"createdAt", utf8(served.at.toUTC().toString(Qt::ISODateWithMs))},
              {"transformationType", utf8(served.transformationType)},
              {"queryType", utf8(served.queryType)},
              {"inputText", utf8(served.inputText)},
              {"outputText", utf8(served.outputText)}};
}

Json userStatsJson(const Selection& selection) {
  const auto& records = selection.records;
  qint64 failed = 0;
  qint64 tokens = 0;
  double cost = 0;
  for (const auto& served : records) {
    if (!served.succeeded) ++failed;
    tokens += served.tokens;
    cost += served.cost;
  }
  Json daily = Json::array();
  for (const auto& [day, count] : perDay(selection)) daily.push_back(Json{{"date", utf8(day.toString(Qt::ISODate))}, {"queries", count}});

  // Transformations in the order of their first use.
  QStringList names;
  QMap<QString, QList<StatsState::Served>> byName;
  for (const auto& served : records) {
    if (!byName.contains(served.transformationType)) names.append(served.transformationType);
    byName[served.transformationType].append(served);
  }
  Json usage = Json::array();
  for (const QString& name : names) {
    const auto& group = byName.value(name);
    usage.push_back(Json{{"name", utf8(name)},
                         {"count", group.size()},
                         {"successRate", successRateOf(group)},
                         {"avgResponseTime", meanResponseOf(group)}});
  }

  QList<QPair<int, qint64>> hours;
  for (int hour = 0; hour < 24; ++hour) {
    const auto count = std::count_if(records.cbegin(), records.cend(), [hour](const auto& s) { return s.at.toUTC().time().hour() == hour; });
    if (count > 0) hours.append({hour, count});
  }
  Json hourly = Json::array();
  for (const auto& [hour, count] : hours) hourly.push_back(Json{{"hour", hour}, {"count", count}});
  // Busiest first; on equal counts the earlier hour.
  std::stable_sort(hours.begin(), hours.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  Json peaks = Json::array();
  for (const auto& [hour, count] : hours) peaks.push_back(Json{{"hour", hour}, {"count", count}});

  Json recent = Json::array();
  for (qsizetype i = records.size() - 1; i >= 0 && recent.size() < 10; --i) recent.push_back(activityJson(records[i]));

  return Json{{"totalQueries", records.size()},
              {"failedQueries", failed},
              {"totalTokens", tokens},
              {"successRate", successRateOf(records)},
              {"avgResponseTime", meanResponseOf(records)},
              {"totalCost", cost},
              {"dailyUsage", daily},
              {"transformationUsage", usage},
              {"peakHours", peaks},
              {"hourlyUsage", hourly},
              {"recentActivity", recent}};
}

Response ok(const Json& data) { return Response::json(200, Json{{"success", true}, {"data", data}}); }

#define SIGNED_IN(email)                                            \
  auto who = engineUser(request, server);                           \
  if (auto* refusal = std::get_if<Response>(&who)) return *refusal; \
  const QString email = std::get<QString>(who)

#define SELECTED(selection)                                                 \
  auto chosen = select(request, server, email);                            \
  if (auto* refusal = std::get_if<Response>(&chosen)) return *refusal;     \
  const Selection& selection = std::get<Selection>(chosen)

const RouteModule kStatsRoutes(installStatsRoutes);
}  // namespace

void recordServedRequest(Server& server, const QString& email, const QString& transformationType,
                         const QString& queryType, const QString& inputText, const QString& outputText,
                         bool succeeded, std::optional<QDateTime> at) {
  auto& engine = server.state<EngineState>();
  const QDateTime when = (at ? *at : engine.now()).toUTC();
  StatsState::Served served;
  served.at = when;
  served.transformationType = transformationType;
  served.queryType = queryType;
  served.succeeded = succeeded;
  // Longer inputs take longer and cost more; a refusal does no work.
  served.responseTimeMs = succeeded ? 200.0 + inputText.size() / 4.0 : 20.0;
  served.tokens = succeeded ? (inputText.size() + outputText.size() + 3) / 4 : 0;
  served.cost = static_cast<double>(served.tokens) * 0.000002;
  served.inputText = inputText;
  served.outputText = outputText;
  server.state<StatsState>().byUser[email].append(served);
  if (succeeded)
    engine.of(email).history.append(
        EngineState::HistoryEntry{engine.nextHistoryId++, when, transformationType, queryType, inputText, outputText});
}

void fillHistory(Server& server, const QString& email, int count, const QDateTime& from, qint64 stepSeconds,
                 const QStringList& types) {
  const QStringList cycle = types.isEmpty() ? QStringList{QStringLiteral("rewrite")} : types;
  for (int i = 0; i < count; ++i) {
    const QString type = cycle[i % cycle.size()];
    const QString queryType = kBuiltInTypes.contains(type.toLower()) ? QStringLiteral("text_transformation")
                                                                     : QStringLiteral("custom_hotkey");
    const QString input = QStringLiteral("Request %1").arg(i + 1);
    recordServedRequest(server, email, type, queryType, input, QStringLiteral("Answer to request %1").arg(i + 1), true,
                        from.addSecs(stepSeconds * i));
  }
}

void installStatsRoutes(Server& srv) {
  srv.api("GET", "/stats/user", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    SELECTED(selection);
    return ok(userStatsJson(selection));
  });

  srv.api("GET", "/stats/user/trends", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    SELECTED(selection);
    if (formValue(request, QStringLiteral("metric")) != QStringLiteral("queries"))
      return engineFailure(400, QStringLiteral("Invalid metric"));
    Json trends = Json::array();
    for (const auto& [day, count] : perDay(selection))
      trends.push_back(Json{{"date", utf8(day.toString(Qt::ISODate))}, {"value", count}});
    return ok(Json{{"trends", trends}});
  });

  srv.api("GET", "/stats/user/performance", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    SELECTED(selection);
    const Json all = userStatsJson(selection);
    return ok(Json{{"totalQueries", all["totalQueries"]},
                   {"successRate", all["successRate"]},
                   {"avgResponseTime", all["avgResponseTime"]},
                   {"totalTokens", all["totalTokens"]},
                   {"totalCost", all["totalCost"]}});
  });

  const QString control = QString::fromLatin1(kControlPrefix);
  // {"email", "count", "from" (ISO 8601, UTC when no zone), "stepSeconds", "types"}
  srv.route("POST", control + QStringLiteral("history-fill"), [](const Request& request, Server& server) {
    const Json body = request.json().value_or(Json::object());
    const QString email = QString::fromStdString(body.value("email", "")).trimmed().toLower();
    QDateTime from = QDateTime::fromString(QString::fromStdString(body.value("from", "")), Qt::ISODateWithMs);
    if (from.isValid() && from.timeSpec() == Qt::LocalTime) from.setTimeSpec(Qt::UTC);
    if (email.isEmpty() || !from.isValid() || !body.value("count", Json()).is_number_integer())
      return engineFailure(400, QStringLiteral("email, count and from are required"));
    QStringList types;
    for (const Json& type : body.value("types", Json::array()))
      if (type.is_string()) types.append(QString::fromStdString(type.get<std::string>()));
    fillHistory(server, email, body["count"].get<int>(), from, body.value("stepSeconds", 60), types);
    return Response::json(200, Json{{"success", true}});
  });
  // {"now": ISO 8601 in UTC, or null for the real clock}: the time of new records and of "today".
  srv.route("POST", control + QStringLiteral("now"), [](const Request& request, Server& server) {
    const Json body = request.json().value_or(Json::object());
    auto& engine = server.state<EngineState>();
    if (!body.contains("now") || body["now"].is_null()) {
      engine.now = [] { return QDateTime::currentDateTimeUtc(); };
      return Response::json(200, Json{{"success", true}});
    }
    QDateTime fixed = QDateTime::fromString(QString::fromStdString(body.value("now", "")), Qt::ISODateWithMs);
    if (!fixed.isValid()) return engineFailure(400, QStringLiteral("Invalid time"));
    if (fixed.timeSpec() == Qt::LocalTime) fixed.setTimeSpec(Qt::UTC);
    engine.now = [fixed] { return fixed; };
    return Response::json(200, Json{{"success", true}});
  });
}

}  // namespace scrivo::standin
