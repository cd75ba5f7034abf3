#pragma once
// The small general backend client: the active notification and the AI-content report. Made for
// one use with the session; it keeps no other state.
#include <QCoroTask>
#include <QString>

#include "services/app_http.h"
#include "services/auth_session.h"
#include "utils/json_util.h"

namespace scrivo {

class ApiService {
 public:
  explicit ApiService(AuthSession& session) : session_(&session) {}

  // GET <api>/app/notification/active without the user's identity.
  QCoro::Task<Json> getActiveNotification();

  // POST <api>/ai/content-reports with the user's identity.
  QCoro::Task<Json> reportAiContent(QString appVersion, QString category, QString description,
                                    QString generatedContent, Json metadata);

 private:
  QCoro::Task<HttpHeaders> getHeaders(bool includeAuth = true);
  // The reply body as a JSON object on 2xx; ApiException otherwise. The body is decoded before the
  // status is looked at, so a body that is not a JSON object raises its decoding error whatever
  // the status.
  QCoro::Task<Json> handleResponse(HttpResponse response);

  AuthSession* session_;
};

}  // namespace scrivo
