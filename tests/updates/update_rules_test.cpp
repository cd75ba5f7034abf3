// The pure rules of the update service, the archive check and the store detector.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "services/app_update_service.h"
#include "update_fixtures.h"
#include "utils/archive_safety.h"
#include "utils/errors.h"
#include "utils/macos_store_detector.h"

namespace scrivo::test {
namespace {

TEST(CanonicalVersion, KeepsTheFirstThreeDigitRunsAndEndsInZero) {
  const QList<QPair<QString, QString>> cases{
      {" 1.4.2+57 ", "1.4.2.0"}, {"", "0.0.0.0"},         {"   ", "0.0.0.0"},     {"v10.0.1.9", "10.0.1.0"},
      {"2.0", "2.0.0.0"},        {"build 3", "3.0.0.0"},  {"beta", "0.0.0.0"},    {"1.2", "1.2.0.0"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(AppUpdateService::canonicalVersion(text), expected) << text.toStdString();
}

TEST(ContentDisposition, GivesTheExtendedNameFirstThenThePlainOne) {
  const QList<QPair<QByteArray, std::optional<QString>>> cases{
      {"attachment; filename*=UTF-8''Scrivo%20Setup.dmg; filename=\"x.pkg\"", "Scrivo Setup.dmg"},
      {"attachment; filename=\"x.pkg\"; filename*=utf-8''Scrivo%20Setup.dmg", "Scrivo Setup.dmg"},
      {"attachment; FILENAME=\"Scrivo.zip\"", "Scrivo.zip"},
      {"attachment; filename=Scrivo.pkg; size=4", "Scrivo.pkg"},
      {"attachment; filename*=UTF-8''%C3%9Cber.dmg", QString::fromUtf8("\xC3\x9C" "ber.dmg")},
      {"inline", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [header, expected] : cases) {
    EXPECT_EQ(AppUpdateService::parseFileNameFromHeaders({{"content-disposition", header}}), expected) << header.toStdString();
  }
  EXPECT_EQ(AppUpdateService::parseFileNameFromHeaders({{"Content-Type", "application/zip"}}), std::nullopt);
}

TEST(SafeBaseName, KeepsOnlyAHarmlessLastComponent) {
  const QList<QPair<QString, QString>> cases{
      {"../../evil.dmg", "evil.dmg"}, {"Scrivo.dmg ", "Scrivo.dmg"}, {"..\\..\\evil.pkg", "evil.pkg"},
      {"..", ""},                     {".", ""},                     {"dir/", ""},
      {"a\nb.zip", "ab.zip"},         {".hidden.zip", "hidden.zip"}, {QString(300, 'a') + ".zip", ""},
      {". . x.zip", "x.zip"},          {". .hidden", "hidden"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(AppUpdateService::safeBaseName(name), expected) << name.toStdString();
}

TEST(StoreDetector, LooksForTheReceiptBesideTheFirstBundleContents) {
  const QString root = fakeAppInfo().temporaryDirectory();
  writeFile(root + "/Store/Scrivo.app/Contents/_MASReceipt/receipt");
  writeFile(root + "/Outer.app/Contents/Helpers/Inner.app/Contents/_MASReceipt/receipt");
  writeFile(root + "/Nested.app/Contents/_MASReceipt/receipt");
  struct Case {
    QString executable;
    bool store;
  };
  const QList<Case> cases{
      {root + "/Store/Scrivo.app/Contents/MacOS/Scrivo", true},
      {root + "/Downloads/Scrivo.app/Contents/MacOS/Scrivo", false},
      {"/opt/scrivo/bin/scrivo", false},
      // Only the first ".app/Contents" counts.
      {root + "/Outer.app/Contents/Helpers/Inner.app/Contents/MacOS/Inner", false},
      {root + "/Nested.app/Contents/Helpers/Other.app/Contents/MacOS/Other", true},
  };
  for (const Case& c : cases) {
    fakeAppInfo().executable_ = c.executable;
    EXPECT_EQ(MacosStoreDetector::isFromAppStore(), c.store) << c.executable.toStdString();
  }
}

}  // namespace
}  // namespace scrivo::test

namespace scrivo::test {
namespace {

void putLe(QByteArray& data, qsizetype at, quint64 value, int bytes) {
  for (int i = 0; i < bytes; ++i) data[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A zip64 archive of no entries but its end records: the zip64 end record, its locator, and the
// classic end record that points on to them, with the directory at `offset` of `size` bytes.
QByteArray zip64Ends(quint64 offset, quint64 size) {
  QByteArray data(56 + 20 + 22, '\0');
  putLe(data, 0, 0x06064b50, 4);
  putLe(data, 4, 44, 8);
  putLe(data, 32, 0, 8);
  putLe(data, 40, size, 8);
  putLe(data, 48, offset, 8);
  putLe(data, 56, 0x07064b50, 4);
  putLe(data, 56 + 8, 0, 8);
  putLe(data, 56 + 16, 1, 4);
  putLe(data, 76, 0x06054b50, 4);
  putLe(data, 76 + 10, 0xFFFF, 2);
  putLe(data, 76 + 12, 0xFFFFFFFF, 4);
  putLe(data, 76 + 16, 0xFFFFFFFF, 4);
  return data;
}

// Directory places that lie outside the file are a damaged archive, also where offset and size
// together pass 2^63.
TEST(ArchiveSafety, DirectoryOutsideTheFileIsDamagedWithoutOverflow) {
  struct Case {
    const char* what;
    quint64 offset;
    quint64 size;
  };
  const std::vector<Case> cases{
      {"offset near 2^63", 0x7FFFFFFFFFFFFFF0ULL, 0x100},
      {"offset at 2^63 - 1", 0x7FFFFFFFFFFFFFFFULL, 1},
      {"offset past 2^63", 0x8000000000000010ULL, 0x10},
      {"directory past the end", 90, 0x100},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : cases) {
    const QString path = dir.filePath(QStringLiteral("ends.zip"));
    writeFile(path, zip64Ends(c.offset, c.size));
    try {
      checkZipEntriesStayInside(path);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), QStringLiteral("Failed to extract update archive: damaged archive directory")) << c.what;
    }
  }
  // The same ends around an empty directory in place are a sound archive.
  const QString empty = dir.filePath(QStringLiteral("empty.zip"));
  writeFile(empty, zip64Ends(0, 0));
  EXPECT_NO_THROW(checkZipEntriesStayInside(empty));
}

}  // namespace
}  // namespace scrivo::test
