// A downloaded update archive: the check of its entry names before anything is unpacked reads the
// end records and the central directory of whatever bytes the download held.
#include <QFile>
#include <QTemporaryDir>

#include "fuzz/fuzz_support.h"
#include "utils/archive_safety.h"
#include "utils/errors.h"

using namespace scrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  static QTemporaryDir dir;
  static const QString path = dir.filePath(QStringLiteral("update.zip"));
  QFile file(path);
  FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  FUZZ_CHECK(file.write(fuzz::bytesOf(data, size)) == static_cast<qint64>(size));
  file.close();
  try {
    checkZipEntriesStayInside(path);
  } catch (const Exception& refused) {
    // Refusals name what was wrong; nothing else may escape.
    FUZZ_CHECK(refused.message().startsWith(QLatin1String("Failed to extract update archive: ")) ||
               refused.message().startsWith(QLatin1String("Update archive entry leaves the work directory: ")));
  }
  return 0;
}
