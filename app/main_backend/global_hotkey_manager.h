#pragma once
// The program's system-wide hotkeys: the five built-in ones, their Control+Option twins and the
// user's active custom hotkeys. Registers them with the platform's facility, keeps the custom ones in
// step with the list, and turns each press into one request of the transformer. Static members only:
// the state is process-wide.
#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/global_hotkeys.h"
#include "services/custom_hotkey.h"

namespace scrivo {

class HotkeyTransformer;

class GlobalHotkeyManager {
 public:
  GlobalHotkeyManager() = delete;

  // A hotkey as this manager registers it; the identifier is new for each object.
  struct Hotkey {
    QString identifier;
    HotkeyCombination combination;
  };

  // Told the label of a built-in or custom hotkey the system refused; set by the home screen.
  static inline std::function<void(const QString& label)> onHotkeyConflict;

  static bool isRegistered();
  static HotkeyTransformer* textTransformerService();

  // Starts a registration without waiting (forced when one was deferred).
  static void setTextTransformerService(HotkeyTransformer* transformer);
  // Called when a transformer goes away.
  static void forgetTextTransformerService(HotkeyTransformer* transformer);

  static QCoro::Task<> registerHotkeys(bool force = false);
  static QCoro::Task<> ensureHotkeysRegistered(bool force = false);
  static QCoro::Task<> syncCustomHotkeys(std::vector<CustomHotkey> records);
  static QCoro::Task<bool> registerCustomHotkey(CustomHotkey record);
  static QCoro::Task<bool> unregisterCustomHotkey(QString id);

  // Back to the state at start; for tests only.
  static void resetForTests();

 private:
  friend struct GlobalHotkeyManagerTestPeer;

  static std::optional<Hotkey> parseKeyCombo(const QString& combination);
  static QCoro::Task<> runFullRegistration(bool force);
  static bool registerWithFacility(const Hotkey& hotkey, const QString& label, std::function<void()> onKeyDown,
                                   bool reportConflict);
  static void handlePress(const Hotkey& hotkey);
  static void handleNegativeReply();
  static void scheduleRetry();
};

// The text of a physical key (its USB HID usage), as in the logs: "Key T", "Digit 1", "F5", "Space".
QString physicalKeyName(quint16 usage);

}  // namespace scrivo
