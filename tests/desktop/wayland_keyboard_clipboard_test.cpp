// The RemoteDesktop portal's keyboard and the data-control clipboard against a headless KWin session
// with its portals, beside a native Wayland editor.
#include <QCoroSignal>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

#include "platform/clock.h"
#include "platform/platform.h"
#include "portal_remote_desktop_keyboard.h"
#include "support/async.h"
#include "support/native_text_window.h"
#include "support/wayland_session.h"
#include "utils/errors.h"
#include "wayland_clipboard.h"

namespace scrivo {
namespace {
using namespace scrivo::test;
using linux_platform::PortalRemoteDesktopKeyboard;
using linux_platform::WaylandClipboard;

// Runs `program` in the session, with `input` on its standard input, to its end.
::testing::AssertionResult runInSession(const WaylandSession& session, const QString& program, const QStringList& arguments,
                                        const QByteArray& input = {}) {
  QProcess process;
  process.setProcessEnvironment(session.environment());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(program, arguments);
  if (!process.waitForStarted()) return ::testing::AssertionFailure() << program.toStdString() << " did not start";
  process.write(input);
  process.closeWriteChannel();
  if (!waitUntil([&] { return process.state() == QProcess::NotRunning; })) return ::testing::AssertionFailure() << program.toStdString() << " hung";
  if (process.exitCode() != 0) return ::testing::AssertionFailure() << program.toStdString() << " failed";
  return ::testing::AssertionSuccess();
}

// Stands for the shortcut's keys: held until the test lets them go.
class HeldKeys : public QObject {
  Q_OBJECT
 public:
  QCoro::Task<> waitForRelease() {
    if (!released_) co_await qCoro(this, &HeldKeys::released);
  }
  void release() {
    released_ = true;
    Q_EMIT released();
  }

 Q_SIGNALS:
  void released();

 private:
  bool released_ = false;
};

// One session for the suite: KWin and its portals take seconds to come up.
class WaylandDesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { session_ = new WaylandSession(); }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(session_->error().isEmpty()) << session_->error().toStdString();
    // Real waits: the keys are held, and the tools given their time limits, as in the program.
    Platform::provide<Clock>(std::make_shared<SystemClock>());
  }

  WaylandClipboard clipboard() const { return WaylandClipboard(session_->environment()); }

  static inline WaylandSession* session_ = nullptr;
};

class WaylandKeyboardClipboardTest : public WaylandDesktopTest {};

TEST_F(WaylandKeyboardClipboardTest, PostedPasteReplacesANativeEditorsSelectionWithTheWrittenText) {
  NativeTextWindow editor(*session_, QStringLiteral("old text"));
  ASSERT_TRUE(editor.waitForFocus()) << session_->logs().toStdString();
  WaylandClipboard written = clipboard();
  ASSERT_EQ(written.access().state, MeansAccess::State::NothingToGrant) << written.access().reason.toStdString();
  written.writeText(QStringLiteral("Grüße, 世界"));
  PortalRemoteDesktopKeyboard keyboard(session_->bus(), fakePreferences());
  EXPECT_EQ(keyboard.access().state, MeansAccess::State::NotAsked);
  int accessChanges = 0;
  const auto listening = keyboard.accessChanges.listen([&] { ++accessChanges; });
  const KeystrokeResult pasted = await(keyboard.post(KeystrokePoster::Chord::Paste));
  ASSERT_TRUE(pasted.posted) << pasted.error.toStdString();
  // Plasma 5.27 asks nothing of a program outside a sandbox.
  EXPECT_EQ(keyboard.access().state, MeansAccess::State::Granted);
  EXPECT_EQ(accessChanges, 1);
  EXPECT_TRUE(waitUntil([&] { return editor.text() == QStringLiteral("Grüße, 世界"); })) << editor.text().toStdString();
  // Plasma 5.27's portal is version 1: no persistence, so no token to keep.
  EXPECT_FALSE(fakePreferences().getString(PortalRemoteDesktopKeyboard::kRestoreTokenKey).has_value());
}

TEST_F(WaylandKeyboardClipboardTest, PostedCopyPutsANativeEditorsSelectionWhereTheClipboardReadsIt) {
  WaylandClipboard reader = clipboard();
  reader.writeText(QStringLiteral("before the copy"));
  NativeTextWindow editor(*session_, QStringLiteral("selected words"));
  ASSERT_TRUE(editor.waitForFocus());
  PortalRemoteDesktopKeyboard keyboard(session_->bus(), fakePreferences());
  const KeystrokeResult copied = await(keyboard.post(KeystrokePoster::Chord::Copy));
  ASSERT_TRUE(copied.posted) << copied.error.toStdString();
  // The editor hands its selection to the compositor when it handles the keys, after the post.
  std::optional<QString> text;
  EXPECT_TRUE(waitUntil([&] {
    text = await(reader.readText());
    return text == QStringLiteral("selected words");
  })) << text.value_or(QStringLiteral("(none)")).toStdString();
  // The editor still holds its text: the chord was Ctrl+C, not a letter typed over the selection.
  EXPECT_EQ(editor.text(), QStringLiteral("selected words"));
}

TEST_F(WaylandKeyboardClipboardTest, ChordWaitsUntilTheShortcutsKeysAreReleased) {
  WaylandClipboard written = clipboard();
  written.writeText(QStringLiteral("after release"));
  NativeTextWindow editor(*session_, QStringLiteral("held"));
  ASSERT_TRUE(editor.waitForFocus());
  PortalRemoteDesktopKeyboard keyboard(session_->bus(), fakePreferences());
  HeldKeys keys;
  keyboard.setReleaseWait([&] { return keys.waitForRelease(); });
  std::optional<KeystrokeResult> pasted;
  auto paste = [&]() -> QCoro::Task<> {
    QCoro::Task<KeystrokeResult> posting = keyboard.post(KeystrokePoster::Chord::Paste);
    pasted = co_await std::move(posting);
  };
  auto pasting = paste();
  // Nothing reaches the editor while the keys are held, however long that is.
  holdStill(500);
  EXPECT_FALSE(pasted.has_value());
  EXPECT_EQ(editor.text(), QStringLiteral("held"));
  keys.release();
  EXPECT_TRUE(waitUntil([&] { return pasted.has_value(); }));
  EXPECT_TRUE(waitUntil([&] { return editor.text() == QStringLiteral("after release"); })) << editor.text().toStdString();
}

// A desktop without the RemoteDesktop portal (as a portal folder of the session's own lists it).
TEST(WaylandKeyboardWithoutPortalTest, PostsNothingAndSaysTheMeansIsMissing) {
  Platform::provide<Clock>(std::make_shared<SystemClock>());
  WaylandSession session({{QStringLiteral("org.freedesktop.impl.portal.GlobalShortcuts"), QStringLiteral("org.freedesktop.impl.portal.Settings")}});
  ASSERT_TRUE(session.error().isEmpty()) << session.error().toStdString();
  PortalRemoteDesktopKeyboard keyboard(session.bus(), fakePreferences());
  const MeansAccess asked = await(keyboard.requestAccess());
  EXPECT_EQ(asked.state, MeansAccess::State::Missing);
  EXPECT_FALSE(asked.reason.isEmpty());
  const KeystrokeResult pasted = await(keyboard.post(KeystrokePoster::Chord::Paste));
  EXPECT_FALSE(pasted.posted);
  EXPECT_EQ(pasted.error, asked.reason);
}

TEST_F(WaylandKeyboardClipboardTest, TextTypesAndAnEmptyClipboard) {
  WaylandClipboard reader = clipboard();
  // Another program's clipboard: text (wl-copy offers it under every text name) and an image, which is no text.
  struct Case {
    const char* type;
    QByteArray bytes;
    std::optional<QString> expected;
  };
  const Case cases[] = {
      {"text/plain", "plain words", QStringLiteral("plain words")},
      {"image/png", QByteArray("\x89PNG\r\n", 6), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(runInSession(*session_, QStringLiteral("/usr/bin/wl-copy"), {QStringLiteral("--type"), QString::fromLatin1(c.type)}, c.bytes));
    EXPECT_EQ(await(reader.readText()), c.expected);
  }
  // wl-copy --clear leaves no selection: KWin then keeps wl-paste waiting, and the read must end.
  ASSERT_TRUE(runInSession(*session_, QStringLiteral("/usr/bin/wl-copy"), {QStringLiteral("--clear")}));
  EXPECT_EQ(await(reader.readText()), std::nullopt);
}

TEST_F(WaylandKeyboardClipboardTest, PreferredTextTypeFollowsWhatEditorsOffer) {
  using T = QStringList;
  EXPECT_EQ(WaylandClipboard::preferredTextType(T{"TEXT", "text/plain", "text/plain;charset=utf-8"}), "text/plain;charset=utf-8");
  EXPECT_EQ(WaylandClipboard::preferredTextType(T{"STRING", "UTF8_STRING"}), "UTF8_STRING");
  EXPECT_EQ(WaylandClipboard::preferredTextType(T{"text/html", "image/png"}), "");
}

TEST_F(WaylandKeyboardClipboardTest, WithoutACompositorTheClipboardSaysWhyAndWritesNothing) {
  QProcessEnvironment elsewhere = session_->environment();
  elsewhere.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-none"));
  WaylandClipboard unreachable(elsewhere);
  EXPECT_EQ(unreachable.access().state, MeansAccess::State::Missing);
  EXPECT_FALSE(unreachable.access().reason.isEmpty());
  WaylandClipboard real = clipboard();
  real.writeText(QStringLiteral("kept"));
  unreachable.writeText(QStringLiteral("never"));
  EXPECT_EQ(await(real.readText()), QStringLiteral("kept"));
  EXPECT_THROW(await(unreachable.readText()), Exception);
}

}  // namespace
}  // namespace scrivo

#include "wayland_keyboard_clipboard_test.moc"
