#include "ui/shell/shell_types.h"

#include <QPointer>
#include <QQmlEngine>

#include "utils/debug_log.h"

namespace scrivo {
namespace {
QPointer<LocalizationBridge>& qmlLocalization() {
  static QPointer<LocalizationBridge> bridge;
  return bridge;
}
}  // namespace

void setQmlLocalization(LocalizationBridge* bridge) { qmlLocalization() = bridge; }

LocalizationBridge* LocalizationSingleton::create(QQmlEngine* engine, QJSEngine*) {
  LocalizationBridge* bridge = qmlLocalization();
  if (!bridge) {
    debugLog(QStringLiteral("No interface language for the views"));
    return nullptr;
  }
  QQmlEngine::setObjectOwnership(bridge, QQmlEngine::CppOwnership);
  bridge->registerWith(engine);
  return bridge;
}

}  // namespace scrivo
