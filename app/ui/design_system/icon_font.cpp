#include "ui/design_system/icon_font.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>

#include "utils/debug_log.h"

namespace scrivo {

bool loadIconFont(const QString& path) {
  // Adding a font twice would list its family twice.
  static QHash<QString, bool> loaded;
  if (auto it = loaded.constFind(path); it != loaded.constEnd()) return *it;
  bool ok = false;
  if (!QFileInfo(path).isFile()) {
    debugLog(QStringLiteral("Material Icons font not found: ") + path);
  } else if (QFontDatabase::addApplicationFont(path) < 0) {
    debugLog(QStringLiteral("Material Icons font could not be loaded: ") + path);
  } else {
    ok = true;
  }
  loaded.insert(path, ok);
  return ok;
}

}  // namespace scrivo
