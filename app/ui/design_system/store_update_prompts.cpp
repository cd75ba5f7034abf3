#include "ui/design_system/store_update_prompts.h"

namespace scrivo {

QString StoreUpdatePrompts::bannerText(const QString& version) {
  return QStringLiteral("Update ") + version + QStringLiteral(" available \u2014 install it from the Store.");
}

QString StoreUpdatePrompts::overlayMessage(const QString& version) {
  return QStringLiteral("Version ") + version + QStringLiteral(" is required to continue using Scrivo.");
}

}  // namespace scrivo
