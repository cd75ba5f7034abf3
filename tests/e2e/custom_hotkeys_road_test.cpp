// A custom hotkey from start to end in the real program: made on the custom hotkeys screen with the
// keyboard (Tab and Space) and the pointer (Stop, which a recording keyboard cannot reach), its
// combination recorded by pressing it, then pressed in another window, whose selection the stand-in's
// answer replaces; deleted again, its keys are free for other programs.
#include <QHash>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "main_road.h"
#include "signed_in_program.h"
#include "support/async.h"
#include "x11_activation_channel.h"
#include "x11_global_hotkeys.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

const QString kHotkeysPath = QStringLiteral("/api/hotkeys");
const QString kCustomPath = QStringLiteral("/api/ai/custom-hotkey");
const QString kTransformPath = QStringLiteral("/api/ai/transform");
const QString kSelection = QStringLiteral("the launch moves to friday. please tell the team. we need the slides by thursday.");
constexpr quint16 kJ = 0x0D;

QVariantMap frontApplication() {
  linux_platform::X11ActivationChannel channel;
  return channel.handle(QStringLiteral("captureFrontmostApplication"), {}).value.toMap();
}
QString front() { return frontApplication().value("bundleId").toString(); }

ProgramRun xdotool(const QStringList& arguments) { return runProgram(QStringLiteral("/usr/bin/xdotool"), arguments); }

// Whether another X client may grab Control+Alt+J now.
bool othersCanGrabControlAltJ() {
  linux_platform::X11GlobalHotkeys probe;
  const bool registered =
      probe.registerHotkey(QStringLiteral("probe"), HotkeyCombination{kJ, {HotkeyModifier::Control, HotkeyModifier::Option}}, HotkeyAction{}, [] {})
          .registered;
  probe.unregisterAll();
  return registered;
}

class CustomHotkeysRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(signedIn.signIn(QStringLiteral("keys@example.com")));
    scrivo.setPreference(QStringLiteral("macos_automatic_copy_paste_enabled"), true);
    scrivo.setEnvironment(QStringLiteral("SCRIVO_TEST_OPEN_ROUTE"), QStringLiteral("/custom-hotkeys"));
    scrivo.setEnvironment(QStringLiteral("SCRIVO_TEST_SCREENSHOT"), buildDir() + QStringLiteral("/window-custom-hotkeys.png"));
  }

  QStringList shownTexts() const { return dump.texts(); }
  // Waits until the window shows every one of `texts` (or, with `shown` false, none of them).
  ::testing::AssertionResult shows(const QStringList& texts, bool shown = true, int timeoutMs = 10000) {
    const auto holds = [&] {
      const QStringList now = shownTexts();
      return std::all_of(texts.begin(), texts.end(), [&](const QString& text) { return now.contains(text) == shown; });
    };
    if (waitUntil(holds, WaitClock::Stopped, timeoutMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (shown ? "missing" : "still shown") << " [" << texts.join(" | ").toStdString()
                                         << "]; the window shows [" << shownTexts().join(" | ").toStdString() << "]";
  }

  // The name of the item that has the keyboard focus.
  QString focused() const { return dump.focused(); }
  ::testing::AssertionResult focusIs(const QString& name, int timeoutMs = 10000) {
    if (waitUntil([&] { return focused() == name; }, WaitClock::Stopped, timeoutMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the focus is on \"" << focused().toStdString() << "\", not on \"" << name.toStdString()
                                         << "\"";
  }
  QHash<QString, QRect> itemBoxes() const { return dump.itemBoxes(); }

  // Keys pressed one after the other into the window in front.
  void keys(const QStringList& names) {
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")};
    const ProgramRun run = xdotool(arguments + names);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
  }
  // One Tab (or Shift+Tab) for each of `stops`, each waited for: the order a keyboard user walks.
  void walk(const QStringList& stops, bool back = false) {
    for (const QString& stop : stops) {
      ASSERT_NO_FATAL_FAILURE(keys({back ? QStringLiteral("shift+Tab") : QStringLiteral("Tab")}));
      ASSERT_TRUE(focusIs(stop)) << "walking to " << stop.toStdString();
    }
  }
  QSize windowSize() const { return windowSizeOf(window); }
  std::string where(const QString& name) const {
    const QRect box = itemBoxes().value(name);
    const QSize size = windowSize();
    return QStringLiteral("%1 at %2,%3 %4x%5 in a window of %6x%7, pointer %8")
        .arg(name).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(size.width()).arg(size.height())
        .arg(QString::fromUtf8(xdotool({QStringLiteral("getmouselocation")}).output).trimmed())
        .toStdString();
  }
  // Tab until the focus reaches `name`: where the window's chain starts depends on what had the focus
  // before the screen came.
  void tabUntil(const QString& name) {
    for (int turn = 0; turn < 20 && focused() != name; ++turn) {
      ASSERT_NO_FATAL_FAILURE(keys({QStringLiteral("Tab")}));
      waitUntil([&] { return focused() == name; }, WaitClock::Stopped, 1500);
    }
    ASSERT_TRUE(focusIs(name, 0));
  }
  void click(const QString& name) {
    const QString failure = clickItem(dump, window, name);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  }

  void activateScrivo() {
    const ProgramRun run = xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    ASSERT_TRUE(waitUntil([&] { return frontApplication().value("pid").toLongLong() == scrivo.pid(); }, WaitClock::Stopped, 10000)) << front().toStdString();
  }
  // Another window takes the focus until the recording has ended: a focus that came back before the
  // program saw it leave (on a loaded machine) would end nothing.
  void focusElsewhereUntilTheRecordingEnds() {
    TextWindow other(QStringLiteral("ElsewhereText"), QStringLiteral("elsewhere"));
    ASSERT_TRUE(waitUntil([] { return front() == QLatin1String("ElsewhereText"); }, WaitClock::Stopped, 10000)) << front().toStdString();
    EXPECT_TRUE(shows({QStringLiteral("Press your desired key combination now...")}, false));
  }

  int requests(const char* method, const QString& path) const {
    const QList<Json> logged = backend.requestsTo(path);
    return int(std::count_if(logged.begin(), logged.end(), [&](const Json& entry) { return entry.value("method", "") == method; }));
  }
  QString latestOutput() const {
    const auto history = backend.request("GET", QStringLiteral("/api/ai/history?page=1&limit=1"), nullptr, signedIn.user().accessToken);
    if (!history.body.is_object() || history.body.value("history", Json::array()).empty()) return {};
    return QString::fromStdString(history.body["history"][0].value("outputText", ""));
  }

  SignedInProgram signedIn;
  const WindowDump& dump = signedIn.dump();
  StandinBackend& backend = signedIn.backend();
  ScrivoProgram& scrivo = signedIn.program();
  QString window;
};

}  // namespace

TEST_F(CustomHotkeysRoadTest, AHotkeyMadeOnTheScreenTransformsTheSelectionOfAnotherWindow) {
  ASSERT_TRUE(signedIn.startAndAwait(QStringLiteral("Hotkeys are now ready to use!")));
  ASSERT_TRUE(shows({QStringLiteral("Your Custom Hotkeys"), QStringLiteral("No Custom Hotkeys Yet")}, true, 30000));
  ASSERT_TRUE(waitUntil([&] {
    window = mainWindowOf(scrivo.pid());
    return !window.isEmpty();
  }, WaitClock::Stopped, 10000));
  ASSERT_NO_FATAL_FAILURE(activateScrivo());

  // On the screen Back, "+", Refresh, then "Create New".
  ASSERT_NO_FATAL_FAILURE(tabUntil(QStringLiteral("backButton")));
  ASSERT_NO_FATAL_FAILURE(walk({QStringLiteral("createHotkeyTitleButton"), QStringLiteral("refreshButton"), QStringLiteral("createNewButton")}));
  ASSERT_NO_FATAL_FAILURE(keys({QStringLiteral("space")}));
  ASSERT_TRUE(shows({QStringLiteral("Create Custom Hotkey")}));
  // The name takes the keys first; past the description and two chips to "Shorten".
  ASSERT_TRUE(focusIs(QStringLiteral("nameField")));
  ASSERT_NO_FATAL_FAILURE(walk({QStringLiteral("descriptionField"), QStringLiteral("templateChip_Translate to English"),
                                QStringLiteral("templateChip_Make professional"), QStringLiteral("templateChip_Shorten")}));
  ASSERT_NO_FATAL_FAILURE(keys({QStringLiteral("space")}));
  ASSERT_TRUE(shows({QStringLiteral("Shorten"), QStringLiteral("Shorten {{-}} while keeping the important details.")}));
  // Past the last chip to Record: the combination's field and Clear take no focus.
  ASSERT_NO_FATAL_FAILURE(walk({QStringLiteral("templateChip_Warm reply"), QStringLiteral("recordButton")}));
  ASSERT_NO_FATAL_FAILURE(keys({QStringLiteral("space")}));
  ASSERT_TRUE(shows({QStringLiteral("Press your desired key combination now...")}));

  // The program's own hotkeys are let go while recording: Super+Alt+T is recorded, not run.
  backend.control("POST", QStringLiteral("clear-log"));
  ASSERT_NO_FATAL_FAILURE(keys({QStringLiteral("super+alt+t")}));
  EXPECT_TRUE(shows({QStringLiteral("Alt+Super+T")}));
  holdStill(1500);  // time for a transform to go out, had the grab run
  EXPECT_EQ(requests("POST", kTransformPath), 0);

  // Losing the focus ends the recording; Record again starts from nothing.
  ASSERT_NO_FATAL_FAILURE(focusElsewhereUntilTheRecordingEnds());
  ASSERT_NO_FATAL_FAILURE(activateScrivo());
  ASSERT_TRUE(focusIs(QStringLiteral("recordButton")));
  ASSERT_NO_FATAL_FAILURE(keys({QStringLiteral("space")}));
  ASSERT_TRUE(shows({QStringLiteral("Press your desired key combination now...")}));
  // The field keeps its text until the first key comes; the keys before are gone.
  ASSERT_NO_FATAL_FAILURE(keys({QStringLiteral("ctrl+alt+j")}));
  ASSERT_TRUE(shows({QStringLiteral("Ctrl+Alt+J")}));
  EXPECT_TRUE(shows({QStringLiteral("Alt+Super+T")}, false));
  // While recording every key is the recorder's: Stop takes the pointer.
  ASSERT_NO_FATAL_FAILURE(click(QStringLiteral("recordButton")));
  ASSERT_TRUE(shows({QStringLiteral("Press your desired key combination now...")}, false));
  EXPECT_TRUE(shows({QStringLiteral("Ctrl+Alt+J"), QStringLiteral("Record")}));

  // From Record past the action type, the prompt and Cancel to "Create".
  backend.control("POST", QStringLiteral("clear-log"));
  const qsizetype logBefore = scrivo.log().size();
  ASSERT_TRUE(focusIs(QStringLiteral("recordButton")));
  ASSERT_NO_FATAL_FAILURE(walk({QStringLiteral("actionTypeBox"), QStringLiteral("promptField"), QStringLiteral("editorCancelButton"),
                                QStringLiteral("editorSaveButton")}));
  ASSERT_NO_FATAL_FAILURE(keys({QStringLiteral("space")}));
  ASSERT_TRUE(shows({QStringLiteral("Custom hotkey created successfully!")}));
  ASSERT_EQ(requests("POST", kHotkeysPath), 1);
  const Json created = Json::parse(backend.requestsTo(kHotkeysPath).front().value("body", "{}"), nullptr, false);
  EXPECT_EQ(created.value("name", ""), "Shorten");
  EXPECT_EQ(created.value("key_combination", ""), "ctrl+alt+j");
  EXPECT_EQ(created.value("action_type", ""), "transform_text");
  EXPECT_EQ(created.value("prompt_template", ""), "Shorten {{-}} while keeping the important details.");
  EXPECT_TRUE(shows({QStringLiteral("Create Custom Hotkey"), QStringLiteral("No Custom Hotkeys Yet")}, false));
  EXPECT_TRUE(waitUntil([&] { return scrivo.log().mid(logBefore).contains(QStringLiteral("Custom hotkey registered: ")); }))
      << scrivo.log().mid(logBefore).toStdString();
  EXPECT_FALSE(othersCanGrabControlAltJ());

  const auto list = backend.request("GET", kHotkeysPath, nullptr, signedIn.user().accessToken);
  ASSERT_TRUE(list.body.is_object()) << list.status;
  const Json hotkeys = list.body["data"].is_array() ? list.body["data"] : list.body["data"].value("hotkeys", Json::array());
  ASSERT_EQ(hotkeys.size(), 1u) << list.body.dump();
  const QString id = QString::fromStdString(hotkeys[0]["id"].dump()).remove(u'"');

  {
    // Pressed in another window with a selection: the stand-in's answer replaces it.
    TextWindow text(QStringLiteral("HotkeyRoadText"), kSelection);
    ASSERT_TRUE(waitUntil([] { return front() == QLatin1String("HotkeyRoadText"); }, WaitClock::Stopped, 10000)) << front().toStdString();
    backend.control("POST", QStringLiteral("clear-log"));
    ASSERT_NO_FATAL_FAILURE(keys({QStringLiteral("ctrl+alt+j")}));
    ASSERT_TRUE(waitUntil([&] { return requests("POST", kCustomPath) == 1; })) << scrivo.log().right(4000).toStdString();
    const Json body = Json::parse(backend.requestsTo(kCustomPath).front().value("body", "{}"), nullptr, false);
    EXPECT_EQ(body.value("clipboardText", ""), kSelection.toStdString());
    EXPECT_EQ(QString::fromStdString(body.value("hotkeyId", Json()).dump()).remove(u'"'), id);
    QString output;
    ASSERT_TRUE(waitUntil([&] { return !(output = latestOutput()).isEmpty(); }, WaitClock::Stopped, 10000));
    EXPECT_NE(output, kSelection);
    EXPECT_TRUE(waitUntil([&] { return text.text() == output; }, WaitClock::Stopped, 10000))
        << "window holds: " << text.text().toStdString() << "\nexpected: " << output.toStdString();
    EXPECT_EQ(requests("POST", kTransformPath), 0);
  }

  // Deleted on the screen (its tile's delete button, then "Delete"), the combination is free again.
  ASSERT_NO_FATAL_FAILURE(activateScrivo());
  backend.control("POST", QStringLiteral("clear-log"));
  ASSERT_NO_FATAL_FAILURE(click(QStringLiteral("deleteButton")));
  ASSERT_TRUE(shows({QStringLiteral("Delete Custom Hotkey")})) << where(QStringLiteral("deleteButton"));
  ASSERT_NO_FATAL_FAILURE(click(QStringLiteral("deleteConfirmButton")));
  ASSERT_TRUE(shows({QStringLiteral("No Custom Hotkeys Yet")}));
  EXPECT_EQ(requests("DELETE", kHotkeysPath + u'/' + id), 1);
  EXPECT_TRUE(waitUntil(othersCanGrabControlAltJ, WaitClock::Stopped, 10000));
  EXPECT_TRUE(scrivo.running());
}
