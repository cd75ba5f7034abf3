// The shared client against the stand-in on 127.0.0.2, through real TLS.
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "services/app_http.h"
#include "support/async.h"
#include "support/standin_fixture.h"
#include "utils/errors.h"

using namespace scrivo;
using scrivo::test::TestCertificates;

namespace {

// The text form of what a request raised, or "" when it succeeded.
QString failureOf(QCoro::Task<HttpResponse> task) {
  try {
    test::await(std::move(task));
    return {};
  } catch (const ScrivoError& error) {
    return error.toString();
  }
}

// A TCP listener that only counts the connections it gets.
struct CountingListener {
  QTcpServer server;
  int connections = 0;
  CountingListener() {
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        ++connections;
        socket->deleteLater();
      }
    });
    EXPECT_TRUE(server.listen(QHostAddress(test::kStandinHost), 0));
  }
};

class AppHttpTest : public test::StandinFixture {};

TEST_F(AppHttpTest, PlatformRejectedCertificateIsAcceptedWhenItsSpkiIsPinned) {
  for (const auto* certificate : {&TestCertificates::instance().selfSignedV3Rsa, &TestCertificates::instance().selfSignedV1Ec}) {
    startStandin(*certificate, certificate->opensslSpkiPin);
    const HttpResponse response = test::await(AppHttp::client().get(apiUrl("/health")));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(server->requestsTo("/api/health").size(), 1);
  }
}

TEST_F(AppHttpTest, TrustedCertificateMatchingNoPinFailsAfterTheHandshakeBeforeAnyRequest) {
  const auto& all = TestCertificates::instance();
  AppHttp::setTrustedCasForTesting({all.ca.certificate});
  startStandin(all.caIssuedLeaf, all.selfSignedV3Ec.opensslSpkiPin, all.selfSignedV3Ec.opensslPemPin);

  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(failureOf(AppHttp::client().post(apiUrl("/health"), {{"Content-Type", "application/json"}}, "{}")),
              "HandshakeException: Certificate pinning validation failed for 127.0.0.2 (observed SPKI: " +
                  all.caIssuedLeaf.opensslSpkiPin + ")");
  }
  test::holdStill(50);
  EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(AppHttpTest, CertificatePinAloneSuffices) {
  const auto& all = TestCertificates::instance();
  AppHttp::setTrustedCasForTesting({all.ca.certificate});
  for (const auto* certificate : {&all.caIssuedLeaf, &all.selfSignedV3Rsa}) {
    startStandin(*certificate, all.selfSignedV1Rsa.opensslSpkiPin, " " + certificate->opensslPemPin.toUpper() + " ,");
    EXPECT_EQ(test::await(AppHttp::client().get(apiUrl("/health"))).statusCode, 200);
  }
}

TEST_F(AppHttpTest, UntrustedCertificateMatchingNoPinFailsTheHandshake) {
  const auto& all = TestCertificates::instance();
  startStandin(all.selfSignedV3Rsa, all.selfSignedV3Ec.opensslSpkiPin);
  const QString failure = failureOf(AppHttp::client().get(apiUrl("/health")));
  EXPECT_TRUE(failure.startsWith("HandshakeException: Handshake error in client (OS Error: CERTIFICATE_VERIFY_FAILED: "))
      << failure.toStdString();
  EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(AppHttpTest, RefusesPlainHttpAndOtherSchemesWithoutConnecting) {
  const auto& all = TestCertificates::instance();
  startStandin(all.selfSignedV3Rsa, all.selfSignedV3Rsa.opensslSpkiPin);
  CountingListener listener;
  const QString http = QStringLiteral("http://127.0.0.2:%1/api/health").arg(listener.server.serverPort());
  const QString localHttp = QStringLiteral("http://localhost:%1/api/health").arg(listener.server.serverPort());
  EXPECT_EQ(failureOf(AppHttp::client().get(QUrl(http))),
            "Bad state: Plain HTTP is refused for every host: \"" + http + "\". Use HTTPS.");
  EXPECT_EQ(failureOf(AppHttp::client().get(QUrl(localHttp))),
            "Bad state: Plain HTTP is refused for every host: \"" + localHttp + "\". Use HTTPS.");
  EXPECT_EQ(failureOf(AppHttp::client().get(QUrl("ftp://127.0.0.2/file"))),
            "Unsupported operation: Unsupported URI scheme: ftp");
  test::holdStill(50);
  EXPECT_EQ(listener.connections, 0);
}

TEST_F(AppHttpTest, ProxyFromTheEnvironmentIsRefusedAndNeverContacted) {
  const auto& all = TestCertificates::instance();
  startStandin(all.selfSignedV3Rsa, all.selfSignedV3Rsa.opensslSpkiPin);
  CountingListener proxy;
  const QByteArray proxyUrl = "http://127.0.0.2:" + QByteArray::number(proxy.server.serverPort());
  qputenv("https_proxy", proxyUrl);
  qputenv("http_proxy", proxyUrl);
  const QString failure = failureOf(AppHttp::client().get(apiUrl("/health")));
  qunsetenv("https_proxy");
  qunsetenv("http_proxy");
  EXPECT_EQ(failure, "Bad state: Pinned HTTP client does not support proxy connections.");
  test::holdStill(50);
  EXPECT_EQ(proxy.connections, 0);
  EXPECT_TRUE(server->requestLog().isEmpty());
  // Without the proxy the same client connects.
  EXPECT_EQ(test::await(AppHttp::client().get(apiUrl("/health"))).statusCode, 200);
}

TEST_F(AppHttpTest, StrictPinningWithoutPinsFailsTheBuildUntilPinsExist) {
  const auto& all = TestCertificates::instance();
  startStandin(all.selfSignedV3Rsa, " , ");
  const QString expected =
      "Bad state: Strict certificate pinning is enabled but no pins were provided. Set BACKEND_CERT_SPKI_PINS "
      "(preferred) or BACKEND_CERT_PINS.";
  for (int read = 0; read < 2; ++read) {
    try {
      AppHttp::client();
      ADD_FAILURE() << "the client was built without pins";
    } catch (const StateError& error) {
      EXPECT_EQ(error.toString(), expected);
    }
  }
  BackendSettings settings = AppConfig::settings();
  settings.backendCertSpkiPins = all.selfSignedV3Rsa.opensslSpkiPin;
  AppConfig::setSettingsForTesting(settings);
  EXPECT_EQ(test::await(AppHttp::client().get(apiUrl("/health"))).statusCode, 200);
}

TEST_F(AppHttpTest, LoopbackApiUrlStillPinsRequestsToOtherHosts) {
  const auto& all = TestCertificates::instance();
  AppHttp::setTrustedCasForTesting({all.ca.certificate});
  startStandin(all.caIssuedLeaf, {});
  // Without pins a loopback API URL builds a client, yet 127.0.0.2 is no loopback host.
  AppConfig::setSettingsForTesting(BackendSettings{"https://localhost:9/api", "https://localhost:9", "", ""});
  AppHttp::resetForTesting();
  const QUrl other(QStringLiteral("https://127.0.0.2:%1/api/health").arg(port));
  EXPECT_EQ(failureOf(AppHttp::client().get(other)),
            "HandshakeException: Certificate pinning validation failed for 127.0.0.2 (observed SPKI: " +
                all.caIssuedLeaf.opensslSpkiPin + ")");
  EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(AppHttpTest, SendsMethodHeadersAndBodyAndReturnsEveryStatus) {
  const auto& all = TestCertificates::instance();
  startStandin(all.selfSignedV3Ec, all.selfSignedV3Ec.opensslSpkiPin);
  server->failNextRaw("/api/things", 503, "<html>down</html>", "text/html");
  const HttpResponse response = test::await(AppHttp::client().send(
      "PATCH", apiUrl("/things"), {{"Content-Type", "application/json"}, {"Authorization", "Bearer t1"}}, R"({"a":1})"));
  EXPECT_EQ(response.statusCode, 503);
  EXPECT_EQ(response.body, "<html>down</html>");
  EXPECT_EQ(response.header("content-type"), "text/html");
  const auto log = server->requestsTo("/api/things");
  ASSERT_EQ(log.size(), 1);
  EXPECT_EQ(log[0].method, "PATCH");
  EXPECT_EQ(log[0].header("Authorization"), "Bearer t1");
  EXPECT_EQ(log[0].body, R"({"a":1})");

  const HttpResponse deleted =
      test::await(AppHttp::client().del(apiUrl("/things/1"), {{"Content-Type", "application/json"}}, R"({"why":"x"})"));
  EXPECT_EQ(deleted.statusCode, 404);
  ASSERT_EQ(server->requestsTo("/api/things/1").size(), 1);
  EXPECT_EQ(server->requestsTo("/api/things/1")[0].body, R"({"why":"x"})");
}

TEST_F(AppHttpTest, TotalTimeLimitEndsAStalledRequest) {
  const auto& all = TestCertificates::instance();
  startStandin(all.selfSignedV3Rsa, all.selfSignedV3Rsa.opensslSpkiPin);
  server->stallNext("/api/health");
  auto task = AppHttp::client().get(apiUrl("/health"), {}, 6000);
  ASSERT_TRUE(test::waitUntil([&] { return server->requestsTo("/api/health").size() == 1; }));
  test::fakeClock().advance(5999);
  test::holdStill(20);
  test::fakeClock().advance(1);
  EXPECT_EQ(failureOf(std::move(task)), "TimeoutException after 0:00:06.000000: Future not completed");
}

TEST_F(AppHttpTest, ConnectionFailuresGetTheSocketTextForm) {
  const auto& all = TestCertificates::instance();
  startStandin(all.selfSignedV3Rsa, all.selfSignedV3Rsa.opensslSpkiPin);
  quint16 closedPort = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress(test::kStandinHost), 0));
    closedPort = probe.serverPort();
  }
  EXPECT_EQ(failureOf(AppHttp::client().get(QUrl(QStringLiteral("https://127.0.0.2:%1/api/health").arg(closedPort)))),
            QStringLiteral("SocketException: Connection refused (OS Error: Connection refused, errno = 111), "
                           "address = 127.0.0.2, port = %1")
                .arg(closedPort));
}

}  // namespace
