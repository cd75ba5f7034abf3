#include "config/app_theme.h"

namespace scrivo {
namespace {

QFont font(int pixelSize, int weight, std::optional<qreal> letterSpacing = std::nullopt) {
  QFont f;  // the toolkit's default family
  f.setPixelSize(pixelSize);
  f.setWeight(static_cast<QFont::Weight>(weight));
  if (letterSpacing) f.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
  return f;
}

constexpr int kNormal = 400;
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);

// What both themes share; the colours differ.
void fillCommon(AppTheme& t, const QColor& text, const QColor& smallText, int filledButtonWeight, int snackWeight) {
  t.textColor = text;
  t.bodySmallColor = smallText;
  t.headlineLarge = font(34, 700, 0);
  t.headlineMedium = font(28, 700, 0);
  t.headlineSmall = font(22, 700, 0);
  t.titleLarge = font(18, 600, 0);
  t.titleMedium = font(15, 600);
  t.titleSmall = font(13, 600);
  t.bodyLarge = font(15, kNormal);
  t.bodyMedium = font(14, kNormal);
  t.bodySmall = font(12, kNormal);
  t.labelLarge = font(13, 600);
  t.labelSmall = font(11, 500, 0.5);
  t.bodyLineHeight = 1.35;
  t.iconSize = 20;
  t.iconColor = text;
  t.primaryContainer = t.primary;
  t.onPrimaryContainer = t.onPrimary;

  t.appBarForeground = text;
  t.appBarTitle = font(18, 600, 0);
  t.appBarToolbarText = font(14, kNormal);
  t.cardRadius = 12;

  t.textFieldBorderWidth = 1;
  t.textFieldFocusedBorderWidth = 1.4;
  t.textFieldFocusedBorder = t.primary;
  t.textFieldBorder = t.outline;
  t.textFieldRadius = 12;
  t.textFieldPaddingH = 14;
  t.textFieldPaddingV = 10;

  t.filledButtonBackground = t.primary;
  t.filledButtonText = font(13, filledButtonWeight);
  t.buttonRadius = 12;
  t.raisedButtonMinHeight = 40;
  t.raisedButtonPaddingH = 16;
  t.raisedButtonPaddingV = 10;
  t.outlinedButtonBorder = t.outline;
  t.outlinedButtonForeground = text;
  t.outlinedButtonText = font(13, 600);
  t.outlinedButtonMinHeight = 38;
  t.outlinedButtonPaddingH = 14;
  t.outlinedButtonPaddingV = 9;
  t.textButtonForeground = t.primary;
  t.textButtonText = font(13, 600);
  t.textButtonRadius = 10;

  t.chipBorder = t.outline;
  t.chipLabelColor = text;
  t.chipLabel = font(12, 600);

  t.dialogBorder = t.outline;
  t.dialogRadius = 24;
  t.dialogTitleColor = text;
  t.dialogTitle = font(18, 700);
  t.dialogContentColor = smallText;
  t.dialogContent = font(14, kNormal);

  t.snackBarContent = font(13, snackWeight);
  t.snackBarRadius = 12;
}

}  // namespace

QColor AppTheme::alpha(const QColor& color, qreal opacity) {
  QColor c = color;
  c.setAlphaF(static_cast<float>(opacity));
  return c;
}

std::unique_ptr<AppTheme> AppTheme::makeLight() {
  std::unique_ptr<AppTheme> t(new AppTheme);
  t->dark = false;
  // A shade darker than #0F6FFF (4.43:1 under white text): white labels and primary-coloured text on
  // the light surfaces reach 4.5:1.
  t->primary = QColor(0x005FEE);
  t->onPrimary = kWhite;
  t->secondary = QColor(0x14B8A6);
  t->onSecondary = kWhite;
  // The light teal reads at about 2.2:1 on the light surfaces.
  t->secondaryText = QColor(0x0F766E);
  t->error = QColor(0xCB3A31);
  t->onError = kWhite;
  t->surface = QColor(0xF7F9FC);
  t->onSurface = QColor(0x131722);
  t->surfaceContainerHighest = QColor(0xE9EEF6);
  t->onSurfaceVariant = QColor(0x5B6472);
  t->outline = QColor(0xD5DDE8);
  t->background = kWhite;
  t->onBackground = kBlack;
  t->scaffoldBackground = QColor(0xF3F6FB);
  t->divider = QColor(0xD5DDE8);
  t->modalDim = alpha(QColor(0x303030), 0.6);
  fillCommon(*t, QColor(0x131722), QColor(0x5B6472), 600, 600);
  t->cardColor = kWhite;
  t->cardBorder = QColor(0xD5DDE8);
  t->textFieldFill = kWhite;
  t->textFieldMuted = QColor(0x5B6472);
  t->filledButtonForeground = kWhite;
  t->chipBackground = QColor(0xE9EEF6);
  t->chipSelectedBackground = alpha(t->primary, 0.16);
  t->dialogBackground = kWhite;
  t->snackBarBackground = QColor(0x131722);
  t->snackBarContentColor = kWhite;
  t->snackBarAction = QColor(0x14B8A6);
  return t;
}

std::unique_ptr<AppTheme> AppTheme::makeDark() {
  std::unique_ptr<AppTheme> t(new AppTheme);
  t->dark = true;
  t->primary = QColor(0x79A8FF);
  t->onPrimary = QColor(0x07111F);
  t->secondary = QColor(0x3DD9C4);
  t->onSecondary = QColor(0x061613);
  t->secondaryText = t->secondary;
  t->error = QColor(0xFF7B72);
  t->onError = kBlack;
  t->surface = QColor(0x0E1624);
  t->onSurface = QColor(0xF5F7FB);
  t->surfaceContainerHighest = QColor(0x182235);
  t->onSurfaceVariant = QColor(0x99A6BA);
  t->outline = QColor(0x29364D);
  t->background = QColor(0x121212);
  t->onBackground = kWhite;
  t->scaffoldBackground = QColor(0x05070B);
  t->divider = QColor(0x29364D);
  // The toolkit's dark dim is a light grey that turns the page milky; black dims it.
  t->modalDim = alpha(kBlack, 0.6);
  fillCommon(*t, QColor(0xF5F7FB), QColor(0x99A6BA), 700, 700);
  t->cardColor = QColor(0x111C2C);
  t->cardBorder = QColor(0x29364D);
  t->textFieldFill = QColor(0x111C2C);
  t->textFieldMuted = QColor(0x99A6BA);
  t->filledButtonForeground = QColor(0x08121D);
  t->chipBackground = QColor(0x182235);
  t->chipSelectedBackground = alpha(t->primary, 0.18);
  t->dialogBackground = QColor(0x111C2C);
  t->snackBarBackground = QColor(0xF5F7FB);
  t->snackBarContentColor = QColor(0x08121D);
  // The secondary teal would read 1.6:1 on the light bar; a deep teal of the same hue reads 5.1:1.
  t->snackBarAction = QColor(0x0F766E);
  return t;
}

}  // namespace scrivo
