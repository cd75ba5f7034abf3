#include "ui/backend_home_page/home_notice.h"

#include <QPointer>
#include <QUrl>
#include <optional>

#include "config/app_config.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "services/api_service.h"
#include "services/app_notification_service.h"
#include "services/auth_session.h"
#include "ui/backend_home_page/backend_home_page_controller.h"
#include "ui/backend_home_page/notification_html.h"
#include "utils/completion.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {
namespace {

const QString kLastSeenNotification = QStringLiteral("last_seen_app_notification");

// The opener may ask the desktop for a mail program first: nothing of the notice is used after it.
QCoro::Task<> openLink(UrlOpener* opener, QUrl target) {
  QCoro::Task<bool> opening = opener->openUrl(std::move(target));
  co_await std::move(opening);
}

// The notification fetch carries no identity, so its answer has no say over the session: a 401
// fails the check and neither refreshes the tokens nor signs the user out.
class NoIdentitySession : public AuthSession {
 public:
  bool isAuthenticated() const override { return false; }
  QCoro::Task<std::optional<QString>> getAccessToken() override { co_return std::nullopt; }
  QCoro::Task<bool> refreshToken() override { co_return false; }
  QCoro::Task<> signOut() override { co_return; }
};

}  // namespace

HomeNotice::HomeNotice(BackendHomePageController& page) : QObject(&page), page_(page) {}

void HomeNotice::end() {
  if (closed_) closed_->complete();
}


void HomeNotice::checkForNotificationsOnStart() {
  if (checking_) return;
  checking_ = true;
  // This object dies with its page, so the page's guard covers it too.
  page_.afterNextFrame([this] { runDetached(runNotificationCheck(), QStringLiteral("Notification check failed")); },
                       [this] { checking_ = false; });
}

QCoro::Task<> HomeNotice::runNotificationCheck() {
  QPointer<HomeNotice> self(this);
  try {
    std::optional<AppNotification> found;
    if (page_.services().fetchNotification) {
      auto fetch = page_.services().fetchNotification();
      std::optional<AppNotification> fetched = co_await fetch;
      found = fetched;
    } else {
      NoIdentitySession noIdentity;
      AppNotificationService service{ApiService(noIdentity)};
      std::optional<AppNotification> fetched = co_await service.fetchActiveNotification();
      found = fetched;
    }
    if (!self) co_return;
    if (found && self->page_.isShown() && self->page_.services().preferences) {
      const AppNotification notification = *found;
      const QString mark = notification.id + QLatin1Char(':') +
                           notification.publishedAt.value_or(notification.updatedAt.value_or(QString()));
      if (self->page_.services().preferences->getString(kLastSeenNotification) != mark) {
        QVariantList parts;
        for (const MacNotificationPart& part :
             prepareNotificationParts(notification.htmlContent, AppConfig::websiteUrl())) {
          if (part.kind == MacNotificationPart::Kind::Html)
            parts.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("html")},
                                     {QStringLiteral("html"), part.html}});
          else
            parts.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("video")},
                                     {QStringLiteral("src"), part.src},
                                     {QStringLiteral("poster"), part.poster.value_or(QString())}});
        }
        auto closed = std::make_shared<Completion>();
        self->closed_ = closed;
        self->notification_ = {{QStringLiteral("title"), notification.title}, {QStringLiteral("parts"), parts}};
        Q_EMIT self->notificationChanged();
        co_await *closed;
        if (!self) co_return;
        // Stored only once the dialog is closed: ended while open, it shows again at the next start.
        if (self->page_.isShown()) self->page_.services().preferences->setString(kLastSeenNotification, mark);
      }
    }
  } catch (...) {
    debugLog(QStringLiteral("Notification check failed: ") + currentError());
  }
  if (self) self->checking_ = false;
}

void HomeNotice::closeNotification() {
  if (!closed_) return;
  auto closed = std::move(closed_);
  notification_.clear();
  Q_EMIT notificationChanged();
  closed->complete();
}

QString HomeNotice::notificationHtml(const QString& html, const QColor& linkColor) {
  return withNotificationLinkColor(html, linkColor);
}

bool HomeNotice::handleNotificationLink(const QString& url) {
  const std::optional<QString> target = notificationLinkTarget(url, AppConfig::websiteUrl());
  if (!target) return false;
  if (page_.services().opener)
    runDetached(openLink(page_.services().opener, QUrl(*target, QUrl::StrictMode)), QStringLiteral("Open link failed"));
  return true;
}

}  // namespace scrivo
