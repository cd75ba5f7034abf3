#include "services/email_reply_settings_service.h"

#include <QPointer>

#include "config/app_config.h"
#include "platform/preferences.h"
#include "services/request_headers.h"
#include "utils/json_util.h"
#include "utils/debug_log.h"
#include "utils/errors.h"

namespace scrivo {
namespace {
const QString kPreferenceKey = QStringLiteral("email_reply_style");
const QString kPath = QStringLiteral("/email-settings/style");

}  // namespace

EmailReplySettingsService::EmailReplySettingsService(AuthSession& session, QObject* parent)
    : QObject(parent), session_(session) {}

QCoro::Task<> EmailReplySettingsService::initialize() {
  QPointer<EmailReplySettingsService> self(this);
  try {
    emailReplyStyle_ = preferences().getString(kPreferenceKey).value_or(QString());
    if (session_.isAuthenticated()) {
      co_await fetchFromServer();
      if (!self) co_return;
    }
  } catch (...) {
    debugLog(QStringLiteral("Failed to load email reply style: ") + currentError());
  }
  if (!self) co_return;
  isLoaded_ = true;
  Q_EMIT changed();
}

QCoro::Task<HttpResponse> EmailReplySettingsService::sendWithAuth(QByteArray method, QByteArray body) {
  QPointer<EmailReplySettingsService> self(this);
  const QUrl url(AppConfig::apiBaseUrl() + kPath);
  const std::optional<QString> token = co_await session_.getAccessToken();
  HttpResponse response = co_await AppHttp::client().send(method, url, jsonHeaders(token), body);
  if (!self || response.statusCode != 401) co_return response;
  const bool refreshed = co_await session_.refreshToken();
  if (!self || !refreshed) co_return response;
  const std::optional<QString> renewed = co_await session_.getAccessToken();
  co_return co_await AppHttp::client().send(method, url, jsonHeaders(renewed), body);
}

QCoro::Task<> EmailReplySettingsService::fetchFromServer() {
  QPointer<EmailReplySettingsService> self(this);
  const quint64 generation = generation_;
  try {
    const HttpResponse response = co_await sendWithAuth(method::get, {});
    if (!self) co_return;
    if (!isSuccessStatus(response.statusCode)) {
      debugLog(QStringLiteral("Failed to fetch email reply style: ") + QString::number(response.statusCode));
      co_return;
    }
    const Json reply = parseJsonObject(response.body);
    if (!isTrue(member(reply, "success"))) co_return;
    if (generation != generation_) co_return;
    emailReplyStyle_ = textFormOf(reply, "email_reply_style").value_or(QString());
    // A sign-out clears the loaded mark; the first fetch for the next user sets it again, so the
    // style page never saves over a style it has not shown.
    isLoaded_ = true;
    Q_EMIT changed();
    storePreference();
  } catch (...) {
    debugLog(QStringLiteral("Failed to fetch email reply style: ") + currentError());
  }
}

void EmailReplySettingsService::storePreference() { preferences().setString(kPreferenceKey, emailReplyStyle_); }

QCoro::Task<bool> EmailReplySettingsService::updateReplyStyle(QString text) {
  QPointer<EmailReplySettingsService> self(this);
  const QString style = text.trimmed();
  emailReplyStyle_ = style;
  Q_EMIT changed();
  try {
    storePreference();
  } catch (...) {
    debugLog(QStringLiteral("Failed to save email reply style: ") + currentError());
  }
  if (!session_.isAuthenticated()) co_return false;
  bool taken = false;
  try {
    const QByteArray body = toBody(Json{{"email_reply_style", style.toStdString()}});
    const HttpResponse response = co_await sendWithAuth(method::put, body);
    if (!self) co_return false;
    taken = isSuccessStatus(response.statusCode);
    if (taken) {
      co_await fetchFromServer();
    } else {
      debugLog(QStringLiteral("Failed to update email reply style: ") + QString::number(response.statusCode));
    }
  } catch (...) {
    debugLog(QStringLiteral("Failed to update email reply style: ") + currentError());
  }
  co_return taken;
}

void EmailReplySettingsService::clear() {
  ++generation_;
  emailReplyStyle_.clear();
  isLoaded_ = false;
  Q_EMIT changed();
}

}  // namespace scrivo
