// The end of the hotkey road in a Wayland session, over the real Wayland activation channel and fake
// clipboard and keystroke plug-ins: where the clipboard does not reach the native windows or the
// desktop posts no paste keystroke, nothing is posted and the window shows the answer with its
// reason; where both work the answer is pasted as before. An X11 session keeps its old road.
#include <gtest/gtest.h>

#include "fakes/fake_keystroke_poster.h"
#include "fakes/fake_method_channel.h"
#include "l10n/app_localizations.h"
#include "platform/desktop_session.h"
#include "services/keystroke_sender.h"
#include "services/message_bars.h"
#include "services/unpasted_answer.h"
#include "support/async.h"
#include "utils/detached_task.h"
#include "wayland_activation_channel.h"

using namespace scrivo;
using namespace scrivo::test;
using namespace scrivo::linux_platform;

namespace {

using State = MeansAccess::State;
using Chord = KeystrokePoster::Chord;

template <typename T>
T driveOnClock(QCoro::Task<T>&& task) {
  EXPECT_TRUE(waitUntil([&] { return task.isReady(); }, WaitClock::Advancing));
  return await(std::move(task));
}

class WaylandUnpastedAnswer : public ::testing::Test {
 protected:
  void SetUp() override {
    KeystrokeSender::resetTargetsForTesting();
    english = lookupAppLocalizations(QLocale(QLocale::English));
    QObject::connect(&sender, &KeystrokeSender::answerNotPasted, &shown, &UnpastedAnswer::show);
  }
  void TearDown() override {
    Platform::remove<DesktopSession>();
    Platform::remove<KeystrokePoster>();
    KeystrokeSender::resetTargetsForTesting();
  }

  // A Wayland session whose keystrokes go through `poster` (none: the desktop posts none).
  void inWayland(std::shared_ptr<FakeKeystrokePoster> poster) {
    Platform::provide<DesktopSession>(std::make_shared<DesktopSession>(DesktopSession{DesktopSession::Kind::Wayland}));
    if (poster) Platform::provide<KeystrokePoster>(poster);
    Platform::provide<MethodChannel>(std::make_shared<WaylandActivationChannel>(
        poster, [] { return MeansAccess{State::Missing, {}}; }, ownWindow));
  }

  // The user turned automatic paste on while the keystrokes were granted.
  void enableAutomaticPaste(FakeKeystrokePoster& poster) {
    poster.setAccess({State::Granted, {}});
    ASSERT_TRUE(driveOnClock(sender.setMacOSAutomaticPasteEnabled(true)));
  }

  void letDetachedTasksEnd() { ASSERT_TRUE(waitUntil([] { return detachedTasksRunning() == 0; }, WaitClock::Advancing)); }

  std::unique_ptr<AppLocalizations> english;
  std::shared_ptr<FakeMethodChannel> ownWindow = std::make_shared<FakeMethodChannel>();
  MessageBars bars;
  KeystrokeSender sender;
  UnpastedAnswer shown{bars, nullptr};
};

TEST_F(WaylandUnpastedAnswer, WhatCannotReachTheNativeWindowIsShownInsteadOfPasted) {
  const QString answer = QStringLiteral("the polished answer");
  const struct Case {
    const char* name;
    MeansAccess clipboard;
    bool withPoster;
    MeansAccess keystrokes;  // after automatic paste was turned on
    bool pasted;
    QString (AppLocalizations::*reason)() const;  // none: nothing is shown
    QString detail;
  } cases[] = {
      {"clipboard without data-control", {State::Missing, QStringLiteral("no background clipboard")}, true,
       {State::Granted, {}}, false, &AppLocalizations::unpastedAnswerNoClipboard, QStringLiteral("no background clipboard")},
      {"keystrokes refused", {State::NothingToGrant, {}}, true, {State::Refused, QStringLiteral("the user said no")}, false,
       &AppLocalizations::unpastedAnswerKeystrokesRefused, QStringLiteral("the user said no")},
      {"keystrokes not offered", {State::NothingToGrant, {}}, true, {State::Missing, QStringLiteral("no portal")}, false,
       &AppLocalizations::unpastedAnswerNoKeystrokes, QStringLiteral("no portal")},
      {"no keystroke poster at all", {State::NothingToGrant, {}}, false, {}, false,
       &AppLocalizations::unpastedAnswerNoKeystrokes, QString()},
      {"both means work", {State::NothingToGrant, {}}, true, {State::Granted, {}}, true, nullptr, QString()},
      // Nothing asks for consent on the road; the answer on the clipboard reaches the windows.
      {"keystrokes not asked yet", {State::NothingToGrant, {}}, true, {State::NotAsked, {}}, false, nullptr, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto poster = c.withPoster ? std::make_shared<FakeKeystrokePoster>() : nullptr;
    inWayland(poster);
    if (poster) {
      enableAutomaticPaste(*poster);
      poster->setAccess(c.keystrokes);
    }
    fakeClipboard().setAccess(c.clipboard);
    fakeClipboard().setExternally(QStringLiteral("older text"));
    const int raisedBefore = ownWindow->count(QStringLiteral("activateIgnoringOthers"));

    EXPECT_EQ(driveOnClock(sender.pasteReplacement(answer)), c.pasted);
    letDetachedTasksEnd();

    const int raised = ownWindow->count(QStringLiteral("activateIgnoringOthers")) - raisedBefore;
    if (c.pasted) {
      EXPECT_EQ(poster->posted, QList<Chord>{Chord::Paste});
      EXPECT_EQ(fakeClipboard().text(), QStringLiteral("older text")) << "the clipboard is given back after the paste";
    } else {
      if (poster) {
        EXPECT_TRUE(poster->posted.isEmpty()) << "no Ctrl+V that would paste older text";
      }
      EXPECT_EQ(fakeClipboard().text(), answer);
    }
    if (!c.reason) {
      EXPECT_FALSE(shown.shown());
      EXPECT_EQ(raised, 0);
    } else {
      EXPECT_TRUE(shown.shown());
      EXPECT_EQ(shown.text(), answer);
      EXPECT_EQ(shown.reason(), ((*english).*c.reason)());
      EXPECT_EQ(shown.detail(), c.detail);
      EXPECT_EQ(shown.title(), english->unpastedAnswerTitle());
      EXPECT_EQ(raised, 1) << "the window comes forward with the answer";
    }
    shown.dismiss();
    Platform::remove<KeystrokePoster>();
  }
}

// A clipboard that did not take the answer is not pasted from (it holds older text), on any session;
// on Wayland the window shows the answer.
TEST_F(WaylandUnpastedAnswer, AnAnswerTheClipboardRefusedIsShown) {
  auto poster = std::make_shared<FakeKeystrokePoster>();
  inWayland(poster);
  enableAutomaticPaste(*poster);
  fakeClipboard().setExternally(QStringLiteral("older text"));
  fakeClipboard().setIgnoringWrites(true);
  EXPECT_FALSE(driveOnClock(sender.pasteReplacement(QStringLiteral("answer"))));
  EXPECT_TRUE(poster->posted.isEmpty());
  ASSERT_TRUE(shown.shown());
  EXPECT_EQ(shown.reason(), english->unpastedAnswerClipboardRefused());
  EXPECT_EQ(shown.text(), QStringLiteral("answer"));
}

// On X11 a paste that was not posted leaves the answer on the clipboard, which reaches every window:
// nothing comes forward.
TEST_F(WaylandUnpastedAnswer, AnX11SessionKeepsTheAnswerOnTheClipboardOnly) {
  Platform::provide<DesktopSession>(std::make_shared<DesktopSession>(DesktopSession{DesktopSession::Kind::X11}));
  auto& channel = fakeMethodChannel();
  channel.answer(QStringLiteral("isAccessibilityTrusted"), true);
  channel.answer(QStringLiteral("isInputMonitoringGranted"), true);
  channel.answer(QStringLiteral("postPaste"), false);
  ASSERT_TRUE(driveOnClock(sender.setMacOSAutomaticPasteEnabled(true)));
  EXPECT_FALSE(driveOnClock(sender.pasteReplacement(QStringLiteral("answer"))));
  letDetachedTasksEnd();
  EXPECT_GE(channel.count(QStringLiteral("postPaste")), 1);
  EXPECT_EQ(fakeClipboard().text(), QStringLiteral("answer"));
  EXPECT_FALSE(shown.shown());
  EXPECT_EQ(channel.count(QStringLiteral("activateIgnoringOthers")), 0);
}

}  // namespace
