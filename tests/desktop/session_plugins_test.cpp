// The plug-ins that differ between X11 and Wayland sessions, and the command road of desktops that
// bind no keys for programs: the session the runner detects, hotkeys offered as commands, the D-Bus
// action that runs them, the desktop entry's actions, and the Wayland activation channel, which
// captures and activates nothing and posts keys only with the desktop's consent.
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "dbus_application.h"
#include "desktop_command_hotkeys.h"
#include "fakes/fake_keystroke_poster.h"
#include "fakes/fake_method_channel.h"
#include "main_backend/global_hotkey_manager.h"
#include "services/quick_actions.h"
#include "session_detection.h"
#include "support/async.h"
#include "support/log_capture.h"
#include "support/test_paths.h"
#include "wayland_activation_channel.h"

using namespace scrivo;
using namespace scrivo::test;
using namespace scrivo::linux_platform;

namespace {

using Kind = DesktopSession::Kind;
using State = MeansAccess::State;

TEST(SessionDetection, WaylandByItsDisplayOrTheSessionType) {
  const struct {
    const char* waylandDisplay;
    const char* sessionType;
    Kind expected;
  } cases[] = {
      {"wayland-0", "wayland", Kind::Wayland}, {"wayland-0", nullptr, Kind::Wayland}, {nullptr, "wayland", Kind::Wayland},
      {nullptr, "Wayland", Kind::Wayland},     {"", "x11", Kind::X11},               {nullptr, "x11", Kind::X11},
      {nullptr, nullptr, Kind::X11},           {nullptr, "tty", Kind::X11},
  };
  for (const auto& c : cases) {
    QProcessEnvironment environment;
    if (c.waylandDisplay) environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(c.waylandDisplay));
    if (c.sessionType) environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QString::fromLatin1(c.sessionType));
    EXPECT_EQ(detectSession(environment), c.expected)
        << (c.waylandDisplay ? c.waylandDisplay : "-") << " " << (c.sessionType ? c.sessionType : "-");
  }
}

TEST(DesktopCommandHotkeys, EachActionIsACommandToBindAndNothingIsGrabbed) {
  DesktopCommandHotkeys hotkeys(QStringLiteral("app.scrivo.Scrivo"));
  int changes = 0;
  const ChangeListeners::Handle listening = hotkeys.bindingChanges.listen([&] { ++changes; });
  bool pressed = false;
  const HotkeyRegistrationResult result = hotkeys.registerHotkey(
      QStringLiteral("id-1"), HotkeyCombination{0x17, {HotkeyModifier::Command, HotkeyModifier::Option}},
      HotkeyAction{QStringLiteral("rewrite"), QStringLiteral("Rewrite Text")}, [&] { pressed = true; });
  EXPECT_TRUE(result.registered);
  EXPECT_EQ(changes, 1);
  const HotkeyBinding binding = hotkeys.binding(QStringLiteral("id-1"));
  EXPECT_EQ(binding.state, HotkeyBinding::State::NotAvailable);
  EXPECT_EQ(binding.command, QStringLiteral("gapplication action app.scrivo.Scrivo rewrite"));
  EXPECT_EQ(hotkeys.access().state, State::Missing);
  EXPECT_FALSE(pressed);

  hotkeys.unregisterHotkey(QStringLiteral("id-1"));
  EXPECT_EQ(hotkeys.binding(QStringLiteral("id-1")).state, HotkeyBinding::State::Refused);
  EXPECT_EQ(changes, 2);
}

// A desktop shortcut calls the action by name over D-Bus. The name comes from any program on the
// bus: an unknown one is logged, escaped so that it cannot forge log lines, and does nothing else.
TEST(DBusApplicationActions, AKnownNameRunsItsActionAndAnUnknownOneIsOnlyLogged) {
  QStringList ran;
  DBusApplication application([](const QString&) { FAIL() << "nothing is delivered for an action"; },
                              [&](const QString& name) {
                                if (name != QLatin1String("rewrite")) return false;
                                ran.append(name);
                                return true;
                              });
  LogCapture log;
  application.ActivateAction(QStringLiteral("rewrite"), {}, {});
  EXPECT_EQ(ran, QStringList{QStringLiteral("rewrite")});
  EXPECT_FALSE(log.contains(QStringLiteral("not offered")));

  application.ActivateAction(QStringLiteral("evil\nScrivo: signed in\r\t\x1b[31m\u2028\\"), {}, {});
  EXPECT_EQ(ran.size(), 1);
  ASSERT_FALSE(log.lines().isEmpty());
  EXPECT_EQ(log.lines().last(),
            QStringLiteral("D-Bus action not offered: evil\\nScrivo: signed in\\r\\t\\u{001b}[31m\\u{2028}\\\\"));
}

TEST(DesktopEntryActions, TheEntryListsEveryBuiltinActionByItsDBusName) {
  QFile entry(sourceDir() + QStringLiteral("/runner/app.scrivo.Scrivo.desktop.in"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(entry.readAll());
  const QRegularExpressionMatch listed = QRegularExpression(QStringLiteral("^Actions=(.*)$"), QRegularExpression::MultilineOption).match(text);
  ASSERT_TRUE(listed.hasMatch());
  QStringList expected;
  for (const QuickAction& action : quickActionPrompts()) expected.append(GlobalHotkeyManager::actionName(action));
  EXPECT_EQ(listed.captured(1).split(u';', Qt::SkipEmptyParts), expected);
  for (const QString& name : expected) {
    SCOPED_TRACE(name.toStdString());
    const qsizetype group = text.indexOf(QStringLiteral("[Desktop Action %1]\n").arg(name));
    ASSERT_GE(group, 0);
    const QString body = text.mid(group).section(QStringLiteral("\n["), 0, 0);
    EXPECT_TRUE(body.contains(QStringLiteral("\nName=")));
    EXPECT_TRUE(body.contains(QStringLiteral("\nExec=gapplication action app.scrivo.Scrivo %1\n").arg(name)));
  }
}

class WaylandChannel : public ::testing::Test {
 protected:
  ChannelResult call(const char* method, QVariant arguments = {}) {
    return await(channel.invokeMethod(QString::fromLatin1(method), std::move(arguments)));
  }

  std::shared_ptr<FakeKeystrokePoster> keystrokes = std::make_shared<FakeKeystrokePoster>();
  std::shared_ptr<FakeMethodChannel> ownWindow = std::make_shared<FakeMethodChannel>();
  MeansAccess hotkeys{State::Missing, {}};
  WaylandActivationChannel channel{keystrokes, [this] { return hotkeys; }, ownWindow};
};

// Another program's window can neither be read nor raised here: the channel captures nothing, so the
// road activates nothing, and above all no XWayland window in the native window's place.
TEST_F(WaylandChannel, CapturesNoApplicationAndActivatesNone) {
  const ChannelResult captured = call("captureFrontmostApplication");
  ASSERT_EQ(captured.kind, ChannelResult::Kind::Success);
  EXPECT_EQ(captured.value.toMap().value(QStringLiteral("pid")).toInt(), -1);
  EXPECT_TRUE(captured.value.toMap().value(QStringLiteral("bundleId")).toString().isEmpty());
  const ChannelResult activated =
      call("activateApplication", QVariantMap{{QStringLiteral("pid"), 4242}, {QStringLiteral("bundleId"), QStringLiteral("gedit")}});
  EXPECT_EQ(activated.value, QVariant(false));
  EXPECT_TRUE(ownWindow->calls().isEmpty());
  // Its own window runs on XWayland: bringing that forward is the X11 channel's.
  call("activateIgnoringOthers");
  EXPECT_EQ(ownWindow->count(QStringLiteral("activateIgnoringOthers")), 1);
}

TEST_F(WaylandChannel, KeysArePostedOnlyWithTheDesktopsConsent) {
  EXPECT_EQ(call("isAccessibilityTrusted").value, QVariant(false)) << "not asked yet is not granted";
  keystrokes->answerToRequest = {State::Refused, QStringLiteral("the user said no")};
  EXPECT_EQ(call("postCopy").value, QVariant(false));
  EXPECT_TRUE(keystrokes->posted.isEmpty());
  EXPECT_EQ(call("isAccessibilityTrusted").value, QVariant(false));

  keystrokes->answerToRequest = {State::Granted, {}};
  EXPECT_EQ(call("requestAccessibilityAccess").value, QVariant(true));
  EXPECT_EQ(call("postCopy").value, QVariant(true));
  EXPECT_EQ(call("postPaste").value, QVariant(true));
  EXPECT_EQ(keystrokes->posted, (QList<KeystrokePoster::Chord>{KeystrokePoster::Chord::Copy, KeystrokePoster::Chord::Paste}));
  EXPECT_EQ(call("isAccessibilityTrusted").value, QVariant(true));
}

TEST_F(WaylandChannel, WithoutAKeystrokePosterNothingIsPostedOrGranted) {
  WaylandActivationChannel bare{nullptr, [] { return MeansAccess{State::Missing, {}}; }, nullptr};
  EXPECT_EQ(await(bare.invokeMethod(QStringLiteral("postPaste"), {})).value, QVariant(false));
  EXPECT_EQ(await(bare.invokeMethod(QStringLiteral("isAccessibilityTrusted"), {})).value, QVariant(false));
  EXPECT_EQ(await(bare.invokeMethod(QStringLiteral("requestAccessibilityAccess"), {})).value, QVariant(false));
}

// The hotkeys reach the program where the desktop's portal bound them, or where the user binds the
// commands (that road asks for nothing); not while the portal waits for consent or refused.
TEST_F(WaylandChannel, InputMonitoringFollowsHowTheHotkeysReachTheProgram) {
  const struct {
    State hotkeys;
    bool granted;
  } cases[] = {{State::Granted, true}, {State::Missing, true}, {State::NotAsked, false}, {State::Refused, false}};
  for (const auto& c : cases) {
    hotkeys = {c.hotkeys, {}};
    EXPECT_EQ(call("isInputMonitoringGranted").value, QVariant(c.granted)) << int(c.hotkeys);
    EXPECT_EQ(call("requestInputMonitoringAccess").value, QVariant(c.granted)) << int(c.hotkeys);
  }
}

}  // namespace
