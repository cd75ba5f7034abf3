#pragma once
// Accounts of the stand-in: users with passwords, e-mail verification codes, password-reset tokens,
// two-factor sign-in, profiles, sessions whose refresh tokens rotate and can be revoked.
// Tests read codes and tokens from server.state<AuthState>(); a program run reads them from its
// standard error ("mail to ...", "two-factor code for ...") or from GET /__control/codes?email=.
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "standin_server.h"

namespace scrivo::standin {

struct AuthState {
  struct User {
    Json record;  // what the API returns under "user"
    QString password;
    QString twoFactorSecret;   // the authenticator's key in Base32, made by the set-up
    QString twoFactorCode;     // the authenticator's code when the stand-in last asked for one
    bool twoFactorPending = false;
  };
  struct Session {
    QString email;
    QString accessToken;
    QString refreshToken;
    bool revoked = false;
  };

  QMap<QString, User> users;                  // by e-mail
  QMap<QString, QString> verificationCodes;   // e-mail -> code
  QMap<QString, QString> resetTokens;         // token -> e-mail
  QMap<QString, QString> resetLinks;          // e-mail -> the last desktop reset link mailed
  QMap<QString, QString> twoFactorTempTokens; // temporary token -> e-mail
  struct SsoDeletionGrant {
    QString email;
    QString challenge;  // the browser flow's PKCE challenge; empty for a code issued without a flow
  };
  QMap<QString, SsoDeletionGrant> ssoDeletionCodes;  // one-time code
  QList<Session> sessions;
  QSet<QString> usedRefreshTokens;            // rotated away; using one again revokes the session
  QSet<QString> expiredAccessTokens;
  // Every password, code and token that went over the wire, for checks that none reaches a log.
  QSet<QString> secrets;

  // While set, refresh requests lose their connection without an answer.
  bool dropRefreshConnections = false;

  // The access tokens the other route modules accept (IssuedTokens of the server), kept in step.
  QSet<QString>* issuedAccessTokens = nullptr;

  // Seconds since 1970 for the authenticator codes; tests may set their own.
  std::function<qint64()> now;

  int nextUserId = 1;
  int nextSerial = 1;

  // Creates a user directly (tests); `verified` sets "email_verified" to true or false.
  User& addUser(const QString& email, const QString& password, bool verified = true,
                const QString& provider = QStringLiteral("email"));
  User* user(const QString& email);
  // Makes the access tokens issued so far answer 401, as expired tokens do.
  void expireAccessTokens();
  // Revokes every session of the user: their refresh tokens answer "session_revoked".
  void revokeSessions(const QString& email);
  QString issueSsoDeletionCode(const QString& email, const QString& challenge = {});
  const Session* sessionByAccess(const QString& accessToken) const;
  int activeSessions(const QString& email) const;

  // Two-factor sign-in: a new 20-byte key for the user; the code of the current step (made the
  // user's twoFactorCode); whether a code is that of the current step or of a neighbour.
  QString newTwoFactorSecret(User& user);
  QString currentTwoFactorCode(User& user);
  // An accepted code joins the secrets.
  bool acceptsTwoFactorCode(const User& user, const QString& code);

  // Internals of the routes.
  QString token(const QString& kind);
  QString code();
  Json tokensFor(const QString& email);
};

}  // namespace scrivo::standin
