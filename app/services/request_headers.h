#pragma once
// The request headers that identify the signed-in user, built anew for every request because the
// access token can change between requests.
#include <QCoroTask>

#include "services/app_http.h"
#include "services/auth_session.h"

namespace scrivo {

// "Content-Type": "application/json", and "Authorization": "Bearer <token>" when the session has
// an access token at that moment.
QCoro::Task<HttpHeaders> buildRequestHeaders(AuthSession& session);

// "Content-Type" alone, for the calls made without the user's identity.
HttpHeaders jsonContentTypeHeaders();

}  // namespace scrivo
