#include "screen_renders.h"

#include <QDir>
#include <cmath>
#include <cstdio>

#include "core_routes.h"
#include "fakes/fake_keystroke_poster.h"
#include "fakes/test_platform.h"
#include "main_backend/global_hotkey_manager.h"
#include "main_backend/navigator.h"
#include "platform/desktop_session.h"
#include "routes_engine.h"
#include "services/message_bars.h"
#include "services/unpasted_answer.h"
#include "support/screen_fixture.h"
#include "wayland_activation_channel.h"

namespace scrivo::test {
namespace {

enum class Session { SignedOut, SignedIn };

class SceneRun : public ScreenFixture {
 public:
  void TestBody() override {}
};

// Steps of scenes that need more than a route.
void openVerification(SceneRun& run) {
  run.navigator().pushPage(Navigator::viewOf(QStringLiteral("EmailVerificationPage")),
                           {{QStringLiteral("screenName"), QStringLiteral("EmailVerificationPage")},
                            {QStringLiteral("email"), QStringLiteral("new@example.com")}});
}
void openSignInFailure(SceneRun& run) {
  run.server->failNext("/api/auth/signin", 401, {{"success", false}, {"message", "<img src=http://x/> Invalid email or password"}});
  run.type(run.item(QStringLiteral("signInEmailField")), QStringLiteral("ada@example.com"));
  run.type(run.item(QStringLiteral("signInPasswordField")), QStringLiteral("wrong"));
  run.click(run.item(QStringLiteral("signInButton")));
  waitUntil([&] {
    QQuickItem* box = run.item(QStringLiteral("signInErrorBox"));
    return box && box->isVisible();
  }, WaitClock::RunDue);
}
void openTwoFactor(SceneRun& run) {
  run.state().addUser(QStringLiteral("grace@example.com"), QStringLiteral("pw")).record["two_factor_enabled"] = true;
  run.type(run.item(QStringLiteral("signInEmailField")), QStringLiteral("grace@example.com"));
  run.type(run.item(QStringLiteral("signInPasswordField")), QStringLiteral("pw"));
  run.click(run.item(QStringLiteral("signInButton")));
  waitUntil([&] {
    QQuickItem* field = run.item(QStringLiteral("twoFactorCodeField"));
    return field && field->isVisible();
  }, WaitClock::RunDue);
}
void postBar(SceneRun& run) {
  run.app().services().get<MessageBars>().postError(
      QStringLiteral("Error during google login: Exception: the browser could not be opened"), MessageBars::UntilDismissed);
}
// The backend's notification, with a link, waiting for the home page's check at its start.
void holdNotification(SceneRun& run) {
  run.server->state<standin::NotificationState>().active = standin::Json{
      {"id", "n1"},
      {"title", "What's new in Scrivo"},
      {"htmlContent",
       "<h2>Faster replies</h2><p>Replies now arrive in half the time. Read <a href=\"https://scrivo.app/blog\">the post "
       "about it</a> or <a href=\"mailto:help@scrivo.app\">write to us</a>.</p><ul><li>Shorter waits</li><li>Fewer "
       "retries</li></ul>"},
      {"publishedAt", "2026-03-01"}};
}
void waitForNotification(SceneRun& run) {
  waitUntil([&] {
    QQuickItem* text = run.item(QStringLiteral("notificationHtml"));
    return text && text->isVisible();
  }, WaitClock::RunDue);
}
// Clicks `name` on the home page and waits for the page's question that it asks.
void askHomeQuestion(SceneRun& run, const QString& name) {
  QQuickItem* target = run.item(name);
  if (!target) return;
  run.click(target);
  waitUntil([&] {
    QQuickItem* yes = run.item(QStringLiteral("homeDialogYes"));
    return yes && yes->isVisible();
  }, WaitClock::RunDue);
}
// The home page's sign-out question, over the page.
void askSignOut(SceneRun& run) { askHomeQuestion(run, QStringLiteral("titleSignOutButton")); }
// The home page's one-time automatic-paste offer on a Wayland host, over the page: the first card
// tap makes it while automatic paste is off. Like the page's other questions it keeps the texts of
// the language it opened in (English); the tables' own check covers the other languages.
void onWayland(SceneRun&) {
  Platform::provide<DesktopSession>(std::make_shared<DesktopSession>(DesktopSession{DesktopSession::Kind::Wayland}));
}
void offerAutomaticPaste(SceneRun& run) { askHomeQuestion(run, QStringLiteral("builtinCard_0")); }

// Two hotkeys of the user's own, one of them off, for the custom hotkeys screen.
void holdCustomHotkeys(SceneRun& run) {
  run.server->state<standin::EngineState>().of(QStringLiteral("ada@example.com")).hotkeys = {
      standin::Json{{"id", 1}, {"name", "Polite reply"}, {"key_combination", "ctrl+alt+k"}, {"is_active", true}, {"usage_count", 4}},
      standin::Json{{"id", 2}, {"name", "Shorter"}, {"key_combination", "cmd+shift+2"}, {"is_active", false}}};
}
void waitForCustomHotkeys(SceneRun& run) {
  waitUntil([&] {
    QQuickItem* tile = run.item(QStringLiteral("hotkeyTile_2"));
    QQuickItem* loading = run.item(QStringLiteral("loadingIndicator"));
    return tile && tile->isVisible() && !(loading && loading->isVisible());
  }, WaitClock::RunDue);
  holdStill(500, WaitClock::RunDue);  // the page's slide in ends
}

// The settings hub's list once it shows its rows and stands still; null when it never did.
QQuickItem* settledHubList(SceneRun& run) {
  QQuickItem* list = nullptr;
  waitUntil([&] {
    list = run.item(QStringLiteral("settingsList"));
    return list && list->isVisible() && list->property("count").toInt() > 0;
  }, WaitClock::RunDue);
  if (list) run.waitForTransitions();
  return list;
}

// The settings hub scrolled until its automatic paste section stands at the top.
void scrollToAutomaticPaste(SceneRun& run) {
  QQuickItem* list = settledHubList(run);
  if (!list) return;
  // The list makes its rows as they come into view.
  QQuickItem* section = nullptr;
  for (int step = 0; step < 40 && !(section = run.item(QStringLiteral("automaticPasteSection"))); ++step) {
    list->setProperty("contentY", list->property("contentY").toReal() + list->height() / 2);
    holdStill(50, WaitClock::RunDue);
  }
  if (!section) return;
  // The section's rows come with the plug-ins' answers.
  waitUntil([&] {
    QQuickItem* progress = run.item(QStringLiteral("automaticPasteProgress"));
    return progress && !progress->isVisible();
  }, WaitClock::RunDue);
  // The list's height estimate changes as rows are made: move until the section stays in place.
  for (int step = 0; step < 20; ++step) {
    const qreal offset = section->mapToItem(list, QPointF()).y() - 48;
    if (std::abs(offset) < 2) break;
    list->setProperty("contentY", list->property("contentY").toReal() + offset);
    holdStill(100, WaitClock::RunDue);
    if (!(section = run.item(QStringLiteral("automaticPasteSection")))) return;
  }
}

// A Linux host wired as the program wires its session: on X11 the activation channel has nothing to
// ask; on Wayland it answers from the desktop's plug-ins, here fakes that report the given access.
void onX11(SceneRun&) {
  Platform::provide<DesktopSession>(std::make_shared<DesktopSession>(DesktopSession{DesktopSession::Kind::X11}));
  for (const char* method : {"isAccessibilityTrusted", "isInputMonitoringGranted"})
    fakeMethodChannel().answer(QString::fromLatin1(method), true);
}
void onWaylandWith(SceneRun& run, const MeansAccess& hotkeys, const MeansAccess& keystrokes) {
  onWayland(run);
  fakeGlobalHotkeys().setAccess(hotkeys);
  auto poster = std::make_shared<FakeKeystrokePoster>();
  poster->setAccess(keystrokes);
  poster->answerToRequest = keystrokes;
  Platform::provide<KeystrokePoster>(poster);
  Platform::provide<MethodChannel>(std::make_shared<linux_platform::WaylandActivationChannel>(
      poster, [] { return GlobalHotkeyManager::hotkeyAccess(); }, std::make_shared<FakeMethodChannel>()));
}
const MeansAccess kNoShortcutsPortal{MeansAccess::State::Missing, QStringLiteral("This desktop does not bind keys for programs")};
void onWaylandReady(SceneRun& run) { onWaylandWith(run, {MeansAccess::State::Granted, {}}, {MeansAccess::State::Granted, {}}); }
void onWaylandNotAsked(SceneRun& run) { onWaylandWith(run, kNoShortcutsPortal, {MeansAccess::State::NotAsked, {}}); }
void onWaylandRefused(SceneRun& run) {
  onWaylandWith(run, kNoShortcutsPortal, {MeansAccess::State::Refused, QStringLiteral("The desktop did not start the remote desktop session")});
}

// One line per scene: its file name, the route it shows, the session it needs and, where a route
// is not enough, the steps that open it (and those that prepare the stand-in before the start).
struct Scene {
  const char* name;
  const char* route;
  Session session;
  void (*open)(SceneRun&) = nullptr;
  void (*prepare)(SceneRun&) = nullptr;
  // The steps run again after each change of theme or language: a language change makes the page anew.
  bool openAgain = false;
};

// The account screen's two-factor set-up dialog, open.
void openTwoFactorSetUp(SceneRun& run) {
  QQuickItem* button = run.item(QStringLiteral("twoFactorButton"));
  if (!button) return;
  QMetaObject::invokeMethod(button, "clicked");
  waitUntil([&] {
    QQuickItem* qr = run.item(QStringLiteral("setupQrCode"));
    return qr && qr->isVisible();
  }, WaitClock::RunDue);
}
// The account screen scrolled to its usage and account actions.
void scrollToUsage(SceneRun& run) {
  QQuickItem* content = run.item(QStringLiteral("userManagementContent"));
  QQuickItem* usage = run.item(QStringLiteral("usageSection"));
  if (!content || !usage) return;
  content->setProperty("contentY", usage->mapToItem(content->property("contentItem").value<QQuickItem*>(), QPointF()).y() - 24);
}
// The account screen's deletion dialog of an e-mail account, open.
void openDeletion(SceneRun& run) {
  QQuickItem* tile = run.item(QStringLiteral("deleteTile"));
  if (!tile) return;
  QMetaObject::invokeMethod(tile, "clicked");
  waitUntil([&] {
    QQuickItem* field = run.item(QStringLiteral("deletePasswordField"));
    return field && field->isVisible();
  }, WaitClock::RunDue);
}
// The settings hub scrolled to its end (the help sections and the footer).
void scrollHubToEnd(SceneRun& run) {
  QQuickItem* list = settledHubList(run);
  if (!list) return;
  QMetaObject::invokeMethod(list, "positionViewAtEnd");
  waitUntil([&] { return list->property("atYEnd").toBool(); }, WaitClock::RunDue);
}
// A named item clicked once it shows, then what it opens, once that shows.
void openByButton(SceneRun& run, const QString& button, const QString& opened) {
  QQuickItem* target = nullptr;
  waitUntil([&] { return (target = run.item(button)) && target->isVisible(); }, WaitClock::RunDue);
  if (!target) return;
  QMetaObject::invokeMethod(target, "clicked");
  waitUntil([&] {
    QQuickItem* shown = run.item(opened);
    return shown && shown->isVisible();
  }, WaitClock::RunDue);
  holdStill(400, WaitClock::RunDue);  // the dialog's entry ends
}
void openAddSound(SceneRun& run) { openByButton(run, QStringLiteral("addSoundButton"), QStringLiteral("addSoundSave")); }
// The new hotkey dialog recording, a template chosen.
void openHotkeyRecording(SceneRun& run) {
  waitForCustomHotkeys(run);
  openByButton(run, QStringLiteral("createNewButton"), QStringLiteral("nameField"));
  if (QQuickItem* chip = run.item(QStringLiteral("templateChip_Shorten"))) QMetaObject::invokeMethod(chip, "clicked");
  openByButton(run, QStringLiteral("recordButton"), QStringLiteral("recordingBanner"));
}
// An answer the road could not paste in a Wayland session, over home with its reason.
void showUnpastedAnswer(SceneRun& run) {
  run.app().services().get<UnpastedAnswer>().show(
      QStringLiteral("Dear Ada,\nthank you for the quick reply. The figures look right to me; I will send the signed copy "
                     "on Monday."),
      KeystrokeSender::Unpasted::ClipboardUnreachable,
      QStringLiteral("The desktop does not let programs in the background use the clipboard"));
  waitUntil([&] {
    QQuickItem* button = run.item(QStringLiteral("copyResponseButton"));
    return button && button->isVisible();
  }, WaitClock::RunDue);
  holdStill(400, WaitClock::RunDue);  // the sheet's entry ends
}
const Scene kScenes[] = {
    {"root_signed_out", "/", Session::SignedOut},
    {"root_signed_in", "/", Session::SignedIn},
    {"home_sign_out", "/", Session::SignedIn, askSignOut},
    {"home_notification", "/", Session::SignedIn, waitForNotification, holdNotification},
    {"home_automatic_paste_offer", "/", Session::SignedIn, offerAutomaticPaste, onWayland},
    {"unpasted_answer", "/", Session::SignedIn, showUnpastedAnswer, onWayland},
    {"settings", "/settings", Session::SignedIn},
    {"settings_automatic_paste_x11", "/settings", Session::SignedIn, scrollToAutomaticPaste, onX11, true},
    {"settings_automatic_paste_wayland_ready", "/settings", Session::SignedIn, scrollToAutomaticPaste, onWaylandReady, true},
    {"settings_automatic_paste_wayland_not_asked", "/settings", Session::SignedIn, scrollToAutomaticPaste, onWaylandNotAsked, true},
    {"settings_automatic_paste_wayland_refused", "/settings", Session::SignedIn, scrollToAutomaticPaste, onWaylandRefused, true},
    {"signin_failure", "/", Session::SignedOut, openSignInFailure},
    {"signin_two_factor", "/", Session::SignedOut, openTwoFactor},
    {"signin_bar", "/", Session::SignedOut, postBar},
    {"signup", "/signup", Session::SignedOut},
    {"email_verification", "/", Session::SignedOut, openVerification},
    {"forgot_password", "/forgot-password", Session::SignedOut},
    {"reset_password", "/reset-password", Session::SignedOut},
    {"custom_hotkeys", "/custom-hotkeys", Session::SignedIn, waitForCustomHotkeys, holdCustomHotkeys},
    {"user_management", "/user-management", Session::SignedIn},
    {"user_management_2fa_setup", "/user-management", Session::SignedIn, openTwoFactorSetUp},
    {"user_management_actions", "/user-management", Session::SignedIn, scrollToUsage},
    {"user_management_delete", "/user-management", Session::SignedIn, openDeletion},
    {"settings_end", "/settings", Session::SignedIn, scrollHubToEnd},
    {"sound_settings", "/sound-settings", Session::SignedIn},
    {"add_sound", "/sound-settings", Session::SignedIn, openAddSound},
    {"email_reply_settings", "/email-reply-settings", Session::SignedIn},
    {"startup_settings", "/startup-settings", Session::SignedIn},
    {"theme_settings", "/theme-settings", Session::SignedIn},
    {"custom_hotkey_recording", "/custom-hotkeys", Session::SignedIn, openHotkeyRecording, holdCustomHotkeys},
    {"analytics", "/analytics", Session::SignedIn},
    {"activity", "/activity", Session::SignedIn},
};

// Opens the scene in a fresh window and calls `look` once in each theme and language.
bool visitScene(const Scene& scene, const SceneLook& look, const QStringList& languages) {
  installFakePlatform();
  bool ok = true;
  {
    SceneRun run;
    run.SetUp();
    if (scene.prepare) scene.prepare(run);
    if (scene.session == Session::SignedIn)
      run.startSignedIn();
    else
      run.startApp();
    if (QLatin1String(scene.route) != QLatin1String("/")) run.navigator().pushNamed(QString::fromLatin1(scene.route));
    if (scene.open) {
      holdStill(300, WaitClock::RunDue);
      scene.open(run);
    }
    for (const bool dark : {false, true}) {
      run.setDark(dark);
      for (const QString& language : languages) {
        run.setLanguage(language);
        if (scene.openAgain && scene.open) scene.open(run);
        ok &= look(run, QString::fromLatin1(scene.name), dark, language);
      }
    }
    run.TearDown();
  }
  removeFakePlatform();
  return ok;
}

}  // namespace

bool forEachSceneLook(const SceneLook& look, const QStringList& only, const QStringList& languages) {
  bool ok = true;
  for (const Scene& scene : kScenes)
    if (only.isEmpty() || only.contains(QString::fromLatin1(scene.name))) ok &= visitScene(scene, look, languages);
  return ok;
}

int renderScreens(const QString& outDir, const QStringList& only) {
  QDir().mkpath(outDir);
  const bool ok = forEachSceneLook([&](ScreenFixture& run, const QString& scene, bool dark, const QString& language) {
    bool saved = true;
    for (const QSize size : {ScreenFixture::kSmallest, ScreenFixture::kDefault, ScreenFixture::kTall}) {
      run.window()->resize(size);
      const QString path = QStringLiteral("%1/%2_%3_%4_%5x%6.png")
                               .arg(outDir, scene, dark ? QStringLiteral("dark") : QStringLiteral("light"), language)
                               .arg(size.width())
                               .arg(size.height());
      if (!run.saveScreenshot(path)) {
        std::fprintf(stderr, "could not render %s\n", qPrintable(path));
        saved = false;
      }
    }
    return saved;
  }, only, {QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("de")});
  return ok ? 0 : 1;
}

}  // namespace scrivo::test
