#include "services/keystroke_sender.h"

#include <gtest/gtest.h>

#include "hotkey_test_support.h"
#include "platform/desktop_session.h"
#include "platform/process_runner.h"
#include "support/log_capture.h"
#include "utils/macos_permission_helper.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

const QString kMarker = QStringLiteral("__SCRIVO_COPY_MARKER__1700000000__");
const QString kAutomaticPaste = QStringLiteral("macos_automatic_copy_paste_enabled");

class KeystrokeSenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeystrokeSender::resetTargetsForTesting();
    grantDesktop();
  }
  void TearDown() override { KeystrokeSender::resetTargetsForTesting(); }

  // Command+C makes the target put `selection` on the clipboard.
  void selectInTarget(std::optional<QString> selection) {
    fakeMethodChannel().handle(QStringLiteral("postCopy"), [selection](const QVariant&) {
      if (selection) fakeClipboard().setExternally(*selection);
      return ChannelResult::success(true);
    });
  }

  // Command+V is posted; remembers what the clipboard held at that moment.
  void acceptPaste() {
    fakeMethodChannel().handle(QStringLiteral("postPaste"), [this](const QVariant&) {
      clipboardAtPaste = fakeClipboard().text();
      return ChannelResult::success(true);
    });
  }

  QList<QVariantMap> activations() const {
    QList<QVariantMap> maps;
    for (const auto& call : fakeMethodChannel().callsOf(QStringLiteral("activateApplication"))) maps.append(call.arguments.toMap());
    return maps;
  }

  KeystrokeSender sender;
  std::optional<QString> clipboardAtPaste;
};

TEST_F(KeystrokeSenderTest, ANewSelectionIsTheInputAndStaysOnTheClipboard) {
  fakeClipboard().setExternally(QStringLiteral("earlier"));
  selectInTarget(QStringLiteral("the selection"));
  const auto input = runOnClock(sender.resolveHotkeyInputText());
  ASSERT_TRUE(input);
  EXPECT_FALSE(input->fromClipboard);
  EXPECT_EQ(input->text, QStringLiteral("the selection"));
  EXPECT_EQ(fakeClipboard().text(), QStringLiteral("the selection"));
  EXPECT_TRUE(fakeClipboard().writes().isEmpty());
  // The captured target was brought to the front before the copy.
  ASSERT_EQ(activations().size(), 1);
  EXPECT_EQ(activations()[0], (QVariantMap{{"pid", 4242}, {"bundleId", QStringLiteral("org.gnome.gedit")}}));
  EXPECT_EQ(fakeMethodChannel().callsOf(QStringLiteral("postCopy"))[0].arguments.toMap(), (QVariantMap{{"pid", 4242}}));
}

TEST_F(KeystrokeSenderTest, BlankAndMarkerClipboardsAreNoSnapshot) {
  const std::optional<QString> clipboards[] = {std::nullopt, QString(), QStringLiteral("  \n\t "), kMarker,
                                               QStringLiteral("__SCRIVO_COPY_MARKER____")};
  for (const auto& clipboard : clipboards) {
    SCOPED_TRACE(clipboard.value_or(QStringLiteral("<none>")).toStdString());
    installFakePlatform();
    KeystrokeSender::resetTargetsForTesting();
    grantDesktop();
    KeystrokeSender fresh;
    fakeClipboard().setExternally(clipboard);
    selectInTarget(std::nullopt);

    qint64 elapsed = 0;
    const auto input = runOnClock(fresh.resolveHotkeyInputText(), &elapsed);
    EXPECT_FALSE(input);
    EXPECT_TRUE(fakeClipboard().writes().isEmpty());
    // Five snapshot reads 30 ms apart, activation 180 ms, 280 ms before Command+C, 30 polls of 75 ms.
    EXPECT_EQ(elapsed, 4 * 30 + 180 + 280 + 30 * 75);
  }
}

TEST_F(KeystrokeSenderTest, WithoutASelectionTheEarlierClipboardTextIsUsedAndWrittenBack) {
  fakeClipboard().setExternally(QStringLiteral("earlier text"));
  selectInTarget(std::nullopt);
  qint64 elapsed = 0;
  const auto input = runOnClock(sender.resolveHotkeyInputText(), &elapsed);
  ASSERT_TRUE(input);
  EXPECT_TRUE(input->fromClipboard);
  EXPECT_EQ(input->text, QStringLiteral("earlier text"));
  EXPECT_EQ(fakeClipboard().text(), QStringLiteral("earlier text"));
  EXPECT_EQ(fakeClipboard().writes(), (QStringList{QStringLiteral("earlier text"), QStringLiteral("earlier text")}));
  EXPECT_EQ(elapsed, 180 + 280 + 30 * 75 + 40 + 40);
}

TEST_F(KeystrokeSenderTest, ASelectionEqualToTheClipboardIsNotSeenAsNew) {
  fakeClipboard().setExternally(QStringLiteral("same"));
  selectInTarget(QStringLiteral("same"));
  const auto input = runOnClock(sender.resolveHotkeyInputText());
  ASSERT_TRUE(input);
  EXPECT_TRUE(input->fromClipboard);
  EXPECT_EQ(input->text, QStringLiteral("same"));
}

TEST_F(KeystrokeSenderTest, ASelectionArrivingLateIsStillPickedUpByThePolls) {
  fakeClipboard().setExternally(QStringLiteral("earlier"));
  selectInTarget(std::nullopt);
  const qint64 start = fakeClock().nowMs();
  auto task = sender.resolveHotkeyInputText();
  // The target needs a second to answer Command+C.
  fakeClock().advance(180 + 280 + 1000);
  fakeClipboard().setExternally(QStringLiteral("slow selection"));
  const auto input = runOnClock(std::move(task));
  ASSERT_TRUE(input);
  EXPECT_FALSE(input->fromClipboard);
  EXPECT_EQ(input->text, QStringLiteral("slow selection"));
  EXPECT_LT(fakeClock().nowMs() - start, 180 + 280 + 30 * 75);
}

TEST_F(KeystrokeSenderTest, WithoutAccessibilityNothingIsCopied) {
  fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), false);
  fakeClipboard().setExternally(QStringLiteral("earlier"));
  selectInTarget(QStringLiteral("never copied"));
  LogCapture log;
  const auto input = runOnClock(sender.resolveHotkeyInputText());
  ASSERT_TRUE(input);
  EXPECT_TRUE(input->fromClipboard);
  EXPECT_EQ(fakeMethodChannel().count(QStringLiteral("postCopy")), 0);
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: Accessibility not trusted; cannot copy selection.")));
}

TEST_F(KeystrokeSenderTest, TheCopyFallsBackToTheEventTapThenToAppleScript) {
  fakeMethodChannel().answer(QStringLiteral("postCopy"), false);
  fakeProcessRunner().respond(QStringLiteral("/usr/bin/osascript"), [](const QString&, const QStringList&) {
    fakeClipboard().setExternally(QStringLiteral("copied by script"));
    ProcessResult result;
    result.started = true;
    result.exitCode = 0;
    return result;
  });
  const auto copied = runOnClock(sender.copySelection(std::nullopt));
  EXPECT_EQ(copied, QStringLiteral("copied by script"));
  const auto posts = fakeMethodChannel().callsOf(QStringLiteral("postCopy"));
  ASSERT_EQ(posts.size(), 2);
  EXPECT_EQ(posts[0].arguments.toMap(), (QVariantMap{{"pid", 4242}}));
  EXPECT_TRUE(posts[1].arguments.toMap().isEmpty());
  const auto scripts = fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/osascript"));
  ASSERT_EQ(scripts.size(), 1);
  EXPECT_EQ(scripts[0].arguments,
            (QStringList{QStringLiteral("-e"),
                         QStringLiteral("tell application \"System Events\" to keystroke \"c\" using {command down}")}));
}

TEST_F(KeystrokeSenderTest, ACopyThatNoWayCanPostRestoresTheSnapshot) {
  fakeMethodChannel().answer(QStringLiteral("postCopy"), false);
  fakeMethodChannel().answer(QStringLiteral("activateApplication"), false);
  LogCapture log;
  const auto copied = runOnClock(sender.copySelection(QStringLiteral("snapshot")));
  EXPECT_FALSE(copied);
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: copy command failed (native + AppleScript)")));
  EXPECT_TRUE(log.contains(QStringLiteral("Failed to restore macOS frontmost app (pid=4242 bundleId=org.gnome.gedit)")));
  EXPECT_TRUE(log.contains(QStringLiteral("Restored preserved clipboard (8 chars)")));
  EXPECT_EQ(fakeClipboard().writes(), QStringList{QStringLiteral("snapshot")});
  // The AppleScript focus fallback was tried for the pid.
  const auto scripts = fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/osascript"));
  ASSERT_FALSE(scripts.isEmpty());
  EXPECT_EQ(scripts[0].arguments.value(1),
            QStringLiteral("tell application \"System Events\" to set frontmost of (first application process whose "
                           "unix id is 4242) to true"));
}

TEST_F(KeystrokeSenderTest, WithAutomaticPasteOffTheAnswerStaysOnTheClipboard) {
  acceptPaste();
  fakeClipboard().setExternally(QStringLiteral("selection"));
  LogCapture log;
  EXPECT_FALSE(runOnClock(sender.pasteReplacement(QStringLiteral("answer"))));
  EXPECT_EQ(fakeClipboard().text(), QStringLiteral("answer"));
  EXPECT_EQ(fakeMethodChannel().count(QStringLiteral("postPaste")), 0);
  EXPECT_EQ(fakeMethodChannel().count(QStringLiteral("activateApplication")), 0);
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: automatic paste not enabled (false) or permissions missing "
                                          "(accessibility=true, inputMonitoring=true). Result stays in clipboard.")));
}

TEST_F(KeystrokeSenderTest, WithAutomaticPasteOnThePasteIsPostedAndTheClipboardRestored) {
  ASSERT_TRUE(runOnClock(sender.setMacOSAutomaticPasteEnabled(true)));
  acceptPaste();
  fakeClipboard().setExternally(QStringLiteral("the selection"));
  KeystrokeSender::captureMacOSFrontmostApplication();
  qint64 elapsed = 0;
  EXPECT_TRUE(runOnClock(sender.pasteReplacement(QStringLiteral("answer")), &elapsed));
  EXPECT_EQ(clipboardAtPaste, QStringLiteral("answer"));
  EXPECT_EQ(fakeClipboard().text(), QStringLiteral("the selection"));
  EXPECT_EQ(fakeMethodChannel().callsOf(QStringLiteral("postPaste"))[0].arguments.toMap(), (QVariantMap{{"pid", 4242}}));
  EXPECT_EQ(elapsed, 150 + 180 + 220 + 300);
  EXPECT_FALSE(KeystrokeSender::currentTarget().pid);
  EXPECT_EQ(KeystrokeSender::lastKnownTarget().pid, 4242);
}

TEST_F(KeystrokeSenderTest, AnEmptyClipboardIsWrittenBackEmptyAfterThePaste) {
  ASSERT_TRUE(runOnClock(sender.setMacOSAutomaticPasteEnabled(true)));
  acceptPaste();
  EXPECT_TRUE(runOnClock(sender.pasteReplacement(QStringLiteral("answer"))));
  EXPECT_EQ(fakeClipboard().text(), QString());
}

TEST_F(KeystrokeSenderTest, AClipboardThatRefusesTheAnswerPastesNothing) {
  ASSERT_TRUE(runOnClock(sender.setMacOSAutomaticPasteEnabled(true)));
  acceptPaste();
  fakeClipboard().setExternally(QStringLiteral("other owner"));
  fakeClipboard().setIgnoringWrites(true);
  LogCapture log;
  EXPECT_FALSE(runOnClock(sender.pasteReplacement(QStringLiteral("answer"))));
  EXPECT_EQ(fakeMethodChannel().count(QStringLiteral("postPaste")), 0);
  EXPECT_TRUE(log.contains(QStringLiteral("Clipboard verification failed - text not properly set")));
}

TEST_F(KeystrokeSenderTest, ThePasteThatNoWayCanPostLeavesTheAnswer) {
  ASSERT_TRUE(runOnClock(sender.setMacOSAutomaticPasteEnabled(true)));
  fakeMethodChannel().answer(QStringLiteral("postPaste"), false);
  fakeClipboard().setExternally(QStringLiteral("selection"));
  EXPECT_FALSE(runOnClock(sender.pasteReplacement(QStringLiteral("answer"))));
  EXPECT_EQ(fakeClipboard().text(), QStringLiteral("answer"));
  EXPECT_EQ(fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/osascript")).last().arguments.value(1),
            QStringLiteral("tell application \"System Events\" to keystroke \"v\" using {command down}"));
}

TEST_F(KeystrokeSenderTest, TheSelectedTextNeverReachesTheLog) {
  ASSERT_TRUE(runOnClock(sender.setMacOSAutomaticPasteEnabled(true)));
  acceptPaste();
  const QString selection = QStringLiteral("my private letter to the bank");
  const QString answer = QStringLiteral("a polished private letter");
  fakeClipboard().setExternally(QStringLiteral("an older private note"));
  selectInTarget(selection);
  LogCapture log;
  ASSERT_TRUE(runOnClock(sender.resolveHotkeyInputText()));
  ASSERT_TRUE(runOnClock(sender.pasteReplacement(answer)));
  fakeClipboard().setExternally(std::nullopt);
  selectInTarget(std::nullopt);
  fakeClipboard().setExternally(QStringLiteral("an older private note"));
  ASSERT_TRUE(runOnClock(sender.resolveHotkeyInputText()));
  ASSERT_FALSE(log.lines().isEmpty());
  EXPECT_FALSE(log.contains(QStringLiteral("private"))) << log.joined().toStdString();
}

TEST_F(KeystrokeSenderTest, TheCaptureAtAPressReadsTheSwiftAnswer) {
  struct Case {
    const char* name;
    int exitCode;
    const char* output;
    std::optional<int> pid;
    std::optional<QString> bundleId;
  };
  const Case cases[] = {
      {"application", 0, "321|com.apple.TextEdit\n", 321, QStringLiteral("com.apple.TextEdit")},
      {"no bundle id", 0, "654|\n", 654, std::nullopt},
      {"no bar", 0, "655\n", 655, std::nullopt},
      {"no application", 0, "-1|\n", std::nullopt, std::nullopt},
      {"not a number", 0, "abc|x\n", std::nullopt, std::nullopt},
      {"the program itself", 0, "77|ai.scrivo\n", std::nullopt, std::nullopt},
      {"tool failed", 1, "", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeystrokeSender::resetTargetsForTesting();
    fakeProcessRunner().respondWith(QStringLiteral("/usr/bin/swift"), c.exitCode, c.output, "error: no Cocoa");
    KeystrokeSender::captureMacOSFrontmostApplication();
    EXPECT_EQ(KeystrokeSender::currentTarget().pid, c.pid);
    EXPECT_EQ(KeystrokeSender::currentTarget().bundleId, c.bundleId);
  }
}

TEST_F(KeystrokeSenderTest, TheProgramItselfInFrontKeepsTheLastKnownTarget) {
  fakeProcessRunner().respondWith(QStringLiteral("/usr/bin/swift"), 0, "321|org.gnome.gedit\n");
  KeystrokeSender::captureMacOSFrontmostApplication();
  KeystrokeSender::clearMacOSFrontmostApplication();
  fakeProcessRunner().respondWith(QStringLiteral("/usr/bin/swift"), 0, "99|com.example.Scrivo-Desktop\n");
  LogCapture log;
  KeystrokeSender::captureMacOSFrontmostApplication();
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: frontmost app is Scrivo; using last known target if any")));
  EXPECT_EQ(KeystrokeSender::currentTarget().pid, 321);

  // The same through the channel, when the press capture could not tell.
  KeystrokeSender::clearMacOSFrontmostApplication();
  fakeProcessRunner().respondWith(QStringLiteral("/usr/bin/swift"), 1);
  grantDesktop(99, QStringLiteral("scrivo"));
  selectInTarget(QStringLiteral("x"));
  KeystrokeSender::captureMacOSFrontmostApplication();
  runOnClock(sender.copySelection(std::nullopt));
  ASSERT_EQ(activations().size(), 1);
  EXPECT_EQ(activations()[0].value(QStringLiteral("pid")), 321);
}

TEST_F(KeystrokeSenderTest, AFailedCaptureAtAPressAsksTheChannelInsteadOfReusingAnOldTarget) {
  // An earlier request worked in one application ...
  grantDesktop(100, QStringLiteral("org.mozilla.firefox"));
  selectInTarget(QStringLiteral("first"));
  runOnClock(sender.copySelection(std::nullopt));
  KeystrokeSender::clearMacOSFrontmostApplication();
  // ... the user has moved on to another one; the swift tool is absent here.
  grantDesktop(200, QStringLiteral("org.gnome.gedit"));
  selectInTarget(QStringLiteral("second"));
  LogCapture log;
  KeystrokeSender::captureMacOSFrontmostApplication();
  EXPECT_TRUE(log.contains(QStringLiteral("Failed to capture macOS frontmost app: ")));
  EXPECT_EQ(runOnClock(sender.copySelection(std::nullopt)), QStringLiteral("second"));
  ASSERT_EQ(activations().size(), 2);
  EXPECT_EQ(activations()[1], (QVariantMap{{"pid", 200}, {"bundleId", QStringLiteral("org.gnome.gedit")}}));

  // When the channel cannot tell either, the last known application stands in.
  KeystrokeSender::clearMacOSFrontmostApplication();
  fakeMethodChannel().answer(QStringLiteral("captureFrontmostApplication"), QVariant());
  runOnClock(sender.copySelection(std::nullopt));
  EXPECT_EQ(activations().last().value(QStringLiteral("pid")), 200);
}

TEST_F(KeystrokeSenderTest, ClipboardReadFailuresAreLoggedAsNothing) {
  fakeClipboard().setFailingReads(true);
  LogCapture log;
  EXPECT_FALSE(await(sender.getCurrentClipboardText()));
  EXPECT_TRUE(log.contains(QStringLiteral("Failed to get clipboard text: Exception: clipboard owner did not answer")));
}

TEST_F(KeystrokeSenderTest, InitTurnsAutomaticPasteOnForANewInstallationWithBothPermissions) {
  struct Case {
    const char* name;
    std::optional<bool> stored;
    bool inputMonitoring;
    bool flag;
    std::optional<bool> storedAfter;
  };
  const Case cases[] = {
      {"new, granted", std::nullopt, true, true, true},
      {"new, one missing", std::nullopt, false, false, std::nullopt},
      {"stored on, granted", true, true, true, true},
      {"stored on, one missing", true, false, false, false},
      {"stored off, granted", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installFakePlatform();
    grantDesktop();
    fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), c.inputMonitoring);
    if (c.stored) fakePreferences().setBool(kAutomaticPaste, *c.stored);
    KeystrokeSender fresh;
    int notifications = 0;
    QObject::connect(&fresh, &KeystrokeSender::macOSAutomaticPasteEnabledChanged, [&] { ++notifications; });
    LogCapture log;
    runOnClock(fresh.init());
    EXPECT_EQ(fresh.macOSAutomaticPasteEnabled(), c.flag);
    EXPECT_EQ(fakePreferences().getBool(kAutomaticPaste), c.storedAfter);
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(log.contains(QStringLiteral("macOS executable: /opt/scrivo/bin/scrivo")));
  }
}

TEST_F(KeystrokeSenderTest, ARevokedPermissionTurnsAutomaticPasteOffAtTheNextRefresh) {
  ASSERT_TRUE(runOnClock(sender.setMacOSAutomaticPasteEnabled(true)));
  int notifications = 0;
  QObject::connect(&sender, &KeystrokeSender::macOSAutomaticPasteEnabledChanged, [&] { ++notifications; });
  runOnClock(sender.refreshMacOSAutomaticPasteIfNeeded());
  EXPECT_EQ(notifications, 0);

  fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), false);
  LogCapture log;
  runOnClock(sender.refreshMacOSAutomaticPasteIfNeeded());
  EXPECT_FALSE(sender.macOSAutomaticPasteEnabled());
  EXPECT_EQ(fakePreferences().getBool(kAutomaticPaste), false);
  EXPECT_EQ(notifications, 1);
  EXPECT_TRUE(log.contains(QStringLiteral(
      "macOS: automatic paste state synced (enabled=false, granted=false, stored=true, missing=[accessibility])")));
}

// A Wayland desktop answers only once the program has opened its keyboard and bound its keys, after
// the start's refreshes: a "no" before that keeps the user's choice, and the paste after the grant is
// posted. Elsewhere a "no" turns automatic paste off for good.
TEST_F(KeystrokeSenderTest, OnWaylandANoBeforeTheDesktopAnsweredKeepsTheStoredChoice) {
  struct Case {
    const char* name;
    std::optional<DesktopSession::Kind> session;
    std::optional<bool> storedAfter;
    bool pastedAfterGrant;
  };
  const Case cases[] = {
      {"Wayland", DesktopSession::Kind::Wayland, true, true},
      {"macOS", std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installFakePlatform();
    if (c.session) Platform::provide<DesktopSession>(std::make_shared<DesktopSession>(DesktopSession{*c.session}));
    fakePreferences().setBool(kAutomaticPaste, true);
    fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), false);
    fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), false);
    KeystrokeSender fresh;
    runOnClock(fresh.init());
    EXPECT_FALSE(fresh.macOSAutomaticPasteEnabled());
    runOnClock(fresh.refreshMacOSAutomaticPasteIfNeeded());
    EXPECT_EQ(fakePreferences().getBool(kAutomaticPaste), c.storedAfter);

    // Granted, with no refresh of the flag in between.
    grantDesktop();
    acceptPaste();
    EXPECT_EQ(runOnClock(fresh.pasteReplacement(QStringLiteral("answer"))), c.pastedAfterGrant);
    EXPECT_EQ(fakeMethodChannel().count(QStringLiteral("postPaste")), c.pastedAfterGrant ? 1 : 0);
    Platform::remove<DesktopSession>();
  }
}

TEST_F(KeystrokeSenderTest, EnablingWithInputMonitoringMissingOpensOnlyItsPane) {
  fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), false);
  fakeProcessRunner().respondWith(QStringLiteral("/usr/bin/open"), 0);
  EXPECT_FALSE(runOnClock(sender.setMacOSAutomaticPasteEnabled(true)));
  EXPECT_FALSE(sender.macOSAutomaticPasteEnabled());
  EXPECT_EQ(fakePreferences().getBool(kAutomaticPaste), false);
  const auto opened = fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/open"));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].arguments.value(0),
            QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent"));

  EXPECT_TRUE(runOnClock(sender.setMacOSAutomaticPasteEnabled(false)));
  EXPECT_EQ(fakePreferences().getBool(kAutomaticPaste), false);
}

TEST_F(KeystrokeSenderTest, TheBeepPlaysHalfASecondAndFallsBackToAfplay) {
  qint64 elapsed = 0;
  runOnClock(sender.playCompletionBeep(), &elapsed);
  EXPECT_EQ(fakeAudioPlayers().played, QStringList{QStringLiteral("sounds/beep.wav")});
  EXPECT_EQ(fakeAudioPlayers().stops, 2);
  EXPECT_EQ(elapsed, 500);
  EXPECT_TRUE(fakeProcessRunner().commands().isEmpty());

  fakeAudioPlayers().failing = true;
  LogCapture log;
  runOnClock(sender.playCompletionBeep());
  EXPECT_TRUE(log.contains(QStringLiteral("Completion beep failed: ")));
  EXPECT_TRUE(log.contains(QStringLiteral("macOS beep fallback failed: ")));
  const auto fallback = fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/afplay"));
  ASSERT_EQ(fallback.size(), 1);
  EXPECT_EQ(fallback[0].arguments, QStringList{QStringLiteral("/System/Library/Sounds/Glass.aiff")});
}

// This desktop: the runner's channel answers, and no macOS tool or framework is tried, also when
// every answer is no and the beep fails.
TEST_F(KeystrokeSenderTest, WithoutMacosTheChannelAnswersAndNoMacosToolIsTried) {
  fakeProcessRunner().macosSystem = false;
  LogCapture log;
  KeystrokeSender::captureMacOSFrontmostApplication();
  EXPECT_EQ(KeystrokeSender::currentTarget().pid, 4242);
  EXPECT_EQ(KeystrokeSender::currentTarget().bundleId, QStringLiteral("org.gnome.gedit"));

  // The channel cannot tell: the current target stays.
  fakeMethodChannel().answer(QStringLiteral("captureFrontmostApplication"), QVariant());
  KeystrokeSender::captureMacOSFrontmostApplication();
  EXPECT_EQ(KeystrokeSender::currentTarget().pid, 4242);

  fakeMethodChannel().answer(QStringLiteral("postCopy"), false);
  fakeMethodChannel().answer(QStringLiteral("activateApplication"), false);
  fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), false);
  fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), false);
  fakeMethodChannel().answer(QStringLiteral("requestAccessibilityAccess"), false);
  fakeMethodChannel().answer(QStringLiteral("requestInputMonitoringAccess"), false);
  EXPECT_FALSE(runOnClock(sender.copySelection(std::nullopt)));
  KeystrokeSender::clearMacOSFrontmostApplication();
  runOnClock(sender.copySelection(std::nullopt));
  EXPECT_FALSE(runOnClock(MacOSPermissionHelper::ensureDesktopPermissions()).allGranted());
  fakeAudioPlayers().failing = true;
  runOnClock(sender.playCompletionBeep());

  EXPECT_TRUE(fakeProcessRunner().commands().isEmpty());
  EXPECT_TRUE(log.contains(QStringLiteral("Completion beep failed: ")));  // the real failure is still told
  for (const char* macos : {"/usr/bin/swift", "/System/Library", "osascript", "afplay", "Could not check"})
    EXPECT_FALSE(log.contains(QString::fromLatin1(macos))) << macos;
}

}  // namespace
}  // namespace scrivo
