// The sign-in road with the keyboard alone, in the real program against the stand-in: a new account
// verified with the mailed code, a password reset through a link handed to a second launch, the old
// password refused, a reset link asked for again, and a sign-in through the two-factor dialog. Keys go
// through the X server (xdotool) to the window that has the focus; the window is read through the
// text and item dumps.
#include <QHash>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "linux_secure_storage.h"
#include "main_road.h"
#include "services/auth_service.h"
#include "support/async.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

const QString kEmail = QStringLiteral("road.runner@example.com");
const QString kFirstPassword = QStringLiteral("Quill-pass1!");
const QString kNewPassword = QStringLiteral("Fresh-ink42?");
const QString kResetDone = QStringLiteral("Your password was updated. Sign in with the new password.");

class SignInRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(haveDisplay()) << "needs an X display with a window manager (run it through scripts/test)";
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(signOutOfKeychain().isEmpty());
    const QString failure = backend.start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    dump.attachTo(program);
  }
  void TearDown() override { signOutOfKeychain(); }

  QStringList shownTexts() const { return dump.texts(); }
  QHash<QString, QRect> itemBoxes() const { return dump.itemBoxes(); }
  // The pages that show: the named items whose names end in "Page".
  QStringList shownPages() const {
    QStringList pages;
    for (const QString& name : itemBoxes().keys())
      if (name.endsWith(QLatin1String("Page"))) pages.append(name);
    pages.sort();
    return pages;
  }

  ::testing::AssertionResult failureWithWindow(const std::string& what) {
    return ::testing::AssertionFailure() << what << "; the window shows pages [" << shownPages().join(", ").toStdString()
                                         << "] and texts [" << shownTexts().join(" | ").toStdString()
                                         << "]; scrivo's log:\n"
                                         << program.log().right(8000).toStdString();
  }
  // Waits until `page` alone shows (no page slides in or out) with every one of `texts`.
  ::testing::AssertionResult showsScreen(const QString& page, const QStringList& texts = {}, int timeoutMs = 30000) {
    const bool shown = waitUntil([&] {
      if (shownPages() != QStringList{page}) return false;
      const QStringList now = shownTexts();
      return std::all_of(texts.begin(), texts.end(), [&](const QString& text) { return now.contains(text); });
    }, WaitClock::Stopped, timeoutMs);
    if (shown) return ::testing::AssertionSuccess();
    return failureWithWindow("not the screen " + page.toStdString() + " with [" + texts.join(" | ").toStdString() + "]");
  }
  // Waits until the window shows `text` at least `count` times (a field's text shows twice).
  ::testing::AssertionResult showsText(const QString& text, int count = 1, int timeoutMs = 30000) {
    if (waitUntil([&] { return shownTexts().count(text) >= count; }, WaitClock::Stopped, timeoutMs)) return ::testing::AssertionSuccess();
    return failureWithWindow("\"" + text.toStdString() + "\" not shown " + std::to_string(count) + " time(s)");
  }
  ::testing::AssertionResult showsItem(const QString& name, int timeoutMs = 30000) {
    if (waitUntil([&] { return itemBoxes().contains(name); }, WaitClock::Stopped, timeoutMs)) return ::testing::AssertionSuccess();
    return failureWithWindow("no item " + name.toStdString());
  }

  // The program's first shown window, or "".
  QString shownWindow() {
    return mainWindowOf(program.pid());
  }
  // The program's window, found once it shows.
  ::testing::AssertionResult startProgram() {
    program.start(backend);
    const bool found = waitUntil([&] {
      window = shownWindow();
      return !window.isEmpty();
    }, WaitClock::Stopped, 60000);
    return found ? ::testing::AssertionSuccess() : failureWithWindow("scrivo showed no window");
  }

  // Keys reach the window that has the input focus: the program's, which the window manager gives it.
  // Asked again until it does: a window only just mapped may not be managed yet, and the first one
  // found need not stay the program's shown window.
  void focusWindow() {
    const auto active = [&] {
      return QString::fromUtf8(runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("getactivewindow")}).output)
                 .trimmed() == window;
    };
    if (active()) return;
    const bool focused = waitUntil([&] {
      if (const QString found = shownWindow(); !found.isEmpty()) window = found;
      runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}, 3000);
      return active();
    });
    ASSERT_TRUE(focused) << "the program's window did not get the focus";
  }
  void press(const QString& keys) {
    ASSERT_NO_FATAL_FAILURE(focusWindow());
    const ProgramRun run = runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"),
                                                                           QStringLiteral("60"), keys});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
  }
  // Types `text` into the focused field and waits until the window shows it once more than before.
  void type(const QString& text) {
    ASSERT_NO_FATAL_FAILURE(focusWindow());
    const int before = int(shownTexts().count(text));
    const ProgramRun run = runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                                           QStringLiteral("30"), QStringLiteral("--"), text});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    ASSERT_TRUE(showsText(text, before + 1)) << "the typed text reached no field";
  }

  // The stand-in's codes and link of the address.
  QString code(const char* name) {
    const auto answer = backend.control("GET", QStringLiteral("codes?email=") + kEmail);
    if (answer.status != 200 || !answer.body.is_object() || !answer.body[name].is_string()) return {};
    return QString::fromStdString(answer.body[name].get<std::string>());
  }
  ::testing::AssertionResult standinTold(const QString& line) {
    if (waitUntil([&] { return backend.errorOutput().contains(line); }, WaitClock::Stopped, 10000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the stand-in did not write \"" << line.toStdString() << "\"; it wrote:\n"
                                         << backend.errorOutput().toStdString();
  }
  // A code or link stays out of the program's log: it is a whole word there nowhere.
  ::testing::AssertionResult notLogged(const QString& secret, const QString& log) {
    const QRegularExpression word(QStringLiteral("(^|[^0-9A-Za-z_])") + QRegularExpression::escape(secret) +
                                  QStringLiteral("($|[^0-9A-Za-z_])"));
    if (!log.contains(word)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program logged " << secret.toStdString();
  }

  static std::optional<QString> storedSession(const char* key) {
    linux_platform::SecretServiceStorage storage;
    return await(storage.read(QString::fromLatin1(key)));
  }

  QTemporaryDir dir;
  WindowDump dump{dir.path()};
  StandinBackend backend;
  ScrivoProgram program;
  QString window;
};

}  // namespace

TEST_F(SignInRoadTest, SignUpResetPasswordAndTwoFactorSignInWithTheKeyboardAlone) {
  ASSERT_TRUE(startProgram());
  ASSERT_TRUE(showsScreen(QStringLiteral("signInPage"), {QStringLiteral("Forgot password?")}, 60000));
  ASSERT_TRUE(showsItem(QStringLiteral("socialButton_apple")));

  // The e-mail field has the focus; going back from it reaches the sign-up link, the last of the page.
  press(QStringLiteral("shift+Tab"));
  press(QStringLiteral("Return"));
  ASSERT_TRUE(showsScreen(QStringLiteral("signUpPage")));
  // Names, e-mail, password and confirmation, one Tab apart; the requirements panel takes no focus.
  type(QStringLiteral("Road"));
  press(QStringLiteral("Tab"));
  type(QStringLiteral("Runner"));
  press(QStringLiteral("Tab"));
  type(kEmail);
  press(QStringLiteral("Tab"));
  type(kFirstPassword);
  press(QStringLiteral("Tab"));
  type(kFirstPassword);
  // Return in a field does not submit; the button takes it.
  press(QStringLiteral("Tab"));
  press(QStringLiteral("Return"));

  ASSERT_TRUE(showsScreen(QStringLiteral("emailVerificationPage"), {kEmail}));
  const QString verificationCode = code("verificationCode");
  ASSERT_EQ(verificationCode.size(), 6) << verificationCode.toStdString();
  EXPECT_TRUE(standinTold(QStringLiteral("mail to %1: verification code %2").arg(kEmail, verificationCode)));
  type(verificationCode);
  press(QStringLiteral("Return"));
  ASSERT_TRUE(showsScreen(QStringLiteral("backendHomePage"), {QStringLiteral("Quick Actions")}));
  EXPECT_TRUE(storedSession(AuthService::kAccessTokenKey).has_value());

  // A reset link for the desktop, opened by a second launch: the running program takes it over.
  const auto requested = backend.request("POST", QStringLiteral("/api/auth/request-password-reset"),
                                         Json{{"email", kEmail.toStdString()}, {"client", "desktop"}});
  ASSERT_EQ(requested.status, 200) << requested.body.dump();
  const QString link = code("resetLink");
  ASSERT_TRUE(link.startsWith(QLatin1String("scrivo://reset-password?token="))) << link.toStdString();
  EXPECT_TRUE(standinTold(QStringLiteral("mail to %1: password reset link %2").arg(kEmail, link)));
  const ProgramRun second = runProgram(runnerProgram(), {link}, 60000, program.environment());
  EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
  EXPECT_TRUE(program.running());

  // The link brought the token: no field for it, the new password has the focus.
  ASSERT_TRUE(showsScreen(QStringLiteral("resetPasswordPage"), {QStringLiteral("Update password")}));
  EXPECT_FALSE(itemBoxes().contains(QStringLiteral("resetTokenField")));
  type(kNewPassword);
  press(QStringLiteral("Return"));
  type(kNewPassword);
  const qsizetype logBeforeReset = program.log().size();
  press(QStringLiteral("Return"));
  ASSERT_TRUE(showsText(kResetDone));
  EXPECT_TRUE(showsScreen(QStringLiteral("resetPasswordPage"), {kResetDone}));
  // Signed out here, without a sign-out call: the stand-in ended the sessions itself.
  EXPECT_TRUE(waitUntil([&] { return !storedSession(AuthService::kAccessTokenKey).has_value(); }, WaitClock::Stopped, 10000));
  EXPECT_FALSE(storedSession(AuthService::kRefreshTokenKey).has_value());
  EXPECT_FALSE(storedSession(AuthService::kUserDataKey).has_value());
  EXPECT_TRUE(backend.requestsTo(QStringLiteral("/api/auth/signout")).isEmpty());
  EXPECT_TRUE(program.log().mid(logBeforeReset).contains(QStringLiteral("UI Builder: Showing SignInPage")));
  EXPECT_FALSE(shownTexts().contains(kNewPassword)) << "the fields are emptied";

  // Back to sign in: the last item of the page, one step back from the page itself.
  press(QStringLiteral("shift+Tab"));
  press(QStringLiteral("Return"));
  ASSERT_TRUE(showsScreen(QStringLiteral("signInPage"), {QStringLiteral("Forgot password?")}));

  // The old password: the stand-in's refusal, as it words it.
  type(kEmail);
  press(QStringLiteral("Tab"));
  type(kFirstPassword);
  press(QStringLiteral("Return"));
  ASSERT_TRUE(showsScreen(QStringLiteral("signInPage"), {QStringLiteral("Invalid email or password")}));

  // "Forgot password?" follows the password field; the address comes along.
  press(QStringLiteral("Tab"));
  press(QStringLiteral("Return"));
  ASSERT_TRUE(showsScreen(QStringLiteral("forgotPasswordPage"), {kEmail}));
  press(QStringLiteral("Return"));
  ASSERT_TRUE(showsScreen(QStringLiteral("forgotPasswordPage"), {QStringLiteral("Check your inbox for a reset link")}));
  const QString secondLink = code("resetLink");
  EXPECT_NE(secondLink, link);
  EXPECT_TRUE(standinTold(QStringLiteral("mail to %1: password reset link %2").arg(kEmail, secondLink)));
  const QList<Json> resetRequests = backend.requestsTo(QStringLiteral("/api/auth/request-password-reset"));
  ASSERT_FALSE(resetRequests.isEmpty());
  const Json sent = Json::parse(resetRequests.last().value("body", "{}"), nullptr, false);
  EXPECT_EQ(sent.value("email", ""), kEmail.toStdString());
  EXPECT_EQ(sent.value("client", ""), "desktop");

  // Back to sign in, the page's last item.
  press(QStringLiteral("shift+Tab"));
  press(QStringLiteral("Return"));
  ASSERT_TRUE(showsScreen(QStringLiteral("signInPage"), {QStringLiteral("Forgot password?")}));

  // Two-factor on: the new password opens the dialog, whose field takes the code.
  const auto twoFactor = backend.control("POST", QStringLiteral("user"),
                                         Json{{"email", kEmail.toStdString()}, {"password", kNewPassword.toStdString()},
                                              {"verified", true}, {"twoFactor", true}});
  ASSERT_EQ(twoFactor.status, 200) << twoFactor.body.dump();
  type(kEmail);
  press(QStringLiteral("Tab"));
  type(kNewPassword);
  press(QStringLiteral("Return"));
  ASSERT_TRUE(showsItem(QStringLiteral("twoFactorCodeField")));
  EXPECT_TRUE(standinTold(QStringLiteral("two-factor code for %1: ").arg(kEmail)));
  const QString twoFactorCode = code("twoFactorCode");
  ASSERT_EQ(twoFactorCode.size(), 6) << twoFactorCode.toStdString();
  type(twoFactorCode);
  press(QStringLiteral("Return"));
  ASSERT_TRUE(showsScreen(QStringLiteral("backendHomePage"), {QStringLiteral("Quick Actions")}));
  EXPECT_FALSE(itemBoxes().contains(QStringLiteral("twoFactorCodeField")));
  EXPECT_TRUE(storedSession(AuthService::kAccessTokenKey).has_value());

  // What was mailed went to the stand-in's standard error alone.
  const QString log = program.log() + QString::fromUtf8(second.output);
  for (const QString& secret : {verificationCode, link, link.section(QLatin1Char('='), 1), secondLink,
                                secondLink.section(QLatin1Char('='), 1), twoFactorCode})
    EXPECT_TRUE(notLogged(secret, log));
}
