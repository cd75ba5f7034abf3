#include "portal_global_shortcuts.h"

#include <QCoroSignal>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QKeySequence>
#include <QMap>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "platform/physical_keys.h"
#include "portal_request.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"

namespace scrivo::linux_platform {
namespace {
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");
constexpr int kRequestLimitMs = 10000;
// BindShortcuts is where a desktop shows its dialog: the user needs time to read it.
constexpr int kConsentLimitMs = 120000;
// Desktops that never send Deactivated: about as long as a user holds a chord.
constexpr int kReleaseLimitMs = 600;
// A session of the same name asked for while the desktop still ends the old one is refused: it is
// asked for again after these pauses, while the close is this recent.
constexpr int kReopenDelaysMs[] = {300, 1000};
constexpr qint64 kReopenWindowMs = 5000;
// The start clears the keys and registers them again: an emptied list keeps its session this long, so
// that the same keys find it still there.
constexpr int kEmptyGraceMs = 2000;

// One entry of the portal's a(sa{sv}) shortcut lists.
struct PortalShortcut {
  QString identifier;
  QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
  argument.beginStructure();
  argument << shortcut.identifier << shortcut.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
  argument.beginStructure();
  argument >> shortcut.identifier >> shortcut.properties;
  argument.endStructure();
  return argument;
}

using PortalShortcuts = QList<PortalShortcut>;

void registerTypes() {
  static const bool registered = [] {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcuts>();
    return true;
  }();
  Q_UNUSED(registered);
}

PortalShortcuts shortcutsOf(const QVariant& value) {
  if (value.userType() == qMetaTypeId<QDBusArgument>()) return qdbus_cast<PortalShortcuts>(value.value<QDBusArgument>());
  return value.value<PortalShortcuts>();
}

// The keysym names of the keys whose name is not their own letter, digit or F-key.
QString keysymName(quint16 usage) {
  static const QHash<quint16, QString> names{
      {0x28, QStringLiteral("Return")},      {0x29, QStringLiteral("Escape")},       {0x2A, QStringLiteral("BackSpace")},
      {0x2B, QStringLiteral("Tab")},         {0x2C, QStringLiteral("space")},        {0x2D, QStringLiteral("minus")},
      {0x2E, QStringLiteral("equal")},       {0x2F, QStringLiteral("bracketleft")},  {0x30, QStringLiteral("bracketright")},
      {0x31, QStringLiteral("backslash")},   {0x33, QStringLiteral("semicolon")},    {0x34, QStringLiteral("apostrophe")},
      {0x35, QStringLiteral("grave")},       {0x36, QStringLiteral("comma")},        {0x37, QStringLiteral("period")},
      {0x38, QStringLiteral("slash")},       {0x49, QStringLiteral("Insert")},       {0x4A, QStringLiteral("Home")},
      {0x4B, QStringLiteral("Prior")},       {0x4C, QStringLiteral("Delete")},       {0x4D, QStringLiteral("End")},
      {0x4E, QStringLiteral("Next")},        {0x4F, QStringLiteral("Right")},        {0x50, QStringLiteral("Left")},
      {0x51, QStringLiteral("Down")},        {0x52, QStringLiteral("Up")},
  };
  if (usage >= 0x04 && usage <= 0x1D) return QString(QChar(u'a' + (usage - 0x04)));
  if (usage >= 0x1E && usage <= 0x26) return QString::number(usage - 0x1E + 1);
  if (usage == 0x27) return QStringLiteral("0");
  if (usage >= 0x3A && usage <= 0x45) return QStringLiteral("F%1").arg(usage - 0x3A + 1);
  if (usage == 0x68) return QStringLiteral("F13");
  return names.value(usage);
}
}  // namespace

}  // namespace scrivo::linux_platform

Q_DECLARE_METATYPE(scrivo::linux_platform::PortalShortcut)

namespace scrivo::linux_platform {

PortalGlobalShortcuts::PortalGlobalShortcuts(QDBusConnection bus) : bus_(std::move(bus)) {
  registerTypes();
  bus_.connect(kPortalService, kPortalPath, kInterface, QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
  bus_.connect(kPortalService, kPortalPath, kInterface, QStringLiteral("Deactivated"), this, SLOT(onDeactivated(QDBusMessage)));
  bus_.connect(kPortalService, kPortalPath, kInterface, QStringLiteral("ShortcutsChanged"), this,
               SLOT(onShortcutsChanged(QDBusMessage)));
}

PortalGlobalShortcuts::~PortalGlobalShortcuts() {
  if (!session_.isEmpty()) closePortalSession(bus_, session_);
}

QCoro::Task<bool> PortalGlobalShortcuts::isOffered(QDBusConnection bus) {
  QCoro::Task<uint> asking = portalInterfaceVersion(bus, kInterface);
  const uint version = co_await std::move(asking);
  co_return version > 0;
}

QString PortalGlobalShortcuts::preferredTrigger(const HotkeyCombination& combination) {
  const QString key = keysymName(combination.usage);
  if (key.isEmpty()) return {};
  QStringList parts;
  const std::pair<HotkeyModifier, const char*> order[] = {
      {HotkeyModifier::Control, "CTRL"}, {HotkeyModifier::Option, "ALT"}, {HotkeyModifier::Shift, "SHIFT"}, {HotkeyModifier::Command, "LOGO"}};
  for (const auto& [modifier, name] : order)
    if (combination.modifiers.contains(modifier)) parts << QString::fromLatin1(name);
  parts << key;
  return parts.join(u'+');
}

HotkeyRegistrationResult PortalGlobalShortcuts::registerHotkey(const QString& identifier, const HotkeyCombination& combination,
                                                               const HotkeyAction& action, std::function<void()> onKeyDown) {
  Registration& registration = registrations_[identifier];
  registration.combination = combination;
  registration.action = action;
  registration.onKeyDown = std::move(onKeyDown);
  if (named(registration)) {
    registration.binding = HotkeyBinding{};
    scheduleBinding();
  } else {
    registration.binding = {HotkeyBinding::State::Refused, {}, QStringLiteral("The desktop binds one key for each action"), {}};
  }
  return {true, {}};
}

void PortalGlobalShortcuts::unregisterHotkey(const QString& identifier) {
  const auto it = registrations_.find(identifier);
  if (it == registrations_.end()) return;
  const bool wasNamed = named(*it);
  registrations_.erase(it);
  if (wasNamed) scheduleBinding();
}

void PortalGlobalShortcuts::unregisterAll() {
  if (registrations_.isEmpty()) return;
  registrations_.clear();
  scheduleBinding();
}

QList<RefusedHotkey> PortalGlobalShortcuts::resume() {
  suspended_ = false;
  return {};
}

HotkeyBinding PortalGlobalShortcuts::binding(const QString& identifier) const {
  const auto it = registrations_.constFind(identifier);
  if (it == registrations_.constEnd()) return {HotkeyBinding::State::Refused, {}, QStringLiteral("Not registered"), {}};
  return it->binding;
}

void PortalGlobalShortcuts::setAccess(MeansAccess access) {
  if (access == access_) return;
  access_ = std::move(access);
  notifyChanged();
}

void PortalGlobalShortcuts::notifyChanged() { bindingChanges.notify(); }

// Registrations come in bursts (the defaults, then the custom hotkeys): one binding for the burst.
void PortalGlobalShortcuts::scheduleBinding() {
  notifyChanged();
  if (scheduled_ && scheduled_->isActive()) return;
  scheduled_ = clock().singleShot(0, [this] { runDetached(bindAll(), QStringLiteral("Binding the global shortcuts")); });
}

QVariant PortalGlobalShortcuts::shortcutList() const {
  PortalShortcuts list;
  QSet<QString> listed;
  for (const Registration& registration : registrations_) {
    if (!named(registration) || listed.contains(registration.action.name)) continue;
    listed.insert(registration.action.name);
    QString description = registration.action.description;
    if (description.isEmpty()) description = registration.action.name;
    QVariantMap properties{{QStringLiteral("description"), description}};
    const QString trigger = preferredTrigger(registration.combination);
    if (!trigger.isEmpty()) properties.insert(QStringLiteral("preferred_trigger"), trigger);
    list.append({registration.action.name, properties});
  }
  return QVariant::fromValue(list);
}

QVariantList PortalGlobalShortcuts::listKey() const {
  // By name, in one order: the registrations' own order changes as they come and go.
  QMap<QString, QVariantMap> byName;
  for (const PortalShortcut& shortcut : shortcutList().value<PortalShortcuts>()) byName.insert(shortcut.identifier, shortcut.properties);
  QVariantList key;
  for (auto it = byName.cbegin(); it != byName.cend(); ++it) key << it.key() << it.value();
  return key;
}

bool PortalGlobalShortcuts::applyBound(const QVariant& shortcuts, const QHash<QString, QString>& kwin) {
  QHash<QString, QString> triggers;
  for (const PortalShortcut& shortcut : shortcutsOf(shortcuts))
    triggers.insert(shortcut.identifier, kwin.value(shortcut.identifier, shortcut.properties.value(QStringLiteral("trigger_description")).toString()));
  bool anyNamed = false;
  for (Registration& registration : registrations_) {
    if (!named(registration)) continue;
    const auto found = triggers.constFind(registration.action.name);
    if (found == triggers.constEnd()) {
      registration.binding = {HotkeyBinding::State::Refused, {}, QStringLiteral("The desktop did not bind this shortcut"), {}};
      continue;
    }
    anyNamed = true;
    // An empty trigger: the desktop keeps the action, with no keys for now (the user may give some).
    registration.binding = {HotkeyBinding::State::BoundByDesktop, *found, {}, {}};
  }
  return anyNamed;
}

void PortalGlobalShortcuts::refuseAll(const QString& reason) {
  debugLog(QStringLiteral("Global shortcuts not bound: ") + reason);
  for (Registration& registration : registrations_)
    if (named(registration)) registration.binding = {HotkeyBinding::State::Refused, {}, reason, {}};
  setAccess({MeansAccess::State::Refused, reason});
}

QCoro::Task<QString> PortalGlobalShortcuts::openSession() {
  // The list as asked for: it may change while the desktop answers.
  const QVariantList asked = listKey();
  // Plasma 5.27 binds the list given here; other desktops ignore it and wait for BindShortcuts.
  QCoro::Task<PortalResponse> creating = callPortalRequest(
      bus_, kInterface, QStringLiteral("CreateSession"), {},
      {{QStringLiteral("session_handle_token"), kSessionToken}, {QStringLiteral("shortcuts"), shortcutList()}}, kRequestLimitMs);
  const QPointer<PortalGlobalShortcuts> alive(this);
  const PortalResponse created = co_await std::move(creating);
  if (!alive) co_return QString();
  if (!created.succeeded()) co_return QStringLiteral("The desktop refused the shortcuts session: ") + created.error;
  session_ = portalSessionHandle(created.results);
  if (session_.isEmpty()) co_return QStringLiteral("The desktop refused the shortcuts session: it named no session");
  sessionList_ = asked;
  bus_.connect(kPortalService, session_, kSessionInterface, QStringLiteral("Closed"), this, SLOT(onSessionClosed()));
  co_return QString();
}

QString PortalGlobalShortcuts::forgetSession() {
  const QString session = std::exchange(session_, QString());
  emptyClose_.reset();
  emptyGraceOver_ = false;
  if (session.isEmpty()) return session;
  bus_.disconnect(kPortalService, session, kSessionInterface, QStringLiteral("Closed"), this, SLOT(onSessionClosed()));
  held_.clear();
  closedAtMs_ = clock().nowMs();
  return session;
}

QCoro::Task<> PortalGlobalShortcuts::endSession() {
  const QString session = forgetSession();
  if (session.isEmpty()) co_return;
  QCoro::Task<> ending = endPortalSession(bus_, session);
  co_await std::move(ending);
}

void PortalGlobalShortcuts::onSessionClosed() {
  forgetSession();
  Q_EMIT released();
  if (!registrations_.isEmpty()) scheduleBinding();
}

bool PortalGlobalShortcuts::closedRecently() const { return closedAtMs_ >= 0 && clock().nowMs() - closedAtMs_ < kReopenWindowMs; }

QCoro::Task<> PortalGlobalShortcuts::bindAll() {
  if (binding_) {
    dirty_ = true;
    co_return;
  }
  binding_ = true;
  const QPointer<PortalGlobalShortcuts> alive(this);
  do {
    dirty_ = false;
    if (std::none_of(registrations_.cbegin(), registrations_.cend(), named)) {
      if (session_.isEmpty()) continue;
      if (emptyGraceOver_) {
        QCoro::Task<> ending = endSession();
        co_await std::move(ending);
        if (!alive) co_return;
      } else if (!emptyClose_) {
        emptyClose_ = clock().singleShot(kEmptyGraceMs, [this] {
          emptyGraceOver_ = true;
          scheduleBinding();
        });
      }
      continue;
    }
    emptyClose_.reset();
    emptyGraceOver_ = false;
    // Plasma 5.27 takes its list only when a session is created: a changed list needs a new one. An
    // unchanged one keeps the session (the start registers the same keys several times), since a
    // press between the old session's end and the new one's start is lost.
    bool opened = false;
    if (earlyForm_ && !session_.isEmpty() && listKey() != sessionList_) {
      QCoro::Task<> ending = endSession();
      co_await std::move(ending);
      if (!alive) co_return;
    }
    if (session_.isEmpty()) {
      QCoro::Task<QString> opening = openSession();
      QString error = co_await std::move(opening);
      if (!alive) co_return;
      for (const int pauseMs : kReopenDelaysMs) {
        if (error.isEmpty() || !closedRecently()) break;
        co_await delay(pauseMs);
        if (!alive) co_return;
        QCoro::Task<QString> again = openSession();
        error = co_await std::move(again);
        if (!alive) co_return;
      }
      if (!error.isEmpty()) {
        refuseAll(error);
        notifyChanged();
        continue;
      }
      opened = true;
    }
    // A kept early-form session lists its bindings again: the registrations start unbound.
    if (opened || earlyForm_) {
      // The early form has bound them by now; the current form lists nothing before BindShortcuts.
      QCoro::Task<PortalResponse> listing = callPortalRequest(bus_, kInterface, QStringLiteral("ListShortcuts"),
                                                              {QVariant::fromValue(QDBusObjectPath(session_))}, {}, kRequestLimitMs);
      const PortalResponse listed = co_await std::move(listing);
      if (!alive) co_return;
      QHash<QString, QString> kwin;
      if (listed.succeeded()) {
        QCoro::Task<QHash<QString, QString>> reading = kwinKeys();
        kwin = co_await std::move(reading);
        if (!alive) co_return;
      }
      earlyForm_ = listed.succeeded() && applyBound(listed.results.value(QStringLiteral("shortcuts")), kwin);
      if (earlyForm_) {
        setAccess({MeansAccess::State::Granted, {}});
        notifyChanged();
        continue;
      }
    }
    QCoro::Task<PortalResponse> binding =
        callPortalRequest(bus_, kInterface, QStringLiteral("BindShortcuts"),
                          {QVariant::fromValue(QDBusObjectPath(session_)), shortcutList(), QString()}, {}, kConsentLimitMs);
    const PortalResponse bound = co_await std::move(binding);
    if (!alive) co_return;
    if (bound.outcome == PortalResponse::Outcome::Cancelled)
      refuseAll(QStringLiteral("The shortcuts were not confirmed on the desktop"));
    else if (!bound.succeeded())
      refuseAll(QStringLiteral("The desktop could not bind the shortcuts: ") + bound.error);
    else if (!applyBound(bound.results.value(QStringLiteral("shortcuts"))))
      refuseAll(QStringLiteral("The desktop bound none of the shortcuts"));
    else
      setAccess({MeansAccess::State::Granted, {}});
    notifyChanged();
  } while (dirty_);
  binding_ = false;
}

// Activated and Deactivated carry (session, shortcut id, timestamp, options).
QString PortalGlobalShortcuts::shortcutOfThisSession(const QDBusMessage& message) const {
  const QVariantList arguments = message.arguments();
  if (arguments.size() < 2 || session_.isEmpty() || arguments.at(0).value<QDBusObjectPath>().path() != session_) return {};
  return arguments.at(1).toString();
}

void PortalGlobalShortcuts::onActivated(const QDBusMessage& message) {
  const QString name = shortcutOfThisSession(message);
  if (name.isEmpty()) return;
  const auto it = std::find_if(registrations_.cbegin(), registrations_.cend(),
                               [&](const Registration& registration) { return registration.action.name == name; });
  if (it == registrations_.cend()) return;
  held_.insert(name);
  if (suspended_ || !it->onKeyDown) return;
  // A copy: the callback may register or unregister hotkeys.
  const std::function<void()> onKeyDown = it->onKeyDown;
  onKeyDown();
}

void PortalGlobalShortcuts::onDeactivated(const QDBusMessage& message) {
  const QString identifier = shortcutOfThisSession(message);
  if (identifier.isEmpty()) return;
  held_.remove(identifier);
  if (held_.isEmpty()) Q_EMIT released();
}

void PortalGlobalShortcuts::onShortcutsChanged(const QDBusMessage& message) {
  const QVariantList arguments = message.arguments();
  if (arguments.size() < 2 || arguments.at(0).value<QDBusObjectPath>().path() != session_) return;
  runDetached(takeChangedShortcuts(arguments.at(1)), QStringLiteral("Taking the desktop's shortcut keys"));
}

QCoro::Task<> PortalGlobalShortcuts::takeChangedShortcuts(QVariant shortcuts) {
  const QPointer<PortalGlobalShortcuts> alive(this);
  QHash<QString, QString> kwin;
  if (earlyForm_) {
    QCoro::Task<QHash<QString, QString>> reading = kwinKeys();
    kwin = co_await std::move(reading);
    if (!alive) co_return;
  }
  applyBound(shortcuts, kwin);
  notifyChanged();
}

QCoro::Task<QHash<QString, QString>> PortalGlobalShortcuts::kwinKeys() {
  const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/component/") + kSessionToken,
                                                           QStringLiteral("org.kde.kglobalaccel.Component"), QStringLiteral("allShortcutInfos"));
  auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus_.asyncCall(call, kRequestLimitMs));
  if (!watcher->isFinished()) co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
  QHash<QString, QString> keys;
  const QDBusMessage reply = watcher->reply();
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) co_return keys;
  // a(ssssssaiai): name, its description, the component's and the context's two names each, the
  // active keys and the default keys (Qt key codes; 0 for none).
  const QDBusArgument infos = reply.arguments().first().value<QDBusArgument>();
  infos.beginArray();
  while (!infos.atEnd()) {
    QString names[6];
    QList<int> active, defaults;
    infos.beginStructure();
    for (QString& name : names) infos >> name;
    infos >> active >> defaults;
    infos.endStructure();
    QStringList texts;
    for (int key : active)
      if (key != 0) texts << QKeySequence(QKeyCombination::fromCombined(key)).toString(QKeySequence::PortableText);
    keys.insert(names[0], texts.join(QStringLiteral(", ")));
  }
  infos.endArray();
  co_return keys;
}

QCoro::Task<> PortalGlobalShortcuts::waitUntilReleased() {
  if (held_.isEmpty()) co_return;
  const auto limit = clock().singleShot(kReleaseLimitMs, [this] {
    debugLog(QStringLiteral("The desktop reported no release of the shortcut's keys; going on after %1 ms").arg(kReleaseLimitMs));
    held_.clear();
    Q_EMIT released();
  });
  co_await qCoro(this, &PortalGlobalShortcuts::released);
}

}  // namespace scrivo::linux_platform
