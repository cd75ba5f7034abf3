#include "services/app_update_service.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "config/app_config.h"
#include "platform/app_info.h"
#include "services/auth_session.h"
#include "services/macos_update_installer.h"
#include "utils/debug_log.h"
#include "utils/errors.h"
#include "utils/macos_store_detector.h"

namespace scrivo {

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

const QString kCheckPath = u"/app/version/check-public"_s;
const QString kDefaultFileName = u"update.pkg"_s;

QString typeName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string: return u"String"_s;
    case Json::value_t::boolean: return u"bool"_s;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return u"int"_s;
    case Json::value_t::number_float: return u"double"_s;
    case Json::value_t::array: return u"List<dynamic>"_s;
    case Json::value_t::object: return u"_Map<String, dynamic>"_s;
    case Json::value_t::null: return u"Null"_s;
    default: return u"dynamic"_s;
  }
}

Json decodeObject(const QByteArray& body) {
  Json decoded;
  try {
    decoded = Json::parse(body.constData(), body.constData() + body.size());
  } catch (const Json::exception& error) {
    throw FormatException(QString::fromUtf8(error.what()));
  }
  if (!decoded.is_object()) throw TypeError(typeName(decoded), u"Map<String, dynamic>"_s);
  return decoded;
}

QString fromJson(const Json& value) { return QString::fromStdString(value.get<std::string>()); }

// A text member: a string, or nothing when absent or null; any other value fails.
std::optional<QString> optionalText(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw TypeError(typeName(*it), u"String?"_s);
  return fromJson(*it);
}

bool isTrue(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

bool isSha256Hex(const std::optional<QString>& checksum) {
  static const QRegularExpression hex(u"^[0-9A-Fa-f]{64}$"_s);
  return checksum && hex.match(*checksum).hasMatch();
}

QString messageSuffix(const QByteArray& body) {
  try {
    const Json decoded = Json::parse(body.constData(), body.constData() + body.size());
    if (!decoded.is_object()) return {};
    auto it = decoded.find("message");
    if (it == decoded.end() || it->is_null()) return {};
    return u": "_s + (it->is_string() ? fromJson(*it) : QString::fromStdString(it->dump()));
  } catch (const Json::exception&) {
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
  HttpHeaders headers{{"Content-Type", "application/json"}};
  const std::optional<QString> token = co_await authService_.getAccessToken();
  if (token && !token->isEmpty()) headers.append({"Authorization", "Bearer " + token->toUtf8()});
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
        resolveBackendUri(kCheckPath), headers, QByteArray::fromStdString(body.dump()), kCheckTimeoutMs);

    const Json reply = decodeObject(response.body);
    if (response.statusCode < 200 || response.statusCode > 299) {
      auto message = reply.find("message");
      if (message == reply.end() || message->is_null()) throw Exception(u"Version check failed"_s);
      throw Exception(message->is_string() ? fromJson(*message) : QString::fromStdString(message->dump()));
    }

    const bool available = isTrue(reply, "updateAvailable");
    debugLog(u"AppUpdateService: version check ok (updateAvailable="_s +
             (available ? u"true"_s : u"false"_s) + QLatin1Char(')'));
    if (!available) co_return AppUpdateResult{};

    auto release = reply.find("release");
    if (release == reply.end() || !release->is_object())
      throw TypeError(release == reply.end() ? u"Null"_s : typeName(*release),
                      u"Map<String, dynamic>"_s);
    AppUpdateResult result;
    result.updateAvailable = true;
    result.version = optionalText(*release, "version");
    result.notes = optionalText(*release, "notes");
    result.isMandatory = isTrue(*release, "isMandatory");
    result.autoInstall = isTrue(*release, "autoInstall");
    result.updateChannel = optionalText(*release, "updateChannel");
    result.storeUrl = optionalText(*release, "storeUrl");
    result.downloadUrl = optionalText(*release, "downloadUrl");
    result.fileName = optionalText(*release, "fileName");
    result.checksum = optionalText(*release, "checksum");
    co_return result;
  } catch (const std::exception& error) {
    debugLog(u"App update check failed: "_s + describeError(error));
  } catch (...) {
    debugLog(u"App update check failed: Unknown error"_s);
  }
  co_return AppUpdateResult{};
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
  // "." and ".." name directories, and a leading dot hides the file.
  while (base.startsWith(QLatin1Char('.'))) base.remove(0, 1);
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
    throw Exception(u"Update has no valid SHA-256 checksum; a direct install needs one"_s);

  const QUrl url = resolveBackendUri(downloadUrl);
  HttpHeaders headers;
  const std::optional<QString> token = co_await authService_.getAccessToken();
  if (token && !token->isEmpty()) headers.append({"Authorization", "Bearer " + token->toUtf8()});

  HttpResponse response;
  try {
    response = co_await AppHttp::client().get(url, headers, kDownloadTimeoutMs);
  } catch (const TimeoutException&) {
    throw Exception(u"Update download did not finish within %1 minutes"_s.arg(kDownloadTimeoutMs / 60000));
  }
  if (response.body.size() > maxDownloadBytes_)
    throw Exception(u"Update download is larger than %1 bytes"_s.arg(maxDownloadBytes_));
  if (response.statusCode < 200 || response.statusCode > 299)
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
