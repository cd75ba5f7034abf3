#pragma once
// The images behind SoftGlow: the soft rectangular glow of Qt5Compat's RectangularGlow, drawn once on
// the CPU into a small nine-patch that a BorderImage stretches over the card. The shader effect it
// replaces compiled a program of its own in software GL and kept an offscreen copy of every glow;
// these images are a few kilobytes each, and cards of one look share one.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QQuickImageProvider>
#include <QUrl>
#include <QtQml/qqml.h>
#include <optional>

namespace scrivo {

// One glow image: `width` by `height` pixels; the alpha ramps over `ramp` pixels from each edge
// (smoothstep), the horizontal and vertical ramps multiply, and `spread` (0..1) strengthens the glow
// near the source as RectangularGlow's spread does. `color` is the glow's colour at full strength.
struct SoftGlowShape {
  int width = 0;
  int height = 0;
  double ramp = 0;
  double spread = 0;
  QColor color;
};

// The image for `shape`, premultiplied ARGB; a null image for an empty shape.
QImage softGlowImage(const SoftGlowShape& shape);

// The provider's image id for `shape`, and back: "WIDTHxHEIGHT/RAMP/SPREAD/AARRGGBB".
QString softGlowId(const SoftGlowShape& shape);
std::optional<SoftGlowShape> parseSoftGlowId(const QString& id);

// `SoftGlowSource.url(...)`: the image of one glow shape, for SoftGlow's BorderImage.
class SoftGlowSource : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE QUrl url(int width, int height, double ramp, double spread, const QColor& color) const;
};

// "image://softglow/<id>", registered on every engine by prepareQmlEngine.
class SoftGlowImages : public QQuickImageProvider {
 public:
  SoftGlowImages();
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace scrivo
