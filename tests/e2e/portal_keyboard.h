#pragma once
// Keys as a keyboard of the desktop types them, posted through a RemoteDesktop session of this
// process's own: KWin takes them as a user's keys, so its global shortcuts fire on the press and see
// the release (KWin's invokeShortcut fires a shortcut with no key at all).
#include <QDBusConnection>
#include <QList>
#include <QString>

namespace scrivo::test {

class PortalKeyboard {
 public:
  explicit PortalKeyboard(QDBusConnection bus);
  ~PortalKeyboard();
  PortalKeyboard(const PortalKeyboard&) = delete;
  PortalKeyboard& operator=(const PortalKeyboard&) = delete;

  // Opens the session; empty when it is open, otherwise why not.
  QString open();
  // An evdev key down or up; false when the desktop did not take it.
  bool key(int code, bool pressed);
  // The evdev codes of a combination such as "super+alt+shift+r"; empty for a key not known here.
  static QList<int> codesOf(const QString& combination);

 private:
  QDBusConnection bus_;
  QString session_;
};

}  // namespace scrivo::test
