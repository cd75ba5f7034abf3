#include "utils/certificate_spki.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>

namespace scrivo {
namespace {

// One DER element: where it starts, where its contents start, where it ends.
struct DerElement {
  qsizetype start = 0;
  qsizetype contentStart = 0;
  qsizetype end = 0;
  quint8 firstTagByte = 0;
};

// Reads the element at `offset`, within `limit`; nothing when it is malformed or runs past `limit`.
std::optional<DerElement> readElement(const QByteArray& der, qsizetype offset, qsizetype limit) {
  DerElement element;
  element.start = offset;
  qsizetype pos = offset;
  if (pos >= limit) return std::nullopt;
  element.firstTagByte = static_cast<quint8>(der[pos++]);
  if ((element.firstTagByte & 0x1F) == 0x1F) {
    // High tag number form: continuation bytes while bit 8 is set.
    for (;;) {
      if (pos >= limit) return std::nullopt;
      if ((static_cast<quint8>(der[pos++]) & 0x80) == 0) break;
    }
  }
  if (pos >= limit) return std::nullopt;
  const quint8 first = static_cast<quint8>(der[pos++]);
  qsizetype length = 0;
  if ((first & 0x80) == 0) {
    length = first;
  } else {
    const int count = first & 0x7F;
    // Indefinite length (0x80) is not DER; more than four length bytes cannot fit a certificate.
    if (count == 0 || count > 4) return std::nullopt;
    for (int i = 0; i < count; ++i) {
      if (pos >= limit) return std::nullopt;
      length = (length << 8) | static_cast<quint8>(der[pos++]);
    }
  }
  if (length > limit - pos) return std::nullopt;
  element.contentStart = pos;
  element.end = pos + length;
  return element;
}

std::optional<QList<DerElement>> readChildren(const QByteArray& der, const DerElement& parent) {
  QList<DerElement> children;
  qsizetype pos = parent.contentStart;
  while (pos < parent.end) {
    const auto child = readElement(der, pos, parent.end);
    if (!child) return std::nullopt;
    children.append(*child);
    pos = child->end;
  }
  return children;
}

constexpr quint8 kSequenceTag = 0x30;
constexpr quint8 kExplicitVersionTag = 0xA0;

std::optional<QByteArray> extractSpkiDerFromPem(const QString& pem) {
  QString text = pem;
  text.remove(QStringLiteral("-----BEGIN CERTIFICATE-----"));
  text.remove(QStringLiteral("-----END CERTIFICATE-----"));
  text.remove(QLatin1Char('\n'));
  text.remove(QLatin1Char('\r'));
  text = text.trimmed();
  if (text.isEmpty()) return std::nullopt;

  const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // toLatin1 turns characters outside Latin-1 into '?', which the strict decoder refuses.
  if (!decoded) return std::nullopt;
  const QByteArray& der = *decoded;

  const auto certificate = readElement(der, 0, der.size());
  if (!certificate || certificate->firstTagByte != kSequenceTag) return std::nullopt;
  const auto tbs = readElement(der, certificate->contentStart, certificate->end);
  if (!tbs || tbs->firstTagByte != kSequenceTag) return std::nullopt;
  const auto fields = readChildren(der, *tbs);
  if (!fields || fields->isEmpty()) return std::nullopt;

  // Version 1 certificates leave out the explicit version field, which shifts every later field.
  const int spkiIndex = fields->first().firstTagByte == kExplicitVersionTag ? 6 : 5;
  if (fields->size() <= spkiIndex) return std::nullopt;
  const DerElement& spki = (*fields)[spkiIndex];
  return der.mid(spki.start, spki.end - spki.start);
}

QString sha256Hex(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}  // namespace

std::optional<QString> computeSpkiPinFromPem(const QString& pem) {
  const auto spki = extractSpkiDerFromPem(pem);
  if (!spki) return std::nullopt;
  return sha256Hex(*spki);
}

QString computeCertificatePinFromPem(const QString& pem) { return sha256Hex(pem.toUtf8()); }

QSet<QString> parsePinSet(const QString& setting) {
  QSet<QString> pins;
  for (const QString& item : setting.split(QLatin1Char(','))) {
    const QString pin = item.trimmed().toLower();
    if (!pin.isEmpty()) pins.insert(pin);
  }
  return pins;
}

}  // namespace scrivo
