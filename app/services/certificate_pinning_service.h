#pragma once
// The start-up check of the backend's certificate: one TLS connection to the base URL that the
// platform's trust must accept and whose certificate must match a pin.
#include <QCoroTask>
#include <QString>

namespace scrivo {

class CertificatePinningService {
 public:
  CertificatePinningService() = delete;

  // Completes when the backend's certificate matches a pin; raises a StateError otherwise.
  static QCoro::Task<> validateBackendCertificatePinning();

  // Loads the TLS library and its default settings on a worker thread (about 12 ms), so the check
  // finds them ready; the steps of the start before it go on meanwhile.
  static void loadTlsAhead();

  // Time limits: the TCP connection after the host lookup, and the whole check, so a server that
  // accepts and never completes the handshake cannot hold up the start.
  static constexpr int kConnectLimitMs = 10'000;
  static constexpr int kOverallLimitMs = 15'000;

 private:
  static QString buildPinMismatchMessage(const QString& host, const QString& certPin, const QString& spki);
};

}  // namespace scrivo
