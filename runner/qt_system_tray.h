#pragma once
// The tray item on QSystemTrayIcon, with a QMenu of its own that it opens on request.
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

  std::unique_ptr<QSystemTrayIcon> icon_;
  std::unique_ptr<QMenu> menu_;
  QList<SystemTrayListener*> listeners_;
  QString iconPath_;
};

}  // namespace scrivo::linux_platform
