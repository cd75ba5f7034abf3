// The main road end to end in a Wayland session: the real program, signed in to the stand-in, runs in
// a headless KWin session beside a native Wayland text window; the desktop fires the chord (KWin's
// invokeShortcut of the portal's binding), or, on a desktop without the GlobalShortcuts portal, the
// command the user binds to a key does (gapplication's ActivateAction). Where the desktop posts no
// keystrokes, the answer is shown in the program's window and nothing is pasted.
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

#include "main_backend/global_hotkey_manager.h"
#include "main_road.h"
#include "portal_global_shortcuts.h"
#include "signed_in_program.h"
#include "support/async.h"
#include "support/native_text_window.h"
#include "support/wayland_session.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {
const QString kTransformPath = QStringLiteral("/api/ai/transform");
const QString kCustomPath = QStringLiteral("/api/ai/custom-hotkey");
const QString kSelection = QStringLiteral("the launch moves to friday. please tell the team. we need the slides by thursday.");
// A press the program took is in its log within milliseconds; a lost one never.
constexpr int kPressTakenMs = 5000;

// How the user sets the road off.
enum class Chord {
  DefaultShortcut,  // the rewrite chord, bound by the desktop through the portal
  CustomShortcut,   // a custom hotkey of the user's, bound the same way
  Command,          // `gapplication action app.scrivo.Scrivo rewrite`, bound by the user to a key
};

struct RoadCase {
  const char* name;
  bool shortcutsPortal;  // the desktop offers GlobalShortcuts
  Chord chord;
  bool keystrokesPortal = true;  // the desktop offers RemoteDesktop's keyboard
};

void PrintTo(const RoadCase& road, std::ostream* out) { *out << road.name; }

const RoadCase kCases[] = {
    {"DefaultChordReplacesTheSelection", true, Chord::DefaultShortcut},
    {"CustomHotkeyFiresThroughThePortal", true, Chord::CustomShortcut},
    {"WithoutTheShortcutsPortalTheCommandRunsTheRoad", false, Chord::Command},
    {"WithoutKeystrokesTheAnswerIsShownAndNothingPasted", true, Chord::DefaultShortcut, false},
};

WaylandSession::Options sessionOptions(const RoadCase& road) {
  WaylandSession::Options options;
  // The program stores its session in the Secret Service; KWallet would ask for a wallet.
  options.secretService = true;
  if (!road.shortcutsPortal || !road.keystrokesPortal) {
    options.portalInterfaces = {QStringLiteral("org.freedesktop.impl.portal.ScreenCast"), QStringLiteral("org.freedesktop.impl.portal.Settings")};
    if (road.shortcutsPortal) options.portalInterfaces << QStringLiteral("org.freedesktop.impl.portal.GlobalShortcuts");
    if (road.keystrokesPortal) options.portalInterfaces << QStringLiteral("org.freedesktop.impl.portal.RemoteDesktop");
  }
  return options;
}

// Runs `program` in the session to its end, within `limitMs`; its output, or nothing when it failed.
std::optional<QByteArray> runInSession(const WaylandSession& session, const QString& program, const QStringList& arguments,
                                       int limitMs = 10000) {
  const ProgramRun run = runProgram(program, arguments, limitMs, session.environment());
  if (run.exitCode != 0) return std::nullopt;
  return run.output;
}

// The clipboard as a native Wayland program reads it. wl-paste waits for ever on an empty clipboard
// under this KWin: it gets a time limit.
QString nativeClipboard(const WaylandSession& session) {
  const auto pasted = runInSession(session, QStringLiteral("/usr/bin/wl-paste"), {QStringLiteral("--no-newline")}, 3000);
  return pasted ? QString::fromUtf8(*pasted) : QString();
}

// Copies `text` as a native program would. wl-copy stays behind to serve it, its output elsewhere.
bool copyNatively(const WaylandSession& session, const QString& text) {
  return runInSession(session, QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("/usr/bin/wl-copy -- \"$1\" </dev/null >/dev/null 2>&1"), QStringLiteral("sh"), text})
      .has_value();
}

class WaylandRoadTest : public ::testing::TestWithParam<RoadCase> {
 protected:
  void SetUp() override {
    session = std::make_unique<WaylandSession>(sessionOptions(GetParam()));
    ASSERT_TRUE(session->error().isEmpty()) << session->error().toStdString();
    ASSERT_TRUE(signedIn.signIn(QStringLiteral("wayland@example.com"), session->environment()));
    scrivo.setPreference(QStringLiteral("macos_automatic_copy_paste_enabled"), true);
  }

  void startScrivo() {
    ASSERT_TRUE(signedIn.startAndAwait(QStringLiteral("Hotkeys are now ready to use!"))) << session->logs().toStdString();
    scrivo.waitUntilQuiet();
  }

  // Fires the desktop shortcut of `action` as its keys would.
  bool pressShortcut(const QString& action) {
    return session->invokeShortcut(linux_platform::PortalGlobalShortcuts::kSessionToken, action);
  }

  // The command a desktop shortcut runs, as the desktop runs it.
  bool runCommand(const QString& action) {
    return runInSession(*session, QStringLiteral("/usr/bin/gapplication"), {QStringLiteral("action"), QStringLiteral("app.scrivo.Scrivo"), action})
        .has_value();
  }

  // Sets the road off once the program has taken the press. As it starts the program binds its
  // hotkeys anew more than once (each time in a new portal session), and a press in between reaches
  // nothing: the user presses again. A press that several tries in a row lose fails.
  ::testing::AssertionResult pressUntilTaken(const std::function<bool()>& press) {
    QStringList failures;
    for (int attempt = 0; attempt < 4; ++attempt) {
      logBefore = scrivo.log().size();
      if (!press()) {
        failures << QStringLiteral("the desktop could not send the press");
      } else if (waitUntil([&] { return logSincePress().contains(QStringLiteral("Hotkey pressed: ")); }, WaitClock::Stopped, kPressTakenMs)) {
        return ::testing::AssertionSuccess();
      } else {
        failures << QStringLiteral("the press reached nothing");
      }
    }
    return ::testing::AssertionFailure() << failures.join(QStringLiteral(", ")).toStdString() << "; scrivo's log:\n"
                                         << scrivo.log().right(6000).toStdString() << session->logs().toStdString();
  }

  // Exactly one request to `path` arrives; its body.
  Json awaitRequest(const QString& path) {
    QList<Json> requests;
    const bool arrived = waitUntil([&] { return !(requests = backend.requestsTo(path)).isEmpty(); });
    EXPECT_TRUE(arrived) << "no request to " << path.toStdString() << "; scrivo's log:\n" << logSincePress().toStdString();
    if (!arrived) return nullptr;
    return Json::parse(requests.front().value("body", "{}"), nullptr, false);
  }

  QString latestOutput() const {
    const auto history = backend.request("GET", QStringLiteral("/api/ai/history?page=1&limit=1"), nullptr, user.accessToken);
    if (!history.body.is_object() || history.body.value("history", Json::array()).empty()) return {};
    return QString::fromStdString(history.body["history"][0].value("outputText", ""));
  }

  QString logSincePress() { return scrivo.log().mid(logBefore); }

  std::unique_ptr<WaylandSession> session;
  SignedInProgram signedIn;
  const WindowDump& dump = signedIn.dump();
  StandinBackend& backend = signedIn.backend();
  const SignedInUser& user = signedIn.user();
  ScrivoProgram& scrivo = signedIn.program();
  qsizetype logBefore = 0;
};

TEST_P(WaylandRoadTest, TheAnswerReplacesTheSelectionOfANativeWindow) {
  const RoadCase& road = GetParam();
  QString customAction;
  if (road.chord == Chord::CustomShortcut) {
    const auto created = backend.request("POST", QStringLiteral("/api/hotkeys"),
                                         Json{{"name", "Shout"},
                                              {"key_combination", "ctrl+alt+k"},
                                              {"action_type", "custom_prompt"},
                                              {"prompt_template", "Make it loud: {{text}}"},
                                              {"settings", Json::object()}},
                                         user.accessToken);
    ASSERT_EQ(created.status, 201) << created.body.dump();
    customAction = GlobalHotkeyManager::customActionName(QString::fromStdString(created.body["data"]["id"].dump()).remove(u'"'));
  }
  ASSERT_NO_FATAL_FAILURE(startScrivo());
  if (road.chord == Chord::CustomShortcut) {
    ASSERT_TRUE(scrivo.waitForLog(QStringLiteral("Custom hotkey registered: "), 30000)) << scrivo.log().right(4000).toStdString();
  }

  // The editor comes after the program's window: the newest window has the focus.
  NativeTextWindow editor(*session, kSelection);
  ASSERT_TRUE(editor.waitForFocus()) << session->logs().toStdString();
  // Where the desktop binds keys, KWin lists the action with the program's own name for it and the
  // window shows no command; elsewhere the window shows the command to bind, and KWin knows nothing.
  const QString command = QStringLiteral("gapplication action app.scrivo.Scrivo rewrite");
  ASSERT_TRUE(waitUntil([&] { return dump.texts().contains(QStringLiteral("Rewrite Text")); })) << dump.texts().join(u'|').toStdString();
  if (road.shortcutsPortal) {
    // While the program binds anew, KWin holds no list for a moment.
    QString description;
    EXPECT_TRUE(waitUntil([&] {
      return (description = session->shortcutDescription(linux_platform::PortalGlobalShortcuts::kSessionToken, QStringLiteral("rewrite"))) ==
             QLatin1String("Rewrite Text");
    })) << description.toStdString() << "; scrivo's log:\n"
        << scrivo.log().right(6000).toStdString() << session->logs().toStdString();
    EXPECT_FALSE(dump.texts().contains(command)) << dump.texts().join(u'|').toStdString();
  } else {
    EXPECT_TRUE(session->shortcutDescription(linux_platform::PortalGlobalShortcuts::kSessionToken, QStringLiteral("rewrite")).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return dump.texts().contains(command); })) << dump.texts().join(u'|').toStdString();
    EXPECT_TRUE(dump.texts().contains(QStringLiteral(
        "This desktop does not let programs register hotkeys. In your desktop's keyboard settings, add a custom shortcut for each "
        "action that runs the command shown with it (on GNOME: Settings → Keyboard → View and Customize Shortcuts → Custom Shortcuts).")));
  }

  if (!road.keystrokesPortal) {
    // The program cannot copy the selection here: the user copies it first, and the road takes it
    // from the clipboard.
    ASSERT_TRUE(copyNatively(*session, kSelection));
    ASSERT_TRUE(waitUntil([&] { return nativeClipboard(*session) == kSelection; }));
  }
  backend.control("POST", QStringLiteral("clear-log"));
  switch (road.chord) {
    case Chord::DefaultShortcut: ASSERT_TRUE(pressUntilTaken([&] { return pressShortcut(QStringLiteral("rewrite")); })); break;
    case Chord::CustomShortcut: ASSERT_TRUE(pressUntilTaken([&] { return pressShortcut(customAction); })); break;
    case Chord::Command: ASSERT_TRUE(pressUntilTaken([&] { return runCommand(QStringLiteral("rewrite")); })); break;
  }

  const bool custom = road.chord == Chord::CustomShortcut;
  const Json body = awaitRequest(custom ? kCustomPath : kTransformPath);
  ASSERT_TRUE(body.is_object());
  if (custom) {
    EXPECT_EQ(body.value("clipboardText", ""), kSelection.toStdString());
  } else {
    EXPECT_EQ(body.value("inputText", ""), kSelection.toStdString());
    EXPECT_EQ(body.value("transformationType", ""), "rewrite");
  }
  QString output;
  ASSERT_TRUE(waitUntil([&] { return !(output = latestOutput()).isEmpty(); }));
  EXPECT_NE(output, kSelection);
  if (!road.keystrokesPortal) {
    // The window shows the answer with the reason, the answer stays on the clipboard, and the editor
    // keeps its text.
    const QString reason = QStringLiteral(
        "This desktop posts no keystrokes for programs, so the answer was not pasted: copy it here and paste it yourself.");
    EXPECT_TRUE(waitUntil([&] { return dump.texts().contains(reason) && dump.texts().contains(output); }))
        << dump.texts().join(u'|').toStdString() << "\nscrivo's log:\n" << logSincePress().toStdString();
    EXPECT_TRUE(waitUntil([&] { return nativeClipboard(*session) == output; })) << nativeClipboard(*session).toStdString();
    EXPECT_EQ(editor.text(), kSelection);
    EXPECT_FALSE(scrivo.log().contains(kSelection));
    EXPECT_TRUE(scrivo.running());
    return;
  }
  EXPECT_TRUE(waitUntil([&] { return editor.text() == output; }))
      << "the editor holds: " << editor.text().toStdString() << "\nexpected: " << output.toStdString() << "\nscrivo's log:\n"
      << logSincePress().toStdString();
  // The built-in actions put the answer on the clipboard before the paste and write back what was
  // there then: the answer. A custom hotkey's paste writes back what the copy left: the selection.
  const QString clipboardAfter = custom ? kSelection : output;
  EXPECT_TRUE(waitUntil([&] { return nativeClipboard(*session) == clipboardAfter; })) << nativeClipboard(*session).toStdString();
  EXPECT_EQ(backend.requestsTo(custom ? kCustomPath : kTransformPath).size(), 1);
  if (custom) {
    EXPECT_TRUE(backend.requestsTo(kTransformPath).isEmpty());
  }
  // The user's text never reaches the log.
  EXPECT_FALSE(scrivo.log().contains(kSelection));
  EXPECT_TRUE(scrivo.running());
}

INSTANTIATE_TEST_SUITE_P(KWin, WaylandRoadTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoadCase>& road) { return std::string(road.param.name); });

}  // namespace
