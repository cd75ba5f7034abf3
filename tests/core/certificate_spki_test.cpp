#include <gtest/gtest.h>

#include "support/test_certificates.h"
#include "utils/certificate_spki.h"

using namespace scrivo;
using scrivo::test::TestCertificates;

namespace {

TEST(SpkiPin, EqualsThePinOpensslComputesForEveryCertificateKind) {
  const auto& all = TestCertificates::instance();
  struct Case {
    const char* name;
    const test::TestCertificate& certificate;
    QByteArray version;
  };
  const Case cases[] = {
      {"v3 RSA", all.selfSignedV3Rsa, "3"}, {"v3 EC", all.selfSignedV3Ec, "3"},
      {"v1 RSA", all.selfSignedV1Rsa, "1"}, {"v1 EC", all.selfSignedV1Ec, "1"},
      {"CA-issued v3 RSA", all.caIssuedLeaf, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The version decides which field of TBSCertificate is the key; make sure both forms are covered.
    EXPECT_EQ(c.certificate.certificate.version(), c.version);
    EXPECT_EQ(computeSpkiPinFromPem(c.certificate.pem()), c.certificate.opensslSpkiPin);
    // Line ends of either kind are ignored.
    QString crlf = c.certificate.pem();
    crlf.replace("\n", "\r\n");
    EXPECT_EQ(computeSpkiPinFromPem(crlf), c.certificate.opensslSpkiPin);
  }
}

TEST(CertificatePin, IsTheDigestOfThePemTextAsOpensslWritesIt) {
  const auto& leaf = TestCertificates::instance().caIssuedLeaf;
  EXPECT_EQ(computeCertificatePinFromPem(leaf.pem()), leaf.opensslPemPin);
}

TEST(SpkiPin, UndecodableTextGivesNothing) {
  const QString valid = TestCertificates::instance().selfSignedV3Rsa.pem();
  const QByteArray der = QSslCertificate(valid.toLatin1()).toDer();
  auto wrap = [](const QByteArray& bytes) {
    return "-----BEGIN CERTIFICATE-----\n" + QString::fromLatin1(bytes.toBase64()) + "\n-----END CERTIFICATE-----\n";
  };
  // A SEQUENCE holding a TBSCertificate SEQUENCE of only three INTEGER fields.
  const QByteArray tooFewFields = QByteArray::fromHex("300b" "3009" "020101" "020102" "020103");
  QByteArray lengthPastEnd = der;
  lengthPastEnd[1] = static_cast<char>(0x84);  // claims a four-byte length that runs past the data
  const struct {
    const char* name;
    QString pem;
  } cases[] = {
      {"empty", ""},
      {"boundaries only", "-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n"},
      {"not base64", "-----BEGIN CERTIFICATE-----\n@@@not base64@@@\n-----END CERTIFICATE-----\n"},
      {"not DER", wrap("hello, world")},
      {"truncated DER", wrap(der.left(der.size() / 2))},
      {"too few fields", wrap(tooFewFields)},
      {"length past the end", wrap(lengthPastEnd)},
      {"indefinite length", wrap(QByteArray::fromHex("3080020101"))},
      {"not a sequence", wrap(QByteArray::fromHex("020101"))},
      {"non-Latin text", QString::fromUtf8("-----BEGIN CERTIFICATE-----\nМИИ\n-----END CERTIFICATE-----\n")},
  };
  for (const auto& c : cases) EXPECT_EQ(computeSpkiPinFromPem(c.pem), std::nullopt) << c.name;
}

}  // namespace
