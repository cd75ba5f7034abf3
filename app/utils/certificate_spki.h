#pragma once
// Certificate pins: the SPKI pin read by our own DER walk, the certificate (PEM text) pin, and the
// rule that turns a pin setting into a set.
#include <QSet>
#include <QString>
#include <optional>

namespace scrivo {

// SHA-256 of the certificate's DER SubjectPublicKeyInfo as 64 lower-case hex digits, or nothing when
// the PEM text does not decode as a certificate.
std::optional<QString> computeSpkiPinFromPem(const QString& pem);

// SHA-256 of the UTF-8 bytes of the PEM text as 64 lower-case hex digits.
QString computeCertificatePinFromPem(const QString& pem);

// A pin setting: split at ",", each item trimmed and lower-cased, empty items dropped.
QSet<QString> parsePinSet(const QString& setting);

}  // namespace scrivo
