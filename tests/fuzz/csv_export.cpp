// The statistics export's CSV encoder over any field texts (the backend names the features and
// hotkeys). Property: the output parses back to the same rows and fields, except that a field that
// begins with = + - @ TAB or CR comes back with one leading apostrophe, and no parsed field begins
// with one of those (a spreadsheet would run it as a formula). In the input, 0x1E ends a row and
// 0x1F a field.
#include <QStringList>

#include "fuzz/fuzz_support.h"
#include "ui/analytics/analytics_model.h"

using namespace scrivo;

namespace {

const QString kFormulaStarts = QStringLiteral("=+-@\t\r");

// RFC 4180 with CRLF between rows: quoted fields may hold commas, quotes (doubled) and line breaks.
QList<QStringList> parseCsv(const QString& text) {
  QList<QStringList> rows;
  QStringList row;
  QString field;
  bool inQuotes = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (inQuotes) {
      if (c != QLatin1Char('"')) {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        field += c;
        ++i;
      } else {
        inQuotes = false;
        // A closing quote ends the field.
        FUZZ_CHECK(i + 1 == text.size() || text[i + 1] == QLatin1Char(',') || text[i + 1] == QLatin1Char('\r'));
      }
    } else if (c == QLatin1Char('"')) {
      FUZZ_CHECK(field.isEmpty());
      inQuotes = true;
    } else if (c == QLatin1Char(',')) {
      row.append(field);
      field.clear();
    } else if (c == QLatin1Char('\r')) {
      FUZZ_CHECK(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'));
      row.append(field);
      rows.append(row);
      row.clear();
      field.clear();
      ++i;
    } else {
      FUZZ_CHECK(c != QLatin1Char('\n'));
      field += c;
    }
  }
  FUZZ_CHECK(!inQuotes);
  row.append(field);
  rows.append(row);
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  const QString input = QString::fromUtf8(fuzz::bytesOf(data, size));
  QList<QStringList> rows;
  for (const QString& line : input.split(QChar(0x1E))) rows.append(line.split(QChar(0x1F)));

  const QList<QStringList> parsed = parseCsv(analytics::encodeCsv(rows));
  FUZZ_CHECK(parsed.size() == rows.size());
  for (qsizetype r = 0; r < rows.size(); ++r) {
    FUZZ_CHECK(parsed[r].size() == rows[r].size());
    for (qsizetype f = 0; f < rows[r].size(); ++f) {
      const QString& original = rows[r][f];
      const QString& back = parsed[r][f];
      const bool formula = !original.isEmpty() && kFormulaStarts.contains(original.front());
      FUZZ_CHECK(back == (formula ? QLatin1Char('\'') + original : original));
      FUZZ_CHECK(back.isEmpty() || !kFormulaStarts.contains(back.front()));
    }
  }
  return 0;
}
