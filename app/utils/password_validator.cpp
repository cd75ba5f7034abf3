#include "utils/password_validator.h"

namespace scrivo {
namespace {
bool asciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool asciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

bool PasswordValidator::hasLetter(const QString& text) {
  for (QChar c : text)
    if (asciiLetter(c)) return true;
  return false;
}

bool PasswordValidator::hasNumber(const QString& text) {
  for (QChar c : text)
    if (asciiDigit(c)) return true;
  return false;
}

bool PasswordValidator::hasSpecialCharacter(const QString& text) {
  for (QChar c : text)
    if (!asciiLetter(c) && !asciiDigit(c)) return true;
  return false;
}

std::optional<QString> PasswordValidator::validate(const QString& password) {
  if (password.isEmpty()) return QStringLiteral("Password is required");
  if (!hasMinLength(password)) return QStringLiteral("Password must be at least 8 characters long");
  if (!hasLetter(password)) return QStringLiteral("Password must include at least one letter");
  if (!hasNumber(password)) return QStringLiteral("Password must include at least one number");
  if (!hasSpecialCharacter(password)) return QStringLiteral("Password must include at least one special character");
  return std::nullopt;
}

}  // namespace scrivo
