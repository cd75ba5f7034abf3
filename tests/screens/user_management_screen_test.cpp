// The account screen in the real window against the stand-in: two-factor set-up from the QR code it
// draws, the password checks, the picture, the export and support contact, and the deletion flows.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <zbar.h>

#include "fakes/test_platform.h"
#include "routes_oauth.h"
#include "services/social_auth_service.h"
#include "services/message_bars.h"
#include "support/screen_fixture.h"
#include "support/test_browser.h"
#include "ui/shell/shell_types.h"
#include "ui/user/user_avatar_images.h"
#include "totp.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;
const QString kAccountEmail = QStringLiteral("ada@example.com");
const QString kAccountPassword = QStringLiteral("correct horse 1");

// The texts of the QR codes in `image`.
QStringList decodeQr(const QImage& image) {
  using namespace zbar;  // the C interface, which the C++ header puts in this namespace
  const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  QByteArray pixels;
  for (int y = 0; y < gray.height(); ++y)
    pixels.append(reinterpret_cast<const char*>(gray.constScanLine(y)), gray.width());
  zbar_image_scanner_t* scanner = zbar_image_scanner_create();
  zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
  zbar_image_t* frame = zbar_image_create();
  zbar_image_set_format(frame, zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(frame, static_cast<unsigned>(gray.width()), static_cast<unsigned>(gray.height()));
  zbar_image_set_data(frame, pixels.constData(), static_cast<unsigned long>(pixels.size()), nullptr);
  zbar_scan_image(scanner, frame);
  QStringList texts;
  for (const zbar_symbol_t* symbol = zbar_image_first_symbol(frame); symbol; symbol = zbar_symbol_next(symbol))
    if (zbar_symbol_get_type(symbol) == ZBAR_QRCODE) texts << QString::fromUtf8(zbar_symbol_get_data(symbol));
  zbar_image_destroy(frame);
  zbar_image_scanner_destroy(scanner);
  return texts;
}

class UserManagementScreen : public ScreenFixture {
 protected:
  void openScreen(bool twoFactor = false, const QString& provider = QStringLiteral("email")) {
    standin::AuthState::User& user = state().addUser(kAccountEmail, provider == "email" ? kAccountPassword : QString(), true, provider);
    if (provider != "email") {
      // A provider account's session, as its browser sign-in would have left it.
      const Json tokens = state().tokensFor(kAccountEmail);
      fakeSecureStorage().values().insert("access_token", QString::fromStdString(tokens["accessToken"].get<std::string>()));
      fakeSecureStorage().values().insert("refresh_token", QString::fromStdString(tokens["refreshToken"].get<std::string>()));
      fakeSecureStorage().values().insert("user_data", QString::fromStdString(user.record.dump()));
    } else {
      signIn(kAccountEmail);
    }
    // Turned on before the program starts: a profile its start fetched earlier would otherwise answer
    // after this one and turn it off again.
    if (twoFactor) {
      user.record["two_factor_enabled"] = true;
      state().newTwoFactorSecret(user);
    }
    auth.reset();
    startApp();
    if (twoFactor) await(appAuth().getUserProfile());
    // The views reach the running application through AppServices, where the page takes its controller.
    auto* services = engine().singletonInstance<AppServices*>(qmlTypeId("Scrivo", 1, 0, "AppServices"));
    ASSERT_NE(services, nullptr);
    ASSERT_EQ(services->auth(), &appAuth());
    ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/user-management")));
    ASSERT_TRUE(waitUntil([&] { return shown("userManagementContent"); }, WaitClock::RunDue));
  }

  bool shown(const QString& name) {
    QQuickItem* target = item(name);
    return target && target->isVisible();
  }
  MessageBars& bars() { return app().services().get<MessageBars>(); }
  // The bar shows `text`; it is dismissed so that the next one can show.
  ::testing::AssertionResult bar(const QString& text) {
    // The bar's own time does not run out meanwhile (the clock only runs what is due); a two-mebibyte
    // picture through the sanitized client takes a while on a loaded machine.
    if (!waitUntil([&] { return bars().isVisible() && bars().text() == text; }, WaitClock::RunDue, 60000))
      return ::testing::AssertionFailure() << "bar \"" << text.toStdString() << "\" not shown; it shows \""
                                           << bars().text().toStdString() << "\"";
    bars().dismiss();
    return ::testing::AssertionSuccess();
  }
  // Empties a field and types `text` as a user would.
  void retype(const QString& name, const QString& text) {
    QQuickItem* field = item(name);
    ASSERT_NE(field, nullptr) << name.toStdString();
    field->forceActiveFocus();
    QMetaObject::invokeMethod(field, "selectAll");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QGuiApplication::sendEvent(window(), &press);
    if (!text.isEmpty()) type(field, text);
    processEvents();
  }
  // Presses a button or tile by its clicked signal (the window's bar host lies over the page).
  void clickNamed(const QString& name) {
    QQuickItem* target = item(name);
    ASSERT_NE(target, nullptr) << name.toStdString();
    ASSERT_TRUE(target->isVisible() && target->isEnabled()) << name.toStdString();
    QMetaObject::invokeMethod(target, "clicked");
    processEvents();
  }
  QString textOf(const QString& name) {
    QQuickItem* target = item(name);
    return target ? target->property("text").toString() : QString();
  }
  QImage grabItem(const QString& name) {
    QQuickItem* target = item(name);
    if (!target) return {};
    const QImage whole = window()->grabWindow();
    const qreal ratio = window()->devicePixelRatio();
    const QRectF rect = target->mapRectToScene(QRectF(-12, -12, target->width() + 24, target->height() + 24));
    return whole.copy(QRect((rect.topLeft() * ratio).toPoint(), (rect.size() * ratio).toSize()));
  }
  QByteArray lastBody(const QString& path) {
    const auto calls = server->requestsTo(QStringLiteral("/api") + path);
    return calls.isEmpty() ? QByteArray() : calls.last().body;
  }
  int requests(const QString& path, const QByteArray& method = {}) {
    int count = 0;
    for (const auto& call : server->requestsTo(QStringLiteral("/api") + path))
      if (method.isEmpty() || call.method == method) ++count;
    return count;
  }
};

TEST_F(UserManagementScreen, TwoFactorSetUpFromTheDrawnQrCodeAndItsRemoval) {
  openScreen();
  EXPECT_EQ(textOf("twoFactorButton"), "Enable 2FA");

  // A wrong first code.
  clickNamed("twoFactorButton");
  ASSERT_TRUE(shownWithTheFocus(QStringLiteral("setupCodeField")));
  type(item("setupCodeField"), "000000");
  clickNamed("setupVerifyButton");
  EXPECT_TRUE(bar("Failed to enable 2FA"));
  ASSERT_TRUE(waitUntil([&] { return !shown("setupCodeField"); }, WaitClock::RunDue));

  clickNamed("twoFactorButton");
  ASSERT_TRUE(waitUntil([&] { return shown("setupQrCode"); }, WaitClock::RunDue));
  const standin::AuthState::User* user = state().user(kAccountEmail);
  const QString expectedUrl =
      QStringLiteral("otpauth://totp/Scrivo:ada%40example.com?secret=%1&issuer=Scrivo").arg(user->twoFactorSecret);
  // The dialog and its code come in an animation: the code reads once it is drawn whole.
  QStringList decoded;
  waitUntil([&] { return !(decoded = decodeQr(grabItem("setupQrCode"))).isEmpty(); }, WaitClock::RunDue);
  ASSERT_EQ(decoded, QStringList{expectedUrl});
  EXPECT_EQ(textOf("setupManualKey"), "Manual key: " + user->twoFactorSecret);

  // The authenticator's code, from the key the QR code carries.
  const QString secret = QUrlQuery(QUrl(decoded.first())).queryItemValue("secret");
  const QString code = standin::totp::code(standin::totp::base32Decode(secret), QDateTime::currentSecsSinceEpoch());
  type(item("setupCodeField"), code);
  clickNamed("setupVerifyButton");
  EXPECT_TRUE(bar("Two-factor authentication enabled"));
  EXPECT_EQ(lastBody("/auth/2fa/verify-setup"), QByteArray("{\"code\":\"") + code.toLatin1() + "\"}");
  EXPECT_TRUE(waitUntil([&] { return textOf("twoFactorButton") == "Disable 2FA"; }, WaitClock::RunDue));
  {
    AuthService other;
    const AuthService::AccountResult challenge = await(other.signInWithResult(kAccountEmail, kAccountPassword));
    EXPECT_TRUE(challenge.requires2fa) << challenge;
  }

  clickNamed("twoFactorButton");
  ASSERT_TRUE(shownWithTheFocus(QStringLiteral("disableCodeField")));
  type(item("disableCodeField"), standin::totp::code(standin::totp::base32Decode(secret), QDateTime::currentSecsSinceEpoch()));
  clickNamed("disableConfirmButton");
  EXPECT_TRUE(bar("Two-factor authentication disabled"));
  EXPECT_TRUE(waitUntil([&] { return textOf("twoFactorButton") == "Enable 2FA"; }, WaitClock::RunDue));
}

TEST_F(UserManagementScreen, PasswordChecksShowTheirTextsAndASuccessEmptiesTheFields) {
  openScreen();
  const struct {
    QString current, next, confirm, message;
  } cases[] = {
      {"", "abc", "abc", "Current password is required"},
      {kAccountPassword, "abc", "abc", "Password must be at least 8 characters long"},
      {kAccountPassword, "new horse 22!", "new horse 2", "New passwords do not match"},
      {kAccountPassword, kAccountPassword, kAccountPassword, "New password must be different from current password"},
  };
  for (const auto& c : cases) {
    retype("currentPasswordField", c.current);
    retype("newPasswordField", c.next);
    retype("confirmPasswordField", c.confirm);
    clickNamed("changePasswordButton");
    EXPECT_TRUE(bar(c.message));
  }
  EXPECT_EQ(requests("/user/change-password"), 0);

  retype("newPasswordField", "new horse 22!");
  retype("confirmPasswordField", "new horse 22!");
  server->failNext("/api/user/change-password", 400, Json{{"errors", Json::array({Json{{"msg", "Invalid value"}}})}});
  clickNamed("changePasswordButton");
  EXPECT_TRUE(bar("Failed to change password: Invalid value"));
  clickNamed("changePasswordButton");
  EXPECT_TRUE(bar("Password changed successfully"));
  for (const char* name : {"currentPasswordField", "newPasswordField", "confirmPasswordField"})
    EXPECT_EQ(textOf(name), "") << name;
  EXPECT_EQ(state().user(kAccountEmail)->password, "new horse 22!");
}

TEST_F(UserManagementScreen, DeletionWithAWrongPasswordThenWithTheCode) {
  openScreen(true);
  clickNamed("deleteTile");
  ASSERT_TRUE(shownWithTheFocus(QStringLiteral("deletePasswordField")));
  EXPECT_TRUE(shown("deleteCodeField"));
  type(item("deletePasswordField"), "pw");
  clickNamed("deleteConfirmButton");
  EXPECT_TRUE(bar("Failed to delete account: Exception: Password is incorrect"));
  EXPECT_EQ(lastBody("/auth/delete"), QByteArray(R"({"password":"pw","twoFactorCode":""})"));
  EXPECT_NE(state().user(kAccountEmail), nullptr);
  EXPECT_TRUE(appAuth().isAuthenticated());

  clickNamed("deleteTile");
  ASSERT_TRUE(waitUntil([&] { return shown("deletePasswordField"); }, WaitClock::RunDue));
  EXPECT_EQ(textOf("deletePasswordField"), "") << "fields are new for each attempt";
  type(item("deletePasswordField"), kAccountPassword);
  type(item("deleteCodeField"), " " + state().currentTwoFactorCode(*state().user(kAccountEmail)) + " ");
  clickNamed("deleteConfirmButton");
  EXPECT_TRUE(bar("Account deleted successfully"));
  EXPECT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{"/signin"}; }, WaitClock::RunDue))
      << navigator().stack().join(",").toStdString();
  EXPECT_EQ(fakeSecureStorage().values().keys(), QStringList{"device_id"});
  EXPECT_EQ(state().user(kAccountEmail), nullptr);
}

TEST_F(UserManagementScreen, PicturesAndNamesOfTheProfileSection) {
  openScreen();
  EXPECT_EQ(textOf("profileDisplayName"), "Your Profile");
  EXPECT_TRUE(shown("avatarIcon"));
  clickNamed("updateProfileButton");
  EXPECT_TRUE(bar("Profile updated successfully"));
  EXPECT_EQ(lastBody("/auth/profile"), QByteArray("{}"));

  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  QByteArray exact = buffer.data();
  exact.append(QByteArray(2'097'152 - exact.size(), '\0'));
  const auto choose = [&](const QString& name, const QByteArray& bytes) {
    const QString path = QDir(fakeAppInfo().temporaryDirectory()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    fakeFileChooser().answer = path;
    clickNamed("changePhotoButton");
  };
  choose("big.png", exact + "!");
  EXPECT_TRUE(bar("Please choose an image under 2MB"));
  choose("notes.png", "plain text, no picture");
  EXPECT_TRUE(bar("Failed to select image: Exception: Unsupported image format"));
  EXPECT_EQ(requests("/auth/profile", "PUT"), 1);

  choose("exact.png", exact);
  EXPECT_TRUE(bar("Profile photo updated"));
  EXPECT_TRUE(waitUntil([&] { return shown("avatarImage"); }, WaitClock::RunDue));
  EXPECT_FALSE(shown("avatarIcon"));
  EXPECT_FALSE(UserAvatarImages::image(item("avatarImage")->property("imageId").toString()).isNull());
  QColor middle;
  EXPECT_TRUE(waitUntil([&] {
    const QImage header = grabItem("avatarDisc");
    middle = header.pixelColor(header.width() / 2, header.height() / 2);
    return middle == QColor(Qt::red);
  }, WaitClock::RunDue)) << "the header's middle is " << middle.name().toStdString();
}

TEST_F(UserManagementScreen, ExportAndARefusingMailOpenerFillTheClipboard) {
  openScreen();
  clickNamed("exportTile");
  EXPECT_TRUE(bar("Account data copied to clipboard"));
  ASSERT_FALSE(fakeClipboard().writes().isEmpty());
  EXPECT_TRUE(fakeClipboard().writes().last().startsWith("{user: {id: 1, email: ada@example.com, "));
  EXPECT_TRUE(fakeClipboard().writes().last().contains("}, usage_stats: null, export_date: "));

  fakeUrlOpener().opens = false;
  clickNamed("contactTile");
  ASSERT_TRUE(waitUntil([&] { return bars().isVisible(); }, WaitClock::RunDue));
  EXPECT_TRUE(bars().text().startsWith("Support email copied to clipboard: "));
  EXPECT_EQ("Support email copied to clipboard: " + fakeClipboard().writes().last(), bars().text());
  EXPECT_TRUE(fakeUrlOpener().requested.last().toString(QUrl::FullyEncoded).startsWith("mailto:"));
}

TEST_F(UserManagementScreen, BackWhileAnUpdateIsOnItsWayShowsNothing) {
  openScreen();
  retype("firstNameField", "Ada");
  // The answer comes only once the user is back, however loaded the machine.
  server->holdNext("/api/auth/profile", "PUT");
  clickNamed("updateProfileButton");
  ASSERT_TRUE(waitUntil([&] { return shown("userManagementSpinner"); }, WaitClock::RunDue));
  clickNamed("userManagementBackButton");
  EXPECT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{"/"}; }, WaitClock::RunDue));
  EXPECT_TRUE(waitUntil([&] { return requests("/auth/profile", "PUT") == 1; }, WaitClock::RunDue));
  server->releaseHeld();
  EXPECT_TRUE(waitUntil([&] { return state().user(kAccountEmail)->record["first_name"] == "Ada"; }, WaitClock::RunDue));
  holdStill(600, WaitClock::RunDue);
  EXPECT_FALSE(bars().isVisible()) << bars().text().toStdString();
  EXPECT_EQ(state().user(kAccountEmail)->record["first_name"], "Ada");
}

TEST_F(UserManagementScreen, AGoogleAccountConfirmsWithGoogleAndNoCallbackInTimeDeletesNothing) {
  openScreen(false, QStringLiteral("google"));
  EXPECT_FALSE(shown("securitySection"));
  await(app().services().get<SocialAuthService>().initialize());

  // No callback within 600 seconds.
  clickNamed("deleteTile");
  ASSERT_TRUE(waitUntil([&] { return shown("ssoContinueButton"); }, WaitClock::RunDue));
  EXPECT_EQ(textOf("ssoContinueButton"), "Sign in with Google");
  EXPECT_EQ(textOf("deleteSsoMessage"),
            "For your security, you must sign in again with Google to confirm account deletion. This action cannot be undone.");
  clickNamed("ssoContinueButton");
  ASSERT_TRUE(waitUntil([&] { return !fakeUrlOpener().requested.isEmpty(); }, WaitClock::RunDue));
  EXPECT_TRUE(fakeUrlOpener().requested.last().toString(QUrl::FullyEncoded).contains("&intent=delete_account&state="));
  EXPECT_TRUE(shown("userManagementSpinner"));
  fakeClock().advance(SocialAuthService::kFlowLimitMs);
  EXPECT_TRUE(bar("Identity verification failed. Your account was not deleted."));
  EXPECT_NE(state().user(kAccountEmail), nullptr);
}

TEST_F(UserManagementScreen, AGoogleAccountIsDeletedWithTheCodeOfTheGoogleSignIn) {
  openScreen(false, QStringLiteral("google"));
  await(app().services().get<SocialAuthService>().initialize());
  // Google's sign-in in the browser names this account.
  server->state<standin::OAuthState>().next.insert("google", standin::OAuthState::Next{"code", kAccountEmail, Json::object()});
  const QString accessToken = fakeSecureStorage().values().value("access_token");
  clickNamed("deleteTile");
  ASSERT_TRUE(waitUntil([&] { return shown("ssoContinueButton"); }, WaitClock::RunDue));
  clickNamed("ssoContinueButton");
  ASSERT_TRUE(waitUntil([&] { return !fakeUrlOpener().requested.isEmpty(); }, WaitClock::RunDue));

  // The browser opens the provider's page, which sends it back to the program's loopback callback.
  TestBrowser browser;
  std::unique_ptr<QNetworkReply> page(browser.get(fakeUrlOpener().requested.last()));
  TestBrowser::finish(page.get());
  const QUrl callbackUrl(QString::fromUtf8(page->rawHeader("Location")));
  const QString code = QUrlQuery(callbackUrl).queryItemValue("code");
  ASSERT_FALSE(code.isEmpty()) << callbackUrl.toString().toStdString();
  std::unique_ptr<QNetworkReply> callback(browser.get(callbackUrl));
  TestBrowser::finish(callback.get());
  EXPECT_EQ(callback->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);

  EXPECT_TRUE(bar("Account deleted successfully"));
  EXPECT_TRUE(waitUntil([&] { return navigator().stack() == QStringList{"/signin"}; }, WaitClock::RunDue))
      << navigator().stack().join(",").toStdString();
  const auto deletion = server->requestsTo("/api/auth/delete/verify-sso");
  ASSERT_EQ(deletion.size(), 1);
  EXPECT_EQ(deletion.first().method, "POST");
  // With the flow's PKCE verifier, which the stand-in checks against the challenge of the opened page.
  const Json body = Json::parse(deletion.first().body.toStdString());
  EXPECT_EQ(body.size(), 2u) << body.dump();
  EXPECT_EQ(QString::fromStdString(body.value("code", "")), code);
  EXPECT_EQ(standin::OAuthState::challengeOf(QString::fromStdString(body.value("code_verifier", ""))),
            QUrlQuery(fakeUrlOpener().requested.last()).queryItemValue("code_challenge"));
  EXPECT_EQ(deletion.first().header("Authorization"), "Bearer " + accessToken.toLatin1());
  EXPECT_TRUE(server->requestsTo("/auth/oauth/exchange").isEmpty()) << "the code signs nobody in";
  EXPECT_EQ(fakeSecureStorage().values().keys(), QStringList{"device_id"});
  EXPECT_EQ(state().user(kAccountEmail), nullptr);
}

}  // namespace
}  // namespace scrivo::test
