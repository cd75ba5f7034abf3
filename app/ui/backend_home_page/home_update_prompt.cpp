#include "ui/backend_home_page/home_update_prompt.h"

#include <QPointer>
#include <QUrl>

#include "platform/url_opener.h"
#include "services/auth_service.h"
#include "services/message_bars.h"
#include "ui/backend_home_page/backend_home_page_controller.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {
namespace {
QString updateDialogText(const AppUpdateResult& result) {
  QString text = QStringLiteral("Version ") + result.version.value_or(QString()) + QStringLiteral(" is available.");
  if (result.notes && !result.notes->isEmpty()) text += QStringLiteral("\n\n") + *result.notes;
  return text;
}

// The store page, when its address is an https URL.
std::optional<QUrl> storeUri(const std::optional<QString>& storeUrl) {
  if (!storeUrl) return std::nullopt;
  const QUrl uri(storeUrl->trimmed(), QUrl::StrictMode);
  if (!uri.isValid() || uri.scheme() != QLatin1String("https") || uri.host().isEmpty()) return std::nullopt;
  return uri;
}
}  // namespace

HomeUpdatePrompt::HomeUpdatePrompt(BackendHomePageController& page) : QObject(&page), page_(page) {}

void HomeUpdatePrompt::start() {
  timer_ = clock().repeating(kUpdateTickMs, [this] {
    if (page_.isShown()) checkForUpdatesOnStart();
  });
}

void HomeUpdatePrompt::stop() { timer_.reset(); }

std::unique_ptr<AppUpdateService> HomeUpdatePrompt::makeUpdateService() const {
  if (page_.services().makeUpdateService) return page_.services().makeUpdateService();
  return std::make_unique<AppUpdateService>(*page_.services().auth);
}

void HomeUpdatePrompt::checkForUpdatesOnStart() {
  if (checking_) return;
  checking_ = true;
  // This object dies with its page, so the page's guard covers it too.
  page_.afterNextFrame([this] { runDetached(runUpdateCheck(), QStringLiteral("Update check failed")); },
                       [this] { checking_ = false; });
}

QCoro::Task<> HomeUpdatePrompt::runUpdateCheck() {
  QPointer<HomeUpdatePrompt> self(this);
  const qint64 now = clock().nowMs();
  if (lastCheckAt_ && now - *lastCheckAt_ < kMinUpdateSpacingMs) {
    checking_ = false;
    co_return;
  }
  lastCheckAt_ = now;
  debugLog(QStringLiteral("BackendHomePage: running update check..."));
  std::shared_ptr<AppUpdateService> service = makeUpdateService();
  if (!service) {
    checking_ = false;
    co_return;
  }
  const AppUpdateResult result = co_await service->checkForUpdates();
  if (!self) co_return;
  if (!self->page_.isShown()) {
    self->checking_ = false;
    co_return;
  }
  debugLog(QStringLiteral("BackendHomePage: update check completed (available=") +
           (result.updateAvailable ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(", version=") +
           result.version.value_or(QStringLiteral("null")) + QStringLiteral(", channel=") +
           result.updateChannel.value_or(QStringLiteral("null")) + QLatin1Char(')'));
  try {
    if (result.updateAvailable && result.storeUrl) {
      co_await self->handleStoreUpdate(result);
    } else if (result.updateAvailable && result.downloadUrl) {
      co_await self->handleDirectDownloadUpdate(result, service);
    }
  } catch (...) {
    debugLog(QStringLiteral("Update check failed: ") + currentError());
  }
  if (self) self->checking_ = false;
}


QCoro::Task<> HomeUpdatePrompt::handleStoreUpdate(AppUpdateResult result) {
  QPointer<HomeUpdatePrompt> self(this);
  const std::optional<QUrl> uri = storeUri(result.storeUrl);
  if (!uri) {
    debugLog(QStringLiteral("Update available but storeUrl is invalid: ") + result.storeUrl.value_or(QString()));
    co_return;
  }
  if (result.isMandatory) {
    pending_ = result;
    mandatory_ = true;
    Q_EMIT changed();
    openStoreUrl(uri->toString(QUrl::FullyEncoded));
    co_return;
  }
  if (pending_) co_return;
  HomeQuestion request;
  request.kind = QStringLiteral("storeUpdate");
  request.title = QStringLiteral("Update Available");
  request.text = updateDialogText(result);
  request.no = QStringLiteral("Later");
  request.yes = QStringLiteral("Open Store");
  request.dismissible = true;
  const bool open = co_await page_.askDialog(request);
  if (!self || !self->page_.isShown()) co_return;
  if (open) {
    self->openStoreUrl(uri->toString(QUrl::FullyEncoded));
  } else {
    self->pending_ = result;
    Q_EMIT self->changed();
  }
}

namespace {
// Nothing of the prompt is used once the opener answers: the page may be gone by then.
QCoro::Task<> openStore(UrlOpener* opener, QString url) {
  bool opened = false;
  if (opener) {
    QCoro::Task<bool> opening = opener->openUrl(QUrl(url, QUrl::StrictMode));
    opened = co_await std::move(opening);
  }
  if (!opened) debugLog(QStringLiteral("Failed to open store URL: ") + url);
}
}  // namespace

void HomeUpdatePrompt::openStoreUrl(const QString& url) {
  runDetached(openStore(page_.services().opener, url), QStringLiteral("Open store URL failed"));
}

namespace {
// Nothing was downloaded when the release lacked its checksum: the message says so, instead of
// blaming a missing installer.
QString updateFailureText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const UpdateWithoutChecksum&) {
    return QStringLiteral("Could not install the update: the release has no SHA-256 checksum to check it against "
                          "\u2014 try again later or reinstall from the website.");
  } catch (...) {
    return QStringLiteral("Could not download the update. The installer may be missing on the server \u2014 try "
                          "again later or reinstall from the website.");
  }
}
}  // namespace

QCoro::Task<> HomeUpdatePrompt::handleDirectDownloadUpdate(AppUpdateResult result,
                                                                    std::shared_ptr<AppUpdateService> service) {
  QPointer<HomeUpdatePrompt> self(this);
  if (!result.isMandatory && !result.autoInstall) {
    HomeQuestion request;
    request.kind = QStringLiteral("directUpdate");
    request.title = QStringLiteral("Update Available");
    request.text = updateDialogText(result);
    request.no = QStringLiteral("Later");
    request.yes = QStringLiteral("Update Now");
    request.dismissible = true;
    const bool now = co_await page_.askDialog(request);
    if (!now) co_return;
  }
  if (!self || !self->page_.isShown()) co_return;
  try {
    const QString downloadUrl = result.downloadUrl.value_or(QString());
    const std::optional<QString> checksum = result.checksum;
    const std::optional<QString> fileName = result.fileName;
    const QString file = co_await service->downloadUpdate(downloadUrl, checksum, fileName);
    co_await service->installUpdate(file);
    co_await delay(kExitAfterInstallMs);
    if (!self) co_return;
    self->page_.exitProcess(0);
  } catch (...) {
    debugLog(QStringLiteral("Update install failed: ") + currentError());
    if (self && self->page_.isShown())
      self->page_.services().bars->post(updateFailureText(std::current_exception()), MessageBars::Long);
  }
}

QString HomeUpdatePrompt::pendingVersion() const {
  return pending_ ? pending_->version.value_or(QString()) : QString();
}

QVariant HomeUpdatePrompt::pendingNotes() const {
  if (!pending_ || !pending_->notes) return {};
  return *pending_->notes;
}

void HomeUpdatePrompt::bannerOpenStore() {
  if (!pending_) return;
  const std::optional<QUrl> uri = storeUri(pending_->storeUrl);
  if (!uri) return;
  pending_.reset();
  Q_EMIT changed();
  openStoreUrl(uri->toString(QUrl::FullyEncoded));
}

void HomeUpdatePrompt::bannerDismiss() {
  pending_.reset();
  Q_EMIT changed();
}

void HomeUpdatePrompt::overlayOpenStore() {
  if (!pending_) return;
  if (const std::optional<QUrl> uri = storeUri(pending_->storeUrl)) openStoreUrl(uri->toString(QUrl::FullyEncoded));
}

}  // namespace scrivo
