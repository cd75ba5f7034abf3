#include "desktop_url_opener.h"

#include <QDesktopServices>

#include "utils/debug_log.h"

namespace scrivo::linux_platform {
namespace {
// By its path: no tool comes from PATH.
const QString kXdgMime = QStringLiteral("/usr/bin/xdg-mime");
// xdg-mime is a shell script that may start the desktop's own query tool; past this, no handler.
constexpr int kMailHandlerQueryLimitMs = 3000;

// What a log line may show of a URL: no user name or password, no query, no fragment (tokens and
// codes travel there).
QString loggable(const QUrl& url) {
  return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

bool isMailto(const QUrl& url) { return url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0; }

bool namesAHandler(const ProcessResult& result) {
  return result.started && !result.timedOut && !result.crashed && result.exitCode == 0 &&
         !result.standardOutput.trimmed().isEmpty();
}
}  // namespace

DesktopUrlOpener::DesktopUrlOpener(std::shared_ptr<ProcessRunner> runner) : runner_(std::move(runner)) {}

bool DesktopUrlOpener::isAllowed(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return !url.host().isEmpty();
  return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

QCoro::Task<bool> DesktopUrlOpener::openUrl(QUrl url) {
  if (!isAllowed(url)) {
    debugLog(QStringLiteral("Refused to open a URL that is not https or mailto: ") + loggable(url));
    co_return false;
  }
  if (isMailto(url)) {
    // xdg-open hands a mailto URL to nothing and still succeeds when no mail program is set: ask the
    // desktop first. The runner is shared, so it outlives this opener while the query runs.
    const std::shared_ptr<ProcessRunner> runner = runner_;
    const QStringList arguments{QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")};
    QCoro::Task<ProcessResult> query = runner->run(kXdgMime, arguments, kMailHandlerQueryLimitMs);
    const ProcessResult result = co_await std::move(query);
    if (!namesAHandler(result)) {
      debugLog(QStringLiteral("No program handles mailto URLs"));
      co_return false;
    }
  }
  if (!QDesktopServices::openUrl(url)) {
    debugLog(QStringLiteral("No program opened the URL: ") + loggable(url));
    co_return false;
  }
  co_return true;
}

}  // namespace scrivo::linux_platform
