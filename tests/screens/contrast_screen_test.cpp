// Every screen and dialog of the render table, in both themes: the label of every enabled button
// drawn on a solid fill reads on that fill at 4.5:1 or more (the contrast normal-size text needs), and
// so does every text and icon on what the window draws behind it.
#include <QFont>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtMath>
#include <cstdlib>
#include <optional>
#include <gtest/gtest.h>

#include "screen_renders.h"
#include "support/color_contrast.h"
#include "support/screen_fixture.h"

namespace scrivo::test {
namespace {

// The opacity the item is drawn with, its ancestors' included (a fading bar or dialog is skipped).
qreal drawnOpacity(const QQuickItem* item) {
  qreal opacity = 1;
  for (; item; item = item->parentItem()) opacity *= item->opacity();
  return opacity;
}

// The label colours of a button: its content item's own colour, or that of the texts inside it
// (icon glyphs aside).
QList<QColor> labelColours(QQuickItem* content) {
  if (!content) return {};
  const QVariant own = content->property("color");
  if (own.canConvert<QColor>() && content->property("text").isValid()) return {own.value<QColor>()};
  QList<QColor> found;
  for (QQuickItem* child : content->childItems()) {
    if (!child->isVisible()) continue;
    if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty() &&
        child->property("font").value<QFont>().family() != QLatin1String("Material Icons"))
      found << child->property("color").value<QColor>();
    else
      found << labelColours(child);
  }
  return found;
}

// `top` (a colour with alpha) seen over `ground`.
QColor over(const QColor& top, const QColor& ground) {
  const float a = top.alphaF();
  return QColor::fromRgbF(top.redF() * a + ground.redF() * (1 - a), top.greenF() * a + ground.greenF() * (1 - a),
                          top.blueF() * a + ground.blueF() * (1 - a));
}

// The part of `item` the window shows: its box cut by the window and by every clipping item around it
// (a list or scroll view), in window pixels.
QRect shownBox(QQuickItem* item, const QSize& windowSize) {
  QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
    if (up->clip()) box &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
  return box.toAlignedRect() & QRect(QPoint(0, 0), windowSize);
}

bool near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24 && std::abs(qBlue(a) - qBlue(b)) <= 24;
}

// What a text of colour `ink` is drawn on: the colour most of its box shows apart from the ink itself
// (an icon's glyph can cover the larger part of its box), or of all of it with no ink given. None when
// hardly a pixel of the box shows the ink: something else (a message bar) lies over the text.
std::optional<QColor> groundUnder(const QImage& image, const QRect& box, const QColor& ink) {
  QHash<QRgb, int> counts;
  QRgb most = 0;
  int mostCount = 0, inked = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
      if (ink.isValid() && near(pixel, ink.rgb())) {
        ++inked;
        continue;
      }
      if (const int count = ++counts[pixel]; count > mostCount) mostCount = count, most = pixel;
    }
  if ((ink.isValid() && inked < 6) || mostCount == 0) return std::nullopt;
  return QColor::fromRgb(most);
}

// The texts and icons the window shows in front (those of an open modal popup only, when one is open).
QList<QQuickItem*> textsInFront(ScreenFixture& run) {
  QList<QQuickItem*> texts = run.itemsOfType(QStringLiteral("QQuickText"));
  QQuickItem* overlay = nullptr;
  for (QQuickItem* candidate : run.itemsOfType(QStringLiteral("QQuickOverlay"))) overlay = candidate;
  bool modalOpen = false;
  if (overlay)
    for (QQuickItem* child : overlay->childItems())
      if (child->isVisible() && child->inherits("QQuickPopupItem") && child->parent() && child->parent()->property("modal").toBool())
        modalOpen = true;
  // A message bar lies over the page: what it covers is not seen.
  QList<QQuickItem*> bars;
  for (QQuickItem* item : run.itemsOfType(QString()))
    if (item->objectName() == QLatin1String("messageBar") && item->isVisible()) bars << item;
  const auto covered = [&](QQuickItem* text) {
    const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
    for (QQuickItem* bar : bars)
      if (!bar->isAncestorOf(text) && bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height())).intersects(box)) return true;
    return false;
  };
  QList<QQuickItem*> inFront;
  for (QQuickItem* text : texts)
    if ((!modalOpen || overlay->isAncestorOf(text)) && !covered(text)) inFront << text;
  return inFront;
}

// Every shown text and icon of enabled controls against what lies behind it in the window's image:
// text below 4.5:1 is listed, and an icon below 3:1 (the contrast graphics need to be made out).
QStringList faintTexts(ScreenFixture& run, const QString& scene, bool dark, int& checked) {
  const QImage image = run.window()->grabWindow().convertToFormat(QImage::Format_RGB32);
  const qreal scale = image.width() / qreal(run.window()->width());
  QStringList found;
  for (QQuickItem* text : textsInFront(run)) {
    if (!text->isVisible() || !text->isEnabled() || drawnOpacity(text) < 0.99) continue;
    if (text->property("text").toString().trimmed().isEmpty()) continue;
    const QRect box = shownBox(text, run.window()->size());
    if (box.width() < 4 || box.height() < 4 || box.height() * 2 < text->height()) continue;  // (nearly) out of view
    const QRect pixels(QPoint(qFloor(box.left() * scale), qFloor(box.top() * scale)), box.size() * scale);
    const QColor declared = text->property("color").value<QColor>();
    // A translucent ink is found in the image as drawn over what most of the box shows.
    const QColor ink = declared.alpha() == 255 ? declared : over(declared, groundUnder(image, pixels & image.rect(), QColor()).value_or(Qt::white));
    const std::optional<QColor> ground = groundUnder(image, pixels & image.rect(), ink);
    if (!ground) continue;
    const QColor colour = over(declared, *ground);
    ++checked;
    const bool icon = text->property("font").value<QFont>().family() == QLatin1String("Material Icons");
    const double ratio = contrastRatio(colour, *ground);
    if (ratio < (icon ? 3.0 : 4.5))
      found << QStringLiteral("%1 (%2): %3 \"%4\" %5 on %6 = %7:1")
                   .arg(scene, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                        text->objectName().isEmpty() ? QString::fromLatin1(text->parentItem()->metaObject()->className()) : text->objectName(),
                        text->property("text").toString().left(40), colour.name(), ground->name())
                   .arg(ratio, 0, 'f', 2);
  }
  return found;
}

TEST(ScreenContrast, TextsReadOnWhatTheWindowDrawsBehindThemInBothThemes) {
  QStringList faults;
  int checked = 0;
  const bool visited = forEachSceneLook([&](ScreenFixture& run, const QString& scene, bool dark, const QString& language) {
    holdStill(400, WaitClock::RunDue);  // the theme's colour animations end first
    if (language != QLatin1String("en")) return true;
    QStringList found = faintTexts(run, scene, dark, checked);
    // A fault counts when it stays: a loaded machine can still be finishing a page's entry then.
    for (int again = 0; again < 3 && !found.isEmpty(); ++again) {
      holdStill(500, WaitClock::RunDue);
      int recount = 0;
      found = faintTexts(run, scene, dark, recount);
    }
    faults << found;
    return true;
  }, {}, {QStringLiteral("en")});
  EXPECT_TRUE(visited);
  EXPECT_GT(checked, 500) << "too few texts found: the walk missed them";
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(ScreenContrast, ButtonLabelsReadOnTheirFillInBothThemes) {
  QStringList faults;
  int checked = 0;
  const bool visited = forEachSceneLook([&](ScreenFixture& run, const QString& scene, bool dark, const QString& language) {
    // The theme's colour animations and the language's rebuilds end first (also before the window goes).
    holdStill(400, WaitClock::RunDue);
    if (language != QLatin1String("en")) return true;  // the colours do not depend on the language
    // A fault counts when it stays: a loaded machine can still be finishing a page's entry then.
    const auto scan = [&](int& count) {
      QStringList found;
      for (QQuickItem* button : run.itemsOfType(QStringLiteral("QQuickAbstractButton"))) {
        if (!button->isVisible() || !button->isEnabled() || drawnOpacity(button) < 0.99) continue;
        auto* fill = button->property("background").value<QQuickItem*>();
        if (!fill || !fill->isVisible() || !fill->inherits("QQuickRectangle")) continue;
        const QColor ground = fill->property("color").value<QColor>();
        if (ground.alpha() < 255) continue;  // flat: the label is drawn on what lies behind
        for (const QColor& label : labelColours(button->property("contentItem").value<QQuickItem*>())) {
          if (label.alpha() < 255) continue;
          ++count;
          const double ratio = contrastRatio(label, ground);
          if (ratio < 4.5)
            found << QStringLiteral("%1 (%2): %3 \"%4\" %5 on %6 = %7:1")
                          .arg(scene, dark ? QStringLiteral("dark") : QStringLiteral("light"), button->objectName(),
                               button->property("text").toString(), label.name(), ground.name())
                          .arg(ratio, 0, 'f', 2);
        }
      }
      return found;
    };
    QStringList found = scan(checked);
    for (int again = 0; again < 3 && !found.isEmpty(); ++again) {
      holdStill(500, WaitClock::RunDue);
      int recount = 0;
      found = scan(recount);
    }
    faults << found;
    return true;
  });
  EXPECT_TRUE(visited);
  EXPECT_GT(checked, 20) << "too few filled buttons found: the walk missed them";
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace scrivo::test
