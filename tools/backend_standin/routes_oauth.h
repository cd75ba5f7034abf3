#pragma once
// Social sign-in of the stand-in: the provider list, a provider's authorize page that sends the
// browser back to the loopback callback with a one-use code and the state it was given, and the code
// exchange, which needs the PKCE verifier of the authorization's S256 challenge.
// Tests steer the next authorize visit per provider (POST /__control/oauth-next) and set the
// provider list (POST /__control/providers, items as given, malformed ones too).
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

#include "standin_server.h"

namespace scrivo::standin {

struct OAuthState {
  struct Next {
    QString outcome = QStringLiteral("code");  // "code", "error" or "scheme"
    QString email;                              // empty: "<provider>.user@example.com"
    Json errorKeys = Json::object();            // "message", "error", "error_description"
  };
  struct Code {
    QString provider;
    QString email;
    QString state;      // as the authorization got it
    QString challenge;  // S256
  };

  // Set by tests; none: google and apple with authorize pages on this stand-in.
  std::optional<Json> providers;
  QMap<QString, Next> next;        // by provider, used once
  QMap<QString, Code> codes;       // one-use sign-in codes
  int authorizeVisits = 0;

  static QString identityFor(const QString& provider, const Next& next);
  // The S256 challenge of a verifier (RFC 7636 4.2).
  static QString challengeOf(const QString& verifier);
};

}  // namespace scrivo::standin
