#include "ui/hotkeys/custom_hotkey_page_controller.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "../engine_ai/engine_fixture.h"
#include "utils/detached_task.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

class CustomHotkeyPageTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    page = std::make_unique<CustomHotkeyPageController>();
    page->setService(ai.get());
  }
  void TearDown() override {
    page.reset();
    EngineFixture::TearDown();
  }
  Json record(const Json& id, const Json& active, const Json& extra = Json::object()) {
    Json json{{"id", id}, {"name", "Hotkey"}, {"key_combination", "ctrl+alt+k"}, {"prompt_template", "{{-}}"},
              {"is_active", active}};
    for (auto it = extra.begin(); it != extra.end(); ++it) json[it.key()] = it.value();
    return json;
  }
  int requests(const QString& path, const QByteArray& method) {
    int count = 0;
    for (const auto& request : server->requestsTo(path)) count += request.method == method ? 1 : 0;
    return count;
  }

  std::unique_ptr<CustomHotkeyPageController> page;
};

TEST_F(CustomHotkeyPageTest, StatisticsCountTheRecordsAsTheServiceNormalisedThem) {
  data().hotkeys = {record(1, true), record(2, false), record(3, "1"), record(4, "yes"), record(5, 0)};
  EXPECT_EQ(page->totalCount(), 0);
  drive(page->refreshData());
  EXPECT_EQ(page->totalCount(), 5);
  EXPECT_EQ(page->activeCount(), 2);
  EXPECT_EQ(page->inactiveCount(), 3);
  EXPECT_EQ(page->defaultCount(), 5);

  data().hotkeys = {record(1, true), record(2, false), record(3, "1")};
  drive(page->refreshData());
  EXPECT_EQ((std::vector<int>{page->totalCount(), page->activeCount(), page->inactiveCount(), page->defaultCount()}),
            (std::vector<int>{3, 2, 1, 5}));
  EXPECT_FALSE(page->isLoading());
}

TEST_F(CustomHotkeyPageTest, TilesFallBackForMissingFieldsAndShowCombinationsByThePcKeys) {
  const QString longName(5000, u'n');
  data().hotkeys = {
      Json{{"id", 7}, {"is_active", true}, {"usage_count", 3}, {"description", ""}},
      record("a8", false, {{"name", "<img src=x>"}, {"key_combination", " Cmd+Shift+K "}, {"usage_count", "abc"},
                           {"description", "Short one"}}),
      record(9, true, {{"name", 12}, {"key_combination", 34}, {"usage_count", "5"}}),
      record(10, true, {{"name", longName.toStdString()}}),
  };
  drive(page->refreshData());
  const QVariantList tiles = page->tiles();
  ASSERT_EQ(tiles.size(), 4);
  struct Expected {
    QString id, keyCombination, name, description, usage;
    bool active;
  };
  const QList<Expected> expected{
      {"7", "N/A", "Unnamed Hotkey", "", "3 uses", true},
      {"a8", "Super+Shift+K", "<img src=x>", "Short one", "", false},
      {"9", "N/A", "12", "", "5 uses", true},
      {"10", "Ctrl+Alt+K", longName, "", "", true},
  };
  for (int i = 0; i < tiles.size(); ++i) {
    SCOPED_TRACE(i);
    const QVariantMap tile = tiles[i].toMap();
    EXPECT_EQ(tile.value("id").toString(), expected[i].id);
    EXPECT_EQ(tile.value("keyCombination").toString(), expected[i].keyCombination);
    EXPECT_EQ(tile.value("name").toString(), expected[i].name);
    EXPECT_EQ(tile.value("description").toString(), expected[i].description);
    EXPECT_EQ(tile.value("usage").toString(), expected[i].usage);
    EXPECT_EQ(tile.value("active").toBool(), expected[i].active);
  }
}

TEST_F(CustomHotkeyPageTest, DefaultEntriesShowADashForMissingFieldsAndADescriptionLineWheneverTheKeyExists) {
  server->failNext(QStringLiteral("/api/hotkeys"), 200,
                   Json{{"success", true},
                        {"data", {{"hotkeys", Json::array()},
                                  {"default_hotkeys", Json::array({Json{{"description", ""}},
                                                                   Json{{"key_combination", "cmd+alt+t"}, {"name", "Rewrite"}}})}}}});
  drive(page->refreshData());
  const QVariantList defaults = page->defaultTiles();
  ASSERT_EQ(defaults.size(), 2);
  EXPECT_EQ(defaults[0].toMap().value("keyCombination").toString(), QStringLiteral("—"));
  EXPECT_EQ(defaults[0].toMap().value("name").toString(), QStringLiteral("—"));
  EXPECT_TRUE(defaults[0].toMap().value("hasDescription").toBool());
  EXPECT_EQ(defaults[1].toMap().value("keyCombination").toString(), QStringLiteral("Super+Alt+T"));
  EXPECT_FALSE(defaults[1].toMap().value("hasDescription").toBool());
  EXPECT_EQ(page->totalCount(), 0);
  EXPECT_EQ(page->defaultCount(), 2);
}

TEST_F(CustomHotkeyPageTest, ToggleReportsTheOldStateAndOneRequestRunsPerRecord) {
  data().hotkeys = {record(1, true), record(2, false)};
  drive(page->refreshData());
  QSignalSpy messages(page.get(), &CustomHotkeyPageController::messagePosted);
  const QList<std::tuple<QString, bool, QString>> cases{
      {"1", true, "Hotkey deactivated successfully"},
      {"2", false, "Hotkey activated successfully"},
  };
  for (const auto& [id, wasActive, message] : cases) {
    messages.clear();
    drive(page->toggleHotkey(id, wasActive));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages[0][0].toString(), message);
  }
  ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, WaitClock::Advancing));
  EXPECT_FALSE(page->tiles()[0].toMap().value("active").toBool());
  EXPECT_TRUE(page->tiles()[1].toMap().value("active").toBool());

  // A second press while the first toggle runs does nothing.
  server->clearLog();
  server->delayNext(QStringLiteral("/api/hotkeys/1/toggle"), 1000);
  page->toggle(QStringLiteral("1"), false);
  page->toggle(QStringLiteral("1"), false);
  messages.clear();
  ASSERT_TRUE(waitUntil([&] { return messages.count() > 0; }, WaitClock::Advancing));
  holdStill(100);  // a second toggle would go out meanwhile
  EXPECT_EQ(requests(QStringLiteral("/api/hotkeys/1/toggle"), "PATCH"), 1);
  EXPECT_EQ(messages.count(), 1);
}

TEST_F(CustomHotkeyPageTest, AFailedDeleteNamesTheErrorAndKeepsTheTile) {
  data().hotkeys = {record(1, true)};
  drive(page->refreshData());
  QSignalSpy messages(page.get(), &CustomHotkeyPageController::messagePosted);
  server->failNext(QStringLiteral("/api/hotkeys/1"), 500, Json{{"message", "boom"}});
  drive(page->deleteHotkey(QStringLiteral("1")));
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages[0][0].toString(),
            QStringLiteral("Failed to delete hotkey: Exception: Failed to delete custom hotkey: Exception: boom"));
  EXPECT_EQ(page->tiles().size(), 1);

  drive(page->deleteHotkey(QStringLiteral("1")));
  EXPECT_EQ(messages.last()[0].toString(), QStringLiteral("Custom hotkey deleted successfully"));
  ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, WaitClock::Advancing));
  EXPECT_TRUE(page->tiles().isEmpty());

  // An id that would leave its path segment fails before any request.
  server->clearLog();
  drive(page->deleteHotkey(QStringLiteral("../auth")));
  EXPECT_TRUE(messages.last()[0].toString().startsWith(QStringLiteral("Failed to delete hotkey: ")));
  EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(CustomHotkeyPageTest, AnswersAfterTheScreenWentAwayShowNothing) {
  data().hotkeys = {record(1, true)};
  drive(page->refreshData());
  int messages = 0;
  QObject::connect(page.get(), &CustomHotkeyPageController::messagePosted, [&] { ++messages; });
  server->delayNext(QStringLiteral("/api/hotkeys/1/toggle"), 200);
  page->toggle(QStringLiteral("1"), true);
  page->refresh();
  EXPECT_TRUE(page->isLoading());
  page.reset();
  // The answers came to the tasks of the screen that went away, and those ended.
  ASSERT_TRUE(waitUntil([&] { return !data().hotkeys[0]["is_active"].get<bool>() && detachedTasksRunning() == 0; },
                        WaitClock::Advancing));
  EXPECT_EQ(messages, 0);
  EXPECT_FALSE(data().hotkeys[0]["is_active"].get<bool>()) << "the request itself completes";
}

}  // namespace
}  // namespace scrivo
