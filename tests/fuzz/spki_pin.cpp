// The certificate pin's DER walk: the input as the DER of a certificate (armoured as PEM, the way a
// peer's certificate arrives) and as PEM text itself.
#include <QRegularExpression>

#include "fuzz/fuzz_support.h"
#include "utils/certificate_spki.h"

using namespace scrivo;

namespace {
void checkPin(const std::optional<QString>& pin) {
  static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
  if (pin) FUZZ_CHECK(hex.match(*pin).hasMatch());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  const QByteArray bytes = fuzz::bytesOf(data, size);
  const QString pem = QStringLiteral("-----BEGIN CERTIFICATE-----\n") + QString::fromLatin1(bytes.toBase64()) +
                      QStringLiteral("\n-----END CERTIFICATE-----\n");
  checkPin(computeSpkiPinFromPem(pem));
  checkPin(computeSpkiPinFromPem(QString::fromUtf8(bytes)));
  return 0;
}
