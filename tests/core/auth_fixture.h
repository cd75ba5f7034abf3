#pragma once
// A stand-in backend on 127.0.0.2 with a certificate made for this test run, the real shared client
// pinned to it, and a fresh AuthService. Every test checks at its end that no password, token or code
// the stand-in saw reached the log.
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "config/app_config.h"
#include "fakes/test_platform.h"
#include "routes_auth.h"
#include "services/app_http.h"
#include "services/auth_service.h"
#include "standin_server.h"
#include "support/async.h"
#include "support/log_capture.h"

namespace scrivo::test {

// The certificates of this test run: a CA, a server certificate for 127.0.0.2 issued by it, and a
// self-signed certificate that nobody trusts or pins.
struct TestCertificates {
  QSslCertificate ca, server, stranger;
  QSslKey serverKey, strangerKey;
  QString serverSpkiPin;

  static const TestCertificates& get() {
    static TestCertificates certificates = make();
    return certificates;
  }

 private:
  static QByteArray run(const QString& dir, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral("/usr/bin/openssl"), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
  }
  static QByteArray read(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }
  static TestCertificates make() {
    static QTemporaryDir dir;
    const QString d = dir.path();
    run(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Scrivo Test CA", "-keyout",
            "ca.key", "-out", "ca.pem", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
            "keyUsage=critical,keyCertSign,cRLSign"});
    run(d, {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.2", "-keyout", "server.key", "-out",
            "server.csr"});
    QFile ext(d + "/server.ext");
    ext.open(QIODevice::WriteOnly);
    ext.write("subjectAltName=IP:127.0.0.2\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    ext.close();
    run(d, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days", "2",
            "-extfile", "server.ext", "-out", "server.pem"});
    run(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.2", "-addext",
            "subjectAltName=IP:127.0.0.2", "-keyout", "stranger.key", "-out", "stranger.pem"});
    TestCertificates c;
    c.ca = QSslCertificate(read(d + "/ca.pem"));
    c.server = QSslCertificate(read(d + "/server.pem"));
    c.stranger = QSslCertificate(read(d + "/stranger.pem"));
    c.serverKey = QSslKey(read(d + "/server.key"), QSsl::Rsa);
    c.strangerKey = QSslKey(read(d + "/stranger.key"), QSsl::Rsa);
    const QByteArray spki = c.server.publicKey().toDer();
    c.serverSpkiPin = QString::fromLatin1(QCryptographicHash::hash(spki, QCryptographicHash::Sha256).toHex());
    return c;
  }
};

class AuthFixture : public ::testing::Test {
 public:
  void SetUp() override {
    const auto& certs = TestCertificates::get();
    ASSERT_FALSE(certs.server.isNull());
    server = std::make_unique<standin::Server>();
    port = server->listen(QHostAddress(QStringLiteral("127.0.0.2")), 0, certs.server, certs.serverKey);
    ASSERT_NE(port, 0);
    pointAt(port);
    AppHttp::setTrustedCasForTesting({certs.ca});
    AppHttp::resetForTesting();
    auth = std::make_unique<AuthService>();
  }

  void TearDown() override {
    retire();
    // No password, token, code or reset token may reach the log.
    const QString text = log.joined();
    for (const QString& secret : seenSecrets) {
      const QRegularExpression whole(QStringLiteral("(?<![0-9A-Za-z])") + QRegularExpression::escape(secret) +
                                     QStringLiteral("(?![0-9A-Za-z])"));
      EXPECT_FALSE(whole.match(text).hasMatch()) << "secret in the log: " << secret.toStdString() << "\n"
                                                 << text.toStdString();
    }
    AppConfig::setSettingsForTesting(std::nullopt);
    AppHttp::resetForTesting();
  }

  // A fresh backend, keychain and session for the next case of a table.
  void SetUpFresh() {
    retire();
    installFakePlatform();
    SetUp();
  }

  void retire() {
    auth.reset();
    if (server) seenSecrets.unite(state().secrets);
    server.reset();
  }

  void pointAt(quint16 targetPort) {
    const QString base = QStringLiteral("https://127.0.0.2:%1").arg(targetPort);
    AppConfig::setSettingsForTesting(
        BackendSettings{base + QStringLiteral("/api"), base, TestCertificates::get().serverSpkiPin, QString()});
    AppHttp::resetForTesting();
  }

  // A port on 127.0.0.2 where nothing listens.
  static quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0);
    const quint16 free = probe.serverPort();
    probe.close();
    return free;
  }

  standin::AuthState& state() { return server->state<standin::AuthState>(); }

  // A verified user of the stand-in, signed in through the service.
  void signIn(const QString& email = QStringLiteral("ada@example.com"),
              const QString& password = QStringLiteral("correct horse 1")) {
    if (!state().user(email)) state().addUser(email, password);
    const auto result = await(auth->signInWithResult(email, password));
    ASSERT_TRUE(result["success"].get<bool>()) << result.dump();
  }

  QString stored(const char* key) { return fakeSecureStorage().values().value(QString::fromLatin1(key)); }

  LogCapture log;
  QSet<QString> seenSecrets;
  std::unique_ptr<standin::Server> server;
  quint16 port = 0;
  std::unique_ptr<AuthService> auth;
};

}  // namespace scrivo::test
