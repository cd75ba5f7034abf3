// The activity log's rules without a window: its controller against the stand-in through the real
// AI service client, the manual clock for the search pause. Pages, the search text as the stand-in
// decodes it, late answers, the date range, failures and the readers of odd replies.
#include <QTimeZone>
#include <cstdlib>

#include "support/zone_guard.h"
#include "engine_ai/engine_fixture.h"
#include "fakes/fake_desktop.h"
#include "fakes/test_platform.h"
#include "l10n/app_localizations.h"
#include "routes_engine.h"
#include "routes_stats.h"
#include "services/message_bars.h"
#include "ui/analytics/activity_log_controller.h"
#include "utils/detached_task.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {
const QString kHistory = QStringLiteral("/api/ai/history");
const QString kEmail = QStringLiteral("ada@example.com");

class ActivityLogTest : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    bars = std::make_unique<MessageBars>();
    controller = std::make_unique<ActivityLogController>();
    controller->setAiService(ai.get());
    controller->setMessageBars(bars.get());
  }
  void TearDown() override {
    controller.reset();
    bars.reset();
    EngineFixture::TearDown();
  }

  // `count` records, one a minute, the newest last; types cycle through `types`.
  void seed(int count, QStringList types = {QStringLiteral("rewrite")}) {
    standin::fillHistory(*server, kEmail, count, QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC), 60, types);
  }
  void addRecord(const QDateTime& at, const QString& type, const QString& queryType, const QString& input,
                 const QString& output) {
    data().history.append(standin::EngineState::HistoryEntry{engine().nextHistoryId++, at.toUTC(), type, queryType, input, output});
  }

  void startAndSettle() {
    controller->start();
    ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  }
  // Keys into the search field, `gapMs` apart on the manual clock.
  void type(const QString& text, qint64 gapMs = 100) {
    QString field;
    for (const QChar ch : text) {
      field += ch;
      controller->searchChanged(field);
      fakeClock().advance(gapMs);
    }
  }

  QList<standin::EngineState::HistoryQuery> queries() { return engine().historyQueries; }
  QStringList rawQueries() {
    QStringList all;
    for (const auto& request : server->requestsTo(kHistory)) all.append(request.query);
    return all;
  }
  QStringList titles() {
    QStringList all;
    for (int i = 0; i < controller->model()->rowCount(); ++i) all.append(controller->model()->rowAt(i).title);
    return all;
  }

  std::unique_ptr<MessageBars> bars;
  std::unique_ptr<ActivityLogController> controller;
};

// ---- search ----

TEST_F(ActivityLogTest, TypingSendsOneExactSearchAfterThePause) {
  addRecord(QDateTime::currentDateTimeUtc(), QStringLiteral("rewrite"), QStringLiteral("text_transformation"),
            QStringLiteral("about c++ & x here"), QStringLiteral("out"));
  addRecord(QDateTime::currentDateTimeUtc(), QStringLiteral("summarize"), QStringLiteral("text_transformation"),
            QStringLiteral("nothing to see"), QStringLiteral("out"));
  startAndSettle();
  ASSERT_EQ(controller->countText(), "2 / 2");

  type(QStringLiteral("c++ & x"));
  // 100 ms after the last key: still within the pause, nothing sent.
  holdStill(30);
  EXPECT_EQ(rawQueries().size(), 1);
  fakeClock().advance(249);
  holdStill(30);
  EXPECT_EQ(rawQueries().size(), 1) << "sent before 350 ms had passed since the last key";
  fakeClock().advance(1);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  ASSERT_EQ(rawQueries().size(), 2);
  EXPECT_EQ(rawQueries().last(), "page=1&limit=20&q=c%2B%2B+%26+x");
  EXPECT_EQ(queries().last().q, "c++ & x");
  EXPECT_EQ(controller->searchQuery(), "c++ & x");
  EXPECT_EQ(controller->countText(), "1 / 1");

  // A trailing blank leaves the trimmed text as it is: no request.
  type(QStringLiteral("c++ & x "), 0);
  fakeClock().advance(1000);
  holdStill(50);
  EXPECT_EQ(rawQueries().size(), 2);

  // The clear button empties the field: the reload without "q" follows 350 ms later.
  controller->searchChanged(QString());
  fakeClock().advance(349);
  holdStill(30);
  EXPECT_EQ(rawQueries().size(), 2);
  fakeClock().advance(1);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  ASSERT_EQ(rawQueries().size(), 3);
  EXPECT_EQ(rawQueries().last(), "page=1&limit=20");
  EXPECT_EQ(controller->countText(), "2 / 2");
}

TEST_F(ActivityLogTest, SearchTextsGoOutExactly) {
  const QString arabic = QStringLiteral("مرحبا بالعالم + 100%");
  QString longText;
  for (int i = 0; i < 10000; ++i) longText += QChar(u"aé &=+#?/"[i % 9]);
  const struct {
    QString typed;
    QString decoded;
  } cases[] = {
      {arabic, arabic},
      {longText, longText.trimmed()},
      {QStringLiteral("  mail\t"), QStringLiteral("mail")},
      {QStringLiteral("😀 emoji"), QStringLiteral("😀 emoji")},
  };
  startAndSettle();
  for (const auto& c : cases) {
    controller->searchChanged(QStringLiteral("reset"));
    fakeClock().advance(350);
    ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
    controller->searchChanged(c.typed);
    fakeClock().advance(350);
    ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
    EXPECT_EQ(queries().last().q, c.decoded) << c.typed.left(40).toStdString();
    EXPECT_EQ(controller->searchQuery(), c.decoded);
  }
}

// ---- pages ----

TEST_F(ActivityLogTest, PagesFollowEachOtherUntilTheLast) {
  seed(45);
  controller->start();
  EXPECT_EQ(controller->listState(), "loading");
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(controller->countText(), "20 / 45");
  EXPECT_TRUE(controller->hasMore());
  EXPECT_EQ(controller->listState(), "list");
  // Far from the end the trigger does nothing; within 320 pixels it loads the next page.
  controller->scrolled(100, 1000);
  holdStill(50);
  EXPECT_EQ(queries().size(), 1);
  controller->scrolled(680, 1000);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(controller->countText(), "40 / 45");
  controller->loadMore();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(controller->countText(), "45 / 45");
  EXPECT_FALSE(controller->hasMore());
  EXPECT_EQ(controller->currentPage(), 3);
  controller->scrolled(1000, 1000);
  controller->loadMore();
  holdStill(100);
  QList<int> pages;
  for (const auto& query : queries()) pages.append(query.page);
  EXPECT_EQ(pages, (QList<int>{1, 2, 3}));
  // Newest first, as the backend sends them.
  EXPECT_EQ(controller->model()->rowAt(0).preview, "Request 45");
  EXPECT_EQ(controller->model()->rowAt(44).preview, "Request 1");
}

TEST_F(ActivityLogTest, NoRecordsShowTheEmptyState) {
  startAndSettle();
  EXPECT_EQ(controller->listState(), "empty");
  EXPECT_EQ(controller->emptyText(), "No activity yet for this period.");
  EXPECT_EQ(controller->countText(), "0 / 0");
  EXPECT_FALSE(controller->hasMore());
}

TEST_F(ActivityLogTest, ChipsReloadOnlyOnAChange) {
  seed(6, {QStringLiteral("rewrite"), QStringLiteral("My Hotkey")});
  startAndSettle();
  controller->selectFilter(QStringLiteral("text_transformation"));
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(controller->countText(), "3 / 3");
  controller->selectFilter(QStringLiteral("text_transformation"));
  holdStill(50);
  EXPECT_EQ(queries().size(), 2) << "the selected chip reloaded";
  controller->selectFilter(QString());
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  ASSERT_EQ(queries().size(), 3);
  EXPECT_EQ(rawQueries().last(), "page=1&limit=20");
  EXPECT_EQ(controller->countText(), "6 / 6");
}

// ---- late answers ----

TEST_F(ActivityLogTest, ALateAnswerOfAnOlderQueryChangesNothing) {
  seed(30, {QStringLiteral("rewrite"), QStringLiteral("My Hotkey"), QStringLiteral("summarize")});
  server->holdNext(kHistory);
  controller->start();
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 1; }));
  controller->selectFilter(QStringLiteral("custom_hotkey"));
  // The custom page arrives first; the late page of all records comes after it.
  ASSERT_TRUE(waitUntil([&] { return !controller->isLoading(); }));
  EXPECT_EQ(controller->countText(), "10 / 10");
  server->releaseHeld();
  ASSERT_TRUE(waitUntilBackgroundTasksEnd());
  EXPECT_EQ(controller->countText(), "10 / 10");
  EXPECT_FALSE(controller->isLoading());
  for (const QString& title : titles()) EXPECT_EQ(title, "Used \"My Hotkey\"");
  EXPECT_EQ(controller->currentPage(), 1);
}

TEST_F(ActivityLogTest, ALateNextPageAfterANewSearchIsDropped) {
  seed(45);
  addRecord(QDateTime::currentDateTimeUtc(), QStringLiteral("explain"), QStringLiteral("text_transformation"),
            QStringLiteral("needle"), QStringLiteral("found"));
  startAndSettle();
  server->holdNext(kHistory);
  controller->loadMore();
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 1; }));
  controller->searchChanged(QStringLiteral("needle"));
  fakeClock().advance(350);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  ASSERT_TRUE(waitUntil([&] { return titles() == QStringList{"Used \"explain\""}; }));
  server->releaseHeld();
  ASSERT_TRUE(waitUntilBackgroundTasksEnd());
  EXPECT_EQ(titles(), QStringList{"Used \"explain\""});
  EXPECT_EQ(controller->countText(), "1 / 1");
  EXPECT_FALSE(controller->hasMore());
  EXPECT_EQ(controller->currentPage(), 1);
}

TEST_F(ActivityLogTest, ClearDropsThePauseAndEveryAnswerStillOut) {
  seed(5);
  server->delayNext(kHistory, 300);
  controller->start();
  controller->searchChanged(QStringLiteral("Request"));
  controller->clear();
  ASSERT_TRUE(waitUntilBackgroundTasksEnd());
  fakeClock().advance(1000);
  holdStill(100);  // a search the clear missed would go out meanwhile
  EXPECT_EQ(queries().size(), 1) << "the search of a cleared screen went out";
  EXPECT_EQ(controller->model()->rowCount(), 0);
  EXPECT_FALSE(controller->isLoading());
  EXPECT_FALSE(controller->hasLoadedOnce());
}

TEST_F(ActivityLogTest, AnAnswerAfterTheScreenClosedIsHarmless) {
  seed(5);
  server->delayNext(kHistory, 200);
  controller->start();
  controller.reset();
  ASSERT_TRUE(waitUntilBackgroundTasksEnd());
  EXPECT_EQ(queries().size(), 1);
}

// ---- date range ----

TEST_F(ActivityLogTest, ARangeSendsItsWholeDaysInLocalTime) {
  ZoneGuard zone("Europe/Berlin");
  const QTimeZone berlin("Europe/Berlin");
  // The dialog's last day is 1 January of next year: now is in 2024.
  fakeClock().advance(QDateTime(QDate(2024, 3, 20), QTime(10, 0)).toMSecsSinceEpoch() - fakeClock().nowMs());
  addRecord(QDateTime(QDate(2024, 2, 29), QTime(23, 59), berlin), QStringLiteral("rewrite"),
            QStringLiteral("text_transformation"), QStringLiteral("Feb 29 late"), QStringLiteral("out"));
  addRecord(QDateTime(QDate(2024, 3, 1), QTime(0, 0), berlin), QStringLiteral("rewrite"),
            QStringLiteral("text_transformation"), QStringLiteral("Mar 1 midnight"), QStringLiteral("out"));
  addRecord(QDateTime(QDate(2024, 3, 7), QTime(18, 0), berlin), QStringLiteral("rewrite"),
            QStringLiteral("text_transformation"), QStringLiteral("Mar 7 evening"), QStringLiteral("out"));
  addRecord(QDateTime(QDate(2024, 3, 8), QTime(0, 0), berlin), QStringLiteral("rewrite"),
            QStringLiteral("text_transformation"), QStringLiteral("Mar 8 midnight"), QStringLiteral("out"));
  startAndSettle();
  EXPECT_EQ(controller->dateRangeLabel(), "Any date");

  controller->applyRange(2024, 3, 1, 2024, 3, 7);
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(controller->dateRangeLabel(), "Mar 1 – Mar 7");
  EXPECT_EQ(queries().last().startDate, "2024-03-01T00:00:00.000");
  EXPECT_EQ(queries().last().endDate, "2024-03-07T23:59:59.999");
  QStringList previews;
  for (int i = 0; i < controller->model()->rowCount(); ++i) previews.append(controller->model()->rowAt(i).preview);
  EXPECT_EQ(previews, (QStringList{"Mar 7 evening", "Mar 1 midnight"}));
  // The row's time is local: 18:00 in Berlin.
  EXPECT_EQ(controller->model()->rowAt(0).time, "Mar 7, 18:00");

  controller->clearRange();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(controller->dateRangeLabel(), "Any date");
  EXPECT_EQ(controller->countText(), "4 / 4");
  EXPECT_TRUE(queries().last().startDate.isEmpty());
  controller->clearRange();
  holdStill(50);
  EXPECT_EQ(queries().size(), 3) << "clearing no range reloaded";
}

TEST_F(ActivityLogTest, TheDialogOpensOnTheLastSevenDaysWithinItsBounds) {
  ZoneGuard zone("Europe/Berlin");
  fakeClock().advance(QDateTime(QDate(2026, 6, 10), QTime(9, 30)).toMSecsSinceEpoch() - fakeClock().nowMs());
  EXPECT_EQ(controller->initialRangeStart(), QDate(2026, 6, 3));
  EXPECT_EQ(controller->initialRangeEnd(), QDate(2026, 6, 10));
  EXPECT_EQ(ActivityLogController::firstSelectableDay(), QDate(2020, 1, 1));
  EXPECT_EQ(controller->lastSelectableDay(), QDate(2027, 1, 1));
  controller->applyRange(QDate(2026, 5, 1), QDate(2026, 5, 3));
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(controller->initialRangeStart(), QDate(2026, 5, 1));
  EXPECT_EQ(controller->initialRangeEnd(), QDate(2026, 5, 3));
}

TEST(DateRangeSelectionTest, ClicksPickStartAndEndWithinTheBounds) {
  DateRangeSelection selection;
  selection.reset(QDate(2026, 6, 3), QDate(2026, 6, 10), QDate(2020, 1, 1), QDate(2027, 1, 1));
  EXPECT_TRUE(selection.complete());
  EXPECT_EQ(selection.label(), "Jun 3 – Jun 10");
  EXPECT_EQ(selection.stateOf(2026, 6, 3), 2);
  EXPECT_EQ(selection.stateOf(2026, 6, 5), 1);
  EXPECT_EQ(selection.stateOf(2026, 6, 11), 0);

  const struct {
    QDate click;
    QDate start;
    QDate end;  // invalid: none yet
  } steps[] = {
      {QDate(2026, 3, 5), QDate(2026, 3, 5), QDate()},             // a complete range starts again
      {QDate(2026, 3, 1), QDate(2026, 3, 1), QDate()},             // before the start: starts again
      {QDate(2026, 3, 7), QDate(2026, 3, 1), QDate(2026, 3, 7)},   // the end
      {QDate(2019, 12, 31), QDate(2026, 3, 1), QDate(2026, 3, 7)}, // before the first day: nothing
      {QDate(2027, 1, 2), QDate(2026, 3, 1), QDate(2026, 3, 7)},   // after the last day: nothing
      {QDate(2027, 1, 1), QDate(2027, 1, 1), QDate()},             // the last day itself
      {QDate(2027, 1, 1), QDate(2027, 1, 1), QDate(2027, 1, 1)},   // a range of one day
  };
  for (const auto& step : steps) {
    selection.click(step.click.year(), step.click.month(), step.click.day());
    EXPECT_EQ(selection.start(), step.start) << step.click.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(selection.end(), step.end) << step.click.toString(Qt::ISODate).toStdString();
  }
  EXPECT_TRUE(selection.selectable(2020, 1, 1));
  EXPECT_FALSE(selection.selectable(2019, 12, 31));
  EXPECT_FALSE(selection.selectable(2027, 1, 2));
  EXPECT_FALSE(selection.selectable(2026, 2, 30));
  // An initial range outside the bounds is held inside them.
  selection.reset(QDate(2019, 5, 1), QDate(2030, 1, 1), QDate(2020, 1, 1), QDate(2027, 1, 1));
  EXPECT_EQ(selection.start(), QDate(2020, 1, 1));
  EXPECT_EQ(selection.end(), QDate(2027, 1, 1));
}

// ---- failures ----

TEST_F(ActivityLogTest, AFailedFirstPageShowsABarAndLoadMoreAsksPageOne) {
  seed(25);
  server->failNext(kHistory, 500, standin::Json{{"message", "Boom"}});
  startAndSettle();
  EXPECT_EQ(bars->text(), "Failed to load activity history: Exception: Boom");
  EXPECT_FALSE(controller->hasLoadedOnce());
  EXPECT_TRUE(controller->hasMore());
  EXPECT_EQ(controller->listState(), "list");
  // The scroll trigger waits for a page of the query.
  controller->scrolled(0, 0);
  holdStill(100);
  EXPECT_EQ(rawQueries().size(), 1);
  controller->loadMore();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  ASSERT_EQ(rawQueries().size(), 2);
  EXPECT_EQ(rawQueries().last(), "page=1&limit=20");
  EXPECT_EQ(controller->countText(), "20 / 25");
  EXPECT_TRUE(controller->hasLoadedOnce());
  fakeClock().advance(4000);
  EXPECT_FALSE(bars->isVisible()) << "the bar stays beyond 4 s";
}

TEST_F(ActivityLogTest, AnExpiredTokenIsRefreshedAndNotResent) {
  seed(3);
  server->failNext(kHistory, 401, standin::Json{{"message", "Unauthorized"}});
  startAndSettle();
  EXPECT_EQ(bars->text(), "Failed to load activity history: Exception: Token expired, please retry");
  EXPECT_EQ(server->requestsTo(kHistory).size(), 1);
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/auth/refresh-token")).size(), 1);
}

TEST_F(ActivityLogTest, AFailedNextPageIsOnlyLoggedAndAskedAgain) {
  seed(45);
  startAndSettle();
  server->failNext(kHistory, 500, standin::Json{{"message", "Boom"}});
  controller->loadMore();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_FALSE(bars->isVisible());
  EXPECT_TRUE(log.joined().contains(QStringLiteral("Exception: Boom")));
  EXPECT_EQ(controller->currentPage(), 1);
  EXPECT_TRUE(controller->hasMore());
  EXPECT_EQ(controller->countText(), "20 / 45");
  controller->loadMore();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(queries().last().page, 2);
  EXPECT_EQ(controller->countText(), "40 / 45");
}

TEST_F(ActivityLogTest, AReloadThatFailsAfterASuccessShowsTheEmptyState) {
  seed(3);
  startAndSettle();
  server->failNext(kHistory, 500, standin::Json{{"message", "Down"}});
  controller->refresh();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(bars->text(), "Failed to load activity history: Exception: Down");
  EXPECT_EQ(controller->listState(), "empty");
  EXPECT_EQ(controller->countText(), "0 results");
}

TEST_F(ActivityLogTest, SignedOutTheFirstPageSaysSo) {
  drive(auth->signOut());
  startAndSettle();
  EXPECT_EQ(bars->text(), "Failed to load activity history: Exception: User not authenticated");
}

// ---- odd replies ----

TEST_F(ActivityLogTest, OddRepliesAreReadSafely) {
  const std::string record = R"({"createdAt":"2024-03-05T14:07:00Z","transformationType":"rewrite","inputText":"x","outputText":"y"})";
  const struct {
    const char* name;
    std::string body;
    bool fails;
    QString count;
    bool hasMore;
    int rows;
  } cases[] = {
      {"page as text", R"({"history":[)" + record + R"(],"pagination":{"page":"1","total":1}})", true, "0 results", true, 0},
      {"page as fraction", R"({"history":[)" + record + R"(],"pagination":{"page":1.5}})", true, "0 results", true, 0},
      {"total as text", R"({"history":[)" + record + R"(],"pagination":{"page":1,"total":"9","hasMore":false}})", false, "1 results", false, 1},
      {"hasMore as text", R"({"history":[)" + record + R"(],"pagination":{"page":1,"total":5,"hasMore":"true"}})", false, "1 / 5", false, 1},
      {"items that are no objects", R"({"history":[1,"a",null,[],)" + record + R"(],"pagination":{"page":1,"total":1}})", false, "1 / 1", false, 1},
      {"more promised, none sent", R"({"history":[],"pagination":{"page":1,"total":30,"hasMore":true}})", false, "0 / 30", false, 0},
      {"history no list", R"({"history":{"a":1}})", true, "0 results", true, 0},
      {"no pagination", R"({"history":[)" + record + R"(]})", false, "1 / 1", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bars->dismiss();
    server->failNextRaw(kHistory, 200, QByteArray::fromStdString(c.body), "application/json");
    controller->refresh();
    ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
    EXPECT_EQ(bars->isVisible(), c.fails) << bars->text().toStdString();
    EXPECT_EQ(controller->countText(), c.count);
    EXPECT_EQ(controller->hasMore(), c.hasMore);
    EXPECT_EQ(controller->model()->rowCount(), c.rows);
    // A page that ends paging does not ask again near the end.
    const auto before = rawQueries().size();
    controller->scrolled(0, 0);
    holdStill(50);
    if (!c.hasMore) {
      EXPECT_EQ(rawQueries().size(), before);
    }
  }
}

TEST_F(ActivityLogTest, AMegabyteRequestIsCutBeforeThePreview) {
  QString huge(1 << 20, QLatin1Char('w'));
  huge.prepend(QStringLiteral("   \n"));
  addRecord(QDateTime::currentDateTimeUtc(), QStringLiteral("rewrite"), QStringLiteral("text_transformation"), huge,
            QStringLiteral("short"));
  startAndSettle();
  ASSERT_EQ(controller->model()->rowCount(), 1);
  const auto& row = controller->model()->rowAt(0);
  EXPECT_EQ(row.preview, QString(ActivityListModel::kPreviewChars, QLatin1Char('w')));
  EXPECT_EQ(row.request, huge) << "the request itself is kept whole for the sheet and the copy";
}

// ---- rows, details and copy ----

TEST_F(ActivityLogTest, RowsAndDetailsOfRecords) {
  ZoneGuard zone("Europe/Berlin");
  const auto table = lookupAppLocalizations(QLocale(QStringLiteral("en")));
  const AppLocalizations& en = *table;
  const struct {
    const char* record;
    QString title;
    QString time;
    bool custom;
    QString preview;
    bool hasRequest;
    bool hasResponse;
  } cases[] = {
      {R"({"createdAt":"2024-03-05 14:07:00","transformationType":"email_reply","queryType":"text_transformation","inputText":"  Hi there \n","outputText":"Reply"})",
       "Used \"email_reply\"", "Mar 5, 14:07", false, "Hi there", true, true},
      {R"({"createdAt":"2024-03-05T14:07:00Z","transformationType":"Translate","queryType":"custom_hotkey","inputText":"a","outputText":""})",
       "Used \"Translate\"", "Mar 5, 15:07", true, "a", true, false},
      {R"({"createdAt":"yesterday","inputText":"   \t ","outputText":"  "})", "Used \"unknown\"", "Unknown time", false, "", false, false},
      {R"({})", "Used \"unknown\"", "Unknown time", false, "", false, false},
      {R"({"createdAt":"2024-03-05","transformationType":7,"inputText":12})", "Used \"7\"", "Mar 5, 00:00", false, "12", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    const auto row = ActivityListModel::rowOf(en, standin::Json::parse(c.record));
    EXPECT_EQ(row.title, c.title);
    EXPECT_EQ(row.time, c.time);
    EXPECT_EQ(row.isCustomHotkey, c.custom);
    EXPECT_EQ(row.preview, c.preview);
    ActivityListModel model;
    model.appendRecords(en, standin::Json::array({standin::Json::parse(c.record)}));
    const QVariantMap details = model.details(0);
    EXPECT_EQ(details.value("hasRequest").toBool(), c.hasRequest);
    EXPECT_EQ(details.value("hasResponse").toBool(), c.hasResponse);
  }
}

TEST_F(ActivityLogTest, CopyPutsTheTextAsReceivedAndSaysSo) {
  controller->copyText(QStringLiteral("  Reply\nwith blanks  "));
  EXPECT_EQ(fakeClipboard().text(), QStringLiteral("  Reply\nwith blanks  "));
  EXPECT_EQ(bars->text(), "Copied to clipboard");
}

TEST_F(ActivityLogTest, PagesGoInWithOneInsertionEach) {
  seed(45);
  int inserts = 0;
  int resets = 0;
  QObject::connect(controller->model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
  QObject::connect(controller->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
  startAndSettle();
  controller->loadMore();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  controller->loadMore();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(inserts, 3);
  controller->refresh();
  ASSERT_TRUE(waitUntilLoaded(controller.get())) << log.joined().toStdString();
  EXPECT_EQ(inserts, 4);
  EXPECT_EQ(resets, 0);
}

}  // namespace
