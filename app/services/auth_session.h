#pragma once
// What the backend clients need of the session: the current access token, a token refresh and
// sign-out. AuthService implements it; tests use a fake.
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

namespace scrivo {

// What became of a token refresh.
enum class RefreshOutcome {
  Renewed,  // new tokens are held
  Refused,  // the session cannot be renewed: the backend refused it, or there is no refresh token
  Failed,   // no usable answer (connection, TLS, time limit, server error): the session stays
};

class AuthSession : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~AuthSession() override = default;

  virtual bool isAuthenticated() const = 0;
  // The access token of the signed-in user, or nothing.
  virtual QCoro::Task<std::optional<QString>> getAccessToken() = 0;
  // True when new tokens were obtained. One refresh at a time; concurrent callers share it.
  virtual QCoro::Task<bool> refreshToken() = 0;
  // The same refresh, telling a refusal from a failure to get an answer. A session that only knows
  // true or false counts every false as a refusal.
  virtual QCoro::Task<RefreshOutcome> refreshSession() {
    const bool renewed = co_await refreshToken();
    co_return renewed ? RefreshOutcome::Renewed : RefreshOutcome::Refused;
  }
  virtual QCoro::Task<> signOut() = 0;

 Q_SIGNALS:
  // Sign-in, sign-out, token or profile refresh, two-factor change.
  void changed();
};

}  // namespace scrivo
