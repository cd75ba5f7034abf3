#pragma once
// The logo image that suits a theme.
#include <QString>

namespace scrivo {

class AppTheme;

class LogoAssets {
 public:
  LogoAssets() = delete;
  static QString logoForTheme(const AppTheme& theme);
  static const QString dark;
  static const QString light;
};

}  // namespace scrivo
