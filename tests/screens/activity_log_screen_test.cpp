// The activity log in the real main window, opened by its route, with the program's own AI service
// client against the stand-in: controls found by objectName, keys and clicks, the texts on screen
// and the requests the stand-in received. Screenshots go to $SCRIVO_BUILD_DIR/looks.
#include <QDir>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

#include "l10n/app_localizations.h"
#include "platform/platform.h"
#include "qt_clipboard.h"
#include "routes_engine.h"
#include "routes_stats.h"
#include "support/screen_fixture.h"
#include "ui/analytics/activity_log_controller.h"

namespace scrivo::test {
namespace {

const QString kHistory = QStringLiteral("/api/ai/history");
const QString kEmail = QStringLiteral("ada@example.com");

class ActivityLogScreen : public ScreenFixture {
 protected:
  // Signs in, lets the home page ask for its own recent records first, runs `beforeOpening`, and
  // opens the log until its first page has been answered.
  void openLog(const std::function<void()>& beforeOpening = {}) {
    startSignedIn(kEmail, {900, 720});
    waitUntil([&] { return !server->requestsTo(kHistory).isEmpty(); }, WaitClock::RunDue, 3000);
    if (beforeOpening) beforeOpening();
    ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/activity")));
    ASSERT_TRUE(waitUntil([&] { return visible("activityLogPage") != nullptr && !logRequests().isEmpty(); }, WaitClock::RunDue))
        << log.joined().toStdString();
    settle();
  }
  // The log's own requests (pages of 20), not the home page's.
  QList<standin::LoggedRequest> logRequests() const {
    QList<standin::LoggedRequest> pages;
    for (const auto& request : server->requestsTo(kHistory))
      if (request.query.contains(QStringLiteral("limit=20"))) pages.append(request);
    return pages;
  }
  ActivityLogController* controller() {
    QQuickItem* page = visible("activityLogPage");
    return page ? page->property("controller").value<ActivityLogController*>() : nullptr;
  }
  // The page has no request out and its list shows what came; the manual clock stays where it is.
  void settle() {
    ASSERT_TRUE(waitUntilLoaded([&] { return controller(); })) << log.joined().toStdString();
    if (QQuickItem* list = visible("activityList")) list->ensurePolished();
  }

  QString textOf(const QString& name) const {
    QQuickItem* found = visible(name);
    return found ? found->property("text").toString() : QStringLiteral("<none: ") + name + QLatin1Char('>');
  }
  bool waitForTextOf(const QString& name, const QString& text) {
    return waitUntil([&] { return textOf(name) == text; }, WaitClock::Stopped, 10000);
  }
  void clickAt(QPointF at) {
    waitForTransitions();
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    processEvents();
  }
  void tap(QQuickItem* target) { click(target); }
  void shoot(const QString& name) {
    const QString dir = QDir(qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath())).filePath(QStringLiteral("looks"));
    QDir().mkpath(dir);
    EXPECT_TRUE(saveScreenshot(dir + QStringLiteral("/activity-") + name + QStringLiteral(".png")));
  }

  standin::EngineState& engine() { return server->state<standin::EngineState>(); }
  QList<standin::EngineState::HistoryQuery> queries() {
    QList<standin::EngineState::HistoryQuery> pages;
    for (const auto& query : engine().historyQueries)
      if (query.limit == 20) pages.append(query);
    return pages;
  }
  void addRecord(const QDateTime& at, const QString& type, const QString& queryType, const QString& input,
                 const QString& output) {
    engine().of(kEmail).history.append(
        standin::EngineState::HistoryEntry{engine().nextHistoryId++, at.toUTC(), type, queryType, input, output});
  }
};

}  // namespace

// What the rows and the sheet show is the view's own test (analytics/activity_log_view_test.cpp);
// here the log is opened by its route in the main window and the copy reaches the desktop.
TEST_F(ActivityLogScreen, PagesAndCopiesAnAnswerToTheDesktopsClipboard) {
  // The copy goes to the real CLIPBOARD selection, read back by another X client.
  Platform::provide<Clipboard>(std::make_shared<linux_platform::QtClipboard>());
  standin::fillHistory(*server, kEmail, 43, QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC), 3600,
                       {QStringLiteral("rewrite"), QStringLiteral("email_reply")});
  addRecord(QDateTime(QDate(2024, 3, 5), QTime(13, 7), Qt::UTC), QStringLiteral("Translate"), QStringLiteral("custom_hotkey"),
            QStringLiteral("   \n  "), QStringLiteral("  Untrimmed answer\n"));
  addRecord(QDateTime(QDate(2024, 3, 6), QTime(9, 0), Qt::UTC), QStringLiteral("rewrite"), QStringLiteral("text_transformation"),
            QStringLiteral("A long request that goes on. ").repeated(40), QStringLiteral("Short"));
  openLog();
  EXPECT_EQ(textOf("countLine"), "20 / 45");
  shoot(QStringLiteral("list-light"));

  // The second row is the record answered "  Untrimmed answer\n".
  QQuickItem* row = visible("activityRow_1");
  ASSERT_TRUE(row);
  tap(row);
  ASSERT_TRUE(waitUntil([&] { return visible("requestText") != nullptr; }));
  shoot(QStringLiteral("sheet-light"));
  tap(visible("copyResponseButton"));
  // The bar comes once the copy is made.
  EXPECT_TRUE(waitForText(QStringLiteral("Copied to clipboard")));
  EXPECT_EQ(QString::fromUtf8(clipboardAsOtherClientsSeeIt()), QStringLiteral("  Untrimmed answer\n"));
  // A tap outside the sheet closes it.
  clickAt(QPointF(450, 100));
  EXPECT_TRUE(waitUntil([&] { return visible("requestText") == nullptr; })) << "the sheet stayed open";

  // Scrolled to within 320 pixels of its end, the list loads the next page, twice; then the
  // footer is only a gap.
  QQuickItem* list = visible("activityList");
  ASSERT_TRUE(list);
  const auto toEnd = [&] {
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height() + list->property("originY").toReal());
  };
  toEnd();
  EXPECT_TRUE(waitForTextOf("countLine", "40 / 45")) << textOf("countLine").toStdString();
  settle();
  toEnd();
  EXPECT_TRUE(waitForTextOf("countLine", "45 / 45")) << textOf("countLine").toStdString();
  settle();
  EXPECT_EQ(visible("loadMoreButton"), nullptr);
  QList<int> pages;
  for (const auto& query : queries()) pages.append(query.page);
  EXPECT_EQ(pages, (QList<int>{1, 2, 3}));

  setDark(true);
  list->setProperty("contentY", list->property("originY"));
  shoot(QStringLiteral("list-dark"));
  tap(visible("activityRow_1"));
  EXPECT_TRUE(waitUntil([&] { return visible("requestText") != nullptr; }));
  shoot(QStringLiteral("sheet-dark"));
}

}  // namespace scrivo::test
