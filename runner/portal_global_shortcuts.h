#pragma once
// Global hotkeys through the desktop's GlobalShortcuts portal (org.freedesktop.portal.GlobalShortcuts).
// The desktop owns the keys: this program names each action with a description and the trigger it
// would grab on X11, and the desktop binds what it chooses (the user may rebind it in its settings).
// One session with a fixed token, so the desktop keeps the user's bindings across runs. Two forms:
// Plasma 5.27 takes the list in CreateSession's options (its BindShortcuts only opens its settings);
// newer desktops take it in BindShortcuts and show their dialog once.
#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "platform/global_hotkeys.h"

namespace scrivo::linux_platform {

class PortalGlobalShortcuts : public QObject, public GlobalHotkeys {
  Q_OBJECT
 public:
  explicit PortalGlobalShortcuts(QDBusConnection bus);
  ~PortalGlobalShortcuts() override;

  // Whether the session's portal offers GlobalShortcuts at all.
  static QCoro::Task<bool> isOffered(QDBusConnection bus);
  // The trigger in the form the portal takes ("LOGO+ALT+t": modifiers, then the key's keysym name);
  // empty for a key it cannot name.
  static QString preferredTrigger(const HotkeyCombination& combination);

  // Accepted at once; the desktop's binding follows (binding() and bindingChanges tell it). The
  // action's name is the shortcut's id at the desktop; a registration without a name binds nothing.
  HotkeyRegistrationResult registerHotkey(const QString& identifier, const HotkeyCombination& combination,
                                          const HotkeyAction& action, std::function<void()> onKeyDown) override;
  void unregisterHotkey(const QString& identifier) override;
  void unregisterAll() override;
  // The desktop keeps the keys; while suspended their activations are ignored.
  void suspend() override { suspended_ = true; }
  QList<RefusedHotkey> resume() override;

  HotkeyBinding binding(const QString& identifier) const override;
  // Not asked until the first answer; granted once the desktop made the session; refused with the
  // desktop's reason otherwise.
  MeansAccess access() const override { return access_; }

  // Ends once no shortcut's keys are held (the portal's Deactivated), or after a short limit for
  // desktops that never say so.
  QCoro::Task<> waitUntilReleased();

  static inline const QString kSessionToken = QStringLiteral("scrivo");

 Q_SIGNALS:
  void released();

 private Q_SLOTS:
  void onActivated(const QDBusMessage& message);
  void onDeactivated(const QDBusMessage& message);
  void onShortcutsChanged(const QDBusMessage& message);
  void onSessionClosed();

 private:
  struct Registration {
    HotkeyCombination combination;
    HotkeyAction action;
    std::function<void()> onKeyDown;
    HotkeyBinding binding;
  };

  // The shortcut a signal names when it is about this program's session; empty otherwise.
  QString shortcutOfThisSession(const QDBusMessage& message) const;
  void scheduleBinding();
  QCoro::Task<> bindAll();
  QCoro::Task<QString> openSession();
  // Drops the open session here and names it; the desktop is told by the caller.
  QString forgetSession();
  // Ends the session and waits for the desktop's answer, before one of the same name is asked for.
  QCoro::Task<> endSession();
  bool closedRecently() const;
  QVariant shortcutList() const;
  // Whether the desktop is told of this registration.
  static bool named(const Registration& registration) { return !registration.action.name.isEmpty(); }
  // Plasma 5.27's portal reports the keys it was asked for, also where KWin gave none (another
  // shortcut holds them): KWin's own list of the session's shortcuts has the keys they have, by
  // shortcut. Empty where KWin is not the desktop.
  QCoro::Task<QHash<QString, QString>> kwinKeys();
  QCoro::Task<> takeChangedShortcuts(QVariant shortcuts);
  // Takes the desktop's list of bound shortcuts, with KWin's keys where it has them; false when it
  // names none of the actions.
  bool applyBound(const QVariant& shortcuts, const QHash<QString, QString>& kwin = {});
  // What the list holds, comparable across calls.
  QVariantList listKey() const;
  void refuseAll(const QString& reason);
  void setAccess(MeansAccess access);
  void notifyChanged();

  QDBusConnection bus_;
  // By identifier; the desktop knows them by their action's name.
  QHash<QString, Registration> registrations_;
  MeansAccess access_{MeansAccess::State::NotAsked, {}};
  QString session_;
  // The list the open session was made with (the early form binds only that one).
  QVariantList sessionList_;
  bool earlyForm_ = false;
  bool binding_ = false;
  bool dirty_ = false;
  bool suspended_ = false;
  QSet<QString> held_;
  std::unique_ptr<Timer> scheduled_;
  std::unique_ptr<Timer> emptyClose_;
  bool emptyGraceOver_ = false;
  // When this program last ended a session; -1 before that.
  qint64 closedAtMs_ = -1;
};

}  // namespace scrivo::linux_platform
