#include "portal_system_appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace scrivo::linux_platform {
namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Read answers a variant that may hold another variant (older portals wrap the value twice).
QVariant unwrap(QVariant value) {
  while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  return value;
}
}  // namespace

bool PortalSystemAppearance::isDarkValue(const QVariant& value) {
  bool ok = false;
  const uint scheme = unwrap(value).toUInt(&ok);
  return ok && scheme == 1;
}

PortalSystemAppearance::PortalSystemAppearance() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
              SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
  read << kNamespace << kKey;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    QDBusPendingReply<QDBusVariant> reply = *call;
    if (!reply.isError()) update(isDarkValue(QVariant::fromValue(reply.value())));
    call->deleteLater();
  });
}

void PortalSystemAppearance::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
  if (nameSpace == kNamespace && key == kKey) update(isDarkValue(value.variant()));
}

void PortalSystemAppearance::update(bool dark) {
  if (dark == dark_) return;
  dark_ = dark;
  if (handler_) handler_();
}

}  // namespace scrivo::linux_platform
