#pragma once
// The activity log's real view in a real window over the stand-in, for the view tests and the
// benchmark: controls found by objectName, clicks and keys delivered to the window.
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimeZone>

#include "support/zone_guard.h"
#include "services/theme_controller.h"
#include "engine_ai/engine_fixture.h"
#include "fakes/fake_desktop.h"
#include "fakes/test_platform.h"
#include "l10n/app_localizations.h"
#include "main_backend/frame_schedule.h"
#include "routes_engine.h"
#include "routes_stats.h"
#include "services/message_bars.h"
#include "ui/analytics/activity_log_controller.h"
#include "ui/design_system/design_system_types.h"
#include "ui/design_system/icon_font.h"

namespace scrivo::test {
inline const QString kHistory = QStringLiteral("/api/ai/history");
inline const QString kEmail = QStringLiteral("ada@example.com");

inline ThemeController& theme() {
  static ThemeController* controller = [] {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto* made = new ThemeController;  // lives as long as the registered singleton
    made->setFallbackMode(ThemeService::ThemeMode::Light);
    setDesignSystemTheme(made);
    loadIconFont();
    return made;
  }();
  return *controller;
}

// One engine for the program: the design system's singletons serve one engine only.
inline QQmlEngine*& engineSlot() {
  static QQmlEngine* engine = nullptr;
  return engine;
}
inline QQmlEngine& qmlEngine() {
  theme();
  if (!engineSlot()) {
    engineSlot() = new QQmlEngine;
    prepareQmlEngine(*engineSlot());
  }
  return *engineSlot();
}
// The page as the main window holds it: over the page the window's message bar host.
inline const QByteArray kHarness = R"(
import QtQuick
import QtQuick.Controls.Material
import Scrivo
import Scrivo.DesignSystem
Rectangle {
    id: root
    Material.theme: Theme.current.dark ? Material.Dark : Material.Light
    Material.accent: Theme.current.primary
    property var aiService
    property MessageBars bars
    property bool mirrored: false
    color: Theme.current.scaffoldBackground
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    ActivityLogPage {
        objectName: "page"
        anchors.fill: parent
        aiService: root.aiService
        messageBars: root.bars
    }
    MessageBarHost { anchors.fill: parent; bars: root.bars }
}
)";

class ActivityLogView : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    theme();
    bars = std::make_unique<MessageBars>();
  }
  void TearDown() override {
    closeView();
    bars.reset();
    theme().setFallbackMode(ThemeService::ThemeMode::Light);
    EngineFixture::TearDown();
  }

  void openView(bool mirrored = false) {
    window = std::make_unique<QQuickWindow>();
    window->resize(900, 720);
    // The page starts after this window's first frame, as after the main window's in the program.
    FrameSchedule::expectWindow();
    QQmlComponent component(&qmlEngine());
    component.setData(kHarness, QUrl(QStringLiteral("qrc:/Scrivo/analytics/ActivityLogHarness.qml")));
    ASSERT_EQ(component.status(), QQmlComponent::Ready) << component.errorString().toStdString();
    QObject* made = component.createWithInitialProperties(
        {{"aiService", QVariant::fromValue<QObject*>(ai.get())},
         {"bars", QVariant::fromValue<QObject*>(bars.get())},
         {"mirrored", mirrored}});
    ASSERT_TRUE(made) << component.errorString().toStdString();
    root.reset(qobject_cast<QQuickItem*>(made));
    root->setParentItem(window->contentItem());
    root->setSize(window->size());
    FrameSchedule::setWindow(window.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Started once it asked for its first page: a load that fails at once leaves no other trace between
    // two looks.
    ASSERT_TRUE(waitUntil([&] { return !server->requestsTo(kHistory).isEmpty() || controller()->hasLoadedOnce(); }, WaitClock::Stopped));
    settle();
  }
  void closeView() {
    FrameSchedule::setWindow(nullptr);
    root.reset();
    window.reset();
    processEvents(10);
  }

  ActivityLogController* controller() {
    return item("page")->property("controller").value<ActivityLogController*>();
  }

  static QQuickItem* find(QQuickItem* from, const QString& name) {
    if (from->objectName() == name && from->isVisible()) return from;
    for (QQuickItem* child : from->childItems())
      if (QQuickItem* found = find(child, name)) return found;
    return nullptr;
  }
  // A visible item of that name anywhere in the window, popups included.
  QQuickItem* item(const QString& name) {
    QQuickItem* top = window->contentItem();
    while (top->parentItem()) top = top->parentItem();
    return find(top, name);
  }
  QString textOf(const QString& name) {
    QQuickItem* found = item(name);
    return found ? found->property("text").toString() : QStringLiteral("<none: ") + name + QLatin1Char('>');
  }
  void click(QQuickItem* target) {
    ASSERT_TRUE(target);
    // Delivered to the window as the desktop would (QTest's mouse helpers expect a QApplication
    // when widgets are linked in; this program has a QGuiApplication).
    const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window.get(), &event);
    }
    processEvents(30);
  }
  void clickAt(QPointF at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window.get(), &event);
    }
    processEvents(30);
  }
  void key(int code, const QString& text = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, code, Qt::NoModifier, text);
      QCoreApplication::sendEvent(window.get(), &event);
    }
    processEvents(5);
  }
  // Runs the event loop until the page has no request out and the window has drawn what it shows
  // then (list delegates are made when the window polishes); the manual clock stays.
  void settle() {
    ASSERT_TRUE(waitUntilLoaded([&] { return item("page") ? controller() : nullptr; })) << log.joined().toStdString();
    ASSERT_TRUE(drawn());
  }
  // Waits for a frame drawn after this call.
  ::testing::AssertionResult drawn() {
    bool swapped = false;
    const auto connection = QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window->update();
    const auto result = waitUntil([&] { return swapped; });
    QObject::disconnect(connection);
    return result;
  }
  // Waits until the popup (sheet, dialog) holding the named item has ended its opening transition.
  ::testing::AssertionResult opened(const QString& name) {
    return waitUntil([&] {
      QObject* at = item(name);
      while (at && !at->inherits("QQuickPopup")) at = at->parent();
      return at && at->property("opened").toBool();
    });
  }
  // Waits until the popup holding the named item has closed.
  ::testing::AssertionResult closed(const QString& name) {
    return waitUntil([&] { return item(name) == nullptr; });
  }
  bool waitForText(const QString& name, const QString& text) {
    return waitUntil([&] { return textOf(name) == text; }, WaitClock::Stopped, 10000);
  }
  void screenshot(const QString& name) {
    if (!qEnvironmentVariableIsSet("SCRIVO_BUILD_DIR")) return;
    processEvents(300);
    const QString dir = qEnvironmentVariable("SCRIVO_BUILD_DIR") + QStringLiteral("/looks");
    QDir().mkpath(dir);
    window->grabWindow().save(dir + QStringLiteral("/activity-") + name + QStringLiteral(".png"));
  }
  QList<standin::EngineState::HistoryQuery> queries() { return engine_().historyQueries; }
  standin::EngineState& engine_() { return server->state<standin::EngineState>(); }
  void addRecord(const QDateTime& at, const QString& type, const QString& queryType, const QString& input,
                 const QString& output) {
    data().history.append(standin::EngineState::HistoryEntry{engine_().nextHistoryId++, at.toUTC(), type, queryType, input, output});
  }

  std::unique_ptr<MessageBars> bars;
  std::unique_ptr<QQuickWindow> window;
  std::unique_ptr<QQuickItem> root;
};

}  // namespace scrivo::test
