#pragma once
// The header picture of the account screen, decoded in C++ and kept under an id that the view's
// UserAvatarItem draws: a picture URL never reaches a binding.
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace scrivo {

class UserAvatarImages {
 public:
  // Keeps `image` under a new id until it is dropped.
  static QString put(const QImage& image);
  static void drop(const QString& id);
  static QImage image(const QString& id);
};

// Draws a kept picture, cropped to a circle that fills the item.
class UserAvatarItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // An id from UserAvatarImages::put.
  Q_PROPERTY(QString imageId READ imageId WRITE setImageId NOTIFY imageIdChanged)

 public:
  explicit UserAvatarItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}
  QString imageId() const { return imageId_; }
  void setImageId(const QString& id);
  void paint(QPainter* painter) override;

 Q_SIGNALS:
  void imageIdChanged();

 private:
  QString imageId_;
};

}  // namespace scrivo
