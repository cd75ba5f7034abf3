#pragma once
// A tray that records what the application set on it, and lets tests press the icon and click items.
#include <QStringList>

#include "platform/system_tray.h"

namespace scrivo::test {

class FakeSystemTray : public SystemTray {
 public:
  void addListener(SystemTrayListener* l) override { listener = l; }
  void removeListener(SystemTrayListener* l) override {
    if (listener == l) listener = nullptr;
  }
  void setIcon(const QString& assetPath, bool isTemplate) override {
    icon = assetPath;
    iconIsTemplate = isTemplate;
  }
  void setTitle(const QString& text) override { title = text; }
  void setToolTip(const QString& text) override { toolTip = text; }
  void setContextMenu(const QList<TrayMenuItem>& items) override { menu = items; }
  void popUpContextMenu() override { ++menuPopUps; }

  // Clicks the menu item with `key`; false when the current menu has none.
  bool click(const QString& key) {
    for (const TrayMenuItem& item : menu)
      if (item.key == key) {
        listener->onTrayMenuItemClick(item);
        return true;
      }
    return false;
  }
  QStringList keys() const {
    QStringList result;
    for (const TrayMenuItem& item : menu) result.append(item.type == TrayMenuItem::Type::Separator ? QStringLiteral("-") : item.key);
    return result;
  }

  SystemTrayListener* listener = nullptr;
  QString icon;
  bool iconIsTemplate = false;
  QString title = QStringLiteral("<unset>");
  QString toolTip;
  QList<TrayMenuItem> menu;
  int menuPopUps = 0;
};

}  // namespace scrivo::test
