#include "main_backend/global_hotkey_manager.h"

#include <QPointer>
#include <QUuid>
#include <algorithm>
#include <map>
#include <coroutine>

#include "l10n/app_localizations.h"
#include "platform/clock.h"
#include "platform/physical_keys.h"
#include "platform/platform.h"
#include "services/hotkey_conflicts.h"
#include "services/hotkey_transformer.h"
#include "services/keystroke_sender.h"
#include "services/quick_actions.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/macos_permission_helper.h"
#include "utils/trace.h"

namespace scrivo {
namespace {
// USB HID usage of F1, the probe's key.
constexpr quint16 kKeyF1 = 0x3A;
// A second press of the same combination within this time is a bounce of the first.
constexpr qint64 kRepeatWindowMs = 200;
// A failed registration is tried once more after this time (the system may still be starting).
constexpr qint64 kRetryDelayMs = 5000;

// Lets callers of a running registration wait for its end.
class Gate {
 public:
  auto wait() {
    struct Awaiter {
      Gate* gate;
      bool await_ready() const noexcept { return gate->open_; }
      void await_suspend(std::coroutine_handle<> handle) { gate->waiters_.push_back(handle); }
      void await_resume() const noexcept {}
    };
    return Awaiter{this};
  }
  void open() {
    open_ = true;
    auto waiters = std::move(waiters_);
    for (auto handle : waiters) handle.resume();
  }

 private:
  bool open_ = false;
  std::vector<std::coroutine_handle<>> waiters_;
};

struct LastPress {
  QString key;
  qint64 atMs;
};

struct State {
  HotkeyTransformer* transformer = nullptr;
  std::weak_ptr<const void> transformerLifetime;  // expires when the transformer goes away
  bool registered = false;
  bool deferred = false;
  std::shared_ptr<Gate> running;
  bool retryScheduled = false;
  std::unique_ptr<Timer> retryTimer;
  std::vector<std::pair<QString, GlobalHotkeyManager::Hotkey>> customHotkeys;  // in registration order
  bool syncInProgress = false;
  std::optional<QString> lastSyncSignature;
  std::optional<LastPress> lastPress;
  int suspensions = 0;
  std::map<QString, QString> labels;  // of the facility's registrations, by identifier
  QPointer<HotkeyConflicts> conflicts;
  // Every action registered, whether the facility accepted its keys or not: the desktop's
  // command road starts it by name.
  std::map<QString, QString> actionIdentifiers;  // by action name
  std::map<QString, std::function<void()>> actionHandlers;
  ChangeListeners changes;
  ChangeListeners::Handle facilityListening;
};

State& state() {
  static State instance;
  return instance;
}

GlobalHotkeys& facility() { return Platform::get<GlobalHotkeys>(); }

// The transformer while it lives; one that went away is forgotten.
HotkeyTransformer* liveTransformer() {
  auto& s = state();
  if (s.transformer && s.transformerLifetime.expired()) s.transformer = nullptr;
  return s.transformer;
}

void announceConflict(const QString& label) {
  if (HotkeyConflicts* conflicts = state().conflicts) conflicts->report(label);
}

QString newIdentifier() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

GlobalHotkeyManager::Hotkey makeHotkey(quint16 usage, QList<HotkeyModifier> modifiers) {
  return {newIdentifier(), HotkeyCombination{usage, std::move(modifiers)}};
}

QString pressKeyOf(const HotkeyCombination& combination) {
  QStringList names;
  for (HotkeyModifier modifier : combination.modifiers) names.append(modifierName(modifier));
  return physicalKeyName(combination.usage) + u'|' + names.join(u',');
}

// Same key and the same modifiers, order ignored, repeats counted.
bool sameCombination(const HotkeyCombination& a, const HotkeyCombination& b) {
  if (a.usage != b.usage) return false;
  QList<HotkeyModifier> left = a.modifiers, right = b.modifiers;
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  return left == right;
}

// The actions' names as the desktop lists them, in the user's language where it has a table.
const AppLocalizations& descriptionTexts() {
  static const std::unique_ptr<AppLocalizations> table = [] {
    try {
      return lookupAppLocalizations(LocaleCode::fromQLocale(QLocale::system()));
    } catch (...) {
      return lookupAppLocalizations(LocaleCode(QStringLiteral("en")));
    }
  }();
  return *table;
}

bool isLetterOrDigit(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

QString signatureOf(const std::vector<CustomHotkey>& records) {
  auto text = [](const std::optional<QString>& value) { return value ? *value : QStringLiteral("null"); };
  QStringList parts;
  for (const CustomHotkey& record : records) {
    parts.append(QStringList{record.id.isNull() ? QStringLiteral("null") : record.id, text(record.keyCombination),
                             record.isActive ? QStringLiteral("true") : QStringLiteral("false"), text(record.promptTemplate)}
                     .join(u'|'));
  }
  return parts.join(QStringLiteral("||"));
}
}  // namespace

bool GlobalHotkeyManager::isRegistered() { return state().registered; }

QString GlobalHotkeyManager::actionName(const QuickAction& action) {
  return QString(action.action).replace(u'_', u'-');
}

QString GlobalHotkeyManager::customActionName(const QString& id) {
  // A plain id has no "-", so no plain id reads as an encoded one.
  const bool plain = !id.isEmpty() && std::all_of(id.begin(), id.end(), isLetterOrDigit);
  return QStringLiteral("custom-") + (plain ? id : QStringLiteral("x-") + QString::fromLatin1(id.toUtf8().toHex()));
}

bool GlobalHotkeyManager::activateAction(const QString& name) {
  const auto handler = state().actionHandlers.find(name);
  if (handler == state().actionHandlers.end()) return false;
  const auto run = handler->second;
  run();
  return true;
}

HotkeyBinding GlobalHotkeyManager::bindingOf(const QString& actionName) {
  const auto identifier = state().actionIdentifiers.find(actionName);
  if (identifier == state().actionIdentifiers.end() || !Platform::has<GlobalHotkeys>())
    return {HotkeyBinding::State::Refused, {}, {}, {}};
  return facility().binding(identifier->second);
}

MeansAccess GlobalHotkeyManager::hotkeyAccess() {
  return Platform::has<GlobalHotkeys>() ? facility().access() : MeansAccess{};
}

ChangeListeners& GlobalHotkeyManager::bindingChanges() { return state().changes; }

HotkeyTransformer* GlobalHotkeyManager::textTransformerService() { return liveTransformer(); }

#ifdef SCRIVO_TEST_SEAMS
void GlobalHotkeyManager::resetForTesting() { state() = State{}; }
#endif

void GlobalHotkeyManager::suspendHotkeys() {
  if (state().suspensions++ > 0) return;
  debugLog(QStringLiteral("Global hotkeys suspended"));
  if (Platform::has<GlobalHotkeys>()) facility().suspend();
}

void GlobalHotkeyManager::resumeHotkeys() {
  auto& s = state();
  if (s.suspensions == 0 || --s.suspensions > 0) return;
  debugLog(QStringLiteral("Global hotkeys resumed"));
  if (!Platform::has<GlobalHotkeys>()) return;
  const QList<RefusedHotkey> refused = facility().resume();
  for (const RefusedHotkey& hotkey : refused) {
    auto label = s.labels.find(hotkey.identifier);
    const QString name = label != s.labels.end() ? label->second : hotkey.identifier;
    debugLog(QStringLiteral("Failed to register hotkey %1: %2").arg(name, hotkey.error));
    announceConflict(name);
  }
}

int GlobalHotkeyManager::suspensionCount() { return state().suspensions; }

void GlobalHotkeyManager::forgetTextTransformerService(HotkeyTransformer* transformer) {
  if (state().transformer == transformer) state().transformer = nullptr;
}

void GlobalHotkeyManager::reportConflictsTo(HotkeyConflicts* conflicts) { state().conflicts = conflicts; }

void GlobalHotkeyManager::setTextTransformerService(HotkeyTransformer* transformer) {
  auto& s = state();
  s.transformer = transformer;
  s.transformerLifetime = transformer ? transformer->lifetime() : std::weak_ptr<const void>();
  debugLog(QStringLiteral("BackendTextTransformerService set in GlobalHotkeyManager"));
  if (!s.registered || s.deferred) {
    debugLog(QStringLiteral("Service available, registering hotkeys..."));
    runDetached(registerHotkeys(s.deferred), QStringLiteral("Global hotkey registration failed"));
  } else {
    debugLog(QStringLiteral("Hotkeys already registered, service updated"));
  }
}

QCoro::Task<> GlobalHotkeyManager::ensureHotkeysRegistered(bool force) {
  auto& s = state();
  if (!liveTransformer()) {
    s.deferred = true;
    co_return;
  }
  if (!s.registered || force) co_await registerHotkeys(force);
}

QCoro::Task<> GlobalHotkeyManager::registerHotkeys(bool force) {
  if (auto running = state().running) {
    debugLog(QStringLiteral("Hotkey registration already in progress, waiting..."));
    co_await running->wait();
    co_return;
  }
  auto gate = std::make_shared<Gate>();
  state().running = gate;
  std::exception_ptr failure;
  try {
    co_await runFullRegistration(force);
  } catch (...) {
    failure = std::current_exception();
  }
  if (state().running == gate) state().running.reset();
  gate->open();
  if (failure) std::rethrow_exception(failure);
}

QCoro::Task<> GlobalHotkeyManager::runFullRegistration(bool force) {
  auto& s = state();
  if (s.registered && !force) {
    debugLog(QStringLiteral("Hotkeys already registered, skipping..."));
    co_return;
  }
  if (!liveTransformer()) {
    s.deferred = true;
    debugLog(QStringLiteral("Hotkey registration deferred - BackendTextTransformerService not available"));
    co_return;
  }
  try {
    s.deferred = false;
    facility().unregisterAll();
    s.actionIdentifiers.clear();
    s.actionHandlers.clear();
    s.customHotkeys.clear();
    s.lastSyncSignature.reset();

    // The runner answers first, as everywhere the permission is checked.
    const bool trusted = co_await MacOSPermissionHelper::isAccessibilityTrustedAsync();
    if (!trusted) {
      debugLog(QStringLiteral("macOS: Accessibility permission is not granted; requesting system prompt."));
      co_await MacOSPermissionHelper::ensureDesktopPermissions();
    }

    const Hotkey probe = makeHotkey(kKeyF1, {HotkeyModifier::Command, HotkeyModifier::Option});
    const HotkeyRegistrationResult probeResult = facility().registerHotkey(
        probe.identifier, probe.combination, HotkeyAction{}, [] { debugLog(QStringLiteral("Test hotkey pressed: Command+Option+F1")); });
    if (probeResult.registered) {
      debugLog(QStringLiteral("Test hotkey registered successfully"));
      facility().unregisterHotkey(probe.identifier);
    } else {
      debugLog(QStringLiteral("Test hotkey registration failed: ") + probeResult.error);
      debugLog(QStringLiteral("macOS: Carbon hotkey registration failed. The shortcut may already be reserved by the "
                              "system or another app."));
    }

    int count = 0;
    for (const QuickAction& action : quickActionPrompts()) {
      const QuickAction* row = &action;
      const Hotkey hotkey{newIdentifier(), action.hotkey};
      std::function<void()> handler = action.defaultHotkeyStartsDirectly
                                          ? std::function<void()>([row] { startDirectly(*row); })
                                          : std::function<void()>([hotkey, row] { handlePress(hotkey, row); });
      const HotkeyAction named{actionName(action), (descriptionTexts().*action.trayLabel)()};
      if (registerWithFacility(hotkey, action.hotkeyLabel, named, std::move(handler), true)) ++count;
    }
    for (const QuickAction& action : quickActionPrompts()) {
      const QuickAction* row = &action;
      const Hotkey hotkey{newIdentifier(), controlOptionTwin(action)};
      registerWithFacility(hotkey, controlOptionTwinLabel(action), HotkeyAction{}, [hotkey, row] { handlePress(hotkey, row); },
                           false);
    }

    try {
      if (HotkeyTransformer* transformer = liveTransformer()) {
        std::vector<CustomHotkey> active = transformer->getActiveCustomHotkeys();
        co_await syncCustomHotkeys(std::move(active));
      }
    } catch (...) {
      debugLog(QStringLiteral("Error registering custom hotkeys: ") + currentError());
    }

    s.registered = count > 0;
    debugLog(QStringLiteral("Default hotkey registration complete. Registered: %1/5").arg(count));
    debugLog(s.registered ? QStringLiteral("Hotkeys are now ready to use!")
                          : QStringLiteral("WARNING: No default hotkeys registered"));
  } catch (...) {
    debugLog(QStringLiteral("Global hotkey registration failed: ") + currentError());
    debugLog(QStringLiteral("macOS: hotkey registration failed without requesting Accessibility/Input Monitoring. "
                            "Check for reserved or conflicting shortcuts."));
    s.registered = false;
    scheduleRetry();
  }
}

void GlobalHotkeyManager::scheduleRetry() {
  auto& s = state();
  if (s.retryScheduled) return;
  s.retryScheduled = true;
  debugLog(QStringLiteral("macOS: will retry hotkey registration in 5 seconds"));
  s.retryTimer = clock().singleShot(kRetryDelayMs, [] {
    auto& current = state();
    if (!liveTransformer() || current.registered) return;
    debugLog(QStringLiteral("macOS: retrying hotkey registration..."));
    runDetached(registerHotkeys(false), QStringLiteral("Global hotkey registration failed"));
  });
}

bool GlobalHotkeyManager::registerWithFacility(const Hotkey& hotkey, const QString& label, const HotkeyAction& action,
                                               std::function<void()> onKeyDown, bool reportConflict) {
  auto& s = state();
  if (!s.facilityListening) s.facilityListening = facility().bindingChanges.listen([] { state().changes.notify(); });
  const HotkeyRegistrationResult result = facility().registerHotkey(hotkey.identifier, hotkey.combination, action, onKeyDown);
  if (!action.name.isEmpty()) {
    // The identifier also when refused: its binding says why.
    s.actionIdentifiers[action.name] = hotkey.identifier;
    if (result.registered)
      s.actionHandlers[action.name] = std::move(onKeyDown);
    else
      s.actionHandlers.erase(action.name);
    s.changes.notify();
  }
  if (result.registered) {
    state().labels[hotkey.identifier] = label;
    return true;
  }
  debugLog(QStringLiteral("Failed to register hotkey %1: %2").arg(label, result.error));
  if (reportConflict) announceConflict(label);
  return false;
}

void GlobalHotkeyManager::startDirectly(const QuickAction& action) {
  debugLog(QStringLiteral("Negative email reply hotkey pressed"));
  HotkeyTransformer* transformer = liveTransformer();
  if (!transformer) {
    debugLog(QStringLiteral("BackendTextTransformerService not available for negative reply"));
    return;
  }
  runDetached((transformer->*action.run)(), QStringLiteral("Negative email reply failed"));
}

void GlobalHotkeyManager::handlePress(const Hotkey& hotkey, const QuickAction* action) {
  traceMark("hotkey handler start");
  auto& s = state();
  const QString pressKey = pressKeyOf(hotkey.combination);
  const qint64 now = clock().nowMs();
  if (s.lastPress && s.lastPress->key == pressKey && now - s.lastPress->atMs < kRepeatWindowMs) return;
  s.lastPress = LastPress{pressKey, now};

  KeystrokeSender::captureMacOSFrontmostApplication();

  debugLog(QStringLiteral("Hotkey pressed: ") + pressKey);
  HotkeyTransformer* transformer = liveTransformer();
  if (!transformer) {
    debugLog(QStringLiteral("BackendTextTransformerService not available for hotkey: ") + pressKey);
    return;
  }

  for (const auto& [id, custom] : state().customHotkeys) {
    if (!sameCombination(custom.combination, hotkey.combination)) continue;
    debugLog(QStringLiteral("Executing custom hotkey by ID: ") + id);
    runDetached(transformer->executeCustomHotkey(id), QStringLiteral("Custom hotkey failed"));
    return;
  }

  if (!action) {
    debugLog(QStringLiteral("Unknown hotkey pressed: ") + pressKey);
    return;
  }
  debugLog(action->pressLog);
  runDetached((transformer->*action->run)(), QStringLiteral("Hotkey action failed"));
}

QCoro::Task<> GlobalHotkeyManager::syncCustomHotkeys(std::vector<CustomHotkey> records) {
  auto& s = state();
  if (!liveTransformer()) {
    debugLog(QStringLiteral("Text transformer service not available - cannot sync custom hotkeys"));
    co_return;
  }
  if (s.syncInProgress) {
    debugLog(QStringLiteral("Custom hotkey sync already in progress; skipping"));
    co_return;
  }
  const QString signature = signatureOf(records);
  if (s.lastSyncSignature == signature) {
    debugLog(QStringLiteral("Custom hotkey sync skipped (no changes)"));
    co_return;
  }
  s.syncInProgress = true;
  s.lastSyncSignature = signature;
  debugLog(QStringLiteral("Syncing custom hotkeys. Count: %1").arg(records.size()));
  if (records.empty()) debugLog(QStringLiteral("No active custom hotkeys to register."));
  try {
    QStringList ids;
    for (const auto& entry : s.customHotkeys) ids.append(entry.first);
    for (const QString& id : ids) co_await unregisterCustomHotkey(id);
    for (const CustomHotkey& record : records) co_await registerCustomHotkey(record);
  } catch (...) {
    state().syncInProgress = false;
    throw;
  }
  state().syncInProgress = false;
  debugLog(QStringLiteral("Custom hotkey sync complete. Registered: %1").arg(state().customHotkeys.size()));
}

QCoro::Task<bool> GlobalHotkeyManager::registerCustomHotkey(CustomHotkey record) {
  try {
    const QString id = record.id;
    if (!record.keyCombination) throw Exception(QStringLiteral("key_combination of custom hotkey %1 is not a text").arg(id));
    const QString combination = *record.keyCombination;
    if (!record.isActive) {
      debugLog(QStringLiteral("Custom hotkey %1 is inactive, skipping registration").arg(id));
      co_return false;
    }
    debugLog(QStringLiteral("Attempting to register custom hotkey %1: %2").arg(id, combination));
    const std::optional<Hotkey> hotkey = parseKeyCombo(combination);
    if (!hotkey) {
      debugLog(QStringLiteral("Invalid key combination for hotkey %1: %2").arg(id, combination));
      co_return false;
    }
    co_await unregisterCustomHotkey(id);
    const Hotkey registered = *hotkey;
    // A custom hotkey that matches no stored entry any more falls back to the built-in action of its key.
    const QuickAction* fallback =
        quickActionForKey(registered.combination.usage, registered.combination.modifiers.contains(HotkeyModifier::Shift));
    const HotkeyAction named{customActionName(id), record.name.value_or(combination)};
    if (!registerWithFacility(registered, combination, named, [registered, fallback] { handlePress(registered, fallback); },
                              true))
      co_return false;
    auto& custom = state().customHotkeys;
    auto it = std::find_if(custom.begin(), custom.end(), [&](const auto& entry) { return entry.first == id; });
    if (it != custom.end())
      it->second = registered;
    else
      custom.emplace_back(id, registered);
    debugLog(QStringLiteral("Custom hotkey registered: %1 (%2)").arg(id, combination));
    co_return true;
  } catch (...) {
    debugLog(QStringLiteral("Failed to register custom hotkey: ") + currentError());
    debugLog(QStringLiteral("Hotkey config that failed: ") + QString::fromStdString(record.toJson().dump()));
    co_return false;
  }
}

QCoro::Task<bool> GlobalHotkeyManager::unregisterCustomHotkey(QString id) {
  auto& custom = state().customHotkeys;
  auto it = std::find_if(custom.begin(), custom.end(), [&](const auto& entry) { return entry.first == id; });
  if (it == custom.end()) co_return false;
  try {
    facility().unregisterHotkey(it->second.identifier);
    custom.erase(it);
    state().actionIdentifiers.erase(customActionName(id));
    state().actionHandlers.erase(customActionName(id));
    state().changes.notify();
    debugLog(QStringLiteral("Custom hotkey unregistered: ") + id);
    co_return true;
  } catch (...) {
    debugLog(QStringLiteral("Failed to unregister custom hotkey %1: %2").arg(id, currentError()));
    co_return false;
  }
}

GlobalHotkeyManager::ReadCombination GlobalHotkeyManager::readCombination(const QString& combination, bool logUnknown) {
  ReadCombination read;
  std::optional<quint16> key;
  for (const QString& rawToken : combination.toLower().split(u'+')) {
    const QString token = rawToken.trimmed();
    if (auto modifier = modifierOfToken(token)) {
      read.modifiers.append(*modifier);
      continue;
    }
    const PhysicalKey* physical = physicalKeyOfToken(token);
    key = physical ? std::optional<quint16>(physical->usage) : std::nullopt;
    if (!key) {
      read.everyPartRead = false;
      if (logUnknown) {
        debugLog(QStringLiteral("Unknown key: ") + token);
        debugLog(QStringLiteral("Key combination \"%1\" has an unknown key \"%2\"").arg(combination, token));
      }
    }
  }
  read.usage = key;
  return read;
}

std::optional<HotkeyCombination> GlobalHotkeyManager::strictCombination(const QString& combination) {
  // Stray empty parts are let pass, unless one ends the keys: the manager then reads no key at all
  // ("ctrl+k+" registers nothing).
  if (!readCombination(combination, false).usage) return std::nullopt;
  QStringList parts = combination.split(u'+');
  parts.removeIf([](const QString& part) { return part.trimmed().isEmpty(); });
  const ReadCombination read = readCombination(parts.join(u'+'), false);
  if (!read.everyPartRead || !read.usage) return std::nullopt;
  return HotkeyCombination{*read.usage, read.modifiers};
}

std::optional<GlobalHotkeyManager::Hotkey> GlobalHotkeyManager::parseKeyCombo(const QString& combination) {
  try {
    const ReadCombination read = readCombination(combination, true);
    if (!read.usage) return std::nullopt;
    return makeHotkey(*read.usage, read.modifiers);
  } catch (...) {
    debugLog(QStringLiteral("Error parsing key combination: ") + currentError());
    return std::nullopt;
  }
}

}  // namespace scrivo
