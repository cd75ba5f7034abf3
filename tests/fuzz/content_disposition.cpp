// The file name of a download: the Content-Disposition header's name, then the safe-name rule that
// makes it a file in the download folder. A safe name never leaves that folder.
#include "fuzz/fuzz_support.h"
#include "services/app_update_service.h"

using namespace scrivo;

namespace {
void checkSafe(const QString& name) {
  const QString safe = AppUpdateService::safeBaseName(name);
  FUZZ_CHECK(!safe.contains(QLatin1Char('/')) && !safe.contains(QLatin1Char('\\')));
  FUZZ_CHECK(!safe.startsWith(QLatin1Char('.')));
  for (QChar c : safe) FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7f);
  FUZZ_CHECK(safe.toUtf8().size() <= 255);
  // Taken again, a safe name stays as it is.
  FUZZ_CHECK(AppUpdateService::safeBaseName(safe) == safe);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  const QByteArray bytes = fuzz::bytesOf(data, size);
  const HttpHeaders headers{{"Content-Type", "application/octet-stream"}, {"Content-Disposition", bytes}};
  if (const std::optional<QString> name = AppUpdateService::parseFileNameFromHeaders(headers)) checkSafe(*name);
  checkSafe(QString::fromUtf8(bytes));
  return 0;
}
