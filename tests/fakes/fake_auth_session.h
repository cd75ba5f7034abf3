#pragma once
// A session whose token, refresh answer and sign-out the test controls and observes.
#include <optional>

#include "services/auth_session.h"

namespace scrivo::test {

class FakeAuthSession : public AuthSession {
 public:
  std::optional<QString> accessToken;
  bool refreshSucceeds = false;
  int refreshCalls = 0;
  int signOutCalls = 0;

  bool isAuthenticated() const override { return accessToken.has_value(); }
  // A copy: QCoro moves from an lvalue given to co_return.
  QCoro::Task<std::optional<QString>> getAccessToken() override { co_return std::optional<QString>(accessToken); }
  QCoro::Task<bool> refreshToken() override {
    ++refreshCalls;
    co_return refreshSucceeds;
  }
  QCoro::Task<> signOut() override {
    ++signOutCalls;
    accessToken.reset();
    Q_EMIT changed();
    co_return;
  }
};

}  // namespace scrivo::test
