#include "desktop_url_opener.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <memory>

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

const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kOpenUriInterface = QStringLiteral("org.freedesktop.portal.OpenURI");
// The portal answers with a request handle at once; the browser opens afterwards.
constexpr int kPortalCallLimitMs = 10000;

QString portalName() {
#ifdef SCRIVO_TEST_SEAMS
  const QString name = qEnvironmentVariable("SCRIVO_TEST_PORTAL_NAME");
  if (!name.isEmpty()) return name;
#endif
  return QStringLiteral("org.freedesktop.portal.Desktop");
}

// A desktop session (one that names itself) whose bus runs or can start the portal. A bare session
// may have the portal installed but no desktop behind it to open anything.
bool portalOffered(const QDBusConnection& bus, const QString& name) {
  if (qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP") || !bus.isConnected() || !bus.interface()) return false;
  if (bus.interface()->isServiceRegistered(name)) return true;
  return bus.interface()->activatableServiceNames().value().contains(name);
}

// Through the desktop portal the URL travels over D-Bus: no process gets it among its arguments,
// which every local user can read (xdg-open and the browser's launcher would).
QCoro::Task<bool> openThroughPortal(QUrl url) {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  const QString name = portalName();
  if (!portalOffered(bus, name)) co_return false;
  QDBusMessage call = QDBusMessage::createMethodCall(name, kPortalPath, kOpenUriInterface, QStringLiteral("OpenURI"));
  const QVariantMap options{
      {QStringLiteral("handle_token"), QStringLiteral("scrivo%1").arg(QRandomGenerator::global()->generate())}};
  call << QString() << url.toString(QUrl::FullyEncoded) << options;
  auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(call, kPortalCallLimitMs));
  if (!watcher->isFinished()) co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
  const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
  if (reply.isError()) {
    debugLog(QStringLiteral("The desktop portal did not open the URL (") + reply.error().name() +
             QStringLiteral("); trying xdg-open"));
    co_return false;
  }
  co_return true;
}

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
  const bool byPortal = co_await openThroughPortal(url);
  if (byPortal) co_return true;
  if (!QDesktopServices::openUrl(url)) {
    debugLog(QStringLiteral("No program opened the URL: ") + loggable(url));
    co_return false;
  }
  co_return true;
}

}  // namespace scrivo::linux_platform
