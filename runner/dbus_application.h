#pragma once
// org.freedesktop.Application on the session bus. A desktop that honours DBusActivatable in the
// desktop entry hands links to the running program through Open, so that a link (a reset token, a
// sign-in code) never becomes an argument of a process, readable by every user in /proc.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace scrivo::linux_platform {

class DBusApplication : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  // The bus name is the application id; the desktop entry and the service file are named after it.
  static inline const QString kBusName = QStringLiteral("app.scrivo.Scrivo");
  // The name this program takes (tests running side by side each take one of their own), and the
  // object path that launchers derive from it.
  static QString busName();
  static QString objectPath();

  // `deliver` takes what a second launch would hand over: a "scrivo://" link or "ACTIVATE";
  // `activateAction` runs a named action (a desktop shortcut bound to `gapplication action`) and
  // answers false for a name it does not know.
  DBusApplication(std::function<void(const QString&)> deliver, std::function<bool(const QString&)> activateAction,
                  QObject* parent = nullptr);

  // Exports this object and takes the bus name; false (logged) when the bus or the name is not ours.
  bool registerOnSessionBus();

  // Hands `link` to the primary's Open, which the bus starts first when none runs and its service
  // file is installed. False (logged) when no bus delivered it: this process then goes on starting.
  static bool handOver(const QString& link);

  // The session-bus service file that starts the program for a call to its name.
  static QString serviceFileText(const QString& executable);

  // Open looks at this many links at most: any caller on the bus may send thousands.
  static constexpr qsizetype kMaxOpenedLinks = 4;

 public Q_SLOTS:
  void Activate(const QVariantMap& platformData);
  void Open(const QStringList& uris, const QVariantMap& platformData);
  void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

 private:
  std::function<void(const QString&)> deliver_;
  std::function<bool(const QString&)> activateAction_;
};

// `text` for a log line: control characters as \n, \t or \u{…}, so a caller's text cannot forge lines.
QString escapedForLog(const QString& text);

}  // namespace scrivo::linux_platform
