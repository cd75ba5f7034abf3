#include "services/social_auth_service.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <cctype>
#include <QUrl>
#include <coroutine>

#include "config/app_config.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/url_opener.h"
#include "services/app_http.h"
#include "services/auth_service.h"
#include "services/request_headers.h"
#include "utils/json_util.h"
#include "services/oauth_callback_server.h"
#include "utils/debug_log.h"
#include "utils/desktop_window_activation.h"
#include "utils/errors.h"

namespace scrivo {

// A result that several callers wait for. Waiters resume from the event loop, never inside the
// call that finished it, so a timer or signal handler may finish it safely.
struct SocialAuthService::SharedResult : std::enable_shared_from_this<SharedResult> {
  std::optional<bool> answer;
  std::vector<std::coroutine_handle<>> waiters;

  struct Awaiter {
    std::shared_ptr<SharedResult> shared;
    bool await_ready() const noexcept { return shared->answer.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) { shared->waiters.push_back(handle); }
    bool await_resume() const noexcept { return *shared->answer; }
  };

  void finish(bool value) {
    if (answer) return;
    answer = value;
    if (waiters.empty()) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self = shared_from_this()] {
          const auto resumed = std::move(self->waiters);
          for (auto handle : resumed) handle.resume();
        },
        Qt::QueuedConnection);
  }
};

namespace {

QString text(const Json& value) { return QString::fromStdString(value.get<std::string>()); }

// A member that must be present with the given kind, else TypeError in the decoded-data form.
const Json& required(const Json& object, const char* key, Json::value_t kind, const char* typeName) {
  const Json& value = member(object, key);
  if (value.type() != kind) throw TypeError(jsonKindName(value), QString::fromLatin1(typeName));
  return value;
}

HttpHeaders contentTypeOnly() { return {{"Content-Type", "application/json"}}; }

// Decision: only https pages are opened in the browser.
bool isHttpsWithHost(const QUrl& url) {
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

}  // namespace

SocialProvider SocialProvider::fromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) throw TypeError(jsonKindName(json), QStringLiteral("an object"));
  SocialProvider provider;
  provider.name = text(required(json, "name", Json::value_t::string, "a text"));
  provider.displayName = text(required(json, "displayName", Json::value_t::string, "a text"));
  provider.authUrl = text(required(json, "authUrl", Json::value_t::string, "a text"));
  provider.enabled = required(json, "enabled", Json::value_t::boolean, "a true or false value").get<bool>();
  return provider;
}

nlohmann::ordered_json SocialProvider::toJson() const {
  return Json{{"name", name.toStdString()},
              {"displayName", displayName.toStdString()},
              {"authUrl", authUrl.toStdString()},
              {"enabled", enabled}};
}

QString SocialProvider::toString() const {
  return QStringLiteral("SocialProvider(name: ") + name + QStringLiteral(", displayName: ") + displayName +
         QStringLiteral(", enabled: ") + (enabled ? QStringLiteral("true") : QStringLiteral("false")) +
         QStringLiteral(")");
}

SocialAuthService::SocialAuthService(AuthService& authService, QObject* parent)
    : SocialLogin(parent), authService_(authService) {}

SocialAuthService::~SocialAuthService() { dispose(); }

bool SocialAuthService::isAuthenticated() const { return authService_.isAuthenticated(); }

bool SocialAuthService::isSignInPending() const { return flow_ && clock().nowMs() < flow_->deadlineMs; }

void SocialAuthService::startFlow(Flow flow) {
  flow.deadlineMs = clock().nowMs() + kFlowLimitMs;
  flow_ = std::move(flow);
  QPointer<SocialAuthService> self(this);
  const QString state = flow_->state;
  flowLimit_ = clock().singleShot(kFlowLimitMs, [self, state] {
    if (!self || !self->flow_ || self->flow_->state != state) return;
    debugLog(QStringLiteral("Social sign-in timed out"));
    self->endFlow();
  });
}

// Between flows nothing answers on the callback port.
void SocialAuthService::endFlow() {
  flow_.reset();
  // The timer may be the caller: let it go after this turn.
  std::shared_ptr<Timer> limit(std::move(flowLimit_));
  if (limit) QMetaObject::invokeMethod(this, [limit] {}, Qt::QueuedConnection);
  if (callbackServer_) callbackServer_->stop();
}

bool SocialAuthService::isCallbackOfPendingFlow(const QString& url) const {
  const QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid() || !isSignInPending()) return false;
  const std::optional<QString> state = queryValue(parsed.query(QUrl::FullyEncoded), QStringLiteral("state"));
  return state && *state == flow_->state;
}

bool SocialAuthService::belongsToPendingFlow(const std::optional<QString>& state) const {
  if (!isSignInPending()) {
    debugLog(QStringLiteral("OAuth callback ignored: no sign-in in progress"));
    return false;
  }
  if (!state || *state != flow_->state) {
    debugLog(QStringLiteral("OAuth callback ignored: its state is not the pending sign-in's"));
    return false;
  }
  return true;
}

QString SocialAuthService::randomUrlSafeText(int bytes) {
  QByteArray random(bytes, Qt::Uninitialized);
  QRandomGenerator::system()->generate(random.begin(), random.end());
  return QString::fromLatin1(random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString SocialAuthService::pkceChallenge(const QString& verifier) {
  const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
  return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QCoro::Task<> SocialAuthService::initialize() { co_await fetchAvailableProviders(); }

QCoro::Task<> SocialAuthService::fetchAvailableProviders() {
  QPointer<SocialAuthService> self(this);
  isLoadingProviders_ = true;
  Q_EMIT changed();
  try {
    const QUrl url(AppConfig::apiBaseUrl() + QStringLiteral("/auth/providers"));
    const HttpHeaders headers = contentTypeOnly();
    const HttpResponse response = co_await AppHttp::client().get(url, headers);
    if (!self) co_return;
    if (response.statusCode == 200) {
      const Json reply = parseJsonObject(response.body);
      if (isTrue(member(reply, "success"))) {
        const Json& items = member(reply, "providers");
        if (!items.is_array()) throw TypeError(jsonKindName(items), QStringLiteral("a list"));
        std::vector<SocialProvider> list;
        for (const Json& item : items) list.push_back(SocialProvider::fromJson(item));
        providers_ = std::move(list);
      }
    }
  } catch (...) {
    const QString failure = currentError();
    if (!self) co_return;
    debugLog(QStringLiteral("Error fetching social providers: ") + failure);
    providers_.clear();
  }
  if (!self) co_return;
  isLoadingProviders_ = false;
  Q_EMIT changed();
}

QString SocialAuthService::enc(const QString& text) {
  static const QByteArray kUnreserved = "-_.!~*'()";
  return QString::fromLatin1(text.toUtf8().toPercentEncoding(kUnreserved));
}

std::optional<QString> SocialAuthService::queryValue(const QString& rawQuery, const QString& key) {
  // A "%" without two hex digits stays as it is.
  const auto decode = [](const QByteArray& part) {
    QByteArray bytes;
    bytes.reserve(part.size());
    for (qsizetype i = 0; i < part.size(); ++i) {
      const char c = part[i];
      if (c == '+') {
        bytes += ' ';
      } else if (c == '%' && i + 2 < part.size() && std::isxdigit(static_cast<unsigned char>(part[i + 1])) &&
                 std::isxdigit(static_cast<unsigned char>(part[i + 2]))) {
        bytes += static_cast<char>(QByteArray(part.constData() + i + 1, 2).toInt(nullptr, 16));
        i += 2;
      } else {
        bytes += c;
      }
    }
    return QString::fromUtf8(bytes);
  };
  const QByteArray query = rawQuery.toUtf8();
  for (const QByteArray& pair : query.split('&')) {
    if (pair.isEmpty()) continue;
    const qsizetype equals = pair.indexOf('=');
    const QByteArray name = equals < 0 ? pair : pair.left(equals);
    if (decode(name) != key) continue;
    return equals < 0 ? QString() : decode(pair.mid(equals + 1));
  }
  return std::nullopt;
}

QString SocialAuthService::errorTextOf(const QString& rawQuery) {
  for (const char* key : {"message", "error", "error_description"}) {
    const std::optional<QString> value = queryValue(rawQuery, QString::fromLatin1(key));
    if (!value) continue;
    QString text = *value;
    text.replace(QLatin1Char('+'), QLatin1Char(' '));
    text = text.trimmed();
    if (!text.isEmpty()) return text;
  }
  return QStringLiteral("Social login failed");
}

QCoro::Task<bool> SocialAuthService::startSocialLogin(QString providerName) {
  const std::optional<QString> noIntent;
  const bool opened = co_await startSocialLogin(std::move(providerName), noIntent);
  co_return opened;
}

QCoro::Task<bool> SocialAuthService::startSocialLogin(QString providerName, std::optional<QString> intent) {
  QPointer<SocialAuthService> self(this);
  try {
    const SocialProvider* provider = nullptr;
    for (const SocialProvider& candidate : providers_) {
      if (candidate.name == providerName) {
        provider = &candidate;
        break;
      }
    }
    if (!provider) {
      debugLog(QStringLiteral("Social login: provider not available: ") + providerName);
      co_return false;
    }
    const QString authUrl = provider->authUrl;
    if (!callbackServer_) callbackServer_ = std::make_unique<OAuthCallbackServer>(*this);
    // A server that could not bind is tried again: a callback address nobody of ours listens on
    // would hand the code to whoever does.
    if (!callbackServer_->isBound() && !callbackServer_->start()) {
      debugLog(QStringLiteral("Social login not started: no callback port"));
      co_return false;
    }
    const QString callbackUrl = callbackServer_->callbackUrl();
    const QString deviceId = co_await authService_.getOrCreateDeviceId();
    if (!self) co_return false;
    // 32 bytes: 256 bits of state, and a 43-character verifier.
    Flow flow{randomUrlSafeText(32), randomUrlSafeText(32)};
    QString target = authUrl + QStringLiteral("?redirect_uri=") + enc(callbackUrl) + QStringLiteral("&device_id=") +
                     enc(deviceId) + QStringLiteral("&device_name=") + enc(AuthService::getDeviceName());
    if (intent) target += QStringLiteral("&intent=") + enc(*intent);
    target += QStringLiteral("&state=") + flow.state + QStringLiteral("&code_challenge=") + pkceChallenge(flow.verifier) +
              QStringLiteral("&code_challenge_method=S256");
    const QUrl url = QUrl::fromEncoded(target.toUtf8(), QUrl::StrictMode);
    bool opened = false;
    if (!isHttpsWithHost(url)) {
      debugLog(QStringLiteral("Refused to open a sign-in page that is not https: ") + providerName);
    } else if (!Platform::has<UrlOpener>()) {
      debugLog(QStringLiteral("Social login: no browser available"));
    } else {
      QCoro::Task<bool> opening = Platform::get<UrlOpener>().openUrl(url);
      opened = co_await std::move(opening);
      if (!self) co_return false;
      if (!opened) debugLog(QStringLiteral("Social login: the browser did not open the page for ") + providerName);
    }
    if (opened) {
      debugLog(QStringLiteral("Opened browser for ") + providerName + QStringLiteral(" sign-in"));
      startFlow(std::move(flow));
      co_return true;
    }
  } catch (...) {
    debugLog(QStringLiteral("Error starting social login: ") + currentError());
  }
  // A flow still pending keeps its port; with none, nothing listens.
  if (self && !isSignInPending()) endFlow();
  co_return false;
}

QCoro::Task<bool> SocialAuthService::handleOAuthCallback(QString url) {
  const CallbackOutcome outcome = co_await receiveOAuthCallback(std::move(url));
  co_return outcome == CallbackOutcome::Accepted;
}

QCoro::Task<SocialAuthService::CallbackOutcome> SocialAuthService::receiveOAuthCallback(QString url) {
  try {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid()) {
      debugLog(QStringLiteral("OAuth callback could not be parsed"));
      co_return CallbackOutcome::Refused;
    }
    const QString path = parsed.path(QUrl::FullyEncoded);
    const QString query = parsed.query(QUrl::FullyEncoded);
    if (path.contains(QLatin1String("/auth/success"))) {
      const CallbackOutcome outcome = co_await handleSuccessCallback(query);
      co_return outcome;
    }
    if (path.contains(QLatin1String("/auth/error"))) {
      const CallbackOutcome outcome = co_await handleErrorCallback(query);
      co_return outcome;
    }
  } catch (...) {
    debugLog(QStringLiteral("Error handling OAuth callback: ") + currentError());
  }
  co_return CallbackOutcome::Refused;
}

QCoro::Task<SocialAuthService::CallbackOutcome> SocialAuthService::handleSuccessCallback(QString rawQuery) {
  const std::optional<QString> code = queryValue(rawQuery, QStringLiteral("code"));
  if (!code || code->isEmpty()) {
    debugLog(QStringLiteral("OAuth success callback without a code"));
    co_return CallbackOutcome::Refused;
  }
  const std::optional<QString> state = queryValue(rawQuery, QStringLiteral("state"));
  const QString stateText = state.value_or(QString());
  const CallbackOutcome outcome = co_await exchangeOAuthCode(*code, stateText);
  co_return outcome;
}

QCoro::Task<SocialAuthService::CallbackOutcome> SocialAuthService::handleErrorCallback(QString rawQuery) {
  // Any page can ask for this address: without the flow's state it ends nothing and shows nothing.
  const std::optional<QString> state = queryValue(rawQuery, QStringLiteral("state"));
  if (!belongsToPendingFlow(state)) co_return CallbackOutcome::Ignored;
  if (accountDeletionVerificationInProgress_) resetAccountDeletionVerification();
  endFlow();
  const QString text = errorTextOf(rawQuery);
  debugLog(QStringLiteral("OAuth error callback received"));
  publishError(text);
  const QString reason = QStringLiteral("oauth-error");
  co_await bringDesktopWindowToFront(reason);
  co_return CallbackOutcome::Refused;
}

QCoro::Task<SocialAuthService::CallbackOutcome> SocialAuthService::exchangeOAuthCode(QString code, QString state) {
  const QString trimmed = code.trimmed();
  if (trimmed.isEmpty()) co_return CallbackOutcome::Refused;
  // The same code again from its own flow (the other road, or a reload of the page).
  const auto exchanged = exchangedCodes_.constFind(trimmed);
  if (exchanged != exchangedCodes_.constEnd() && !state.isEmpty() && *exchanged == state) {
    debugLog(QStringLiteral("OAuth code already exchanged"));
    co_return CallbackOutcome::Accepted;
  }
  if (!belongsToPendingFlow(state)) co_return CallbackOutcome::Ignored;
  const auto pending = pendingExchanges_.find(trimmed);
  if (pending != pendingExchanges_.end()) {
    debugLog(QStringLiteral("OAuth code exchange already running; waiting for it"));
    const std::shared_ptr<SharedResult> shared = pending->second;
    SharedResult::Awaiter waiter{shared};
    const bool result = co_await waiter;
    co_return result ? CallbackOutcome::Accepted : CallbackOutcome::Refused;
  }
  const QString verifier = flow_->verifier;
  const bool result = co_await runOAuthExchange(trimmed, state, verifier);
  co_return result ? CallbackOutcome::Accepted : CallbackOutcome::Refused;
}

QCoro::Task<bool> SocialAuthService::runOAuthExchange(QString code, QString state, QString verifier) {
  QPointer<SocialAuthService> self(this);
  auto shared = std::make_shared<SharedResult>();
  pendingExchanges_[code] = shared;
  // A code spent on a deletion check is spent whatever the answer.
  const bool deletionCheck = accountDeletionVerificationInProgress_;
  bool result = false;
  try {
    result = co_await exchangeOAuthCodeOnce(code, verifier);
  } catch (...) {
    debugLog(QStringLiteral("OAuth code exchange failed: ") + currentError());
    result = false;
  }
  if (self) {
    if (result || deletionCheck) exchangedCodes_.insert(code, state);
    const auto it = pendingExchanges_.find(code);
    if (it != pendingExchanges_.end() && it->second == shared) pendingExchanges_.erase(it);
  }
  shared->finish(result);
  co_return result;
}

QCoro::Task<bool> SocialAuthService::exchangeOAuthCodeOnce(QString code, QString verifier) {
  QPointer<SocialAuthService> self(this);
  if (accountDeletionVerificationInProgress_) {
    // The code proves the provider identity for the deletion; it never signs anybody in.
    const std::shared_ptr<SharedResult> completer = accountDeletionCompleter_;
    bool deleted = false;
    try {
      // The verifier binds the code to this program's flow, as in the sign-in exchange.
      const std::optional<QString> codeVerifier = verifier;
      deleted = co_await authService_.deleteAccountWithSsoVerification(code, codeVerifier);
    } catch (...) {
      debugLog(QStringLiteral("Account deletion after provider check failed: ") +
               currentError());
      deleted = false;
    }
    if (completer) completer->finish(deleted);
    if (!self) co_return false;
    accountDeletionVerificationInProgress_ = false;
    if (accountDeletionCompleter_ == completer) accountDeletionCompleter_.reset();
    endFlow();
    co_return deleted;
  }

  HttpResponse response;
  Json reply;
  std::optional<QString> raised;
  try {
    const QUrl url(AppConfig::apiUrl() + QStringLiteral("/auth/oauth/exchange"));
    Json body = Json::object();
    body["code"] = code.toStdString();
    body["code_verifier"] = verifier.toStdString();
    const QByteArray payload = toBody(body);
    const HttpHeaders headers = contentTypeOnly();
    const std::optional<int> limitMs = kExchangeLimitMs;
    response = co_await AppHttp::client().post(url, headers, payload, limitMs);
    reply = parseJsonObject(response.body);
  } catch (...) {
    raised = currentError();
  }
  if (!self) co_return false;
  if (raised) {
    if (authService_.isAuthenticated()) {
      debugLog(QStringLiteral("OAuth exchange failed after a completed sign-in (duplicate callback): ") + *raised);
      co_return true;
    }
    debugLog(QStringLiteral("OAuth code exchange failed: ") + *raised);
    publishError(kSignInFailedText);
    co_return false;
  }

  if (response.statusCode == 200 && isTrue(member(reply, "success"))) {
    const Json& tokens = member(reply, "tokens");
    const Json& user = member(reply, "user");
    const Json& accessToken = member(tokens, "accessToken");
    const Json& refreshToken = member(tokens, "refreshToken");
    if (!tokens.is_object() || !user.is_object() || !accessToken.is_string() || !refreshToken.is_string()) {
      debugLog(QStringLiteral("OAuth code exchange answer without tokens or user"));
      publishError(kSignInFailedText);
      co_return false;
    }
    const bool isNewUser = isTrue(member(reply, "isNewUser"));
    const QString access = text(accessToken);
    const QString refresh = text(refreshToken);
    const Json userRecord = user;
    const bool handed = co_await authService_.handleSocialLoginSuccess(access, isNewUser, refresh, userRecord);
    if (!self) co_return false;
    if (!handed) {
      debugLog(QStringLiteral("OAuth sign-in could not be stored"));
      publishError(kSignInFailedText);
      co_return false;
    }
    endFlow();
    const QString reason = QStringLiteral("oauth-success");
    co_await bringDesktopWindowToFront(reason);
    co_return true;
  }

  const QString text = textIfText(reply, "message").value_or(QStringLiteral("OAuth code exchange failed"));
  if (shouldIgnoreOAuthExchangeFailure(text)) {
    debugLog(QStringLiteral("OAuth code exchange refused after sign-in (ignored): ") + text);
    co_return authService_.isAuthenticated();
  }
  debugLog(QStringLiteral("OAuth code exchange refused: ") + text);
  publishError(text);
  co_return false;
}

bool SocialAuthService::shouldIgnoreOAuthExchangeFailure(const QString& text) const {
  return authService_.isAuthenticated() && text.toLower().contains(QLatin1String("authorization code"));
}

void SocialAuthService::publishError(const QString& text) {
  if (errorStreamClosed_) return;
  Q_EMIT oauthError(text);
}

QCoro::Task<bool> SocialAuthService::verifyProviderIdentityForAccountDeletion(QString providerName) {
  if (accountDeletionVerificationInProgress_) {
    debugLog(QStringLiteral("Account deletion provider check already running"));
    co_return false;
  }
  QPointer<SocialAuthService> self(this);
  accountDeletionVerificationInProgress_ = true;
  auto completer = std::make_shared<SharedResult>();
  accountDeletionCompleter_ = completer;
  bool result = false;
  try {
    const std::optional<QString> intent = QStringLiteral("delete_account");
    const bool started = co_await startSocialLogin(providerName, intent);
    if (!self) co_return false;
    if (!started) {
      resetAccountDeletionVerification();
    } else {
      const QString reason = QStringLiteral("account-deletion-sso-verification");
      co_await hideDesktopWindowForBrowserFlow(reason);
      if (!self) co_return false;
      const std::unique_ptr<Timer> limit = clock().singleShot(kFlowLimitMs, [self, completer] {
        if (!self || self->accountDeletionCompleter_ != completer) return;
        debugLog(QStringLiteral("Account deletion provider check timed out"));
        self->endFlow();
        self->resetAccountDeletionVerification();
      });
      SharedResult::Awaiter waiter{completer};
      const bool value = co_await waiter;
      if (!self) co_return false;
      result = value;
    }
  } catch (...) {
    debugLog(QStringLiteral("Account deletion provider check failed: ") +
             currentError());
    if (self) resetAccountDeletionVerification();
    result = false;
  }
  if (!self) co_return false;
  const QString reason = QStringLiteral("account-deletion-sso-verification-done");
  co_await bringDesktopWindowToFront(reason);
  co_return result;
}

void SocialAuthService::resetAccountDeletionVerification() {
  accountDeletionVerificationInProgress_ = false;
  const std::shared_ptr<SharedResult> completer = std::move(accountDeletionCompleter_);
  accountDeletionCompleter_.reset();
  if (completer) completer->finish(false);
}

void SocialAuthService::dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (callbackServer_) callbackServer_->stop();
  resetAccountDeletionVerification();
  endFlow();
  errorStreamClosed_ = true;
}

}  // namespace scrivo
