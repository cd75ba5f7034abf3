#pragma once
// A private headless KDE Wayland session for desktop tests: its own runtime folder, HOME and session
// bus, KWin on a virtual output (with XWayland, without the lock screen) and the desktop portals with
// their KDE back-end. Everything it started, and everything those started (bus-activated services,
// XWayland), ends with it: a process left behind would hold CTest's output pipe.
#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace scrivo::test {

class WaylandSession {
 public:
  struct Options {
    // Interfaces the KDE portal back-end is announced with; empty keeps the installed list. A list
    // without GlobalShortcuts gives a session as GNOME 43 has it.
    QStringList portalInterfaces;
    // The bus cannot start kwalletd: with it, programs here store secrets in KWallet rather than in
    // the Secret Service.
    bool hideKWallet = false;
    // An unlocked Secret Service (gnome-keyring) on the bus, for a program that stores its session.
    // It implies hideKWallet.
    bool secretService = false;
  };

  WaylandSession();
  explicit WaylandSession(Options options);
  ~WaylandSession();
  WaylandSession(const WaylandSession&) = delete;
  WaylandSession& operator=(const WaylandSession&) = delete;

  // Empty when the session came up; otherwise what failed, with the tail of the session's logs.
  QString error() const { return error_; }

  // A connection of this process to the session's bus.
  QDBusConnection bus() const;
  QString busAddress() const;
  QString runtimeDir() const;
  QString home() const;
  QString waylandDisplay() const;
  // XWayland's display (":N"), found once it runs.
  QString xDisplay() const { return xDisplay_; }
  // The environment of a program that runs in this session (as a native Wayland client).
  QProcessEnvironment environment() const;
  // Fires a desktop shortcut as its keys would (org.kde.kglobalaccel's invokeShortcut). False when
  // KWin knows no such component or shortcut.
  bool invokeShortcut(const QString& component, const QString& shortcut) const;
  // The description KWin holds for a shortcut (what its settings list); empty when it has none.
  QString shortcutDescription(const QString& component, const QString& shortcut) const;
  // The output of the session's programs, for failure messages.
  QString logs() const;
  // The whole log of one of the session's programs ("kwin", "portal-kde", ...).
  QString logOf(const QString& program) const;

  // The processes whose environment names this session's runtime folder.
  QList<qint64> processes() const;

 private:
  bool start();
  bool startProgram(const QString& name, const QString& program, const QStringList& arguments);
  bool writeBusConfig();
  bool writePortalFolder();
  bool startSecretService();
  void stop();
  void fail(const QString& why);

  Options options_;
  QTemporaryDir root_;
  QString connectionName_;
  QString xDisplay_;
  QString error_;
  std::vector<std::unique_ptr<QProcess>> programs_;
};

}  // namespace scrivo::test
