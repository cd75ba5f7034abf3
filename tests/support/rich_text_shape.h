#pragma once
// What decides the cost of laying out a rich-text document: how deep its tables nest, how far a cell
// spans, how many cells its table grids hold, how long its lengths are. Read from the document Qt
// built, not from the markup.
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace scrivo::test {

struct RichTextShape {
  int tableNesting = 0;
  int widestSpan = 0;
  qint64 gridCells = 0;  // rows times columns, over all tables
  qreal longestLength = 0;  // fixed widths and heights of tables and images, in pixels
  int longestUnbrokenRun = 0;  // characters between two places a line may break
};

// Qt's line breaking looks ahead over the whole run on every line it breaks inside one. Counted are
// the characters a break could go before: not spaces, nor second halves or combining marks.
inline int longestUnbrokenRunOf(const QString& text) {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  int longest = 0, run = 0;
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar c = text.at(at);
    breaks.setPosition(static_cast<int>(at));
    if (at > 0 && breaks.isAtBoundary()) run = 0;
    if (!c.isSpace() && c != QChar(0x200B) && !c.isLowSurrogate() && !c.isMark()) longest = std::max(longest, ++run);
  }
  return longest;
}

inline void measureFrame(QTextFrame* frame, int nesting, RichTextShape& shape) {
  auto* table = qobject_cast<QTextTable*>(frame);
  if (table) {
    ++nesting;
    shape.tableNesting = std::max(shape.tableNesting, nesting);
    shape.gridCells += qint64(table->rows()) * table->columns();
    const QTextLength width = table->format().width();
    if (width.type() == QTextLength::FixedLength) shape.longestLength = std::max(shape.longestLength, width.rawValue());
    for (int row = 0; row < table->rows(); ++row)
      for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        shape.widestSpan = std::max({shape.widestSpan, cell.rowSpan(), cell.columnSpan()});
      }
  }
  for (auto it = frame->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* child = it.currentFrame()) {
      measureFrame(child, nesting, shape);
      continue;
    }
    shape.longestUnbrokenRun = std::max(shape.longestUnbrokenRun, longestUnbrokenRunOf(it.currentBlock().text()));
    for (auto fragment = it.currentBlock().begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QTextImageFormat image = format.toImageFormat();
      shape.longestLength = std::max({shape.longestLength, image.width(), image.height()});
    }
  }
}

inline RichTextShape shapeOf(QTextDocument& document) {
  RichTextShape shape;
  measureFrame(document.rootFrame(), 0, shape);
  return shape;
}

}  // namespace scrivo::test
