// The custom hotkeys screen in the program's window, reached by its route, with its real controllers
// and the service against the stand-in: controls found by objectName and clicked, keys sent as the X
// server sends them (native scan code and keysym) through the keyboard layout.
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "fakes/fake_keyboard_layout.h"
#include "l10n/localization_bridge.h"
#include "main_backend/global_hotkey_manager.h"
#include "platform/platform.h"
#include "routes_engine.h"
#include "services/message_bars.h"
#include "support/screen_fixture.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;

const QString kHotkeysEmail = QStringLiteral("ada@example.com");
const QString kHotkeysPath = QStringLiteral("/api/hotkeys");
// Physical keys by USB HID usage.
constexpr quint16 kControlLeft = 0xE0, kAltLeft = 0xE2, kJ = 0x0D, kCapsLock = 0x39;

class CustomHotkeysScreen : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Platform::provide<KeyboardLayout>(layout);
  }

  standin::EngineState::UserData& data() { return server->state<standin::EngineState>().of(kHotkeysEmail); }

  // Signs in, opens the screen and waits for its first reload.
  void openScreen(QSize size = kTall) {
    ASSERT_NO_FATAL_FAILURE(startSignedIn(kHotkeysEmail, size));
    window()->requestActivate();
    ASSERT_TRUE(waitUntil([&] { return window()->isActive(); }, WaitClock::RunDue));
    server->clearLog();
    ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/custom-hotkeys")));
    // The screen's own reload, not only the lists the session loaded before.
    ASSERT_TRUE(waitUntil([&] {
      QQuickItem* page = item(QStringLiteral("customHotkeyPage"));
      QObject* controller = page ? page->findChild<QObject*>(QStringLiteral("pageController")) : nullptr;
      return requests("GET", kHotkeysPath) > 0 && controller && !controller->property("isLoading").toBool() &&
             textOf(QStringLiteral("stat_default")) == QStringLiteral("5");
    }, WaitClock::RunDue)) << visibleTexts().join(" | ").toStdString();
    // The push transition blocks the pointer until it ends.
    ASSERT_TRUE(waitUntil([&] {
      const QList<QQuickItem*> stacks = itemsOfType(QStringLiteral("QQuickStackView"));
      return !stacks.isEmpty() && !stacks.first()->property("busy").toBool();
    }, WaitClock::RunDue));
  }

  QString textOf(const QString& name) const {
    QQuickItem* target = item(name);
    return target ? target->property("text").toString() : QStringLiteral("<missing>");
  }
  bool shown(const QString& name) const {
    QQuickItem* target = item(name);
    return target && target->isVisible();
  }
  void clickOn(const QString& name) {
    waitUntilLaidOut();  // lists that were just reloaded are built again first
    QQuickItem* target = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (target = item(name)) && target->isVisible() && target->width() > 0; }, WaitClock::RunDue)) << name.toStdString();
    reveal(target);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, centre, centre, window()->mapToGlobal(centre), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window(), &event);
    }
    processEvents();
  }
  // Scrolls the page so that `target` is inside the window, as a user would before clicking it.
  void reveal(QQuickItem* target) {
    for (QQuickItem* up = target->parentItem(); up; up = up->parentItem()) {
      if (!up->inherits("QQuickFlickable")) continue;
      const qreal top = target->mapToItem(up, QPointF(0, 0)).y();
      if (top >= 0 && top + target->height() <= up->height()) return;
      const qreal contentY = up->property("contentY").toReal() + top - up->height() / 3;
      up->setProperty("contentY", std::max<qreal>(0, contentY));
      waitUntilLaidOut();
      return;
    }
  }
  // Popups are objects of the page, not items of the window.
  QObject* popup(const QString& name) const {
    QQuickItem* page = item(QStringLiteral("customHotkeyPage"));
    return page ? page->findChild<QObject*>(name) : nullptr;
  }
  bool popupOpen(const QString& name) const {
    QObject* found = popup(name);
    return found && found->property("opened").toBool();
  }
  bool popupShown(const QString& name) const {
    QObject* found = popup(name);
    return found && found->property("visible").toBool();
  }

  void press(quint16 usage) {
    auto down = layout->event(QEvent::KeyPress, usage);
    QCoreApplication::sendEvent(window(), down.get());
  }

  QString bar() { return app().services().get<MessageBars>().text(); }
  int requests(const QByteArray& method, const QString& path) const {
    int count = 0;
    for (const auto& request : server->requestsTo(path)) count += request.method == method ? 1 : 0;
    return count;
  }
  Json lastBody(const QString& path) const {
    const auto logged = server->requestsTo(path);
    for (auto it = logged.crbegin(); it != logged.crend(); ++it)
      if (!it->body.isEmpty()) return Json::parse(it->body.constData(), it->body.constData() + it->body.size());
    return Json();
  }

  std::shared_ptr<FakeKeyboardLayout> layout = std::make_shared<FakeKeyboardLayout>();
};

}  // namespace

TEST_F(CustomHotkeysScreen, ShowsTheListsAndCreatesAHotkeyRecordedInTheEditor) {
  data().hotkeys = {Json{{"id", 1}, {"name", "<img src=x>"}, {"key_combination", "ctrl+alt+k"}, {"is_active", true}, {"usage_count", 4}},
                    Json{{"id", 2}, {"name", "Off"}, {"key_combination", "ctrl+alt+l"}, {"is_active", false}},
                    Json{{"id", 3}, {"is_active", "1"}}};
  ASSERT_NO_FATAL_FAILURE(openScreen());
  EXPECT_EQ(textOf(QStringLiteral("stat_total")), QStringLiteral("3"));
  EXPECT_EQ(textOf(QStringLiteral("stat_active")), QStringLiteral("2"));
  EXPECT_EQ(textOf(QStringLiteral("stat_inactive")), QStringLiteral("1"));
  ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("hotkeyTile_3")) != nullptr; }, WaitClock::RunDue));
  EXPECT_FALSE(shown(QStringLiteral("emptyState")));
  // Markup in a name shows as text; a record without fields falls back.
  EXPECT_TRUE(waitForText(QStringLiteral("<img src=x>")));
  EXPECT_TRUE(waitForText(QStringLiteral("Unnamed Hotkey")));
  EXPECT_TRUE(waitForText(QStringLiteral("N/A")));
  EXPECT_TRUE(waitForText(QStringLiteral("4 uses")));
  const QDir shots(qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath()));
  EXPECT_TRUE(saveScreenshot(shots.filePath(QStringLiteral("custom-hotkeys_light_en.png"))));

  clickOn(QStringLiteral("createNewButton"));
  ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("nameField")); }, WaitClock::RunDue));
  clickOn(QStringLiteral("templateChip_Shorten"));
  EXPECT_EQ(textOf(QStringLiteral("nameField")), QStringLiteral("Shorten"));
  clickOn(QStringLiteral("recordButton"));
  EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 1);
  for (quint16 usage : {kControlLeft, kAltLeft, kJ}) press(usage);
  EXPECT_EQ(textOf(QStringLiteral("keyComboField")), QStringLiteral("Ctrl+Alt+J"));
  EXPECT_TRUE(saveScreenshot(shots.filePath(QStringLiteral("custom-hotkeys-editor_light_en.png"))));
  clickOn(QStringLiteral("recordButton"));  // Stop
  EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 0);

  // A double click while the create is under way sends one request.
  server->clearLog();
  server->delayNext(kHotkeysPath, 1000);
  clickOn(QStringLiteral("editorSaveButton"));
  clickOn(QStringLiteral("editorSaveButton"));
  ASSERT_TRUE(waitUntil([&] { return bar() == QStringLiteral("Custom hotkey created successfully!"); }, WaitClock::RunDue)) << bar().toStdString();
  EXPECT_EQ(requests("POST", kHotkeysPath), 1);
  EXPECT_EQ(lastBody(kHotkeysPath)["key_combination"], "ctrl+alt+j");
  EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("stat_total")) == QStringLiteral("4"); }, WaitClock::RunDue));
  EXPECT_FALSE(shown(QStringLiteral("nameField")));
}

// What the default tiles show for each answer of a Wayland desktop: the key it bound in a badge; no
// badge (not an empty one) where it bound none, with the command to bind or the note in its place.
TEST_F(CustomHotkeysScreen, TheDefaultTilesShowABadgeOnlyForAKeyTheDesktopBound) {
  const QString rewrite = QStringLiteral("gapplication action app.scrivo.Scrivo rewrite");
  const struct {
    const char* road;
    HotkeyBinding binding;
    MeansAccess access;
    QString badge;  // empty: none shown
    QString below;
  } cases[] = {
      {"command road", {HotkeyBinding::State::NotAvailable, {}, QStringLiteral("no portal"), rewrite},
       {MeansAccess::State::Missing, {}}, {}, rewrite},
      {"bound by the desktop", {HotkeyBinding::State::BoundByDesktop, QStringLiteral("Meta+Alt+T"), {}, {}},
       {MeansAccess::State::Granted, {}}, QStringLiteral("Meta+Alt+T"), {}},
      {"unbound on the desktop", {HotkeyBinding::State::BoundByDesktop, {}, {}, {}},
       {MeansAccess::State::Granted, {}}, {}, QStringLiteral("No key bound in the desktop's settings")},
  };
  ASSERT_NO_FATAL_FAILURE(openScreen());
  // The screen follows the desktop's answers as they come.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    fakeGlobalHotkeys().setDesktopBinding(QStringLiteral("rewrite"), c.binding);
    fakeGlobalHotkeys().setAccess(c.access);
    QQuickItem* badge = nullptr;
    QQuickItem* note = nullptr;
    QQuickItem* tile = nullptr;
    ASSERT_TRUE(waitUntil([&] {
      if (!(tile = item(QStringLiteral("defaultHotkeyTile")))) return false;
      for (QQuickItem* found : tile->findChildren<QQuickItem*>()) {
        if (found->objectName() == QLatin1String("defaultHotkeyBadge")) badge = found;
        if (found->objectName() == QLatin1String("hotkeyBindingNote")) note = found;
      }
      return badge && note && badge->property("label").toString() == c.badge &&
             note->property("text").toString() == c.below;
    }, WaitClock::RunDue)) << visibleTexts().join(" | ").toStdString();
    waitUntilLaidOut();
    EXPECT_EQ(badge->isVisible(), !c.badge.isEmpty());
    EXPECT_EQ(note->isVisible(), !c.below.isEmpty());
    // Without a badge the texts start at the tile's edge: nothing empty is drawn before them.
    const qreal textsStart = note->mapToItem(tile, QPointF()).x();
    if (c.badge.isEmpty())
      EXPECT_LT(textsStart, 1);
    else
      EXPECT_GE(textsStart, badge->width());
  }
}

TEST_F(CustomHotkeysScreen, AnEmptyListShowsTheEmptyStateAndAnIncompleteComboTheErrorDialog) {
  ASSERT_NO_FATAL_FAILURE(openScreen());
  EXPECT_TRUE(shown(QStringLiteral("emptyState")));
  EXPECT_TRUE(saveScreenshot(QDir(qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath())).filePath(QStringLiteral("custom-hotkeys-empty_light_en.png"))));
  clickOn(QStringLiteral("createFirstButton"));
  // The name takes the keys from the moment the dialog shows, before it has grown in; Tab leaves the
  // description for the first chip, typing no tab.
  ASSERT_TRUE(item(QStringLiteral("nameField")));
  EXPECT_TRUE(item(QStringLiteral("nameField"))->hasActiveFocus());
  ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("hotkeyEditorDialog")); }, WaitClock::RunDue));
  EXPECT_TRUE(item(QStringLiteral("nameField"))->hasActiveFocus());
  item(QStringLiteral("descriptionField"))->forceActiveFocus();
  QTest::keyClick(window(), Qt::Key_Tab);
  EXPECT_EQ(textOf(QStringLiteral("descriptionField")), QString());
  EXPECT_TRUE(item(QStringLiteral("templateChip_Translate to English"))->hasActiveFocus());
  clickOn(QStringLiteral("templateChip_Warm reply"));
  clickOn(QStringLiteral("recordButton"));
  press(kControlLeft);
  press(kCapsLock);
  clickOn(QStringLiteral("editorSaveButton"));
  ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("errorMessage")); }, WaitClock::RunDue));
  EXPECT_TRUE(textOf(QStringLiteral("errorMessage")).startsWith(QStringLiteral("Add a letter, number, or function key")))
      << textOf(QStringLiteral("errorMessage")).toStdString();
  EXPECT_EQ(requests("POST", kHotkeysPath), 0);
  EXPECT_EQ(textOf(QStringLiteral("nameField")), QStringLiteral("Warm reply"));

  // OK closes the error over the editor, which keeps its input; Cancel closes the editor.
  clickOn(QStringLiteral("errorOkButton"));
  EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("errorMessage")); }, WaitClock::RunDue));
  EXPECT_EQ(textOf(QStringLiteral("keyComboField")), QStringLiteral("Ctrl"));
  clickOn(QStringLiteral("editorCancelButton"));
  EXPECT_TRUE(waitUntil([&] { return !item(QStringLiteral("nameField")); }, WaitClock::RunDue));
  EXPECT_EQ(requests("POST", kHotkeysPath), 0);
}

// At the size the window opens at, the editor recording a combination stays clear of the page's
// title bar and of the window's bottom edge, its footer covers none of the form, and the form's last
// field scrolls into view above the footer.
TEST_F(CustomHotkeysScreen, AtTheDefaultSizeTheEditorFitsBelowTheTitleBar) {
  ASSERT_NO_FATAL_FAILURE(openScreen(kDefault));
  clickOn(QStringLiteral("createFirstButton"));
  ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("hotkeyEditorDialog")); }, WaitClock::RunDue));
  clickOn(QStringLiteral("templateChip_Shorten"));
  EXPECT_EQ(textOf(QStringLiteral("nameField")), QStringLiteral("Shorten"));
  clickOn(QStringLiteral("recordButton"));
  press(kControlLeft);
  ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("recordingBanner")); }, WaitClock::RunDue));
  holdStill(400, WaitClock::RunDue);  // the dialog's entry ends

  QObject* dialog = popup(QStringLiteral("hotkeyEditorDialog"));
  ASSERT_TRUE(dialog);
  const auto box = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
  auto* titleBar = item(QStringLiteral("customHotkeyPage"))->property("header").value<QQuickItem*>();
  auto* surface = dialog->property("background").value<QQuickItem*>();
  auto* footer = dialog->property("footer").value<QQuickItem*>();
  auto* content = dialog->property("contentItem").value<QQuickItem*>();
  ASSERT_TRUE(titleBar && surface && footer && content);
  EXPECT_GE(box(surface).top(), box(titleBar).bottom());
  EXPECT_LE(box(surface).bottom(), window()->height());
  EXPECT_LE(box(content).bottom(), box(footer).top() + 0.5);

  // Scrolled to its end, the form shows its last field whole inside the content area.
  QQuickItem* prompt = item(QStringLiteral("promptField"));
  ASSERT_TRUE(prompt);
  reveal(prompt);
  QQuickItem* flickable = prompt;
  while (flickable && !flickable->inherits("QQuickFlickable")) flickable = flickable->parentItem();
  ASSERT_TRUE(flickable);
  flickable->setProperty("contentY", std::max<qreal>(0, flickable->property("contentHeight").toReal() - flickable->height()));
  processEvents(50);
  EXPECT_GE(box(prompt).top(), box(content).top() - 0.5);
  EXPECT_LE(box(prompt).bottom(), box(footer).top() + 0.5);
  // Recording goes on until Stop.
  EXPECT_TRUE(shown(QStringLiteral("recordingBanner")));
  EXPECT_EQ(textOf(QStringLiteral("recordButton")), QStringLiteral("Stop"));
}

TEST_F(CustomHotkeysScreen, DeleteAsksFirstAndCancelSendsNothing) {
  data().hotkeys = {Json{{"id", 5}, {"name", "Fix"}, {"key_combination", "ctrl+alt+k"}, {"is_active", true}}};
  ASSERT_NO_FATAL_FAILURE(openScreen());
  ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("hotkeyTile_5")) != nullptr; }, WaitClock::RunDue));
  const QString path = QStringLiteral("/api/hotkeys/5");
  clickOn(QStringLiteral("deleteButton"));
  ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("deleteDialog")); }, WaitClock::RunDue));
  clickOn(QStringLiteral("deleteCancelButton"));
  EXPECT_TRUE(waitUntil([&] { return !popupShown(QStringLiteral("deleteDialog")); }, WaitClock::RunDue));
  EXPECT_EQ(requests("DELETE", path), 0);

  clickOn(QStringLiteral("deleteButton"));
  ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("deleteDialog")); }, WaitClock::RunDue));
  server->delayNext(path, 500);
  clickOn(QStringLiteral("deleteConfirmButton"));
  // Closed before the answer came.
  EXPECT_FALSE(popupOpen(QStringLiteral("deleteDialog")));
  ASSERT_TRUE(waitUntil([&] { return bar() == QStringLiteral("Custom hotkey deleted successfully"); }, WaitClock::RunDue)) << bar().toStdString();
  EXPECT_EQ(requests("DELETE", path), 1);
  EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("emptyState")); }, WaitClock::RunDue));
}

// Arabic mirrors the screen and the editor over it; their translated texts switch. The images of
// the tiles, the empty state and the editor while it records, light and dark, are kept for a look.
TEST_F(CustomHotkeysScreen, ArabicMirrorsTheScreenAndTheEditorInBothThemes) {
  data().hotkeys = {Json{{"id", 1}, {"name", "Fix grammar"}, {"description", "Corrects the text"}, {"key_combination", "ctrl+alt+k"},
                         {"is_active", true}, {"usage_count", 12}},
                    Json{{"id", 2}, {"name", "Off"}, {"key_combination", "ctrl+alt+l"}, {"is_active", false}}};
  ASSERT_NO_FATAL_FAILURE(openScreen(kSmallest));
  ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("hotkeyTile_2")) != nullptr; }, WaitClock::RunDue));
  const QDir shots(qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath()));
  const LocalizationBridge arabic(QStringLiteral("ar"));
  const QString title = arabic.text(QStringLiteral("tileCustomHotkeys"));
  const QString cancel = arabic.text(QStringLiteral("cancel"));
  ASSERT_NE(title, QStringLiteral("Custom Hotkeys"));

  // Which side of the window an item's middle is on.
  const auto onLeft = [&](const QString& name) {
    QQuickItem* target = item(name);
    return target && target->mapToScene(QPointF(target->width() / 2, 0)).x() < window()->width() / 2.0;
  };
  // Whether a shown text lines up on the right, as mirrored rows need even for English texts.
  const auto alignedRight = [&](const QString& text) {
    for (QQuickItem* found : itemsOfType(QStringLiteral("QQuickText")))
      if (found->isVisible() && found->property("text").toString() == text)
        return found->property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight;
    return false;
  };
  EXPECT_TRUE(onLeft(QStringLiteral("backButton")));
  EXPECT_FALSE(alignedRight(QStringLiteral("Your Custom Hotkeys")));
  setLanguage(QStringLiteral("ar"));
  EXPECT_TRUE(waitForText(title));
  EXPECT_FALSE(onLeft(QStringLiteral("backButton")));
  for (const char* text : {"Hotkey Statistics", "Your Custom Hotkeys", "Corrects the text", "Rewrite"})
    EXPECT_TRUE(alignedRight(QString::fromUtf8(text))) << text;

  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    setDark(dark);
    EXPECT_TRUE(saveScreenshot(shots.filePath(QStringLiteral("custom-hotkeys_%1_ar.png").arg(theme))));
    clickOn(QStringLiteral("createNewButton"));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("nameField")); }, WaitClock::RunDue));
    clickOn(QStringLiteral("templateChip_Shorten"));
    clickOn(QStringLiteral("recordButton"));
    for (quint16 usage : {kControlLeft, kAltLeft, kJ}) press(usage);
    EXPECT_TRUE(waitForText(cancel));
    // The record button ends the combination's row: on the left when mirrored.
    EXPECT_TRUE(onLeft(QStringLiteral("recordButton")));
    for (const char* text : {"Create Custom Hotkey", "Press your desired key combination now..."})
      EXPECT_TRUE(alignedRight(QString::fromUtf8(text))) << text;
    EXPECT_EQ(item(QStringLiteral("nameField"))->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    EXPECT_TRUE(saveScreenshot(shots.filePath(QStringLiteral("custom-hotkeys-editor_%1_ar.png").arg(theme))));
    clickOn(QStringLiteral("editorCancelButton"));
    ASSERT_TRUE(waitUntil([&] { return !item(QStringLiteral("nameField")); }, WaitClock::RunDue));
    EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 0);
  }
  data().hotkeys.clear();
  clickOn(QStringLiteral("refreshButton"));
  ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("emptyState")); }, WaitClock::RunDue));
  EXPECT_TRUE(saveScreenshot(shots.filePath(QStringLiteral("custom-hotkeys-empty_dark_ar.png"))));
}

}  // namespace scrivo::test
