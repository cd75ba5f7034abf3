#include "utils/password_validator.h"

#include <gtest/gtest.h>

namespace scrivo::test {
namespace {

struct ValidateCase {
  const char* name;
  QString password;
  QString message;  // empty: passes
};

TEST(PasswordValidatorTest, FirstFailingRuleGivesItsMessage) {
  const QString length = QStringLiteral("Password must be at least 8 characters long");
  const QString letter = QStringLiteral("Password must include at least one letter");
  const QString number = QStringLiteral("Password must include at least one number");
  const QString special = QStringLiteral("Password must include at least one special character");
  const ValidateCase cases[] = {
      {"empty", QString(), QStringLiteral("Password is required")},
      {"seven letters and digits", QStringLiteral("abc1234"), length},
      {"seven with a mark: length before the other rules", QStringLiteral("a1!a1!a"), length},
      {"eight letters, no digit", QStringLiteral("abcdefgh"), number},
      {"eight digits, no letter", QStringLiteral("12345678"), letter},
      {"eight blanks are not trimmed away", QStringLiteral("        "), letter},
      {"letters and digits only", QStringLiteral("abcd1234"), special},
      {"one punctuation mark passes", QStringLiteral("abcd1234!"), QString()},
      {"a blank is special", QStringLiteral("abcd 1234"), QString()},
      {"leading and trailing blanks count", QStringLiteral(" abc123 "), QString()},
      {"capitals, a digit and an accented letter", QStringLiteral("ABCDEFG1\u00e9"), QString()},
      {"accented letters are not letters", QStringLiteral("\u00e9\u00e8\u00ea\u00eb\u00e0\u00e21!"), letter},
      {"Arabic-Indic digits are not digits", QStringLiteral("abcdefg\u0661\u0662"), number},
      {"fullwidth letters and digits are special only", QStringLiteral("\uff21\uff22\uff23\uff24\uff11\uff12\uff13\uff14"), letter},
      // Six ASCII units and one character outside the basic plane (two units) make eight.
      {"a surrogate pair counts twice", QStringLiteral("abc12d") + QString::fromUcs4(U"\U0001F600"), QString()},
      {"five units and one pair make seven", QStringLiteral("abc12") + QString::fromUcs4(U"\U0001F600"), length},
  };
  for (const ValidateCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QString> message = PasswordValidator::validate(c.password);
    if (c.message.isEmpty()) {
      EXPECT_FALSE(message.has_value()) << message.value_or(QString()).toStdString();
    } else {
      ASSERT_TRUE(message.has_value());
      EXPECT_EQ(*message, c.message);
    }
  }
}

struct CharacterCase {
  QString text;
  bool letter, number, special;
};

TEST(PasswordValidatorTest, CharacterClassesAreAsciiOnly) {
  const CharacterCase cases[] = {
      {QString(), false, false, false},
      {QStringLiteral("a"), true, false, false},
      {QStringLiteral("Z"), true, false, false},
      {QStringLiteral("0"), false, true, false},
      {QStringLiteral("9"), false, true, false},
      {QStringLiteral(" "), false, false, true},
      {QStringLiteral("@"), false, false, true},
      {QStringLiteral("["), false, false, true},   // between 'Z' and 'a'
      {QStringLiteral("`"), false, false, true},
      {QStringLiteral("/"), false, false, true},   // just below '0'
      {QStringLiteral(":"), false, false, true},   // just above '9'
      {QStringLiteral("\u00df"), false, false, true},
      {QStringLiteral("\u0663"), false, false, true},
      {QStringLiteral("\u0434"), false, false, true},
      {QStringLiteral("aZ09"), true, true, false},
  };
  for (const CharacterCase& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(PasswordValidator::hasLetter(c.text), c.letter);
    EXPECT_EQ(PasswordValidator::hasNumber(c.text), c.number);
    EXPECT_EQ(PasswordValidator::hasSpecialCharacter(c.text), c.special);
  }
}

}  // namespace
}  // namespace scrivo::test
