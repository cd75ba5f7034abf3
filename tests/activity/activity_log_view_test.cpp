// The activity log's real view in a real window, with its real controller and the AI service
// client against the stand-in: controls found by objectName, keys and clicks through QTest, the
// texts on screen and the requests the stand-in received. Screenshots go to $SCRIVO_BUILD_DIR/looks.
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimeZone>
#include <ctime>

#include "config/theme_controller.h"
#include "engine_ai/engine_fixture.h"
#include "fakes/fake_desktop.h"
#include "fakes/test_platform.h"
#include "l10n/app_localizations.h"
#include "routes_engine.h"
#include "routes_stats.h"
#include "services/message_bars.h"
#include "ui/analytics/activity_log_controller.h"
#include "ui/design_system/design_system_types.h"
#include "ui/design_system/icon_font.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {
const QString kHistory = QStringLiteral("/api/ai/history");
const QString kEmail = QStringLiteral("ada@example.com");

ThemeController& theme() {
  static ThemeController* controller = [] {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto* made = new ThemeController;  // lives as long as the registered singleton
    made->setFallbackMode(ThemeService::ThemeMode::Light);
    registerDesignSystemQmlTypes(made, new WindowActions);
    loadIconFont();
    const char* uri = "Scrivo.Analytics";
    qmlRegisterType<ActivityLogController>(uri, 1, 0, "ActivityLogController");
    qmlRegisterType<DateRangeSelection>(uri, 1, 0, "DateRangeSelection");
    qmlRegisterUncreatableType<ActivityListModel>(uri, 1, 0, "ActivityListModel", QStringLiteral("From the controller"));
    return made;
  }();
  return *controller;
}

// One engine for the program: the design system's singletons serve one engine only.
QQmlEngine*& engineSlot() {
  static QQmlEngine* engine = nullptr;
  return engine;
}
QQmlEngine& qmlEngine() {
  theme();
  if (!engineSlot()) engineSlot() = new QQmlEngine;
  return *engineSlot();
}
class EngineTeardown : public ::testing::Environment {
 public:
  void TearDown() override {
    delete engineSlot();
    engineSlot() = nullptr;
  }
};
[[maybe_unused]] ::testing::Environment* const kTeardown = ::testing::AddGlobalTestEnvironment(new EngineTeardown);

// The page as the main window holds it: over the page the window's message bar host.
const QByteArray kHarness = R"(
import QtQuick
import Scrivo.DesignSystem
import "../design_system"
Rectangle {
    id: root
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

class ZoneGuard {
 public:
  explicit ZoneGuard(const char* zone) : previous_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~ZoneGuard() {
    if (had_)
      qputenv("TZ", previous_);
    else
      qunsetenv("TZ");
    tzset();
  }

 private:
  QByteArray previous_;
  bool had_;
};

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
    QQmlComponent component(&qmlEngine());
    component.setData(kHarness, QUrl(QStringLiteral("qrc:/ui/analytics/ActivityLogHarness.qml")));
    QObject* made = component.createWithInitialProperties(
        {{"aiService", QVariant::fromValue<QObject*>(ai.get())},
         {"bars", QVariant::fromValue<QObject*>(bars.get())},
         {"mirrored", mirrored}});
    ASSERT_TRUE(made) << component.errorString().toStdString();
    root.reset(qobject_cast<QQuickItem*>(made));
    root->setParentItem(window->contentItem());
    root->setSize(window->size());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    settle();
  }
  void closeView() {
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
  // Runs the event loop until the page has no request out; the manual clock stays.
  void settle() {
    ASSERT_TRUE(waitUntil([&] { return item("page") && !controller()->isLoading(); }, 15000)) << log.joined().toStdString();
    processEvents(60);
  }
  bool waitForText(const QString& name, const QString& text) {
    return waitUntil([&] { return textOf(name) == text; }, 10000);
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

TEST_F(ActivityLogView, PagesRowsAndTheDetailsSheet) {
  standin::fillHistory(*server, kEmail, 43, QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC), 3600,
                       {QStringLiteral("rewrite"), QStringLiteral("email_reply")});
  addRecord(QDateTime(QDate(2024, 3, 5), QTime(13, 7), Qt::UTC), QStringLiteral("Translate"), QStringLiteral("custom_hotkey"),
            QStringLiteral("   \n  "), QStringLiteral("  Untrimmed answer\n"));
  addRecord(QDateTime(QDate(2024, 3, 6), QTime(9, 0), Qt::UTC), QStringLiteral("rewrite"), QStringLiteral("text_transformation"),
            QStringLiteral("A long request that goes on. ").repeated(40), QStringLiteral("Short"));
  openView();
  EXPECT_EQ(textOf("titleText"), "History");
  EXPECT_EQ(textOf("countLine"), "20 / 45");
  EXPECT_EQ(textOf("dateRangeLabel"), "Any date");
  ASSERT_TRUE(item("loadMoreButton"));
  EXPECT_EQ(queries().size(), 1);
  // The newest two records come first.
  QQuickItem* longRow = item("activityRow_0");
  ASSERT_TRUE(longRow);
  EXPECT_EQ(find(longRow, "rowTitle")->property("text").toString(), "Used \"rewrite\"");
  QQuickItem* preview = find(longRow, "rowPreview");
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->property("lineCount").toInt(), 2);
  EXPECT_TRUE(preview->property("truncated").toBool());
  QQuickItem* blankRow = item("activityRow_1");
  ASSERT_TRUE(blankRow);
  EXPECT_EQ(find(blankRow, "rowTitle")->property("text").toString(), "Used \"Translate\"");
  EXPECT_EQ(find(blankRow, "rowPreview"), nullptr) << "a blank request shows a preview line";
  screenshot(QStringLiteral("list-light"));

  // The sheet of the blank request: "—", no copy of the request, the answer copied as received.
  click(blankRow);
  ASSERT_TRUE(waitUntil([&] { return item("requestText") != nullptr; }));
  processEvents(400);
  EXPECT_EQ(textOf("detailsTitle"), "Used \"Translate\"");
  EXPECT_EQ(textOf("requestText"), "—");
  EXPECT_EQ(textOf("responseText"), "  Untrimmed answer\n");
  ASSERT_TRUE(item("copyRequestButton"));
  EXPECT_FALSE(item("copyRequestButton")->isEnabled());
  EXPECT_TRUE(item("copyResponseButton")->isEnabled());
  screenshot(QStringLiteral("sheet-light"));
  click(item("copyResponseButton"));
  EXPECT_EQ(fakeClipboard().text(), QStringLiteral("  Untrimmed answer\n"));
  EXPECT_TRUE(waitForText("messageBarText", "Copied to clipboard"));
  // A tap outside the sheet closes it.
  clickAt(QPointF(450, 100));
  processEvents(400);
  EXPECT_EQ(item("requestText"), nullptr) << "the sheet stayed open";

  // Scrolled to within 320 pixels of its end, the list loads the next page, twice; then the
  // footer is only a gap.
  QQuickItem* list = item("activityList");
  ASSERT_TRUE(list);
  const auto toEnd = [&] {
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height() + list->property("originY").toReal());
    settle();
  };
  toEnd();
  EXPECT_EQ(textOf("countLine"), "40 / 45");
  toEnd();
  EXPECT_EQ(textOf("countLine"), "45 / 45");
  EXPECT_EQ(item("loadMoreButton"), nullptr);
  QList<int> pages;
  for (const auto& query : queries()) pages.append(query.page);
  EXPECT_EQ(pages, (QList<int>{1, 2, 3}));

  theme().setFallbackMode(ThemeService::ThemeMode::Dark);
  list->setProperty("contentY", list->property("originY"));
  screenshot(QStringLiteral("list-dark"));
  click(item("activityRow_1"));
  processEvents(400);
  screenshot(QStringLiteral("sheet-dark"));
}

TEST_F(ActivityLogView, TypingAFailureAndLoadMore) {
  server->failNext(kHistory, 500, standin::Json{{"message", "Boom"}});
  addRecord(QDateTime::currentDateTimeUtc(), QStringLiteral("rewrite"), QStringLiteral("text_transformation"),
            QStringLiteral("about c++ & x"), QStringLiteral("out"));
  openView();
  EXPECT_TRUE(waitForText("messageBarText", "Failed to load activity history: Exception: Boom"));
  EXPECT_EQ(textOf("countLine"), "0 results");
  ASSERT_TRUE(item("loadMoreButton"));
  click(item("loadMoreButton"));
  settle();
  ASSERT_EQ(server->requestsTo(kHistory).size(), 2);
  EXPECT_EQ(server->requestsTo(kHistory).last().query, "page=1&limit=20");
  EXPECT_EQ(textOf("countLine"), "1 / 1");

  click(item("searchField"));
  for (const QChar ch : QStringLiteral("c++ & x")) {
    key(ch == QLatin1Char(' ') ? Qt::Key_Space : ch == QLatin1Char('+') ? Qt::Key_Plus
        : ch == QLatin1Char('&') ? Qt::Key_Ampersand : Qt::Key_A + (ch.toLower().unicode() - 'a'), QString(ch));
    fakeClock().advance(100);
  }
  processEvents(50);
  EXPECT_EQ(queries().size(), 1);
  fakeClock().advance(250);
  settle();
  ASSERT_EQ(queries().size(), 2);
  EXPECT_EQ(server->requestsTo(kHistory).last().query, "page=1&limit=20&q=c%2B%2B+%26+x");
  EXPECT_EQ(queries().last().q, "c++ & x");
  ASSERT_TRUE(item("searchClearButton"));
  click(item("searchClearButton"));
  EXPECT_EQ(item("searchField")->property("text").toString(), "");
  fakeClock().advance(350);
  settle();
  ASSERT_EQ(queries().size(), 3);
  EXPECT_TRUE(queries().last().q.isEmpty());
}

TEST_F(ActivityLogView, ChipsAndTheDateRangeDialog) {
  ZoneGuard zone("Europe/Berlin");
  const QTimeZone berlin("Europe/Berlin");
  fakeClock().advance(QDateTime(QDate(2024, 3, 20), QTime(10, 0)).toMSecsSinceEpoch() - fakeClock().nowMs());
  addRecord(QDateTime(QDate(2024, 3, 7), QTime(18, 0), berlin), QStringLiteral("My Hotkey"), QStringLiteral("custom_hotkey"),
            QStringLiteral("Mar 7 evening"), QStringLiteral("out"));
  addRecord(QDateTime(QDate(2024, 3, 8), QTime(0, 0), berlin), QStringLiteral("rewrite"), QStringLiteral("text_transformation"),
            QStringLiteral("Mar 8 midnight"), QStringLiteral("out"));
  openView();
  EXPECT_EQ(textOf("countLine"), "2 / 2");
  click(item("chipCustomHotkey"));
  settle();
  EXPECT_EQ(queries().last().queryType, "custom_hotkey");
  EXPECT_EQ(textOf("countLine"), "1 / 1");
  click(item("chipCustomHotkey"));
  processEvents(100);
  EXPECT_EQ(queries().size(), 2) << "the selected chip reloaded";
  click(item("chipAll"));
  settle();
  EXPECT_EQ(textOf("countLine"), "2 / 2");

  click(item("dateRangeButton"));
  ASSERT_TRUE(waitUntil([&] { return item("monthGrid") != nullptr; }));
  processEvents(300);
  // The last seven days up to today.
  EXPECT_EQ(textOf("rangeSelectionLabel"), "Mar 13 – Mar 20");
  EXPECT_EQ(textOf("monthLabel"), "March 2024");
  screenshot(QStringLiteral("dialog-light"));
  click(item("day_2024-3-1"));
  click(item("day_2024-3-7"));
  EXPECT_EQ(textOf("rangeSelectionLabel"), "Mar 1 – Mar 7");
  click(item("rangeOkButton"));
  settle();
  EXPECT_EQ(textOf("dateRangeLabel"), "Mar 1 – Mar 7");
  EXPECT_EQ(queries().last().startDate, "2024-03-01T00:00:00.000");
  EXPECT_EQ(queries().last().endDate, "2024-03-07T23:59:59.999");
  EXPECT_EQ(textOf("countLine"), "1 / 1");
  EXPECT_EQ(find(item("activityRow_0"), "rowTime")->property("text").toString(), "Mar 7, 18:00");

  // The bounds: nothing before 1 January 2020, nothing after 1 January of next year.
  processEvents(400);
  click(item("dateRangeButton"));
  ASSERT_TRUE(waitUntil([&] { return item("monthGrid") != nullptr; }));
  QObject* dialog = item("monthGrid");
  while (dialog && dialog->objectName() != "dateRangeDialog") dialog = dialog->parent();
  ASSERT_TRUE(dialog);
  processEvents(300);
  dialog->setProperty("shownIndex", 2020 * 12);
  processEvents(100);
  ASSERT_TRUE(item("previousMonthButton")) << textOf("monthLabel").toStdString();
  EXPECT_FALSE(item("previousMonthButton")->isEnabled());
  EXPECT_TRUE(item("day_2020-1-1")->isEnabled());
  dialog->setProperty("shownIndex", 2025 * 12);
  processEvents(100);
  EXPECT_FALSE(item("nextMonthButton")->isEnabled());
  EXPECT_TRUE(item("day_2025-1-1")->isEnabled());
  EXPECT_FALSE(item("day_2025-1-2")->isEnabled());
  click(item("day_2025-1-2"));
  EXPECT_EQ(textOf("rangeSelectionLabel"), "Mar 1 – Mar 7");
  click(item("rangeCancelButton"));
  processEvents(300);
  EXPECT_EQ(textOf("dateRangeLabel"), "Mar 1 – Mar 7");
  EXPECT_EQ(queries().size(), 4);
  click(item("dateRangeClearButton"));
  settle();
  EXPECT_EQ(textOf("dateRangeLabel"), "Any date");
}

TEST_F(ActivityLogView, ArabicMirrorsTheLayout) {
  AppLocalizations::registerFor(&qmlEngine(), std::shared_ptr<const AppLocalizations>(lookupAppLocalizations(QStringLiteral("ar"))));
  standin::fillHistory(*server, kEmail, 5, QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC), 3600,
                       {QStringLiteral("rewrite"), QStringLiteral("My Hotkey")});
  openView(true);
  EXPECT_EQ(textOf("countLine"), "5 / 5");
  EXPECT_EQ(find(item("activityRow_0"), "rowTitle")->property("text").toString(),
            lookupAppLocalizations(QStringLiteral("ar"))->analyticsUsedTransformation(QStringLiteral("rewrite")));
  // Mirrored: the search icon sits at the right end of the field.
  QQuickItem* field = item("searchField");
  QQuickItem* clear = item("chipAll");
  ASSERT_TRUE(field && clear);
  EXPECT_GT(clear->mapToScene(QPointF(0, 0)).x(), window->width() / 2);
  screenshot(QStringLiteral("list-arabic"));
  AppLocalizations::unregisterFor(&qmlEngine());
}

}  // namespace
