#include "atspi_guard.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QVariantMap>

#include "utils/debug_log.h"

namespace scrivo::linux_platform {
namespace {

// The names and paths Qt's bridge uses on the accessibility bus.
const QString kConnectionName = QStringLiteral("a11y");
const QString kAccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kNullPath = QStringLiteral("/org/a11y/atspi/null");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kAccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

// An AT-SPI object reference, the (so) of the Parent property.
struct ObjectReference {
  QString service;
  QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference) {
  argument.beginStructure();
  argument << reference.service << reference.path;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference) {
  argument.beginStructure();
  argument >> reference.service >> reference.path;
  argument.endStructure();
  return argument;
}

}  // namespace
}  // namespace scrivo::linux_platform

Q_DECLARE_METATYPE(scrivo::linux_platform::ObjectReference)

namespace scrivo::linux_platform {
namespace {

// How many arguments each method whose arguments the adaptor reads takes, by interface.
const QHash<QString, QHash<QString, int>>& argumentCounts() {
  static const QHash<QString, QHash<QString, int>> counts{
      {kPropertiesInterface, {{QStringLiteral("Get"), 2}, {QStringLiteral("Set"), 3}}},
      {kAccessibleInterface, {{QStringLiteral("GetChildAtIndex"), 1}}},
      {QStringLiteral("org.a11y.atspi.Component"),
       {{QStringLiteral("Contains"), 3}, {QStringLiteral("GetAccessibleAtPoint"), 3}, {QStringLiteral("GetExtents"), 1},
        {QStringLiteral("GetPosition"), 1}}},
      {QStringLiteral("org.a11y.atspi.Action"),
       {{QStringLiteral("DoAction"), 1}, {QStringLiteral("GetName"), 1}, {QStringLiteral("GetDescription"), 1},
        {QStringLiteral("GetKeyBinding"), 1}}},
      {QStringLiteral("org.a11y.atspi.Text"),
       {{QStringLiteral("AddSelection"), 2}, {QStringLiteral("GetAttributeRun"), 2}, {QStringLiteral("GetAttributeValue"), 2},
        {QStringLiteral("GetAttributes"), 1}, {QStringLiteral("GetBoundedRanges"), 7}, {QStringLiteral("GetCharacterAtOffset"), 1},
        {QStringLiteral("GetCharacterExtents"), 2}, {QStringLiteral("GetOffsetAtPoint"), 3}, {QStringLiteral("GetRangeExtents"), 3},
        {QStringLiteral("GetSelection"), 1}, {QStringLiteral("GetText"), 2}, {QStringLiteral("GetTextAfterOffset"), 2},
        {QStringLiteral("GetTextAtOffset"), 2}, {QStringLiteral("GetTextBeforeOffset"), 2}, {QStringLiteral("RemoveSelection"), 1},
        {QStringLiteral("SetCaretOffset"), 1}, {QStringLiteral("SetSelection"), 3}}},
      {QStringLiteral("org.a11y.atspi.EditableText"),
       {{QStringLiteral("CopyText"), 2}, {QStringLiteral("CutText"), 2}, {QStringLiteral("DeleteText"), 2},
        {QStringLiteral("InsertText"), 3}, {QStringLiteral("PasteText"), 1}, {QStringLiteral("SetTextContents"), 1}}},
      {QStringLiteral("org.a11y.atspi.Table"),
       {{QStringLiteral("GetAccessibleAt"), 2}, {QStringLiteral("GetIndexAt"), 2}, {QStringLiteral("GetColumnAtIndex"), 1},
        {QStringLiteral("GetRowAtIndex"), 1}, {QStringLiteral("GetColumnDescription"), 1}, {QStringLiteral("GetRowDescription"), 1},
        {QStringLiteral("GetRowColumnExtentsAtIndex"), 1}, {QStringLiteral("GetColumnExtentAt"), 2},
        {QStringLiteral("GetRowExtentAt"), 2}, {QStringLiteral("GetColumnHeader"), 1}, {QStringLiteral("GetRowHeader"), 1},
        {QStringLiteral("IsColumnSelected"), 1}, {QStringLiteral("IsRowSelected"), 1}, {QStringLiteral("IsSelected"), 2},
        {QStringLiteral("AddColumnSelection"), 1}, {QStringLiteral("AddRowSelection"), 1},
        {QStringLiteral("RemoveColumnSelection"), 1}, {QStringLiteral("RemoveRowSelection"), 1}}},
  };
  return counts;
}

// The object behind a path, found the way the adaptor finds it.
QAccessibleInterface* interfaceAt(const QString& path) {
  if (path == kRootPath) return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
  if (!path.startsWith(kAccessiblePath + QLatin1Char('/'))) return nullptr;
  bool isNumber = false;
  const QAccessible::Id id = path.mid(kAccessiblePath.size() + 1).toUInt(&isNumber);
  return isNumber ? QAccessible::accessibleInterface(id) : nullptr;
}

QString pathOf(QAccessibleInterface* object) {
  if (!object || !object->isValid()) return kNullPath;
  if (object->role() == QAccessible::Application) return kRootPath;
  return kAccessiblePath + QLatin1Char('/') + QString::number(QAccessible::uniqueId(object));
}

class AtSpiGuard : public QDBusVirtualObject {
 public:
  AtSpiGuard(QDBusVirtualObject* adaptor, QObject* parent) : QDBusVirtualObject(parent), adaptor_(adaptor) {}

  QString introspect(const QString& path) const override { return adaptor_ ? adaptor_->introspect(path) : QString(); }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (!adaptor_) return false;
    if (message.type() == QDBusMessage::MethodCallMessage) {
      if (message.interface() == kPropertiesInterface && message.member() == QLatin1String("GetAll"))
        return answerGetAll(message, connection);
      const int wanted = argumentCounts().value(message.interface()).value(message.member(), 0);
      if (message.arguments().size() < wanted) {
        return connection.send(message.createErrorReply(
            QDBusError::InvalidArgs, QStringLiteral("%1 takes %2 arguments").arg(message.member()).arg(wanted)));
      }
    }
    return adaptor_->handleMessage(message, connection);
  }

 private:
  // The adaptor answers each property of the Accessible interface on its own (Get), and none of the
  // others as a set: GetAll gives the Accessible ones as Get does, and says so for the rest.
  static bool answerGetAll(const QDBusMessage& message, const QDBusConnection& connection) {
    const QString interfaceName = message.arguments().value(0).toString();
    QAccessibleInterface* object = interfaceAt(message.path());
    if (!object || !object->isValid()) {
      return connection.send(message.createErrorReply(QDBusError::UnknownObject, QStringLiteral("No accessible object at ") + message.path()));
    }
    if (interfaceName != kAccessibleInterface) {
      return connection.send(message.createErrorReply(
          QDBusError::NotSupported, QStringLiteral("GetAll answers for ") + kAccessibleInterface + QStringLiteral(" only; use Get")));
    }
    QAccessibleInterface* parent = object->parent();
    const QString parentPath = !parent ? kNullPath : parent->role() == QAccessible::Application ? kRootPath : pathOf(parent);
    QVariantMap properties{
        {QStringLiteral("Name"), object->text(QAccessible::Name)},
        {QStringLiteral("Description"), object->text(QAccessible::Description)},
        {QStringLiteral("ChildCount"), object->childCount()},
        {QStringLiteral("Parent"), QVariant::fromValue(ObjectReference{connection.baseService(), QDBusObjectPath(parentPath)})},
    };
    return connection.send(message.createReply(QVariant::fromValue(properties)));
  }

  QPointer<QDBusVirtualObject> adaptor_;
};

// Puts the guard in front of the adaptor that Qt's bridge registered, once it is there.
void placeGuard() {
  QDBusConnection bus(kConnectionName);
  if (!bus.isConnected()) return;
  auto* adaptor = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kAccessiblePath));
  if (!adaptor || dynamic_cast<AtSpiGuard*>(adaptor)) return;
  bus.unregisterObject(kAccessiblePath, QDBusConnection::UnregisterTree);
  // The adaptor owns the guard: the guard goes when the bridge does.
  auto* guard = new AtSpiGuard(adaptor, adaptor);
  if (bus.registerVirtualObject(kAccessiblePath, guard, QDBusConnection::SubPath)) return;
  debugLog(QStringLiteral("Accessibility bus unguarded: ") + bus.lastError().message());
  delete guard;
  bus.registerVirtualObject(kAccessiblePath, adaptor, QDBusConnection::SubPath);
}

// Qt's bridge turns accessibility on first and registers its adaptor right after, in the same step:
// the guard goes in on the next turn of the event loop.
class GuardOnActivation : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) QMetaObject::invokeMethod(QCoreApplication::instance(), &placeGuard, Qt::QueuedConnection);
  }
};

}  // namespace

void guardAccessibilityBus() {
  static GuardOnActivation observer;
  qDBusRegisterMetaType<ObjectReference>();
  QAccessible::installActivationObserver(&observer);
  if (QAccessible::isActive()) QMetaObject::invokeMethod(QCoreApplication::instance(), &placeGuard, Qt::QueuedConnection);
}

}  // namespace scrivo::linux_platform
