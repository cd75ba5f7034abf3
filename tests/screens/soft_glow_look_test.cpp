// SoftGlow draws from one stretched image what RectangularGlow (the shader effect it replaces) draws:
// both are shown side by side in a real window and compared pixel by pixel, the glow reaching
// outside the item included. (They match to the level; one level is left for rounding.)
#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "support/async.h"
#include "ui/design_system/design_system_types.h"

namespace scrivo::test {
namespace {

struct GlowCase {
  const char* name;
  int width, height;
  double glowRadius, spread, cornerRadius;
  const char* color;
};

// The largest difference of any channel between two same-sized regions of `shot`.
int largestDifference(const QImage& shot, QRect a, QRect b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = shot.pixel(a.x() + x, a.y() + y), q = shot.pixel(b.x() + x, b.y() + y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

TEST(SoftGlowLook, DrawsWhatTheShaderGlowDrew) {
  // Strong colours, so that a wrong ramp, reach or corner shows; the cards' own are faint.
  const GlowCase cases[] = {
      {"card shadow, highlighted", 240, 120, 11, 0, 23, "#0F6FFF"},
      {"card shadow", 300, 90, 8, 0, 20, "#000000"},
      {"accent glow, half strength", 200, 160, 13, 0, 25, "#8014B8A6"},
      {"a glow larger than its ramps (the status dot)", 6, 6, 2, 0.2, 5, "#22C55E"},
      {"a short card: the corner is clamped", 200, 20, 8, 0, 20, "#CB3A31"},
  };
  QQmlEngine engine;
  prepareQmlEngine(engine);
  for (const GlowCase& glow : cases) {
    SCOPED_TRACE(glow.name);
    // Room for the glow's reach round each item.
    const int reach = static_cast<int>(std::ceil(glow.glowRadius + glow.cornerRadius)) + 4;
    const int cellWidth = glow.width + 2 * reach, cellHeight = glow.height + 2 * reach;
    const QString properties = QStringLiteral("x: %1; y: %2; width: %3; height: %4; glowRadius: %5; spread: %6; cornerRadius: %7; color: \"%8\"")
                                   .arg(reach).arg(reach).arg(glow.width).arg(glow.height)
                                   .arg(glow.glowRadius).arg(glow.spread).arg(glow.cornerRadius).arg(QLatin1String(glow.color));
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport Qt5Compat.GraphicalEffects\nimport Scrivo.DesignSystem\n"
                                     "Window { width: %1; height: %2; visible: true; color: \"white\"\n"
                                     "  Item { width: %3; height: %2; RectangularGlow { %4 } }\n"
                                     "  Item { x: %3; width: %3; height: %2; SoftGlow { %4 } }\n"
                                     "}")
                          .arg(2 * cellWidth).arg(cellHeight).arg(cellWidth).arg(properties).toUtf8(),
                      QUrl(QStringLiteral("qrc:/Scrivo/soft_glow_look_test.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_TRUE(window);
    // The image half draws once its glow image has loaded.
    const std::function<bool(QQuickItem*)> imagesLoaded = [&](QQuickItem* item) {
      if (item->inherits("QQuickBorderImage") && item->property("status").toInt() != 1) return false;
      for (QQuickItem* child : item->childItems())
        if (!imagesLoaded(child)) return false;
      return true;
    };
    ASSERT_TRUE(waitUntil([&] { return window->isExposed() && imagesLoaded(window->contentItem()); }, WaitClock::RunDue));
    const QImage shot = window->grabWindow();
    ASSERT_EQ(shot.size(), QSize(2 * cellWidth, cellHeight) * window->devicePixelRatio());
    const QRect shader(0, 0, cellWidth, cellHeight), image(cellWidth, 0, cellWidth, cellHeight);
    // The reference drew a glow: the item's middle is the colour, not the window's white.
    const QColor middle = shot.pixelColor(cellWidth / 2, cellHeight / 2);
    EXPECT_NE(middle, QColor(Qt::white)) << "the shader glow drew nothing";
    EXPECT_LE(largestDifference(shot, shader, image), 1) << "shader middle " << middle.name().toStdString() << ", image middle "
                                                        << shot.pixelColor(cellWidth + cellWidth / 2, cellHeight / 2).name().toStdString();
  }
}

}  // namespace
}  // namespace scrivo::test
