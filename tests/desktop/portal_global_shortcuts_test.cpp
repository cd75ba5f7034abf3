// The GlobalShortcuts portal client against a headless KWin session and its KDE portal (Plasma
// 5.27's early form): KWin's invokeShortcut fires a bound shortcut as its keys would.
#include <gtest/gtest.h>
#include <memory>

#include "platform/clock.h"
#include "platform/platform.h"
#include "portal_global_shortcuts.h"
#include "support/async.h"
#include "support/wayland_session.h"
#include "utils/detached_task.h"

namespace scrivo {
namespace {
using namespace scrivo::test;
using linux_platform::PortalGlobalShortcuts;
using M = HotkeyModifier;
using State = HotkeyBinding::State;

constexpr quint16 kT = 0x17, kS = 0x16, kJ = 0x0D, kF7 = 0x40, kSlash = 0x38, kUp = 0x52, kCapsLock = 0x39;

class PortalGlobalShortcutsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { session_ = new WaylandSession(); }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(session_->error().isEmpty()) << session_->error().toStdString();
    Platform::provide<Clock>(std::make_shared<SystemClock>());
  }

  // Waits until the desktop has answered for every action.
  static ::testing::AssertionResult settled(const PortalGlobalShortcuts& shortcuts, const QStringList& identifiers) {
    const bool answered = waitUntil([&] {
      for (const QString& identifier : identifiers)
        if (shortcuts.binding(identifier).state == State::Waiting) return false;
      return true;
    });
    if (answered) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the desktop did not answer\n" << session_->logs().toStdString();
  }

  static inline WaylandSession* session_ = nullptr;
};

TEST_F(PortalGlobalShortcutsTest, PreferredTriggerNamesModifiersThenTheKeysKeysym) {
  struct Case {
    HotkeyCombination combination;
    const char* expected;
  };
  const Case cases[] = {
      {{kT, {M::Command, M::Option}}, "ALT+LOGO+t"},
      {{kS, {M::Shift, M::Command, M::Option, M::Control}}, "CTRL+ALT+SHIFT+LOGO+s"},
      {{kF7, {M::Control}}, "CTRL+F7"},
      {{kSlash, {M::Command}}, "LOGO+slash"},
      {{kUp, {M::Command, M::Command}}, "LOGO+Up"},
      {{0x1E, {M::Option}}, "ALT+1"},
      // No keysym to name it by: the desktop then chooses (or asks) on its own.
      {{kCapsLock, {M::Command}}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PortalGlobalShortcuts::preferredTrigger(c.combination), QString::fromLatin1(c.expected)) << c.expected;
}

TEST_F(PortalGlobalShortcutsTest, DesktopBindsEachActionAndItsShortcutRunsThatAction) {
  PortalGlobalShortcuts shortcuts(session_->bus());
  int changes = 0;
  const auto listening = shortcuts.bindingChanges.listen([&] { ++changes; });
  EXPECT_EQ(shortcuts.access().state, MeansAccess::State::NotAsked);
  QStringList fired;
  // Identifiers are the program's own; the desktop knows the actions by name.
  shortcuts.registerHotkey(QStringLiteral("hotkey-1"), {kT, {M::Command, M::Option}}, {QStringLiteral("rewrite"), QStringLiteral("Rewrite")},
                           [&] { fired << QStringLiteral("rewrite"); });
  shortcuts.registerHotkey(QStringLiteral("hotkey-2"), {kS, {M::Command, M::Option}}, {QStringLiteral("summarize"), QStringLiteral("Summarize")},
                           [&] { fired << QStringLiteral("summarize"); });
  // A second key of an action: accepted, and nothing is bound for it.
  EXPECT_TRUE(shortcuts.registerHotkey(QStringLiteral("hotkey-3"), {kT, {M::Control, M::Option}}, {}, [] {}).registered);
  EXPECT_EQ(shortcuts.binding(QStringLiteral("hotkey-1")).state, State::Waiting);
  ASSERT_TRUE(settled(shortcuts, {QStringLiteral("hotkey-1"), QStringLiteral("hotkey-2")}));
  EXPECT_GT(changes, 0);
  EXPECT_EQ(shortcuts.access().state, MeansAccess::State::Granted);
  // The keys the desktop reports, in its own words.
  const HotkeyBinding rewrite = shortcuts.binding(QStringLiteral("hotkey-1"));
  ASSERT_EQ(rewrite.state, State::BoundByDesktop) << rewrite.reason.toStdString();
  EXPECT_EQ(rewrite.trigger, QStringLiteral("Meta+Alt+T"));
  EXPECT_EQ(shortcuts.binding(QStringLiteral("hotkey-2")).trigger, QStringLiteral("Meta+Alt+S"));
  EXPECT_EQ(shortcuts.binding(QStringLiteral("hotkey-3")).state, State::Refused);
  EXPECT_EQ(session_->shortcutDescription(PortalGlobalShortcuts::kSessionToken, QStringLiteral("rewrite")), QStringLiteral("Rewrite"));

  ASSERT_TRUE(session_->invokeShortcut(PortalGlobalShortcuts::kSessionToken, QStringLiteral("summarize")));
  ASSERT_TRUE(waitUntil([&] { return !fired.isEmpty(); }));
  EXPECT_EQ(fired, QStringList{QStringLiteral("summarize")});

  // A custom hotkey added later is bound too, and the earlier ones keep working.
  fired.clear();
  shortcuts.registerHotkey(QStringLiteral("hotkey-4"), {kJ, {M::Command, M::Option}}, {QStringLiteral("custom-1"), QStringLiteral("Tidy up")},
                           [&] { fired << QStringLiteral("custom-1"); });
  ASSERT_TRUE(settled(shortcuts, {QStringLiteral("hotkey-4")}));
  EXPECT_EQ(shortcuts.binding(QStringLiteral("hotkey-4")).trigger, QStringLiteral("Meta+Alt+J"));
  ASSERT_TRUE(waitUntil([&] { return session_->invokeShortcut(PortalGlobalShortcuts::kSessionToken, QStringLiteral("custom-1")); }));
  ASSERT_TRUE(waitUntil([&] { return !fired.isEmpty(); }));
  ASSERT_TRUE(session_->invokeShortcut(PortalGlobalShortcuts::kSessionToken, QStringLiteral("rewrite")));
  ASSERT_TRUE(waitUntil([&] { return fired.size() == 2; }));
  EXPECT_EQ(fired, (QStringList{QStringLiteral("custom-1"), QStringLiteral("rewrite")}));

  // Suspended (while the user records a hotkey), an activation does nothing.
  shortcuts.suspend();
  ASSERT_TRUE(session_->invokeShortcut(PortalGlobalShortcuts::kSessionToken, QStringLiteral("rewrite")));
  holdStill(300);
  EXPECT_EQ(fired.size(), 2);
  EXPECT_TRUE(shortcuts.resume().isEmpty());
}

// The start clears and registers the same keys again, several times: the desktop's session stays, as a
// press between the end of one session and the start of the next is lost.
TEST_F(PortalGlobalShortcutsTest, TheSameKeysRegisteredAgainKeepTheSession) {
  const auto sessionsMade = [] { return session_->logOf(QStringLiteral("portal-kde")).count(QStringLiteral("GlobalShortcuts: CreateSession called")); };
  PortalGlobalShortcuts shortcuts(session_->bus());
  QStringList fired;
  const auto registerBoth = [&] {
    shortcuts.registerHotkey(QStringLiteral("hotkey-1"), {kT, {M::Command, M::Option}}, {QStringLiteral("rewrite"), QStringLiteral("Rewrite")},
                             [&] { fired << QStringLiteral("rewrite"); });
    shortcuts.registerHotkey(QStringLiteral("hotkey-2"), {kS, {M::Command, M::Option}}, {QStringLiteral("summarize"), QStringLiteral("Summarize")},
                             [&] { fired << QStringLiteral("summarize"); });
  };
  registerBoth();
  ASSERT_TRUE(settled(shortcuts, {QStringLiteral("hotkey-1"), QStringLiteral("hotkey-2")}));
  const int made = sessionsMade();
  // The start clears the keys and registers them again, at once or after a wait of its own.
  for (const int pauseMs : {0, 0, 500}) {
    shortcuts.unregisterAll();
    processEvents(pauseMs);
    registerBoth();
    ASSERT_TRUE(settled(shortcuts, {QStringLiteral("hotkey-1"), QStringLiteral("hotkey-2")}));
    EXPECT_EQ(shortcuts.binding(QStringLiteral("hotkey-1")).trigger, QStringLiteral("Meta+Alt+T"));
  }
  EXPECT_EQ(sessionsMade(), made) << session_->logs().toStdString();
  // Left empty past that wait (the user signed out), the session ends: the keys of the next sign-in
  // make a new one.
  shortcuts.unregisterAll();
  processEvents(2500);
  registerBoth();
  ASSERT_TRUE(settled(shortcuts, {QStringLiteral("hotkey-1"), QStringLiteral("hotkey-2")}));
  EXPECT_EQ(shortcuts.binding(QStringLiteral("hotkey-1")).state, State::BoundByDesktop);
  EXPECT_EQ(sessionsMade(), made + 1) << session_->logs().toStdString();
  ASSERT_TRUE(session_->invokeShortcut(PortalGlobalShortcuts::kSessionToken, QStringLiteral("rewrite")));
  ASSERT_TRUE(waitUntil([&] { return !fired.isEmpty(); }));
  EXPECT_EQ(fired, QStringList{QStringLiteral("rewrite")});
}

// Plasma 5.27's portal reports the keys asked for; the binding has the keys KWin gave.
TEST_F(PortalGlobalShortcutsTest, KeysKWinKeepsForItselfAreReportedAsNoKeys) {
  PortalGlobalShortcuts shortcuts(session_->bus());
  // Alt+F4 closes windows in KWin.
  shortcuts.registerHotkey(QStringLiteral("hotkey-6"), {0x3D, {M::Option}}, {QStringLiteral("taken"), QStringLiteral("Taken")}, [] {});
  shortcuts.registerHotkey(QStringLiteral("hotkey-7"), {kF7, {M::Command}}, {QStringLiteral("free"), QStringLiteral("Free")}, [] {});
  ASSERT_TRUE(settled(shortcuts, {QStringLiteral("hotkey-6"), QStringLiteral("hotkey-7")}));
  const HotkeyBinding taken = shortcuts.binding(QStringLiteral("hotkey-6"));
  EXPECT_EQ(taken.state, State::BoundByDesktop);
  EXPECT_EQ(taken.trigger, QString()) << taken.trigger.toStdString();
  EXPECT_EQ(shortcuts.binding(QStringLiteral("hotkey-7")).trigger, QStringLiteral("Meta+F7"));
}

// Stands for the road: it waits for the keys before it posts its own.
QCoro::Task<> waitForRelease(PortalGlobalShortcuts* shortcuts, bool* released) {
  QCoro::Task<> waiting = shortcuts->waitUntilReleased();
  co_await std::move(waiting);
  *released = true;
}

// KWin's invokeShortcut sends no Deactivated: the wait outlasts the press and ends at its limit.
TEST_F(PortalGlobalShortcutsTest, ReleaseWaitHoldsPastThePressAndEnds) {
  PortalGlobalShortcuts shortcuts(session_->bus());
  bool ran = false;
  bool released = false;
  bool releasedAtPress = true;
  shortcuts.registerHotkey(QStringLiteral("hotkey-5"), {0x08, {M::Command, M::Option}}, {QStringLiteral("explain"), QStringLiteral("Explain")}, [&] {
    ran = true;
    runDetached(waitForRelease(&shortcuts, &released), QStringLiteral("release wait"));
    releasedAtPress = released;
  });
  ASSERT_TRUE(settled(shortcuts, {QStringLiteral("hotkey-5")}));
  bool idleReleased = false;
  runDetached(waitForRelease(&shortcuts, &idleReleased), QStringLiteral("release wait"));
  EXPECT_TRUE(idleReleased) << "nothing is held before a press";
  ASSERT_TRUE(session_->invokeShortcut(PortalGlobalShortcuts::kSessionToken, QStringLiteral("explain")));
  EXPECT_TRUE(waitUntil([&] { return ran && released; }));
  EXPECT_FALSE(releasedAtPress);
}

TEST(PortalGlobalShortcutsOfferTest, ADesktopWithoutThePortalIsToldApart) {
  Platform::provide<Clock>(std::make_shared<SystemClock>());
  WaylandSession full;
  ASSERT_TRUE(full.error().isEmpty()) << full.error().toStdString();
  EXPECT_TRUE(await(PortalGlobalShortcuts::isOffered(full.bus())));
  WaylandSession withoutShortcuts({{QStringLiteral("org.freedesktop.impl.portal.RemoteDesktop"),
                                    QStringLiteral("org.freedesktop.impl.portal.ScreenCast"),
                                    QStringLiteral("org.freedesktop.impl.portal.Settings")}});
  ASSERT_TRUE(withoutShortcuts.error().isEmpty()) << withoutShortcuts.error().toStdString();
  EXPECT_FALSE(await(PortalGlobalShortcuts::isOffered(withoutShortcuts.bus())));
}

}  // namespace
}  // namespace scrivo
