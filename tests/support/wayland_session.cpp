#include "support/wayland_session.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>

#include "support/async.h"

namespace scrivo::test {
namespace {
const QString kSocket = QStringLiteral("wayland-scrivo");
const QString kKWin = QStringLiteral("/usr/bin/kwin_wayland");
const QString kPortal = QStringLiteral("/usr/libexec/xdg-desktop-portal");
const QString kKdePortal = QStringLiteral("/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde");
const QString kInstalledPortals = QStringLiteral("/usr/share/xdg-desktop-portal/portals");
const QString kServices = QStringLiteral("/usr/share/dbus-1/services");
constexpr int kStartLimitMs = 30000;
constexpr int kStopLimitMs = 10000;

QByteArray readProcFile(qint64 pid, const char* name) {
  QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QList<QByteArray> nulSeparated(const QByteArray& text) {
  QList<QByteArray> parts = text.split('\0');
  if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
  return parts;
}
}  // namespace

WaylandSession::WaylandSession() : WaylandSession(Options{}) {}

WaylandSession::WaylandSession(Options options) : options_(std::move(options)) {
  connectionName_ = QStringLiteral("wayland-session-") + QUuid::createUuid().toString(QUuid::Id128);
  if (!start()) stop();
}

WaylandSession::~WaylandSession() { stop(); }

QString WaylandSession::runtimeDir() const { return root_.filePath(QStringLiteral("run")); }
QString WaylandSession::home() const { return root_.filePath(QStringLiteral("home")); }
QString WaylandSession::waylandDisplay() const { return kSocket; }
QString WaylandSession::busAddress() const { return QStringLiteral("unix:path=") + runtimeDir() + QStringLiteral("/bus"); }
QDBusConnection WaylandSession::bus() const { return QDBusConnection(connectionName_); }

QProcessEnvironment WaylandSession::environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY", "SESSION_MANAGER",
                           "GNOME_KEYRING_CONTROL", "SSH_AUTH_SOCK"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
  env.insert(QStringLiteral("HOME"), home());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress());
  env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
  env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
  env.insert(QStringLiteral("KDE_FULL_SESSION"), QStringLiteral("true"));
  env.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
  env.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
  if (!xDisplay_.isEmpty()) env.insert(QStringLiteral("DISPLAY"), xDisplay_);
  if (!options_.portalInterfaces.isEmpty())
    env.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"), root_.filePath(QStringLiteral("portals")));
  return env;
}

void WaylandSession::fail(const QString& why) {
  if (error_.isEmpty()) error_ = why + QStringLiteral("\n") + logs();
}

bool WaylandSession::writeBusConfig() {
  // Every installed service but kwalletd when it is hidden; the user's own folders are not read.
  const QString services = root_.filePath(QStringLiteral("services"));
  QDir().mkpath(services);
  for (const QFileInfo& file : QDir(kServices).entryInfoList({QStringLiteral("*.service")}, QDir::Files)) {
    if ((options_.hideKWallet || options_.secretService) && file.fileName().startsWith(QLatin1String("org.kde.kwalletd"))) continue;
    QFile::link(file.absoluteFilePath(), services + u'/' + file.fileName());
  }
  QFile config(root_.filePath(QStringLiteral("bus.conf")));
  if (!config.open(QIODevice::WriteOnly)) return false;
  config.write(QStringLiteral(
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n"
                   "  <type>session</type>\n"
                   "  <listen>%1</listen>\n"
                   "  <servicedir>%2</servicedir>\n"
                   "  <policy context=\"default\">\n"
                   "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                   "    <allow eavesdrop=\"true\"/>\n"
                   "    <allow own=\"*\"/>\n"
                   "  </policy>\n"
                   "</busconfig>\n")
                   .arg(busAddress(), services)
                   .toUtf8());
  return true;
}

bool WaylandSession::writePortalFolder() {
  if (options_.portalInterfaces.isEmpty()) return true;
  QFile installed(kInstalledPortals + QStringLiteral("/kde.portal"));
  if (!installed.open(QIODevice::ReadOnly)) return false;
  QStringList lines = QString::fromUtf8(installed.readAll()).split(u'\n');
  for (QString& line : lines)
    if (line.startsWith(QLatin1String("Interfaces="))) line = QStringLiteral("Interfaces=") + options_.portalInterfaces.join(u';');
  QDir().mkpath(root_.filePath(QStringLiteral("portals")));
  QFile own(root_.filePath(QStringLiteral("portals/kde.portal")));
  if (!own.open(QIODevice::WriteOnly)) return false;
  own.write(lines.join(u'\n').toUtf8());
  return true;
}

bool WaylandSession::startProgram(const QString& name, const QString& program, const QStringList& arguments) {
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(environment());
  process->setWorkingDirectory(home());
  // Never this process's own output: what a daemon holds open there, CTest waits for.
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(root_.filePath(name + QStringLiteral(".log")));
  process->setProcessChannelMode(QProcess::MergedChannels);
  // A test that crashes never reaches stop(): the session's own programs end with it all the same.
  process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  process->start(program, arguments);
  if (!process->waitForStarted(kStartLimitMs)) {
    fail(name + QStringLiteral(" did not start: ") + process->errorString());
    return false;
  }
  programs_.push_back(std::move(process));
  return true;
}

bool WaylandSession::start() {
  if (!root_.isValid()) {
    fail(QStringLiteral("no temporary folder"));
    return false;
  }
  QDir().mkpath(home() + QStringLiteral("/.config"));
  QDir().mkpath(runtimeDir());
  QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // XWayland's socket folder; an X server makes it, and on a machine that never ran one it is missing.
  if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix"))) {
    ::mkdir("/tmp/.X11-unix", 01777);
    ::chmod("/tmp/.X11-unix", 01777);
  }
  if (!writeBusConfig() || !writePortalFolder()) {
    fail(QStringLiteral("could not write the session's files"));
    return false;
  }
  // The socket file appears when the daemon binds, before it listens: a connection in between is
  // refused. The address it prints (to its log) says it listens.
  if (!startProgram(QStringLiteral("dbus-daemon"), QStringLiteral("/usr/bin/dbus-daemon"),
                    {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                     QStringLiteral("--config-file=") + root_.filePath(QStringLiteral("bus.conf"))}))
    return false;
  const auto printedAddress = [&] {
    QFile log(root_.filePath(QStringLiteral("dbus-daemon.log")));
    return log.open(QIODevice::ReadOnly) && log.readAll().contains("unix:path=");
  };
  if (!waitUntil(printedAddress, WaitClock::Stopped, kStartLimitMs)) {
    fail(QStringLiteral("the session bus did not start"));
    return false;
  }
  QDBusConnection connection = QDBusConnection::connectToBus(busAddress(), connectionName_);
  if (!connection.isConnected()) {
    fail(QStringLiteral("no connection to the session bus: ") + connection.lastError().message());
    return false;
  }

  // The packaged kwin_wayland carries a file capability; where that is outside the bounding set its
  // exec fails, and a copy has none.
  const QString kwin = runtimeDir() + QStringLiteral("/kwin_wayland");
  if (!QFile::copy(kKWin, kwin)) {
    fail(QStringLiteral("could not copy ") + kKWin);
    return false;
  }
  if (!startProgram(QStringLiteral("kwin"), kwin,
                    {QStringLiteral("--virtual"), QStringLiteral("--no-lockscreen"), QStringLiteral("--xwayland"),
                     QStringLiteral("--socket"), kSocket, QStringLiteral("--width"), QStringLiteral("1280"),
                     QStringLiteral("--height"), QStringLiteral("800")}))
    return false;
  const auto hasName = [&](const QString& name) { return connection.interface()->isServiceRegistered(name).value(); };
  if (!waitUntil([&] { return QFileInfo::exists(runtimeDir() + u'/' + kSocket) && hasName(QStringLiteral("org.kde.kglobalaccel")); },
                 WaitClock::Stopped, kStartLimitMs)) {
    fail(QStringLiteral("KWin did not come up"));
    return false;
  }
  const bool xwayland = waitUntil(
      [&] {
        for (qint64 pid : processes()) {
          if (readProcFile(pid, "comm").trimmed() != "Xwayland") continue;
          for (const QByteArray& argument : nulSeparated(readProcFile(pid, "cmdline")))
            if (argument.startsWith(':')) xDisplay_ = QString::fromLatin1(argument);
        }
        return !xDisplay_.isEmpty();
      },
      WaitClock::Stopped, kStartLimitMs);
  if (!xwayland) {
    fail(QStringLiteral("XWayland did not start"));
    return false;
  }

  if (options_.secretService && !startSecretService()) return false;
  // The KDE portal first, with its name: a portal asked for before it has the name is started
  // a second time by the bus, and then two of them serve, logging elsewhere.
  if (!startProgram(QStringLiteral("portal-kde"), kKdePortal, {})) return false;
  if (!waitUntil([&] { return hasName(QStringLiteral("org.freedesktop.impl.portal.desktop.kde")); }, WaitClock::Stopped, kStartLimitMs)) {
    fail(QStringLiteral("the KDE portal did not come up"));
    return false;
  }
  if (!startProgram(QStringLiteral("portal"), kPortal, {QStringLiteral("--replace")})) return false;
  if (!waitUntil([&] { return hasName(QStringLiteral("org.freedesktop.portal.Desktop")); }, WaitClock::Stopped, kStartLimitMs)) {
    fail(QStringLiteral("the portal did not come up"));
    return false;
  }
  return true;
}

bool WaylandSession::startSecretService() {
  // The daemon leaves its starter behind and serves on this bus, unlocked with a throwaway password.
  QProcess starter;
  starter.setProcessEnvironment(environment());
  starter.setStandardOutputFile(QProcess::nullDevice());
  starter.setStandardErrorFile(root_.filePath(QStringLiteral("keyring.log")));
  starter.start(QStringLiteral("/usr/bin/gnome-keyring-daemon"), {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
  if (!starter.waitForStarted(kStartLimitMs)) {
    fail(QStringLiteral("gnome-keyring-daemon did not start"));
    return false;
  }
  starter.write("scrivo-test");
  starter.closeWriteChannel();
  if (!waitUntil([&] { return starter.state() == QProcess::NotRunning; }, WaitClock::Stopped, kStartLimitMs)) {
    fail(QStringLiteral("gnome-keyring-daemon did not start"));
    return false;
  }
  // The login collection appears a moment after the daemon answers; writes before that fail.
  const bool ready = waitUntil(
      [&] {
        QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.freedesktop.Secret.Service") << QStringLiteral("Collections");
        const QDBusMessage reply = bus().call(get, QDBus::Block, 2000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
        const QDBusArgument paths = reply.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>();
        QList<QDBusObjectPath> collections;
        paths >> collections;
        for (const QDBusObjectPath& path : collections)
          if (path.path().endsWith(QLatin1String("/collection/login"))) return true;
        return false;
      },
      WaitClock::Stopped, kStartLimitMs);
  if (!ready) fail(QStringLiteral("the Secret Service has no login collection"));
  return ready;
}

QList<qint64> WaylandSession::processes() const {
  QList<qint64> found;
  if (!root_.isValid()) return found;
  const QByteArray mark = "XDG_RUNTIME_DIR=" + runtimeDir().toUtf8();
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    if (nulSeparated(readProcFile(pid, "environ")).contains(mark)) found.append(pid);
  }
  return found;
}

void WaylandSession::stop() {
  QDBusConnection::disconnectFromBus(connectionName_);
  // The programs it started, last first, then whatever they started in turn (activated services,
  // XWayland, daemons that left their parent).
  for (auto it = programs_.rbegin(); it != programs_.rend(); ++it) (*it)->terminate();
  for (auto& program : programs_)
    if (!program->waitForFinished(kStopLimitMs)) program->kill();
  for (int signal : {SIGTERM, SIGKILL}) {
    for (qint64 pid : processes()) ::kill(static_cast<pid_t>(pid), signal);
    if (waitUntil([&] { return processes().isEmpty(); }, WaitClock::Stopped, kStopLimitMs)) break;
  }
  for (auto& program : programs_) program->waitForFinished(kStopLimitMs);
  programs_.clear();
}

namespace {
const QString kGlobalAccel = QStringLiteral("org.kde.kglobalaccel");
const QString kComponentInterface = QStringLiteral("org.kde.kglobalaccel.Component");

// KWin's object path of a component: every character outside [A-Za-z0-9_] becomes '_'.
QString componentPath(const QString& component) {
  QString path = component;
  for (QChar& c : path)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_') c = u'_';
  return QStringLiteral("/component/") + path;
}
}  // namespace

QString WaylandSession::shortcutDescription(const QString& component, const QString& shortcut) const {
  const QDBusMessage reply = bus().call(
      QDBusMessage::createMethodCall(kGlobalAccel, componentPath(component), kComponentInterface, QStringLiteral("allShortcutInfos")),
      QDBus::Block, 5000);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  // a(ssssssaiai): name, friendly name, component's two names, context's two names, keys, default keys.
  const QDBusArgument infos = reply.arguments().first().value<QDBusArgument>();
  QString found;
  infos.beginArray();
  while (!infos.atEnd()) {
    QString names[6];
    QList<int> keys, defaultKeys;
    infos.beginStructure();
    for (QString& name : names) infos >> name;
    infos >> keys >> defaultKeys;
    infos.endStructure();
    if (names[0] == shortcut) found = names[1];
  }
  infos.endArray();
  return found;
}

bool WaylandSession::invokeShortcut(const QString& component, const QString& shortcut) const {
  const QString service = kGlobalAccel;
  const QString objectPath = componentPath(component);
  const QString interface = kComponentInterface;
  // invokeShortcut answers nothing for an unknown name: ask first whether it is one.
  const QDBusMessage listed =
      bus().call(QDBusMessage::createMethodCall(service, objectPath, interface, QStringLiteral("shortcutNames")), QDBus::Block, 5000);
  if (listed.type() != QDBusMessage::ReplyMessage || listed.arguments().isEmpty() ||
      !listed.arguments().first().toStringList().contains(shortcut))
    return false;
  QDBusMessage call = QDBusMessage::createMethodCall(service, objectPath, interface, QStringLiteral("invokeShortcut"));
  call << shortcut;
  return bus().call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

QString WaylandSession::logOf(const QString& program) const {
  QFile file(root_.filePath(program + QStringLiteral(".log")));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString WaylandSession::logs() const {
  QString text;
  for (const QString& name : {QStringLiteral("dbus-daemon"), QStringLiteral("kwin"), QStringLiteral("keyring"), QStringLiteral("portal-kde"), QStringLiteral("portal")})
    text += QStringLiteral("--- ") + name + QStringLiteral(" (last lines)\n") + logOf(name).right(1500) + u'\n';
  return text;
}

}  // namespace scrivo::test
