// Texts that come from the backend or the user (a custom hotkey's name, a status, an error) are
// shown as the characters they are: markup in them is neither interpreted nor loaded.
#include <gtest/gtest.h>

#include "design_system_fixture.h"

namespace scrivo::test {
namespace {

// An image tag would make a rich-text item fetch the address; bold tags would vanish.
const QString kImage = QStringLiteral("<img src=\"http://127.0.0.1:9/pixel.png\">");
const QString kBold = QStringLiteral("<b>x</b>");

struct ViewCase {
  const char* file;
  QVariantMap properties;  // every value a hostile text the view must show
};

class PlainTexts : public ::testing::TestWithParam<ViewCase> {};

TEST_P(PlainTexts, MarkupInCallerTextsShowsAsCharacters) {
  auto view = loadView(GetParam().file, GetParam().properties);
  ASSERT_TRUE(view);
  const QList<QQuickItem*> texts = textItems(view.get());
  for (auto it = GetParam().properties.cbegin(); it != GetParam().properties.cend(); ++it) {
    const QString hostile = it.value().toString().contains(kImage) ? kImage : kBold;
    bool shown = false;
    for (QQuickItem* text : texts) {
      if (!text->property("text").toString().contains(hostile)) continue;
      shown = true;
      EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText)
          << GetParam().file << " " << it.key().toStdString() << " " << text->objectName().toStdString();
    }
    EXPECT_TRUE(shown) << GetParam().file << " does not show " << it.key().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, PlainTexts,
    ::testing::Values(
        ViewCase{"DesignSystem/ModernActionTile.qml",
                 {{"title", kImage}, {"description", "Prompt " + kBold}, {"shortcutLabel", "ctrl+" + kBold}}},
        ViewCase{"DesignSystem/ShortcutBadge.qml", {{"label", kImage}}},
        ViewCase{"DesignSystem/SectionHeader.qml", {{"title", kImage}, {"subtitle", kBold}}},
        ViewCase{"DesignSystem/StoreUpdateBanner.qml", {{"version", kBold}}},
        ViewCase{"DesignSystem/MandatoryStoreUpdateOverlay.qml", {{"version", kBold}, {"notes", kImage}}},
        ViewCase{"auth/NetworkIssuePage.qml", {{"title", kImage}, {"message", kBold}}}));

// The tile's title keeps every character of a custom hotkey's name, tags included.
TEST(ModernActionTile, AHotkeyNamedLikeAnImageTagShowsThatName) {
  auto tile = loadView("DesignSystem/ModernActionTile.qml", {{"title", kImage}, {"icon", "bolt"}});
  ASSERT_TRUE(tile);
  auto* title = tile->findChild<QQuickItem*>("tileTitle");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->property("text").toString(), kImage);
  EXPECT_EQ(title->property("textFormat").toInt(), Qt::PlainText);
}

// The status dot's tooltip carries the transformer's status texts.
TEST(StatusDotWidget, TheTooltipIsPlainText) {
  auto dot = loadView("DesignSystem/StatusDotWidget.qml", {{"tooltip", kImage}});
  ASSERT_TRUE(dot);
  auto* tip = dot->findChild<QObject*>("statusTooltip");
  ASSERT_TRUE(tip);
  auto* content = tip->property("contentItem").value<QQuickItem*>();
  ASSERT_TRUE(content);
  EXPECT_EQ(content->property("text").toString(), kImage);
  EXPECT_EQ(content->property("textFormat").toInt(), Qt::PlainText);
}

}  // namespace
}  // namespace scrivo::test
