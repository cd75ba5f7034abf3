#include "utils/logo_assets.h"

#include "config/app_theme.h"

namespace scrivo {

const QString LogoAssets::dark = QStringLiteral("assets/logos/logo_dark_master.png");
const QString LogoAssets::light = QStringLiteral("assets/logos/logo_light_master.png");

QString LogoAssets::logoForTheme(const AppTheme& theme) { return theme.dark ? dark : light; }

}  // namespace scrivo
