#pragma once
// The tray (status) item: icon, title, tooltip, a context menu of items, and the pointer events
// on the icon. Events arrive on the event loop.
#include <QList>
#include <QString>

namespace scrivo {

struct TrayMenuItem {
  enum class Type { Normal, Separator };
  int id = 0;      // names the item in click events
  QString key;     // empty for a separator
  QString label;
  Type type = Type::Normal;
  bool enabled = true;

  bool operator==(const TrayMenuItem&) const = default;
};

class SystemTrayListener {
 public:
  virtual ~SystemTrayListener() = default;
  virtual void onTrayIconMouseDown() = 0;
  virtual void onTrayIconMouseUp() = 0;
  virtual void onTrayIconRightMouseDown() = 0;
  virtual void onTrayIconRightMouseUp() = 0;
  virtual void onTrayIconDoubleClick() = 0;
  virtual void onTrayMenuItemClick(const TrayMenuItem& item) = 0;
};

class SystemTray {
 public:
  virtual ~SystemTray() = default;
  virtual void addListener(SystemTrayListener* listener) = 0;
  virtual void removeListener(SystemTrayListener* listener) = 0;
  // `assetPath` is relative to the application's assets ("assets/appicons/...").
  virtual void setIcon(const QString& assetPath, bool isTemplate) = 0;
  virtual void setTitle(const QString& title) = 0;
  virtual void setToolTip(const QString& toolTip) = 0;
  virtual void setContextMenu(const QList<TrayMenuItem>& items) = 0;
  virtual void popUpContextMenu() = 0;
};

}  // namespace scrivo
