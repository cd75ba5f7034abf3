#include "ui/user/user_avatar_images.h"

#include <QHash>
#include <algorithm>
#include <QPainter>
#include <QPainterPath>

namespace scrivo {
namespace {
QHash<QString, QImage>& images() {
  static QHash<QString, QImage> kept;
  return kept;
}
}  // namespace

QString UserAvatarImages::put(const QImage& image) {
  static quint64 serial = 0;
  const QString id = QString::number(++serial);
  images().insert(id, image);
  return id;
}

void UserAvatarImages::drop(const QString& id) { images().remove(id); }

QImage UserAvatarImages::image(const QString& id) { return images().value(id); }

void UserAvatarItem::setImageId(const QString& id) {
  if (imageId_ == id) return;
  imageId_ = id;
  Q_EMIT imageIdChanged();
  update();
}

void UserAvatarItem::paint(QPainter* painter) {
  const QImage image = UserAvatarImages::image(imageId_);
  if (image.isNull()) return;
  const QRectF box = boundingRect();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath circle;
  circle.addEllipse(box);
  painter->setClipPath(circle);
  // Cropped to the square in the middle, then scaled to the item.
  const int side = std::min(image.width(), image.height());
  const QRect middle((image.width() - side) / 2, (image.height() - side) / 2, side, side);
  painter->drawImage(box, image, middle);
}

}  // namespace scrivo
