#pragma once
// A message table whose texts are data: each language fills one `l10n::Texts`, which has a member for
// every key of message_names.def. A language that leaves a key out, names one twice or out of the
// list's order, or whose template names an argument its key does not take or leaves one out, does
// not compile.
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>

#include "l10n/app_localizations.h"

namespace scrivo {

namespace l10n {

// The default of every member of a language's texts. A language's texts are a constexpr value, so this
// default is built at compile time, where the call of a function that is not constexpr stops the build
// with the left-out key's name in the message.
struct MissingKey {
  const char* key;
};
void keyMissingFromThisLanguage(const char* key);

// A fixed text.
class Text {
 public:
  template <std::size_t N>
  consteval Text(const char16_t (&text)[N]) : text_(text), size_(N - 1) {}
  constexpr Text(MissingKey missing) : text_(nullptr), size_(0) {
    if (missing.key) keyMissingFromThisLanguage(missing.key);
  }

  // Refers to the literal without copying it, as QStringLiteral does.
  QString toString() const { return QString::fromRawData(reinterpret_cast<const QChar*>(text_), size_); }

 private:
  const char16_t* text_;
  qsizetype size_;
};

// An argument in a template, counted from 1 in the order of the key's parameters.
struct Argument {
  int index;
};
inline constexpr Argument arg1{0};
inline constexpr Argument arg2{1};

// Not constexpr, like keyMissingFromThisLanguage: a template that names an argument its key does not
// take, or leaves one of them out, stops the build.
void templateArgumentBeyondTheKeysParameters();
void templateLeavesOutAnArgument();

// Fixed pieces and arguments, joined in their order.
class TemplateText {
 public:
  // `arguments` holds the text form of each argument, in parameter order.
  QString fill(const QString* arguments) const;

 protected:
  struct Piece {
    const char16_t* text = nullptr;
    qsizetype size = 0;
    int argument = -1;  // -1 for fixed text
  };
  static constexpr std::size_t kMaxPieces = 8;

  std::array<Piece, kMaxPieces> pieces_{};
  std::size_t count_ = 0;
};

// The template of a key whose member has the given signature: `{u"Welcome, ", arg1, u"!"}`.
template <typename Signature>
class Template;

template <typename... Parameters>
class Template<QString(Parameters...)> : public TemplateText {
 public:
  template <typename... Parts>
  consteval Template(const Parts&... parts) {
    static_assert(sizeof...(Parts) <= kMaxPieces, "a template has at most kMaxPieces pieces");
    (add(parts), ...);
    for (int argument = 0; argument < static_cast<int>(sizeof...(Parameters)); ++argument) {
      bool used = false;
      for (std::size_t i = 0; i < count_; ++i) used = used || pieces_[i].argument == argument;
      if (!used) templateLeavesOutAnArgument();
    }
  }
  constexpr Template(MissingKey missing) {
    if (missing.key) keyMissingFromThisLanguage(missing.key);
  }

 private:
  template <std::size_t N>
  consteval void add(const char16_t (&text)[N]) {
    pieces_[count_++] = Piece{text, N - 1, -1};
  }
  consteval void add(Argument argument) {
    if (argument.index < 0 || argument.index >= static_cast<int>(sizeof...(Parameters))) {
      templateArgumentBeyondTheKeysParameters();
    }
    pieces_[count_++] = Piece{nullptr, 0, argument.index};
  }
};

// The texts of one language, a member per key in list order.
struct Texts {
#define SCRIVO_MESSAGE(key) Text key = MissingKey{#key};
#define SCRIVO_MESSAGE_FN(key, parameters, arguments) Template<QString parameters> key = MissingKey{#key};
#include "l10n/message_names.def"
};

}  // namespace l10n

// Answers every key from one language's texts; each language's class only names its texts.
class LanguageTable : public AppLocalizations {
 public:
#define SCRIVO_MESSAGE(key) QString key() const override;
#define SCRIVO_MESSAGE_FN(key, parameters, arguments) QString key parameters const override;
#include "l10n/message_names.def"

 protected:
  explicit LanguageTable(const l10n::Texts& texts) : texts_(texts) {}

 private:
  // A whole number as plain ASCII digits, a text unchanged, any other value by its text form.
  static QString argumentText(int number) { return QString::number(number); }
  static QString argumentText(const QString& text) { return text; }
  static QString argumentText(const QVariant& value) { return textForm(value); }
  template <typename... Arguments>
  static std::array<QString, sizeof...(Arguments)> argumentTexts(const Arguments&... arguments) {
    return {argumentText(arguments)...};
  }

  const l10n::Texts& texts_;
};

}  // namespace scrivo
