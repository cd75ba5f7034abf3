// The pure rules of the update service and the store detector.
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "services/app_update_service.h"
#include "update_fixtures.h"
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
