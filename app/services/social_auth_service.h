#pragma once
// Social sign-in through the system browser: the provider list, the browser hand-off with a
// loopback callback address, one exchange per one-time code, and the provider check that an
// account deletion needs. Callbacks are taken only while a flow the user started is pending.
#include <QCoroTask>
#include <QPointer>
#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "services/social_login.h"

namespace scrivo {

class AuthService;
class OAuthCallbackServer;
class Timer;

class SocialAuthService : public SocialLogin {
  Q_OBJECT
  Q_PROPERTY(bool isLoadingProviders READ isLoadingProviders NOTIFY changed)

 public:
  // How a callback ended. The loopback server answers Ignored with the failure page whatever the
  // session holds.
  enum class CallbackOutcome { Accepted, Refused, Ignored };

  static constexpr qint64 kFlowLimitMs = 600'000;
  static constexpr int kExchangeLimitMs = 30'000;
  static inline const QString kSignInFailedText = QStringLiteral("Could not complete sign-in. Please try again.");

  explicit SocialAuthService(AuthService& authService, QObject* parent = nullptr);
  ~SocialAuthService() override;

  QCoro::Task<> initialize();
  // Never raises.
  QCoro::Task<> fetchAvailableProviders();

  std::vector<SocialProvider> providers() const override { return providers_; }
  bool isLoadingProviders() const override { return isLoadingProviders_; }
  bool isAuthenticated() const;
  bool accountDeletionVerificationInProgress() const { return accountDeletionVerificationInProgress_; }
  // A browser flow started here waits for its callback.
  bool isSignInPending() const;
  // The callback URL carries the pending flow's state.
  bool isCallbackOfPendingFlow(const QString& url) const;

  QCoro::Task<bool> startSocialLogin(QString providerName) override;
  QCoro::Task<bool> startSocialLogin(QString providerName, std::optional<QString> intent);

  // One callback in loopback form ("/auth/success?code=..." or "http://127.0.0.1/auth/..."); never raises.
  QCoro::Task<bool> handleOAuthCallback(QString url);
  QCoro::Task<CallbackOutcome> receiveOAuthCallback(QString url);

  QCoro::Task<bool> verifyProviderIdentityForAccountDeletion(QString providerName);

  OAuthCallbackServer* callbackServer() const { return callbackServer_.get(); }
  void dispose();

  // URI component encoding: all but A-Z a-z 0-9 - _ . ! ~ * ' ( ) as %-escaped UTF-8.
  static QString enc(const QString& text);
  // The first value of `key` in a raw query, decoded as form data ("+" a blank, then %-escapes).
  static std::optional<QString> queryValue(const QString& rawQuery, const QString& key);
  // The text an error callback publishes.
  static QString errorTextOf(const QString& rawQuery);
  // `bytes` random bytes from the system's generator, base64url without padding.
  static QString randomUrlSafeText(int bytes);
  // The S256 code challenge of a PKCE verifier: base64url of its SHA-256, without padding.
  static QString pkceChallenge(const QString& verifier);

 private:
  struct SharedResult;
  // One browser flow: what binds its callback to it (RFC 6749 state, RFC 7636 verifier).
  struct Flow {
    QString state;
    QString verifier;
    qint64 deadlineMs = 0;
  };

  QCoro::Task<CallbackOutcome> handleSuccessCallback(QString rawQuery);
  QCoro::Task<CallbackOutcome> handleErrorCallback(QString rawQuery);
  QCoro::Task<CallbackOutcome> exchangeOAuthCode(QString code, QString state);
  QCoro::Task<bool> runOAuthExchange(QString code, QString state, QString verifier);
  QCoro::Task<bool> exchangeOAuthCodeOnce(QString code, QString verifier);
  // True when `state` is the pending flow's; else logs why the callback is ignored.
  bool belongsToPendingFlow(const std::optional<QString>& state) const;
  bool shouldIgnoreOAuthExchangeFailure(const QString& text) const;
  void resetAccountDeletionVerification();
  void publishError(const QString& text);
  void startFlow(Flow flow);
  void endFlow();

  AuthService& authService_;
  std::vector<SocialProvider> providers_;
  bool isLoadingProviders_ = false;
  std::unique_ptr<OAuthCallbackServer> callbackServer_;
  std::map<QString, std::shared_ptr<SharedResult>> pendingExchanges_;
  // Exchanged (or spent) codes with the state of the flow they ended.
  QHash<QString, QString> exchangedCodes_;
  bool accountDeletionVerificationInProgress_ = false;
  std::shared_ptr<SharedResult> accountDeletionCompleter_;
  bool errorStreamClosed_ = false;
  bool disposed_ = false;
  std::optional<Flow> flow_;
  std::unique_ptr<Timer> flowLimit_;
};

}  // namespace scrivo
