#pragma once
// The logo image that suits a light or a dark theme.
#include <QString>

namespace scrivo {

class LogoAssets {
 public:
  LogoAssets() = delete;
  static QString logoForTheme(bool darkTheme);
  static const QString dark;
  static const QString light;
};

}  // namespace scrivo
