#include "l10n/language_table.h"

namespace scrivo {

namespace l10n {

QString TemplateText::fill(const QString* arguments) const {
  QString text;
  for (std::size_t i = 0; i < count_; ++i) {
    const Piece& piece = pieces_[i];
    if (piece.argument < 0) {
      text += QStringView(piece.text, piece.size);
    } else {
      text += arguments[piece.argument];
    }
  }
  return text;
}

}  // namespace l10n

#define SCRIVO_MESSAGE(key) \
  QString LanguageTable::key() const { return texts_.key.toString(); }
#define SCRIVO_MESSAGE_FN(key, parameters, arguments) \
  QString LanguageTable::key parameters const {       \
    const auto texts = argumentTexts arguments;       \
    return texts_.key.fill(texts.data());             \
  }
#include "l10n/message_names.def"

}  // namespace scrivo
