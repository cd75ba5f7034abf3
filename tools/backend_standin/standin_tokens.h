#pragma once
// Access tokens the stand-in accepts. The sign-in paths issue them; tests may add their own.
#include <QSet>
#include <QString>

#include "standin_server.h"

namespace scrivo::standin {

struct IssuedTokens {
  QSet<QString> accessTokens;
};

// True when the request carries "Authorization: Bearer <token>" with an issued token.
inline bool hasValidBearer(const Request& request, Server& server) {
  const QString token = request.bearerToken();
  return !token.isEmpty() && server.state<IssuedTokens>().accessTokens.contains(token);
}

}  // namespace scrivo::standin
