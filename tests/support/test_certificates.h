#pragma once
// Certificates made at test time with the openssl tool, once per test program: a CA with a leaf for
// IP 127.0.0.2, and self-signed certificates of version 1 and 3 with RSA and EC keys.
#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

namespace scrivo::test {

struct TestCertificate {
  QSslCertificate certificate;
  QSslKey key;
  QString certificatePath;
  // The SPKI pin as openssl computes it: SHA-256 of `openssl x509 -pubkey | openssl pkey -pubin -outform der`.
  QString opensslSpkiPin;
  // SHA-256 of the certificate's PEM text as openssl writes it.
  QString opensslPemPin;

  QString pem() const { return QString::fromLatin1(certificate.toPem()); }
};

struct TestCertificates {
  TestCertificate ca;
  TestCertificate caIssuedLeaf;  // IP 127.0.0.2, issued by `ca`
  TestCertificate selfSignedV3Rsa;
  TestCertificate selfSignedV3Ec;
  TestCertificate selfSignedV1Rsa;
  TestCertificate selfSignedV1Ec;

  static const TestCertificates& instance();
};

// Runs openssl with `arguments` (and `input` on its standard input) in `workDir`; its standard
// output. A failure ends the test program with openssl's message.
QByteArray runOpenssl(const QString& workDir, const QStringList& arguments, const QByteArray& input = {});

}  // namespace scrivo::test
