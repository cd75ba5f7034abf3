// The activity log's real view in a real window, with its real controller and the AI service
// client against the stand-in: controls found by objectName, keys and clicks, the texts on screen
// and the requests the stand-in received. Screenshots go to $SCRIVO_BUILD_DIR/looks.
#include "analytics/activity_view_fixture.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {
class EngineTeardown : public ::testing::Environment {
 public:
  void TearDown() override {
    delete engineSlot();
    engineSlot() = nullptr;
  }
};
[[maybe_unused]] ::testing::Environment* const kTeardown = ::testing::AddGlobalTestEnvironment(new EngineTeardown);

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
  ASSERT_TRUE(opened("requestText"));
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
  EXPECT_TRUE(closed("requestText")) << "the sheet stayed open";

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
  ASSERT_TRUE(opened("requestText"));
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
  ASSERT_TRUE(opened("monthGrid"));
  // The last seven days up to today.
  EXPECT_EQ(textOf("rangeSelectionLabel"), "Mar 13 – Mar 20");
  EXPECT_EQ(textOf("monthLabel"), "March 2024");
  screenshot(QStringLiteral("dialog-light"));
  theme().setFallbackMode(ThemeService::ThemeMode::Dark);
  screenshot(QStringLiteral("dialog-dark"));
  theme().setFallbackMode(ThemeService::ThemeMode::Light);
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
  ASSERT_TRUE(closed("monthGrid"));
  click(item("dateRangeButton"));
  ASSERT_TRUE(opened("monthGrid"));
  QObject* dialog = item("monthGrid");
  while (dialog && dialog->objectName() != "dateRangeDialog") dialog = dialog->parent();
  ASSERT_TRUE(dialog);
  dialog->setProperty("shownIndex", 2020 * 12);
  ASSERT_TRUE(waitForText("monthLabel", "January 2020"));
  ASSERT_TRUE(drawn());
  ASSERT_TRUE(item("previousMonthButton")) << textOf("monthLabel").toStdString();
  EXPECT_FALSE(item("previousMonthButton")->isEnabled());
  EXPECT_TRUE(item("day_2020-1-1")->isEnabled());
  dialog->setProperty("shownIndex", 2025 * 12);
  ASSERT_TRUE(waitForText("monthLabel", "January 2025"));
  ASSERT_TRUE(drawn());
  EXPECT_FALSE(item("nextMonthButton")->isEnabled());
  EXPECT_TRUE(item("day_2025-1-1")->isEnabled());
  EXPECT_FALSE(item("day_2025-1-2")->isEnabled());
  click(item("day_2025-1-2"));
  EXPECT_EQ(textOf("rangeSelectionLabel"), "Mar 1 – Mar 7");
  click(item("rangeCancelButton"));
  ASSERT_TRUE(closed("monthGrid"));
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
  click(item("activityRow_0"));
  ASSERT_TRUE(opened("requestText"));
  screenshot(QStringLiteral("sheet-arabic"));
  clickAt(QPointF(450, 100));
  ASSERT_TRUE(closed("requestText"));
  click(item("dateRangeButton"));
  ASSERT_TRUE(opened("monthGrid"));
  screenshot(QStringLiteral("dialog-arabic"));
  AppLocalizations::unregisterFor(&qmlEngine());
}

}  // namespace
