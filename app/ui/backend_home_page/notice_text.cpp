#include "ui/backend_home_page/notice_text.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace scrivo {
namespace {

// A band's height: a texture per band keeps each under every GL's size limit, however tall the notice.
constexpr qreal kBandHeight = 512;
// Bands kept drawn above and below the shown area, so that a scroll finds them ready.
constexpr int kBandsAround = 1;

class NoticeBand : public QQuickPaintedItem {
 public:
  NoticeBand(NoticeText& text, int index) : QQuickPaintedItem(&text), text_(text), index_(index) {
    setParentItem(&text);
    setAcceptedMouseButtons(Qt::NoButton);
  }
  void paint(QPainter* painter) override { text_.drawBand(painter, index_ * kBandHeight, height()); }

 private:
  NoticeText& text_;
  int index_;
};

}  // namespace

NoticeText::NoticeText(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptHoverEvents(true);
  setFlag(ItemHasContents, false);
  document_.setDocumentMargin(0);
  document_.setDefaultFont(QGuiApplication::font());
}

NoticeText::~NoticeText() = default;

void NoticeText::setHtml(const QString& html) {
  if (html == html_) return;
  html_ = html;
  contentDirty_ = true;
  polish();
  Q_EMIT htmlChanged();
}

void NoticeText::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  for (QQuickItem* band : std::as_const(bands_)) band->update();
  Q_EMIT colorChanged();
}

void NoticeText::setShownArea(const QRectF& area) {
  if (area == shownArea_) return;
  shownArea_ = area;
  updateBands();
  Q_EMIT shownAreaChanged();
}

QString NoticeText::plainText() const { return document_.toPlainText(); }

void NoticeText::componentComplete() {
  QQuickItem::componentComplete();
  polish();
}

void NoticeText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.width() != oldGeometry.width()) polish();
  if (newGeometry.height() != oldGeometry.height()) updateBands();
}

// Once per frame at most, with the width the item ended with: the text is parsed when it changed and
// laid out when it or the width did.
void NoticeText::updatePolish() {
  if (!isComponentComplete() || width() <= 0) return;
  if (!contentDirty_ && width() == laidOutWidth_) return;
  if (contentDirty_) {
    // No page while the text goes in: the document would be laid out at the old width first.
    document_.setPageSize(QSizeF(0, 0));
    document_.setHtml(html_);
    contentDirty_ = false;
  }
  document_.setTextWidth(width());
  laidOutWidth_ = width();
  documentHeight_ = std::ceil(document_.size().height());
  // The bands are made again: each holds a picture of the old layout.
  qDeleteAll(bands_);
  bands_.clear();
  setImplicitHeight(documentHeight_);
  updateBands();
  Q_EMIT laidOut();
}

void NoticeText::updateBands() {
  if (laidOutWidth_ < 0 || documentHeight_ <= 0) return;
  const int last = static_cast<int>(std::ceil(documentHeight_ / kBandHeight)) - 1;
  // Without a shown area (outside a view) its start is drawn, as far as a window reaches.
  const QRectF area = shownArea_.isValid() ? shownArea_ : QRectF(0, 0, width(), window() ? window()->height() : kBandHeight);
  const int from = std::max(0, static_cast<int>(std::floor(area.top() / kBandHeight)) - kBandsAround);
  const int to = std::min(last, static_cast<int>(std::floor(area.bottom() / kBandHeight)) + kBandsAround);
  for (auto it = bands_.begin(); it != bands_.end();) {
    if (it.key() < from || it.key() > to) {
      delete it.value();
      it = bands_.erase(it);
    } else {
      ++it;
    }
  }
  for (int index = from; index <= to; ++index) {
    if (bands_.contains(index)) continue;
    auto* band = new NoticeBand(*this, index);
    band->setY(index * kBandHeight);
    band->setWidth(laidOutWidth_);
    band->setHeight(std::min(kBandHeight, documentHeight_ - index * kBandHeight));
    bands_.insert(index, band);
  }
}

void NoticeText::drawBand(QPainter* painter, qreal top, qreal height) const {
  painter->translate(0, -top);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0, top, laidOutWidth_, height);
  context.palette.setColor(QPalette::Text, color_);
  painter->setClipRect(context.clip);
  document_.documentLayout()->draw(painter, context);
}

QString NoticeText::linkAt(qreal x, qreal y) const {
  if (laidOutWidth_ < 0 || contentDirty_) return {};
  return document_.documentLayout()->anchorAt(QPointF(x, y));
}

void NoticeText::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  pressedLink_ = linkAt(at.x(), at.y());
  // A press beside the links is the view's, to scroll with.
  if (pressedLink_.isEmpty()) event->ignore();
}

void NoticeText::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  const QString link = linkAt(at.x(), at.y());
  const bool activated = !pressedLink_.isEmpty() && link == pressedLink_;
  pressedLink_.clear();
  if (activated) Q_EMIT linkActivated(link);
}

void NoticeText::mouseUngrabEvent() { pressedLink_.clear(); }

void NoticeText::hoverMoveEvent(QHoverEvent* event) {
  const QPointF at = event->position();
  setHovered(linkAt(at.x(), at.y()));
}

void NoticeText::hoverLeaveEvent(QHoverEvent*) { setHovered(QString()); }

void NoticeText::setHovered(const QString& link) {
  if (link == hoveredLink_) return;
  hoveredLink_ = link;
  if (link.isEmpty())
    unsetCursor();
  else
    setCursor(Qt::PointingHandCursor);
  Q_EMIT hoveredLinkChanged();
}

}  // namespace scrivo
