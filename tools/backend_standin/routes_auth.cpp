#include "routes_auth.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <cstdio>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUuid>
#include <variant>

#include "routes_oauth.h"
#include "standin_tokens.h"
#include "totp.h"

namespace scrivo::standin {

namespace {
Response failure(int status, const QString& message, const char* code = nullptr) {
  Json body{{"success", false}, {"message", utf8(message)}};
  if (code) body["code"] = code;
  return Response::json(status, body);
}

Response validationFailure(const QString& message) {
  return Response::json(400, Json{{"success", false},
                                  {"message", "Validation failed"},
                                  {"errors", Json::array({Json{{"msg", utf8(message)}}})}});
}

bool validEmail(const QString& email) {
  static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
  return pattern.match(email).hasMatch();
}

bool weakPassword(const QString& password) { return password.size() < 8; }

// The signed-in user of a bearer request, or an answer to send instead.
std::variant<AuthState::User*, Response> bearerUser(const Request& request, AuthState& state) {
  const QString token = request.bearerToken();
  if (token.isEmpty()) return failure(401, QStringLiteral("Authentication required"), "missing_token");
  if (state.expiredAccessTokens.contains(token))
    return failure(401, QStringLiteral("Token expired"), "token_expired");
  const AuthState::Session* session = state.sessionByAccess(token);
  if (!session || session->revoked) return failure(401, QStringLiteral("Invalid token"), "invalid_token");
  AuthState::User* user = state.user(session->email);
  if (!user) return failure(401, QStringLiteral("Invalid token"), "invalid_token");
  return user;
}

Json signedIn(AuthState& state, const QString& email, const QString& message) {
  return Json{{"success", true},
              {"message", utf8(message)},
              {"user", state.users[email].record},
              {"tokens", state.tokensFor(email)}};
}

void rememberPassword(AuthState& state, const Json& body, const char* key) {
  const QString value = text(body, key);
  if (!value.isEmpty()) state.secrets.insert(value);
}

// What the backend would mail or what an authenticator would show, for a person running the stand-in.
void tell(const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); }

void issueVerificationCode(AuthState& state, const QString& email) {
  // A new code replaces the old one, which stops working.
  state.verificationCodes[email] = state.code();
  tell(QStringLiteral("mail to %1: verification code %2").arg(email, state.verificationCodes[email]));
}

AuthState& authState(Server& server) {
  auto& state = server.state<AuthState>();
  state.issuedAccessTokens = &server.state<IssuedTokens>().accessTokens;
  return state;
}

void install(Server& server) {
  server.api("POST", "/auth/signup", [](const Request& request, Server& s) {
    auto& state = authState(s);
    const Json body = request.json().value_or(Json::object());
    rememberPassword(state, body, "password");
    const QString email = text(body, "email").trimmed().toLower();
    const QString password = text(body, "password");
    if (!validEmail(email)) return validationFailure(QStringLiteral("Please provide a valid email"));
    if (weakPassword(password)) return validationFailure(QStringLiteral("Password must be at least 8 characters"));
    if (state.users.contains(email)) return failure(409, QStringLiteral("An account with this email already exists"));
    AuthState::User& user = state.addUser(email, password, false);
    user.record["first_name"] = utf8(text(body, "firstName"));
    user.record["last_name"] = utf8(text(body, "lastName"));
    issueVerificationCode(state, email);
    Json reply = signedIn(state, email, QStringLiteral("Account created. We sent a verification code to your email."));
    return Response::json(201, reply);
  });

  server.api("POST", "/auth/signin", [](const Request& request, Server& s) {
    auto& state = authState(s);
    const Json body = request.json().value_or(Json::object());
    rememberPassword(state, body, "password");
    const QString email = text(body, "email").trimmed().toLower();
    AuthState::User* user = state.user(email);
    if (!user || user->password.isEmpty() || user->password != text(body, "password"))
      return failure(401, QStringLiteral("Invalid email or password"));
    const Json verified = user->record.value("email_verified", Json(nullptr));
    if (verified.is_boolean() && !verified.get<bool>())
      return failure(403, QStringLiteral("Please complete email verification before signing in"));
    if (user->record.value("two_factor_enabled", false)) {
      const QString temp = state.token(QStringLiteral("temp"));
      state.twoFactorTempTokens[temp] = email;
      if (user->twoFactorSecret.isEmpty()) state.newTwoFactorSecret(*user);
      tell(QStringLiteral("two-factor code for %1: %2").arg(email, state.currentTwoFactorCode(*user)));
      return Response::json(200, Json{{"success", false},
                                      {"requires2fa", true},
                                      {"tempToken", utf8(temp)},
                                      {"message", "Two-factor code required"}});
    }
    return Response::json(200, signedIn(state, email, QStringLiteral("Signed in")));
  });

  server.api("POST", "/auth/2fa/verify-signin", [](const Request& request, Server& s) {
    auto& state = authState(s);
    const Json body = request.json().value_or(Json::object());
    const QString temp = text(body, "tempToken");
    if (!state.twoFactorTempTokens.contains(temp))
      return failure(401, QStringLiteral("Two-factor session expired. Please sign in again."));
    const QString email = state.twoFactorTempTokens.value(temp);
    AuthState::User* user = state.user(email);
    if (!user || !state.acceptsTwoFactorCode(*user, text(body, "code")))
      return failure(400, QStringLiteral("Invalid two-factor code"));
    state.twoFactorTempTokens.remove(temp);
    return Response::json(200, signedIn(state, email, QStringLiteral("Signed in")));
  });

  server.api("POST", "/auth/verify-email", [](const Request& request, Server& s) {
    auto& state = authState(s);
    const Json body = request.json().value_or(Json::object());
    const QString email = text(body, "email").trimmed().toLower();
    AuthState::User* user = state.user(email);
    if (!user || !state.verificationCodes.contains(email) || state.verificationCodes.value(email) != text(body, "code"))
      return failure(400, QStringLiteral("Invalid or expired verification code"));
    state.verificationCodes.remove(email);
    user->record["email_verified"] = true;
    return Response::json(200, signedIn(state, email, QStringLiteral("Email verified")));
  });

  server.api("POST", "/auth/resend-verification", [](const Request& request, Server& s) {
    auto& state = authState(s);
    const Json body = request.json().value_or(Json::object());
    const QString email = text(body, "email").trimmed().toLower();
    if (!validEmail(email)) return validationFailure(QStringLiteral("Please provide a valid email"));
    AuthState::User* user = state.user(email);
    if (user && user->record.value("email_verified", Json(false)) == Json(true))
      return failure(400, QStringLiteral("Email is already verified"));
    if (user) issueVerificationCode(state, email);
    return Response::json(200, Json{{"success", true}, {"message", "If the account exists, a new code was sent"}});
  });

  server.api("POST", "/auth/request-password-reset", [](const Request& request, Server& s) {
    auto& state = authState(s);
    const Json body = request.json().value_or(Json::object());
    const QString email = text(body, "email").toLower();
    if (!validEmail(email)) return validationFailure(QStringLiteral("Please provide a valid email"));
    if (text(body, "client") != QLatin1String("desktop") && text(body, "client") != QLatin1String("web"))
      return validationFailure(QStringLiteral("Unknown client"));
    if (state.user(email)) {
      const QString token = state.token(QStringLiteral("reset"));
      state.resetTokens[token] = email;
      if (text(body, "client") == QLatin1String("desktop")) {
        const QString link = QStringLiteral("scrivo://reset-password?token=") + token;
        state.resetLinks[email] = link;
        tell(QStringLiteral("mail to %1: password reset link %2").arg(email, link));
      }
    }
    return Response::json(200, Json{{"success", true}, {"message", "Check your inbox for a reset link"}});
  });

  server.api("POST", "/auth/reset-password", [](const Request& request, Server& s) {
    auto& state = authState(s);
    const Json body = request.json().value_or(Json::object());
    rememberPassword(state, body, "password");
    const QString token = text(body, "token");
    const QString password = text(body, "password");
    if (!state.resetTokens.contains(token)) return failure(400, QStringLiteral("Invalid or expired reset token"));
    if (weakPassword(password)) return validationFailure(QStringLiteral("Password must be at least 8 characters"));
    const QString email = state.resetTokens.take(token);
    if (AuthState::User* user = state.user(email)) user->password = password;
    state.revokeSessions(email);
    return Response::json(200, Json{{"success", true}, {"message", "Your password was reset"}});
  });

  server.api("POST", "/auth/refresh-token", [](const Request& request, Server& s) {
    auto& state = authState(s);
    if (state.dropRefreshConnections) {
      Response dropped;
      // Aborted from the event loop: the server is still reading this socket's buffer.
      dropped.custom = [](QTcpSocket* socket) {
        QTimer::singleShot(0, socket, [socket] { socket->abort(); });
      };
      return dropped;
    }
    const Json body = request.json().value_or(Json::object());
    const QString presented = text(body, "refreshToken");
    if (state.usedRefreshTokens.contains(presented)) {
      // A rotated token used again: somebody else holds it. End that session everywhere.
      for (const auto& session : state.sessions)
        if (session.refreshToken == presented) state.revokeSessions(session.email);
      return failure(401, QStringLiteral("Session revoked"), "session_revoked");
    }
    for (auto& session : state.sessions) {
      if (session.refreshToken != presented) continue;
      if (session.revoked) return failure(401, QStringLiteral("Session revoked"), "session_revoked");
      state.usedRefreshTokens.insert(session.refreshToken);
      if (state.issuedAccessTokens) state.issuedAccessTokens->remove(session.accessToken);
      session.accessToken = state.token(QStringLiteral("access"));
      if (state.issuedAccessTokens) state.issuedAccessTokens->insert(session.accessToken);
      session.refreshToken = state.token(QStringLiteral("refresh"));
      return Response::json(200, Json{{"success", true},
                                      {"tokens", Json{{"accessToken", utf8(session.accessToken)},
                                                      {"refreshToken", utf8(session.refreshToken)}}}});
    }
    return failure(401, QStringLiteral("Invalid refresh token"), "invalid_refresh_token");
  });

  server.api("POST", "/auth/signout", [](const Request& request, Server& s) {
    auto& state = authState(s);
    const QString token = request.bearerToken();
    for (auto& session : state.sessions)
      if (session.accessToken == token) {
        session.revoked = true;
        if (state.issuedAccessTokens) state.issuedAccessTokens->remove(session.accessToken);
      }
    return Response::json(200, Json{{"success", true}, {"message", "Signed out"}});
  });

  server.api("GET", "/auth/profile", [](const Request& request, Server& s) {
    auto& state = authState(s);
    auto user = bearerUser(request, state);
    if (auto* answer = std::get_if<Response>(&user)) return *answer;
    return Response::json(200, Json{{"success", true}, {"user", std::get<AuthState::User*>(user)->record}});
  });

  server.api("PUT", "/auth/profile", [](const Request& request, Server& s) {
    auto& state = authState(s);
    auto user = bearerUser(request, state);
    if (auto* answer = std::get_if<Response>(&user)) return *answer;
    const std::optional<Json> body = request.json();
    if (!body || !body->is_object()) return failure(400, QStringLiteral("Invalid body"));
    Json& record = std::get<AuthState::User*>(user)->record;
    for (const char* key : {"first_name", "last_name", "avatar_url"})
      if (body->contains(key)) record[key] = (*body)[key];
    return Response::json(200, Json{{"success", true}, {"message", "Profile updated"}, {"user", record}});
  });

  server.api("PUT", "/user/change-password", [](const Request& request, Server& s) {
    auto& state = authState(s);
    const Json body = request.json().value_or(Json::object());
    rememberPassword(state, body, "current_password");
    rememberPassword(state, body, "new_password");
    auto user = bearerUser(request, state);
    if (auto* answer = std::get_if<Response>(&user)) return *answer;
    AuthState::User* account = std::get<AuthState::User*>(user);
    if (account->password != text(body, "current_password"))
      return failure(400, QStringLiteral("Current password is incorrect"));
    if (weakPassword(text(body, "new_password")))
      return validationFailure(QStringLiteral("Password must be at least 8 characters"));
    account->password = text(body, "new_password");
    return Response::json(200, Json{{"success", true}, {"message", "Password updated"}});
  });

  server.api("POST", "/auth/2fa/setup", [](const Request& request, Server& s) {
    auto& state = authState(s);
    auto user = bearerUser(request, state);
    if (auto* answer = std::get_if<Response>(&user)) return *answer;
    AuthState::User* account = std::get<AuthState::User*>(user);
    if (account->record.value("two_factor_enabled", false))
      return failure(400, QStringLiteral("Two-factor authentication is already enabled"));
    // A set-up started again replaces the pending key.
    const QString secret = state.newTwoFactorSecret(*account);
    account->twoFactorPending = true;
    state.currentTwoFactorCode(*account);
    const QString email = QString::fromStdString(account->record.value("email", ""));
    const QString url = QStringLiteral("otpauth://totp/Scrivo:%1?secret=%2&issuer=Scrivo")
                            .arg(QString::fromLatin1(QUrl::toPercentEncoding(email)), secret);
    return Response::json(200, Json{{"success", true}, {"secret", utf8(secret)}, {"otpauthUrl", utf8(url)}});
  });

  server.api("POST", "/auth/2fa/verify-setup", [](const Request& request, Server& s) {
    auto& state = authState(s);
    auto user = bearerUser(request, state);
    if (auto* answer = std::get_if<Response>(&user)) return *answer;
    AuthState::User* account = std::get<AuthState::User*>(user);
    const Json body = request.json().value_or(Json::object());
    if (!account->twoFactorPending) return failure(400, QStringLiteral("Start the two-factor set-up first"));
    if (!state.acceptsTwoFactorCode(*account, text(body, "code")))
      return failure(400, QStringLiteral("Invalid two-factor code"));
    account->twoFactorPending = false;
    account->record["two_factor_enabled"] = true;
    return Response::json(200, Json{{"success", true}, {"message", "Two-factor authentication enabled"}});
  });

  server.api("POST", "/auth/2fa/disable", [](const Request& request, Server& s) {
    auto& state = authState(s);
    auto user = bearerUser(request, state);
    if (auto* answer = std::get_if<Response>(&user)) return *answer;
    AuthState::User* account = std::get<AuthState::User*>(user);
    const Json body = request.json().value_or(Json::object());
    if (!account->record.value("two_factor_enabled", false))
      return failure(400, QStringLiteral("Two-factor authentication is not enabled"));
    if (!state.acceptsTwoFactorCode(*account, text(body, "code")))
      return failure(400, QStringLiteral("Invalid two-factor code"));
    account->record["two_factor_enabled"] = false;
    account->twoFactorSecret.clear();
    account->twoFactorCode.clear();
    return Response::json(200, Json{{"success", true}, {"message", "Two-factor authentication disabled"}});
  });

  server.api("DELETE", "/auth/delete", [](const Request& request, Server& s) {
    auto& state = authState(s);
    const Json body = request.json().value_or(Json::object());
    rememberPassword(state, body, "password");
    auto user = bearerUser(request, state);
    if (auto* answer = std::get_if<Response>(&user)) return *answer;
    AuthState::User* account = std::get<AuthState::User*>(user);
    if (account->password.isEmpty())
      return failure(400, QStringLiteral("Accounts of a social provider are deleted after a check with the provider"));
    if (account->password != text(body, "password")) return failure(400, QStringLiteral("Password is incorrect"));
    if (account->record.value("two_factor_enabled", false) &&
        !state.acceptsTwoFactorCode(*account, text(body, "twoFactorCode")))
      return failure(400, QStringLiteral("Invalid two-factor code"));
    const QString email = QString::fromStdString(account->record.value("email", ""));
    state.revokeSessions(email);
    state.users.remove(email);
    return Response::json(200, Json{{"success", true}, {"message", "Account deleted"}});
  });

  server.api("POST", "/auth/delete/verify-sso", [](const Request& request, Server& s) {
    auto& state = authState(s);
    auto user = bearerUser(request, state);
    if (auto* answer = std::get_if<Response>(&user)) return *answer;
    const Json body = request.json().value_or(Json::object());
    const QString email = QString::fromStdString(std::get<AuthState::User*>(user)->record.value("email", ""));
    const QString code = text(body, "code");
    if (!state.ssoDeletionCodes.contains(code) || email.isEmpty())
      return failure(400, QStringLiteral("The provider check did not confirm this account"));
    // Spent also when refused, as a sign-in code is.
    const AuthState::SsoDeletionGrant grant = state.ssoDeletionCodes.take(code);
    if (grant.email != email) return failure(400, QStringLiteral("The provider check did not confirm this account"));
    if (!grant.challenge.isEmpty() && OAuthState::challengeOf(text(body, "code_verifier")) != grant.challenge)
      return Response::json(400, Json{{"success", false}, {"error", "invalid_grant"}});
    state.revokeSessions(email);
    state.users.remove(email);
    return Response::json(200, Json{{"success", true}, {"message", "Account deleted"}});
  });

  // Control interface: the codes and link last issued for an address, and accounts made to measure.
  const QString control = QString::fromLatin1(kControlPrefix);
  server.route("GET", control + QStringLiteral("codes"), [](const Request& request, Server& s) {
    auto& state = authState(s);
    const QString email = request.query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded).trimmed().toLower();
    const auto orNull = [](const QString& value) { return value.isEmpty() ? Json(nullptr) : Json(utf8(value)); };
    AuthState::User* user = state.user(email);
    const bool hasKey = user && !user->twoFactorSecret.isEmpty();
    return Response::json(200, Json{{"verificationCode", orNull(state.verificationCodes.value(email))},
                                    {"twoFactorCode", orNull(hasKey ? state.currentTwoFactorCode(*user) : QString())},
                                    {"resetLink", orNull(state.resetLinks.value(email))}});
  });
  server.route("POST", control + QStringLiteral("user"), [](const Request& request, Server& s) {
    auto& state = authState(s);
    const Json body = request.json().value_or(Json::object());
    const QString email = text(body, "email").trimmed().toLower();
    const QString password = text(body, "password");
    if (email.isEmpty() || password.isEmpty())
      return failure(400, QStringLiteral("email and password are required"));
    const auto flag = [&](const char* key, bool fallback) {
      const auto it = body.find(key);
      return it != body.end() && it->is_boolean() ? it->get<bool>() : fallback;
    };
    const bool verified = flag("verified", true);
    const bool twoFactor = flag("twoFactor", false);
    AuthState::User* user = state.user(email);
    if (!user) user = &state.addUser(email, password, verified);
    user->password = password;
    state.secrets.insert(password);
    user->record["email_verified"] = verified;
    user->record["two_factor_enabled"] = twoFactor;
    if (twoFactor && user->twoFactorSecret.isEmpty()) state.newTwoFactorSecret(*user);
    return Response::json(200, Json{{"success", true}, {"user", user->record}});
  });
}

const RouteModule module(install);
}  // namespace

AuthState::User& AuthState::addUser(const QString& email, const QString& password, bool verified,
                                    const QString& provider) {
  User user;
  user.password = password;
  if (!password.isEmpty()) secrets.insert(password);
  user.record = Json{{"id", nextUserId++},
                     {"email", utf8(email)},
                     {"email_verified", verified},
                     {"auth_provider", utf8(provider)},
                     {"first_name", ""},
                     {"last_name", ""},
                     {"avatar_url", ""},
                     {"two_factor_enabled", false},
                     {"created_at", "2026-01-05T09:30:00Z"}};
  users[email] = std::move(user);
  return users[email];
}

AuthState::User* AuthState::user(const QString& email) {
  auto it = users.find(email);
  return it == users.end() ? nullptr : &*it;
}

void AuthState::expireAccessTokens() {
  for (const auto& session : sessions) {
    expiredAccessTokens.insert(session.accessToken);
    if (issuedAccessTokens) issuedAccessTokens->remove(session.accessToken);
  }
}

void AuthState::revokeSessions(const QString& email) {
  for (auto& session : sessions)
    if (session.email == email) {
      session.revoked = true;
      if (issuedAccessTokens) issuedAccessTokens->remove(session.accessToken);
    }
}

QString AuthState::issueSsoDeletionCode(const QString& email, const QString& challenge) {
  const QString value = token(QStringLiteral("sso"));
  ssoDeletionCodes[value] = SsoDeletionGrant{email, challenge};
  return value;
}

const AuthState::Session* AuthState::sessionByAccess(const QString& accessToken) const {
  for (const auto& session : sessions)
    if (session.accessToken == accessToken) return &session;
  return nullptr;
}

int AuthState::activeSessions(const QString& email) const {
  int count = 0;
  for (const auto& session : sessions)
    if (session.email == email && !session.revoked) ++count;
  return count;
}

QString AuthState::newTwoFactorSecret(User& user) {
  QByteArray key(20, '\0');
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), key.size() / 4);
  user.twoFactorSecret = totp::base32Encode(key);
  secrets.insert(user.twoFactorSecret);
  return user.twoFactorSecret;
}

QString AuthState::currentTwoFactorCode(User& user) {
  if (user.twoFactorSecret.isEmpty()) newTwoFactorSecret(user);
  const qint64 seconds = now ? now() : QDateTime::currentSecsSinceEpoch();
  user.twoFactorCode = totp::code(totp::base32Decode(user.twoFactorSecret), seconds);
  secrets.insert(user.twoFactorCode);
  return user.twoFactorCode;
}

bool AuthState::acceptsTwoFactorCode(const User& user, const QString& code) {
  const qint64 seconds = now ? now() : QDateTime::currentSecsSinceEpoch();
  if (!totp::accepts(totp::base32Decode(user.twoFactorSecret), code, seconds)) return false;
  secrets.insert(code);
  return true;
}

QString AuthState::token(const QString& kind) {
  const QByteArray seed = (kind + QString::number(nextSerial++) + QUuid::createUuid().toString()).toUtf8();
  const QString value = kind + QLatin1Char('_') +
                        QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(32));
  secrets.insert(value);
  return value;
}

QString AuthState::code() {
  // Six digits, distinct per issue.
  const QString value = QStringLiteral("%1").arg(100000 + (nextSerial++ * 7919) % 900000, 6, 10, QLatin1Char('0'));
  secrets.insert(value);
  return value;
}

Json AuthState::tokensFor(const QString& email) {
  Session session{email, token(QStringLiteral("access")), token(QStringLiteral("refresh")), false};
  sessions.append(session);
  if (issuedAccessTokens) issuedAccessTokens->insert(session.accessToken);
  return Json{{"accessToken", utf8(session.accessToken)}, {"refreshToken", utf8(session.refreshToken)}};
}

}  // namespace scrivo::standin
