#include "support/test_certificates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace scrivo::test {
namespace {

[[noreturn]] void fail(const QString& message) {
  std::fprintf(stderr, "test certificates: %s\n", qPrintable(message));
  std::abort();
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fail("cannot read " + path);
  return file.readAll();
}

void writeFile(const QString& path, const QByteArray& data) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) fail("cannot write " + path);
}

QStringList keyArguments(bool ec) {
  if (ec) return {"-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256"};
  return {"-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048"};
}

TestCertificate load(const QString& dir, const QString& name, bool ec) {
  TestCertificate result;
  result.certificatePath = dir + "/" + name + ".pem";
  const QByteArray certPem = readFile(result.certificatePath);
  result.certificate = QSslCertificate(certPem, QSsl::Pem);
  if (result.certificate.isNull()) fail("unreadable certificate " + name);
  result.key = QSslKey(readFile(dir + "/" + name + ".key"), ec ? QSsl::Ec : QSsl::Rsa);
  if (result.key.isNull()) fail("unreadable key " + name);
  const QByteArray publicKey = runOpenssl(dir, {"x509", "-in", result.certificatePath, "-pubkey", "-noout"});
  const QByteArray spkiDer = runOpenssl(dir, {"pkey", "-pubin", "-outform", "der"}, publicKey);
  result.opensslSpkiPin = QString::fromLatin1(QCryptographicHash::hash(spkiDer, QCryptographicHash::Sha256).toHex());
  const QByteArray normalizedPem = runOpenssl(dir, {"x509", "-in", result.certificatePath});
  result.opensslPemPin = QString::fromLatin1(QCryptographicHash::hash(normalizedPem, QCryptographicHash::Sha256).toHex());
  return result;
}

void makeKey(const QString& dir, const QString& name, bool ec) {
  runOpenssl(dir, QStringList{"genpkey"} + keyArguments(ec) + QStringList{"-out", name + ".key"});
}

// Version 3: made by `req -x509` with a subjectAltName extension.
TestCertificate makeSelfSignedV3(const QString& dir, const QString& name, bool ec) {
  makeKey(dir, name, ec);
  runOpenssl(dir, {"req", "-x509", "-new", "-key", name + ".key", "-days", "2", "-subj", "/CN=127.0.0.2", "-addext",
                   "subjectAltName=IP:127.0.0.2", "-out", name + ".pem"});
  return load(dir, name, ec);
}

// Version 1: `x509 -req` without extensions leaves out the version field.
TestCertificate makeSelfSignedV1(const QString& dir, const QString& name, bool ec) {
  makeKey(dir, name, ec);
  runOpenssl(dir, {"req", "-new", "-key", name + ".key", "-subj", "/CN=127.0.0.2", "-out", name + ".csr"});
  runOpenssl(dir, {"x509", "-req", "-in", name + ".csr", "-signkey", name + ".key", "-days", "2", "-out", name + ".pem"});
  return load(dir, name, ec);
}

TestCertificates make(const QString& dir) {
  TestCertificates all;
  makeKey(dir, "ca", false);
  runOpenssl(dir, {"req", "-x509", "-new", "-key", "ca.key", "-days", "2", "-subj", "/CN=Scrivo Test CA", "-addext",
                   "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign", "-out",
                   "ca.pem"});
  all.ca = load(dir, "ca", false);

  makeKey(dir, "leaf", false);
  runOpenssl(dir, {"req", "-new", "-key", "leaf.key", "-subj", "/CN=127.0.0.2", "-out", "leaf.csr"});
  writeFile(dir + "/leaf.ext", "subjectAltName=IP:127.0.0.2\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
  runOpenssl(dir, {"x509", "-req", "-in", "leaf.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days",
                   "2", "-extfile", "leaf.ext", "-out", "leaf.pem"});
  all.caIssuedLeaf = load(dir, "leaf", false);

  all.selfSignedV3Rsa = makeSelfSignedV3(dir, "v3-rsa", false);
  all.selfSignedV3Ec = makeSelfSignedV3(dir, "v3-ec", true);
  all.selfSignedV1Rsa = makeSelfSignedV1(dir, "v1-rsa", false);
  all.selfSignedV1Ec = makeSelfSignedV1(dir, "v1-ec", true);
  return all;
}

}  // namespace

QByteArray runOpenssl(const QString& workDir, const QStringList& arguments, const QByteArray& input) {
  QProcess process;
  process.setWorkingDirectory(workDir);
  process.start(QStringLiteral("/usr/bin/openssl"), arguments);
  if (!process.waitForStarted(10000)) fail("openssl did not start: " + process.errorString());
  if (!input.isEmpty()) process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) fail("openssl did not finish: " + arguments.join(' '));
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    fail("openssl " + arguments.join(' ') + " failed: " + QString::fromLocal8Bit(process.readAllStandardError()));
  return process.readAllStandardOutput();
}

const TestCertificates& TestCertificates::instance() {
  static QTemporaryDir dir;
  static const TestCertificates certificates = [] {
    if (!dir.isValid()) fail("no temporary directory");
    return make(dir.path());
  }();
  return certificates;
}

}  // namespace scrivo::test
