#include "desktop_url_opener.h"

#include <QDesktopServices>
#include <QProcess>

#include "utils/debug_log.h"

namespace scrivo::linux_platform {
namespace {
// What a log line may show of a URL: no user name or password, no query, no fragment (tokens and
// codes travel there).
QString loggable(const QUrl& url) {
  return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

// xdg-open hands a mailto URL to nothing and still succeeds when no mail program is set: ask the
// desktop first (a short script reading mimeapps.list, so waiting for it on a click is fine).
bool hasMailHandler() {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
  if (!query.waitForFinished(3000)) {
    query.kill();
    query.waitForFinished(1000);
    return false;
  }
  return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}
}  // namespace

bool DesktopUrlOpener::isAllowed(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return !url.host().isEmpty();
  return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

bool DesktopUrlOpener::openUrl(const QUrl& url) {
  if (!isAllowed(url)) {
    debugLog(QStringLiteral("Refused to open a URL that is not https or mailto: ") + loggable(url));
    return false;
  }
  if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0 && !hasMailHandler()) {
    debugLog(QStringLiteral("No program handles mailto URLs"));
    return false;
  }
  if (!QDesktopServices::openUrl(url)) {
    debugLog(QStringLiteral("No program opened the URL: ") + loggable(url));
    return false;
  }
  return true;
}

}  // namespace scrivo::linux_platform
