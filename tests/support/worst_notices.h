#pragma once
// The worst notices that can be built from what the notice cleaner lets through, up to 32 KB each:
// tables inside tables with every span, length and spacing as far as markup allows; ragged tables,
// which Qt fills to their widest row; rows pushed along by the spans above; the same spread over parts
// between videos; the largest type around words too long to break; blocks nested as deep as the
// cleaner keeps them; and every grid cell a notice may have, padded. Uncleaned, such notices held the
// program for minutes.
#include <QList>
#include <QString>

namespace scrivo::test {

struct WorstNotice {
  const char* name;  // letters and underscores: a test's name is made of it
  QString html;
};

// One row of 300 cells over 300 rows of one: 90,000 grid cells once Qt fills every row.
inline QString raggedTableNotice() {
  return QStringLiteral("<table><tr>") + QStringLiteral("<td>x</td>").repeated(300) + QStringLiteral("</tr>") +
         QStringLiteral("<tr><td>y</td></tr>").repeated(300) + QStringLiteral("</table>");
}

inline QList<WorstNotice> worstNotices() {
  const QString greedyCell = QStringLiteral(R"(<td colspan="99999" rowspan="99999" width="99999">x</td>)");
  const QString open = QStringLiteral(R"(<table width="99999" border="99999" cellspacing="99999" cellpadding="99999"><tr>)") +
                       greedyCell.repeated(4) + QStringLiteral(R"(<td colspan="99999">)");
  QString nested = open.repeated(40) + QStringLiteral(R"(<img src="https://cdn.example/i.png" width="99999" height="99999">)");
  nested += (QStringLiteral("</td></tr><tr>") + greedyCell.repeated(8) + QStringLiteral("</tr></table>")).repeated(40);

  const QString staggered = QStringLiteral("<table>") +
                            QStringLiteral(R"(<tr><td rowspan="8" colspan="8">s</td></tr>)").repeated(500) +
                            QStringLiteral("</table>");

  const QString video = QStringLiteral(R"(<video src="https://cdn.example/v.mp4"></video>)");
  const QString small = QStringLiteral("<table><tr>") + QStringLiteral("<td>c</td>").repeated(30) + QStringLiteral("</tr>") +
                        QStringLiteral("<tr><td>r</td></tr>").repeated(20) + QStringLiteral("</table>");

  // Words of 1500 letters in the largest type, in cells asked to be one pixel wide and in headings.
  const QString word = QStringLiteral("W").repeated(1500);
  const QString giant = QStringLiteral(R"(<font size="99999"><big>)");
  QString words = QStringLiteral(R"(<table border="99999" cellpadding="99999"><tr>)");
  for (int i = 0; i < 8; ++i) words += QStringLiteral(R"(<td width="1">)") + giant + word + QStringLiteral("</big></font></td>");
  words += QStringLiteral("</tr></table>");
  words += (QStringLiteral("<h1>") + giant + word + QStringLiteral("</big></font></h1>")).repeated(12);

  // Quotes and lists 63 levels deep, each indenting further than the dialog is wide, around paragraphs.
  const QString level = QStringLiteral("<blockquote><ul><li>");
  const QString closeLevel = QStringLiteral("</li></ul></blockquote>");
  const QString deep = level.repeated(21) +
                       QStringLiteral("<p>Indented past the edge of the dialog and beyond.</p>").repeated(400) +
                       closeLevel.repeated(21);

  // Twenty tables of 7 by 7 in a table of 5 by 4, 1000 grid cells in all (the most a notice keeps),
  // every spacing at its largest, every cell with a word.
  const QString spaced = QStringLiteral(R"( border="99999" cellspacing="99999" cellpadding="99999" width="99999")");
  const QString inner = QStringLiteral("<table") + spaced + QStringLiteral(">") +
                        (QStringLiteral("<tr>") + QStringLiteral("<td>word</td>").repeated(7) + QStringLiteral("</tr>")).repeated(7) +
                        QStringLiteral("</table>");
  const QString grid = QStringLiteral("<table") + spaced + QStringLiteral(">") +
                       (QStringLiteral("<tr>") + (QStringLiteral("<td>") + inner + QStringLiteral("</td>")).repeated(4) +
                        QStringLiteral("</tr>"))
                           .repeated(5) +
                       QStringLiteral("</table>");

  return {
      {"nested_spanning_tables", nested},
      {"ragged_table", raggedTableNotice()},
      {"rows_pushed_along_by_spans", staggered},
      {"tables_between_videos", (small + video).repeated(20)},
      {"giant_type_and_long_words", words},
      {"quotes_and_lists_past_the_edge", deep},
      {"every_grid_cell_padded", grid},
  };
}

}  // namespace scrivo::test
