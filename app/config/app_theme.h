#pragma once
// The light and dark themes: every colour and text style the screens read by role.
#include <QColor>
#include <QFont>
#include <QObject>
#include <memory>

namespace scrivo {

class AppTheme : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool dark MEMBER dark CONSTANT)
  Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
  Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
  Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer CONSTANT)
  Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer CONSTANT)
  Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
  Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
  Q_PROPERTY(QColor secondaryText MEMBER secondaryText CONSTANT)
  Q_PROPERTY(QColor error MEMBER error CONSTANT)
  Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
  Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
  Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
  Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest CONSTANT)
  Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant CONSTANT)
  Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
  Q_PROPERTY(QColor background MEMBER background CONSTANT)
  Q_PROPERTY(QColor onBackground MEMBER onBackground CONSTANT)
  Q_PROPERTY(QColor scaffoldBackground MEMBER scaffoldBackground CONSTANT)
  Q_PROPERTY(QColor divider MEMBER divider CONSTANT)
  Q_PROPERTY(QColor modalDim MEMBER modalDim CONSTANT)
  Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
  Q_PROPERTY(int iconSize MEMBER iconSize CONSTANT)
  Q_PROPERTY(QFont headlineLarge MEMBER headlineLarge CONSTANT)
  Q_PROPERTY(QFont headlineMedium MEMBER headlineMedium CONSTANT)
  Q_PROPERTY(QFont headlineSmall MEMBER headlineSmall CONSTANT)
  Q_PROPERTY(QFont titleLarge MEMBER titleLarge CONSTANT)
  Q_PROPERTY(QFont titleMedium MEMBER titleMedium CONSTANT)
  Q_PROPERTY(QFont titleSmall MEMBER titleSmall CONSTANT)
  Q_PROPERTY(QFont bodyLarge MEMBER bodyLarge CONSTANT)
  Q_PROPERTY(QFont bodyMedium MEMBER bodyMedium CONSTANT)
  Q_PROPERTY(QFont bodySmall MEMBER bodySmall CONSTANT)
  Q_PROPERTY(QFont labelLarge MEMBER labelLarge CONSTANT)
  Q_PROPERTY(QFont labelSmall MEMBER labelSmall CONSTANT)
  Q_PROPERTY(QColor textColor MEMBER textColor CONSTANT)
  Q_PROPERTY(QColor bodySmallColor MEMBER bodySmallColor CONSTANT)
  Q_PROPERTY(qreal bodyLineHeight MEMBER bodyLineHeight CONSTANT)
  Q_PROPERTY(QColor appBarForeground MEMBER appBarForeground CONSTANT)
  Q_PROPERTY(QFont appBarTitle MEMBER appBarTitle CONSTANT)
  Q_PROPERTY(QFont appBarToolbarText MEMBER appBarToolbarText CONSTANT)
  Q_PROPERTY(QColor cardColor MEMBER cardColor CONSTANT)
  Q_PROPERTY(QColor cardBorder MEMBER cardBorder CONSTANT)
  Q_PROPERTY(int cardRadius MEMBER cardRadius CONSTANT)
  Q_PROPERTY(QColor textFieldFill MEMBER textFieldFill CONSTANT)
  Q_PROPERTY(QColor textFieldMuted MEMBER textFieldMuted CONSTANT)
  Q_PROPERTY(QColor textFieldBorder MEMBER textFieldBorder CONSTANT)
  Q_PROPERTY(QColor textFieldFocusedBorder MEMBER textFieldFocusedBorder CONSTANT)
  Q_PROPERTY(qreal textFieldBorderWidth MEMBER textFieldBorderWidth CONSTANT)
  Q_PROPERTY(qreal textFieldFocusedBorderWidth MEMBER textFieldFocusedBorderWidth CONSTANT)
  Q_PROPERTY(int textFieldRadius MEMBER textFieldRadius CONSTANT)
  Q_PROPERTY(int textFieldPaddingH MEMBER textFieldPaddingH CONSTANT)
  Q_PROPERTY(int textFieldPaddingV MEMBER textFieldPaddingV CONSTANT)
  Q_PROPERTY(QColor filledButtonBackground MEMBER filledButtonBackground CONSTANT)
  Q_PROPERTY(QColor filledButtonForeground MEMBER filledButtonForeground CONSTANT)
  Q_PROPERTY(QFont filledButtonText MEMBER filledButtonText CONSTANT)
  Q_PROPERTY(int buttonRadius MEMBER buttonRadius CONSTANT)
  Q_PROPERTY(int raisedButtonMinHeight MEMBER raisedButtonMinHeight CONSTANT)
  Q_PROPERTY(int raisedButtonPaddingH MEMBER raisedButtonPaddingH CONSTANT)
  Q_PROPERTY(int raisedButtonPaddingV MEMBER raisedButtonPaddingV CONSTANT)
  Q_PROPERTY(QColor outlinedButtonBorder MEMBER outlinedButtonBorder CONSTANT)
  Q_PROPERTY(QColor outlinedButtonForeground MEMBER outlinedButtonForeground CONSTANT)
  Q_PROPERTY(QFont outlinedButtonText MEMBER outlinedButtonText CONSTANT)
  Q_PROPERTY(int outlinedButtonMinHeight MEMBER outlinedButtonMinHeight CONSTANT)
  Q_PROPERTY(int outlinedButtonPaddingH MEMBER outlinedButtonPaddingH CONSTANT)
  Q_PROPERTY(int outlinedButtonPaddingV MEMBER outlinedButtonPaddingV CONSTANT)
  Q_PROPERTY(QColor textButtonForeground MEMBER textButtonForeground CONSTANT)
  Q_PROPERTY(QFont textButtonText MEMBER textButtonText CONSTANT)
  Q_PROPERTY(int textButtonRadius MEMBER textButtonRadius CONSTANT)
  Q_PROPERTY(QColor chipBackground MEMBER chipBackground CONSTANT)
  Q_PROPERTY(QColor chipSelectedBackground MEMBER chipSelectedBackground CONSTANT)
  Q_PROPERTY(QColor chipBorder MEMBER chipBorder CONSTANT)
  Q_PROPERTY(QColor chipLabelColor MEMBER chipLabelColor CONSTANT)
  Q_PROPERTY(QFont chipLabel MEMBER chipLabel CONSTANT)
  Q_PROPERTY(QColor dialogBackground MEMBER dialogBackground CONSTANT)
  Q_PROPERTY(QColor dialogBorder MEMBER dialogBorder CONSTANT)
  Q_PROPERTY(int dialogRadius MEMBER dialogRadius CONSTANT)
  Q_PROPERTY(QColor dialogTitleColor MEMBER dialogTitleColor CONSTANT)
  Q_PROPERTY(QFont dialogTitle MEMBER dialogTitle CONSTANT)
  Q_PROPERTY(QColor dialogContentColor MEMBER dialogContentColor CONSTANT)
  Q_PROPERTY(QFont dialogContent MEMBER dialogContent CONSTANT)
  Q_PROPERTY(QColor snackBarBackground MEMBER snackBarBackground CONSTANT)
  Q_PROPERTY(QColor snackBarContentColor MEMBER snackBarContentColor CONSTANT)
  Q_PROPERTY(QFont snackBarContent MEMBER snackBarContent CONSTANT)
  Q_PROPERTY(QColor snackBarAction MEMBER snackBarAction CONSTANT)
  Q_PROPERTY(int snackBarRadius MEMBER snackBarRadius CONSTANT)

 public:
  static std::unique_ptr<AppTheme> makeLight();
  static std::unique_ptr<AppTheme> makeDark();

  // A colour at a fraction of full opacity (the components' alpha values).
  Q_INVOKABLE static QColor alpha(const QColor& color, qreal opacity);

  bool dark = false;  // brightness is dark
  QColor primary;
  QColor onPrimary;
  QColor primaryContainer;  // not set by the scheme: the primary colour
  QColor onPrimaryContainer;  // not set by the scheme: the on-primary colour
  QColor secondary;
  QColor onSecondary;
  QColor secondaryText;  // the secondary tone as text or as an icon that means something: it reads at 4.5:1
  QColor error;
  QColor onError;
  QColor surface;
  QColor onSurface;
  QColor surfaceContainerHighest;
  QColor onSurfaceVariant;
  QColor outline;
  QColor background;
  QColor onBackground;
  QColor scaffoldBackground;  // page background and canvas
  QColor divider;
  QColor modalDim;  // laid over the page behind a modal dialog, drawer or menu: it must darken the page
  QColor iconColor;
  int iconSize = 0;
  QFont headlineLarge;
  QFont headlineMedium;
  QFont headlineSmall;
  QFont titleLarge;
  QFont titleMedium;
  QFont titleSmall;
  QFont bodyLarge;
  QFont bodyMedium;
  QFont bodySmall;
  QFont labelLarge;
  QFont labelSmall;  // the toolkit's small label style, the same in both themes
  QColor textColor;  // colour of every text style but body small
  QColor bodySmallColor;
  qreal bodyLineHeight = 0;  // line height of the body styles, a multiple of the size
  QColor appBarForeground;
  QFont appBarTitle;
  QFont appBarToolbarText;
  QColor cardColor;
  QColor cardBorder;
  int cardRadius = 0;
  QColor textFieldFill;
  QColor textFieldMuted;  // label, hint, prefix and suffix icons
  QColor textFieldBorder;
  QColor textFieldFocusedBorder;
  qreal textFieldBorderWidth = 0;
  qreal textFieldFocusedBorderWidth = 0;
  int textFieldRadius = 0;
  int textFieldPaddingH = 0;
  int textFieldPaddingV = 0;
  QColor filledButtonBackground;  // filled and raised buttons
  QColor filledButtonForeground;
  QFont filledButtonText;
  int buttonRadius = 0;
  int raisedButtonMinHeight = 0;
  int raisedButtonPaddingH = 0;
  int raisedButtonPaddingV = 0;
  QColor outlinedButtonBorder;
  QColor outlinedButtonForeground;
  QFont outlinedButtonText;
  int outlinedButtonMinHeight = 0;
  int outlinedButtonPaddingH = 0;
  int outlinedButtonPaddingV = 0;
  QColor textButtonForeground;
  QFont textButtonText;
  int textButtonRadius = 0;
  QColor chipBackground;
  QColor chipSelectedBackground;
  QColor chipBorder;
  QColor chipLabelColor;
  QFont chipLabel;
  QColor dialogBackground;
  QColor dialogBorder;
  int dialogRadius = 0;
  QColor dialogTitleColor;
  QFont dialogTitle;
  QColor dialogContentColor;
  QFont dialogContent;
  QColor snackBarBackground;
  QColor snackBarContentColor;
  QFont snackBarContent;
  QColor snackBarAction;
  int snackBarRadius = 0;

 private:
  AppTheme() = default;
};

}  // namespace scrivo
