// The automatic-paste block over the real keystroke sender and permission helper, the runner's
// channel answering each permission as the case sets it.
#include "fakes/fake_keystroke_poster.h"
#include "fakes/fake_process_runner.h"
#include "platform/desktop_session.h"
#include "platform/platform.h"
#include "services/keystroke_sender.h"
#include "settings_fixture.h"
#include "ui/settings_page/macos_automatic_paste_controller.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

using State = MeansAccess::State;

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
  holdStill(20, WaitClock::Advancing);
  EXPECT_TRUE(section->isRefreshing());
  EXPECT_FALSE(section->hasStatus());
  ASSERT_TRUE(waitUntil([&] { return !section->isRefreshing(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_TRUE(section->hasStatus());
  EXPECT_TRUE(section->accessibilityGranted());
  EXPECT_FALSE(section->inputMonitoringGranted());
  EXPECT_EQ(section->guideLines().size(), 5);
  EXPECT_EQ(section->guideLines()[3], QStringLiteral("Tap Show permission prompts and approve any macOS dialogs."));
  ASSERT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::Advancing));  // the sender's own alignment after the refresh
}

TEST_F(AutomaticPasteTest, SwitchingOnWithBothGrantedEnablesWithoutADialog) {
  drive(section->onToggle(true));
  EXPECT_TRUE(section->enabled());
  EXPECT_TRUE(keystrokes.macOSAutomaticPasteEnabled());
  EXPECT_FALSE(section->dialogOpen());
  EXPECT_TRUE(section->hasStatus());
  holdStill(40, WaitClock::Advancing);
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
  holdStill(40, WaitClock::Advancing);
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
  holdStill(40, WaitClock::Advancing);
  EXPECT_FALSE(section->dialogCanEnable());
  section->requestPermissionsInDialog();
  ASSERT_TRUE(waitUntil([&] { return section->dialogCanEnable(); }, WaitClock::Advancing)) << log.joined().toStdString();
  section->enableDialogClosed(true);
  ASSERT_TRUE(waitUntil([&] { return section->enabled(); }, WaitClock::Advancing)) << log.joined().toStdString();
  ASSERT_TRUE(waitUntil([&] { return !section->isRefreshing() && section->hasStatus(); }, WaitClock::Advancing)) << log.joined().toStdString();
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
  ASSERT_TRUE(waitUntil([&] { return !shownBars.isEmpty(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(shownBars, QStringList{kNotReady});
  EXPECT_TRUE(section->hasStatus());
  EXPECT_FALSE(section->accessibilityGranted());
}

TEST_F(AutomaticPasteTest, ABlockRemovedDuringTheToggleChangesNothing) {
  grant(false, true);
  fakeMethodChannel().setAnswerDelay(300);
  section->toggle(true);
  section.reset();
  ASSERT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::Advancing));
  EXPECT_FALSE(keystrokes.macOSAutomaticPasteEnabled());
  EXPECT_TRUE(shownBars.isEmpty());
}

TEST_F(AutomaticPasteTest, ThePaneButtonsStartNothingHereAndLogTheirFailure) {
  section->openAccessibility();
  section->openInputMonitoring();
  ASSERT_TRUE(waitUntil([&] {
    return log.contains(QStringLiteral("macOS: Could not open Accessibility settings: ")) &&
           log.contains(QStringLiteral("macOS: Could not open Input Monitoring settings: "));
  }, WaitClock::Advancing)) << log.joined().toStdString();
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

// On Linux the section shows what the desktop session needs, not macOS's two permissions.
class LinuxAutomaticPasteTest : public AutomaticPasteTest {
 public:
  void TearDown() override {
    AutomaticPasteTest::TearDown();
    Platform::remove<DesktopSession>();
    Platform::remove<KeystrokePoster>();
  }
  void inSession(DesktopSession::Kind kind) {
    Platform::provide<DesktopSession>(std::make_shared<DesktopSession>(DesktopSession{kind}));
  }
  QStringList rows() const {
    QStringList shown;
    for (const QVariant& row : section->meansRows()) {
      const QVariantMap map = row.toMap();
      shown.append(map.value(QStringLiteral("name")).toString() + QStringLiteral(": ") + map.value(QStringLiteral("state")).toString());
    }
    return shown;
  }
};

TEST_F(LinuxAutomaticPasteTest, AnX11SessionHasNothingToGrant) {
  inSession(DesktopSession::Kind::X11);
  drive(section->refreshPermissions());
  EXPECT_EQ(section->session(), QStringLiteral("x11"));
  EXPECT_TRUE(section->meansRows().isEmpty());
  EXPECT_TRUE(section->nextSteps().isEmpty());
  EXPECT_FALSE(section->canAskKeystrokes());
}

TEST_F(LinuxAutomaticPasteTest, AWaylandSessionShowsEachMeansAndTheNextStep) {
  inSession(DesktopSession::Kind::Wayland);
  auto poster = std::make_shared<FakeKeystrokePoster>();
  Platform::provide<KeystrokePoster>(poster);
  const struct {
    State hotkeys, keystrokes, clipboard;
    QStringList rows;
    QStringList steps;
    bool canAsk;
  } cases[] = {
      {State::Granted, State::Granted, State::NothingToGrant,
       {"Hotkeys: Granted", "Copy and paste keystrokes: Granted", "Clipboard in the background: Ready"}, {}, false},
      {State::Missing, State::NotAsked, State::Missing,
       {"Hotkeys: Not offered by this desktop", "Copy and paste keystrokes: Not asked yet",
        "Clipboard in the background: Not offered by this desktop"},
       {"Bind each action's command to a key in your desktop's keyboard settings; Home shows the commands.",
        "Press Allow keystrokes and confirm the desktop's dialog, if it shows one.",
        "This desktop does not let programs use the clipboard in the background, so Scrivo does not paste here: the "
        "paste could put back older text."},
       true},
      {State::Granted, State::Refused, State::NothingToGrant,
       {"Hotkeys: Granted", "Copy and paste keystrokes: Refused", "Clipboard in the background: Ready"},
       {"The desktop refused the keystrokes. Press Allow keystrokes to ask again."}, true},
      {State::NotAsked, State::Missing, State::NothingToGrant,
       {"Hotkeys: Not asked yet", "Copy and paste keystrokes: Not offered by this desktop", "Clipboard in the background: Ready"},
       {"This desktop posts no keystrokes for programs: Scrivo cannot copy or paste for you here."}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows.join(u'/').toStdString());
    fakeGlobalHotkeys().setAccess({c.hotkeys, {}});
    poster->setAccess({c.keystrokes, {}});
    fakeClipboard().setAccess({c.clipboard, {}});
    drive(section->refreshPermissions());
    EXPECT_EQ(section->session(), QStringLiteral("wayland"));
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(section->nextSteps(), c.steps);
    EXPECT_EQ(section->canAskKeystrokes(), c.canAsk);
  }
}

// "Allow keystrokes" asks the desktop now; its answer shows after the refresh that follows.
TEST_F(LinuxAutomaticPasteTest, AllowKeystrokesAsksTheDesktopAndShowsItsAnswer) {
  inSession(DesktopSession::Kind::Wayland);
  auto poster = std::make_shared<FakeKeystrokePoster>();
  Platform::provide<KeystrokePoster>(poster);
  // The runner's Wayland channel: the keystrokes are granted once the poster has the consent, which
  // it asks for when the keystrokes' permission is requested.
  fakeMethodChannel().handle(kAccessibility, [poster](const QVariant&) {
    return ChannelResult::success(poster->access().state == State::Granted);
  });
  fakeMethodChannel().handle(QStringLiteral("requestAccessibilityAccess"), [poster](const QVariant&) {
    poster->setAccess(poster->answerToRequest);
    return ChannelResult::success(true);
  });
  drive(section->refreshPermissions());
  ASSERT_TRUE(section->canAskKeystrokes());
  section->askKeystrokes();
  ASSERT_TRUE(waitUntil([&] { return rows().value(1) == QStringLiteral("Copy and paste keystrokes: Granted"); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_FALSE(section->canAskKeystrokes());
}

// The desktop answers after the section read it (KDE binds the shortcuts a moment after the start; a
// consent is given or revoked elsewhere): the rows follow without a refresh, until the section goes.
TEST_F(LinuxAutomaticPasteTest, TheRowsFollowTheDesktopsLaterAnswers) {
  inSession(DesktopSession::Kind::Wayland);
  auto poster = std::make_shared<FakeKeystrokePoster>();
  Platform::provide<KeystrokePoster>(poster);
  fakeGlobalHotkeys().setAccess({State::NotAsked, {}});
  drive(section->refreshPermissions());
  ASSERT_EQ(rows().mid(0, 2), (QStringList{"Hotkeys: Not asked yet", "Copy and paste keystrokes: Not asked yet"}));
  int changes = 0;
  QObject::connect(section.get(), &MacOSAutomaticPasteController::statusChanged, [&] { ++changes; });
  const int reads = statusReads();

  fakeGlobalHotkeys().setAccess({State::Granted, {}});
  EXPECT_EQ(rows().value(0), QStringLiteral("Hotkeys: Granted"));
  poster->setAccess({State::Refused, QStringLiteral("The session was closed")});
  EXPECT_EQ(rows().value(1), QStringLiteral("Copy and paste keystrokes: Refused"));
  EXPECT_EQ(section->meansRows().value(1).toMap().value(QStringLiteral("reason")).toString(), QStringLiteral("The session was closed"));
  EXPECT_EQ(section->nextSteps(), QStringList{QStringLiteral("The desktop refused the keystrokes. Press Allow keystrokes to ask again.")});
  EXPECT_TRUE(section->canAskKeystrokes());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(statusReads(), reads);  // no refresh behind it

  section.reset();
  poster->setAccess({State::Granted, {}});
  fakeGlobalHotkeys().setAccess({State::Refused, {}});
}

// The desktop's own dialog is the consent: switching on asks for it, with no dialog of ours first.
TEST_F(LinuxAutomaticPasteTest, SwitchingOnOpensNoDialogAndANoGivesTheLinuxHint) {
  inSession(DesktopSession::Kind::Wayland);
  grant(false, true);
  drive(section->onToggle(true));
  EXPECT_FALSE(section->dialogOpen());
  EXPECT_FALSE(section->enabled());
  ASSERT_TRUE(waitUntil([&] { return !shownBars.isEmpty(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(shownBars, QStringList{QStringLiteral(
                           "Automatic paste needs what this section shows as missing. Follow its steps, then try again.")});
  shownBars.clear();
  grant(true, true);
  drive(section->onToggle(true));
  EXPECT_TRUE(section->enabled());
  EXPECT_TRUE(shownBars.isEmpty());
  ASSERT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::Advancing));
}

}  // namespace
}  // namespace scrivo
