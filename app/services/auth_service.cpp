// The session part of the session service: the stored session, taking a session from a sign-in
// reply, clearing it, token refresh, sign-out and the device identity. The account operations are
// in auth_service_account.cpp.
#include "services/auth_service.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QUrl>

#include "config/app_config.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"
#include "utils/completion.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/json_util.h"
#include "services/auth_service_replies.h"
#include "services/request_headers.h"

namespace scrivo {

using namespace auth_replies;
using Json = AuthService::Json;

namespace {

// Prefix of the hashed machine id: six lower-case letters and a colon.
constexpr const char* kDeviceIdPrefix = "scrivo:";
// Set while a cleared session may still have items in the keychain (a delete the store refused):
// the next start then stays signed out and deletes them again.
const QString kSignedOutMarker = QStringLiteral("session_signed_out");

std::optional<QString> deriveMachineId() {
  try {
    if (!Platform::has<PlatformUuid>()) return std::nullopt;
    const std::optional<QString> uuid = Platform::get<PlatformUuid>().read();
    if (!uuid) return std::nullopt;
    const QString trimmed = uuid->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const QByteArray digest = QCryptographicHash::hash((QString::fromLatin1(kDeviceIdPrefix) + trimmed.toLower()).toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QStringLiteral("machine_") + QString::fromLatin1(digest.toHex());
  } catch (...) {
    debugLog(QStringLiteral("Failed to derive machine device id: ") + currentError());
    return std::nullopt;
  }
}

// The main window when it is on screen; frames come only from an exposed window.
QQuickWindow* exposedQuickWindow() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (quick && quick->isExposed()) return quick;
  }
  return nullptr;
}

QCoro::Task<> endOfFrame() {
  QQuickWindow* window = exposedQuickWindow();
  if (!window) {
    co_await delay(0);
    co_return;
  }
  // frameSwapped may come from the render thread, and more than once before this resumes: a
  // connection owned by this frame's context takes the first one on this thread, and goes with it.
  Completion swapped;
  QObject context;
  QObject::connect(window, &QQuickWindow::frameSwapped, &context, [&swapped] { swapped.complete(); }, Qt::QueuedConnection);
  QObject::connect(window, &QObject::destroyed, &context, [&swapped] { swapped.complete(); });
  window->update();
  co_await swapped;
}

QCoro::Task<> notifyAfterTwoFrames(QPointer<AuthService> service) {
  try {
    co_await endOfFrame();
    co_await endOfFrame();
    if (service) Q_EMIT service->changed();
  } catch (...) {
    debugLog(QStringLiteral("notifyListeners (deferred x2): ") + currentError());
  }
}

}  // namespace

// The refresh under way; callers arriving meanwhile wait for its answer.
struct AuthService::SharedRefresh {
  std::optional<RefreshOutcome> answer;
  std::vector<std::coroutine_handle<>> waiters;

  // Holds a plain pointer: the waiting coroutine keeps the shared state alive in a local.
  struct Awaiter {
    SharedRefresh* shared;
    bool await_ready() const noexcept { return shared->answer.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) { shared->waiters.push_back(handle); }
    RefreshOutcome await_resume() const noexcept { return *shared->answer; }
  };

  void finish(RefreshOutcome value) {
    answer = value;
    const auto resumed = std::move(waiters);
    for (auto handle : resumed) handle.resume();
  }
};

AuthService::AuthService(QObject* parent) : AuthSession(parent), self_(this) {}

AuthService::~AuthService() = default;

QCoro::Task<> AuthService::initialize() { co_await loadStoredAuth(); }

QVariantMap AuthService::userMap() const {
  if (!user_) return {};
  return QJsonDocument::fromJson(QByteArray::fromStdString(user_->dump())).object().toVariantMap();
}

std::optional<QString> AuthService::getUserEmail() const {
  if (!user_) return std::nullopt;
  return textIfText(*user_, "email");
}

bool AuthService::isEmailVerified() const {
  if (!user_) return false;
  auto it = user_->find("email_verified");
  if (it == user_->end() || it->is_null()) return false;
  if (it->is_boolean()) return it->get<bool>();
  // 1 is verified; the number 1.0 is not.
  if (it->is_number_integer()) return it->is_number_unsigned() ? it->get<std::uint64_t>() == 1 : it->get<std::int64_t>() == 1;
  if (it->is_string()) {
    const QString text = fromStd(it->get<std::string>());
    return text.toLower() == QLatin1String("true") || text == QLatin1String("1");
  }
  return false;
}

QCoro::Task<std::optional<QString>> AuthService::getAccessToken() {
  // A copy: GCC 12 moves from a member named in co_return.
  std::optional<QString> token = accessToken_;
  co_return token;
}

QString AuthService::getDeviceName() { return QStringLiteral("macOS"); }

void AuthService::notifyListeners() { Q_EMIT changed(); }

void AuthService::notifyListenersAfterFrame() {
  runDetached(notifyAfterTwoFrames(QPointer<AuthService>(this)), QStringLiteral("notifyListeners (deferred x2)"));
}

bool AuthService::isMarkedSignedOut() { return preferences().getBool(kSignedOutMarker).value_or(false); }

void AuthService::markSignedOut(bool signedOut) {
  if (signedOut)
    preferences().setBool(kSignedOutMarker, true);
  else
    preferences().remove(kSignedOutMarker);
}

void AuthService::takeUser(Json record) {
  // The two-factor secret is neither held nor stored.
  if (record.is_object()) record.erase("two_factor_secret");
  user_ = std::move(record);
}

QCoro::Task<> AuthService::storeUser() {
  const QString text = user_ ? fromStd(user_->dump()) : QStringLiteral("null");
  co_await secureStorage().write(QString::fromLatin1(kUserDataKey), text);
}

QCoro::Task<> AuthService::storeSession(QString access, QString refresh, QString failureLog) {
  const QString userText = user_ ? fromStd(user_->dump()) : QStringLiteral("null");
  try {
    const StorageOperation writes;
    SecureStorage& storage = secureStorage();
    co_await storage.write(QString::fromLatin1(kAccessTokenKey), access);
    co_await storage.write(QString::fromLatin1(kRefreshTokenKey), refresh);
    co_await storage.write(QString::fromLatin1(kUserDataKey), userText);
    markSignedOut(false);
  } catch (...) {
    // The session holds for this run only; the next start must not find half of it.
    markSignedOut(true);
    debugLog(failureLog + currentError());
  }
}

QCoro::Task<HttpResponse> AuthService::request(QByteArray method, QString path, std::optional<Json> body, bool bearer,
                                               std::optional<int> timeoutMs) {
  const QUrl url(AppConfig::apiBaseUrl() + path);
  const HttpHeaders headers = jsonHeaders(bearer ? accessToken_ : std::nullopt);
  const QByteArray payload = body ? toBody(*body) : QByteArray();
  HttpResponse response = co_await AppHttp::client().send(std::move(method), url, headers, payload, timeoutMs);
  co_return response;
}

QCoro::Task<Json> AuthService::deviceFields() {
  const QString deviceId = co_await getOrCreateDeviceId();
  Json fields = Json::object();
  fields["deviceId"] = utf8(deviceId);
  fields["deviceName"] = utf8(getDeviceName());
  co_return fields;
}

// ---------------------------------------------------------------------------------------------
// Stored session

QCoro::Task<> AuthService::loadStoredAuth() {
  QPointer<AuthService> self(this);
  if (isMarkedSignedOut()) {
    // The last sign-out could not delete every item: what is left must not sign the user back in.
    debugLog(QStringLiteral("Stored session was signed out; deleting what is left of it"));
    std::exception_ptr clearFailure;
    try {
      co_await clearAuth();
    } catch (...) {
      clearFailure = std::current_exception();
    }
    if (!self) co_return;
    if (clearFailure) debugLog(QStringLiteral("Error loading stored auth: ") + errorText(clearFailure));
    debugLog(QStringLiteral("Auth state loaded: isAuthenticated=false"));
    storedSessionLoaded_ = true;
    notifyListeners();
    co_return;
  }
  std::exception_ptr failure;
  bool storeFailed = false;
  try {
    SecureStorage& storage = secureStorage();
    std::optional<QString> access, refresh, userData;
    try {
      access = co_await storage.read(QString::fromLatin1(kAccessTokenKey));
      refresh = co_await storage.read(QString::fromLatin1(kRefreshTokenKey));
      userData = co_await storage.read(QString::fromLatin1(kUserDataKey));
    } catch (...) {
      storeFailed = true;
      throw;
    }
    if (!self) co_return;
    accessToken_ = access;
    refreshToken_ = refresh;
    if (userData) takeUser(parseJsonObject(userData->toUtf8()));
    authenticated_ = accessToken_.has_value() && user_.has_value();
    debugLog(QStringLiteral("Auth state loaded: isAuthenticated=") +
             (authenticated_ ? QStringLiteral("true") : QStringLiteral("false")));
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;

  std::exception_ptr clearFailure;
  if (failure) {
    debugLog(QStringLiteral("Error loading stored auth: ") + errorText(failure));
    if (storeFailed) {
      // A keychain that cannot be read now may be readable at the next start: keep the stored items.
      authenticated_ = false;
      user_.reset();
      accessToken_.reset();
      refreshToken_.reset();
    } else {
      try {
        co_await clearAuth();
      } catch (...) {
        clearFailure = std::current_exception();
      }
      if (!self) co_return;
    }
  }
  storedSessionLoaded_ = true;
  notifyListeners();
  if (clearFailure) std::rethrow_exception(clearFailure);
}

AuthService::SessionReply AuthService::readSessionReply(const Json& reply) {
  const Json* tokens = objectMember(reply, "tokens");
  const Json* user = objectMember(reply, "user");
  if (!tokens || !user) throw Exception(QStringLiteral("Missing tokens or user data in response"));
  const std::optional<QString> access = textMember(*tokens, "accessToken");
  const std::optional<QString> refresh = textMember(*tokens, "refreshToken");
  if (!access || !refresh) throw Exception(QStringLiteral("Missing access token or refresh token in response"));
  return {*access, *refresh, *user};
}

QCoro::Task<> AuthService::handleAuthSuccess(Json reply, bool deferNotifyListeners) {
  QPointer<AuthService> self(this);
  std::exception_ptr failure;
  try {
    SessionReply read = readSessionReply(reply);
    const QString access = read.accessToken;
    const QString refresh = read.refreshToken;
    accessToken_ = access;
    refreshToken_ = refresh;
    takeUser(std::move(read.user));
    authenticated_ = true;

    const QString failureLog = QStringLiteral("Secure storage write failed after auth success: ");
    co_await storeSession(access, refresh, failureLog);
    if (!self) co_return;
    debugLog(QStringLiteral("Authentication successful for user: ") + getUserEmail().value_or(QStringLiteral("null")));
    if (deferNotifyListeners)
      notifyListenersAfterFrame();
    else
      notifyListeners();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    const QString text = errorText(failure);
    debugLog(QStringLiteral("Error handling auth success: ") + text);
    throw Exception(QStringLiteral("Failed to process authentication data: ") + text);
  }
}

QCoro::Task<> AuthService::clearAuth() {
  QPointer<AuthService> self(this);
  authenticated_ = false;
  user_.reset();
  accessToken_.reset();
  refreshToken_.reset();
  // Until every item is deleted, the next start must not read this session back in.
  markSignedOut(true);
  std::exception_ptr failure;
  try {
    const StorageOperation removals;
    SecureStorage& storage = secureStorage();
    co_await storage.remove(QString::fromLatin1(kAccessTokenKey));
    co_await storage.remove(QString::fromLatin1(kRefreshTokenKey));
    co_await storage.remove(QString::fromLatin1(kUserDataKey));
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (!failure) {
    markSignedOut(false);
    debugLog(QStringLiteral("Authentication cleared"));
  }
  // The session in memory is gone either way; the screens must hear of it.
  notifyListeners();
  if (failure) std::rethrow_exception(failure);
}

// ---------------------------------------------------------------------------------------------
// Token refresh and sign-out

QCoro::Task<bool> AuthService::refreshToken() {
  const RefreshOutcome outcome = co_await refreshSession();
  co_return outcome == RefreshOutcome::Renewed;
}

QCoro::Task<RefreshOutcome> AuthService::refreshSession() {
  if (refreshInFlight_) {
    const std::shared_ptr<SharedRefresh> pending = refreshInFlight_;
    const RefreshOutcome shared = co_await SharedRefresh::Awaiter{pending.get()};
    co_return shared;
  }
  QPointer<AuthService> self(this);
  auto shared = std::make_shared<SharedRefresh>();
  refreshInFlight_ = shared;
  RefreshOutcome answer = RefreshOutcome::Failed;
  try {
    answer = co_await performRefresh();
  } catch (...) {
    debugLog(QStringLiteral("Token refresh error: ") + currentError());
    answer = RefreshOutcome::Failed;
  }
  if (self && refreshInFlight_ == shared) refreshInFlight_.reset();
  shared->finish(answer);
  co_return answer;
}

QCoro::Task<RefreshOutcome> AuthService::performRefresh() {
  if (!refreshToken_) {
    debugLog(QStringLiteral("Token refresh skipped: no refresh token"));
    co_return RefreshOutcome::Refused;
  }
  QPointer<AuthService> self(this);
  const QString sentToken = *refreshToken_;

  HttpResponse response;
  Json reply;
  std::exception_ptr failure;
  try {
    Json body = Json::object();
    body["refreshToken"] = utf8(sentToken);
    response = co_await request("POST", QStringLiteral("/auth/refresh-token"), body, false);
    reply = parseJsonObject(response.body);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return RefreshOutcome::Failed;
  if (failure) {
    // No answer from the backend (connection, TLS, time limit, a body that is no JSON object): the
    // stored session stays for the next attempt.
    debugLog(QStringLiteral("Token refresh error: ") + errorText(failure));
    co_return RefreshOutcome::Failed;
  }
  if (refreshToken_ != sentToken) {
    // The session changed while the refresh ran (sign-out or a new sign-in); this answer is stale.
    co_return RefreshOutcome::Failed;
  }

  if (succeeded(response, reply)) {
    std::optional<QString> access, refresh;
    try {
      const Json* tokens = objectMember(reply, "tokens");
      if (tokens) {
        access = textMember(*tokens, "accessToken");
        refresh = textMember(*tokens, "refreshToken");
      }
      if (!access || !refresh) throw Exception(QStringLiteral("Missing access token or refresh token in response"));
    } catch (...) {
      debugLog(QStringLiteral("Token refresh error: ") + currentError());
      co_return RefreshOutcome::Failed;
    }
    accessToken_ = access;
    refreshToken_ = refresh;
    try {
      // The refresh token first: the old one is spent, and an old access token beside the new
      // refresh token is a pair the next refresh still accepts.
      const StorageOperation writes;
      SecureStorage& storage = secureStorage();
      co_await storage.write(QString::fromLatin1(kRefreshTokenKey), *refresh);
      co_await storage.write(QString::fromLatin1(kAccessTokenKey), *access);
    } catch (...) {
      // The new pair is held for this run; the session is not given up over the keychain.
      debugLog(QStringLiteral("Secure storage write failed after token refresh: ") + currentError());
    }
    if (!self) co_return RefreshOutcome::Renewed;
    debugLog(QStringLiteral("Token refreshed successfully"));
    notifyListeners();
    co_return RefreshOutcome::Renewed;
  }

  const bool revoked = response.statusCode == 401 && reply.contains("code") && reply["code"].is_string() &&
                       reply["code"].get<std::string>() == "session_revoked";
  // Only a refusal of the session ends it; a server failure (5xx) leaves it for a later attempt.
  const bool refused = revoked || (response.statusCode >= 400 && response.statusCode < 500) ||
                       (response.statusCode >= 200 && response.statusCode < 300);
  if (!revoked) debugLog(QStringLiteral("Token refresh failed: ") + messageForLog(reply));
  if (!refused) co_return RefreshOutcome::Failed;
  const RefreshOutcome ended = RefreshOutcome::Refused;

  std::exception_ptr clearFailure;
  try {
    co_await clearAuth();
  } catch (...) {
    clearFailure = std::current_exception();
  }
  if (!self) co_return ended;
  if (clearFailure) debugLog(QStringLiteral("Token refresh error: ") + errorText(clearFailure));
  if (revoked) notifyListeners();
  co_return ended;
}

QCoro::Task<> AuthService::signOut() {
  QPointer<AuthService> self(this);
  ++signOuts_;
  if (authenticated_ && accessToken_) {
    try {
      co_await request("POST", QStringLiteral("/auth/signout"), std::nullopt, true);
    } catch (...) {
      debugLog(QStringLiteral("Backend signout error: ") + currentError());
    }
    if (!self) co_return;
  }
  co_await clearAuth();
}

// ---------------------------------------------------------------------------------------------
// Device identity

QCoro::Task<QString> AuthService::getOrCreateDeviceId() {
  SecureStorage& storage = secureStorage();
  const QString key = QString::fromLatin1(kDeviceIdKey);
  std::optional<QString> stored;
  std::exception_ptr readFailure;
  try {
    stored = co_await storage.read(key);
  } catch (...) {
    readFailure = std::current_exception();
  }
  if (readFailure) {
    debugLog(QStringLiteral("Secure storage read failed for device id, using ephemeral id: ") + errorText(readFailure));
    if (auto derived = deriveMachineId(); derived && !derived->isEmpty()) co_return *derived;
    co_return QStringLiteral("device_") + QString::number(clock().nowMs());
  }
  if (stored && !stored->isEmpty()) co_return *stored;

  if (auto derived = deriveMachineId(); derived && !derived->isEmpty()) {
    try {
      co_await storage.write(key, *derived);
    } catch (...) {
      debugLog(QStringLiteral("Failed to persist derived device id to secure storage: ") + currentError());
    }
    co_return *derived;
  }
  const QString fallback = QStringLiteral("device_") + QString::number(clock().nowMs());
  try {
    co_await storage.write(key, fallback);
  } catch (...) {
    debugLog(QStringLiteral("Failed to persist fallback device id to secure storage: ") + currentError());
  }
  co_return fallback;
}

}  // namespace scrivo
