#include "ui/design_system/soft_glow.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace scrivo {
namespace {

double smoothstep(double edge0, double edge1, double x) {
  if (edge1 <= edge0) return x < edge0 ? 0.0 : 1.0;
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The ramp of one axis at each pixel centre, from both edges.
std::vector<double> rampOf(int length, double ramp) {
  std::vector<double> values(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) {
    const double fromEdge = std::min(i + 0.5, length - (i + 0.5));
    values[static_cast<size_t>(i)] = smoothstep(0, ramp, fromEdge);
  }
  return values;
}

}  // namespace

QImage softGlowImage(const SoftGlowShape& shape) {
  if (shape.width <= 0 || shape.height <= 0) return {};
  QImage image(shape.width, shape.height, QImage::Format_ARGB32_Premultiplied);
  const std::vector<double> across = rampOf(shape.width, shape.ramp);
  const std::vector<double> down = rampOf(shape.height, shape.ramp);
  const double edge = std::clamp(shape.spread, 0.0, 1.0) / 2;
  const double a = shape.color.alphaF();
  const double r = shape.color.redF() * a, g = shape.color.greenF() * a, b = shape.color.blueF() * a;
  for (int y = 0; y < shape.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < shape.width; ++x) {
      const double strength = std::clamp((across[static_cast<size_t>(x)] * down[static_cast<size_t>(y)] - edge) / (1 - 2 * edge), 0.0, 1.0);
      const double k = strength * strength * 255;
      line[x] = qRgba(qRound(r * k), qRound(g * k), qRound(b * k), qRound(a * k));
    }
  }
  return image;
}

QString softGlowId(const SoftGlowShape& shape) {
  return QStringLiteral("%1x%2/%3/%4/%5")
      .arg(shape.width)
      .arg(shape.height)
      .arg(shape.ramp, 0, 'g', 6)
      .arg(shape.spread, 0, 'g', 6)
      .arg(shape.color.rgba(), 8, 16, QLatin1Char('0'));
}

std::optional<SoftGlowShape> parseSoftGlowId(const QString& id) {
  const QStringList parts = id.split(QLatin1Char('/'));
  if (parts.size() != 4) return std::nullopt;
  const QStringList size = parts[0].split(QLatin1Char('x'));
  if (size.size() != 2) return std::nullopt;
  bool ok[6] = {};
  SoftGlowShape shape;
  shape.width = size[0].toInt(&ok[0]);
  shape.height = size[1].toInt(&ok[1]);
  shape.ramp = parts[1].toDouble(&ok[2]);
  shape.spread = parts[2].toDouble(&ok[3]);
  const uint argb = parts[3].toUInt(&ok[4], 16);
  ok[5] = parts[3].size() == 8;
  if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; })) return std::nullopt;
  // A glow is a few dozen pixels across; a bigger size is a mistake, not a picture to allocate.
  if (shape.width <= 0 || shape.height <= 0 || shape.width > 4096 || shape.height > 4096 || shape.ramp < 0) return std::nullopt;
  shape.color = QColor::fromRgba(argb);
  return shape;
}

QUrl SoftGlowSource::url(int width, int height, double ramp, double spread, const QColor& color) const {
  return QUrl(QStringLiteral("image://softglow/") + softGlowId({width, height, ramp, spread, color}));
}

SoftGlowImages::SoftGlowImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage SoftGlowImages::requestImage(const QString& id, QSize* size, const QSize&) {
  const std::optional<SoftGlowShape> shape = parseSoftGlowId(id);
  QImage image = shape ? softGlowImage(*shape) : QImage();
  if (size) *size = image.size();
  return image;
}

}  // namespace scrivo
