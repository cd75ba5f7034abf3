#include "totp.h"

#include <QMessageAuthenticationCode>
#include <string>

namespace scrivo::standin::totp {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
}

QString base32Encode(const QByteArray& bytes) {
  QString out;
  quint32 buffer = 0;
  int bits = 0;
  for (const char c : bytes) {
    buffer = (buffer << 8) | static_cast<quint8>(c);
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      out += QLatin1Char(kAlphabet[(buffer >> bits) & 31]);
    }
  }
  if (bits > 0) out += QLatin1Char(kAlphabet[(buffer << (5 - bits)) & 31]);
  return out;
}

QByteArray base32Decode(const QString& text) {
  QByteArray out;
  quint32 buffer = 0;
  int bits = 0;
  for (const QChar ch : text) {
    if (ch.isSpace() || ch == QLatin1Char('=')) continue;
    const char upper = ch.toUpper().toLatin1();
    const char* at = upper ? std::char_traits<char>::find(kAlphabet, 32, upper) : nullptr;
    if (!at) return {};
    buffer = (buffer << 5) | static_cast<quint32>(at - kAlphabet);
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xff);
    }
  }
  return out;
}

QString code(const QByteArray& key, qint64 unixSeconds, int digits) {
  const quint64 counter = static_cast<quint64>(unixSeconds / kStepSeconds);
  QByteArray message(8, '\0');
  for (int i = 0; i < 8; ++i) message[7 - i] = static_cast<char>((counter >> (8 * i)) & 0xff);
  const QByteArray mac = QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha1);
  // Dynamic truncation (RFC 4226, 5.3).
  const int offset = static_cast<quint8>(mac[mac.size() - 1]) & 0x0f;
  const quint32 binary = ((static_cast<quint32>(static_cast<quint8>(mac[offset])) & 0x7f) << 24) |
                         (static_cast<quint32>(static_cast<quint8>(mac[offset + 1])) << 16) |
                         (static_cast<quint32>(static_cast<quint8>(mac[offset + 2])) << 8) |
                         static_cast<quint32>(static_cast<quint8>(mac[offset + 3]));
  quint32 modulus = 1;
  for (int i = 0; i < digits; ++i) modulus *= 10;
  return QStringLiteral("%1").arg(binary % modulus, digits, 10, QLatin1Char('0'));
}

bool accepts(const QByteArray& key, const QString& candidate, qint64 unixSeconds) {
  if (key.isEmpty() || candidate.size() != 6) return false;
  for (const int step : {-1, 0, 1})
    if (code(key, unixSeconds + step * kStepSeconds) == candidate) return true;
  return false;
}

}  // namespace scrivo::standin::totp
