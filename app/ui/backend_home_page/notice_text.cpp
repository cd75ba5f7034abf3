#include "ui/backend_home_page/notice_text.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QTextBlock>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace scrivo {
namespace {

// A band's height: a texture per band keeps each under every GL's size limit, however tall the notice,
// and a frame draws little more than it shows.
constexpr qreal kBandHeight = 256;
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
  // Parsed now, laid out in the polish: the two costs fall in different turns of the event loop.
  // No page while the text goes in: the document would be laid out at the old width first.
  document_.setPageSize(QSizeF(0, 0));
  document_.setHtml(html_);
  laidOutWidth_ = -1;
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

// Once per frame at most, with the width the item ended with: the text is laid out again when it,
// its images or the width changed.
void NoticeText::updatePolish() {
  if (!isComponentComplete() || width() <= 0) return;
  if (!contentDirty_ && !imagesArrived_ && width() == laidOutWidth_) return;
  if (contentDirty_) {
    contentDirty_ = false;
    fetchImages();
  } else if (imagesArrived_) {
    document_.setPageSize(QSizeF(0, 0));
    document_.markContentsDirty(0, document_.characterCount());
  }
  imagesArrived_ = false;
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

void NoticeText::fetchImages() {
  QQmlEngine* engine = qmlEngine(this);
  QNetworkAccessManager* network = engine ? engine->networkAccessManager() : nullptr;
  if (!network) return;
  for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QUrl url(format.toImageFormat().name());
      // The cleaner keeps https images only.
      if (url.scheme() != QLatin1String("https") || requestedImages_.contains(url)) continue;
      requestedImages_.insert(url);
      QNetworkReply* reply = network->get(QNetworkRequest(url));
      // Aborted with the item.
      reply->setParent(this);
      connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        QImage image;
        if (reply->error() != QNetworkReply::NoError || !image.loadFromData(reply->readAll())) return;
        document_.addResource(QTextDocument::ImageResource, url, image);
        imagesArrived_ = true;
        polish();
      });
    }
}

void NoticeText::updateBands() {
  if (laidOutWidth_ < 0 || documentHeight_ <= 0) return;
  const int last = static_cast<int>(std::ceil(documentHeight_ / kBandHeight)) - 1;
  // Without a shown area (outside a view) its start is drawn, as far as a window reaches.
  const QRectF area = shownArea_.isValid() ? shownArea_ : QRectF(0, 0, width(), window() ? window()->height() : kBandHeight);
  const int shownFrom = std::max(0, static_cast<int>(std::floor(area.top() / kBandHeight)));
  const int shownTo = std::min(last, static_cast<int>(std::floor(area.bottom() / kBandHeight)));
  for (auto it = bands_.begin(); it != bands_.end();) {
    if (it.key() < shownFrom - kBandsAround || it.key() > shownTo + kBandsAround) {
      delete it.value();
      it = bands_.erase(it);
    } else {
      ++it;
    }
  }
  const auto add = [&](int index) {
    auto* band = new NoticeBand(*this, index);
    band->setY(index * kBandHeight);
    band->setWidth(laidOutWidth_);
    band->setHeight(std::min(kBandHeight, documentHeight_ - index * kBandHeight));
    bands_.insert(index, band);
  };
  for (int index = shownFrom; index <= shownTo; ++index)
    if (!bands_.contains(index)) add(index);
  marginFrom_ = std::max(0, shownFrom - kBandsAround);
  marginTo_ = std::min(last, shownTo + kBandsAround);
  if (!missingMarginBands().isEmpty() && window())
    connect(window(), &QQuickWindow::frameSwapped, this, &NoticeText::addMarginBand,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

QList<int> NoticeText::missingMarginBands() const {
  QList<int> missing;
  for (int index = marginFrom_; index <= marginTo_; ++index)
    if (!bands_.contains(index)) missing.append(index);
  return missing;
}

void NoticeText::addMarginBand() {
  const QList<int> missing = missingMarginBands();
  if (missing.size() <= 1 && window()) disconnect(window(), &QQuickWindow::frameSwapped, this, &NoticeText::addMarginBand);
  if (missing.isEmpty() || laidOutWidth_ < 0) return;
  const int index = missing.first();
  auto* band = new NoticeBand(*this, index);
  band->setY(index * kBandHeight);
  band->setWidth(laidOutWidth_);
  band->setHeight(std::min(kBandHeight, documentHeight_ - index * kBandHeight));
  bands_.insert(index, band);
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
  if (laidOutWidth_ < 0) return {};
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
