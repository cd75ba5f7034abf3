#include "utils/logo_assets.h"

namespace scrivo {

const QString LogoAssets::dark = QStringLiteral("assets/logos/logo_dark_master.png");
const QString LogoAssets::light = QStringLiteral("assets/logos/logo_light_master.png");

QString LogoAssets::logoForTheme(bool darkTheme) { return darkTheme ? dark : light; }

}  // namespace scrivo
