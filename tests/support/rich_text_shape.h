#pragma once
// What decides the cost of laying out a rich-text document: how deep its tables nest, how far a cell
// spans, how many cells its table grids hold, how long its lengths are. Read from the document Qt
// built, not from the markup.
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
};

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
