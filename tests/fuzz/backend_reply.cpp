// A backend reply body: the JSON decoder with its nesting limit, then every reader that picks
// fields out of a reply (sign-in session, AI answer, custom hotkey list, statistics, activity page,
// update check, notification). A reader may refuse a reply with the application's errors, never
// otherwise.
#include "fuzz/fuzz_support.h"
#include "l10n/app_localizations.h"
#include "services/app_notification_service.h"
#include "services/app_update_service.h"
#include "services/auth_service.h"
#include "services/backend_ai_service.h"
#include "services/stats_service.h"
#include "ui/analytics/activity_list_model.h"
#include "ui/analytics/analytics_model.h"
#include "utils/errors.h"
#include "utils/json_util.h"

using namespace scrivo;
using namespace scrivo::analytics;

namespace {

template <typename Read>
void refusedOnlyByOwnErrors(Read read) {
  try {
    read();
  } catch (const ScrivoError&) {
  }
}

const AppLocalizations& english() {
  static const std::unique_ptr<AppLocalizations> table = lookupAppLocalizations(QStringLiteral("en"));
  return *table;
}

void readStatistics(const Json& data) {
  for (const char* key : {"totalQueries", "failedQueries", "totalTokens"}) (void)StatsService::countOf(data, key);
  for (const char* key : {"successRate", "avgResponseTime", "totalCost"}) (void)StatsService::numberOf(data, key);
  for (const char* list : {"dailyUsage", "transformationUsage", "peakHours", "hourlyUsage", "recentActivity", "trends"}) {
    for (const Json& entry : StatsService::objectsOf(data, list)) {
      for (const Json& value : entry) {
        (void)toInt(value);
        (void)toDouble(value);
      }
      (void)displayNameForTransformation(english(), transformationName(entry));
      (void)shortDateLabel(member(entry, "date"));
      (void)hourLabel(toInt(member(entry, "hour")));
      (void)formatBackendTimestamp(member(entry, "timestamp"), QStringLiteral("?"));
      (void)parseBackendDate(member(entry, "createdAt"));
    }
  }
  (void)periodDays(QStringLiteral("all"), StatsService::objectsOf(data, "dailyUsage"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  const QByteArray body = fuzz::bytesOf(data, size);
  Json reply;
  try {
    reply = parseJsonObject(body);
  } catch (const ScrivoError&) {
    return 0;
  }
  // What decodes is an object; its text form decodes again to the same value.
  FUZZ_CHECK(reply.is_object());
  FUZZ_CHECK(parseJsonObject(toBody(reply)) == reply);

  refusedOnlyByOwnErrors([&] { (void)AuthService::readSessionReply(reply); });
  for (int status : {200, 400, 404, 500})
    refusedOnlyByOwnErrors([&] { (void)BackendAIService::readReply(status, reply); });
  refusedOnlyByOwnErrors([&] {
    for (const CustomHotkey& hotkey : BackendAIService::readCustomHotkeyList(member(reply, "data")).records)
      (void)CustomHotkey::fromJson(hotkey.toJson());
  });
  refusedOnlyByOwnErrors([&] {
    const BackendAIService::ActivityPage page = BackendAIService::readActivityPage(reply, 1);
    ActivityListModel model;
    model.appendRecords(english(), page.items);
    for (int row = 0; row < model.rowCount(); ++row) (void)model.details(row);
  });
  refusedOnlyByOwnErrors([&] { readStatistics(member(reply, "data")); });
  refusedOnlyByOwnErrors([&] { (void)AppUpdateService::readUpdateCheckReply(reply); });
  refusedOnlyByOwnErrors([&] {
    const Json& notification = member(reply, "notification");
    if (notification.is_object()) (void)AppNotification::fromJson(notification);
  });
  (void)toVariant(reply);
  return 0;
}
