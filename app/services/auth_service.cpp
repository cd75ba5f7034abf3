#include "services/auth_service.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QUrl>
#include <qcorosignal.h>

#include "config/app_config.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/secure_storage.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/json_util.h"

namespace scrivo {

using Json = AuthService::Json;

namespace {

// Prefix of the hashed machine id: six lower-case letters and a colon.
constexpr const char* kDeviceIdPrefix = "scrivo:";
constexpr int kSignInTimeoutMs = 15000;
constexpr int kPasswordResetTimeoutMs = 15000;

QString currentErrorText() { return describeCurrentException(std::current_exception()); }
QString errorText(const std::exception_ptr& error) { return describeCurrentException(error); }

std::string utf8(const QString& text) { return text.toStdString(); }
QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A member that must be an object or absent.
const Json* objectMember(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  if (!it->is_object()) throw TypeError(jsonTypeName(*it), QStringLiteral("Map<String, dynamic>?"));
  return &*it;
}

// A member that must be a text or absent.
std::optional<QString> textMember(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw TypeError(jsonTypeName(*it), QStringLiteral("String?"));
  return fromUtf8(it->get<std::string>());
}

// The reply's "message" when it is a text.
std::optional<QString> messageOf(const Json& reply) {
  auto it = reply.find("message");
  if (it == reply.end() || !it->is_string()) return std::nullopt;
  return fromUtf8(it->get<std::string>());
}

QString messageForLog(const Json& reply) { return messageOf(reply).value_or(QStringLiteral("null")); }

bool isTrue(const Json& reply, const char* key) {
  auto it = reply.find(key);
  return it != reply.end() && it->is_boolean() && it->get<bool>();
}

bool succeeded(const HttpResponse& response, const Json& reply, int status = 200) {
  return response.statusCode == status && isTrue(reply, "success");
}

Json nullableText(const std::optional<QString>& text) { return text ? Json(utf8(*text)) : Json(nullptr); }

Json messageOr(const Json& reply, const char* fallback) {
  return Json(utf8(messageOf(reply).value_or(QString::fromUtf8(fallback))));
}

// The validation-error rule: the text form of the first error's "msg".
std::optional<QString> validationMessage(const Json& reply) {
  auto it = reply.find("errors");
  if (it == reply.end() || !it->is_array() || it->empty()) return std::nullopt;
  const Json& first = it->front();
  if (!first.is_object()) return std::nullopt;
  auto msg = first.find("msg");
  if (msg == first.end() || msg->is_null()) return std::nullopt;
  if (msg->is_string()) return fromUtf8(msg->get<std::string>());
  return fromUtf8(msg->dump());
}

Json result(bool success, Json message) {
  Json r = Json::object();
  r["success"] = success;
  r["message"] = std::move(message);
  return r;
}

}  // namespace

QString AuthService::signInFailureMessage(const QString& error) {
  const auto has = [&](const char* fragment) { return error.contains(QLatin1String(fragment)); };
  if (has("SocketException") && (has("Connection refused") || has("Connection reset")))
    return QStringLiteral("Cannot connect to server. Check if the server is running and reachable.");
  if (has("SocketException") && (has("Operation not permitted") || has("errno = 1")))
    return QStringLiteral(
        "Network access was blocked. On macOS, check system permissions and that the app can access the network.");
  if (has("SocketException")) return QStringLiteral("Cannot connect to server. Check if server is running and your network.");
  if (has("TimeoutException")) return QStringLiteral("Server connection timed out. Please try again.");
  if (has("HandshakeException") || has("CertificateException"))
    return QStringLiteral(
        "Secure connection failed. If using HTTP backend, ensure the app allows it (e.g. macOS: check network "
        "permissions).");
  if (has("Insecure HTTP") || has("not allowed by platform"))
    return QStringLiteral("HTTP connections are not allowed by this platform. Use HTTPS or allow cleartext in app settings.");
  if (has("34018") || has("keychain") || has("Keychain") || has("secure storage"))
    return QStringLiteral("Could not save login data. On macOS, grant the app access to Keychain (or reinstall the app).");
  return QStringLiteral("Sign in failed");
}

namespace {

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
    debugLog(QStringLiteral("Failed to derive machine device id: ") + currentErrorText());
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
  window->update();
  co_await qCoro(window, &QQuickWindow::frameSwapped);
}

QCoro::Task<> notifyAfterTwoFrames(QPointer<AuthService> service) {
  try {
    co_await endOfFrame();
    co_await endOfFrame();
    if (service) Q_EMIT service->changed();
  } catch (...) {
    debugLog(QStringLiteral("notifyListeners (deferred x2): ") + currentErrorText());
  }
}

}  // namespace

// The refresh under way; callers arriving meanwhile wait for its answer.
struct AuthService::SharedRefresh {
  std::optional<bool> answer;
  std::vector<std::coroutine_handle<>> waiters;

  // Holds a plain pointer: the waiting coroutine keeps the shared state alive in a local.
  struct Awaiter {
    SharedRefresh* shared;
    bool await_ready() const noexcept { return shared->answer.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) { shared->waiters.push_back(handle); }
    bool await_resume() const noexcept { return *shared->answer; }
  };

  void finish(bool value) {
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
  auto it = user_->find("email");
  if (it == user_->end() || !it->is_string()) return std::nullopt;
  return fromUtf8(it->get<std::string>());
}

bool AuthService::isEmailVerified() const {
  if (!user_) return false;
  auto it = user_->find("email_verified");
  if (it == user_->end() || it->is_null()) return false;
  if (it->is_boolean()) return it->get<bool>();
  // 1 is verified; the number 1.0 is not.
  if (it->is_number_integer()) return it->is_number_unsigned() ? it->get<std::uint64_t>() == 1 : it->get<std::int64_t>() == 1;
  if (it->is_string()) {
    const QString text = fromUtf8(it->get<std::string>());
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

void AuthService::takeUser(Json record) {
  // The two-factor secret is neither held nor stored.
  if (record.is_object()) record.erase("two_factor_secret");
  user_ = std::move(record);
}

QCoro::Task<> AuthService::storeUser() {
  const QString text = user_ ? fromUtf8(user_->dump()) : QStringLiteral("null");
  co_await secureStorage().write(QString::fromLatin1(kUserDataKey), text);
}

QCoro::Task<HttpResponse> AuthService::request(QByteArray method, QString path, std::optional<Json> body, bool bearer,
                                               std::optional<int> timeoutMs) {
  const QUrl url(AppConfig::apiBaseUrl() + path);
  HttpHeaders headers{{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
  if (bearer && accessToken_)
    headers.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + accessToken_->toUtf8()});
  const QByteArray payload = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
  co_return co_await AppHttp::client().send(std::move(method), url, std::move(headers), payload, timeoutMs);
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
    if (userData) takeUser(decodeJsonObject(userData->toUtf8()));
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
  notifyListeners();
  if (clearFailure) std::rethrow_exception(clearFailure);
}

QCoro::Task<> AuthService::handleAuthSuccess(Json reply, bool deferNotifyListeners) {
  QPointer<AuthService> self(this);
  std::exception_ptr failure;
  try {
    const Json* tokens = objectMember(reply, "tokens");
    const Json* user = objectMember(reply, "user");
    if (!tokens || !user) throw Exception(QStringLiteral("Missing tokens or user data in response"));
    const std::optional<QString> access = textMember(*tokens, "accessToken");
    const std::optional<QString> refresh = textMember(*tokens, "refreshToken");
    if (!access || !refresh) throw Exception(QStringLiteral("Missing access token or refresh token in response"));

    accessToken_ = access;
    refreshToken_ = refresh;
    takeUser(*user);
    authenticated_ = true;

    const QString userText = fromUtf8(user_->dump());
    try {
      SecureStorage& storage = secureStorage();
      co_await storage.write(QString::fromLatin1(kAccessTokenKey), *access);
      co_await storage.write(QString::fromLatin1(kRefreshTokenKey), *refresh);
      co_await storage.write(QString::fromLatin1(kUserDataKey), userText);
    } catch (...) {
      debugLog(QStringLiteral("Secure storage write failed after auth success: ") + currentErrorText());
    }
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
  std::exception_ptr failure;
  try {
    SecureStorage& storage = secureStorage();
    co_await storage.remove(QString::fromLatin1(kAccessTokenKey));
    co_await storage.remove(QString::fromLatin1(kRefreshTokenKey));
    co_await storage.remove(QString::fromLatin1(kUserDataKey));
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (!failure) debugLog(QStringLiteral("Authentication cleared"));
  // The session in memory is gone either way; the screens must hear of it.
  notifyListeners();
  if (failure) std::rethrow_exception(failure);
}

// ---------------------------------------------------------------------------------------------
// Token refresh and sign-out

QCoro::Task<bool> AuthService::refreshToken() {
  if (refreshInFlight_) {
    const std::shared_ptr<SharedRefresh> pending = refreshInFlight_;
    const bool shared = co_await SharedRefresh::Awaiter{pending.get()};
    co_return shared;
  }
  QPointer<AuthService> self(this);
  auto shared = std::make_shared<SharedRefresh>();
  refreshInFlight_ = shared;
  bool answer = false;
  try {
    answer = co_await performRefresh();
  } catch (...) {
    debugLog(QStringLiteral("Token refresh error: ") + currentErrorText());
    answer = false;
  }
  if (self && refreshInFlight_ == shared) refreshInFlight_.reset();
  shared->finish(answer);
  co_return answer;
}

QCoro::Task<bool> AuthService::performRefresh() {
  if (!refreshToken_) {
    debugLog(QStringLiteral("Token refresh skipped: no refresh token"));
    co_return false;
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
    reply = decodeJsonObject(response.body);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return false;
  if (failure) {
    // No answer from the backend (connection, TLS, time limit, a body that is no JSON object): the
    // stored session stays for the next attempt.
    debugLog(QStringLiteral("Token refresh error: ") + errorText(failure));
    co_return false;
  }
  if (refreshToken_ != sentToken) {
    // The session changed while the refresh ran (sign-out or a new sign-in); this answer is stale.
    co_return false;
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
      debugLog(QStringLiteral("Token refresh error: ") + currentErrorText());
      co_return false;
    }
    accessToken_ = access;
    refreshToken_ = refresh;
    try {
      SecureStorage& storage = secureStorage();
      co_await storage.write(QString::fromLatin1(kAccessTokenKey), *access);
      co_await storage.write(QString::fromLatin1(kRefreshTokenKey), *refresh);
    } catch (...) {
      // The new pair is held for this run; the session is not given up over the keychain.
      debugLog(QStringLiteral("Secure storage write failed after token refresh: ") + currentErrorText());
    }
    if (!self) co_return true;
    debugLog(QStringLiteral("Token refreshed successfully"));
    notifyListeners();
    co_return true;
  }

  const bool revoked = response.statusCode == 401 && reply.contains("code") && reply["code"].is_string() &&
                       reply["code"].get<std::string>() == "session_revoked";
  // Only a refusal of the session ends it; a server failure (5xx) leaves it for a later attempt.
  const bool refused = revoked || (response.statusCode >= 400 && response.statusCode < 500) ||
                       (response.statusCode >= 200 && response.statusCode < 300);
  if (!revoked) debugLog(QStringLiteral("Token refresh failed: ") + messageForLog(reply));
  if (!refused) co_return false;

  std::exception_ptr clearFailure;
  try {
    co_await clearAuth();
  } catch (...) {
    clearFailure = std::current_exception();
  }
  if (!self) co_return false;
  if (clearFailure) debugLog(QStringLiteral("Token refresh error: ") + errorText(clearFailure));
  if (revoked) notifyListeners();
  co_return false;
}

QCoro::Task<> AuthService::signOut() {
  QPointer<AuthService> self(this);
  if (authenticated_ && accessToken_) {
    try {
      co_await request("POST", QStringLiteral("/auth/signout"), std::nullopt, true);
    } catch (...) {
      debugLog(QStringLiteral("Backend signout error: ") + currentErrorText());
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
      debugLog(QStringLiteral("Failed to persist derived device id to secure storage: ") + currentErrorText());
    }
    co_return *derived;
  }
  const QString fallback = QStringLiteral("device_") + QString::number(clock().nowMs());
  try {
    co_await storage.write(key, fallback);
  } catch (...) {
    debugLog(QStringLiteral("Failed to persist fallback device id to secure storage: ") + currentErrorText());
  }
  co_return fallback;
}

// ---------------------------------------------------------------------------------------------
// Account operations

QCoro::Task<AuthService::AccountResult> AuthService::signInWithResult(QString email, QString password) {
  Json answer;
  std::exception_ptr failure;
  try {
    Json body = Json::object();
    body["email"] = utf8(email);
    body["password"] = utf8(password);
    body.update(co_await deviceFields());
    const HttpResponse response = co_await request("POST", QStringLiteral("/auth/signin"), body, false, kSignInTimeoutMs);
    const Json reply = decodeJsonObject(response.body);
    const std::optional<QString> message = messageOf(reply);
    if (succeeded(response, reply)) {
      co_await handleAuthSuccess(reply);
      answer = {{"success", true}, {"requiresVerification", false}, {"message", nullptr}};
    } else if (response.statusCode == 200 && isTrue(reply, "requires2fa")) {
      answer = {{"success", false},
                {"requiresVerification", false},
                {"requires2fa", true},
                {"tempToken", reply.contains("tempToken") ? reply["tempToken"] : Json(nullptr)},
                {"message", "Two-factor authentication required"}};
    } else if (response.statusCode == 403 && message && message->toLower().contains(QLatin1String("verification"))) {
      debugLog(QStringLiteral("Signin requires email verification"));
      answer = {{"success", false}, {"requiresVerification", true}, {"message", utf8(*message)}, {"email", utf8(email)}};
    } else {
      debugLog(QStringLiteral("Signin failed: ") + messageForLog(reply));
      answer = {{"success", false},
                {"requiresVerification", false},
                {"requires2fa", false},
                {"message", utf8(message.value_or(QStringLiteral("Sign in failed")))}};
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    const QString text = errorText(failure);
    debugLog(QStringLiteral("Signin error: ") + text);
    answer = {{"success", false},
              {"requiresVerification", false},
              {"requires2fa", false},
              {"message", utf8(signInFailureMessage(text))}};
  }
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::signUpWithResult(QString email, QString firstName,
                                                                      QString lastName, QString password) {
  Json answer;
  std::exception_ptr failure;
  try {
    Json body = Json::object();
    body["email"] = utf8(email);
    body["password"] = utf8(password);
    body["firstName"] = utf8(firstName);
    body["lastName"] = utf8(lastName);
    body.update(co_await deviceFields());
    const HttpResponse response = co_await request("POST", QStringLiteral("/auth/signup"), body, false);
    const Json reply = decodeJsonObject(response.body);
    if (succeeded(response, reply, 201)) {
      debugLog(QStringLiteral("Signup successful, email verification required"));
      std::exception_ptr storeFailure;
      try {
        co_await handleAuthSuccess(reply);
      } catch (...) {
        storeFailure = std::current_exception();
      }
      if (storeFailure) {
        debugLog(QStringLiteral("Failed to store signup session: ") + errorText(storeFailure));
        answer = {{"success", false},
                  {"requiresVerification", false},
                  {"message", "Account created but could not save your session. Please sign in."}};
      } else {
        answer = {{"success", true},
                  {"requiresVerification", true},
                  {"message", messageOr(reply, "Account created! Please verify your email.")},
                  {"email", utf8(email)}};
      }
    } else {
      debugLog(QStringLiteral("Signup failed: ") + messageForLog(reply));
      answer = {{"success", false}, {"requiresVerification", false}, {"message", messageOr(reply, "Account creation failed")}};
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    const QString text = errorText(failure);
    debugLog(QStringLiteral("Signup error: ") + text);
    answer = {{"success", false}, {"requiresVerification", false}, {"message", utf8(QStringLiteral("Sign up failed: ") + text)}};
  }
  co_return answer;
}

QCoro::Task<Json> AuthService::verifyTwoFactorSignin(QString code, QString tempToken) {
  Json body = Json::object();
  body["tempToken"] = utf8(tempToken);
  body["code"] = utf8(code);
  body.update(co_await deviceFields());
  // The sign-in's limit: without one a stalled reply would keep the code dialog waiting for ever.
  const HttpResponse response =
      co_await request("POST", QStringLiteral("/auth/2fa/verify-signin"), body, false, kSignInTimeoutMs);
  Json reply = decodeJsonObject(response.body);
  if (succeeded(response, reply)) co_await handleAuthSuccess(reply, true);
  co_return reply;
}

QCoro::Task<AuthService::AccountResult> AuthService::verifyEmail(QString code, QString email) {
  QPointer<AuthService> self(this);
  Json answer;
  std::exception_ptr failure;
  try {
    Json body = Json::object();
    body["email"] = utf8(email);
    body["code"] = utf8(code);
    body.update(co_await deviceFields());
    const HttpResponse response = co_await request("POST", QStringLiteral("/auth/verify-email"), body, false);
    const Json reply = decodeJsonObject(response.body);
    if (!self) co_return result(false, nullptr);
    if (succeeded(response, reply)) {
      const auto tokens = reply.find("tokens");
      const auto user = reply.find("user");
      if (tokens != reply.end() && tokens->is_object() && user != reply.end() && user->is_object()) {
        co_await handleAuthSuccess(reply);
      } else if (authenticated_ && user_ && getUserEmail() == email) {
        (*user_)["email_verified"] = true;
        co_await storeUser();
        if (!self) co_return result(false, nullptr);
        notifyListeners();
      }
      answer = result(true, messageOr(reply, "Email verified successfully"));
    } else {
      answer = result(false, messageOr(reply, "Verification failed"));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    const QString text = errorText(failure);
    debugLog(QStringLiteral("Verify email error: ") + text);
    answer = result(false, utf8(QStringLiteral("Verification failed: ") + text));
  }
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::resendEmailVerification(QString email) {
  Json answer;
  std::exception_ptr failure;
  try {
    Json body = Json::object();
    body["email"] = utf8(email);
    const HttpResponse response = co_await request("POST", QStringLiteral("/auth/resend-verification"), body, false);
    const Json reply = decodeJsonObject(response.body);
    answer = succeeded(response, reply) ? result(true, messageOr(reply, "Verification code sent"))
                                        : result(false, messageOr(reply, "Failed to resend verification code"));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    const QString text = errorText(failure);
    debugLog(QStringLiteral("Resend verification error: ") + text);
    answer = result(false, utf8(QStringLiteral("Failed to resend verification code: ") + text));
  }
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::requestPasswordReset(QString email) {
  Json answer;
  std::exception_ptr failure;
  try {
    Json body = Json::object();
    body["email"] = utf8(email.trimmed());
    body["client"] = "desktop";
    const HttpResponse response =
        co_await request("POST", QStringLiteral("/auth/request-password-reset"), body, false, kPasswordResetTimeoutMs);
    const Json reply = decodeJsonObject(response.body);
    if (succeeded(response, reply))
      answer = result(true, messageOr(reply, "If an account exists, a password reset email has been sent."));
    else if (auto validation = validationMessage(reply))
      answer = result(false, utf8(*validation));
    else
      answer = result(false, messageOr(reply, "Failed to request password reset"));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    debugLog(QStringLiteral("Password reset request error: ") + errorText(failure));
    answer = result(false, "Could not request password reset. Please try again.");
  }
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::resetPassword(QString newPassword, QString token) {
  Json answer;
  std::exception_ptr failure;
  try {
    Json body = Json::object();
    body["token"] = utf8(token.trimmed());
    body["password"] = utf8(newPassword);
    const HttpResponse response =
        co_await request("POST", QStringLiteral("/auth/reset-password"), body, false, kPasswordResetTimeoutMs);
    const Json reply = decodeJsonObject(response.body);
    if (succeeded(response, reply)) {
      co_await clearAuth();
      answer = result(true, messageOr(reply, "Password reset successfully"));
    } else if (auto validation = validationMessage(reply)) {
      answer = result(false, utf8(*validation));
    } else {
      answer = result(false, messageOr(reply, "Failed to reset password"));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    debugLog(QStringLiteral("Password reset error: ") + errorText(failure));
    answer = result(false, "Could not reset password. Please try again.");
  }
  co_return answer;
}

QCoro::Task<AuthService::AccountResult> AuthService::changePassword(QString currentPassword, QString newPassword) {
  if (!authenticated_) co_return result(false, "Not authenticated");
  Json answer;
  std::exception_ptr failure;
  try {
    Json body = Json::object();
    body["current_password"] = utf8(currentPassword);
    body["new_password"] = utf8(newPassword);
    const HttpResponse response = co_await request("PUT", QStringLiteral("/user/change-password"), body, true);
    const Json reply = decodeJsonObject(response.body);
    if (succeeded(response, reply)) {
      answer = result(true, messageOr(reply, "Password changed successfully"));
    } else if (auto validation = validationMessage(reply)) {
      answer = result(false, utf8(*validation));
    } else {
      debugLog(QStringLiteral("Password change failed: ") + QString::number(response.statusCode));
      answer = result(false, messageOr(reply, "Failed to change password"));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    const QString text = errorText(failure);
    debugLog(QStringLiteral("Error changing password: ") + text);
    answer = result(false, utf8(QStringLiteral("Failed to change password: ") + text));
  }
  co_return answer;
}

QCoro::Task<std::optional<Json>> AuthService::getUserProfile() {
  if (!authenticated_ || !accessToken_) co_return std::nullopt;
  QPointer<AuthService> self(this);
  std::exception_ptr failure;
  try {
    HttpResponse response = co_await request("GET", QStringLiteral("/auth/profile"), std::nullopt, true);
    if (!self) co_return std::nullopt;
    if (response.statusCode == 401) {
      const bool refreshed = co_await refreshToken();
      if (!self || !refreshed) co_return std::nullopt;
      response = co_await request("GET", QStringLiteral("/auth/profile"), std::nullopt, true);
      if (!self || response.statusCode == 401) co_return std::nullopt;
    }
    Json reply = decodeJsonObject(response.body);
    if (succeeded(response, reply)) {
      const Json* user = objectMember(reply, "user");
      if (!user) throw TypeError(QStringLiteral("Null"), QStringLiteral("Map<String, dynamic>"));
      takeUser(*user);
      reply["user"] = *user_;
      co_await storeUser();
      if (!self) co_return std::nullopt;
      notifyListeners();
      co_return reply;
    }
    debugLog(QStringLiteral("Get profile failed: ") + messageForLog(reply));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) debugLog(QStringLiteral("Get profile error: ") + errorText(failure));
  co_return std::nullopt;
}

QCoro::Task<bool> AuthService::updateProfile(std::optional<QString> firstName, std::optional<QString> lastName,
                                             std::optional<QString> avatarUrl) {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  QPointer<AuthService> self(this);
  Json body = Json::object();
  if (firstName) body["first_name"] = utf8(*firstName);
  if (lastName) body["last_name"] = utf8(*lastName);
  if (avatarUrl) body["avatar_url"] = utf8(*avatarUrl);
  bool answer = false;
  std::exception_ptr failure;
  try {
    const HttpResponse response = co_await request("PUT", QStringLiteral("/auth/profile"), body, true);
    const Json reply = decodeJsonObject(response.body);
    if (!self) co_return false;
    if (succeeded(response, reply)) {
      if (user_) {
        for (auto it = body.begin(); it != body.end(); ++it) (*user_)[it.key()] = it.value();
        co_await storeUser();
        if (!self) co_return false;
        notifyListeners();
      }
      answer = true;
    } else {
      debugLog(QStringLiteral("Profile update failed: ") + QString::number(response.statusCode));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    debugLog(QStringLiteral("Error updating profile: ") + errorText(failure));
    answer = false;
  }
  co_return answer;
}

QCoro::Task<Json> AuthService::startTwoFactorSetup() {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  const HttpResponse response = co_await request("POST", QStringLiteral("/auth/2fa/setup"), std::nullopt, true);
  Json reply = decodeJsonObject(response.body);
  if (!succeeded(response, reply)) {
    throw Exception(messageOf(reply).value_or(QStringLiteral("Failed to start 2FA setup")));
  }
  co_return reply;
}

QCoro::Task<bool> AuthService::verifyTwoFactorSetup(QString code) {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  QPointer<AuthService> self(this);
  Json body = Json::object();
  body["code"] = utf8(code);
  const HttpResponse response = co_await request("POST", QStringLiteral("/auth/2fa/verify-setup"), body, true);
  const Json reply = decodeJsonObject(response.body);
  if (!self || !succeeded(response, reply)) co_return false;
  if (user_) {
    (*user_)["two_factor_enabled"] = true;
    co_await storeUser();
    if (!self) co_return true;
    notifyListenersAfterFrame();
  }
  co_return true;
}

QCoro::Task<bool> AuthService::disableTwoFactor(QString code) {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  QPointer<AuthService> self(this);
  Json body = Json::object();
  body["code"] = utf8(code);
  const HttpResponse response = co_await request("POST", QStringLiteral("/auth/2fa/disable"), body, true);
  const Json reply = decodeJsonObject(response.body);
  if (!self || !succeeded(response, reply)) co_return false;
  if (user_) {
    (*user_)["two_factor_enabled"] = false;
    (*user_)["two_factor_secret"] = nullptr;
    co_await storeUser();
    if (!self) co_return true;
    notifyListenersAfterFrame();
  }
  co_return true;
}

QCoro::Task<bool> AuthService::deleteAccount(std::optional<QString> password, std::optional<QString> twoFactorCode) {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  QPointer<AuthService> self(this);
  Json body = Json::object();
  if (password) body["password"] = utf8(*password);
  if (twoFactorCode) body["twoFactorCode"] = utf8(*twoFactorCode);
  const HttpResponse response = co_await request("DELETE", QStringLiteral("/auth/delete"), body, true);
  const Json reply = decodeJsonObject(response.body);
  if (!self) co_return false;
  if (succeeded(response, reply)) {
    co_await clearAuth();
    co_return true;
  }
  if (auto message = messageOf(reply); message && !message->isEmpty()) throw Exception(*message);
  co_return false;
}

QCoro::Task<bool> AuthService::deleteAccountWithSsoVerification(QString code) {
  if (!authenticated_) throw Exception(QStringLiteral("Not authenticated"));
  QPointer<AuthService> self(this);
  Json body = Json::object();
  body["code"] = utf8(code);
  const HttpResponse response = co_await request("POST", QStringLiteral("/auth/delete/verify-sso"), body, true);
  const Json reply = decodeJsonObject(response.body);
  if (!self) co_return false;
  if (succeeded(response, reply)) {
    co_await clearAuth();
    co_return true;
  }
  if (auto message = messageOf(reply); message && !message->isEmpty()) throw Exception(*message);
  co_return false;
}

QCoro::Task<bool> AuthService::handleSocialLoginSuccess(QString accessToken, bool isNewUser, QString refreshToken,
                                                        Json user) {
  QPointer<AuthService> self(this);
  accessToken_ = accessToken;
  refreshToken_ = refreshToken;
  takeUser(std::move(user));
  std::exception_ptr failure;
  try {
    if (!user_->is_object()) throw TypeError(jsonTypeName(*user_), QStringLiteral("Map<String, dynamic>"));
    const auto verified = user_->find("email_verified");
    const std::optional<QString> provider = textMember(*user_, "auth_provider");
    if ((verified == user_->end() || verified->is_null()) && provider && *provider != QLatin1String("local") &&
        *provider != QLatin1String("email")) {
      (*user_)["email_verified"] = true;
    }
    authenticated_ = true;
    const QString userText = fromUtf8(user_->dump());
    try {
      SecureStorage& storage = secureStorage();
      co_await storage.write(QString::fromLatin1(kAccessTokenKey), accessToken);
      co_await storage.write(QString::fromLatin1(kRefreshTokenKey), refreshToken);
      co_await storage.write(QString::fromLatin1(kUserDataKey), userText);
    } catch (...) {
      debugLog(QStringLiteral("Secure storage write failed after social login success: ") + currentErrorText());
    }
    if (!self) co_return false;
    debugLog(QStringLiteral("Social login successful for user: ") + getUserEmail().value_or(QStringLiteral("null")));
    if (isNewUser) debugLog(QStringLiteral("New user created via social login"));
    debugLog(QStringLiteral("AuthService: About to notify listeners - isAuthenticated: ") +
             (authenticated_ ? QStringLiteral("true") : QStringLiteral("false")));
    notifyListeners();
    debugLog(QStringLiteral("AuthService: Listeners notified"));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    debugLog(QStringLiteral("Error handling social login success: ") + errorText(failure));
    co_return false;
  }
  co_return true;
}

}  // namespace scrivo
