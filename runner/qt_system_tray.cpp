#include "qt_system_tray.h"

#include <QCursor>

namespace scrivo::linux_platform {

QtSystemTray::QtSystemTray() = default;

QtSystemTray::~QtSystemTray() {
  if (icon_) icon_->hide();
}

QSystemTrayIcon& QtSystemTray::icon() {
  if (!icon_) {
    icon_ = std::make_unique<QSystemTrayIcon>();
    // The menu is not handed to QSystemTrayIcon: on X11 it would open it on every right press by
    // itself, while the application decides when it opens.
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &QtSystemTray::onActivated);
  }
  return *icon_;
}

QMenu& QtSystemTray::menu() {
  if (!menu_) menu_ = std::make_unique<QMenu>();
  return *menu_;
}

void QtSystemTray::addListener(SystemTrayListener* listener) {
  if (!listeners_.contains(listener)) listeners_.append(listener);
}

void QtSystemTray::removeListener(SystemTrayListener* listener) { listeners_.removeAll(listener); }

// Qt reports a left press as Trigger, a second press within the double-click time as DoubleClick,
// and a right press as Context; it reports no releases.
void QtSystemTray::onActivated(QSystemTrayIcon::ActivationReason reason) {
  const QList<SystemTrayListener*> listeners = listeners_;
  for (SystemTrayListener* listener : listeners) {
    switch (reason) {
      case QSystemTrayIcon::Trigger:
        listener->onTrayIconMouseDown();
        listener->onTrayIconMouseUp();
        break;
      case QSystemTrayIcon::DoubleClick:
        listener->onTrayIconDoubleClick();
        break;
      case QSystemTrayIcon::Context:
        listener->onTrayIconRightMouseDown();
        listener->onTrayIconRightMouseUp();
        break;
      default:
        break;
    }
  }
}

void QtSystemTray::setIcon(const QString& assetPath, bool isTemplate) {
  // Panels on Linux do not tint template images; the artwork reads on light and dark panels.
  Q_UNUSED(isTemplate);
  if (assetPath == iconPath_) return;
  iconPath_ = assetPath;
  icon().setIcon(QIcon(QStringLiteral(":/") + assetPath));
  icon().show();
}

void QtSystemTray::setTitle(const QString& title) {
  // A tray icon on Linux has no title beside it; only the empty title is in use.
  Q_UNUSED(title);
}

void QtSystemTray::setToolTip(const QString& toolTip) { icon().setToolTip(toolTip); }

void QtSystemTray::setContextMenu(const QList<TrayMenuItem>& items) {
  QMenu& trayMenu = menu();
  trayMenu.clear();
  for (const TrayMenuItem& item : items) {
    if (item.type == TrayMenuItem::Type::Separator) {
      trayMenu.addSeparator();
      continue;
    }
    QAction* action = trayMenu.addAction(item.label);
    action->setEnabled(item.enabled);
    connect(action, &QAction::triggered, this, [this, item] {
      const QList<SystemTrayListener*> listeners = listeners_;
      for (SystemTrayListener* listener : listeners) listener->onTrayMenuItemClick(item);
    });
  }
}

void QtSystemTray::popUpContextMenu() { menu().popup(QCursor::pos()); }

}  // namespace scrivo::linux_platform
