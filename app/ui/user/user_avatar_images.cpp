#include "ui/user/user_avatar_images.h"

#include <QHash>
#include <QQmlEngine>

namespace scrivo {
namespace {
QHash<QString, QImage>& images() {
  static QHash<QString, QImage> kept;
  return kept;
}
}  // namespace

void UserAvatarImages::installProvider(QQmlEngine* engine) {
  if (engine && !engine->imageProvider(QLatin1String(kProviderName)))
    engine->addImageProvider(QLatin1String(kProviderName), new UserAvatarImageProvider);
}

QString UserAvatarImages::put(const QImage& image) {
  static quint64 serial = 0;
  const QString id = QString::number(++serial);
  images().insert(id, image);
  return id;
}

void UserAvatarImages::drop(const QString& id) { images().remove(id); }

QImage UserAvatarImages::image(const QString& id) { return images().value(id); }

QImage UserAvatarImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  QImage image = UserAvatarImages::image(id);
  if (size) *size = image.size();
  if (!image.isNull() && requestedSize.isValid())
    image = image.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  return image;
}

}  // namespace scrivo
