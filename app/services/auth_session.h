#pragma once
// What the backend clients need of the session: the current access token, a token refresh and
// sign-out. AuthService implements it; tests use a fake.
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

namespace scrivo {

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
  virtual QCoro::Task<> signOut() = 0;

 Q_SIGNALS:
  // Sign-in, sign-out, token or profile refresh, two-factor change.
  void changed();
};

}  // namespace scrivo
