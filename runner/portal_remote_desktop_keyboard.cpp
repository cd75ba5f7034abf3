#include "portal_remote_desktop_keyboard.h"

#include <QCoroSignal>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QPointer>
#include <linux/input-event-codes.h>

#include "platform/clock.h"
#include "portal_request.h"

namespace scrivo::linux_platform {
namespace {
const QString kInterface = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");
constexpr uint kKeyboardDevice = 1;
// Persistent until the user revokes it (RemoteDesktop version 2 and later).
constexpr uint kPersistUntilRevoked = 2;
constexpr int kRequestLimitMs = 10000;
// Start is where a desktop shows its consent dialog: the user needs time to read it.
constexpr int kConsentLimitMs = 120000;
constexpr int kKeyHoldMs = 15;

KeystrokeResult failure(QString error) { return {false, std::move(error)}; }
const QString kNoPortal = QStringLiteral("The desktop offers no RemoteDesktop portal");
const QString kRefused = QStringLiteral("Keyboard access was refused on the desktop");
}  // namespace

PortalRemoteDesktopKeyboard::PortalRemoteDesktopKeyboard(QDBusConnection bus, Preferences& preferences)
    : bus_(std::move(bus)), preferences_(preferences) {}

PortalRemoteDesktopKeyboard::~PortalRemoteDesktopKeyboard() {
  if (session_.isEmpty()) return;
  closePortalSession(bus_, session_);
}

void PortalRemoteDesktopKeyboard::forgetSession() {
  if (session_.isEmpty()) return;
  bus_.disconnect(kPortalService, session_, kSessionInterface, QStringLiteral("Closed"), this, SLOT(onSessionClosed()));
  session_.clear();
}

// The desktop ended the session (the user revoked it, or the portal restarted): the next post asks again.
void PortalRemoteDesktopKeyboard::onSessionClosed() {
  forgetSession();
  setAccess({MeansAccess::State::NotAsked, {}});
}

QCoro::Task<KeystrokeResult> PortalRemoteDesktopKeyboard::open() {
  if (!session_.isEmpty()) co_return KeystrokeResult{true, {}};
  if (opening_) {
    co_await qCoro(this, &PortalRemoteDesktopKeyboard::sessionSettled);
    if (isOpen()) co_return KeystrokeResult{true, {}};
    co_return failure(lastError_);
  }
  opening_ = true;
  const QPointer<PortalRemoteDesktopKeyboard> alive(this);
  QCoro::Task<KeystrokeResult> opening = openSession();
  KeystrokeResult result = co_await std::move(opening);
  if (!alive) co_return result;
  opening_ = false;
  lastError_ = result.error;
  if (result.posted)
    setAccess({MeansAccess::State::Granted, {}});
  else if (result.error == kNoPortal)
    setAccess({MeansAccess::State::Missing, result.error});
  else
    setAccess({MeansAccess::State::Refused, result.error});
  Q_EMIT sessionSettled();
  co_return result;
}

void PortalRemoteDesktopKeyboard::setAccess(MeansAccess access) {
  if (access == access_) return;
  access_ = std::move(access);
  accessChanges.notify();
}

QCoro::Task<MeansAccess> PortalRemoteDesktopKeyboard::requestAccess() {
  QCoro::Task<KeystrokeResult> opening = open();
  co_await std::move(opening);
  const MeansAccess now = access_;
  co_return now;
}

QCoro::Task<KeystrokeResult> PortalRemoteDesktopKeyboard::openSession() {
  QCoro::Task<uint> asked = portalInterfaceVersion(bus_, kInterface);
  const uint version = co_await std::move(asked);
  if (version == 0) co_return failure(kNoPortal);

  QCoro::Task<PortalResponse> creating = callPortalRequest(
      bus_, kInterface, QStringLiteral("CreateSession"), {},
      {{QStringLiteral("session_handle_token"), QStringLiteral("scrivo_keyboard")}}, kRequestLimitMs);
  const PortalResponse created = co_await std::move(creating);
  if (!created.succeeded()) co_return failure(QStringLiteral("The keyboard session could not be created: ") + created.error);
  const QString session = portalSessionHandle(created.results);
  if (session.isEmpty()) co_return failure(QStringLiteral("The keyboard session could not be created: the portal named no session"));

  QVariantMap devices{{QStringLiteral("types"), kKeyboardDevice}};
  if (version >= 2) {
    devices.insert(QStringLiteral("persist_mode"), kPersistUntilRevoked);
    const QString token = preferences_.getString(kRestoreTokenKey).value_or(QString());
    if (!token.isEmpty()) devices.insert(QStringLiteral("restore_token"), token);
  }
  QCoro::Task<PortalResponse> selecting = callPortalRequest(bus_, kInterface, QStringLiteral("SelectDevices"),
                                                            {QVariant::fromValue(QDBusObjectPath(session))}, devices, kRequestLimitMs);
  const PortalResponse selected = co_await std::move(selecting);
  if (!selected.succeeded()) {
    closePortalSession(bus_, session);
    co_return failure(QStringLiteral("The desktop refused the keyboard: ") + selected.error);
  }

  QCoro::Task<PortalResponse> starting = callPortalRequest(bus_, kInterface, QStringLiteral("Start"),
                                                           {QVariant::fromValue(QDBusObjectPath(session)), QString()}, {}, kConsentLimitMs);
  const QPointer<PortalRemoteDesktopKeyboard> alive(this);
  const PortalResponse started = co_await std::move(starting);
  if (!alive) co_return failure(QStringLiteral("The keyboard is gone"));
  const uint granted = started.results.value(QStringLiteral("devices")).toUInt();
  if (!started.succeeded() || (granted & kKeyboardDevice) == 0) {
    closePortalSession(bus_, session);
    if (started.outcome == PortalResponse::Outcome::Cancelled || started.succeeded())
      co_return failure(kRefused);
    co_return failure(QStringLiteral("The keyboard session did not start: ") + started.error);
  }
  const QString token = started.results.value(QStringLiteral("restore_token")).toString();
  if (!token.isEmpty()) preferences_.setString(kRestoreTokenKey, token);

  session_ = session;
  bus_.connect(kPortalService, session_, kSessionInterface, QStringLiteral("Closed"), this, SLOT(onSessionClosed()));
  // Mutter drops the first key of a new session: a lone Shift is one no window acts on.
  QCoro::Task<QString> down = postKey(KEY_LEFTSHIFT, true);
  const QString downError = co_await std::move(down);
  QCoro::Task<QString> up = postKey(KEY_LEFTSHIFT, false);
  const QString upError = co_await std::move(up);
  if (!alive) co_return failure(QStringLiteral("The keyboard is gone"));
  if (!downError.isEmpty() || !upError.isEmpty()) {
    forgetSession();
    co_return failure(QStringLiteral("The keyboard session does not take keys: ") + downError + upError);
  }
  co_return KeystrokeResult{true, {}};
}

QCoro::Task<QString> PortalRemoteDesktopKeyboard::postKey(int code, bool pressed) {
  QCoro::Task<QString> call = callPortal(bus_, kInterface, QStringLiteral("NotifyKeyboardKeycode"),
                                         {QVariant::fromValue(QDBusObjectPath(session_)), QVariantMap(), code, uint(pressed ? 1 : 0)});
  const QString error = co_await std::move(call);
  co_return error;
}

QCoro::Task<KeystrokeResult> PortalRemoteDesktopKeyboard::post(Chord chord) {
  const int keyCode = chord == Chord::Copy ? KEY_C : KEY_V;
  if (releaseWait_) {
    QCoro::Task<> released = releaseWait_();
    co_await std::move(released);
  }
  QCoro::Task<KeystrokeResult> opening = open();
  const KeystrokeResult opened = co_await std::move(opening);
  if (!opened.posted) co_return opened;
  QString error;
  // Down in order, held with the event loop free, then up in reverse order; the keys go up even
  // when a press failed, so no key stays down in the desktop.
  for (int code : {KEY_LEFTCTRL, keyCode}) {
    QCoro::Task<QString> press = postKey(code, true);
    const QString pressError = co_await std::move(press);
    if (error.isEmpty()) error = pressError;
  }
  co_await delay(kKeyHoldMs);
  for (int code : {keyCode, KEY_LEFTCTRL}) {
    QCoro::Task<QString> release = postKey(code, false);
    const QString releaseError = co_await std::move(release);
    if (error.isEmpty()) error = releaseError;
  }
  if (!error.isEmpty()) {
    // The next post opens a session again.
    forgetSession();
    setAccess({MeansAccess::State::NotAsked, {}});
    co_return failure(QStringLiteral("The keys could not be posted: ") + error);
  }
  co_return KeystrokeResult{true, {}};
}


}  // namespace scrivo::linux_platform
