#include "ui/design_system/design_system_types.h"

#include <QPointer>
#include <QQmlEngine>

#include "config/theme_controller.h"
#include "platform/window_control.h"
#include "services/tray_service.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {
namespace {
template <typename Step>
void ignoringErrors(Step step) {
  try {
    step();
  } catch (...) {
  }
}
}  // namespace

void WindowActions::startMove() { ignoringErrors([] { windowControl().startDragging(); }); }

void WindowActions::minimize() { ignoringErrors([] { windowControl().minimize(); }); }

void WindowActions::toggleMaximize() {
  ignoringErrors([] {
    WindowControl& window = windowControl();
    if (window.isMaximized())
      window.unmaximize();
    else
      window.maximize();
  });
}

void WindowActions::closeWindow() {
  TrayService* tray = TrayService::instance();
  if (tray && tray->isInitialized()) {
    runDetached(tray->hideToTray(), QStringLiteral("Failed to hide to tray"));
    return;
  }
  ignoringErrors([] { windowControl().hide(); });
}

namespace {
QPointer<ThemeController>& designSystemTheme() {
  static QPointer<ThemeController> theme;
  return theme;
}
}  // namespace

void prepareQmlEngine(QQmlEngine& engine) { engine.addImportPath(QStringLiteral("qrc:/")); }

void setDesignSystemTheme(ThemeController* theme) { designSystemTheme() = theme; }

ThemeController* ThemeSingleton::create(QQmlEngine*, QJSEngine*) {
  ThemeController* theme = designSystemTheme();
  if (!theme) {
    debugLog(QStringLiteral("No theme for the design system"));
    return nullptr;
  }
  QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
  return theme;
}

}  // namespace scrivo
