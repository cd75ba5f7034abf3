// What every screen and dialog of the render table shows on Linux, in each of the eight languages:
// no text names another system or its facilities, and every button shows its text as written (the
// Material style upper-cases button texts unless told otherwise).
#include <QFont>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "screen_renders.h"
#include "support/other_systems.h"
#include "support/screen_fixture.h"

namespace scrivo::test {
namespace {

// The automatic paste section of a host without a desktop session speaks of the other system's own
// permissions; on a Linux host (the scenes of an X11 and a Wayland session) it is walked as the rest.
bool leftOut(const QQuickItem* item) {
  return item->objectName() == QLatin1String("automaticPasteSection") && !item->property("onLinux").toBool();
}

// The texts and placeholders of every shown item under `item`, the left-out section aside.
void collectShownTexts(QQuickItem* item, QStringList& texts) {
  if (!item->isVisible() || item->opacity() <= 0 || leftOut(item)) return;
  for (const char* name : {"text", "placeholderText", "title"}) {
    const QVariant text = item->property(name);
    if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()) texts << text.toString();
  }
  for (QQuickItem* child : item->childItems()) collectShownTexts(child, texts);
}

TEST(ScreenTexts, NoScreenNamesAnotherSystemAndButtonsKeepTheirCaseInEveryLanguage) {
  const QStringList languages{"ar", "de", "en", "es", "fr", "ja", "ru", "zh"};
  QStringList named, capitalised;
  int texts = 0, buttons = 0;
  const bool visited = forEachSceneLook([&](ScreenFixture& run, const QString& scene, bool dark, const QString& language) {
    if (dark) return true;  // the texts do not depend on the theme
    run.waitForTransitions();
    QStringList shown;
    collectShownTexts(run.window()->contentItem(), shown);
    texts += shown.size();
    for (const QString& text : shown)
      if (const QStringList names = otherSystemNamesIn(text); !names.isEmpty())
        named << QStringLiteral("%1 (%2): \"%3\" names %4").arg(scene, language, text, names.join(QStringLiteral(", ")));
    for (QQuickItem* button : run.itemsOfType(QStringLiteral("QQuickAbstractButton"))) {
      if (!button->isVisible() || button->property("text").toString().isEmpty()) continue;
      ++buttons;
      const QFont::Capitalization shape = button->property("font").value<QFont>().capitalization();
      if (shape != QFont::MixedCase)
        capitalised << QStringLiteral("%1 (%2): %3 \"%4\" capitalisation %5")
                           .arg(scene, language, button->objectName(), button->property("text").toString())
                           .arg(int(shape));
    }
    return true;
  }, {}, languages);
  EXPECT_TRUE(visited);
  EXPECT_GT(texts, 2000) << "too few texts found: the walk missed the screens";
  EXPECT_GT(buttons, 200) << "too few buttons found: the walk missed the screens";
  EXPECT_TRUE(named.isEmpty()) << named.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(capitalised.isEmpty()) << capitalised.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace scrivo::test
