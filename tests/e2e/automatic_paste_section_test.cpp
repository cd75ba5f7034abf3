// The automatic-paste section of the settings hub in the real program on the test's X server: in an
// X11 session there is nothing to grant, and the section says so; macOS's two permissions, their
// guide and the buttons of their System Settings panes are not shown.
#include <QRect>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "main_road.h"
#include "signed_in_program.h"
#include "support/async.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {


class AutomaticPasteSectionProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(signedIn.signIn(QStringLiteral("paste@example.com")));
    scrivo.setEnvironment(QStringLiteral("SCRIVO_TEST_OPEN_ROUTE"), QStringLiteral("/settings"));
    scrivo.setEnvironment(QStringLiteral("SCRIVO_TEST_SCREENSHOT"), buildDir() + QStringLiteral("/window-automatic-paste.png"));
  }

  SignedInProgram signedIn;
  const WindowDump& dump = signedIn.dump();
  ScrivoProgram& scrivo = signedIn.program();
};

}  // namespace

TEST_F(AutomaticPasteSectionProgram, AnX11SessionHasNothingToGrantAndNoMacOSPermission) {
  signedIn.start();
  // The items and the texts are written apart: both show the section.
  ASSERT_TRUE(waitUntil([&] {
    return dump.itemBoxes().contains(QStringLiteral("automaticPasteX11Ready")) &&
           dump.texts().join(QLatin1Char('\n')).contains(QStringLiteral("there is nothing to grant"));
  }, WaitClock::Stopped, 90000))
      << "the window shows [" << dump.texts().join(" | ").toStdString() << "]; log:\n" << scrivo.log().right(6000).toStdString();
  const QHash<QString, QRect> boxes = dump.itemBoxes();
  for (const char* macOnly : {"automaticPasteAccessibilityRow", "automaticPasteInputMonitoringRow", "automaticPasteOpenAccessibility",
                              "automaticPasteOpenInputMonitoring", "automaticPasteRequestPermissions", "automaticPasteAskKeystrokes"})
    EXPECT_FALSE(boxes.contains(QString::fromLatin1(macOnly))) << macOnly;
  EXPECT_TRUE(boxes.contains(QStringLiteral("automaticPasteSwitch")));
  const QString shown = dump.texts().join(QLatin1Char('\n'));
  for (const char* word : {"macOS", "System Settings", "Accessibility", "Input Monitoring"})
    EXPECT_FALSE(shown.contains(QString::fromLatin1(word))) << word;
  EXPECT_TRUE(scrivo.running());
}
