#pragma once
// The session: signed-in flag, the user record as the backend sent it, the token pair kept in the
// keychain, token refresh shared by all callers, and the account operations of the sign-in screens.
#include <QByteArray>
#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <coroutine>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "services/app_http.h"
#include "services/auth_session.h"

namespace scrivo {

class AuthService : public AuthSession {
  Q_OBJECT
  Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY changed)
  Q_PROPERTY(QVariantMap user READ userMap NOTIFY changed)
  Q_PROPERTY(QString userEmail READ userEmailText NOTIFY changed)
  Q_PROPERTY(bool isEmailVerified READ isEmailVerified NOTIFY changed)
  Q_PROPERTY(bool requiresEmailVerification READ requiresEmailVerification NOTIFY changed)

 public:
  using Json = nlohmann::ordered_json;
  // What an account operation answers: whether it succeeded and the text to show, if any; the fields
  // below those are set by the operations that report them.
  struct AccountResult {
    bool success = false;
    std::optional<QString> message;
    bool requiresVerification = false;  // sign-in, sign-up
    bool requires2fa = false;           // sign-in
    std::optional<QString> tempToken;   // sign-in with two factors: what the code is sent with
    std::optional<QString> email;       // sign-in that needs verification, sign-up
    std::optional<QString> otpauthUrl;  // two-factor set-up: the enrolment URL the QR code shows
    std::optional<QString> secret;      // two-factor set-up: the key for manual entry
  };

  // Keychain item names.
  static constexpr const char* kAccessTokenKey = "access_token";
  static constexpr const char* kRefreshTokenKey = "refresh_token";
  static constexpr const char* kUserDataKey = "user_data";
  static constexpr const char* kDeviceIdKey = "device_id";

  explicit AuthService(QObject* parent = nullptr);
  ~AuthService() override;

  // Loads the stored session; listeners are notified in every case.
  QCoro::Task<> initialize();
  // The first load of the stored session has ended (whatever it found) and notified the listeners.
  bool storedSessionLoaded() const { return storedSessionLoaded_; }

  bool isAuthenticated() const override { return authenticated_; }
  // The user record as received (JSON object), or nothing.
  const std::optional<Json>& user() const { return user_; }
  QVariantMap userMap() const;
  std::optional<QString> getUserEmail() const;
  QString userEmailText() const { return getUserEmail().value_or(QString()); }
  bool isEmailVerified() const;
  bool requiresEmailVerification() const { return authenticated_ && !isEmailVerified(); }

  QCoro::Task<std::optional<QString>> getAccessToken() override;
  // One refresh at a time: callers that arrive while one runs share its result.
  QCoro::Task<bool> refreshToken() override;
  QCoro::Task<RefreshOutcome> refreshSession() override;
  QCoro::Task<> signOut() override;

  // The message shown for a failed sign-in, chosen from the failure's text form.
  static QString signInFailureMessage(const QString& error);

  QCoro::Task<QString> getOrCreateDeviceId();
  static QString getDeviceName();

  // The tokens and the user record of a sign-in reply; Exception or TypeError when one is missing
  // or of the wrong type.
  struct SessionReply {
    QString accessToken;
    QString refreshToken;
    Json user;
  };
  static SessionReply readSessionReply(const Json& reply);

  // Account operations. Those answering an AccountResult never raise, unless said otherwise.
  QCoro::Task<AccountResult> signInWithResult(QString email, QString password);
  QCoro::Task<AccountResult> signUpWithResult(QString email, QString firstName, QString lastName, QString password);
  // The reply's "success" (whatever the status) and "message"; raises connection and decoding errors.
  QCoro::Task<AccountResult> verifyTwoFactorSignin(QString code, QString tempToken);
  QCoro::Task<AccountResult> verifyEmail(QString code, QString email);
  QCoro::Task<AccountResult> resendEmailVerification(QString email);
  QCoro::Task<AccountResult> requestPasswordReset(QString email);
  QCoro::Task<AccountResult> resetPassword(QString newPassword, QString token);
  QCoro::Task<AccountResult> changePassword(QString currentPassword, QString newPassword);
  // Success once the user record was replaced by the backend's; any failure is logged and answers
  // no success.
  QCoro::Task<AccountResult> getUserProfile();
  // Raises only "Not authenticated".
  QCoro::Task<bool> updateProfile(std::optional<QString> firstName = {}, std::optional<QString> lastName = {},
                                  std::optional<QString> avatarUrl = {});
  // The set-up's "otpauthUrl" and "secret" where they are texts; raises "Not authenticated", the
  // backend's refusal and connection errors.
  QCoro::Task<AccountResult> startTwoFactorSetup();
  QCoro::Task<bool> verifyTwoFactorSetup(QString code);
  QCoro::Task<bool> disableTwoFactor(QString code);
  QCoro::Task<bool> deleteAccount(std::optional<QString> password = {}, std::optional<QString> twoFactorCode = {});
  // `codeVerifier`: the PKCE verifier of the browser flow that returned `code`, sent when it has one.
  QCoro::Task<bool> deleteAccountWithSsoVerification(QString code, std::optional<QString> codeVerifier = {});
  QCoro::Task<bool> handleSocialLoginSuccess(QString accessToken, bool isNewUser, QString refreshToken, Json user);

 private:
  struct SharedRefresh;

  QCoro::Task<> loadStoredAuth();
  QCoro::Task<> handleAuthSuccess(Json reply, bool deferNotifyListeners = false);
  QCoro::Task<> clearAuth();
  void notifyListeners();
  void notifyListenersAfterFrame();
  QCoro::Task<RefreshOutcome> performRefresh();
  // A mark in the preferences, set while a cleared or half-written session may have items left in
  // the keychain: the next start stays signed out.
  static bool isMarkedSignedOut();
  static void markSignedOut(bool signedOut);
  QCoro::Task<> storeUser();
  // Writes the session's tokens and user record to the keychain; a failed write is logged as
  // `failureLog` + the error and leaves the mark that keeps the next start signed out.
  QCoro::Task<> storeSession(QString access, QString refresh, QString failureLog);
  // The two-factor switch of the signed-in account: the code goes to `path`, and once the backend
  // takes it the stored record follows.
  QCoro::Task<bool> switchTwoFactor(QString path, QString code, bool enabled);
  void takeUser(Json record);

  // One account request and its reply, decoded as a JSON object (a body of another kind raises).
  struct AccountCall {
    QByteArray method;
    QString path;
    std::optional<Json> body;
    bool bearer = false;
    std::optional<int> timeoutMs;
    QString errorLog;  // the log line's beginning when the call fails
  };
  struct AccountReply {
    int status = 0;
    Json body;
    // The status expected and "success" true.
    bool succeeded(int expectedStatus = 200) const;
  };
  using ReplyStep = std::function<QCoro::Task<AccountResult>(AccountReply)>;
  using FailureStep = std::function<AccountResult(const QString& error)>;
  QCoro::Task<AccountReply> accountRequest(const AccountCall& call);
  // The block the operations answering an AccountResult share: the request, then `onReply` with
  // its reply; any failure on the way (connection, TLS, time limit, a body that is no object, a
  // failure of `onReply`) is logged as `call.errorLog` + the error and answered by `onFailure`.
  QCoro::Task<AccountResult> runAccountCall(AccountCall call, ReplyStep onReply, FailureStep onFailure);

  // One backend request to the API base URL; `bearer` adds the session's access token.
  QCoro::Task<HttpResponse> request(QByteArray method, QString path, std::optional<Json> body, bool bearer,
                                    std::optional<int> timeoutMs = {});
  QCoro::Task<Json> deviceFields();

  bool authenticated_ = false;
  bool storedSessionLoaded_ = false;
  std::optional<Json> user_;
  std::optional<QString> accessToken_;
  std::optional<QString> refreshToken_;
  std::shared_ptr<SharedRefresh> refreshInFlight_;
  // Counts sign-outs, so that an answer to a request made before one does not bring a session back.
  int signOuts_ = 0;
  QPointer<AuthService> self_;
};

}  // namespace scrivo
