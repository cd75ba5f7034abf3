#pragma once
// Keystrokes into native Wayland windows through the RemoteDesktop portal
// (org.freedesktop.portal.RemoteDesktop): one keyboard session for the whole run, opened at the first
// use, keys posted as evdev codes. Where the portal's version allows it the session is persistent,
// and the desktop's restore token is kept in the preferences, so the user consents once.
#include <QCoroTask>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/keystroke_poster.h"
#include "platform/preferences.h"

namespace scrivo::linux_platform {

class PortalRemoteDesktopKeyboard : public QObject, public KeystrokePoster {
  Q_OBJECT
 public:
  PortalRemoteDesktopKeyboard(QDBusConnection bus, Preferences& preferences);
  ~PortalRemoteDesktopKeyboard() override;

  // Awaited before each chord: ends once the keys of the chord that started the road are up, so
  // the window sees Ctrl+C rather than Ctrl+Alt+Super+C.
  void setReleaseWait(std::function<QCoro::Task<>()> wait) { releaseWait_ = std::move(wait); }

  // Not asked until the session is first opened; granted while one is open; refused, or missing
  // without the portal, with the reason.
  MeansAccess access() const override { return access_; }
  // Opens the session now (the desktop asks for consent, where it asks, at this point).
  QCoro::Task<MeansAccess> requestAccess() override;
  QCoro::Task<KeystrokeResult> post(Chord chord) override;

  bool isOpen() const { return !session_.isEmpty(); }

  static inline const QString kRestoreTokenKey = QStringLiteral("wayland/remote_desktop_restore_token");

 Q_SIGNALS:
  // An opening of the session ended, opened or not.
  void sessionSettled();

 private Q_SLOTS:
  void onSessionClosed();

 private:
  // An open session, or why there is none.
  QCoro::Task<KeystrokeResult> open();
  QCoro::Task<KeystrokeResult> openSession();
  QCoro::Task<QString> postKey(int code, bool pressed);
  void forgetSession();
  void setAccess(MeansAccess access);

  QDBusConnection bus_;
  Preferences& preferences_;
  std::function<QCoro::Task<>()> releaseWait_;
  QString session_;
  // A session is being opened: a second caller waits for it instead of opening another.
  bool opening_ = false;
  QString lastError_;
  MeansAccess access_{MeansAccess::State::NotAsked, {}};
};

}  // namespace scrivo::linux_platform
