#pragma once
// The stand-in backend in this process on 127.0.0.2 (a free port), with the application's backend
// settings pointed at it and a fresh shared client.
#include <QHostAddress>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

#include "config/app_config.h"
#include "services/app_http.h"
#include "standin_server.h"
#include "support/test_certificates.h"

namespace scrivo::test {

inline const QString kStandinHost = QStringLiteral("127.0.0.2");

class StandinFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    AppHttp::resetForTesting();
    AppHttp::setTrustedCasForTesting({});
    AppConfig::setSettingsForTesting(std::nullopt);
  }

  // Starts the stand-in with `serving` and points the settings at it with the given pins.
  void startStandin(const TestCertificate& serving, QString spkiPins, QString certPins = {},
                    const QList<QSslCertificate>& chain = {}) {
    server = std::make_unique<standin::Server>();
    port = server->listen(QHostAddress(kStandinHost), 0, serving.certificate, serving.key, chain);
    ASSERT_NE(port, 0);
    const QString base = QStringLiteral("https://%1:%2").arg(kStandinHost).arg(port);
    AppConfig::setSettingsForTesting(BackendSettings{base + "/api", base, std::move(spkiPins), std::move(certPins)});
    AppHttp::resetForTesting();
  }

  QUrl apiUrl(const QString& path) const { return QUrl(AppConfig::apiBaseUrl() + path); }

  std::unique_ptr<standin::Server> server;
  quint16 port = 0;
};

}  // namespace scrivo::test
