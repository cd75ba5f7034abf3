// The analytics dashboard in the real window: its figures after real transformations at the stand-in,
// the bars in their colours, the way to the activity log and to the custom hotkeys screen and back,
// the CSV through the clipboard, the empty state, and screenshots of the tabs and a tips dialog.
#include <QDir>
#include <QLineSeries>
#include <QQuickWindow>
#include <QSignalSpy>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <algorithm>
#include <gtest/gtest.h>

#include "fakes/fake_desktop.h"
#include "fakes/test_platform.h"
#include "platform/platform.h"
#include "qt_clipboard.h"
#include "routes_stats.h"
#include "services/backend_ai_service.h"
#include "services/stats_service.h"
#include "support/screen_fixture.h"
#include "ui/analytics/analytics_dashboard_controller.h"

namespace scrivo::test {
namespace {

const QString kAnalyticsEmail = QStringLiteral("ada@example.com");

// Every item under `from` whose objectName starts with `prefix`.
QList<QQuickItem*> itemsNamed(QQuickItem* from, const QString& prefix) {
  QList<QQuickItem*> found;
  if (!from) return found;
  if (from->objectName().startsWith(prefix)) found.append(from);
  for (QQuickItem* child : from->childItems()) found.append(itemsNamed(child, prefix));
  return found;
}


// How often each tab was built anew since `watch`: every change of a tab's figures in the view
// re-evaluates the tab's bindings, and each repeater under it makes its delegates again.
class TabBuilds {
 public:
  struct Tab {
    const char* name;      // objectName of the tab
    const char* figures;   // the tab's property that holds its figures
  };
  static constexpr Tab kTabs[] = {
      {"overviewTab", "overview"}, {"hotkeysTab", "hotkeys"}, {"trendsTab", "usageTrends"}, {"insightsTab", "insights"}};

  template <typename Find>
  void watch(Find&& find) {
    figures_.clear();
    repeaters_.clear();
    for (const Tab& tab : kTabs) {
      QQuickItem* item = find(QString::fromLatin1(tab.name));
      EXPECT_NE(item, nullptr) << tab.name;
      if (!item) continue;
      const QMetaObject* type = item->metaObject();
      const QMetaProperty property = type->property(type->indexOfProperty(tab.figures));
      EXPECT_TRUE(property.hasNotifySignal()) << tab.name;
      figures_.push_back(std::make_unique<QSignalSpy>(item, property.notifySignal()));
      auto& made = repeaters_[tab.name];
      for (QQuickItem* repeater : repeatersUnder(item))
        made.push_back(std::make_unique<QSignalSpy>(repeater, SIGNAL(itemAdded(int, QQuickItem*))));
    }
  }

  // Changes of each tab's figures, by tab name.
  QMap<QString, int> figureChanges() const {
    QMap<QString, int> counts;
    for (size_t i = 0; i < figures_.size(); ++i) counts[QString::fromLatin1(kTabs[i].name)] = static_cast<int>(figures_[i]->count());
    return counts;
  }
  // The most times any one repeater of the tab made its first delegate.
  int mostRepeaterBuilds(const char* tab) const {
    int most = 0;
    const auto found = repeaters_.find(tab);
    if (found == repeaters_.end()) return 0;
    for (const auto& spy : found->second) {
      int firsts = 0;
      for (const QList<QVariant>& added : *spy) firsts += added.value(0).toInt() == 0 ? 1 : 0;
      most = std::max(most, firsts);
    }
    return most;
  }

 private:
  static QList<QQuickItem*> repeatersUnder(QQuickItem* from) {
    QList<QQuickItem*> found;
    if (from->inherits("QQuickRepeater")) found.append(from);
    for (QQuickItem* child : from->childItems()) found.append(repeatersUnder(child));
    return found;
  }

  std::vector<std::unique_ptr<QSignalSpy>> figures_;
  std::map<std::string, std::vector<std::unique_ptr<QSignalSpy>>> repeaters_;
};

class AnalyticsScreen : public ScreenFixture {
 protected:
  // One transformation through the program's own AI service; the stand-in records it.
  void transform(const QString& instruction, const QString& text) {
    BackendAIService& ai = app().services().get<BackendAIService>();
    bool done = false;
    auto noop = []() -> QCoro::Task<> { co_return; };
    auto run = [](BackendAIService& service, QString command, QString input, BackendAIService::Callback callback,
                  bool& finished) -> QCoro::Task<> {
      co_await service.transformText(command, input, std::nullopt, std::nullopt, callback, callback);
      finished = true;
    }(ai, instruction, text, noop, done);
    ASSERT_TRUE(waitUntil([&] { return done; }, WaitClock::RunDue)) << log.joined().toStdString();
  }

  AnalyticsDashboardController* dashboard() const {
    QQuickItem* page = item(QStringLiteral("analyticsDashboardPage"));
    return page ? page->property("controller").value<AnalyticsDashboardController*>() : nullptr;
  }

  // Opens the dashboard and waits for its first load to end.
  void openDashboard() {
    ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/analytics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Analytics Dashboard")));
    ASSERT_TRUE(waitUntil([&] { return dashboard() && dashboard()->stats() && !dashboard()->isLoading(); }, WaitClock::RunDue, 15000));
    ASSERT_TRUE(waitUntil([&] { return dashboard()->stats()->userStatsPeriod().has_value(); }, WaitClock::RunDue, 15000));
    holdStill(300, WaitClock::RunDue);  // the swipe and the charts settle
  }

  void showTab(const char* name) {
    click(item(QStringLiteral("tab_") + QString::fromLatin1(name)));
    holdStill(500, WaitClock::RunDue);
  }

  // Scrolls the tab holding `target` so that it is inside the window.
  void reveal(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    for (QQuickItem* up = target->parentItem(); up; up = up->parentItem()) {
      if (!up->inherits("QQuickFlickable")) continue;
      auto* content = up->property("contentItem").value<QQuickItem*>();
      if (!content) continue;
      const qreal y = target->mapToItem(content, QPointF(0, 0)).y();
      const qreal most = std::max<qreal>(0, up->property("contentHeight").toReal() - up->height());
      up->setProperty("contentY", std::clamp<qreal>(y - 40, 0, most));
      break;
    }
    holdStill(100, WaitClock::RunDue);
  }

  QString textOf(const QString& objectName) const {
    QQuickItem* found = item(objectName);
    return found ? found->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
  }

  QColor themeColour(const char* name) const {
    QObject* theme = item(QStringLiteral("analyticsDashboardPage"))->property("theme").value<QObject*>();
    return theme->property(name).value<QColor>();
  }

  bool screenshot(const QString& name) {
    const QString path = QDir(qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath())).filePath(QStringLiteral("analytics-%1.png").arg(name));
    return saveScreenshot(path);
  }
};

}  // namespace

TEST_F(AnalyticsScreen, TheCardsAndBarsShowRealTransformations) {
  startSignedIn(kAnalyticsEmail, kTall);
  for (int i = 0; i < 3; ++i) transform(QStringLiteral("Summarize into 3 bullet points."), QStringLiteral("One. Two. Three."));
  for (int i = 0; i < 2; ++i) transform(QStringLiteral("Rewrite this text clearly."), QStringLiteral("hi there"));
  transform(QStringLiteral("Explain this text in simple terms."), QStringLiteral("why"));
  transform(QStringLiteral("Write an email reply"), QStringLiteral("Can we meet?"));
  // A custom hotkey's run, served a minute ago.
  standin::recordServedRequest(*server, kAnalyticsEmail, QStringLiteral("Translate DE"), QStringLiteral("custom_hotkey"), QStringLiteral("Hallo"),
                               QStringLiteral("Hello"), true, QDateTime::currentDateTimeUtc().addSecs(-60));
  openDashboard();

  // The cards redraw from the loaded figures a moment after they arrive.
  EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("metricValue_0")) == QLatin1String("8"); }, WaitClock::RunDue))
      << textOf(QStringLiteral("metricValue_0")).toStdString();
  EXPECT_EQ(textOf(QStringLiteral("metricValue_1")), QStringLiteral("100.0%"));
  EXPECT_EQ(textOf(QStringLiteral("metricValue_3")), QStringLiteral("0"));
  EXPECT_TRUE(waitForText(QStringLiteral("Summarize")));
  EXPECT_TRUE(waitForText(QStringLiteral("Super + Alt + S")));
  EXPECT_TRUE(waitForText(QStringLiteral("Used \"Summarize\"")) || waitForText(QStringLiteral("Used \"Translate DE\"")));

  showTab("hotkeys");
  ASSERT_TRUE(waitForText(QStringLiteral("Hotkey Performance")));
  // Five bars of the five entries, built-in ones in the secondary colour, the custom one in the
  // primary colour, each as high as its count.
  const QVariantList bars = dashboard()->hotkeys()[QStringLiteral("chart")].toMap()[QStringLiteral("bars")].toList();
  ASSERT_EQ(bars.size(), 5);
  int custom = 0;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    QQuickItem* bar = item(QStringLiteral("hotkeyBar_%1").arg(i));
    ASSERT_NE(bar, nullptr);
    const QVariantMap entry = bars[i].toMap();
    const bool builtIn = entry[QStringLiteral("isDefault")].toBool();
    if (!builtIn) ++custom;
    EXPECT_EQ(bar->property("color").value<QColor>(), themeColour(builtIn ? "secondary" : "primary"))
        << entry[QStringLiteral("label")].toString().toStdString();
    EXPECT_GT(bar->height(), 0);
  }
  EXPECT_EQ(custom, 1);
  // Taller for more uses: Summarize (3) against Explain Simply (1).
  qreal summarize = 0;
  qreal explain = 0;
  for (int i = 0; i < 5; ++i) {
    const QString label = bars[i].toMap()[QStringLiteral("label")].toString();
    if (label == QStringLiteral("Summarize")) summarize = item(QStringLiteral("hotkeyBar_%1").arg(i))->height();
    if (label == QStringLiteral("Explain Simply")) explain = item(QStringLiteral("hotkeyBar_%1").arg(i))->height();
  }
  EXPECT_NEAR(summarize, 3 * explain, 1.0);
  EXPECT_TRUE(visibleTexts().contains(QStringLiteral("Detailed Statistics")));
  EXPECT_TRUE(visibleTexts().contains(QStringLiteral("Translate DE")));
}

TEST_F(AnalyticsScreen, ViewAllActivityOpensTheActivityLog) {
  startSignedIn(kAnalyticsEmail, kTall);
  transform(QStringLiteral("Rewrite this text clearly."), QStringLiteral("hi there"));
  openDashboard();
  QQuickItem* button = item(QStringLiteral("viewAllActivityButton"));
  reveal(button);
  click(button);
  EXPECT_TRUE(waitUntil([&] { return navigator().stack().endsWith(QStringLiteral("/activity")); }, WaitClock::RunDue))
      << navigator().stack().join(", ").toStdString();
  EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("activityLogPage")) != nullptr; }, WaitClock::RunDue));
}

TEST_F(AnalyticsScreen, CreateHotkeyAndBackShowsTheInsightsTab) {
  startSignedIn(kAnalyticsEmail, kTall);
  transform(QStringLiteral("Rewrite this text clearly."), QStringLiteral("hi there"));
  openDashboard();
  showTab("insights");
  ASSERT_TRUE(waitForText(QStringLiteral("Keep It Up")));
  QQuickItem* create = item(QStringLiteral("recommendation_create_hotkey"));
  reveal(create);
  click(create);
  ASSERT_TRUE(waitUntil([&] { return navigator().stack().endsWith(QStringLiteral("/custom-hotkeys")); }, WaitClock::RunDue))
      << navigator().stack().join(", ").toStdString();
  holdStill(500, WaitClock::RunDue);

  navigator().pop();
  ASSERT_TRUE(waitUntil([&] { return navigator().stack().endsWith(QStringLiteral("/analytics")); }, WaitClock::RunDue));
  holdStill(500, WaitClock::RunDue);
  QQuickItem* tabs = item(QStringLiteral("tabs"));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->property("currentIndex").toInt(), 3);
  EXPECT_TRUE(waitForText(QStringLiteral("Keep It Up")));
  EXPECT_TRUE(visibleTexts().contains(QStringLiteral("Productivity Metrics")));
}

TEST_F(AnalyticsScreen, ExportPutsTheCsvOnTheClipboard) {
  startSignedIn(kAnalyticsEmail, kTall);
  for (int i = 0; i < 2; ++i) transform(QStringLiteral("Summarize into 3 bullet points."), QStringLiteral("One. Two."));
  // A custom hotkey whose name a spreadsheet would run, and one with a comma.
  standin::recordServedRequest(*server, kAnalyticsEmail, QStringLiteral("=1+1"), QStringLiteral("custom_hotkey"), QStringLiteral("a"),
                               QStringLiteral("b"), true, QDateTime::currentDateTimeUtc().addSecs(-60));
  standin::recordServedRequest(*server, kAnalyticsEmail, QStringLiteral("Reply, formal"), QStringLiteral("custom_hotkey"),
                               QStringLiteral("a"), QStringLiteral("b"), true, QDateTime::currentDateTimeUtc().addSecs(-30));
  openDashboard();
  click(item(QStringLiteral("exportButton")));
  EXPECT_TRUE(waitForText(QStringLiteral("Analytics data copied to clipboard as CSV")));
  ASSERT_TRUE(fakeClipboard().text().has_value());
  const QStringList rows = fakeClipboard().text()->split(QStringLiteral("\r\n"));
  ASSERT_EQ(rows.size(), 7) << fakeClipboard().text()->toStdString();
  EXPECT_EQ(rows[0], QStringLiteral("Metric,Value,Period"));
  EXPECT_EQ(rows[1], QStringLiteral("Total Queries,4,Last 7 Days"));
  EXPECT_EQ(rows[2], QStringLiteral("Success Rate,100.0%,Last 7 Days"));
  EXPECT_TRUE(rows[6].startsWith(QStringLiteral("Top Hotkeys,\"Summarize (2), ")) &&
              rows[6].endsWith(QStringLiteral("\",Last 7 Days")))
      << rows[6].toStdString();
  EXPECT_TRUE(rows[6].contains(QStringLiteral("Reply, formal (1)"))) << rows[6].toStdString();
  EXPECT_FALSE(fakeClipboard().text()->endsWith(QStringLiteral("\r\n")));

  // After the "30d" chip the Period column follows.
  fakeClock().advance(1000);
  click(item(QStringLiteral("periodChip_30d")));
  ASSERT_TRUE(waitUntil([&] { return dashboard()->stats()->userStatsPeriod() == QStringLiteral("30d") && !dashboard()->isLoading(); }, WaitClock::RunDue, 15000));
  fakeClock().advance(5000);
  click(item(QStringLiteral("exportButton")));
  EXPECT_TRUE(waitUntil([&] { return fakeClipboard().text()->contains(QStringLiteral("Total Queries,4,Last 30 Days")); }, WaitClock::RunDue))
      << fakeClipboard().text()->toStdString();
}

TEST_F(AnalyticsScreen, TheEmptyStateAndScreenshots) {
  startSignedIn(kAnalyticsEmail, kTall);
  openDashboard();
  EXPECT_TRUE(waitForText(QStringLiteral("No activity yet for this period.")));
  EXPECT_TRUE(waitForText(QStringLiteral("No recent activity yet.")));
  EXPECT_EQ(textOf(QStringLiteral("metricValue_0")), QStringLiteral("0"));
  EXPECT_TRUE(screenshot(QStringLiteral("empty-light-en")));
  showTab("hotkeys");
  EXPECT_TRUE(waitForText(QStringLiteral("No hotkey usage data for this period.")));
  EXPECT_TRUE(visibleTexts().contains(QStringLiteral("Hotkey")));  // the table keeps its header
  showTab("trends");
  // The stand-in sends a zero for each day of the period: a flat trend, one empty hourly bar.
  EXPECT_TRUE(waitForText(QStringLiteral("Daily Usage Trend")));
  EXPECT_FALSE(visibleTexts().contains(QStringLiteral("No trend data available for this period.")));
  ASSERT_NE(item(QStringLiteral("hourBar_0")), nullptr);
  EXPECT_EQ(item(QStringLiteral("hourBar_1")), nullptr);
  EXPECT_EQ(item(QStringLiteral("hourBar_0"))->width(), 12);
  showTab("insights");
  EXPECT_TRUE(waitForText(QStringLiteral("No insights yet for this period.")));
  EXPECT_TRUE(waitForText(QStringLiteral("$0.0000")));
  EXPECT_TRUE(waitForText(QStringLiteral("Keep It Up")));
  showTab("overview");
  setDark(true);
  holdStill(300, WaitClock::RunDue);
  EXPECT_TRUE(screenshot(QStringLiteral("empty-dark-en")));
  setDark(false);
  setLanguage(QStringLiteral("ar"));
  holdStill(300, WaitClock::RunDue);
  EXPECT_TRUE(screenshot(QStringLiteral("empty-light-ar")));
}

TEST_F(AnalyticsScreen, ScreenshotsOfTheTabsAndATipsDialog) {
  startSignedIn(kAnalyticsEmail, kTall);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const QStringList types{QStringLiteral("rewrite"), QStringLiteral("summarize"), QStringLiteral("Translate DE"),
                          QStringLiteral("explain"), QStringLiteral("email_reply"), QStringLiteral("rewrite")};
  standin::fillHistory(*server, kAnalyticsEmail, 60, now.addDays(-6), 8'600, types);
  for (int i = 0; i < 10; ++i)
    standin::recordServedRequest(*server, kAnalyticsEmail, QStringLiteral("rewrite"), QStringLiteral("text_transformation"),
                                 QStringLiteral("x"), QString(), false, now.addSecs(-3600 * i));
  openDashboard();
  ASSERT_TRUE(waitForText(QStringLiteral("Used \"Rewrite Text\"")) || waitForText(QStringLiteral("Used \"Summarize\"")) ||
              waitForText(QStringLiteral("Used \"Translate DE\"")));

  struct Look {
    const char* language;
    bool dark;
  };
  for (const Look look : {Look{"en", false}, Look{"en", true}, Look{"ar", false}}) {
    const QString suffix = QStringLiteral("%1-%2").arg(look.dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                                      QString::fromLatin1(look.language));
    setDark(look.dark);
    setLanguage(QString::fromLatin1(look.language));
    for (const char* tab : {"overview", "hotkeys", "trends", "insights"}) {
      showTab(tab);
      EXPECT_TRUE(screenshot(QStringLiteral("%1-%2").arg(QString::fromLatin1(tab), suffix)));
    }
    SCOPED_TRACE(suffix.toStdString());
    // The trend's dots take the pen's colour: the theme's, not the charts' default black.
    QQuickItem* trend = item(QStringLiteral("trendChart"));
    ASSERT_NE(trend, nullptr);
    auto* view = trend->findChild<QQuickItem*>(QStringLiteral("lineChartView"));
    ASSERT_NE(view, nullptr);
    int dotted = 0;
    for (int i = 0; i < view->property("count").toInt(); ++i) {
      QAbstractSeries* any = nullptr;
      QMetaObject::invokeMethod(view, "series", Q_RETURN_ARG(QAbstractSeries*, any), Q_ARG(int, i));
      auto* series = qobject_cast<QLineSeries*>(any);
      if (!series || !series->pointsVisible()) continue;
      ++dotted;
      EXPECT_EQ(series->pen().color(), themeColour("primary"));
    }
    EXPECT_EQ(dotted, 1);
    // Back points the way the reading goes.
    EXPECT_EQ(item(QStringLiteral("backIcon"))->property("name").toString(),
              QString::fromLatin1(look.language) == u"ar" ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back"));
    showTab("insights");
    QQuickItem* tips = item(QStringLiteral("recommendation_view_tips"));
    reveal(tips);
    click(tips);
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("tipsDialogButton")) && item(QStringLiteral("tipsDialogButton"))->isVisible(); }, WaitClock::RunDue));
    holdStill(400, WaitClock::RunDue);
    EXPECT_TRUE(screenshot(QStringLiteral("tips-") + suffix));
    click(item(QStringLiteral("tipsDialogButton")));
    EXPECT_TRUE(waitUntil([&] { return !item(QStringLiteral("tipsDialogButton")) || !item(QStringLiteral("tipsDialogButton"))->isVisible(); }, WaitClock::RunDue));
  }
  setDark(false);
  setLanguage(QStringLiteral("en"));
  showTab("insights");
  // 60 of 70 succeeded: below 90 %, the tips dialog opens word for word.
  ASSERT_TRUE(waitForText(QStringLiteral("Improve Success Rate")));
  QQuickItem* tips = item(QStringLiteral("recommendation_view_tips"));
  reveal(tips);
  click(tips);
  ASSERT_TRUE(waitForText(QStringLiteral("3. Use the default hotkeys like Super + Alt + T for a clean rewrite.")));
  EXPECT_TRUE(visibleTexts().contains(QStringLiteral("Try these quick adjustments:")));
  click(item(QStringLiteral("tipsDialogButton")));
  EXPECT_TRUE(waitUntil([&] { return !visibleTexts().contains(QStringLiteral("Try these quick adjustments:")); }, WaitClock::RunDue));
}

TEST_F(AnalyticsScreen, TheExportReadsBackFromTheDesktopsClipboardByteForByte) {
  // The copy goes to the real CLIPBOARD selection, read back by another X client.
  Platform::provide<Clipboard>(std::make_shared<linux_platform::QtClipboard>());
  startSignedIn(kAnalyticsEmail, kTall);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Each served request of a four-character input: 201 ms, 2 tokens.
  const auto serve = [&](const QString& name, int times) {
    const bool builtIn = name == u"summarize";
    for (int i = 0; i < times; ++i)
      standin::recordServedRequest(*server, kAnalyticsEmail, name, builtIn ? QStringLiteral("text_transformation") : QStringLiteral("custom_hotkey"),
                                   QStringLiteral("abcd"), QStringLiteral("b"), true, now.addSecs(-600 + i));
  };
  serve(QStringLiteral("Say \"hi\""), 1);
  serve(QStringLiteral("Übersetzen, kurz"), 2);
  serve(QStringLiteral("=1+1"), 3);
  serve(QStringLiteral("summarize"), 4);
  openDashboard();
  click(item(QStringLiteral("exportButton")));
  EXPECT_TRUE(waitForText(QStringLiteral("Analytics data copied to clipboard as CSV")));
  const QByteArray expected =
      "Metric,Value,Period\r\n"
      "Total Queries,10,Last 7 Days\r\n"
      "Success Rate,100.0%,Last 7 Days\r\n"
      "Avg Response Time,201ms,Last 7 Days\r\n"
      "Total Tokens,20,Last 7 Days\r\n"
      "Total Cost,$0.0000,Last 7 Days\r\n"
      "Top Hotkeys,\"Summarize (4), =1+1 (3), \xC3\x9C" "bersetzen, kurz (2), Say \"\"hi\"\" (1)\",Last 7 Days";
  EXPECT_EQ(clipboardAsOtherClientsSeeIt(), expected);
}

TEST_F(AnalyticsScreen, FiveThousandHotkeysFillALazyTable) {
  startSignedIn(kAnalyticsEmail, kTall);
  const QDateTime from = QDateTime::currentDateTimeUtc().addDays(-6);
  // A long name over two lines and a right-to-left one first, then 4,998 others, one use each.
  const QString longName = QStringLiteral("A custom hotkey with a name far longer than its column\nand a second line");
  const QString rtlName = QStringLiteral("ترجمة إلى الإنجليزية بأسلوب رسمي ومهذب جداً للرسائل الطويلة ").repeated(3);
  QStringList names{longName, rtlName};
  for (int i = 0; i < 4998; ++i) names.append(QStringLiteral("Hotkey %1").arg(i + 1, 4, 10, QLatin1Char('0')));
  standin::fillHistory(*server, kAnalyticsEmail, static_cast<int>(names.size()), from, 100, names);
  openDashboard();
  showTab("hotkeys");
  ASSERT_TRUE(waitForText(QStringLiteral("Detailed Statistics")));

  QQuickItem* table = item(QStringLiteral("hotkeysTab"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->property("count").toInt(), 5000);
  // Rows are made only as they come into view.
  const auto rowsMade = [&] { return itemsNamed(table, QStringLiteral("tableRow_")); };
  EXPECT_GT(rowsMade().size(), 0);
  EXPECT_LT(rowsMade().size(), 100);
  // The chart keeps its five bars.
  EXPECT_NE(item(QStringLiteral("hotkeyBar_4")), nullptr);
  EXPECT_EQ(item(QStringLiteral("hotkeyBar_5")), nullptr);

  // Names too long for their column end elided on one line.
  for (const char* row : {"tableRow_0", "tableRow_1"}) {
    SCOPED_TRACE(row);
    QQuickItem* found = item(QString::fromLatin1(row));
    ASSERT_NE(found, nullptr);
    const QList<QQuickItem*> cells = itemsNamed(found, QStringLiteral("tableCell"));
    ASSERT_EQ(cells.size(), 4);
    QQuickItem* name = *std::min_element(cells.begin(), cells.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
    EXPECT_TRUE(name->property("truncated").toBool()) << name->property("text").toString().toStdString();
    EXPECT_EQ(name->property("lineCount").toInt(), 1);
  }

  // At the end the last row shows, still with few rows made.
  QMetaObject::invokeMethod(table, "positionViewAtEnd");
  ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("tableRow_4999")) != nullptr; }, WaitClock::RunDue));
  QQuickItem* last = item(QStringLiteral("tableRow_4999"));
  QStringList texts;
  for (QQuickItem* cell : itemsNamed(last, QStringLiteral("tableCell"))) texts.append(cell->property("text").toString());
  EXPECT_TRUE(texts.contains(QStringLiteral("Hotkey 4998"))) << texts.join(u'|').toStdString();
  EXPECT_LT(rowsMade().size(), 100);
  EXPECT_TRUE(screenshot(QStringLiteral("hotkeys-5000-light-en")));
}


// On its way through a load the statistics client notifies eight times (each fetch as it starts,
// each answer stored, each fetch as it ends), and other loads may notify meanwhile: the window's
// tabs are built once per load all the same, with the figures of its end.
TEST_F(AnalyticsScreen, OneLoadBuildsEachTabOnce) {
  // The history is there before the program starts, so the container's load at the start and the
  // window's first load bring the same figures (filled later, a slow start showed both).
  signIn(kAnalyticsEmail);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Entries over the last 39 days: the 7-day, 30-day and all-time figures differ in every tab.
  standin::fillHistory(*server, kAnalyticsEmail, 3000, now.addDays(-39), 1100,
                       {QStringLiteral("rewrite"), QStringLiteral("summarize"), QStringLiteral("Translate DE"),
                        QStringLiteral("explain"), QStringLiteral("email_reply")});
  auth.reset();
  startApp(kTall);
  // The container's own load at the start ends first, so the window's first load is the one load
  // in flight while the tabs are watched (on a slow machine the window opened in the middle of the
  // container's load, and both loads' figures showed).
  StatsService& stats = app().services().get<StatsService>();
  ASSERT_TRUE(waitUntil([&] { return stats.userStatsPeriod() && stats.usageTrendsPeriod(); }, WaitClock::RunDue, 30000));
  TabBuilds builds;
  ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/analytics")));
  ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("insightsTab")) != nullptr; }));
  const auto find = [&](const QString& name) { return item(name); };
  builds.watch(find);
  ASSERT_TRUE(waitUntil([&] { return dashboard() && !dashboard()->isLoading() && dashboard()->stats()->userStatsPeriod(); },
                        WaitClock::RunDue, 30000));
  holdStill(500, WaitClock::RunDue);
  // The first load asks for the figures the window was opened with: at most one build.
  for (const auto& [tab, changes] : builds.figureChanges().asKeyValueRange()) EXPECT_LE(changes, 1) << tab.toStdString();

  struct Load {
    const char* what;
    std::function<void()> prepare;  // once, before the first press
    std::function<void()> press;    // again while a press loads nothing
    bool everyTabChanges;
  };
  const Load loads[] = {
      {"the 30-day chip", [] {}, [&] { click(item(QStringLiteral("periodChip_30d"))); }, true},
      {"the refresh button after a failed request",
       [&] {
         standin::recordServedRequest(*server, kAnalyticsEmail, QStringLiteral("summarize"), QStringLiteral("text_transformation"),
                                      QStringLiteral("x"), QString(), false, QDateTime::currentDateTimeUtc());
       },
       [&] { click(item(QStringLiteral("refreshButton"))); }, false},
      {"the all-time chip", [] {}, [&] { click(item(QStringLiteral("periodChip_all"))); }, true},
  };
  // The load has ended and the figures held are the selected period's: a refresh of the container
  // (after the session's periodic profile check) may have started another load meanwhile.
  const auto settled = [&] {
    const QString period = dashboard()->selectedPeriod();
    return !dashboard()->isLoading() && dashboard()->stats()->userStatsPeriod() == period &&
           dashboard()->stats()->usageTrendsPeriod() == period;
  };
  const auto figures = [&] {
    return QVariantList{dashboard()->overview(), dashboard()->hotkeys(), dashboard()->usageTrends(), dashboard()->insightsTab()};
  };
  for (const Load& load : loads) {
    SCOPED_TRACE(load.what);
    const QVariantList before = figures();
    builds.watch(find);
    QSignalSpy notified(dashboard()->stats(), &StatsService::changed);
    // A reload that another trigger started just before (the container's refresh after the session's
    // profile check) puts a press within the 15 s after the last start, which loads nothing: the press
    // is made again later. A load is seen by its start, not by polling: on a loaded machine a load
    // could begin and end inside the click's own event processing, and a second press would then
    // load twice.
    bool loadStarted = false;
    const QMetaObject::Connection startSeen = QObject::connect(
        dashboard(), &AnalyticsDashboardController::stateChanged, dashboard(), [&] { loadStarted = loadStarted || dashboard()->isLoading(); });
    load.prepare();
    for (int attempt = 0; attempt < 3 && !loadStarted; ++attempt) {
      fakeClock().advance(16'000);
      load.press();
      waitUntil([&] { return loadStarted; }, WaitClock::RunDue, 10000);
    }
    QObject::disconnect(startSeen);
    ASSERT_TRUE(loadStarted);
    ASSERT_TRUE(waitUntil(settled, WaitClock::RunDue, 30000));
    holdStill(500, WaitClock::RunDue);
    ASSERT_TRUE(waitUntil(settled, WaitClock::RunDue, 30000));
    EXPECT_GE(notified.count(), 8);
    const QVariantList after = figures();
    for (int index = 0; index < 4; ++index) {
      const char* tab = TabBuilds::kTabs[index].name;
      SCOPED_TRACE(tab);
      const bool changed = before[index] != after[index];
      if (load.everyTabChanges) {
        EXPECT_TRUE(changed);
      }
      EXPECT_EQ(builds.figureChanges().value(QString::fromLatin1(tab)), changed ? 1 : 0);
      EXPECT_LE(builds.mostRepeaterBuilds(tab), 1);
    }
    // What the tabs show is the load's result.
    EXPECT_EQ(textOf(QStringLiteral("metricValue_0")), QString::number(dashboard()->snapshot().totalQueries));
    EXPECT_EQ(item(QStringLiteral("hotkeysTab"))->property("count").toInt(),
              dashboard()->hotkeys()[QStringLiteral("table")].toList().size());
  }
  EXPECT_EQ(textOf(QStringLiteral("metricValue_3")), QStringLiteral("1"));
  EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join(u'\n').toStdString();
}

}  // namespace scrivo::test
