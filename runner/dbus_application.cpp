#include "dbus_application.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

#include "dbus_service_template.h"

#include "services/desktop_single_instance.h"
#include "utils/debug_log.h"

namespace scrivo::linux_platform {

namespace {
// Room for the bus to start the primary and for it to take its name.
constexpr int kHandOverLimitMs = 30000;
}  // namespace

DBusApplication::DBusApplication(std::function<void(const QString&)> deliver,
                                 std::function<bool(const QString&)> activateAction, QObject* parent)
    : QObject(parent), deliver_(std::move(deliver)), activateAction_(std::move(activateAction)) {}

QString DBusApplication::busName() {
#ifdef SCRIVO_TEST_SEAMS
  const QString name = qEnvironmentVariable("SCRIVO_TEST_DBUS_NAME");
  if (!name.isEmpty()) return name;
#endif
  return kBusName;
}

QString DBusApplication::objectPath() {
  return QLatin1Char('/') + busName().replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool DBusApplication::registerOnSessionBus() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    debugLog(QStringLiteral("D-Bus activation unavailable: no session bus"));
    return false;
  }
  const QString name = busName();
  const QString path = objectPath();
  if (!bus.registerObject(path, this, QDBusConnection::ExportAllSlots)) {
    debugLog(QStringLiteral("D-Bus activation unavailable: ") + bus.lastError().message());
    return false;
  }
  if (!bus.registerService(name)) {
    bus.unregisterObject(path);
    debugLog(QStringLiteral("D-Bus activation unavailable: the name ") + name + QStringLiteral(" is taken"));
    return false;
  }
  debugLog(QStringLiteral("Registered ") + name + QStringLiteral(" on the session bus"));
  return true;
}

bool DBusApplication::handOver(const QString& link) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    debugLog(QStringLiteral("D-Bus hand-off unavailable: no session bus; starting here"));
    return false;
  }
  QDBusMessage open = QDBusMessage::createMethodCall(busName(), objectPath(), QStringLiteral("org.freedesktop.Application"),
                                                     QStringLiteral("Open"));
  open << QStringList{link} << QVariantMap();
  const QDBusMessage reply = bus.call(open, QDBus::Block, kHandOverLimitMs);
  if (reply.type() == QDBusMessage::ErrorMessage) {
    debugLog(QStringLiteral("D-Bus hand-off unavailable (") + reply.errorName() + QStringLiteral("); starting here"));
    return false;
  }
  // The single-instance hand-off's line: the primary took the link, by whichever road.
  debugLog(QStringLiteral("Forwarded to existing Scrivo instance: ") + DesktopSingleInstance::loggableLine(link));
  return true;
}

QString DBusApplication::serviceFileText(const QString& executable) {
  return QString::fromUtf8(kDBusServiceTemplate).replace(QStringLiteral("@SCRIVO_DBUS_EXEC@"), executable);
}

void DBusApplication::Activate(const QVariantMap&) { deliver_(QStringLiteral("ACTIVATE")); }

void DBusApplication::Open(const QStringList& uris, const QVariantMap&) {
  bool delivered = false;
  for (const QString& uri : uris.mid(0, kMaxOpenedLinks)) {
    const QString link = uri.trimmed();
    if (!link.startsWith(QLatin1String("scrivo://")) || link.toUtf8().size() > DesktopSingleInstance::kMaxLineBytes) continue;
    deliver_(link);
    delivered = true;
  }
  if (!delivered) deliver_(QStringLiteral("ACTIVATE"));
}

void DBusApplication::ActivateAction(const QString& actionName, const QVariantList&, const QVariantMap&) {
  // The name came from any program on the bus: it reaches nothing but the lookup and the log.
  if (!activateAction_ || !activateAction_(actionName)) {
    debugLog(QStringLiteral("D-Bus action not offered: ") + escapedForLog(actionName));
    return;
  }
  debugLog(QStringLiteral("D-Bus action: ") + actionName);
}

QString escapedForLog(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'\\')
      escaped += QStringLiteral("\\\\");
    else if (c == u'\n')
      escaped += QStringLiteral("\\n");
    else if (c == u'\r')
      escaped += QStringLiteral("\\r");
    else if (c == u'\t')
      escaped += QStringLiteral("\\t");
    else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator ||
             c == QChar::ParagraphSeparator)
      escaped += QStringLiteral("\\u{%1}").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace scrivo::linux_platform
