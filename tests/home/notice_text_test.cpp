// The notice's rich text item in a window of its own: links found and activated where they are drawn,
// and the text drawn wherever its view is scrolled to, however tall the notice.
#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <gtest/gtest.h>

#include "support/async.h"
#include "ui/backend_home_page/notice_text.h"

namespace scrivo::test {
namespace {

class NoticeTextView : public ::testing::Test {
 protected:
  void SetUp() override {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    window = std::make_unique<QQuickWindow>();
    window->resize(400, 300);
    window->setColor(Qt::white);
    text = new NoticeText(window->contentItem());
    text->setWidth(380);
    text->setX(10);
    text->setColor(Qt::black);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void show(const QString& html) {
    QSignalSpy laidOut(text, &NoticeText::laidOut);
    text->setHtml(html);
    ASSERT_TRUE(waitUntil([&] { return !laidOut.isEmpty() && !QQuickTest::qIsPolishScheduled(window.get()); }));
  }
  // Mouse events as the window gets them (QTest's helpers assume a widgets application).
  void mouse(QEvent::Type type, QPointF inText) {
    const QPointF at = text->mapToScene(inText);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &event);
    // The window delivers hover with the frame that follows a move.
    if (type == QEvent::MouseMove) window->requestUpdate();
  }
  void click(QPointF inText) {
    mouse(QEvent::MouseButtonPress, inText);
    mouse(QEvent::MouseButtonRelease, inText);
  }
  // The dark pixels of what the window shows now.
  int darkPixels() {
    const QImage shot = window->grabWindow();
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) dark += qGray(shot.pixel(x, y)) < 96;
    return dark;
  }

  std::unique_ptr<QQuickWindow> window;
  NoticeText* text = nullptr;
};

TEST_F(NoticeTextView, LinksAreFoundWhereTheyAreDrawnAndActivatedByAClickOnThem) {
  show(QStringLiteral("<p>Read <a href=\"https://site.example/post\">the post about it</a> today.</p>"
                      "<p>No link here, only words.</p>"));
  QSignalSpy activated(text, &NoticeText::linkActivated);
  QPointF onLink, beside;
  for (qreal x = 1; x < text->width() && onLink.isNull(); x += 2)
    if (!text->linkAt(x, 8).isEmpty()) onLink = QPointF(x + 4, 8);
  ASSERT_FALSE(onLink.isNull()) << "no link in the first line";
  EXPECT_EQ(text->linkAt(onLink.x(), onLink.y()), QStringLiteral("https://site.example/post"));
  beside = QPointF(onLink.x(), text->height() - 4);
  EXPECT_EQ(text->linkAt(beside.x(), beside.y()), QString());

  mouse(QEvent::MouseMove, QPointF(onLink.x(), text->height() - 2));
  mouse(QEvent::MouseMove, onLink);
  EXPECT_TRUE(waitUntil([&] { return text->hoveredLink() == QStringLiteral("https://site.example/post"); }));
  EXPECT_EQ(text->cursor().shape(), Qt::PointingHandCursor);
  click(beside);
  EXPECT_TRUE(activated.isEmpty());
  click(onLink);
  ASSERT_EQ(activated.size(), 1);
  EXPECT_EQ(activated.first().first().toString(), QStringLiteral("https://site.example/post"));
  mouse(QEvent::MouseMove, beside);
  EXPECT_TRUE(waitUntil([&] { return text->hoveredLink().isEmpty(); }));
  EXPECT_NE(text->cursor().shape(), Qt::PointingHandCursor);
}

// A notice far taller than any texture may be: the part the view shows is drawn wherever it is,
// in the text's colour, and a new text or width is laid out again.
TEST_F(NoticeTextView, TheShownPartIsDrawnWhereverTheViewIsScrolledTo) {
  QString html;
  for (int i = 0; i < 1500; ++i) html += QStringLiteral("<p>Paragraph %1 of a very long notice, with its words.</p>").arg(i);
  show(html);
  const qreal tall = text->height();
  ASSERT_GT(tall, 20000);
  for (const qreal top : {0.0, tall / 2, tall - 300}) {
    SCOPED_TRACE(top);
    // The view scrolled to `top`: the text moves up and says which part shows.
    text->setY(-top);
    text->setShownArea(QRectF(0, top, text->width(), 300));
    EXPECT_TRUE(waitUntil([&] { return darkPixels() > 500; })) << "nothing drawn at " << top;
  }
  text->setColor(Qt::white);
  EXPECT_TRUE(waitUntil([&] { return darkPixels() == 0; }));
  text->setColor(Qt::black);

  // Laid out again for a new text and for a new width.
  show(QStringLiteral("<p>short</p>"));
  EXPECT_LT(text->height(), 100);
  show(QStringLiteral("word ").repeated(200));
  const qreal wide = text->height();
  text->setWidth(190);
  EXPECT_TRUE(waitUntil([&] { return text->height() > wide * 1.5; })) << text->height() << " against " << wide;
}

}  // namespace
}  // namespace scrivo::test
