#pragma once
// Rules for a new password, with fixed English messages. Lengths count UTF-16 code units; only
// ASCII letters and digits count as letters and digits, everything else (a blank, an accented
// letter, an emoji) is a special character. The password is never trimmed.
#include <QString>
#include <optional>

namespace scrivo {

class PasswordValidator {
 public:
  static constexpr int kMinLength = 8;

  // The message of the first rule that fails, or nothing when all pass.
  static std::optional<QString> validate(const QString& password);
  static bool hasLetter(const QString& text);
  static bool hasNumber(const QString& text);
  static bool hasSpecialCharacter(const QString& text);
  // 8 or more UTF-16 code units.
  static bool hasMinLength(const QString& text) { return text.size() >= kMinLength; }
};

}  // namespace scrivo
