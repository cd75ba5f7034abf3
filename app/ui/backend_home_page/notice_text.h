#pragma once
// The rich text of a backend notice, laid out once at the item's width and drawn in bands near the
// part its view shows: Qt's Text and TextEdit lay a long rich text out several times (unwrapped, then
// at each width they are given) and turn all of it into scene graph nodes, which held the interface
// thread for a large part of a second with the worst notices. Its images come through the view's
// network, as theirs do.
#include <QColor>
#include <QMap>
#include <QQuickItem>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QTextDocument>
#include <QtQml/qqmlregistration.h>

namespace scrivo {

class NoticeText : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // Cleaned rich text (see notification_html.h); its links carry their own colour.
  Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  // The part of the item its view shows, in the item's coordinates: only bands near it are drawn.
  Q_PROPERTY(QRectF shownArea READ shownArea WRITE setShownArea NOTIFY shownAreaChanged)
  Q_PROPERTY(QString hoveredLink READ hoveredLink NOTIFY hoveredLinkChanged)
  Q_PROPERTY(QString plainText READ plainText NOTIFY laidOut)

 public:
  explicit NoticeText(QQuickItem* parent = nullptr);
  ~NoticeText() override;

  QString html() const { return html_; }
  void setHtml(const QString& html);
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  QRectF shownArea() const { return shownArea_; }
  void setShownArea(const QRectF& area);
  QString hoveredLink() const { return hoveredLink_; }
  QString plainText() const;

  // The link under (x, y) in the item's coordinates, or "".
  Q_INVOKABLE QString linkAt(qreal x, qreal y) const;

  // For the bands.
  void drawBand(QPainter* painter, qreal top, qreal height) const;

 Q_SIGNALS:
  void htmlChanged();
  void colorChanged();
  void shownAreaChanged();
  void hoveredLinkChanged();
  void linkActivated(const QString& link);
  // The document has its height at the item's width.
  void laidOut();

 protected:
  void componentComplete() override;
  void updatePolish() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;

 private:
  void setHovered(const QString& link);
  void updateBands();
  // One band above or below the shown area, a frame after the shown ones: each band is drawn while
  // the interface thread waits.
  void addMarginBand();
  QList<int> missingMarginBands() const;
  // Fetches the images the text shows through the view's network, as Text and TextEdit do.
  void fetchImages();

  QString html_;
  QColor color_{Qt::black};
  QRectF shownArea_;
  QString hoveredLink_;
  QString pressedLink_;
  QTextDocument document_;
  bool contentDirty_ = true;
  bool imagesArrived_ = false;
  QSet<QUrl> requestedImages_;
  qreal laidOutWidth_ = -1;
  qreal documentHeight_ = 0;
  QMap<int, QQuickItem*> bands_;
  int marginFrom_ = 0;  // the bands kept around the shown area
  int marginTo_ = -1;
};

}  // namespace scrivo
