#include "ui/shell/required_services.h"

#include <QMetaProperty>
#include <QQmlEngine>
#include <QStringList>
#include <QtGlobal>

#include "utils/debug_log.h"

namespace scrivo {

bool requireServices(const QObject& controller) {
  const QMetaObject* type = controller.metaObject();
  QStringList missing;
  const char* owner = type->className();
  for (int i = 0; i < type->propertyCount(); ++i) {
    const QMetaProperty property = type->property(i);
    if (!property.isRequired() || !(property.metaType().flags() & QMetaType::PointerToQObject)) continue;
    if (property.read(&controller).value<QObject*>()) continue;
    missing.append(QString::fromLatin1(property.name()));
    owner = property.enclosingMetaObject()->className();
  }
  if (missing.isEmpty()) return true;
  const QString message = QString::fromLatin1(owner) + QStringLiteral(" started without its required ") +
                          missing.join(QStringLiteral(", "));
  if (!qmlEngine(&controller)) qFatal("%s", qPrintable(message));
  debugLog(message);
  return false;
}

}  // namespace scrivo
