#include "services/oauth_protocol_service.h"

#include <QUrl>

#include "platform/platform.h"
#include "services/desktop_callback_events.h"
#include "services/social_auth_service.h"
#include "utils/debug_log.h"
#include "utils/desktop_window_activation.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {

namespace {

const QLatin1String kScheme("scrivo://");

bool deletionCheckRuns(const QPointer<SocialAuthService>& socialAuth) {
  return socialAuth && socialAuth->accountDeletionVerificationInProgress();
}

}  // namespace

OauthProtocolService& OauthProtocolService::instance() {
  static OauthProtocolService service;
  return service;
}

void OauthProtocolService::resetForTesting() {
  OauthProtocolService& service = instance();
  service.urlSubscription_.reset();
  service.registered_ = false;
  service.initialUrlDrained_ = false;
  service.socialAuth_.clear();
  service.pendingUrls_.clear();
}

QCoro::Task<> OauthProtocolService::registerIfSupported() {
  if (registered_) co_return;
  try {
    UrlSchemeSource& source = Platform::get<UrlSchemeSource>();
    co_await source.registerScheme();
    registered_ = true;
    debugLog(QStringLiteral("Registered scrivo:// URL scheme for OAuth handoff"));
  } catch (...) {
    debugLog(QStringLiteral("OAuth protocol registration failed: ") + describeCurrentException(std::current_exception()));
  }
}

QCoro::Task<> OauthProtocolService::attach(SocialAuthService* socialAuth) {
  socialAuth_ = socialAuth;
  const QPointer<SocialAuthService> attached(socialAuth);
  co_await drainInitialUrl(attached);
  const QStringList queued = pendingUrls_;
  pendingUrls_.clear();
  for (const QString& url : queued) {
    co_await handleScrivoUrl(attached, url);
  }
  urlSubscription_.reset();
  if (!Platform::has<UrlSchemeSource>() || socialAuth_.data() != attached.data()) co_return;
  try {
    urlSubscription_ = Platform::get<UrlSchemeSource>().subscribe([attached](std::optional<QString> url) {
      if (!url || url->isEmpty()) return;
      runDetached(handleScrivoUrl(attached, *url), QStringLiteral("OAuth protocol URL handling failed"));
    });
  } catch (...) {
    debugLog(QStringLiteral("OAuth protocol URL stream failed: ") + describeCurrentException(std::current_exception()));
  }
}

QCoro::Task<> OauthProtocolService::drainInitialUrl(QPointer<SocialAuthService> socialAuth) {
  if (initialUrlDrained_) co_return;
  initialUrlDrained_ = true;
  std::optional<QString> initial;
  try {
    UrlSchemeSource& source = Platform::get<UrlSchemeSource>();
    initial = co_await source.initialUrl();
  } catch (...) {
    debugLog(QStringLiteral("getInitialUrl failed: ") + describeCurrentException(std::current_exception()));
  }
  if (!initial || initial->isEmpty()) co_return;
  co_await handleScrivoUrl(socialAuth, *initial);
}

void OauthProtocolService::dispatchExternalScrivoUrl(const QString& url) {
  if (!url.startsWith(kScheme)) return;
  if (!socialAuth_) {
    pendingUrls_.append(url);
    return;
  }
  runDetached(handleScrivoUrl(socialAuth_, url), QStringLiteral("OAuth protocol URL handling failed"));
}

void OauthProtocolService::dispose() {
  urlSubscription_.reset();
  socialAuth_.clear();
  pendingUrls_.clear();
}

std::optional<QString> OauthProtocolService::toHttpFormForParser(const QString& url) {
  const QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid()) return std::nullopt;
  const QString path = parsed.path(QUrl::FullyEncoded);
  QString form = QStringLiteral("http://127.0.0.1") + (path.isEmpty() ? QStringLiteral("/") : path);
  if (parsed.hasQuery()) form += QLatin1Char('?') + parsed.query(QUrl::FullyEncoded);
  return form;
}

QCoro::Task<> OauthProtocolService::handleScrivoUrl(QPointer<SocialAuthService> socialAuth, QString url) {
  if (!url.startsWith(kScheme)) co_return;
  if (url.size() > kMaxUrlLength) {
    debugLog(QStringLiteral("OAuth protocol URL ignored: longer than ") + QString::number(kMaxUrlLength) +
             QStringLiteral(" characters"));
    co_return;
  }
  const QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid()) {
    debugLog(QStringLiteral("OAuth protocol URL could not be parsed"));
    co_return;
  }
  const QString host = parsed.host();
  const QString route = host.isEmpty() ? parsed.path(QUrl::FullyDecoded).section(QLatin1Char('/'), 1, 1) : host;

  if (route == QLatin1String("reset-password")) {
    if (!deletionCheckRuns(socialAuth)) {
      const QString reason = QStringLiteral("oauth-protocol");
      co_await bringDesktopWindowToFront(reason);
    }
    const std::optional<QString> token =
        SocialAuthService::queryValue(parsed.query(QUrl::FullyEncoded), QStringLiteral("token"));
    DesktopCallbackEvents::notifyPasswordReset(token.value_or(QString()));
    const QString reason = QStringLiteral("password-reset-protocol");
    co_await bringDesktopWindowToFront(reason);
    co_return;
  }

  if (!socialAuth) co_return;
  const std::optional<QString> loopbackForm = toHttpFormForParser(url);
  if (!loopbackForm) co_return;
  const QString path = parsed.path(QUrl::FullyEncoded);
  debugLog(QStringLiteral("OAuth protocol URL received: http://127.0.0.1") + (path.isEmpty() ? QStringLiteral("/") : path) +
           (parsed.hasQuery() ? QStringLiteral("?<redacted>") : QString()));
  // A link that no sign-in of ours waits for (no flow, or another state) raises nothing.
  if (socialAuth->isCallbackOfPendingFlow(*loopbackForm) && !deletionCheckRuns(socialAuth)) {
    const QString reason = QStringLiteral("oauth-protocol");
    co_await bringDesktopWindowToFront(reason);
    if (!socialAuth) co_return;
  }
  const SocialAuthService::CallbackOutcome outcome = co_await socialAuth->receiveOAuthCallback(*loopbackForm);
  if (!socialAuth) co_return;
  if (outcome != SocialAuthService::CallbackOutcome::Ignored && !deletionCheckRuns(socialAuth)) {
    const QString reason = QStringLiteral("oauth-protocol-done");
    co_await bringDesktopWindowToFront(reason);
  }
}

}  // namespace scrivo
