// The custom hotkeys screen in a real window with its real controllers and the service against the
// stand-in: controls found by objectName, clicked with QTest, keys sent as the X server sends them.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "../engine_ai/engine_fixture.h"
#include "fakes/fake_keyboard_layout.h"
#include "main_backend/global_hotkey_manager.h"
#include "platform/platform.h"
#include "services/message_bars.h"
#include "services/theme_controller.h"
#include "ui/design_system/design_system_types.h"
#include "ui/design_system/icon_font.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

// One engine for the program (singleton instances serve one engine only), deleted after the last
// test while the application still exists.
QQmlEngine*& engineSlot() {
  static QQmlEngine* engine = nullptr;
  return engine;
}

ThemeController*& themeSlot() {
  static ThemeController* theme = nullptr;
  return theme;
}

QQmlEngine& viewEngine() {
  static const bool registered = [] {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickStyle::setStyle(QStringLiteral("Material"));  // as the runner does
    auto* theme = new ThemeController;  // lives as long as the registered singleton
    theme->setFallbackMode(ThemeService::ThemeMode::Light);
    themeSlot() = theme;
    setDesignSystemTheme(theme);
    loadIconFont();
    return true;
  }();
  (void)registered;
  if (!engineSlot()) {
    engineSlot() = new QQmlEngine;
    prepareQmlEngine(*engineSlot());
  }
  return *engineSlot();
}

class EngineTeardown : public ::testing::Environment {
 public:
  void TearDown() override {
    delete engineSlot();
    engineSlot() = nullptr;
  }
};
[[maybe_unused]] ::testing::Environment* const kEngineTeardown = ::testing::AddGlobalTestEnvironment(new EngineTeardown);

QQuickItem* findItem(QObject* root, const QString& name) {
  if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
  for (QObject* child : root->children())
    if (QQuickItem* found = findItem(child, name)) return found;
  if (auto* item = qobject_cast<QQuickItem*>(root))
    for (QQuickItem* child : item->childItems())
      if (QQuickItem* found = findItem(child, name)) return found;
  return nullptr;
}

class CustomHotkeyWindowTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GlobalHotkeyManager::resetForTesting();
    Platform::provide<KeyboardLayout>(layout);
    viewEngine();
    window = std::make_unique<QQuickWindow>();
    window->resize(1000, 900);
    QQmlComponent component(&viewEngine(), QUrl(QStringLiteral("qrc:/Scrivo/CustomHotkeyPage.qml")));
    page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("aiService"), QVariant::fromValue<QObject*>(ai.get())},
         {QStringLiteral("messageBars"), QVariant::fromValue<QObject*>(&bars)}})));
    ASSERT_TRUE(page) << component.errorString().toStdString();
    page->setParentItem(window->contentItem());
    page->setSize(window->size());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    // Reloads still under way end first: their requests belong to this test's stand-in.
    if (page) {
      QObject* controller = page->findChild<QObject*>(QStringLiteral("pageController"));
      waitFor([&] { return !controller || !controller->property("isLoading").toBool(); });
      processEvents(50);
    }
    window->hide();
    page.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->releaseResources();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalHotkeyManager::resetForTesting();
    EngineFixture::TearDown();
  }
  QQuickItem* item(const QString& name) { return findItem(window->contentItem(), name); }
  // Popups are objects, not items.
  bool popupOpen(const QString& name) {
    QObject* popup = page->findChild<QObject*>(name);
    return popup && popup->property("opened").toBool();
  }
  bool popupShown(const QString& name) {
    QObject* popup = page->findChild<QObject*>(name);
    return popup && popup->property("visible").toBool();
  }
  bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      advanceWhileWaiting(5);
    }
    return condition();
  }
  void click(const QString& name) {
    QQuickItem* target = nullptr;
    ASSERT_TRUE(waitFor([&] { return (target = item(name)) && target->isVisible() && target->width() > 0; })) << name.toStdString();
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    // Sent directly: QTest's mouse helpers assume a QApplication.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, centre, centre, window->mapToGlobal(centre), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window.get(), &event);
    }
    processEvents(20);
  }
  void press(quint16 usage) {
    auto down = layout->event(QEvent::KeyPress, usage);
    QCoreApplication::sendEvent(window.get(), down.get());
  }
  QString textOf(const QString& name) {
    QQuickItem* target = item(name);
    return target ? target->property("text").toString() : QStringLiteral("<missing>");
  }
  void screenshot(const QString& name) {
    const QString dir = qEnvironmentVariable("SCRIVO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window->grabWindow().save(dir + u'/' + name + QStringLiteral(".png"));
  }

  std::shared_ptr<FakeKeyboardLayout> layout = std::make_shared<FakeKeyboardLayout>();
  MessageBars bars;
  std::unique_ptr<QQuickWindow> window;
  std::unique_ptr<QQuickItem> page;
};

TEST_F(CustomHotkeyWindowTest, TheScreenShowsTheListsAndCreatesAHotkeyRecordedInTheEditor) {
  data().hotkeys = {Json{{"id", 1}, {"name", "<img src=x>"}, {"key_combination", "ctrl+alt+k"}, {"is_active", true}, {"usage_count", 4}},
                    Json{{"id", 2}, {"name", "Off"}, {"key_combination", "ctrl+alt+l"}, {"is_active", false}},
                    Json{{"id", 3}, {"is_active", "1"}}};
  ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("stat_total")) == QStringLiteral("3"); }));
  EXPECT_EQ(textOf(QStringLiteral("stat_active")), QStringLiteral("2"));
  EXPECT_EQ(textOf(QStringLiteral("stat_inactive")), QStringLiteral("1"));
  EXPECT_EQ(textOf(QStringLiteral("stat_default")), QStringLiteral("5"));
  ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("hotkeyTile_3")) != nullptr; }));
  EXPECT_FALSE(item(QStringLiteral("emptyState"))->isVisible());
  screenshot(QStringLiteral("hotkeys-tiles"));

  click(QStringLiteral("createNewButton"));
  ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("hotkeyEditorDialog")) != nullptr || item(QStringLiteral("nameField")); }));
  click(QStringLiteral("templateChip_Shorten"));
  EXPECT_EQ(textOf(QStringLiteral("nameField")), QStringLiteral("Shorten"));
  click(QStringLiteral("recordButton"));
  EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 1);
  for (quint16 usage : {quint16(0xE0), quint16(0xE2), quint16(0x0D)}) press(usage);  // Control, Alt, J
  EXPECT_EQ(textOf(QStringLiteral("keyComboField")), QStringLiteral("ctrl+alt+j"));
  screenshot(QStringLiteral("hotkeys-editor-recording"));
  click(QStringLiteral("recordButton"));  // Stop
  EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 0);

  server->clearLog();
  server->delayNext(QStringLiteral("/api/hotkeys"), 1000);
  click(QStringLiteral("editorSaveButton"));
  click(QStringLiteral("editorSaveButton"));
  ASSERT_TRUE(waitFor([&] { return bars.text() == QStringLiteral("Custom hotkey created successfully!"); })) << bars.text().toStdString();
  int posts = 0;
  for (const auto& request : server->requestsTo(QStringLiteral("/api/hotkeys"))) posts += request.method == "POST" ? 1 : 0;
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(lastBody(QStringLiteral("/api/hotkeys"))["key_combination"], "ctrl+alt+j");
  EXPECT_TRUE(waitFor([&] { return textOf(QStringLiteral("stat_total")) == QStringLiteral("4"); }));
  EXPECT_FALSE(item(QStringLiteral("nameField")) && item(QStringLiteral("nameField"))->isVisible());
}

TEST_F(CustomHotkeyWindowTest, AnEmptyListShowsTheEmptyStateAndAnInvalidComboTheErrorDialog) {
  ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("stat_default")) == QStringLiteral("5"); }));
  ASSERT_TRUE(item(QStringLiteral("emptyState")));
  EXPECT_TRUE(item(QStringLiteral("emptyState"))->isVisible());
  screenshot(QStringLiteral("hotkeys-empty"));
  if (!qEnvironmentVariableIsEmpty("SCRIVO_SCREENSHOT_DIR")) {
    themeSlot()->setFallbackMode(ThemeService::ThemeMode::Dark);
    themeSlot()->refresh();
    processEvents(100);
    screenshot(QStringLiteral("hotkeys-empty-dark"));
    themeSlot()->setFallbackMode(ThemeService::ThemeMode::Light);
    themeSlot()->refresh();
    processEvents(50);
  }
  click(QStringLiteral("createFirstButton"));
  click(QStringLiteral("templateChip_Warm reply"));
  click(QStringLiteral("recordButton"));
  press(0xE0);
  press(0x39);  // Control, Caps Lock
  click(QStringLiteral("editorSaveButton"));
  ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("errorMessage")) && item(QStringLiteral("errorMessage"))->isVisible(); }));
  EXPECT_TRUE(textOf(QStringLiteral("errorMessage")).startsWith(QStringLiteral("Add a letter, number, or function key")));
  for (const auto& request : server->requestsTo(QStringLiteral("/api/hotkeys"))) EXPECT_NE(request.method, "POST");
  EXPECT_EQ(textOf(QStringLiteral("nameField")), QStringLiteral("Warm reply"));

  // OK closes the error over the editor, which keeps its input; Cancel closes the editor.
  click(QStringLiteral("errorOkButton"));
  EXPECT_TRUE(waitFor([&] { return !item(QStringLiteral("errorMessage")) || !item(QStringLiteral("errorMessage"))->isVisible(); }));
  EXPECT_EQ(textOf(QStringLiteral("keyComboField")), QStringLiteral("ctrl"));
  click(QStringLiteral("editorCancelButton"));
  EXPECT_TRUE(waitFor([&] { return !item(QStringLiteral("nameField")); }));
  for (const auto& request : server->requestsTo(QStringLiteral("/api/hotkeys"))) EXPECT_NE(request.method, "POST");
}

TEST_F(CustomHotkeyWindowTest, DeleteAsksFirstAndCancelSendsNothing) {
  data().hotkeys = {Json{{"id", 5}, {"name", "Fix"}, {"key_combination", "ctrl+alt+k"}, {"is_active", true}}};
  ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("hotkeyTile_5")) != nullptr; }));
  auto deletes = [&] {
    int count = 0;
    for (const auto& request : server->requestsTo(QStringLiteral("/api/hotkeys/5"))) count += request.method == "DELETE" ? 1 : 0;
    return count;
  };
  click(QStringLiteral("deleteButton"));
  ASSERT_TRUE(waitFor([&] { return popupOpen(QStringLiteral("deleteDialog")); }));
  click(QStringLiteral("deleteCancelButton"));
  EXPECT_TRUE(waitFor([&] { return !popupShown(QStringLiteral("deleteDialog")); }));
  EXPECT_EQ(deletes(), 0);

  click(QStringLiteral("deleteButton"));
  ASSERT_TRUE(waitFor([&] { return popupOpen(QStringLiteral("deleteDialog")); }));
  server->delayNext(QStringLiteral("/api/hotkeys/5"), 500);
  click(QStringLiteral("deleteConfirmButton"));
  // Closed before the answer came.
  EXPECT_FALSE(popupOpen(QStringLiteral("deleteDialog")));
  ASSERT_TRUE(waitFor([&] { return bars.text() == QStringLiteral("Custom hotkey deleted successfully"); })) << bars.text().toStdString();
  EXPECT_EQ(deletes(), 1);
  EXPECT_TRUE(waitFor([&] { return item(QStringLiteral("emptyState")) && item(QStringLiteral("emptyState"))->isVisible(); }));
}

}  // namespace
}  // namespace scrivo
