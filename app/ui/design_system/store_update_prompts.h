#pragma once
// The texts of the store update prompts (StoreUpdateBanner.qml, MandatoryStoreUpdateOverlay.qml),
// available to QML as the singleton StoreUpdatePrompts of the design system.
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariant>

namespace scrivo {

class StoreUpdatePrompts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString openStoreLabel READ openStoreLabel CONSTANT)
  Q_PROPERTY(QString dismissTooltip READ dismissTooltip CONSTANT)
  Q_PROPERTY(QString overlayTitle READ overlayTitle CONSTANT)
  Q_PROPERTY(QString overlayButtonLabel READ overlayButtonLabel CONSTANT)
  Q_PROPERTY(QString overlayHint READ overlayHint CONSTANT)

 public:
  using QObject::QObject;

  Q_INVOKABLE static QString bannerText(const QString& version);
  Q_INVOKABLE static QString overlayMessage(const QString& version);
  // The overlay shows the release notes only when there are some.
  Q_INVOKABLE static bool showsNotes(const QVariant& notes) { return !notes.isNull() && !notes.toString().isEmpty(); }

  static QString openStoreLabel() { return QStringLiteral("Open Store"); }
  static QString dismissTooltip() { return QStringLiteral("Dismiss"); }
  static QString overlayTitle() { return QStringLiteral("Update Required"); }
  static QString overlayButtonLabel() { return QStringLiteral("Open Store to Update"); }
  static QString overlayHint() { return QStringLiteral("After updating, relaunch the app to continue."); }
};

}  // namespace scrivo
