#include "x11_global_hotkeys.h"

#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include "../engine/hotkey_test_support.h"
#include "main_backend/global_hotkey_manager.h"
#include "platform/platform.h"
#include "support/async.h"
#include "support/display.h"

// Last: Xlib defines None, True, False and Bool as macros.
#include <X11/Xlib.h>

namespace scrivo {
namespace {
using namespace scrivo::test;
using linux_platform::X11GlobalHotkeys;
using M = HotkeyModifier;

constexpr quint16 kT = 0x17, kK = 0x0E, kF7 = 0x40;

void run(const QString& program, const QStringList& arguments) {
  ASSERT_EQ(QProcess::execute(program, arguments), 0) << program.toStdString() << " " << arguments.join(u' ').toStdString();
}

void type(const QString& keys) { run(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("key"), keys}); }

// Another X client on the same display, for grabs the plug-in does not own.
class OtherClient {
 public:
  OtherClient() : display_(XOpenDisplay(nullptr)) {}
  ~OtherClient() {
    if (display_) XCloseDisplay(display_);
  }
  // True when the server accepted the grab.
  bool grab(quint8 keycode, unsigned modifiers) {
    failed_ = false;
    auto previous = XSetErrorHandler(&OtherClient::onError);
    XGrabKey(display_, keycode, modifiers, DefaultRootWindow(display_), True, GrabModeAsync, GrabModeAsync);
    XSync(display_, False);
    XSetErrorHandler(previous);
    return !failed_;
  }
  void ungrab(quint8 keycode, unsigned modifiers) {
    XUngrabKey(display_, keycode, modifiers, DefaultRootWindow(display_));
    XSync(display_, False);
  }

 private:
  static int onError(Display*, XErrorEvent*) {
    failed_ = true;
    return 0;
  }
  static inline bool failed_ = false;
  Display* display_;
};

class X11GlobalHotkeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SCRIVO_SKIP_WITHOUT_DISPLAY(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X display");
    ASSERT_TRUE(hotkeys.isConnected());
  }

  // Registers `identifier` and counts its presses.
  HotkeyRegistrationResult registerCounting(const QString& identifier, quint16 usage, QList<M> modifiers) {
    return hotkeys.registerHotkey(identifier, HotkeyCombination{usage, modifiers}, HotkeyAction{}, [this, identifier] {
      presses[identifier] += 1;
    });
  }

  bool waitForPresses(const QString& identifier, int count) {
    return waitUntil([&] { return presses.value(identifier) >= count; });
  }

  X11GlobalHotkeys hotkeys;
  QMap<QString, int> presses;
};

TEST_F(X11GlobalHotkeysTest, APressedCombinationReachesItsCallbackWhateverTheLockKeys) {
  ASSERT_TRUE(registerCounting(QStringLiteral("rewrite"), kT, {M::Command, M::Option}).registered);
  type(QStringLiteral("super+alt+t"));
  ASSERT_TRUE(waitForPresses(QStringLiteral("rewrite"), 1));

  type(QStringLiteral("Num_Lock"));
  type(QStringLiteral("super+alt+t"));
  const bool withNumLock = waitForPresses(QStringLiteral("rewrite"), 2);
  type(QStringLiteral("Caps_Lock"));
  type(QStringLiteral("super+alt+t"));
  const bool withBoth = waitForPresses(QStringLiteral("rewrite"), 3);
  type(QStringLiteral("Num_Lock"));
  type(QStringLiteral("super+alt+t"));
  const bool withCapsLock = waitForPresses(QStringLiteral("rewrite"), 4);
  type(QStringLiteral("Caps_Lock"));
  EXPECT_TRUE(withNumLock);
  EXPECT_TRUE(withBoth);
  EXPECT_TRUE(withCapsLock);

  // Other modifiers are another combination.
  type(QStringLiteral("ctrl+alt+t"));
  holdStill(200);
  EXPECT_EQ(presses.value(QStringLiteral("rewrite")), 4);
}

TEST_F(X11GlobalHotkeysTest, ACombinationAnotherClientHoldsFailsToRegister) {
  const quint8 keycode = X11GlobalHotkeys::keycodeForUsage(kF7);
  OtherClient other;
  ASSERT_TRUE(other.grab(keycode, ControlMask | ShiftMask));
  const auto result = registerCounting(QStringLiteral("taken"), kF7, {M::Control, M::Shift});
  EXPECT_FALSE(result.registered);
  EXPECT_TRUE(result.error.contains(QStringLiteral("BadAccess"))) << result.error.toStdString();
  other.ungrab(keycode, ControlMask | ShiftMask);

  // The refused registration kept none of its lock-key variants.
  OtherClient third;
  EXPECT_TRUE(third.grab(keycode, ControlMask | ShiftMask | LockMask));
  third.ungrab(keycode, ControlMask | ShiftMask | LockMask);
  // And once free, the combination registers.
  EXPECT_TRUE(registerCounting(QStringLiteral("taken"), kF7, {M::Control, M::Shift}).registered);
}

TEST_F(X11GlobalHotkeysTest, TwoRegistrationsOfOneCombinationShareTheGrab) {
  const quint8 keycode = X11GlobalHotkeys::keycodeForUsage(kK);
  ASSERT_TRUE(registerCounting(QStringLiteral("builtin"), kK, {M::Command, M::Option}).registered);
  ASSERT_TRUE(registerCounting(QStringLiteral("custom"), kK, {M::Option, M::Command}).registered);
  hotkeys.unregisterHotkey(QStringLiteral("custom"));
  type(QStringLiteral("super+alt+k"));
  EXPECT_TRUE(waitForPresses(QStringLiteral("builtin"), 1));
  EXPECT_EQ(presses.value(QStringLiteral("custom")), 0);

  OtherClient other;
  EXPECT_FALSE(other.grab(keycode, Mod4Mask | Mod1Mask));
  hotkeys.unregisterHotkey(QStringLiteral("builtin"));
  EXPECT_TRUE(other.grab(keycode, Mod4Mask | Mod1Mask));
  other.ungrab(keycode, Mod4Mask | Mod1Mask);
}

TEST_F(X11GlobalHotkeysTest, AHeldKeyFiresOnce) {
  ASSERT_TRUE(registerCounting(QStringLiteral("held"), kT, {M::Command, M::Option}).registered);
  run(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("keydown"), QStringLiteral("super+alt+t")});
  // The server's auto-repeat starts after its delay; hold well past it.
  run(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("sleep"), QStringLiteral("1.2")});
  run(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("keyup"), QStringLiteral("t")});
  run(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("keyup"), QStringLiteral("super+alt")});
  ASSERT_TRUE(waitForPresses(QStringLiteral("held"), 1));
  holdStill(200);  // a repeat taken for a press would count meanwhile
  EXPECT_EQ(presses.value(QStringLiteral("held")), 1);
  type(QStringLiteral("super+alt+t"));
  EXPECT_TRUE(waitForPresses(QStringLiteral("held"), 2));
}

TEST_F(X11GlobalHotkeysTest, AModifierMappingChangeGrabsAgain) {
  ASSERT_TRUE(registerCounting(QStringLiteral("rewrite"), kT, {M::Command, M::Option}).registered);
  // Num Lock moves to another modifier bit: the grabs made for the old one no longer match.
  const QString xmodmap = QStringLiteral("/usr/bin/xmodmap");
  run(xmodmap, {QStringLiteral("-e"), QStringLiteral("remove mod2 = Num_Lock"), QStringLiteral("-e"),
                QStringLiteral("add mod3 = Num_Lock")});
  // The server queued the mapping change before this press, and the plug-in reads its events in order:
  // once the press is in, the new grabs are made.
  type(QStringLiteral("super+alt+t"));
  const bool remapped = waitForPresses(QStringLiteral("rewrite"), 1);
  type(QStringLiteral("Num_Lock"));
  type(QStringLiteral("super+alt+t"));
  const bool pressed = remapped && waitForPresses(QStringLiteral("rewrite"), 2);
  type(QStringLiteral("Num_Lock"));
  run(xmodmap, {QStringLiteral("-e"), QStringLiteral("remove mod3 = Num_Lock"), QStringLiteral("-e"),
                QStringLiteral("add mod2 = Num_Lock")});
  EXPECT_TRUE(remapped);
  EXPECT_TRUE(pressed);
}

TEST_F(X11GlobalHotkeysTest, DeletingACustomHotkeyEqualToADefaultKeepsTheDefault) {
  auto shared = std::make_shared<X11GlobalHotkeys>();
  Platform::provide<GlobalHotkeys>(shared);
  grantDesktop();
  GlobalHotkeyManager::resetForTesting();
  RecordingTransformer transformer;
  GlobalHotkeyManager::setTextTransformerService(&transformer);
  fakeClock().runDue();
  ASSERT_TRUE(GlobalHotkeyManager::isRegistered());
  await(GlobalHotkeyManager::syncCustomHotkeys({customRecord(QStringLiteral("31"), QStringLiteral("alt+meta+t"))}));
  await(GlobalHotkeyManager::syncCustomHotkeys({}));

  type(QStringLiteral("super+alt+t"));
  const bool rewrote = waitUntil([&] { return !transformer.actions.isEmpty(); });
  shared->unregisterAll();
  GlobalHotkeyManager::resetForTesting();
  ASSERT_TRUE(rewrote);
  EXPECT_EQ(transformer.actions, QStringList{QStringLiteral("rewrite")});
}

TEST_F(X11GlobalHotkeysTest, SuspendedGrabsAreLetGoAndTakenAgainOnResume) {
  const quint8 t = X11GlobalHotkeys::keycodeForUsage(kT);
  const quint8 k = X11GlobalHotkeys::keycodeForUsage(kK);
  ASSERT_TRUE(registerCounting(QStringLiteral("rewrite"), kT, {M::Command, M::Option}).registered);
  ASSERT_TRUE(registerCounting(QStringLiteral("twin"), kT, {M::Option, M::Command}).registered);
  hotkeys.suspend();

  OtherClient other;
  EXPECT_TRUE(other.grab(t, Mod4Mask | Mod1Mask)) << "the grab was not let go";
  other.ungrab(t, Mod4Mask | Mod1Mask);
  type(QStringLiteral("super+alt+t"));
  holdStill(200);
  EXPECT_EQ(presses.value(QStringLiteral("rewrite")) + presses.value(QStringLiteral("twin")), 0);

  // Made while suspended: accepted, not grabbed yet.
  ASSERT_TRUE(registerCounting(QStringLiteral("custom"), kK, {M::Control, M::Option}).registered);
  EXPECT_TRUE(other.grab(k, ControlMask | Mod1Mask));
  other.ungrab(k, ControlMask | Mod1Mask);

  EXPECT_TRUE(hotkeys.resume().isEmpty());
  EXPECT_FALSE(other.grab(t, Mod4Mask | Mod1Mask));
  EXPECT_FALSE(other.grab(k, ControlMask | Mod1Mask));
  type(QStringLiteral("super+alt+t"));
  EXPECT_TRUE(waitForPresses(QStringLiteral("twin"), 1));
  type(QStringLiteral("ctrl+alt+k"));
  EXPECT_TRUE(waitForPresses(QStringLiteral("custom"), 1));

  // The counts were kept: one of the two sharing the grab goes, the other still holds it.
  hotkeys.unregisterHotkey(QStringLiteral("twin"));
  EXPECT_FALSE(other.grab(t, Mod4Mask | Mod1Mask));
  hotkeys.unregisterHotkey(QStringLiteral("rewrite"));
  // The release travels on the plug-in's own connection: give the server a moment to read it.
  EXPECT_TRUE(waitUntil([&] { return other.grab(t, Mod4Mask | Mod1Mask); }));
  other.ungrab(t, Mod4Mask | Mod1Mask);
}

TEST_F(X11GlobalHotkeysTest, AGrabTakenMeanwhileByAnotherClientIsRefusedOnResume) {
  const quint8 keycode = X11GlobalHotkeys::keycodeForUsage(kF7);
  ASSERT_TRUE(registerCounting(QStringLiteral("custom"), kF7, {M::Control, M::Shift}).registered);
  ASSERT_TRUE(registerCounting(QStringLiteral("rewrite"), kT, {M::Command, M::Option}).registered);
  hotkeys.suspend();
  OtherClient other;
  ASSERT_TRUE(other.grab(keycode, ControlMask | ShiftMask));
  const QList<RefusedHotkey> refused = hotkeys.resume();
  ASSERT_EQ(refused.size(), 1);
  EXPECT_EQ(refused[0].identifier, QStringLiteral("custom"));
  EXPECT_TRUE(refused[0].error.contains(QStringLiteral("BadAccess"))) << refused[0].error.toStdString();
  other.ungrab(keycode, ControlMask | ShiftMask);
  // The refused registration is gone; the others hold.
  EXPECT_TRUE(other.grab(keycode, ControlMask | ShiftMask | LockMask));
  other.ungrab(keycode, ControlMask | ShiftMask | LockMask);
  type(QStringLiteral("super+alt+t"));
  EXPECT_TRUE(waitForPresses(QStringLiteral("rewrite"), 1));
}

}  // namespace
}  // namespace scrivo
