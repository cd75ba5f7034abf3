// The themes' text colours against the colours they are drawn on: every pair the views use reads at
// 4.5:1 or more (the contrast of normal-size text), and the dim behind a modal darkens the page.
#include <gtest/gtest.h>

#include <QColor>

#include "config/app_theme.h"
#include "support/color_contrast.h"

namespace scrivo::test {
namespace {

// `over` seen through `top` (a colour with alpha).
QColor composite(const QColor& top, const QColor& over) {
  const double a = top.alphaF();
  return QColor::fromRgbF(static_cast<float>(top.redF() * a + over.redF() * (1 - a)),
                          static_cast<float>(top.greenF() * a + over.greenF() * (1 - a)),
                          static_cast<float>(top.blueF() * a + over.blueF() * (1 - a)));
}

TEST(ThemeContrast, TextReadsOnWhatItIsDrawnOn) {
  struct Pair {
    const char* name;
    QColor AppTheme::*text;
    QColor AppTheme::*ground;
  };
  const Pair pairs[] = {
      {"on primary / primary", &AppTheme::onPrimary, &AppTheme::primary},
      {"filled button", &AppTheme::filledButtonForeground, &AppTheme::filledButtonBackground},
      {"on error / error", &AppTheme::onError, &AppTheme::error},
      {"message bar text", &AppTheme::snackBarContentColor, &AppTheme::snackBarBackground},
      {"message bar action", &AppTheme::snackBarAction, &AppTheme::snackBarBackground},
      {"text button on the page", &AppTheme::textButtonForeground, &AppTheme::scaffoldBackground},
      {"text button on a surface", &AppTheme::textButtonForeground, &AppTheme::surface},
      {"link on a dialog", &AppTheme::primary, &AppTheme::dialogBackground},
      {"link on a card", &AppTheme::primary, &AppTheme::cardColor},
      {"error text on a surface", &AppTheme::error, &AppTheme::surface},
      {"error text on the page", &AppTheme::error, &AppTheme::scaffoldBackground},
      {"error text on a dialog", &AppTheme::error, &AppTheme::dialogBackground},
      {"text on a surface", &AppTheme::textColor, &AppTheme::surface},
      {"small text on a card", &AppTheme::bodySmallColor, &AppTheme::cardColor},
      {"muted text on the page", &AppTheme::onSurfaceVariant, &AppTheme::scaffoldBackground},
      {"muted text on a chip", &AppTheme::onSurfaceVariant, &AppTheme::surfaceContainerHighest},
      {"muted text or marking icon on a card", &AppTheme::onSurfaceVariant, &AppTheme::cardColor},
      {"teal text on the page", &AppTheme::secondaryText, &AppTheme::scaffoldBackground},
      {"teal text on a surface", &AppTheme::secondaryText, &AppTheme::surface},
      {"teal text on a card", &AppTheme::secondaryText, &AppTheme::cardColor},
      {"field hint in a dialog", &AppTheme::textFieldMuted, &AppTheme::surface},
      {"field label", &AppTheme::textFieldMuted, &AppTheme::textFieldFill},
      {"dialog content", &AppTheme::dialogContentColor, &AppTheme::dialogBackground},
  };
  for (const auto& theme : {AppTheme::makeLight(), AppTheme::makeDark()}) {
    for (const Pair& pair : pairs) {
      const QColor text = (*theme).*pair.text;
      const QColor ground = (*theme).*pair.ground;
      EXPECT_GE(contrastRatio(text, ground), 4.5)
          << pair.name << (theme->dark ? " (dark): " : " (light): ") << text.name().toStdString() << " on "
          << ground.name().toStdString();
    }
  }
}

// The toolkit's dark dim is a translucent light grey, which turns a dark page milky.
TEST(ThemeContrast, TheModalDimDarkensThePageInBothThemes) {
  for (const auto& theme : {AppTheme::makeLight(), AppTheme::makeDark()}) {
    SCOPED_TRACE(theme->dark ? "dark" : "light");
    ASSERT_GT(theme->modalDim.alphaF(), 0.3);
    for (const QColor& page : {theme->scaffoldBackground, theme->surface, theme->cardColor})
      EXPECT_LT(relativeLuminance(composite(theme->modalDim, page)), relativeLuminance(page)) << page.name().toStdString();
  }
}

}  // namespace
}  // namespace scrivo::test
