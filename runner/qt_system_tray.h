#pragma once
// The tray item on QSystemTrayIcon, with a QMenu of its own that it opens on request. Both are made
// at their first use: the icon asks the session bus for a tray host and the menu sets up the widget
// style, and the window shows before the tray is set up.
#include <QList>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

#include "platform/system_tray.h"

namespace scrivo::linux_platform {

class QtSystemTray : public QObject, public SystemTray {
 public:
  QtSystemTray();
  ~QtSystemTray() override;

  void addListener(SystemTrayListener* listener) override;
  void removeListener(SystemTrayListener* listener) override;
  void setIcon(const QString& assetPath, bool isTemplate) override;
  void setTitle(const QString& title) override;
  void setToolTip(const QString& toolTip) override;
  void setContextMenu(const QList<TrayMenuItem>& items) override;
  void popUpContextMenu() override;

 private:
  void onActivated(QSystemTrayIcon::ActivationReason reason);
  QSystemTrayIcon& icon();
  QMenu& menu();

  std::unique_ptr<QSystemTrayIcon> icon_;
  std::unique_ptr<QMenu> menu_;
  QList<SystemTrayListener*> listeners_;
  QString iconPath_;
};

}  // namespace scrivo::linux_platform
