#include "ui/design_system/store_update_prompts.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace scrivo {

QString StoreUpdatePrompts::bannerText(const QString& version) {
  return QStringLiteral("Update ") + version + QStringLiteral(" available \u2014 install it from the Store.");
}

QString StoreUpdatePrompts::overlayMessage(const QString& version) {
  return QStringLiteral("Version ") + version + QStringLiteral(" is required to continue using Scrivo.");
}

void StoreUpdatePrompts::registerQmlTypes() {
  qmlRegisterSingletonType<StoreUpdatePrompts>("Scrivo.Updates", 1, 0, "StoreUpdatePrompts",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* { return new StoreUpdatePrompts; });
}

}  // namespace scrivo

namespace {
void registerStoreUpdatePrompts() { scrivo::StoreUpdatePrompts::registerQmlTypes(); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerStoreUpdatePrompts)
