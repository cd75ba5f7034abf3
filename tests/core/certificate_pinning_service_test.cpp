// The start-up certificate check against the stand-in and against servers that misbehave.
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "services/certificate_pinning_service.h"
#include "support/async.h"
#include "support/standin_fixture.h"
#include "utils/errors.h"

using namespace scrivo;
using scrivo::test::TestCertificates;

namespace {

QString checkFailure() {
  try {
    test::await(CertificatePinningService::validateBackendCertificatePinning());
    return {};
  } catch (const ScrivoError& error) {
    return error.toString();
  }
}

class CertificatePinningTest : public test::StandinFixture {
 protected:
  void SetUp() override { AppHttp::setTrustedCasForTesting({TestCertificates::instance().ca.certificate}); }
};

TEST_F(CertificatePinningTest, TrustedCertificatePassesWithEitherKindOfPin) {
  const auto& leaf = TestCertificates::instance().caIssuedLeaf;
  const auto& other = TestCertificates::instance().selfSignedV3Ec;
  startStandin(leaf, leaf.opensslSpkiPin);
  EXPECT_EQ(checkFailure(), "");
  startStandin(leaf, other.opensslSpkiPin, leaf.opensslPemPin);
  EXPECT_EQ(checkFailure(), "");
}

TEST_F(CertificatePinningTest, TrustedCertificateMatchingNoPinGivesBothObservedPins) {
  const auto& leaf = TestCertificates::instance().caIssuedLeaf;
  const auto& other = TestCertificates::instance().selfSignedV3Ec;
  startStandin(leaf, other.opensslSpkiPin, other.opensslPemPin);
  EXPECT_EQ(checkFailure(), "Bad state: Certificate pinning validation failed for 127.0.0.2. Observed SPKI pin: " +
                                leaf.opensslSpkiPin + ", observed cert pin: " + leaf.opensslPemPin + ".");
}

TEST_F(CertificatePinningTest, MissingPinsAreRefusedBeforeConnecting) {
  startStandin(TestCertificates::instance().caIssuedLeaf, " ,, ");
  EXPECT_EQ(checkFailure(),
            "Bad state: Strict certificate pinning is enabled but no pins were provided. Set BACKEND_CERT_SPKI_PINS "
            "(preferred) or BACKEND_CERT_PINS.");
}

TEST_F(CertificatePinningTest, PinnedButUntrustedCertificateFailsTheHandshake) {
  const auto& selfSigned = TestCertificates::instance().selfSignedV3Rsa;
  startStandin(selfSigned, selfSigned.opensslSpkiPin);
  const QString failure = checkFailure();
  EXPECT_TRUE(failure.startsWith("Bad state: Certificate pinning failed: HandshakeException: Handshake error in client "
                                 "(OS Error: CERTIFICATE_VERIFY_FAILED: "))
      << failure.toStdString();
}

TEST_F(CertificatePinningTest, RefusedConnectionIsWrapped) {
  quint16 closedPort = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress(test::kStandinHost), 0));
    closedPort = probe.serverPort();
  }
  const QString base = QStringLiteral("https://127.0.0.2:%1").arg(closedPort);
  AppConfig::setSettingsForTesting(BackendSettings{base + "/api", base, "abc", ""});
  EXPECT_EQ(checkFailure(), QStringLiteral("Bad state: Certificate pinning failed: SocketException: Connection refused "
                                           "(OS Error: Connection refused, errno = 111), address = 127.0.0.2, port = %1")
                                .arg(closedPort));
}

TEST_F(CertificatePinningTest, LoopbackBaseUrlPassesWithoutConnecting) {
  AppConfig::setSettingsForTesting(BackendSettings{"https://localhost:9/api", "https://LOCALHOST:9", "", ""});
  EXPECT_EQ(checkFailure(), "");
}

TEST_F(CertificatePinningTest, ServerThatNeverCompletesTheHandshakeHitsTheOverallLimit) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress(test::kStandinHost), 0));
  QList<QTcpSocket*> accepted;
  QObject::connect(&silent, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* socket = silent.nextPendingConnection()) accepted.append(socket);
  });
  const QString base = QStringLiteral("https://127.0.0.2:%1").arg(silent.serverPort());
  AppConfig::setSettingsForTesting(BackendSettings{base + "/api", base, "abc", ""});

  QString failure;
  auto task = CertificatePinningService::validateBackendCertificatePinning();
  // Connected: the 10-second connection limit is off, the overall limit runs.
  ASSERT_TRUE(test::waitUntil([&] { return accepted.size() == 1 && test::fakeClock().pendingTimers() == 1; }));
  test::fakeClock().advance(CertificatePinningService::kOverallLimitMs - 1);
  test::holdStill(20);
  test::fakeClock().advance(1);
  try {
    test::await(std::move(task));
    failure.clear();
  } catch (const ScrivoError& error) {
    failure = error.toString();
  }
  EXPECT_EQ(failure,
            QStringLiteral("Bad state: Certificate pinning timed out after 15 seconds for 127.0.0.2:%1").arg(silent.serverPort()));
  // The connection is closed when the check fails.
  EXPECT_TRUE(test::waitUntil([&] { return accepted[0]->state() == QAbstractSocket::UnconnectedState; }));
  qDeleteAll(accepted);
}

}  // namespace
