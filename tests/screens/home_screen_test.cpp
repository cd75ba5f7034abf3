// The home screen at the window's root with the program's own wiring: the tray's items reach the page
// that is shown and nothing once it is gone, sign-out and sign-in again, the close dialog, and the
// one-time automatic-paste offer of the cards.
#include <QDeadlineTimer>
#include <QDir>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "config/app_theme.h"
#include "fakes/fake_method_channel.h"
#include "core_routes.h"
#include "fakes/fake_url_opener.h"
#include "l10n/localization_bridge.h"
#include "platform/desktop_session.h"
#include "platform/preferences.h"
#include "services/hotkey_conflicts.h"
#include "services/keystroke_sender.h"
#include "utils/logo_assets.h"
#include "services/message_bars.h"
#include "services/tray_service.h"
#include "routes_engine.h"
#include "routes_updates.h"
#include "support/screen_fixture.h"
#include "ui/backend_home_page/backend_home_page_controller.h"

namespace scrivo::test {
namespace {

const QString kHomeEmail = QStringLiteral("ada@example.com");
const QString kPassword = QStringLiteral("correct horse 1");
const QString kTransform = QStringLiteral("/api/ai/transform");
const QString kOfferSeen = QStringLiteral("macos_automatic_paste_prompt_seen");

class HomeScreen : public ScreenFixture {
 public:
  void SetUp() override {
    ScreenFixture::SetUp();
    KeystrokeSender::resetTargetsForTesting();
    fakeClipboard().setExternally(QStringLiteral("please answer this mail"));
    auto& channel = fakeMethodChannel();
    channel.answer(QStringLiteral("activateApplication"), true);
    channel.answer(QStringLiteral("captureFrontmostApplication"),
                   QVariantMap{{QStringLiteral("pid"), 4242}, {QStringLiteral("bundleId"), QStringLiteral("org.gnome.gedit")}});
    channel.handle(QStringLiteral("postPaste"), [](const QVariant&) { return ChannelResult::success(true); });
    channel.handle(QStringLiteral("postCopy"), [](const QVariant&) {
      fakeClipboard().setExternally(QStringLiteral("please answer this mail"));
      return ChannelResult::success(true);
    });
  }
  void TearDown() override {
    // The page's own requests end before the services go.
    if (BackendHomePageController* home = page())
      waitUntil([&] { return !home->updates().checkingForUpdates() && !home->notice().checkingNotifications(); }, WaitClock::Advancing);
    ScreenFixture::TearDown();
    KeystrokeSender::resetTargetsForTesting();
  }

  // The desktop permissions the runner reports, and whether automatic paste was left on.
  void setDesktop(bool permissionsGranted, bool automaticPasteOn) {
    fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), permissionsGranted);
    fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), permissionsGranted);
    fakePreferences().setBool(QString::fromLatin1(KeystrokeSender::kAutomaticPastePreference), automaticPasteOn);
  }

  // Signed in as Ada; returns once the home screen shows and the tray runs through it.
  void startHome() {
    if (!state().user(kHomeEmail)) state().addUser(kHomeEmail, kPassword).record["first_name"] = "Ada";
    startSignedIn(kHomeEmail);
    ASSERT_TRUE(waitForText(QStringLiteral("Welcome, Ada!")));
    app().services().get<TrayService>().setExitHandler([this](int code) { exitCodes.append(code); });
    ASSERT_TRUE(waitUntil([&] { return page() && tray().homePage() == page(); }, WaitClock::Advancing)) << "the tray never reached the page";
  }

  BackendHomePageController* page() const {
    QQuickItem* view = item(QStringLiteral("backendHomePage"));
    return view ? qobject_cast<BackendHomePageController*>(view->property("controller").value<QObject*>()) : nullptr;
  }
  TrayService& tray() { return app().services().get<TrayService>(); }
  qsizetype transforms() const { return server->requestsTo(kTransform).size(); }

  // Saves what the window shows into the build tree's home-shots folder.
  void shoot(const QString& name) {
    const QDir folder(qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/home-shots"));
    QDir().mkpath(folder.path());
    EXPECT_TRUE(saveScreenshot(folder.filePath(name + QStringLiteral(".png")))) << name.toStdString();
  }
  bool shown(const QString& objectName) const {
    QQuickItem* found = item(objectName);
    return found && found->isVisible();
  }
  // A return to the home page: the settings hub pushed and popped again.
  void returnToHome() {
    navigator().pushNamed(QStringLiteral("/settings"));
    waitForTransitions();
    navigator().pop();
    waitForTransitions();
  }

  QList<int> exitCodes;
};

// The three looks the screenshots are taken in.
struct Look {
  const char* language;
  bool dark;
  QString name() const { return QString::fromLatin1(language) + (dark ? QStringLiteral("-dark") : QStringLiteral("-light")); }
};
const Look kLooks[] = {{"en", false}, {"en", true}, {"ar", false}};

}  // namespace

TEST_F(HomeScreen, TrayItemsRunTheirActionsThroughTheShownPageWithoutTheOffer) {
  setDesktop(true, false);
  startHome();
  struct Case {
    QString trayKey;
    std::string type;
    std::optional<std::string> sentiment;
  };
  const QList<Case> cases{
      {"rewrite", "rewrite", std::nullopt},
      {"reply", "email_reply", "positive"},
      {"reply_negative", "email_reply", "negative"},
      {"summarize", "summarize", std::nullopt},
      {"explain", "explain", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trayKey.toStdString());
    const qsizetype before = transforms();
    ASSERT_TRUE(fakeSystemTray().click(c.trayKey));
    ASSERT_TRUE(waitUntil([&] { return transforms() == before + 1; }, WaitClock::Advancing));
    const standin::LoggedRequest request = server->requestsTo(kTransform).last();
    EXPECT_EQ(request.method, "POST");
    const auto body = nlohmann::json::parse(request.body.constData(), request.body.constData() + request.body.size());
    EXPECT_EQ(body["transformationType"], c.type);
    EXPECT_EQ(body.contains("email_sentiment") ? std::optional(body["email_sentiment"].get<std::string>()) : std::nullopt,
              c.sentiment);
  }
  // Tray items never make the automatic-paste offer.
  EXPECT_FALSE(page()->dialog().isOpen());
  EXPECT_FALSE(fakePreferences().getBool(kOfferSeen));
}

// The keyboard alone runs an action from home: Tab reaches the cards in reading order with a ring on
// the focused one, and Space or Return runs it as a click would.
TEST_F(HomeScreen, TheKeyboardAloneRunsACardWithSpaceOrReturn) {
  setDesktop(true, true);
  startHome();
  const auto lastType = [&] {
    const standin::LoggedRequest request = server->requestsTo(kTransform).last();
    return nlohmann::json::parse(request.body.constData(), request.body.constData() + request.body.size())["transformationType"];
  };
  ASSERT_TRUE(tabTo(QStringLiteral("builtinCard_0")));
  EXPECT_TRUE(shown(QStringLiteral("builtinCard_0_focus")));
  EXPECT_FALSE(shown(QStringLiteral("builtinCard_1_focus")));
  pressKey(Qt::Key_Space);
  ASSERT_TRUE(waitUntil([&] { return transforms() == 1; }, WaitClock::Advancing));
  EXPECT_EQ(lastType(), "rewrite");

  pressKey(Qt::Key_Tab);
  EXPECT_EQ(focusedName(), QStringLiteral("builtinCard_1"));
  EXPECT_FALSE(shown(QStringLiteral("builtinCard_0_focus")));
  pressKey(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return transforms() == 2; }, WaitClock::Advancing));
  EXPECT_EQ(lastType(), "email_reply");
  // A key a card does not take runs nothing.
  pressKey(Qt::Key_A);
  holdStill(200, WaitClock::Advancing);
  EXPECT_EQ(transforms(), 2);
}

TEST_F(HomeScreen, SignOutFromTheTrayAsksThenTheNextSignInGetsAFreshPage) {
  setDesktop(true, true);
  startHome();
  ASSERT_TRUE(fakeSystemTray().click(QStringLiteral("signout")));
  ASSERT_TRUE(waitForText(QStringLiteral("Are you sure you want to sign out?")));
  click(item(QStringLiteral("homeDialogYes")));
  EXPECT_TRUE(waitUntil([&] { return !server->requestsTo(QStringLiteral("/api/auth/signout")).isEmpty(); }, WaitClock::Advancing));
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  EXPECT_EQ(navigator().stack(), QStringList{QStringLiteral("/signin")});
  // The page is gone: conflicts and tray items reach nothing. A page that leaves the window is deleted
  // a moment later, and it lets go of the tray as it goes.
  ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("backendHomePage")) == nullptr && tray().homePage() == nullptr; },
                        WaitClock::RunDue));
  app().services().get<HotkeyConflicts>().report(QStringLiteral("ctrl+alt+j"));
  holdStill(50, WaitClock::RunDue);
  EXPECT_FALSE(app().services().get<MessageBars>().text().contains(QStringLiteral("already used")));

  // The same user again: the new page loads the profile, the sounds and the custom hotkeys anew.
  server->clearLog();
  const auto result = await(appAuth().signInWithResult(kHomeEmail, kPassword));
  ASSERT_TRUE(result.success) << result;
  ASSERT_TRUE(waitForText(QStringLiteral("Welcome, Ada!")));
  ASSERT_TRUE(waitUntil([&] { return page() && tray().homePage() == page(); }, WaitClock::Advancing));
  for (const QString& path : {QStringLiteral("/api/auth/profile"), QStringLiteral("/api/sounds/settings"), QStringLiteral("/api/hotkeys")}) {
    EXPECT_TRUE(waitUntil([&] { return !server->requestsTo(path).isEmpty(); }, WaitClock::Advancing)) << path.toStdString();
  }
  ASSERT_TRUE(fakeSystemTray().click(QStringLiteral("rewrite")));
  EXPECT_TRUE(waitUntil([&] { return transforms() == 1; }, WaitClock::Advancing));

  // A token refresh of the same user reloads neither the profile nor the custom hotkeys (the sound
  // settings follow every session notification through the service container, not the page).
  waitUntil([&] { return !page()->updates().checkingForUpdates() && !page()->notice().checkingNotifications(); }, WaitClock::Advancing);
  // Requests the sign-in started that nothing on the page shows reach the stand-in before its log is
  // cleared.
  holdStill(200);
  server->clearLog();
  ASSERT_TRUE(await(appAuth().refreshToken()));
  holdStill(1000, WaitClock::Advancing);
  for (const QString& path : {QStringLiteral("/api/auth/profile"), QStringLiteral("/api/hotkeys")})
    EXPECT_TRUE(server->requestsTo(path).isEmpty()) << path.toStdString();
}

TEST_F(HomeScreen, ASignInAtTheRootLeavesTheWindowAndTheHotkeysWithTheNewPage) {
  setDesktop(true, true);
  state().addUser(kHomeEmail, kPassword).record["first_name"] = "Ada";
  startApp();
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  const auto result = await(appAuth().signInWithResult(kHomeEmail, kPassword));
  ASSERT_TRUE(result.success) << result;
  ASSERT_TRUE(waitForText(QStringLiteral("Welcome, Ada!")));
  // The root page that showed the sign-in screen goes, and the home page it made for a moment with it.
  auto homePages = [&] {
    int count = 0;
    for (QQuickItem* candidate : itemsOfType(QString()))
      if (candidate->objectName() == QLatin1String("backendHomePage")) ++count;
    return count;
  };
  ASSERT_TRUE(waitUntil([&] {
    return homePages() == 1 && item(QStringLiteral("signInPage")) == nullptr && page() && tray().homePage() == page();
  }, WaitClock::Advancing));
  EXPECT_TRUE(fakeWindowControl().preventClose);
  app().services().get<HotkeyConflicts>().report(QStringLiteral("ctrl+alt+j"));
  EXPECT_EQ(page()->conflictingHotkeys(), QStringList{QStringLiteral("ctrl+alt+j")});
  fakeWindowControl().requestClose();
  EXPECT_TRUE(waitForText(QStringLiteral("Close Scrivo?")));
}

TEST_F(HomeScreen, TheCloseDialogKeepsEverythingOnCancelAndExitsWithZeroOnClose) {
  setDesktop(true, true);
  startHome();
  ASSERT_TRUE(fakeWindowControl().preventClose);
  // The custom hotkeys of the start register once their answer is in: count after that.
  ASSERT_TRUE(waitUntil([&] { return !server->requestsTo(QStringLiteral("/api/hotkeys")).isEmpty(); }, WaitClock::Advancing));
  holdStill(500, WaitClock::RunDue);
  const qsizetype hotkeys = fakeGlobalHotkeys().registrations().size();
  const int unregistered = fakeGlobalHotkeys().unregisterAllCalls();
  ASSERT_GT(hotkeys, 0);

  fakeWindowControl().requestClose();
  ASSERT_TRUE(waitForText(QStringLiteral("Close Scrivo?")));
  // A click beside the dialog does not answer it.
  QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, QPoint(4, window()->height() - 4));
  holdStill(300, WaitClock::RunDue);
  EXPECT_TRUE(visibleTexts().contains(QStringLiteral("Close Scrivo?")));
  click(item(QStringLiteral("homeDialogNo")));
  EXPECT_TRUE(waitUntil([&] { return !visibleTexts().contains(QStringLiteral("Close Scrivo?")); }, WaitClock::RunDue));
  EXPECT_FALSE(fakeWindowControl().destroyed);
  EXPECT_TRUE(fakeWindowControl().preventClose);
  EXPECT_EQ(fakeGlobalHotkeys().registrations().size(), hotkeys);
  EXPECT_EQ(fakeGlobalHotkeys().unregisterAllCalls(), unregistered);
  EXPECT_TRUE(exitCodes.isEmpty());

  fakeWindowControl().requestClose();
  ASSERT_TRUE(waitForText(QStringLiteral("Close Scrivo?")));
  click(item(QStringLiteral("homeDialogYes")));
  EXPECT_TRUE(waitUntil([&] { return !exitCodes.isEmpty(); }, WaitClock::RunDue));
  EXPECT_TRUE(fakeWindowControl().destroyed);
  EXPECT_EQ(exitCodes, QList<int>{0});
}

TEST_F(HomeScreen, TheOpenPageFollowsTheLanguageAndTheThemeAtOnce) {
  setDesktop(true, true);
  startHome();
  QQuickItem* shown = item(QStringLiteral("backendHomePage"));
  auto titleOf = [&](const QString& card) {
    QQuickItem* tile = item(card);
    QObject* title = tile ? tile->findChild<QObject*>(QStringLiteral("tileTitle")) : nullptr;
    return title ? title->property("text").toString() : QString();
  };
  const QString folder = qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath());
  struct Step {
    QString code;
    bool dark;
    bool mirrored;
  };
  for (const Step& step : {Step{"de", false, false}, Step{"ar", false, true}, Step{"ar", true, true}, Step{"en", true, false}}) {
    SCOPED_TRACE((step.code + (step.dark ? " dark" : " light")).toStdString());
    const LocalizationBridge texts(step.code);
    setLanguage(step.code);
    setDark(step.dark);
    EXPECT_TRUE(waitForText(texts.message(QStringLiteral("welcomeUser"), {QStringLiteral("Ada")})));
    EXPECT_TRUE(waitUntil([&] { return titleOf(QStringLiteral("builtinCard_0")) == texts.text(QStringLiteral("hotkeyRewriteText")); }, WaitClock::RunDue))
        << titleOf(QStringLiteral("builtinCard_0")).toStdString();
    EXPECT_EQ(titleOf(QStringLiteral("builtinCard_4")), texts.text(QStringLiteral("hotkeyExplainSimply")));
    EXPECT_TRUE(visibleTexts().contains(texts.text(QStringLiteral("quickActions"))));
    EXPECT_TRUE(visibleTexts().contains(texts.text(QStringLiteral("quickActionsSubtitle"))));
    EXPECT_EQ(item(QStringLiteral("backendHomePage")), shown) << "the page was made again";
    // The theme's own logo, loaded, in the title bar's 30-pixel tile.
    QQuickItem* logo = item(QStringLiteral("logoImage"));
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->property("source").toUrl(), QUrl(QStringLiteral("qrc:/") + LogoAssets::logoForTheme(step.dark)));
    EXPECT_TRUE(waitUntil([&] { return logo->property("status").toInt() == 1; }, WaitClock::RunDue)) << "the logo did not load";
    EXPECT_EQ(item(QStringLiteral("logoTile"))->size(), QSizeF(30, 30));
    // Three columns: the first card starts the row, on the right when mirrored.
    const qreal firstX = item(QStringLiteral("builtinCard_0"))->mapToScene(QPointF(0, 0)).x();
    EXPECT_EQ(firstX > window()->width() / 2, step.mirrored) << firstX;
    const QString shot = QDir(folder).filePath(QStringLiteral("home-%1-%2.png").arg(step.code, step.dark ? "dark" : "light"));
    EXPECT_TRUE(saveScreenshot(shot)) << shot.toStdString();
  }
}

TEST_F(HomeScreen, TheCustomCardGridTakesOneTwoOrThreeColumnsByItsOwnWidth) {
  setDesktop(true, true);
  state().addUser(kHomeEmail, kPassword).record["first_name"] = "Ada";
  auto& hotkeys = server->state<standin::EngineState>().of(kHomeEmail).hotkeys;
  const QStringList names{"Polite reply", "Fix grammar", "Shorter", "Translate to French", "Bullet list", "Friendlier"};
  for (int i = 0; i < names.size(); ++i) {
    hotkeys.append(standin::Json{{"id", 100 + i},
                    {"name", names[i].toStdString()},
                    {"key_combination", "Command+Shift+" + std::to_string(i + 1)},
                    {"prompt_template", "Rewrite the text below so that it reads well and keeps its meaning:\n\n{text}"},
                    {"is_active", true}});
  }
  startHome();
  ASSERT_TRUE(waitUntil([&] { return page()->customCards().size() == 6 && shown(QStringLiteral("customCard_5")); }, WaitClock::Advancing));
  EXPECT_TRUE(shown(QStringLiteral("customSectionTitle")));
  // The narrow widths lie below the window's own minimum.
  window()->setMinimumWidth(300);
  QQuickItem* grid = item(QStringLiteral("customGrid"));
  ASSERT_TRUE(grid);
  const int besideTheGrid = window()->width() - int(grid->width());
  auto columnsShown = [&] {
    QSet<int> starts;
    for (int i = 0; i < 6; ++i) starts.insert(qRound(item(QStringLiteral("customCard_%1").arg(i))->x()));
    return int(starts.size());
  };
  const QList<QPair<int, int>> cases{{419, 1}, {420, 2}, {679, 2}, {680, 3}};
  for (const Look& look : kLooks) {
    setLanguage(QString::fromLatin1(look.language));
    setDark(look.dark);
    for (const auto& [width, columns] : cases) {
      SCOPED_TRACE((look.name() + QStringLiteral(" at %1").arg(width)).toStdString());
      window()->resize(width + besideTheGrid, 960);
      ASSERT_TRUE(waitUntil([&] { return qRound(grid->width()) == width; }, WaitClock::RunDue)) << grid->width();
      // The cards move to their new places once the grid lays them out again.
      waitUntil([&] { return grid->property("columns").toInt() == columns && columnsShown() == columns; }, WaitClock::RunDue);
      // The custom section at the top of the page, the pointer off the cards.
      QQuickItem* scroller = item(QStringLiteral("homeScroll"));
      const qreal top = item(QStringLiteral("customSectionTitle"))->mapToItem(scroller->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
      scroller->setProperty("contentY", std::max<qreal>(0, std::min(top - 12, scroller->property("contentHeight").toReal() - scroller->height())));
      QTest::mouseMove(window(), QPoint(2, window()->height() - 2));
      EXPECT_EQ(grid->property("columns").toInt(), columns);
      EXPECT_EQ(columnsShown(), columns);
      // Every card lies inside the grid, each in a place of its own.
      QSet<QPair<int, int>> places;
      for (int i = 0; i < 6; ++i) {
        QQuickItem* card = item(QStringLiteral("customCard_%1").arg(i));
        EXPECT_GE(card->x(), 0) << i;
        EXPECT_LE(card->x() + card->width(), grid->width() + 0.5) << i;
        // Nothing of the tile is cut off or runs into the next row.
        for (QQuickItem* part : card->childItems()) {
          if (QString::fromLatin1(part->metaObject()->className()).startsWith(QLatin1String("ModernActionTile"))) {
            EXPECT_GE(card->height() + 0.5, part->implicitHeight()) << i;
          }
        }
        places.insert({qRound(card->x()), qRound(card->y())});
      }
      EXPECT_EQ(places.size(), 6);
      shoot(QStringLiteral("grid-%1-%2").arg(look.name()).arg(width));
    }
  }
  EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

// Where the desktop binds no keys, each card shows the command to bind below its description: the
// card grows to hold it at every window size, in every look, and no line runs past the card's edge.
TEST_F(HomeScreen, TheCommandRoadCardsHoldTheirWholeCommand) {
  setDesktop(true, true);
  Platform::provide<DesktopSession>(std::make_shared<DesktopSession>(DesktopSession{DesktopSession::Kind::Wayland}));
  for (const char* action : {"rewrite", "email-reply-positive", "email-reply-negative", "summarize", "explain"})
    fakeGlobalHotkeys().setDesktopBinding(QString::fromLatin1(action),
                                          {HotkeyBinding::State::NotAvailable, {}, QStringLiteral("no portal"),
                                           QStringLiteral("gapplication action app.scrivo.Scrivo ") + QString::fromLatin1(action)});
  fakeGlobalHotkeys().setAccess({MeansAccess::State::Missing, {}});
  startHome();
  ASSERT_TRUE(waitUntil([&] { return page() && !page()->commandRoadHint().isEmpty(); }, WaitClock::Advancing));
  for (const Look& look : kLooks) {
    setLanguage(QString::fromLatin1(look.language));
    setDark(look.dark);
    for (const QSize size : {kSmallest, kDefault}) {
      SCOPED_TRACE((look.name() + QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height())).toStdString());
      window()->resize(size);
      // A change of look makes the cards again: they are measured once laid out.
      waitUntilLaidOut();
      for (int i = 0; i < 5; ++i) {
        QQuickItem* card = item(QStringLiteral("builtinCard_%1").arg(i));
        ASSERT_TRUE(card);
        ASSERT_TRUE(waitUntil([&] { return card->height() > 0; })) << i;
        QQuickItem* note = nullptr;
        for (QQuickItem* found : card->findChildren<QQuickItem*>())
          if (found->objectName() == QLatin1String("hotkeyBindingNote")) note = found;
        ASSERT_TRUE(note && note->isVisible()) << i;
        EXPECT_TRUE(note->property("text").toString().startsWith(QLatin1String("gapplication action"))) << i;
        // The command's last line ends inside the card, above its inner padding.
        const qreal bottom = note->mapToItem(card, QPointF(0, note->height())).y();
        EXPECT_LE(bottom, card->height() - 8) << i << ": the command ends at " << bottom << " in a card of " << card->height();
      }
    }
  }
  shoot(QStringLiteral("command-road"));
}

TEST_F(HomeScreen, StoreUpdatesAskThenShowTheBannerOrTheOverlayOverTheWholeWindow) {
  setDesktop(true, true);
  standin::UpdatesState::Release release;
  release.version = "3.0.0";
  release.notes = "Faster replies and a new summary style.";
  release.storeUrl = "https://store.example/scrivo";
  release.storeUrlToDirect = true;
  server->state<standin::UpdatesState>().release = release;
  startHome();
  ASSERT_TRUE(waitForText(QStringLiteral("Update Available")));
  EXPECT_TRUE(visibleTexts().contains(QStringLiteral("Version 3.0.0 is available.\n\nFaster replies and a new summary style.")));
  shoot(QStringLiteral("update-dialog"));
  click(item(QStringLiteral("homeDialogNo")));  // Later

  const QString bannerText = QString::fromUtf8("Update 3.0.0 available \u2014 install it from the Store.");
  ASSERT_TRUE(waitForText(bannerText));
  for (const Look& look : kLooks) {
    setLanguage(QString::fromLatin1(look.language));
    setDark(look.dark);
    EXPECT_TRUE(waitForText(bannerText)) << "the banner's text is the same in every language";
    shoot(QStringLiteral("banner-%1").arg(look.name()));
  }
  setLanguage(QStringLiteral("en"));
  setDark(false);
  click(item(QStringLiteral("dismissButton")));
  EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("storeUpdateBanner")); }, WaitClock::RunDue));
  EXPECT_TRUE(fakeUrlOpener().requested.isEmpty());

  // Mandatory: no question, the overlay over everything and the store page opened.
  release.isMandatory = true;
  server->state<standin::UpdatesState>().release = release;
  fakeClock().advance(HomeUpdatePrompt::kMinUpdateSpacingMs);
  returnToHome();
  ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("mandatoryUpdateOverlay")); }, WaitClock::Advancing));
  EXPECT_FALSE(shown(QStringLiteral("storeUpdateBanner")));
  EXPECT_FALSE(visibleTexts().contains(QStringLiteral("Update Available")));
  EXPECT_EQ(fakeUrlOpener().requested, QList<QUrl>{QUrl(QStringLiteral("https://store.example/scrivo"))});
  QQuickItem* overlay = item(QStringLiteral("mandatoryUpdateOverlay"));
  const QRectF covered = overlay->mapRectToScene(QRectF(0, 0, overlay->width(), overlay->height()));
  EXPECT_TRUE(covered.contains(QRectF(0, 0, window()->width(), window()->height()))) << covered.width() << "x" << covered.height();
  // The title bar lies under it: its settings button takes no click.
  click(item(QStringLiteral("titleSettingsButton")));
  holdStill(300, WaitClock::RunDue);
  EXPECT_EQ(navigator().stack(), QStringList{QStringLiteral("/")});
  for (const Look& look : kLooks) {
    setLanguage(QString::fromLatin1(look.language));
    setDark(look.dark);
    shoot(QStringLiteral("overlay-%1").arg(look.name()));
  }
  QQuickItem* openStore = nullptr;
  for (QQuickItem* candidate : itemsOfType(QString()))
    if (candidate->objectName() == QLatin1String("openStoreButton") && overlay->isAncestorOf(candidate)) openStore = candidate;
  ASSERT_TRUE(openStore);
  click(openStore);
  EXPECT_TRUE(waitUntil([&] { return fakeUrlOpener().requested.size() == 2; }, WaitClock::RunDue));
  EXPECT_TRUE(shown(QStringLiteral("mandatoryUpdateOverlay")));
}

TEST_F(HomeScreen, TheNotificationShowsItsCleanPartsAndOnlyItsHttpsLinkOpens) {
  setDesktop(true, true);
  const std::string html =
      "<h2>Faster replies</h2><p><img src=\"https://127.0.0.2:1/pic.png\" width=\"48\" height=\"48\"> Read "
      "<a href=\"https://scrivo.app/blog\">the post about it</a>, not <a href=\"javascript:alert(1)\">this one</a> or "
      "<a href=\"scrivo://reset-password?token=x\">that one</a>.</p><script>alert(1)</script>"
      "<div style=\"padding-bottom:56.25%\"><video poster=\"/media/poster.jpg\" src=\"https://scrivo.app/media/v.mp4\"></video></div>"
      "<p>Thanks for writing with Scrivo!</p>";
  server->state<standin::NotificationState>().active = standin::Json{
      {"id", "n7"}, {"title", "What's new in Scrivo"}, {"htmlContent", html}, {"publishedAt", "2026-03-01"}};
  startHome();
  ASSERT_TRUE(waitForText(QStringLiteral("What's new in Scrivo")));
  const QVariantList parts = page()->notice().notification()[QStringLiteral("parts")].toList();
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts[0].toMap()[QStringLiteral("kind")], QStringLiteral("html"));
  EXPECT_EQ(parts[1].toMap()[QStringLiteral("kind")], QStringLiteral("video"));
  EXPECT_EQ(parts[1].toMap()[QStringLiteral("poster")], QStringLiteral("https://scrivo.app/media/poster.jpg"));
  EXPECT_TRUE(parts[2].toMap()[QStringLiteral("html")].toString().contains(QStringLiteral("Thanks")));
  for (const QVariant& part : parts) EXPECT_FALSE(part.toMap()[QStringLiteral("html")].toString().contains(QStringLiteral("script")));
  ASSERT_TRUE(shown(QStringLiteral("notificationVideo")));

  // The links the first part shows, found where the pointer would press them.
  QQuickItem* text = item(QStringLiteral("notificationHtml"));
  ASSERT_TRUE(text);
  QMap<QString, QPointF> links;
  for (qreal y = 1; y < text->height(); y += 3)
    for (qreal x = 1; x < text->width(); x += 3) {
      QString link;
      QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
      if (!link.isEmpty() && !links.contains(link)) links.insert(link, text->mapToScene(QPointF(x, y)));
    }
  EXPECT_EQ(links.keys(), QStringList{QStringLiteral("https://scrivo.app/blog")});
  for (const Look& look : kLooks) {
    setLanguage(QString::fromLatin1(look.language));
    setDark(look.dark);
    EXPECT_TRUE(waitForText(QStringLiteral("What's new in Scrivo")));
    shoot(QStringLiteral("notification-%1").arg(look.name()));
    // The link is drawn in the theme's primary colour, never in rich text's own pure blue.
    const QColor primary = (look.dark ? AppTheme::makeDark() : AppTheme::makeLight())->primary;
    const QImage shot = window()->grabWindow();
    const QRect area = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect() & shot.rect();
    int inPrimary = 0, inPureBlue = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor pixel = shot.pixelColor(x, y);
        if (std::abs(pixel.red() - primary.red()) + std::abs(pixel.green() - primary.green()) +
                std::abs(pixel.blue() - primary.blue()) < 24)
          ++inPrimary;
        if (pixel.blue() > 200 && pixel.red() < 40 && pixel.green() < 40) ++inPureBlue;
      }
    EXPECT_GT(inPrimary, 10) << look.name().toStdString();
    EXPECT_EQ(inPureBlue, 0) << look.name().toStdString();
  }
  ASSERT_FALSE(links.isEmpty());
  QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, links.first().toPoint());
  EXPECT_TRUE(waitUntil([&] { return fakeUrlOpener().requested.size() == 1; }, WaitClock::RunDue));
  EXPECT_EQ(fakeUrlOpener().requested, QList<QUrl>{QUrl(QStringLiteral("https://scrivo.app/blog"))});

  // Seen once closed: the next return shows nothing; a new publishedAt shows it again.
  click(item(QStringLiteral("notificationCloseButton")));
  ASSERT_TRUE(waitUntil([&] { return !visibleTexts().contains(QStringLiteral("What's new in Scrivo")); }, WaitClock::RunDue));
  EXPECT_EQ(fakePreferences().getString(QStringLiteral("last_seen_app_notification")), QStringLiteral("n7:2026-03-01"));
  const auto fetches = [&] { return server->requestsTo(QStringLiteral("/api/app/notification/active")).size(); };
  const qsizetype before = fetches();
  returnToHome();
  ASSERT_TRUE(waitUntil([&] { return fetches() == before + 1 && !page()->notice().checkingNotifications(); }, WaitClock::Advancing));
  EXPECT_FALSE(visibleTexts().contains(QStringLiteral("What's new in Scrivo")));
  server->state<standin::NotificationState>().active["publishedAt"] = "2026-04-01";
  returnToHome();
  EXPECT_TRUE(waitUntil([&] { return visibleTexts().contains(QStringLiteral("What's new in Scrivo")); }, WaitClock::Advancing));
  click(item(QStringLiteral("notificationCloseIcon")));
  EXPECT_TRUE(waitUntil([&] { return !visibleTexts().contains(QStringLiteral("What's new in Scrivo")); }, WaitClock::RunDue));
  // The media hosts do not exist here: only their failed loads may be reported (in Qt's own words, which
  // follow the interface language).
  QStringList warnings = qmlWarnings();
  warnings.removeIf([](const QString& line) {
    return (line.contains(QLatin1String("QQuickImage: ")) && line.contains(QLatin1String("scrivo.app"))) ||
           line.contains(QLatin1String("QQuickText: Connection refused"));
  });
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// The first card tap made while automatic paste is off asks once; the answer decides the setting.
// A Linux host's offer says what its session needs; a host without a session is macOS.
struct OfferCase {
  const char* name;
  std::optional<DesktopSession::Kind> session;
  bool permissionsGranted;
  bool automaticPasteOn;
  bool offered;
  bool grant;             // the answer when offered
  bool hintBar;           // the permissions are still missing after a grant
  bool automaticPasteAfter;
};
// Test lists show the case by name (the default prints its bytes, a pointer among them, so the
// listed name would change from one build to the next).
void PrintTo(const OfferCase& row, std::ostream* out) { *out << row.name; }

// The offer's text, its yes button and the hint after a grant that did not take, in English.
struct OfferWords {
  QString text, yes, hint;
};
OfferWords offerWords(std::optional<DesktopSession::Kind> session) {
  const QString linuxHint = QStringLiteral(
      "Automatic paste needs what Settings → Automatic paste shows as missing. Follow its steps, then try again.");
  if (session == DesktopSession::Kind::X11)
    return {QStringLiteral("In this X11 session Scrivo copies and pastes with keystrokes of its own: there is nothing "
                           "to grant."),
            QStringLiteral("Enable automatic paste"), linuxHint};
  if (session == DesktopSession::Kind::Wayland)
    return {QStringLiteral("Scrivo needs copy and paste keystrokes from this desktop to copy selected text and paste AI "
                           "results into other apps. Confirm the desktop's dialog, if it shows one."),
            QStringLiteral("Grant permission"), linuxHint};
  return {QStringLiteral("Scrivo needs Accessibility and Input Monitoring to copy selected text and paste AI results into "
                         "other apps. Use the steps below and approve both macOS permission prompts."),
          QStringLiteral("Grant permission"),
          QStringLiteral("Grant Accessibility and Input Monitoring for Scrivo in macOS settings, then return here.")};
}

class AutomaticPasteOffer : public HomeScreen, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(AutomaticPasteOffer, ComesOnceFromACardAndTheCardRunsAfterTheAnswer) {
  const OfferCase& c = GetParam();
  if (c.session) Platform::provide<DesktopSession>(std::make_shared<DesktopSession>(DesktopSession{*c.session}));
  const OfferWords words = offerWords(c.session);
  setDesktop(c.permissionsGranted, c.automaticPasteOn);
  startHome();
  KeystrokeSender& sender = app().services().get<KeystrokeSender>();
  ASSERT_TRUE(waitUntil([&] { return sender.macOSAutomaticPasteEnabled() == c.automaticPasteOn; }, WaitClock::Advancing));
  const QString title = QStringLiteral("Enable automatic paste?");

  click(item(QStringLiteral("builtinCard_0")));
  if (c.offered) {
    ASSERT_TRUE(waitForText(title));
    QQuickItem* text = item(QStringLiteral("homeDialogText"));
    QQuickItem* yes = item(QStringLiteral("homeDialogYes"));
    ASSERT_TRUE(text && yes);
    EXPECT_EQ(text->property("text").toString(), words.text);
    EXPECT_EQ(yes->property("text").toString(), words.yes);
    // Seen before it shows: dismissing also counts.
    EXPECT_EQ(fakePreferences().getBool(kOfferSeen), std::optional<bool>(true));
    holdStill(100, WaitClock::Advancing);
    EXPECT_EQ(transforms(), 0) << "the card ran before the answer";
    click(item(c.grant ? QStringLiteral("homeDialogYes") : QStringLiteral("homeDialogNo")));
  }
  ASSERT_TRUE(waitUntil([&] { return transforms() == 1; }, WaitClock::Advancing));
  EXPECT_FALSE(visibleTexts().contains(title));
  if (c.hintBar) {
    EXPECT_TRUE(waitForText(words.hint));
  } else {
    EXPECT_FALSE(visibleTexts().contains(words.hint));
  }
  EXPECT_EQ(sender.macOSAutomaticPasteEnabled(), c.automaticPasteAfter);
  // While automatic paste is on, a tap does not use the offer up.
  EXPECT_EQ(fakePreferences().getBool(kOfferSeen).value_or(false), c.offered);

  // Never a second time (the hint bar, which stays until dismissed, would cover the card).
  app().services().get<MessageBars>().dismiss();
  ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("messageBar")); }, WaitClock::RunDue));
  click(item(QStringLiteral("builtinCard_3")));
  ASSERT_TRUE(waitUntil([&] { return transforms() == 2; }, WaitClock::Advancing));
  EXPECT_FALSE(visibleTexts().contains(title));
  EXPECT_EQ(server->requestsTo(kTransform).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutomaticPasteOffer,
    ::testing::Values(OfferCase{"AlreadyOn", DesktopSession::Kind::X11, true, true, false, false, false, true},
                      OfferCase{"NotNow", std::nullopt, true, false, true, false, false, false},
                      OfferCase{"Granted", DesktopSession::Kind::X11, true, false, true, true, false, true},
                      OfferCase{"StillMissing", DesktopSession::Kind::Wayland, false, false, true, true, true, false}),
    [](const ::testing::TestParamInfo<OfferCase>& row) { return std::string(row.param.name); });

// The Back key is the page's back request: it hides the window to the tray wherever the keyboard
// focus is, and the page stays with the tray running through it. With another page over home the
// key leaves the window alone.
TEST_F(HomeScreen, TheBackKeyHidesTheWindowToTheTrayOnlyFromHome) {
  setDesktop(true, true);
  startHome();
  navigator().pushNamed(QStringLiteral("/settings"));
  waitForTransitions();
  QTest::keyClick(window(), Qt::Key_Back);
  holdStill(200, WaitClock::RunDue);
  EXPECT_TRUE(fakeWindowControl().visible);
  navigator().pop();
  waitForTransitions();

  // First as the page comes (the keyboard focus nowhere on it), then with a card focused.
  for (const bool onACard : {false, true}) {
    SCOPED_TRACE(onACard ? "the focus on a card" : "the focus as the page came");
    fakeWindowControl().show();
    if (onACard) {
      ASSERT_TRUE(tabTo(QStringLiteral("builtinCard_0")));
    }
    fakeSystemTray().toolTip.clear();
    QTest::keyClick(window(), Qt::Key_Back);
    ASSERT_TRUE(waitUntil([&] { return !fakeWindowControl().visible; }, WaitClock::RunDue));
    EXPECT_TRUE(fakeWindowControl().skipTaskbar);
    EXPECT_TRUE(waitUntil([&] { return fakeSystemTray().toolTip == TrayService::kBackgroundToolTip; }, WaitClock::RunDue));
    EXPECT_EQ(navigator().stack(), QStringList{QStringLiteral("/")});
    EXPECT_EQ(tray().homePage(), page());
  }
}

// The status dot breathes while the window shows and holds still while it is hidden or minimised:
// every step of the breath draws the whole window again.
TEST_F(HomeScreen, TheStatusDotBreathesOnlyWhileTheWindowShows) {
  setDesktop(true, true);
  startHome();
  const QList<QQuickItem*> dots = itemsOfType(QStringLiteral("PulseDot"));
  ASSERT_EQ(dots.size(), 1);
  QQuickItem* dot = dots.first();
  QObject* breath = nullptr;
  for (QObject* child : dot->children())
    if (QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("QQmlTimer"))) breath = child;
  ASSERT_TRUE(breath);
  // Breathing: the level takes three values in a row (a loaded machine may take its time).
  const auto breathes = [&] {
    QSet<double> levels;
    return waitUntil([&] {
      levels.insert(dot->property("level").toDouble());
      return levels.size() >= 3;
    }, WaitClock::RunDue, 10000);
  };
  // Still: one level over six steps of the breath.
  const auto stillOver600Ms = [&] {
    QSet<double> levels;
    QDeadlineTimer deadline(600);
    while (!deadline.hasExpired()) {
      processEvents(20);
      levels.insert(dot->property("level").toDouble());
    }
    return levels.size() == 1;
  };
  EXPECT_TRUE(breathes());
  for (const bool minimised : {false, true}) {
    SCOPED_TRACE(minimised ? "minimised" : "hidden");
    if (minimised) window()->showMinimized();
    else window()->hide();
    ASSERT_TRUE(waitUntil([&] { return window()->visibility() == (minimised ? QWindow::Minimized : QWindow::Hidden); }, WaitClock::RunDue));
    ASSERT_TRUE(waitUntil([&] { return !breath->property("running").toBool(); }, WaitClock::RunDue));
    EXPECT_TRUE(stillOver600Ms());
    window()->showNormal();
    ASSERT_TRUE(waitUntil([&] { return window()->visibility() == QWindow::Windowed; }, WaitClock::RunDue));
    EXPECT_TRUE(breathes());
  }
}

}  // namespace scrivo::test
