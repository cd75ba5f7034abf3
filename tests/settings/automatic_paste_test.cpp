// The automatic-paste block over the real keystroke sender and permission helper, the runner's
// channel answering each permission as the case sets it.
#include "fakes/fake_process_runner.h"
#include "services/keystroke_sender.h"
#include "settings_fixture.h"
#include "ui/settings_page/macos_automatic_paste_controller.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

const QString kAccessibility = QStringLiteral("isAccessibilityTrusted");
const QString kInputMonitoring = QStringLiteral("isInputMonitoringGranted");
const QString kNotReady =
    QStringLiteral("Enable Accessibility and Input Monitoring for the Scrivo app you are running, then try again.");

class AutomaticPasteTest : public SettingsFixture {
 public:
  void SetUp() override {
    SettingsFixture::SetUp();
    grant(true, true);
    // The prompts grant nothing unless a case says so.
    fakeMethodChannel().answer(QStringLiteral("requestAccessibilityAccess"), false);
    fakeMethodChannel().answer(QStringLiteral("requestInputMonitoringAccess"), false);
    section = std::make_unique<MacOSAutomaticPasteController>();
    section->setServices(&keystrokes, bars.get(), l10n.get());
  }
  void TearDown() override {
    section.reset();
    SettingsFixture::TearDown();
  }
  void grant(bool accessibility, bool inputMonitoring) {
    fakeMethodChannel().answer(kAccessibility, accessibility);
    fakeMethodChannel().answer(kInputMonitoring, inputMonitoring);
  }
  int statusReads() const { return fakeMethodChannel().count(kAccessibility); }

  KeystrokeSender keystrokes;
  std::unique_ptr<MacOSAutomaticPasteController> section;
};

TEST_F(AutomaticPasteTest, TheFirstRefreshShowsNoRowsUntilTheStatusArrives) {
  fakeMethodChannel().setAnswerDelay(500);
  grant(true, false);
  EXPECT_TRUE(section->isRefreshing());
  section->start();
  settleFor(100);
  EXPECT_TRUE(section->isRefreshing());
  EXPECT_FALSE(section->hasStatus());
  ASSERT_TRUE(until([&] { return !section->isRefreshing(); }));
  EXPECT_TRUE(section->hasStatus());
  EXPECT_TRUE(section->accessibilityGranted());
  EXPECT_FALSE(section->inputMonitoringGranted());
  EXPECT_EQ(section->guideLines().size(), 5);
  EXPECT_EQ(section->guideLines()[3], QStringLiteral("Tap Show permission prompts and approve any macOS dialogs."));
  ASSERT_TRUE(untilBackgroundTasksEnd());  // the sender's own alignment after the refresh
}

TEST_F(AutomaticPasteTest, SwitchingOnWithBothGrantedEnablesWithoutADialog) {
  drive(section->onToggle(true));
  EXPECT_TRUE(section->enabled());
  EXPECT_TRUE(keystrokes.macOSAutomaticPasteEnabled());
  EXPECT_FALSE(section->dialogOpen());
  EXPECT_TRUE(section->hasStatus());
  settleFor();
  EXPECT_TRUE(shownBars.isEmpty());

  // Off asks nothing of the permissions and leaves them as they were.
  const int before = fakeMethodChannel().count(QStringLiteral("requestAccessibilityAccess"));
  drive(section->onToggle(false));
  EXPECT_FALSE(section->enabled());
  EXPECT_FALSE(fakePreferences().getBool("macos_automatic_copy_paste_enabled").value_or(true));
  EXPECT_EQ(fakeMethodChannel().count(QStringLiteral("requestAccessibilityAccess")), before);
}

TEST_F(AutomaticPasteTest, AMissingPermissionOpensTheDialogAndNotNowChangesNothing) {
  grant(false, true);
  drive(section->onToggle(true));
  ASSERT_TRUE(section->dialogOpen());
  EXPECT_FALSE(section->dialogAccessibilityGranted());
  EXPECT_TRUE(section->dialogInputMonitoringGranted());
  EXPECT_FALSE(section->dialogCanEnable());
  const int reads = statusReads();
  section->enableDialogClosed(false);
  settleFor();
  EXPECT_FALSE(section->dialogOpen());
  EXPECT_FALSE(section->enabled());
  EXPECT_EQ(statusReads(), reads);  // no refresh followed
  EXPECT_TRUE(shownBars.isEmpty());
}

TEST_F(AutomaticPasteTest, TheEnableButtonWaitsForThePromptsToFindBothGranted) {
  grant(false, false);
  drive(section->onToggle(true));
  ASSERT_TRUE(section->dialogOpen());
  // Granted meanwhile in System Settings: the dialog does not poll.
  grant(true, true);
  settleFor();
  EXPECT_FALSE(section->dialogCanEnable());
  section->requestPermissionsInDialog();
  ASSERT_TRUE(until([&] { return section->dialogCanEnable(); }));
  section->enableDialogClosed(true);
  ASSERT_TRUE(until([&] { return section->enabled(); }));
  ASSERT_TRUE(until([&] { return !section->isRefreshing() && section->hasStatus(); }));
  EXPECT_TRUE(section->accessibilityGranted());
  EXPECT_TRUE(shownBars.isEmpty());
}

TEST_F(AutomaticPasteTest, StillMissingAfterTheDialogGivesTheHintAndStaysOff) {
  grant(false, true);
  drive(section->onToggle(true));
  ASSERT_TRUE(section->dialogOpen());
  drive(section->continueAfterDialog(true));
  EXPECT_FALSE(section->enabled());
  EXPECT_FALSE(keystrokes.macOSAutomaticPasteEnabled());
  ASSERT_TRUE(until([&] { return !shownBars.isEmpty(); }));
  EXPECT_EQ(shownBars, QStringList{kNotReady});
  EXPECT_TRUE(section->hasStatus());
  EXPECT_FALSE(section->accessibilityGranted());
}

TEST_F(AutomaticPasteTest, ABlockRemovedDuringTheToggleChangesNothing) {
  grant(false, true);
  fakeMethodChannel().setAnswerDelay(300);
  section->toggle(true);
  section.reset();
  ASSERT_TRUE(untilBackgroundTasksEnd());
  EXPECT_FALSE(keystrokes.macOSAutomaticPasteEnabled());
  EXPECT_TRUE(shownBars.isEmpty());
}

TEST_F(AutomaticPasteTest, ThePaneButtonsStartNothingHereAndLogTheirFailure) {
  section->openAccessibility();
  section->openInputMonitoring();
  ASSERT_TRUE(until([&] {
    return log.contains(QStringLiteral("macOS: Could not open Accessibility settings: ")) &&
           log.contains(QStringLiteral("macOS: Could not open Input Monitoring settings: "));
  }));
  EXPECT_TRUE(fakeProcessRunner().commands().isEmpty());

  // The macOS command lines the helper runs there.
  drive(MacOSPermissionHelper::openAccessibilitySettings());
  drive(MacOSPermissionHelper::openInputMonitoringSettings());
  const auto opened = fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/open"));
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0].arguments,
            QStringList{QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility")});
  EXPECT_EQ(opened[1].arguments,
            QStringList{QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent")});
}

}  // namespace
}  // namespace scrivo
