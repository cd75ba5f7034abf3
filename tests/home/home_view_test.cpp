// The home page's view in a real window with its real controller: texts, cards and columns, the
// dialog answers, the store prompts; screenshots in light and dark when SCRIVO_HOME_SHOTS names a folder.
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "services/theme_controller.h"
#include "ui/design_system/design_system_types.h"
#include "ui/design_system/icon_font.h"
#include "fakes/fake_url_opener.h"
#include "fakes/fake_window_control.h"
#include "fakes/test_platform.h"
#include "home_services.h"
#include "home_waits.h"
#include "l10n/localization_bridge.h"
#include "routes_engine.h"
#include "services/backend_ai_service.h"
#include "services/message_bars.h"
#include "support/auth_fixture.h"
#include "ui/backend_home_page/backend_home_page_controller.h"
#include "ui/shell/shell_types.h"

namespace scrivo::test {
namespace {

// One engine for the program: the design system's singletons serve one engine only.
ThemeController& designSystemTheme() {
  static ThemeController* theme = [] {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto* controller = new ThemeController;
    controller->setFallbackMode(ThemeService::ThemeMode::Light);
    setDesignSystemTheme(controller);
    loadIconFont();
    return controller;
  }();
  return *theme;
}

// The views' `L10n`: like the theme, one for the program.
LocalizationBridge& programTexts() {
  static LocalizationBridge* texts = [] {
    auto* bridge = new LocalizationBridge;
    setQmlLocalization(bridge);
    return bridge;
  }();
  return *texts;
}

// The views' `AppServices` without a running program: every service a view is not given is missing.
void noProgramServices() {
  static AppServices* services = [] {
    auto* none = new AppServices(nullptr);
    setQmlAppServices(none);
    return none;
  }();
  (void)services;
}

QQmlEngine*& engineSlot() {
  static QQmlEngine* engine = nullptr;
  return engine;
}

QQmlEngine& designSystemEngine() {
  designSystemTheme();
  programTexts();
  noProgramServices();
  if (!engineSlot()) {
    engineSlot() = new QQmlEngine;
    prepareQmlEngine(*engineSlot());
  }
  return *engineSlot();
}

// The engine goes after the last test, while the application object still lives.
class EngineCleanup : public ::testing::Environment {
 public:
  void TearDown() override {
    delete engineSlot();
    engineSlot() = nullptr;
  }
};
const auto* const kEngineCleanup = ::testing::AddGlobalTestEnvironment(new EngineCleanup);

class HomeView : public AuthFixture {
 public:
  void SetUp() override {
    AuthFixture::SetUp();
    signIn();
    designSystemTheme();
  }
  void TearDown() override {
    EXPECT_TRUE(updateCheckEnded(page));
    view.reset();
    ai.reset();
    AuthFixture::TearDown();
  }

  // The page as the program makes it, over this session's services instead of the program's (none
  // run here); the platform's fakes are the window, the browser and the preferences. The notice comes
  // from `notification`.
  void show(int width = 900, int height = 640) {
    designSystemEngine();
    view = std::make_unique<QQuickView>(&designSystemEngine(), nullptr);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(width, height);
    auto* component = new QQmlComponent(&designSystemEngine(),
                                        QUrl(QStringLiteral("qrc:/Scrivo/backend_home_page/BackendHomePage.qml")),
                                        view.get());
    ASSERT_EQ(component->status(), QQmlComponent::Ready) << component->errorString().toStdString();
    QObject* made = component->beginCreate(designSystemEngine().rootContext());
    ASSERT_TRUE(made) << component->errorString().toStdString();
    HomePageServices services;
    services.auth = auth.get();
    services.bars = &bars;
    services.ai = ai.get();
    others.complete(services);
    component->setInitialProperties(made, HomeServiceSet::viewProperties(services));
    page = made->property("controller").value<BackendHomePageController*>();
    ASSERT_TRUE(page);
    page->setFetchNotification([this]() -> QCoro::Task<std::optional<AppNotification>> {
      const std::optional<AppNotification> served = notification;
      co_return served;
    });
    component->completeCreate();
    view->setContent(component->url(), component, made);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    EXPECT_TRUE(pageSettled(page.data())) << log.joined().toStdString();
  }
  QQuickItem* item(const QString& name) const { return view->rootObject()->findChild<QQuickItem*>(name); }
  void click(QQuickItem* target) {
    const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(view.get(), &event);
    }
  }
  void shot(const QString& name) {
    const QString folder = qEnvironmentVariable("SCRIVO_HOME_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    view->grabWindow().save(folder + "/" + name + ".png");
  }

  MessageBars bars;
  std::optional<AppNotification> notification;
  std::unique_ptr<BackendAIService> ai;
  HomeServiceSet others;
  // The view's, made with it.
  QPointer<BackendHomePageController> page;
  std::unique_ptr<QQuickView> view;
};

TEST_F(HomeView, ShowsTheGreetingAndTheFiveBuiltInCards) {
  show();
  QQuickItem* greeting = item("greeting");
  ASSERT_TRUE(greeting);
  // The stand-in's user has an empty first name.
  EXPECT_EQ(greeting->property("text").toString(), "Welcome, User!");
  // Five cards in the grid, in the table's order.
  QStringList titles;
  for (QQuickItem* card : item("builtinGrid")->childItems())
    if (card->objectName().startsWith("builtinCard_"))
      titles.append(card->findChild<QObject*>("tileTitle")->property("text").toString());
  EXPECT_EQ(titles, (QStringList{"Rewrite Text", "Email Reply", "Email Reply (Negative)", "Summarize", "Explain Simply"}));
  EXPECT_FALSE(item("storeUpdateBanner")->isVisible());
  EXPECT_FALSE(item("mandatoryUpdateOverlay")->isVisible());
  EXPECT_FALSE(item("customSectionTitle")->isVisible());
  shot("home-light");
  designSystemTheme().setFallbackMode(ThemeService::ThemeMode::Dark);
  EXPECT_TRUE(pageSettled(page.data())) << log.joined().toStdString();
  shot("home-dark");
  designSystemTheme().setFallbackMode(ThemeService::ThemeMode::Light);
}

TEST_F(HomeView, GridColumnsFollowTheGridsOwnWidth) {
  // The grid sits 40 px inside the card, itself 40 px inside the window.
  const QList<QPair<int, int>> cases{{419, 1}, {420, 2}, {679, 2}, {680, 3}};
  for (const auto& [gridWidth, columns] : cases) {
    show(gridWidth + 80, 640);
    QQuickItem* grid = item("builtinGrid");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->property("columns").toInt(), columns)
        << gridWidth << " grid " << grid->width();
    view.reset();
  }
}

TEST_F(HomeView, TheSignOutButtonAsksAndCancelKeepsTheSession) {
  show();
  page->signOutRequested();
  EXPECT_TRUE(pageSettled(page.data())) << log.joined().toStdString();
  QQuickItem* no = item("homeDialogNo");
  ASSERT_TRUE(no);
  EXPECT_EQ(page->dialog().title, "Sign Out");
  page->answerDialog(false);
  EXPECT_TRUE(pageSettled(page.data())) << log.joined().toStdString();
  EXPECT_TRUE(auth->isAuthenticated());
  EXPECT_FALSE(page->dialog().isOpen());
}

TEST_F(HomeView, CustomCardsFallBackOnOddRecordsAndTakeTheAccentsInTurn) {
  using Json = nlohmann::ordered_json;
  auto& hotkeys = server->state<standin::EngineState>().of("ada@example.com").hotkeys;
  const std::string longTemplate = "Turn\tthis\n into " + std::string(80, 'x');
  const QList<Json> records{
      {{"id", 1}, {"name", "   "}, {"key_combination", nullptr}, {"description", "  "},
       {"prompt_template", longTemplate}, {"is_active", true}},
      {{"id", 2}, {"name", "  Polite  "}, {"key_combination", "+++"}, {"description", "  Be kind  "}, {"is_active", true}},
      {{"id", 3}, {"name", "<img src=http://evil.example/x.png>"}, {"key_combination", "Command+Shift+1"},
       {"is_active", true}},
      {{"id", 4}, {"name", "Off"}, {"is_active", false}},
      {{"id", 5}, {"name", 4}, {"is_active", true}},
      {{"id", 6}, {"name", "Five"}, {"description", {{"tone", "warm"}}}, {"is_active", true}},
      {{"id", 7}, {"name", "Six"}, {"is_active", true}},
  };
  for (const Json& record : records) hotkeys.append(record);
  ai = std::make_unique<BackendAIService>(*auth);
  show();
  waitUntil([&] { return page->customCards().size() >= 6; }, WaitClock::RunDue);
  const QVariantList cards = page->customCards();
  ASSERT_EQ(cards.size(), 6);
  EXPECT_EQ(cards[0].toMap()["title"], "Custom Hotkeys");
  EXPECT_EQ(cards[0].toMap()["shortcut"], "");
  EXPECT_EQ(cards[0].toMap()["description"].toString(), QString::fromStdString("Turn this into " + std::string(57, 'x')) + QChar(0x2026));
  EXPECT_EQ(cards[1].toMap()["title"], "Polite");
  EXPECT_EQ(cards[1].toMap()["description"], "Be kind");
  // Combinations show by the PC keys: Command is Super.
  EXPECT_EQ(cards[2].toMap()["shortcut"], "Super+Shift+1");
  QStringList builtin;
  for (const QVariant& card : page->builtinCards()) builtin.append(card.toMap()["shortcut"].toString());
  EXPECT_EQ(builtin, (QStringList{"Super+Alt+T", "Super+Alt+R", "Super+Alt+Shift+R", "Super+Alt+S", "Super+Alt+E"}));
  // A number or an object where text belongs shows its text form, which never spells out an object.
  EXPECT_EQ(cards[3].toMap()["title"], "4");
  EXPECT_EQ(cards[4].toMap()["description"], "{...}");
  QStringList accents;
  for (const QVariant& card : cards) accents.append(card.toMap()["accent"].toString());
  EXPECT_EQ(accents, (QStringList{"secondary", "primary", "amber", "sky", "green", "secondary"}));
  EXPECT_TRUE(item("customSectionTitle")->isVisible());
  EXPECT_TRUE(pageSettled(page.data())) << log.joined().toStdString();
  shot("home-custom-light");
}

TEST_F(HomeView, TheNotificationDialogShowsTheCleanPartsInOrder) {
  notification = AppNotification{
      "n7", "What's new in Scrivo",
      "<h2>Faster replies</h2><p>Read <a href=\"https://site.example/blog\">the post</a>, not "
      "<a href=\"javascript:alert(1)\">this</a> or <a href=\"scrivo://reset-password?token=x\">that</a>.</p>"
      "<script>alert(1)</script>"
      "<div style=\"padding-bottom:56.25%\"><video poster=\"https://127.0.0.2:1/poster.jpg\" src=\"https://127.0.0.2:1/v.mp4\"></video></div>"
      "<p>Thanks!</p>",
      QString("2026-03-01"), {}};
  show();
  // The check runs after the first frame; the dialog follows its answer.
  ASSERT_TRUE(waitUntil([&] { return item("notificationTitle") && item("notificationTitle")->isVisible(); }, WaitClock::RunDue));
  EXPECT_EQ(item("notificationTitle")->property("text").toString(), "What's new in Scrivo");
  const QVariantList parts = page->notice().notification()["parts"].toList();
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts[1].toMap()["src"].toString(), "https://127.0.0.2:1/v.mp4");
  EXPECT_EQ(parts[1].toMap()["poster"].toString(), "https://127.0.0.2:1/poster.jpg");
  EXPECT_FALSE(parts[0].toMap()["html"].toString().contains("script"));
  EXPECT_FALSE(parts[0].toMap()["html"].toString().contains("javascript"));
  shot("notification-light");
  // Only the https link opens.
  EXPECT_FALSE(page->notice().handleNotificationLink("scrivo://reset-password?token=x"));
  EXPECT_TRUE(page->notice().handleNotificationLink("https://site.example/blog"));
  EXPECT_EQ(fakeUrlOpener().requested, QList<QUrl>{QUrl("https://site.example/blog")});
  click(item("notificationCloseButton"));
  EXPECT_TRUE(waitUntil([&] { return page->notice().notification().isEmpty(); }, WaitClock::RunDue));
  EXPECT_TRUE(waitUntil([] { return fakePreferences().getString("last_seen_app_notification") == QString("n7:2026-03-01"); }, WaitClock::RunDue));
}

}  // namespace
}  // namespace scrivo::test
