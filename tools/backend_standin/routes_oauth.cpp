#include "routes_oauth.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrl>

#include "routes_auth.h"
#include "standin_tokens.h"

namespace scrivo::standin {

namespace {

Response redirect(const QString& location) {
  Response response = Response::raw(302, QByteArray(), "text/plain");
  response.headers.append({QByteArray("Location"), location.toUtf8()});
  return response;
}

AuthState& authState(Server& server) {
  auto& state = server.state<AuthState>();
  state.issuedAccessTokens = &server.state<IssuedTokens>().accessTokens;
  return state;
}

Json defaultProviders(const Request& request) {
  const QString base = QStringLiteral("https://") + QString::fromUtf8(request.header("Host"));
  Json list = Json::array();
  for (const auto& [name, display] : {std::pair{"google", "Google"}, std::pair{"apple", "Apple"}}) {
    list.push_back(Json{{"name", name},
                        {"displayName", display},
                        {"authUrl", utf8(base + QStringLiteral("/oauth/") + QLatin1String(name) + QStringLiteral("/authorize"))},
                        {"enabled", true}});
  }
  return list;
}

void install(Server& server) {
  server.api("GET", "/auth/providers", [](const Request& request, Server& s) {
    auto& state = s.state<OAuthState>();
    return Response::json(200, Json{{"success", true}, {"providers", state.providers.value_or(defaultProviders(request))}});
  });

  server.route("GET", "/oauth/{provider}/authorize", [](const Request& request, Server& s) {
    auto& state = s.state<OAuthState>();
    auto& auth = authState(s);
    ++state.authorizeVisits;
    const QString provider = request.params.value(QStringLiteral("provider"));
    const QString redirectUri = request.query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    static const QRegularExpression loopback(QStringLiteral("^http://127\\.0\\.0\\.1:([0-9]{1,5})/auth/success$"));
    const auto match = loopback.match(redirectUri);
    const int port = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (port <= 0 || port > 65535)
      return Response::json(400, Json{{"success", false}, {"message", "redirect_uri is not a loopback callback"}});
    const QString flowState = request.query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    const QString challenge = request.query.queryItemValue(QStringLiteral("code_challenge"), QUrl::FullyDecoded);
    if (challenge.isEmpty() || request.query.queryItemValue(QStringLiteral("code_challenge_method")) != QLatin1String("S256"))
      return Response::json(400, Json{{"success", false}, {"message", "an S256 code_challenge is required"}});
    // The state goes back as it came (query values of the form the client sends stay encoded).
    const QString stateParameter =
        flowState.isEmpty() ? QString() : QStringLiteral("state=") + QString::fromLatin1(QUrl::toPercentEncoding(flowState));
    const OAuthState::Next next = state.next.take(provider);
    const QString email = OAuthState::identityFor(provider, next);
    if (next.outcome == QLatin1String("error")) {
      QString query;
      for (const auto& [key, value] : next.errorKeys.items()) {
        if (!value.is_string()) continue;
        if (!query.isEmpty()) query += QLatin1Char('&');
        query += QString::fromStdString(key) + QLatin1Char('=') +
                 QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(value.get<std::string>())));
      }
      if (!stateParameter.isEmpty()) query += (query.isEmpty() ? QString() : QStringLiteral("&")) + stateParameter;
      return redirect(QStringLiteral("http://127.0.0.1:") + QString::number(port) + QStringLiteral("/auth/error") +
                      (query.isEmpty() ? QString() : QLatin1Char('?') + query));
    }
    // A deletion check proves the identity for the deletion call; it signs nobody in.
    QString code;
    if (request.query.queryItemValue(QStringLiteral("intent")) == QLatin1String("delete_account")) {
      code = auth.issueSsoDeletionCode(email, challenge);
    } else {
      code = auth.token(QStringLiteral("oauth"));
      state.codes.insert(code, OAuthState::Code{provider, email, flowState, challenge});
    }
    const QString query = QStringLiteral("code=") + code + (stateParameter.isEmpty() ? QString() : QLatin1Char('&') + stateParameter);
    if (next.outcome == QLatin1String("scheme")) return redirect(QStringLiteral("scrivo://oauth/auth/success?") + query);
    return redirect(redirectUri + QLatin1Char('?') + query);
  });

  server.route("POST", "/auth/oauth/exchange", [](const Request& request, Server& s) {
    auto& state = s.state<OAuthState>();
    auto& auth = authState(s);
    const Json body = request.json().value_or(Json::object());
    const QString code = text(body, "code");
    if (!state.codes.contains(code))
      return Response::json(400, Json{{"success", false}, {"message", "Invalid or expired authorization code"}});
    // Spent also when refused: an intercepted code is worth one try.
    const OAuthState::Code grant = state.codes.take(code);
    if (OAuthState::challengeOf(text(body, "code_verifier")) != grant.challenge)
      return Response::json(400, Json{{"success", false}, {"error", "invalid_grant"}});
    const bool isNewUser = auth.user(grant.email) == nullptr;
    if (isNewUser) auth.addUser(grant.email, QString(), true, grant.provider);
    Json reply{{"success", true}, {"tokens", auth.tokensFor(grant.email)}};
    reply["user"] = auth.users[grant.email].record;
    reply["isNewUser"] = isNewUser;
    return Response::json(200, reply);
  });

  const QString control = QString::fromLatin1(kControlPrefix);
  server.route("POST", control + QStringLiteral("providers"), [](const Request& request, Server& s) {
    const Json body = request.json().value_or(Json::object());
    auto it = body.find("providers");
    if (it == body.end()) {
      s.state<OAuthState>().providers.reset();
    } else {
      s.state<OAuthState>().providers = *it;
    }
    return Response::json(200, Json{{"success", true}});
  });
  server.route("POST", control + QStringLiteral("oauth-next"), [](const Request& request, Server& s) {
    const Json body = request.json().value_or(Json::object());
    OAuthState::Next next;
    const QString outcome = text(body, "outcome");
    if (!outcome.isEmpty()) next.outcome = outcome;
    next.email = text(body, "email").trimmed().toLower();
    for (const char* key : {"message", "error", "error_description"})
      if (body.contains(key)) next.errorKeys[key] = body[key];
    s.state<OAuthState>().next.insert(text(body, "provider"), next);
    return Response::json(200, Json{{"success", true}});
  });
}

const RouteModule module(install);

}  // namespace

QString OAuthState::challengeOf(const QString& verifier) {
  return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                 .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString OAuthState::identityFor(const QString& provider, const Next& next) {
  return next.email.isEmpty() ? provider + QStringLiteral(".user@example.com") : next.email;
}

}  // namespace scrivo::standin
