// Health, the active notification and AI-content reports.
#include "core_routes.h"
#include "standin_tokens.h"

namespace scrivo::standin {
namespace {

Response unauthorized() {
  return Response::json(401, Json{{"success", false}, {"message", "Authentication required"}, {"code", "unauthorized"}});
}

const RouteModule coreRoutes([](Server& server) {
  server.api("GET", "/health", [](const Request&, Server&) {
    return Response::json(200, Json{{"success", true}, {"status", "ok"}});
  });

  server.api("GET", "/app/notification/active", [](const Request&, Server& s) {
    return Response::json(200, Json{{"success", true}, {"notification", s.state<NotificationState>().active}});
  });

  // POST /__control/notification {"notification": {...} or null}: the notification served from now on.
  server.route("POST", QString::fromLatin1(kControlPrefix) + QStringLiteral("notification"),
               [](const Request& request, Server& s) {
                 const Json body = request.json().value_or(Json::object());
                 s.state<NotificationState>().active = body.is_object() ? body.value("notification", Json(nullptr)) : Json(nullptr);
                 return Response::json(200, Json{{"success", true}});
               });

  server.api("POST", "/ai/content-reports", [](const Request& request, Server& s) {
    if (!hasValidBearer(request, s)) return unauthorized();
    const std::optional<Json> body = request.json();
    if (!body || !body->is_object() || !body->contains("category") || !(*body)["category"].is_string() ||
        !body->contains("description") || !(*body)["description"].is_string()) {
      return Response::json(400, Json{{"success", false}, {"message", "category and description are required"}});
    }
    auto& reports = s.state<ContentReportState>().reports;
    reports.append(*body);
    return Response::json(201, Json{{"success", true},
                                    {"message", "Report received"},
                                    {"data", Json{{"id", "report-" + std::to_string(reports.size())}}}});
  });
});

}  // namespace
}  // namespace scrivo::standin
