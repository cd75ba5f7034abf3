// Every screen and dialog of the render table, in both themes: the label of every enabled button
// drawn on a solid fill reads on that fill at 4.5:1 or more (the contrast normal-size text needs).
#include <QFont>
#include <QQuickItem>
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
