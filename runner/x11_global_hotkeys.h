#pragma once
// Global hotkeys on X11: passive key grabs on the root window over a connection of their own, read on
// the Qt event loop. Keys are physical (evdev key codes); Command is Super (Mod4), Option is Alt (Mod1).
#include <QByteArray>
#include <QObject>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/global_hotkeys.h"

class QSocketNotifier;
struct _XDisplay;
struct xcb_connection_t;
struct _XCBKeySymbols;

namespace scrivo::linux_platform {

class X11GlobalHotkeys : public QObject, public GlobalHotkeys {
  Q_OBJECT
 public:
  // Connects to `displayName`, or to $DISPLAY when it is empty.
  explicit X11GlobalHotkeys(const QByteArray& displayName = {}, QObject* parent = nullptr);
  ~X11GlobalHotkeys() override;

  bool isConnected() const { return connection_ != nullptr; }

  HotkeyRegistrationResult registerHotkey(const QString& identifier, const HotkeyCombination& combination,
                                          const HotkeyAction& action, std::function<void()> onKeyDown) override;
  void unregisterHotkey(const QString& identifier) override;
  void unregisterAll() override;
  void suspend() override;
  QList<RefusedHotkey> resume() override;
  HotkeyBinding binding(const QString& identifier) const override;

  // The X key code of a physical key (USB HID usage), or 0 when it has none here.
  static quint8 keycodeForUsage(quint16 usage);

 private:
  using GrabKey = std::pair<quint8, quint16>;  // key code, modifier mask without lock keys

  struct Registration {
    QString identifier;
    GrabKey key;
    std::function<void()> onKeyDown;
    quint64 order;
  };

  QList<quint16> lockVariants() const;
  // Grabs every lock-key variant; on a refusal releases them again and says why.
  QString grab(const GrabKey& key);
  void ungrab(const GrabKey& key);
  void release(const GrabKey& key);
  void readNumLockMask();
  void processEvents();
  void handleKeyPress(quint8 keycode, quint16 state);
  void regrabAll();
  void remap();

  _XDisplay* display_ = nullptr;
  xcb_connection_t* connection_ = nullptr;
  _XCBKeySymbols* keySymbols_ = nullptr;
  quint32 root_ = 0;
  quint8 minKeycode_ = 8;
  quint8 maxKeycode_ = 255;
  quint16 numLockMask_ = 0;
  int xkbEventBase_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  std::map<GrabKey, int> grabCounts_;
  std::vector<Registration> registrations_;
  std::map<QString, QString> refusals_;  // why the grab of an identifier failed, until it is registered again
  std::set<quint8> heldKeys_;
  quint64 nextOrder_ = 0;
  bool suspended_ = false;  // grabs let go; registrations and counts kept
};

}  // namespace scrivo::linux_platform
