#include "services/app_update_service.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include "config/app_config.h"
#include "platform/app_info.h"
#include "services/auth_session.h"
#include "services/macos_update_installer.h"
#include "services/request_headers.h"
#include "utils/debug_log.h"
#include "utils/errors.h"
#include "utils/json_util.h"
#include "utils/macos_store_detector.h"

namespace scrivo {

using namespace Qt::StringLiterals;

namespace {

const QString kCheckPath = u"/app/version/check-public"_s;
const QString kDefaultFileName = u"update.pkg"_s;

bool isSha256Hex(const std::optional<QString>& checksum) {
  static const QRegularExpression hex(u"^[0-9A-Fa-f]{64}$"_s);
  return checksum && hex.match(*checksum).hasMatch();
}

QString messageSuffix(const QByteArray& body) {
  try {
    const Json reply = parseJson(body);
    const std::optional<QString> message = textFormOf(reply, "message");
    return message ? u": "_s + *message : QString();
  } catch (const ScrivoError&) {
    return {};
  }
}

}  // namespace

AppUpdateService::AppUpdateService(AuthSession& authService) : authService_(authService) {}

QString AppUpdateService::canonicalVersion(const QString& versionText) {
  const QString trimmed = versionText.trimmed();
  if (trimmed.isEmpty()) return u"0.0.0.0"_s;
  static const QRegularExpression digits(u"[0-9]+"_s);
  QStringList runs;
  for (auto it = digits.globalMatch(trimmed); it.hasNext() && runs.size() < 3;) runs.append(it.next().captured());
  while (runs.size() < 3) runs.append(u"0"_s);
  return runs.join(QLatin1Char('.')) + u".0"_s;
}

QString AppUpdateService::installChannel() {
  return MacosStoreDetector::isFromAppStore() ? u"store"_s : u"direct"_s;
}

QUrl AppUpdateService::resolveBackendUri(const QString& path) {
  // Appended as it is, so only a server path may come here: anything else could change the host.
  if (!path.startsWith(QLatin1Char('/'))) throw Exception(u"Update path is not a server path: "_s + path);
  const QString base = path.startsWith(QLatin1String("/api/")) ? AppConfig::apiUrl() : AppConfig::apiBaseUrl();
  return QUrl(base + path);
}

QCoro::Task<HttpHeaders> AppUpdateService::getHeaders() {
  const HttpHeaders headers = co_await buildRequestHeaders(authService_);
  co_return headers;
}

QCoro::Task<AppUpdateResult> AppUpdateService::checkForUpdates() {
  try {
    const QString version = appInfo().version().trimmed();
    const QString buildNumber = appInfo().buildNumber().trimmed();
    const QString current = canonicalVersion(version);
    const QString channel = installChannel();

    const HttpHeaders headers = co_await getHeaders();
    bool authenticated = false;
    for (const auto& header : headers) authenticated = authenticated || header.first == "Authorization";
    debugLog(u"AppUpdateService: checking updates (platform=macos, current="_s + current +
             u", channel="_s + channel + u", endpoint="_s + kCheckPath +
             u", authenticated="_s + (authenticated ? u"true"_s : u"false"_s) +
             QLatin1Char(')'));

    const Json body{{"platform", "macos"},
                    {"currentVersion", current.toStdString()},
                    {"installChannel", channel.toStdString()},
                    {"shortVersion", version.toStdString()},
                    {"buildNumber", buildNumber.toStdString()}};
    const HttpResponse response = co_await AppHttp::client().post(
        resolveBackendUri(kCheckPath), headers, toBody(body), kCheckTimeoutMs);

    const Json reply = parseJsonObject(response.body);
    if (!isSuccessStatus(response.statusCode)) {
      throw Exception(textFormOf(reply, "message").value_or(u"Version check failed"_s));
    }

    const bool available = isTrue(member(reply, "updateAvailable"));
    debugLog(u"AppUpdateService: version check ok (updateAvailable="_s +
             (available ? u"true"_s : u"false"_s) + QLatin1Char(')'));
    const AppUpdateResult result = readUpdateCheckReply(reply);
    co_return result;
  } catch (const std::exception& error) {
    debugLog(u"App update check failed: "_s + describeError(error));
  } catch (...) {
    debugLog(u"App update check failed: Unknown error"_s);
  }
  co_return AppUpdateResult{};
}

AppUpdateResult AppUpdateService::readUpdateCheckReply(const Json& reply) {
  if (!isTrue(member(reply, "updateAvailable"))) return AppUpdateResult{};
  const Json& release = member(reply, "release");
  if (!release.is_object()) throw TypeError(jsonKindName(release), u"an object"_s);
  AppUpdateResult result;
  result.updateAvailable = true;
  result.version = textMember(release, "version");
  result.notes = textMember(release, "notes");
  result.isMandatory = isTrue(member(release, "isMandatory"));
  result.autoInstall = isTrue(member(release, "autoInstall"));
  result.updateChannel = textMember(release, "updateChannel");
  result.storeUrl = textMember(release, "storeUrl");
  result.downloadUrl = textMember(release, "downloadUrl");
  result.fileName = textMember(release, "fileName");
  result.checksum = textMember(release, "checksum");
  return result;
}

std::optional<QString> AppUpdateService::parseFileNameFromHeaders(const HttpHeaders& headers) {
  QByteArray value;
  for (const auto& [name, text] : headers)
    if (name.toLower() == "content-disposition") {
      value = text;
      break;
    }
  if (value.isEmpty()) return std::nullopt;
  const QString header = QString::fromUtf8(value);

  static const QRegularExpression extended(u"filename\\*=UTF-8''([^;]+)"_s,
                                           QRegularExpression::CaseInsensitiveOption);
  if (const auto match = extended.match(header); match.hasMatch())
    return QString::fromUtf8(QByteArray::fromPercentEncoding(match.captured(1).toUtf8()));

  static const QRegularExpression plain(u"filename=\"?([^\";]+)\"?"_s,
                                        QRegularExpression::CaseInsensitiveOption);
  if (const auto match = plain.match(header); match.hasMatch()) return match.captured(1);
  return std::nullopt;
}

QString AppUpdateService::safeBaseName(const QString& name) {
  QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
  base = base.mid(base.lastIndexOf(QLatin1Char('\\')) + 1);
  base.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
  base = base.trimmed();
  // "." and ".." name directories, and a leading dot hides the file; blanks behind the dots go too,
  // or ". x.pkg" would become " x.pkg".
  while (!base.isEmpty() && (base.front() == QLatin1Char('.') || base.front().isSpace())) base.remove(0, 1);
  if (base.toUtf8().size() > 255) return {};
  return base;
}

void AppUpdateService::verifyChecksumIfNeeded(const QString& file, const std::optional<QString>& checksum) {
  if (!checksum || checksum->isEmpty()) return;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) throw Exception(u"Could not read "_s + file + u": "_s + in.errorString());
  const QByteArray digest = QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256).toHex();
  if (QString::fromLatin1(digest) != checksum->toLower()) throw Exception(u"Downloaded update checksum mismatch"_s);
}

QCoro::Task<QString> AppUpdateService::downloadUpdate(QString downloadUrl, std::optional<QString> checksum,
                                                      std::optional<QString> fileName) {
  const bool direct = !MacosStoreDetector::isFromAppStore();
  // A copy that replaces itself runs what it downloads: only a file with a known digest may do that.
  if (direct && !isSha256Hex(checksum))
    throw UpdateWithoutChecksum();

  const QUrl url = resolveBackendUri(downloadUrl);
  const std::optional<QString> token = co_await authService_.getAccessToken();
  const HttpHeaders headers = authorizationHeaders(token);

  HttpResponse response;
  try {
    response = co_await AppHttp::client().download(url, headers, maxDownloadBytes_, kDownloadTimeoutMs);
  } catch (const TimeoutException&) {
    throw Exception(u"Update download did not finish within %1 minutes"_s.arg(kDownloadTimeoutMs / 60000));
  } catch (const ReplyTooLargeException&) {
    throw Exception(u"Update download is larger than %1 bytes"_s.arg(maxDownloadBytes_));
  }
  if (!isSuccessStatus(response.statusCode))
    throw Exception(u"Download failed (HTTP %1)"_s.arg(response.statusCode) + messageSuffix(response.body));

  QTemporaryDir dir(appInfo().temporaryDirectory() + u"/scrivo_update_XXXXXX"_s);
  if (!dir.isValid()) throw Exception(u"Could not create a temporary directory: "_s + dir.errorString());
  dir.setAutoRemove(false);

  QString name;
  for (const std::optional<QString>& candidate : {parseFileNameFromHeaders(response.headers), fileName}) {
    if (candidate) name = safeBaseName(*candidate);
    if (!name.isEmpty()) break;
  }
  if (name.isEmpty()) name = kDefaultFileName;

  const QString path = dir.path() + QLatin1Char('/') + name;
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(response.body) != response.body.size() || !out.commit())
    throw Exception(u"Could not write "_s + path + u": "_s + out.errorString());

  verifyChecksumIfNeeded(path, checksum);
  if (direct) verifiedDownloads_.insert(path, dir.path());
  co_return path;
}

QCoro::Task<> AppUpdateService::installUpdate(QString file) {
  if (MacosStoreDetector::isFromAppStore()) {
    co_await MacosUpdateInstaller::installAndRelaunch(file);
    co_return;
  }
  const auto download = verifiedDownloads_.constFind(file);
  if (download == verifiedDownloads_.constEnd())
    throw Exception(u"Update file was not verified against its checksum: "_s + file);
  const QString directory = *download;
  verifiedDownloads_.erase(download);
  // The installer unpacks into its own work directory; the download is not needed afterwards.
  std::exception_ptr failure;
  try {
    co_await MacosUpdateInstaller::installAndRelaunch(file);
  } catch (...) {
    failure = std::current_exception();
  }
  QDir(directory).removeRecursively();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace scrivo
