// The notification message as the dialog shows it: cleaned, then laid out by Qt's rich text at the
// dialog's width. The layout must end (libFuzzer's time limit catches one that does not), and the
// documents it lays out keep the cleaner's bounds on table nesting, spans, lengths, grid cells and
// runs of text without a line break.
#include <QGuiApplication>
#include <QTextDocument>

#include "fuzz/fuzz_support.h"
#include "support/rich_text_shape.h"
#include "ui/backend_home_page/notification_html.h"

using namespace scrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  // Fonts and text layout need the application; it stays for the process.
  static int argc = 1;
  static char name[] = "notification_layout";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;

  const QString base = QStringLiteral("https://scrivo.app/");
  qint64 gridCells = 0;  // the dialog lays out every part at once
  for (const MacNotificationPart& part : prepareNotificationParts(QString::fromUtf8(fuzz::bytesOf(data, size)), base)) {
    if (part.kind != MacNotificationPart::Kind::Html) continue;
    QTextDocument document;
    document.setHtml(withNotificationLinkColor(part.html, QColor(0x00, 0x5F, 0xEE)));
    document.setTextWidth(712);
    FUZZ_CHECK(document.size().height() >= 0);
    const test::RichTextShape shape = test::shapeOf(document);
    FUZZ_CHECK(shape.tableNesting <= 2);
    FUZZ_CHECK(shape.widestSpan <= 8);
    FUZZ_CHECK(shape.longestLength <= 1000);
    FUZZ_CHECK(shape.longestUnbrokenRun <= 32);
    gridCells += shape.gridCells;
  }
  FUZZ_CHECK(gridCells <= 1000);
  return 0;
}
