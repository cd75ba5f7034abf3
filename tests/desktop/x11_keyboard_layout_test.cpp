#include "x11_keyboard_layout.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRasterWindow>
#include <gtest/gtest.h>

#include "main_backend/global_hotkey_manager.h"
#include "platform/platform.h"
#include "support/async.h"
#include "support/display.h"
#include "ui/hotkeys/key_combo_recorder.h"
#include "x11_global_hotkeys.h"

// Last: Xlib defines None, True, False and Bool as macros.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace scrivo {
namespace {
using namespace scrivo::test;
using linux_platform::X11KeyboardLayout;

// X key codes of a US keyboard on evdev.
constexpr unsigned kCodeControlL = 37, kCodeShiftL = 50, kCodeY = 29, kCodeT = 28, kCodeOne = 10,
                   kCodeF5 = 71, kCodeCapsLock = 66;

void xmodmap(const QStringList& expressions) {
  QStringList arguments;
  for (const QString& expression : expressions) arguments << QStringLiteral("-e") << expression;
  ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/xmodmap"), arguments), 0);
}

// Presses physical keys through XTest, by key code, the way a keyboard does.
class Keyboard {
 public:
  Keyboard() : display_(XOpenDisplay(nullptr)) {}
  ~Keyboard() {
    if (display_) XCloseDisplay(display_);
  }
  void down(unsigned code) { send(code, true); }
  void up(unsigned code) { send(code, false); }
  // Holds the keys in order, then lets them go in reverse.
  void chord(const QList<unsigned>& codes) {
    for (unsigned code : codes) down(code);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) up(*it);
  }

 private:
  void send(unsigned code, bool press) {
    XTestFakeKeyEvent(display_, code, press ? True : False, CurrentTime);
    XSync(display_, False);
  }
  Display* display_;
};

class X11KeyboardLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SCRIVO_SKIP_WITHOUT_DISPLAY(QGuiApplication::platformName() == u"xcb", "needs the xcb platform");
  }
  void TearDown() override {
    // Back to the US keys, whatever the test did.
    if (swapped) xmodmap({QStringLiteral("keycode 29 = y Y"), QStringLiteral("keycode 52 = z Z")});
  }
  void swapYAndZ() {
    xmodmap({QStringLiteral("keycode 29 = z Z"), QStringLiteral("keycode 52 = y Y")});
    swapped = true;
  }

  X11KeyboardLayout layout;
  bool swapped = false;
};

TEST_F(X11KeyboardLayoutTest, ScanCodesAreKeyCodesOfTheEvdevTable) {
  EXPECT_EQ(layout.usageOfScanCode(kCodeT), std::optional<quint16>(0x17));
  EXPECT_EQ(layout.usageOfScanCode(kCodeControlL), std::optional<quint16>(0xE0));
  EXPECT_EQ(layout.usageOfScanCode(kCodeCapsLock), std::optional<quint16>(0x39));
  EXPECT_EQ(layout.usageOfScanCode(3), std::nullopt);
  EXPECT_EQ(X11KeyboardLayout::labelOfKeysym(0x74), QStringLiteral("t"));
  EXPECT_EQ(X11KeyboardLayout::labelOfKeysym(0xe4), QStringLiteral("ä"));
  EXPECT_EQ(X11KeyboardLayout::labelOfKeysym(0xff0d), QStringLiteral("Return"));
  EXPECT_EQ(X11KeyboardLayout::qtKeyOfKeysym(0xffc2), int(Qt::Key_F5));
}

TEST_F(X11KeyboardLayoutTest, TheLayoutsKeyFollowsTheServersCurrentMap) {
  ASSERT_TRUE(layout.layoutKeyOf(0x1C));
  EXPECT_EQ(layout.layoutKeyOf(0x1C)->label, QStringLiteral("y"));
  EXPECT_EQ(layout.layoutKeyOf(0x3E)->key, int(Qt::Key_F5));
  swapYAndZ();
  EXPECT_EQ(layout.layoutKeyOf(0x1C)->label, QStringLiteral("z"));
  EXPECT_EQ(layout.layoutKeyOf(0x1D)->label, QStringLiteral("y"));
}

// The recorder on a real window: the X server's events, with their key codes and keysyms.
TEST_F(X11KeyboardLayoutTest, TheRecorderTakesRealPressesByPositionAndShowsTheLayoutsLabels) {
  auto shared = std::make_shared<X11KeyboardLayout>();
  Platform::provide<KeyboardLayout>(shared);
  auto hotkeys = std::make_shared<linux_platform::X11GlobalHotkeys>();
  Platform::provide<GlobalHotkeys>(hotkeys);
  GlobalHotkeyManager::resetForTesting();

  QRasterWindow window;
  window.resize(200, 100);
  window.show();
  window.requestActivate();
  ASSERT_TRUE(waitUntil([&] { return window.isActive(); }));
  KeyComboRecorder recorder;
  recorder.setKeySource(&window);
  Keyboard keyboard;

  struct Case {
    const char* name;
    QList<unsigned> codes;
    QString field;
    QString canonical;
  };
  const QList<Case> cases{
      {"Control+T is read by its keysym", {kCodeControlL, kCodeT}, "ctrl+t", "ctrl+t"},
      {"Shift+1 by its key", {kCodeShiftL, kCodeOne}, "shift+1", "shift+1"},
      {"function key", {kCodeF5}, "f5", "f5"},
      {"Caps Lock adds nothing", {kCodeControlL, kCodeCapsLock}, "ctrl", "ctrl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder.record();
    keyboard.chord(c.codes);
    EXPECT_TRUE(waitUntil([&] { return recorder.keyFieldText() == c.field; })) << recorder.keyFieldText().toStdString();
    EXPECT_EQ(recorder.canonicalCombo(), c.canonical);
    recorder.stop();
  }
  keyboard.chord({kCodeCapsLock});  // the lock off again; an idle recorder ignores it

  // No pause: the server sends the new map to the window's connection before the presses below, and
  // the window reads its events in order.
  swapYAndZ();
  recorder.record();
  keyboard.chord({kCodeControlL, kCodeY});
  EXPECT_TRUE(waitUntil([&] { return recorder.keyFieldText() == QStringLiteral("ctrl+z"); }))
      << recorder.keyFieldText().toStdString();
  EXPECT_EQ(recorder.canonicalCombo(), QStringLiteral("ctrl+y"));
  recorder.stop();
  GlobalHotkeyManager::resetForTesting();
}

}  // namespace
}  // namespace scrivo
