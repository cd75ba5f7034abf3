#include "services/backend_ai_service.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <cmath>

#include "config/app_config.h"
#include "utils/debug_log.h"
#include "utils/trace.h"

namespace scrivo {
namespace {

std::string str(const QString& text) { return text.toStdString(); }

// Form encoding of one query value: percent-encoded, a blank as "+".
QString formEncode(const QString& value) {
  return QString::fromLatin1(QUrl::toPercentEncoding(value).replace("%20", "+"));
}

// A custom hotkey id goes into the URL path as one segment; separators and ".." are refused.
QString hotkeyPathSegment(const QString& id) {
  if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\')) || id.contains(QStringLiteral("..")))
    throw Exception(QStringLiteral("Invalid custom hotkey id"));
  return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString isoDateTime(const QDateTime& value) {
  if (value.timeSpec() == Qt::UTC) return value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
  return value.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString replyMessage(const Json& reply, const QString& fallback) {
  return textFormOf(reply, "message").value_or(fallback);
}

QString outputText(const Json& reply) {
  const Json& output = member(member(reply, "data"), "output_text");
  if (!output.is_string()) throw TypeError(jsonKindName(output), QStringLiteral("a text"));
  return jsonText(output);
}

const QString kNotSignedIn = QStringLiteral("User not authenticated");

// The backend's character limit; anything but a number in 1..10,000,000 counts as absent.
int maxCharsOr10000(double limit) { return limit >= 1 && limit <= 10'000'000 ? static_cast<int>(limit) : 10000; }
}  // namespace

InputTooLongException::InputTooLongException(int maxChars)
    : ScrivoError(QStringLiteral("max %1 characters").arg(maxChars)), maxChars_(maxChars) {}

QString InputTooLongException::toString() const {
  return QStringLiteral("InputTooLongException: max %1 characters").arg(maxChars_);
}

BackendAIService::BackendAIService(AuthSession& session, QObject* parent) : QObject(parent), session_(session) {}

QString BackendAIService::transformationTypeFor(const QString& instruction) {
  const QString lower = instruction.toLower();
  if (lower.contains(QStringLiteral("email")) || lower.contains(QStringLiteral("reply"))) return QStringLiteral("email_reply");
  if (lower.contains(QStringLiteral("summarize")) || lower.contains(QStringLiteral("bullet"))) return QStringLiteral("summarize");
  if (lower.contains(QStringLiteral("explain")) || lower.contains(QStringLiteral("simple"))) return QStringLiteral("explain");
  return QStringLiteral("rewrite");
}

QUrl BackendAIService::endpoint(const QString& pathAndQuery) const {
  const QString base = AppConfig::apiBaseUrl();
  debugLog(QStringLiteral("BackendAIService using URL: ") + base);
  return QUrl(base + pathAndQuery);
}

QCoro::Task<HttpResponse> BackendAIService::send(QByteArray method, QString pathAndQuery, QByteArray body,
                                                 std::optional<int> timeoutMs) {
  const QUrl url = endpoint(pathAndQuery);
  const std::optional<QString> token = co_await session_.getAccessToken();
  const HttpHeaders headers = jsonHeaders(token);
  traceMark("request sent");
  HttpResponse response = co_await AppHttp::client().send(method, url, headers, body, timeoutMs);
  traceMark("answer received");
  co_return response;
}

QCoro::Task<Json> BackendAIService::handleResponse(HttpResponse response) {
  Json reply = parseJsonObject(response.body);
  const int status = response.statusCode;
  if (status == 401) {
    const bool refreshed = co_await session_.refreshToken();
    throw Exception(refreshed ? QStringLiteral("Token expired, please retry") : QStringLiteral("Authentication failed"));
  }
  Json read = readReply(status, std::move(reply));
  co_return read;
}

Json BackendAIService::readReply(int status, Json reply) {
  if (status == 400) {
    if (member(reply, "code") == Json("input_too_long")) {
      const Json& maxChars = member(reply, "maxChars");
      throw InputTooLongException(maxChars.is_number() ? maxCharsOr10000(std::trunc(maxChars.get<double>())) : 10000);
    }
    const QString text = textFormOf(reply, "message").value_or(QString());
    if (text.toLower().contains(QStringLiteral("too long"))) {
      static const QRegularExpression pattern(QStringLiteral("max (\\d+)"));
      const QRegularExpressionMatch match = pattern.match(text);
      bool ok = false;
      const int limit = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
      throw InputTooLongException(ok ? maxCharsOr10000(limit) : 10000);
    }
  }
  if (status >= 200 && status <= 299) return reply;
  QString message = replyMessage(reply, QStringLiteral("Request failed"));
  if (const std::optional<QString> error = textFormOf(reply, "error"))
    message += QStringLiteral(" (") + *error + QLatin1Char(')');
  throw Exception(message);
}

void BackendAIService::notifyListeners() {
  try {
    Q_EMIT changed();
  } catch (...) {
    debugLog(QStringLiteral("Error notifying listeners: ") + currentError());
  }
}

void BackendAIService::announceHotkeys(const std::vector<CustomHotkey>& records) {
  if (onCustomHotkeysChanged) onCustomHotkeysChanged(records);
}

// ---- transformation and custom hotkey runs ----

QCoro::Task<QString> BackendAIService::transformText(QString instruction, QString inputText,
                                                     std::optional<QString> emailReplySentiment,
                                                     std::optional<QString> emailReplyStyle, Callback onFailure,
                                                     Callback onSuccess) {
  if (!session_.isAuthenticated()) throw Exception(kNotSignedIn);
  QCoro::Task<QString> request = requestTransform(instruction, inputText, emailReplySentiment, emailReplyStyle, onSuccess);
  const Attempt<QString> run = co_await attempt(std::move(request));
  if (!run.failed()) co_return *run.value;
  co_await afterFailedRun(run, onFailure, QStringLiteral("AI transformation error: "));
  if (run.raised<SocketException>())
    throw Exception(QStringLiteral("Cannot connect to server. Please check your internet connection and ensure the server is running."));
  if (run.raised<TimeoutException>())
    throw Exception(QStringLiteral("Server request timed out. The server may be slow or overloaded. Please try again."));
  if (run.raised<HandshakeException>()) throw Exception(QStringLiteral("SSL connection failed. Please check your network settings."));
  throw Exception(QStringLiteral("Failed to transform text: ") + run.error());
}

QCoro::Task<QString> BackendAIService::requestTransform(QString instruction, QString inputText,
                                                        std::optional<QString> emailReplySentiment,
                                                        std::optional<QString> emailReplyStyle, Callback onSuccess) {
  QPointer<BackendAIService> self(this);
  const QString type = transformationTypeFor(instruction);
  Json body{{"inputText", str(inputText)}, {"transformationType", str(type)}, {"model", "gpt-4o-mini"}};
  if (type == QStringLiteral("email_reply")) {
    if (emailReplyStyle && !emailReplyStyle->trimmed().isEmpty()) body["email_style"] = str(emailReplyStyle->trimmed());
    if (emailReplySentiment && !emailReplySentiment->trimmed().isEmpty())
      body["email_sentiment"] = str(emailReplySentiment->trimmed());
  }
  const HttpResponse response = co_await send(method::post, QStringLiteral("/ai/transform"), toBody(body), kTransformTimeoutMs);
  const Json reply = co_await handleResponse(response);
  if (!isTrue(member(reply, "success"))) throw Exception(replyMessage(reply, QStringLiteral("AI transformation failed")));
  if (onSuccess) co_await onSuccess();
  if (self) notifyListeners();
  co_return outputText(reply);
}

QCoro::Task<QString> BackendAIService::executeCustomHotkey(QString hotkeyId, QString inputText, Callback onFailure,
                                                           Callback onSuccess) {
  if (!session_.isAuthenticated()) throw Exception(kNotSignedIn);
  QCoro::Task<QString> request = requestCustomHotkey(hotkeyId, inputText, onSuccess);
  const Attempt<QString> run = co_await attempt(std::move(request));
  if (!run.failed()) co_return *run.value;
  co_await afterFailedRun(run, onFailure, QStringLiteral("Custom hotkey execution error: "));
  throw Exception(QStringLiteral("Failed to execute custom hotkey: ") + run.error());
}

QCoro::Task<QString> BackendAIService::requestCustomHotkey(QString hotkeyId, QString inputText, Callback onSuccess) {
  const Json body{{"hotkeyId", str(hotkeyId)}, {"clipboardText", str(inputText)}};
  const HttpResponse response = co_await send(method::post, QStringLiteral("/ai/custom-hotkey"), toBody(body));
  const Json reply = co_await handleResponse(response);
  if (!isTrue(member(reply, "success"))) throw Exception(replyMessage(reply, QStringLiteral("Custom hotkey execution failed")));
  if (onSuccess) co_await onSuccess();
  co_return outputText(reply);
}

QCoro::Task<> BackendAIService::afterFailedRun(Attempt<QString> run, Callback onFailure, QString logLead) {
  if (run.raised<InputTooLongException>()) std::rethrow_exception(run.exception);
  if (onFailure) co_await onFailure();
  debugLog(logLead + run.error());
}

// ---- custom hotkeys ----

QCoro::Task<> BackendAIService::fetchCustomHotkeys() {
  if (!session_.isAuthenticated()) co_return;
  QPointer<BackendAIService> self(this);
  try {
    const HttpResponse response = co_await send(method::get, QStringLiteral("/hotkeys"));
    if (!self) co_return;
    const Json reply = co_await handleResponse(response);
    if (!self || !isTrue(member(reply, "success"))) co_return;
    HotkeyList list = readCustomHotkeyList(member(reply, "data"));
    customHotkeys_ = std::move(list.records);
    defaultHotkeys_ = std::move(list.defaults);
    notifyListeners();
    debugLog(QStringLiteral("Fetched custom hotkeys: ") + QString::number(customHotkeys_.size()));
    for (const CustomHotkey& hotkey : customHotkeys_)
      debugLog(QStringLiteral("Hotkey ") + hotkey.id + QStringLiteral(": ") + hotkey.keyCombination.value_or(QStringLiteral("null")) +
               QStringLiteral(" active=") + (hotkey.isActive ? QStringLiteral("true") : QStringLiteral("false")));
    if (onCustomHotkeysChanged) {
      std::vector<CustomHotkey> active;
      for (const CustomHotkey& hotkey : customHotkeys_)
        if (hotkey.isActive) active.push_back(hotkey);
      announceHotkeys(active);
    }
  } catch (...) {
    debugLog(QStringLiteral("Error fetching custom hotkeys: ") + currentError());
  }
}

Json BackendAIService::HotkeyFields::toBody() const {
  return Json{{"name", str(name)},
              {"key_combination", str(keyCombination)},
              {"prompt_template", str(promptTemplate)},
              {"action_type", str(actionType)},
              {"settings", settings}};
}

QCoro::Task<Json> BackendAIService::editCustomHotkey(HotkeyEdit edit) {
  if (!session_.isAuthenticated()) throw Exception(kNotSignedIn);
  const bool creating = edit.verb == QLatin1String("create");
  try {
    QString path = QStringLiteral("/hotkeys");
    if (edit.id) path += QLatin1Char('/') + hotkeyPathSegment(*edit.id) + edit.pathSuffix;
    const HttpResponse response = co_await send(edit.method, path, edit.body);
    const Json reply = co_await handleResponse(response);
    if (creating) debugLog(QStringLiteral("Create custom hotkey response received"));
    if (!isTrue(member(reply, "success")))
      throw Exception(replyMessage(reply, QStringLiteral("Failed to %1 custom hotkey").arg(edit.verb)));
    co_await fetchCustomHotkeys();
    co_return reply;
  } catch (...) {
    const QString error = currentError();
    const QString capitalised = edit.verb.left(1).toUpper() + edit.verb.mid(1);
    debugLog(capitalised + QStringLiteral(" custom hotkey error: ") + error);
    // The server's own message reaches the editor bare when creating.
    const qsizetype marker = error.lastIndexOf(QStringLiteral("Exception: "));
    if (creating && error.contains(QStringLiteral("Exception:")) && marker >= 0)
      throw Exception(error.mid(marker + QStringLiteral("Exception: ").size()));
    throw Exception(QStringLiteral("Failed to %1 custom hotkey: ").arg(edit.verb) + error);
  }
}

QCoro::Task<std::optional<Json>> BackendAIService::createCustomHotkey(HotkeyFields fields) {
  const HotkeyEdit edit{QStringLiteral("create"), method::post, std::nullopt, {}, toBody(fields.toBody())};
  const Json reply = co_await editCustomHotkey(edit);
  const Json& data = member(reply, "data");
  if (data.is_null()) {
    debugLog(QStringLiteral("Warning: Backend returned null data for created hotkey"));
    co_return std::nullopt;
  }
  co_return data;
}

QCoro::Task<Json> BackendAIService::updateCustomHotkey(QString id, HotkeyFields fields) {
  const HotkeyEdit edit{QStringLiteral("update"), method::put, id, {}, toBody(fields.toBody())};
  const Json reply = co_await editCustomHotkey(edit);
  co_return member(reply, "data");
}

QCoro::Task<bool> BackendAIService::deleteCustomHotkey(QString id) {
  const HotkeyEdit edit{QStringLiteral("delete"), method::del, id, {}, {}};
  co_await editCustomHotkey(edit);
  co_return true;
}

QCoro::Task<bool> BackendAIService::toggleCustomHotkey(QString id) {
  const HotkeyEdit edit{QStringLiteral("toggle"), method::patch, id, QStringLiteral("/toggle"), {}};
  co_await editCustomHotkey(edit);
  co_return true;
}

// ---- history ----

QCoro::Task<BackendAIService::ActivityPage> BackendAIService::fetchActivityHistory(int page, QString searchText,
                                                                                   QString queryType,
                                                                                   std::optional<QDateTime> startDate,
                                                                                   std::optional<QDateTime> endDate) {
  if (!session_.isAuthenticated()) throw Exception(kNotSignedIn);
  QStringList query{QStringLiteral("page=") + QString::number(page), QStringLiteral("limit=20")};
  if (!searchText.trimmed().isEmpty()) query.append(QStringLiteral("q=") + formEncode(searchText.trimmed()));
  if (!queryType.trimmed().isEmpty()) query.append(QStringLiteral("queryType=") + formEncode(queryType.trimmed()));
  if (startDate) query.append(QStringLiteral("startDate=") + formEncode(isoDateTime(*startDate)));
  if (endDate) query.append(QStringLiteral("endDate=") + formEncode(isoDateTime(*endDate)));

  const HttpResponse response =
      co_await send(method::get, QStringLiteral("/ai/history?") + query.join(QLatin1Char('&')), {}, kActivityHistoryTimeoutMs);
  const Json reply = co_await handleResponse(response);
  co_return readActivityPage(reply, page);
}

BackendAIService::ActivityPage BackendAIService::readActivityPage(const Json& reply, int page) {
  const Json& history = member(reply, "history");
  const Json& pagination = member(reply, "pagination");
  if (!history.is_null() && !history.is_array()) throw TypeError(jsonKindName(history), QStringLiteral("a list"));
  if (!pagination.is_null() && !pagination.is_object())
    throw TypeError(jsonKindName(pagination), QStringLiteral("an object"));
  ActivityPage read;
  if (history.is_array()) read.items = history;
  read.page = page;
  if (const Json& value = member(pagination, "page"); !value.is_null()) {
    if (!value.is_number_integer() || value.get<qint64>() < 0 || value.get<qint64>() > INT_MAX)
      throw TypeError(jsonKindName(value), QStringLiteral("a whole number"));
    read.page = static_cast<int>(value.get<qint64>());
  }
  if (const Json& value = member(pagination, "limit"); value.is_number_integer())
    read.limit = static_cast<int>(std::clamp<qint64>(value.get<qint64>(), 0, INT_MAX));
  if (const Json& value = member(pagination, "total"); value.is_null())
    read.total = static_cast<qint64>(read.items.size());
  else if (value.is_number_integer())
    read.total = value.get<qint64>();
  read.hasMore = isTrue(member(pagination, "hasMore"));
  return read;
}

BackendAIService::HotkeyList BackendAIService::readCustomHotkeyList(const Json& data) {
  const Json& hotkeys = member(data, "hotkeys");
  const Json& defaults = member(data, "default_hotkeys");
  if (!hotkeys.is_array()) throw TypeError(jsonKindName(hotkeys), QStringLiteral("a list"));
  if (!defaults.is_array()) throw TypeError(jsonKindName(defaults), QStringLiteral("a list"));
  HotkeyList list;
  for (const Json& element : hotkeys) {
    if (!element.is_object()) throw TypeError(jsonKindName(element), QStringLiteral("an object"));
    list.records.push_back(CustomHotkey::fromJson(element));
  }
  list.defaults = defaults;
  return list;
}

QCoro::Task<> BackendAIService::fetchTransformationHistory() {
  QPointer<BackendAIService> self(this);
  try {
    const HttpResponse response =
        co_await send(method::get, QStringLiteral("/ai/history?page=1&limit=5"), {}, kHistoryProbeTimeoutMs);
    if (!self) co_return;
    const Json reply = co_await handleResponse(response);
    if (!self) co_return;
    if (isTrue(member(reply, "success"))) {
      const Json& history = member(reply, "history");
      if (!history.is_array()) throw TypeError(jsonKindName(history), QStringLiteral("a list"));
      notifyListeners();
    }
  } catch (...) {
    const QString error = currentError();
    if (error.contains(QStringLiteral("Endpoint not found")) || error.contains(QStringLiteral("404"))) {
      debugLog(QStringLiteral("Transformation history endpoint not available - skipping"));
      if (self) notifyListeners();
    } else {
      debugLog(QStringLiteral("Error fetching transformation history: ") + error);
    }
  }
}

QCoro::Task<> BackendAIService::maybeFetchCustomHotkeys() {
  if (session_.isAuthenticated()) {
    co_await fetchCustomHotkeys();
    co_return;
  }
  if (customHotkeys_.empty()) co_return;
  customHotkeys_.clear();
  announceHotkeys({});
  notifyListeners();
}

QCoro::Task<> BackendAIService::initialize() {
  if (!session_.isAuthenticated()) {
    debugLog(QStringLiteral("BackendAIService: User not authenticated, skipping initialization"));
    co_return;
  }
  QPointer<BackendAIService> self(this);
  try {
    co_await fetchTransformationHistory();
    if (!self) co_return;
    co_await maybeFetchCustomHotkeys();
  } catch (...) {
    debugLog(QStringLiteral("Error initializing BackendAIService: ") + currentError());
  }
}

void BackendAIService::clear() {
  customHotkeys_.clear();
  defaultHotkeys_ = Json::array();
  announceHotkeys({});
  notifyListeners();
}

QVariantList BackendAIService::customHotkeysForView() const {
  QVariantList list;
  for (const CustomHotkey& hotkey : customHotkeys_) list.append(toVariant(hotkey.toJson()));
  return list;
}

}  // namespace scrivo
