#pragma once
// The Material Icons font that AppIcon draws with, loaded from the system's font package.
#include <QString>

namespace scrivo {

// Where Debian's fonts-material-design-icons-iconfont installs it.
inline constexpr const char* kMaterialIconsFontPath =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Adds the font to the application's fonts (once per path); needs the GUI application. A missing
// or unreadable file is one log line and false: icons then draw nothing, the program runs on.
bool loadIconFont(const QString& path = QString::fromLatin1(kMaterialIconsFontPath));

}  // namespace scrivo
