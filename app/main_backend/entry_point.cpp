#include "main_backend/entry_point.h"

#include <QQmlApplicationEngine>
#include <QUrl>

#include "utils/debug_log.h"

namespace scrivo {

int startApplication(QQmlApplicationEngine& engine, const QStringList& arguments) {
  Q_UNUSED(arguments);
  engine.load(QUrl(QStringLiteral("qrc:/ui/shell/Main.qml")));
  if (engine.rootObjects().isEmpty()) {
    debugLog(QStringLiteral("Startup failed: the main view did not load"));
    return 1;
  }
  return -1;
}

}  // namespace scrivo
