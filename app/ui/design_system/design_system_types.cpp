#include "ui/design_system/design_system_types.h"

#include <QPointer>
#include <QQmlEngine>

#include "services/theme_controller.h"
#include "ui/design_system/soft_glow.h"
#include "ui/design_system/view_network_access.h"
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

WindowActions::WindowActions(TrayService* tray, QObject* parent) : QObject(parent), tray_(tray) {}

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
  if (tray_ && tray_->isInitialized()) {
    runDetached(tray_->hideToTray(), QStringLiteral("Failed to hide to tray"));
    return;
  }
  ignoringErrors([] { windowControl().hide(); });
}

namespace {
QPointer<ThemeController>& designSystemTheme() {
  static QPointer<ThemeController> theme;
  return theme;
}

QPointer<TrayService>& designSystemTray() {
  static QPointer<TrayService> tray;
  return tray;
}
}  // namespace

WindowActions* WindowActions::create(QQmlEngine*, QJSEngine*) { return new WindowActions(designSystemTray()); }

void setDesignSystemTray(TrayService* tray) { designSystemTray() = tray; }

void prepareQmlEngine(QQmlEngine& engine) {
  engine.addImportPath(QStringLiteral("qrc:/"));
  // One factory for every engine: it makes no manager of its own and outlives them all.
  static HttpsOnlyNetworkAccessFactory httpsOnly;
  engine.setNetworkAccessManagerFactory(&httpsOnly);
  engine.addImageProvider(QStringLiteral("softglow"), new SoftGlowImages);
}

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
