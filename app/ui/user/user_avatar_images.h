#pragma once
// The header picture of the account screen, decoded in C++ and handed to the view through the
// image provider "useravatar" (image://useravatar/<id>): a picture URL never reaches a binding.
#include <QImage>
#include <QQuickImageProvider>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace scrivo {

class UserAvatarImages {
 public:
  static constexpr const char* kProviderName = "useravatar";
  // Adds the provider to `engine` once.
  static void installProvider(QQmlEngine* engine);
  // Keeps `image` under a new id until it is dropped; the view's source is "image://useravatar/<id>".
  static QString put(const QImage& image);
  static void drop(const QString& id);
  static QImage image(const QString& id);
};

class UserAvatarImageProvider : public QQuickImageProvider {
 public:
  UserAvatarImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// Draws a kept picture, cropped to a circle that fills the item.
class UserAvatarItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // An id from UserAvatarImages::put, or "image://useravatar/<id>".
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
