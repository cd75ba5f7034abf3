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

class HotkeyConflicts;
class HotkeyTransformer;
struct QuickAction;

class GlobalHotkeyManager {
 public:
  GlobalHotkeyManager() = delete;

  // A hotkey as this manager registers it; the identifier is new for each object.
  struct Hotkey {
    QString identifier;
    HotkeyCombination combination;
  };

  static bool isRegistered();

  // An action's name for the desktop and for D-Bus: the built-in action's own word with "-" for "_"
  // ("email-reply-positive"), and "custom-" and the id for a custom hotkey (an id of letters and
  // digits as it stands, any other hex-encoded after "x-", so that no two ids share a name).
  static QString actionName(const QuickAction& action);
  static QString customActionName(const QString& id);
  // Runs the road of the named action as its hotkey would; false (logged, nothing else done) for
  // a name no registration carries.
  static bool activateAction(const QString& name);
  // What the named action's keys do now; Refused for an action that is not registered.
  static HotkeyBinding bindingOf(const QString& actionName);
  // The facility as a whole (nothing to grant where no facility is registered).
  static MeansAccess hotkeyAccess();
  // Told after every change of a binding.
  static ChangeListeners& bindingChanges();
  static HotkeyTransformer* textTransformerService();

  // Starts a registration without waiting (forced when one was deferred).
  static void setTextTransformerService(HotkeyTransformer* transformer);
  // Called when a transformer goes away.
  static void forgetTextTransformerService(HotkeyTransformer* transformer);
  // Where refused hotkeys are reported from now on; forgotten when it goes away.
  static void reportConflictsTo(HotkeyConflicts* conflicts);

  static QCoro::Task<> registerHotkeys(bool force = false);
  static QCoro::Task<> ensureHotkeysRegistered(bool force = false);
  static QCoro::Task<> syncCustomHotkeys(std::vector<CustomHotkey> records);
  static QCoro::Task<bool> registerCustomHotkey(CustomHotkey record);
  static QCoro::Task<bool> unregisterCustomHotkey(QString id);

  // Suspensions nest: the grabs are let go at the first and taken again at the last resume.
  static void suspendHotkeys();
  static void resumeHotkeys();
  static int suspensionCount();

  // The combination a string registers when every one of its non-empty parts is a word this manager
  // reads (a modifier or a key name); nothing when a part is unknown or the manager reads no key.
  static std::optional<HotkeyCombination> strictCombination(const QString& combination);

#ifdef SCRIVO_TEST_SEAMS
  // Back to the state at start.
  static void resetForTesting();
#endif

 private:
  friend struct GlobalHotkeyManagerTestPeer;

  struct ReadCombination {
    std::optional<quint16> usage;  // the last part that is not a modifier word decides the key
    QList<HotkeyModifier> modifiers;
    bool everyPartRead = true;
  };
  static ReadCombination readCombination(const QString& combination, bool logUnknown);
  static std::optional<Hotkey> parseKeyCombo(const QString& combination);
  static QCoro::Task<> runFullRegistration(bool force);
  static bool registerWithFacility(const Hotkey& hotkey, const QString& label, const HotkeyAction& action,
                                   std::function<void()> onKeyDown, bool reportConflict);
  // `action`: the built-in action the pressed key starts when no custom hotkey matches.
  static void handlePress(const Hotkey& hotkey, const QuickAction* action);
  // A default hotkey that starts its action without the press checks.
  static void startDirectly(const QuickAction& action);
  static void scheduleRetry();
};

}  // namespace scrivo
