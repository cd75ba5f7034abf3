#pragma once
// A stand-in backend on 127.0.0.2 with a certificate made for this test run, the real shared client
// pinned to it, and a fresh AuthService. Every test checks at its end that no password, token or code
// the stand-in saw reached the log.
#include <QRegularExpression>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>

#include "config/app_config.h"
#include "platform/platform.h"
#include "fakes/test_platform.h"
#include "routes_auth.h"
#include "services/app_http.h"
#include "services/auth_service.h"
#include "standin_server.h"
#include "support/async.h"
#include "support/log_capture.h"
#include "support/test_certificates.h"

namespace scrivo {
// What an account operation answered, in the messages of failed expectations.
inline std::ostream& operator<<(std::ostream& out, const AuthService::AccountResult& result) {
  return out << "{success: " << result.success << ", message: "
             << (result.message ? '"' + result.message->toStdString() + '"' : std::string("null"))
             << ", requiresVerification: " << result.requiresVerification << ", requires2fa: " << result.requires2fa
             << "}";
}
}  // namespace scrivo

namespace scrivo::test {

// The stand-in's certificate (issued by the test CA, pinned by SPKI) and one that nobody trusts or
// pins, for TLS failures.
inline const TestCertificate& servingCertificate() { return TestCertificates::instance().caIssuedLeaf; }
inline const TestCertificate& strangerCertificate() { return TestCertificates::instance().selfSignedV3Rsa; }

class AuthFixture : public ::testing::Test {
 public:
  void SetUp() override {
    server = std::make_unique<standin::Server>();
    port = server->listen(QHostAddress(QStringLiteral("127.0.0.2")), 0, servingCertificate().certificate,
                          servingCertificate().key);
    ASSERT_NE(port, 0);
    pointAt(port);
    AppHttp::setTrustedCasForTesting({TestCertificates::instance().ca.certificate});
    AppHttp::resetForTesting();
    auth = std::make_unique<AuthService>();
  }

  void TearDown() override {
    retire();
    // No password, token, code or reset token may reach the log.
    const QString text = log.joined();
    // A failed case shows what the program logged: a run on a loaded machine is seldom repeated.
    if (HasFailure()) std::fprintf(stderr, "The program's log in this case:\n%s\n", text.toUtf8().constData());
    for (const QString& secret : seenSecrets) {
      const QRegularExpression whole(QStringLiteral("(?<![0-9A-Za-z])") + QRegularExpression::escape(secret) +
                                     QStringLiteral("(?![0-9A-Za-z])"));
      EXPECT_FALSE(whole.match(text).hasMatch()) << "secret in the log: " << secret.toStdString() << "\n"
                                                 << text.toStdString();
    }
    AppConfig::setSettingsForTesting(std::nullopt);
    AppHttp::setTrustedCasForTesting({});
    AppHttp::resetForTesting();
  }

  // A fresh backend, keychain and session for the next case of a table.
  void SetUpFresh() {
    retire();
    installFakePlatform();
    SetUp();
  }

  void retire() {
    // Lets deferred notifications (zero-time waits) finish before the clock goes away.
    if (Platform::has<Clock>()) fakeClock().runDue();
    auth.reset();
    if (server) seenSecrets.unite(state().secrets);
    server.reset();
  }

  void pointAt(quint16 targetPort) {
    const QString base = QStringLiteral("https://127.0.0.2:%1").arg(targetPort);
    AppConfig::setSettingsForTesting(
        BackendSettings{base + QStringLiteral("/api"), base, servingCertificate().opensslSpkiPin, QString()});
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
    ASSERT_TRUE(result.success) << result;
  }

  QString stored(const char* key) { return fakeSecureStorage().values().value(QString::fromLatin1(key)); }

  LogCapture log;
  QSet<QString> seenSecrets;
  std::unique_ptr<standin::Server> server;
  quint16 port = 0;
  std::unique_ptr<AuthService> auth;
};

}  // namespace scrivo::test
