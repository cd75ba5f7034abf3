#pragma once
// State of the stand-in's health, notification and content-report paths.
#include <QList>

#include "standin_server.h"

namespace scrivo::standin {

// GET <api>/app/notification/active answers {"success": true, "notification": active}.
struct NotificationState {
  Json active = nullptr;
};

// Reports received by POST <api>/ai/content-reports, in order.
struct ContentReportState {
  QList<Json> reports;
};

}  // namespace scrivo::standin
