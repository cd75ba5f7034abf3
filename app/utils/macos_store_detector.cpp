#include "utils/macos_store_detector.h"

#include <QFileInfo>

#include "platform/app_info.h"

namespace scrivo {

bool MacosStoreDetector::isFromAppStore() {
  try {
    const QString path = appInfo().executablePath();
    static const QString marker = QStringLiteral(".app/Contents");
    const qsizetype at = path.indexOf(marker);
    if (at < 0) return false;
    const QString receipt = path.left(at + marker.size()) + QStringLiteral("/_MASReceipt/receipt");
    // Only its existence counts; the receipt is never read.
    return QFileInfo::exists(receipt);
  } catch (...) {
    return false;
  }
}

}  // namespace scrivo
