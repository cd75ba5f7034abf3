#pragma once
// Asks the backend whether a newer release exists, downloads a release file and hands it to the
// installer. Made with the session for one use (a check, then perhaps a download and install).
#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QUrl>
#include <optional>

#include "utils/errors.h"

#include "services/app_http.h"
#include "utils/json_util.h"

namespace scrivo {

class AuthSession;

// The result of a version check. Without an update (or after a failed check) the flags are false
// and every text is nothing.
struct AppUpdateResult {
  bool updateAvailable = false;
  std::optional<QString> version;
  std::optional<QString> notes;
  bool isMandatory = false;
  bool autoInstall = false;
  std::optional<QString> updateChannel;
  std::optional<QString> storeUrl;
  std::optional<QString> downloadUrl;
  std::optional<QString> fileName;
  std::optional<QString> checksum;
};

// A direct install refused before any download: the release names no valid SHA-256 checksum.
class UpdateWithoutChecksum : public Exception {
 public:
  UpdateWithoutChecksum() : Exception(QStringLiteral("Update has no valid SHA-256 checksum; a direct install needs one")) {}
};

class AppUpdateService {
 public:
  explicit AppUpdateService(AuthSession& authService);

  // Never raises: any failure is logged and gives a result without an update.
  QCoro::Task<AppUpdateResult> checkForUpdates();

  // Downloads the release file into a private temporary directory and returns its path. Raises on
  // any failure. A direct install (not from the App Store) needs a SHA-256 checksum.
  QCoro::Task<QString> downloadUpdate(QString downloadUrl, std::optional<QString> checksum = {},
                                      std::optional<QString> fileName = {});

  // Store copy: opens the file with the system. Direct copy: installs a file that downloadUpdate
  // of this service fetched and verified, and schedules the replace and relaunch; the caller must
  // end the process soon after. Raises the installer's errors.
  QCoro::Task<> installUpdate(QString file);

  // A version text as four dot-separated numbers, the fourth always "0": " 1.4.2+57 " -> "1.4.2.0".
  static QString canonicalVersion(const QString& versionText);
  // The fields of a successful version check's reply; TypeError for members of the wrong type.
  static AppUpdateResult readUpdateCheckReply(const Json& reply);
  // The file name that a Content-Disposition header gives, or nothing.
  static std::optional<QString> parseFileNameFromHeaders(const HttpHeaders& headers);
  // The last path component of `name` in a form safe to create in a directory, or an empty text.
  static QString safeBaseName(const QString& name);

  static constexpr int kCheckTimeoutMs = 15'000;
  // A stalled or endless download must not block every later check.
  static constexpr int kDownloadTimeoutMs = 10 * 60 * 1000;
  static constexpr qint64 kMaxDownloadBytes = 512LL * 1024 * 1024;
#ifdef SCRIVO_TEST_SEAMS
  // Tests use a small size limit.
  void setMaxDownloadBytesForTesting(qint64 bytes) { maxDownloadBytes_ = bytes; }
#endif

 private:
  QCoro::Task<HttpHeaders> getHeaders();
  static QString installChannel();
  static QUrl resolveBackendUri(const QString& path);
  static void verifyChecksumIfNeeded(const QString& file, const std::optional<QString>& checksum);

  AuthSession& authService_;
  qint64 maxDownloadBytes_ = kMaxDownloadBytes;
  // Files this service downloaded and verified, with the directory made for each.
  QHash<QString, QString> verifiedDownloads_;
};

}  // namespace scrivo
