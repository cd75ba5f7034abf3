#pragma once
// The request headers that identify the signed-in user, built anew for every request because the
// access token can change between requests.
#include <QCoroTask>
#include <optional>

#include "services/app_http.h"
#include "services/auth_session.h"

namespace scrivo {

// "Content-Type": "application/json", and "Authorization": "Bearer <token>" when a non-empty token
// is given. Without a token: the headers of the calls made without the user's identity.
HttpHeaders jsonHeaders(const std::optional<QString>& accessToken = std::nullopt);

// The same, with the session's access token at this moment.
QCoro::Task<HttpHeaders> buildRequestHeaders(AuthSession& session);

// "Authorization" alone (file downloads), or no header without a token.
HttpHeaders authorizationHeaders(const std::optional<QString>& accessToken);

}  // namespace scrivo
