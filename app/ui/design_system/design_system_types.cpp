#include "ui/design_system/design_system_types.h"

#include <QQmlEngine>

#include "platform/window_control.h"
#include "services/message_bars.h"
#include "services/theme_controller.h"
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

void registerDesignSystemQmlTypes(ThemeController* theme, WindowActions* windowActions) {
  const char* uri = "Scrivo.DesignSystem";
  qmlRegisterSingletonInstance(uri, 1, 0, "Theme", theme);
  qmlRegisterSingletonInstance(uri, 1, 0, "WindowActions", windowActions);
  qmlRegisterUncreatableType<AppTheme>(uri, 1, 0, "AppTheme", QStringLiteral("Themes come from Theme.current"));
  qmlRegisterUncreatableMetaObject(TitleBarStatusDot::staticMetaObject, uri, 1, 0, "TitleBarStatusDot",
                                   QStringLiteral("TitleBarStatusDot is an enumeration"));
  qmlRegisterUncreatableType<MessageBars>(uri, 1, 0, "MessageBars", QStringLiteral("The window's MessageBars come from the container"));
}

}  // namespace scrivo
