#pragma once
// The header picture of the account screen, decoded in C++ and handed to the view through the
// image provider "useravatar" (image://useravatar/<id>): a picture URL never reaches a binding.
#include <QImage>
#include <QQuickImageProvider>
#include <QString>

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

}  // namespace scrivo
