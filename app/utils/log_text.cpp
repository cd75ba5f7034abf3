#include "utils/log_text.h"

#include <algorithm>

namespace scrivo {

QString withControlsEscaped(const QString& text) {
  const auto needsEscape = [](QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
  };
  if (std::none_of(text.begin(), text.end(), needsEscape)) return text;
  QString out;
  out.reserve(text.size() + 16);
  for (const QChar c : text) {
    if (!needsEscape(c)) out += c;
    else if (c == u'\n') out += QStringLiteral("\\n");
    else if (c == u'\r') out += QStringLiteral("\\r");
    else if (c == u'\t') out += QStringLiteral("\\t");
    else out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  }
  return out;
}

}  // namespace scrivo
