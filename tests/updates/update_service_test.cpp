// The version check and the download against the stand-in backend: one server plays the API base
// URL and another the base URL, so a test can tell which one a request reached.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslKey>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "config/app_config.h"
#include "fakes/test_platform.h"
#include "routes_updates.h"
#include "services/app_update_service.h"
#include "standin_server.h"
#include "support/async.h"
#include "support/log_capture.h"
#include "update_fixtures.h"
#include "utils/errors.h"
#include "support/test_paths.h"

namespace scrivo::test {
namespace {

struct Certificates {
  QSslCertificate ca, server;
  QSslKey key;
  QString pin;
};

const Certificates& certificates() {
  static Certificates made = [] {
    static QTemporaryDir dir;
    const QString script = sourceDir() + QStringLiteral("/scripts/lib/make-certificates");
    QProcess make;
    make.start("/bin/bash", {script, dir.path()});
    make.waitForFinished(60000);
    Certificates c;
    c.pin = QString::fromUtf8(make.readAllStandardOutput()).trimmed();
    c.ca = QSslCertificate::fromPath(dir.path() + "/ca.pem").value(0);
    c.server = QSslCertificate::fromPath(dir.path() + "/server.pem").value(0);
    QFile key(dir.path() + "/server.key");
    key.open(QIODevice::ReadOnly);
    c.key = QSslKey(key.readAll(), QSsl::Rsa);
    return c;
  }();
  return made;
}

class UpdateServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::linkUpdateRoutes();
    const Certificates& c = certificates();
    ASSERT_FALSE(c.server.isNull());
    apiPort = api.listen(QHostAddress("127.0.0.2"), 0, c.server, c.key, {c.ca});
    basePort = base.listen(QHostAddress("127.0.0.2"), 0, c.server, c.key, {c.ca});
    ASSERT_NE(apiPort, 0);
    AppConfig::setSettingsForTesting(BackendSettings{QString("https://127.0.0.2:%1/api").arg(apiPort),
                                                     QString("https://127.0.0.2:%1").arg(basePort), c.pin, ""});
    AppHttp::setTrustedCasForTesting({c.ca});
    AppHttp::resetForTesting();
    session.token = "tok";
  }
  void TearDown() override {
    AppConfig::setSettingsForTesting(std::nullopt);
    AppHttp::resetForTesting();
  }

  AppUpdateResult check() {
    AppUpdateService service(session);
    return await(service.checkForUpdates());
  }

  // The downloaded path, or the error's text form after "error: ".
  QString download(AppUpdateService& service, QString url, std::optional<QString> checksum,
                   std::optional<QString> name = {}) {
    auto run = [&]() -> QCoro::Task<QString> {
      try {
        co_return co_await service.downloadUpdate(url, checksum, name);
      } catch (const std::exception& error) {
        co_return "error: " + describeError(error);
      }
    };
    return await(run());
  }

  standin::UpdatesState& state(standin::Server& server) { return server.state<standin::UpdatesState>(); }

  standin::Server api, base;
  quint16 apiPort = 0, basePort = 0;
  FakeSession session;
};

TEST_F(UpdateServiceTest, TheCheckSendsTheCanonicalVersionAndChannel) {
  const QList<std::tuple<QString, QString, std::optional<QString>>> cases{
      {" 1.4.2+57 ", R"({"platform":"macos","currentVersion":"1.4.2.0","installChannel":"direct","shortVersion":"1.4.2+57","buildNumber":"57"})", "tok"},
      {"", R"({"platform":"macos","currentVersion":"0.0.0.0","installChannel":"direct","shortVersion":"","buildNumber":"57"})", std::nullopt},
      {"v10.0.1.9", R"({"platform":"macos","currentVersion":"10.0.1.0","installChannel":"direct","shortVersion":"v10.0.1.9","buildNumber":"57"})", "tok"},
  };
  for (const auto& [version, body, token] : cases) {
    SCOPED_TRACE(version.toStdString());
    api.clearLog();
    fakeAppInfo().version_ = version;
    session.token = token;
    LogCapture log;
    EXPECT_FALSE(check().updateAvailable);
    const auto requests = api.requestsTo("/api/app/version/check-public");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(QString::fromUtf8(requests[0].body), body);
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].header("Authorization"), token ? QByteArray("Bearer tok") : QByteArray());
    EXPECT_TRUE(log.contains(QString("AppUpdateService: checking updates (platform=macos, current=%1, channel=direct, "
                                     "endpoint=/app/version/check-public, authenticated=%2)")
                                 .arg(AppUpdateService::canonicalVersion(version), token ? "true" : "false")));
    EXPECT_TRUE(log.contains("AppUpdateService: version check ok (updateAvailable=false)"));
  }
}

TEST_F(UpdateServiceTest, AReleaseIsReadFromTheReply) {
  state(api).release = standin::UpdatesState::Release{"2.1.0", "Fixes", true, false, "https://store/x", "/api/app/download/1",
                                                      "Scrivo.zip", std::string(64, 'a')};
  const AppUpdateResult result = check();
  EXPECT_TRUE(result.updateAvailable);
  EXPECT_EQ(result.version, "2.1.0");
  EXPECT_EQ(result.notes, "Fixes");
  EXPECT_TRUE(result.isMandatory);
  EXPECT_FALSE(result.autoInstall);
  EXPECT_EQ(result.updateChannel, "direct");
  EXPECT_EQ(result.storeUrl, std::nullopt);
  EXPECT_EQ(result.downloadUrl, "/api/app/download/1");
  EXPECT_EQ(result.fileName, "Scrivo.zip");
}

TEST_F(UpdateServiceTest, OddRepliesMeanNoUpdateWithoutRaising) {
  const QList<std::tuple<int, QByteArray, QString>> cases{
      {200, R"({"updateAvailable":"true","release":{"version":"9.0.0"}})", "AppUpdateService: version check ok (updateAvailable=false)"},
      {200, R"({"updateAvailable":true,"release":{"version":9}})", "App update check failed: Expected a text, got a whole number"},
      {200, R"({"updateAvailable":true,"release":"9.0.0"})", "App update check failed: Expected an object, got a text"},
      {503, R"({"message":"Down for maintenance"})", "App update check failed: Exception: Down for maintenance"},
      {500, R"({})", "App update check failed: Exception: Version check failed"},
      {204, "", "App update check failed: FormatException: "},
      {500, R"({"message":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}",
       "App update check failed: FormatException: Nesting too deep"},
      {500, R"({"message":{"text":"Down"}})", "App update check failed: Exception: {...}"},
  };
  for (const auto& [status, body, logged] : cases) {
    SCOPED_TRACE(body.toStdString());
    api.failNextRaw("/api/app/version/check-public", status, body, body.isEmpty() ? "" : "application/json");
    LogCapture log;
    const AppUpdateResult result = check();
    EXPECT_FALSE(result.updateAvailable);
    EXPECT_EQ(result.version, std::nullopt);
    EXPECT_TRUE(log.contains(logged)) << log.joined().toStdString();
  }
}

TEST_F(UpdateServiceTest, DownloadsGoToTheRightServerWithOnlyAuthorization) {
  const QByteArray bytes = makeZip({{"Scrivo.app/", {}}});
  state(api).files["1"] = {bytes, {}, false};
  state(base).files["1"] = {bytes, {}, false};
  for (const auto& [path, fromBase] : QList<QPair<QString, bool>>{{"/api/app/download/1", true}, {"/app/download/1", false}}) {
    SCOPED_TRACE(path.toStdString());
    api.clearLog();
    base.clearLog();
    AppUpdateService service(session);
    const QString file = download(service, path, sha256Hex(bytes));
    EXPECT_EQ(readFile(file), bytes) << file.toStdString();
    const auto requests = (fromBase ? base : api).requestsTo("/api/app/download/1");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE((fromBase ? api : base).requestLog().isEmpty());
    EXPECT_EQ(requests[0].header("Content-Type"), "");
  }
}

TEST_F(UpdateServiceTest, TheFileNameIsSafeAndInsideAPrivateDirectory) {
  const QByteArray bytes = "release";
  const QList<std::tuple<QByteArray, std::optional<QString>, QString>> cases{
      {"attachment; filename*=UTF-8''Scrivo%20Setup.dmg; filename=\"x.pkg\"", std::nullopt, "Scrivo Setup.dmg"},
      {"attachment; filename*=UTF-8''..%2F..%2Fevil.dmg", std::nullopt, "evil.dmg"},
      {"attachment; filename=\"Scrivo.dmg \"", std::nullopt, "Scrivo.dmg"},
      {"", "Scrivo.zip", "Scrivo.zip"},
      {"attachment; filename=\"..\"", std::nullopt, "update.pkg"},
      {"", std::nullopt, "update.pkg"},
  };
  for (const auto& [header, name, expected] : cases) {
    SCOPED_TRACE(header.toStdString());
    state(api).files["7"] = {bytes, header, false};
    AppUpdateService service(session);
    const QString file = download(service, "/app/download/7", sha256Hex(bytes), name);
    const QFileInfo info(file);
    EXPECT_EQ(info.fileName(), expected);
    EXPECT_TRUE(QFileInfo(info.path()).fileName().startsWith("scrivo_update_"));
    EXPECT_EQ(QFileInfo(info.path()).path(), fakeAppInfo().temporaryDirectory());
    EXPECT_EQ(QFile::permissions(info.path()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_EQ(readFile(file), bytes);
  }
}

TEST_F(UpdateServiceTest, ChecksumsAndFailuresOfTheDownload) {
  const QByteArray bytes = "release-bytes";
  state(api).files["1"] = {bytes, {}, false};
  const QList<std::tuple<QString, std::optional<QString>, QString>> cases{
      {"/app/download/1", sha256Hex(bytes).toUpper(), ""},
      {"/app/download/1", QString(64, '0'), "error: Exception: Downloaded update checksum mismatch"},
      {"/app/download/1", std::nullopt, "error: Exception: Update has no valid SHA-256 checksum; a direct install needs one"},
      {"/app/download/1", " " + sha256Hex(bytes), "error: Exception: Update has no valid SHA-256 checksum; a direct install needs one"},
      {"/app/download/404", QString(64, '0'), "error: Exception: Download failed (HTTP 404): Release file not found"},
  };
  for (const auto& [path, checksum, expected] : cases) {
    SCOPED_TRACE(checksum.value_or("none").toStdString());
    AppUpdateService service(session);
    const QString result = download(service, path, checksum);
    if (expected.isEmpty()) {
      EXPECT_EQ(readFile(result), bytes);
    }
    else EXPECT_EQ(result, expected);
  }
  api.failNextRaw("/api/app/download/1", 404, "<html>gone</html>", "text/html");
  AppUpdateService service(session);
  EXPECT_EQ(download(service, "/app/download/1", sha256Hex(bytes)), "error: Exception: Download failed (HTTP 404)");
}

TEST_F(UpdateServiceTest, ADownloadOverTheSizeLimitFails) {
  state(api).files["1"] = {QByteArray(4096, 'x'), {}, false};
  AppUpdateService service(session);
  service.setMaxDownloadBytesForTesting(1024);
  EXPECT_EQ(download(service, "/app/download/1", sha256Hex(QByteArray(4096, 'x'))),
            "error: Exception: Update download is larger than 1024 bytes");
}

TEST_F(UpdateServiceTest, ADownloadAnnouncedOverTheLimitIsRefusedBeforeItsBody) {
  // The connection stays open after the header: only the announced size can end the download.
  api.shortReplyNext("/api/app/download/1", 600LL * 1024 * 1024, {}, true);
  AppUpdateService service(session);
  EXPECT_EQ(download(service, "/app/download/1", QString(64, '0')),
            "error: Exception: Update download is larger than 536870912 bytes");
}

TEST_F(UpdateServiceTest, ADownloadRedirectedToAStorageHostArrivesWithoutAuthorization) {
  const QByteArray bytes = makeZip({{"Scrivo.app/", {}}});
  state(base).files["9"] = {bytes, {}, false};
  api.redirectNext("/api/app/download/9", 302,
                   QStringLiteral("https://127.0.0.2:%1/api/app/download/9").arg(basePort).toUtf8());
  AppUpdateService service(session);
  const QString file = download(service, "/app/download/9", sha256Hex(bytes));
  EXPECT_EQ(readFile(file), bytes) << file.toStdString();
  ASSERT_EQ(api.requestsTo("/api/app/download/9").size(), 1);
  EXPECT_EQ(api.requestsTo("/api/app/download/9")[0].header("Authorization"), "Bearer tok");
  const auto arrived = base.requestsTo("/api/app/download/9");
  ASSERT_EQ(arrived.size(), 1);
  EXPECT_EQ(arrived[0].header("Authorization"), "");
}

}  // namespace
}  // namespace scrivo::test
