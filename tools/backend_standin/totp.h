#pragma once
// Time-based one-time passwords as authenticator apps make them (RFC 6238 over HOTP, RFC 4226:
// HMAC-SHA1, 30-second steps), and the Base32 text (RFC 4648) that carries their keys.
#include <QByteArray>
#include <QString>

namespace scrivo::standin::totp {

inline constexpr int kStepSeconds = 30;

// Upper-case Base32 without padding.
QString base32Encode(const QByteArray& bytes);
// Accepts either case, ignores blanks and padding; an empty result for a character outside the alphabet.
QByteArray base32Decode(const QString& text);

// The code of the step that holds `unixSeconds`, `digits` long with leading zeros.
QString code(const QByteArray& key, qint64 unixSeconds, int digits = 6);
// True for the code of the current step or of the step before or after it (clocks drift).
bool accepts(const QByteArray& key, const QString& candidate, qint64 unixSeconds);

}  // namespace scrivo::standin::totp
