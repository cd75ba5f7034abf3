// The account screen's controller over the real session service against the stand-in: the
// password checks, the two-factor set-up's answer and its dialog, the profile and picture updates,
// the export, the support contact and the deletion, with the messages they show.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fakes/test_platform.h"
#include "l10n/localization_bridge.h"
#include "main_backend/navigator.h"
#include "services/backend_ai_service.h"
#include "services/message_bars.h"
#include "services/social_auth_service.h"
#include "support/auth_fixture.h"
#include "totp.h"
#include "ui/user/user_avatar_images.h"
#include "ui/user/user_management_controller.h"
#include "utils/detached_task.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;
const QString kEmail = QStringLiteral("ada@example.com");
const QString kPassword = QStringLiteral("correct horse 1");

class UserManagementControllerTest : public AuthFixture {
 public:
  void SetUp() override {
    AuthFixture::SetUp();
    l10n = std::make_unique<LocalizationBridge>(QStringLiteral("en"));
    bars = std::make_unique<MessageBars>();
    navigator = std::make_unique<Navigator>();
    // Every bar is recorded and dismissed at once, so the next one shows.
    QObject::connect(bars.get(), &MessageBars::currentChanged, bars.get(), [this] {
      if (!bars->isVisible()) return;
      shown << bars->text();
      QMetaObject::invokeMethod(bars.get(), &MessageBars::dismiss, Qt::QueuedConnection);
    });
  }
  // The services as the account page hands them over, and the start its completion gives.
  void serve(UserManagementController& account) {
    // Over this session: a fresh one since the last page replaces them.
    ai = std::make_unique<BackendAIService>(*auth);
    social = std::make_unique<SocialAuthService>(*auth);
    account.setAuth(auth.get());
    account.setAiService(ai.get());
    account.setSocialAuth(social.get());
    account.setMessageBars(bars.get());
    account.setNavigator(navigator.get());
    account.setL10n(l10n.get());
    account.start();
  }
  void TearDown() override {
    controller.reset();
    social.reset();
    ai.reset();
    navigator.reset();
    bars.reset();
    l10n.reset();
    AuthFixture::TearDown();
  }

  void open(bool twoFactor = false) {
    standin::AuthState::User& user = state().addUser(kEmail, kPassword);
    if (twoFactor) {
      user.record["two_factor_enabled"] = true;
      state().newTwoFactorSecret(user);
    }
    if (twoFactor) {
      const AuthService::AccountResult challenge = await(auth->signInWithResult(kEmail, kPassword));
      ASSERT_TRUE(challenge.requires2fa);
      await(auth->verifyTwoFactorSignin(state().currentTwoFactorCode(user), challenge.tempToken.value_or("")));
      // The session's notice after the frame, and what it started.
      fakeClock().runDue();
      ASSERT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::Advancing)) << "shown: " << shown.join(" | ").toStdString();
    } else {
      signIn(kEmail, kPassword);
    }
    ASSERT_TRUE(auth->isAuthenticated());
    controller = std::make_unique<UserManagementController>();
    serve(*controller);
    controller->setSupportEmail(QStringLiteral("help@scrivo.test"));
  }

  ::testing::AssertionResult shows(const QString& text) {
    return waitUntil([&] { return shown.contains(text); }, WaitClock::Advancing) << "shown: " << shown.join(" | ").toStdString();
  }
  int requests(const QString& path) const { return server->requestsTo(QStringLiteral("/api") + path).size(); }
  QByteArray lastBody(const QString& path) const { return server->requestsTo(QStringLiteral("/api") + path).last().body; }

  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(fakeAppInfo().temporaryDirectory()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  static QByteArray imageBytes(const char* format, int side = 8) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
  }

  std::unique_ptr<LocalizationBridge> l10n;
  std::unique_ptr<MessageBars> bars;
  std::unique_ptr<Navigator> navigator;
  std::unique_ptr<BackendAIService> ai;
  std::unique_ptr<SocialAuthService> social;
  std::unique_ptr<UserManagementController> controller;
  QStringList shown;
};

TEST_F(UserManagementControllerTest, PasswordChecksRunInOrderBeforeAnyRequest) {
  open();
  const struct {
    QString current, next, confirm, message;
  } cases[] = {
      {"", "abc", "abc", "Current password is required"},
      {"   ", "abc", "abc", "Password must be at least 8 characters long"},  // blanks pass the first check
      {kPassword, "abc", "abc", "Password must be at least 8 characters long"},
      {kPassword, "new horse 22!", "new horse 22?", "New passwords do not match"},
      {kPassword, kPassword, kPassword, "New password must be different from current password"},
  };
  for (const auto& c : cases) {
    shown.clear();
    controller->setCurrentPassword(c.current);
    controller->setNewPassword(c.next);
    controller->setConfirmPassword(c.confirm);
    controller->changePassword();
    EXPECT_TRUE(shows(c.message));
    holdStill(10, WaitClock::Advancing);
    EXPECT_EQ(shown, QStringList{c.message}) << c.current.toStdString() << " / " << c.next.toStdString();
  }
  EXPECT_EQ(requests("/user/change-password"), 0);

  server->failNext("/api/user/change-password", 400, Json{{"errors", Json::array({Json{{"msg", "Invalid value"}}})}});
  controller->setNewPassword("new horse 22!");
  controller->setConfirmPassword("new horse 22!");
  controller->changePassword();
  EXPECT_TRUE(shows("Failed to change password: Invalid value"));
  EXPECT_EQ(controller->currentPassword(), kPassword) << "a refusal keeps the fields";

  controller->changePassword();
  EXPECT_TRUE(shows("Password changed successfully"));
  EXPECT_EQ(lastBody("/user/change-password"),
            QByteArray(R"({"current_password":"correct horse 1","new_password":"new horse 22!"})"));
  EXPECT_TRUE(controller->currentPassword().isEmpty());
  EXPECT_TRUE(controller->newPassword().isEmpty());
  EXPECT_TRUE(controller->confirmPassword().isEmpty());
  EXPECT_FALSE(controller->busy());
}

TEST_F(UserManagementControllerTest, LongAndEmojiPasswordsGoAsTyped) {
  open();
  const QString emoji = QStringLiteral("horse \U0001F40E 42 \U0001F511");
  const QString tenThousand = QStringLiteral("aB3!").repeated(2500);
  const struct {
    const char* name;
    QString current;  // null: the stored one
    QString next;
    QString message;
  } cases[] = {
      {"emoji", {}, emoji, "Password changed successfully"},
      {"10,000 characters", {}, tenThousand, "Password changed successfully"},
      {"10,000 characters back to emoji", {}, emoji, "Password changed successfully"},
      {"a wrong current one of 10,000 characters", tenThousand, "new horse 22!",
       "Failed to change password: Current password is incorrect"},
  };
  for (const auto& c : cases) {
    shown.clear();
    const QString current = c.current.isNull() ? state().user(kEmail)->password : c.current;
    const QString stored = state().user(kEmail)->password;
    controller->setCurrentPassword(current);
    controller->setNewPassword(c.next);
    controller->setConfirmPassword(c.next);
    controller->changePassword();
    EXPECT_TRUE(shows(c.message)) << c.name;
    const Json body = Json::parse(lastBody("/user/change-password").toStdString());
    EXPECT_EQ(QString::fromStdString(body["current_password"].get<std::string>()), current) << c.name;
    EXPECT_EQ(QString::fromStdString(body["new_password"].get<std::string>()), c.next) << c.name;
    const bool changed = c.message == QLatin1String("Password changed successfully");
    EXPECT_EQ(state().user(kEmail)->password, changed ? c.next : stored) << c.name;
    EXPECT_FALSE(controller->busy());
  }
}

TEST_F(UserManagementControllerTest, ASetUpAnswerWithoutTextValuesOrTooLongForAQrCodeOpensNoDialog) {
  open();
  const QString invalid = QStringLiteral("Failed to start 2FA setup: Exception: Invalid setup response");
  const Json answers[] = {
      Json{{"success", true}, {"otpauthUrl", "otpauth://totp/x"}},
      Json{{"success", true}, {"otpauthUrl", "otpauth://totp/x"}, {"secret", 12345}},
      Json{{"success", true}, {"otpauthUrl", std::string(3000, 'q')}, {"secret", "ABC"}},
  };
  for (const Json& answer : answers) {
    shown.clear();
    server->failNext("/api/auth/2fa/setup", 200, answer);
    controller->toggleTwoFactor();
    EXPECT_TRUE(shows(invalid)) << answer.dump().substr(0, 80);
    EXPECT_TRUE(controller->dialog().isEmpty());
    EXPECT_FALSE(controller->busy());
  }
  shown.clear();
  server->failNext("/api/auth/2fa/setup", 400, Json{{"success", false}, {"message", "Failed to start 2FA setup"}});
  controller->toggleTwoFactor();
  EXPECT_TRUE(shows("Failed to start 2FA setup: Exception: Failed to start 2FA setup"));
}

TEST_F(UserManagementControllerTest, TheSetUpDialogSendsOneTrimmedCodeAtATimeAndForgetsItsKey) {
  open();
  controller->toggleTwoFactor();
  ASSERT_TRUE(waitUntil([&] { return controller->dialog() == "setup"; }, WaitClock::Advancing)) << "shown: " << shown.join(" | ").toStdString();
  const QString secret = controller->setupSecret();
  EXPECT_TRUE(controller->setupUrl().endsWith("&issuer=Scrivo"));
  EXPECT_TRUE(controller->setupUrl().contains("secret=" + secret));

  controller->dismissDialog();
  controller->submitDialogCode("   ");
  holdStill(20, WaitClock::Advancing);
  EXPECT_EQ(controller->dialog(), "setup") << "no click outside closes it, a blank code does nothing";
  EXPECT_EQ(requests("/auth/2fa/verify-setup"), 0);

  const QString code = standin::totp::code(standin::totp::base32Decode(secret), QDateTime::currentSecsSinceEpoch());
  server->delayNext("/api/auth/2fa/verify-setup", 300);
  controller->submitDialogCode(" " + code + " ");
  controller->submitDialogCode(code);
  EXPECT_TRUE(controller->dialogPending());
  EXPECT_TRUE(shows("Two-factor authentication enabled"));
  EXPECT_EQ(requests("/auth/2fa/verify-setup"), 1) << "a second click while the first runs sends nothing";
  EXPECT_EQ(lastBody("/auth/2fa/verify-setup"), QByteArray("{\"code\":\"") + code.toLatin1() + "\"}");
  EXPECT_TRUE(controller->dialog().isEmpty());
  EXPECT_TRUE(controller->setupSecret().isEmpty());
  EXPECT_TRUE(controller->setupUrl().isEmpty());
  EXPECT_TRUE(waitUntil([&] { return controller->twoFactorEnabled(); }, WaitClock::Advancing)) << "shown: " << shown.join(" | ").toStdString();
  EXPECT_FALSE(log.joined().contains(secret));
}

TEST_F(UserManagementControllerTest, CancelWrongCodesAndClicksOutsideOfTheTwoFactorDialogs) {
  open();
  controller->toggleTwoFactor();
  ASSERT_TRUE(waitUntil([&] { return controller->dialog() == "setup"; }, WaitClock::Advancing)) << "shown: " << shown.join(" | ").toStdString();
  controller->submitDialogCode("000000");
  EXPECT_TRUE(shows("Failed to enable 2FA"));
  EXPECT_TRUE(controller->dialog().isEmpty());

  shown.clear();
  controller->toggleTwoFactor();
  ASSERT_TRUE(waitUntil([&] { return controller->dialog() == "setup"; }, WaitClock::Advancing)) << "shown: " << shown.join(" | ").toStdString();
  controller->cancelDialog();
  EXPECT_EQ(shown, QStringList{"Failed to enable 2FA"});

  // A verify that raises (a reply that is no JSON) keeps the dialog open and shows nothing.
  shown.clear();
  controller->toggleTwoFactor();
  ASSERT_TRUE(waitUntil([&] { return controller->dialog() == "setup"; }, WaitClock::Advancing)) << "shown: " << shown.join(" | ").toStdString();
  server->failNextRaw("/api/auth/2fa/verify-setup", 502, "<html>Bad gateway</html>", "text/html");
  controller->submitDialogCode("123456");
  ASSERT_TRUE(waitUntil([&] { return requests("/auth/2fa/verify-setup") == 2 && !controller->dialogPending(); }, WaitClock::Advancing)) << "shown: " << shown.join(" | ").toStdString();
  holdStill(20, WaitClock::Advancing);
  EXPECT_EQ(controller->dialog(), "setup");
  EXPECT_TRUE(shown.isEmpty());

  // Cancel while a code is on its way answers at once; the late answer is dropped.
  server->holdNext("/api/auth/2fa/verify-setup");
  controller->submitDialogCode("123456");
  ASSERT_TRUE(waitUntil([&] { return server->heldCount() == 1; }, WaitClock::Advancing)) << "shown: " << shown.join(" | ").toStdString();
  controller->cancelDialog();
  EXPECT_EQ(shown, QStringList{"Failed to enable 2FA"}) << "Cancel answers at once";
  server->releaseHeld();
  // Past the late answer: nothing more shown, no dialog back.
  ASSERT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::Advancing)) << "shown: " << shown.join(" | ").toStdString();
  EXPECT_EQ(shown, QStringList{"Failed to enable 2FA"}) << "the late answer is dropped";
  EXPECT_TRUE(controller->dialog().isEmpty());
}

TEST_F(UserManagementControllerTest, DisablingAsksForACodeAndAClickOutsideAnswersNothing) {
  open(true);
  EXPECT_TRUE(controller->twoFactorEnabled());
  controller->toggleTwoFactor();
  EXPECT_EQ(controller->dialog(), "disable");
  controller->dismissDialog();
  holdStill(10, WaitClock::Advancing);
  EXPECT_TRUE(controller->dialog().isEmpty());
  EXPECT_TRUE(shown.isEmpty());

  controller->toggleTwoFactor();
  controller->cancelDialog();
  EXPECT_EQ(shown, QStringList{"Failed to disable 2FA"});

  controller->toggleTwoFactor();
  standin::AuthState::User* user = state().user(kEmail);
  controller->submitDialogCode(state().currentTwoFactorCode(*user));
  EXPECT_TRUE(shows("Two-factor authentication disabled"));
  EXPECT_TRUE(waitUntil([&] { return !controller->twoFactorEnabled(); }, WaitClock::Advancing)) << "shown: " << shown.join(" | ").toStdString();
}

TEST_F(UserManagementControllerTest, ProfileUpdateSendsTrimmedNamesAndLeavesBlanksOut) {
  open();
  const struct {
    QString first, last;
    QByteArray body;
    QString display;
  } cases[] = {{"", "  ", "{}", "Your Profile"},
               {"  Ada ", "", R"({"first_name":"Ada"})", "Ada"},
               {" \U0001F98A\u200D\u2728 ", "\u0141ukasiewicz \U0001F468\u200D\U0001F469\u200D\U0001F467",
                "{\"first_name\":\"\U0001F98A\u200D\u2728\",\"last_name\":\"\u0141ukasiewicz \U0001F468\u200D\U0001F469\u200D\U0001F467\"}",
                "\U0001F98A\u200D\u2728 \u0141ukasiewicz \U0001F468\u200D\U0001F469\u200D\U0001F467"},
               {"Ada", " Byron ", R"({"first_name":"Ada","last_name":"Byron"})", "Ada Byron"}};
  for (const auto& c : cases) {
    shown.clear();
    controller->setFirstName(c.first);
    controller->setLastName(c.last);
    controller->updateProfile();
    EXPECT_TRUE(shows("Profile updated successfully"));
    EXPECT_EQ(lastBody("/auth/profile"), c.body);
    // The fields are filled again from the record the backend answered.
    EXPECT_EQ(controller->displayName(), c.display);
  }
  EXPECT_EQ(controller->displayName(), "Ada Byron");
  controller->setFirstName(" ");
  controller->setLastName("");
  EXPECT_EQ(controller->displayName(), "Your Profile");

  shown.clear();
  server->failNext("/api/auth/profile", 500, Json{{"success", false}});
  controller->updateProfile();
  EXPECT_TRUE(shows("Failed to update profile"));
  await(auth->signOut());
  controller->updateProfile();
  EXPECT_TRUE(shows("Failed to update profile: Exception: Not authenticated"));
}

TEST_F(UserManagementControllerTest, PicturesUpToTwoMebibytesOfARealImageAreSentAsDataUrls) {
  open();
  QByteArray exact = imageBytes("PNG");
  exact.append(QByteArray(2'097'152 - exact.size(), '\0'));  // bytes after the image's end are kept as they are
  const struct {
    QString name;
    QByteArray bytes;
    QString message;
    QString mime;  // empty: no request
  } cases[] = {
      {"exact.png", exact, "Profile photo updated", "image/png"},
      {"over.png", exact + "x", "Please choose an image under 2MB", ""},
      {"photo.JPG", imageBytes("JPG"), "Profile photo updated", "image/jpeg"},
      {"x.png", "just some text", "Failed to select image: Exception: Unsupported image format", ""},
  };
  for (const auto& c : cases) {
    shown.clear();
    const int before = requests("/auth/profile");
    fakeFileChooser().answer = writeFile(c.name, c.bytes);
    controller->changePhoto();
    // Two mebibytes go through the sanitized encoder, TLS and the stand-in's parser: slow on a loaded machine.
    EXPECT_TRUE(waitUntil([&] { return shown.contains(c.message); }, WaitClock::Advancing, 90000)) << c.name.toStdString() << "; shown: " << shown.join(" | ").toStdString();
    if (c.mime.isEmpty()) {
      holdStill(10, WaitClock::Advancing);  // no upload follows the refusal
      EXPECT_EQ(requests("/auth/profile"), before) << c.name.toStdString();
      continue;
    }
    EXPECT_TRUE(waitUntil([&] { return controller->avatarState() == "image"; }, WaitClock::Advancing)) << c.name.toStdString();
    const Json body = Json::parse(lastBody("/auth/profile").toStdString());
    EXPECT_EQ(QString::fromStdString(body["avatar_url"].get<std::string>()),
              "data:" + c.mime + ";base64," + QString::fromLatin1(c.bytes.toBase64()));
  }
  EXPECT_EQ(fakeFileChooser().requests.last(),
            (QStringList{"png", "jpg", "jpeg", "gif", "webp", "PNG", "JPG", "JPEG", "GIF", "WEBP"}));
  EXPECT_EQ(fakeFileChooser().kinds.last(), FileKind::Picture);

  // A cancelled chooser shows nothing.
  shown.clear();
  fakeFileChooser().answer.reset();
  controller->changePhoto();
  holdStill(20, WaitClock::Advancing);
  EXPECT_TRUE(shown.isEmpty());
}

// A FIFO held the thread until a writer came, and a link to /dev/zero read until memory ran out.
TEST_F(UserManagementControllerTest, PicturesAreReadOnlyFromRegularFiles) {
  open();
  const QString directory = fakeAppInfo().temporaryDirectory();
  const QString fifo = QDir(directory).filePath("fifo.png");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString zero = QDir(directory).filePath("zero.png");
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  const QString linked = QDir(directory).filePath("linked.png");
  ASSERT_TRUE(QFile::link(writeFile("real.png", imageBytes("PNG")), linked));
  const struct {
    QString path;
    QString message;
  } cases[] = {
      {fifo, "Failed to select image: Exception: Not a regular file"},
      {zero, "Failed to select image: Exception: Not a regular file"},
      {directory, "Failed to select image: Exception: Not a regular file"},
      {linked, "Profile photo updated"},
  };
  for (const auto& c : cases) {
    shown.clear();
    const int before = requests("/auth/profile");
    fakeFileChooser().answer = c.path;
    controller->changePhoto();
    EXPECT_TRUE(waitUntil([&] { return shown.contains(c.message); }, WaitClock::Advancing, 30000)) << c.path.toStdString() << "; shown: " << shown.join(" | ").toStdString();
    EXPECT_EQ(requests("/auth/profile"), before + (c.message == "Profile photo updated")) << c.path.toStdString();
  }
}

TEST_F(UserManagementControllerTest, HeaderPictureFromTheStoredUrl) {
  const struct {
    std::string url;
    const char* avatar;
  } cases[] = {{"", "icon"},
               {"data:image/png;base64," + QByteArray(imageBytes("PNG").toBase64()).toStdString(), "image"},
               {"data:image/png", "empty"},
               {"data:image/png;base64,!!!", "empty"},
               {"file:///etc/hostname", "empty"},
               {"http://127.0.0.2/a.png", "empty"}};
  for (const auto& c : cases) {
    SetUpFresh();
    state().addUser(kEmail, kPassword).record["avatar_url"] = c.url;
    signIn(kEmail, kPassword);
    controller = std::make_unique<UserManagementController>();
    serve(*controller);
    EXPECT_EQ(controller->avatarState(), c.avatar) << c.url.substr(0, 40);
    EXPECT_EQ(UserAvatarImages::image(controller->avatarImage()).isNull(), QLatin1String(c.avatar) != "image");
  }
}

TEST_F(UserManagementControllerTest, AnHttpsPictureIsFetchedThroughThePinnedClient) {
  const QByteArray png = imageBytes("PNG", 16);
  QByteArray exact = png;
  exact.append(QByteArray(2'097'152 - png.size(), '\0'));
  standin::Server stranger;
  const quint16 strangerPort = stranger.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0,
                                               strangerCertificate().certificate, strangerCertificate().key);
  ASSERT_NE(strangerPort, 0);
  const QString picture = QStringLiteral("/pictures/ada.png");
  const struct {
    const char* name;
    std::function<QString(const QString& base)> serve;  // serves the picture and gives its URL
    bool shows;
  } cases[] = {
      {"served", [&](const QString& base) {
         server->failNextRaw(picture, 200, png, "image/png");
         return base + picture;
       }, true},
      {"exactly 2 MiB", [&](const QString& base) {
         server->failNextRaw(picture, 200, exact, "image/png");
         return base + picture;
       }, true},
      {"one byte over 2 MiB", [&](const QString& base) {
         server->failNextRaw(picture, 200, exact + "x", "image/png");
         return base + picture;
       }, false},
      {"redirected to https", [&](const QString& base) {
         server->redirectNext(QStringLiteral("/old.png"), 302, picture.toLatin1());
         server->failNextRaw(picture, 200, png, "image/png");
         return base + QStringLiteral("/old.png");
       }, true},
      {"redirected to http", [&](const QString& base) {
         server->redirectNext(QStringLiteral("/old.png"), 302, "http://127.0.0.2:" + QByteArray::number(port) + picture.toLatin1());
         server->failNextRaw(picture, 200, png, "image/png");
         return base + QStringLiteral("/old.png");
       }, false},
      {"not an image", [&](const QString& base) {
         server->failNextRaw(picture, 200, "a picture, honestly", "image/png");
         return base + picture;
       }, false},
      {"missing", [&](const QString& base) { return base + picture; }, false},
      {"a host outside the pins", [&](const QString&) {
         stranger.failNextRaw(picture, 200, png, "image/png");
         return QStringLiteral("https://127.0.0.2:%1").arg(strangerPort) + picture;
       }, false},
  };
  for (const auto& c : cases) {
    SetUpFresh();
    const QString url = c.serve(QStringLiteral("https://127.0.0.2:%1").arg(port));
    state().addUser(kEmail, kPassword).record["avatar_url"] = url.toStdString();
    signIn(kEmail, kPassword);
    controller = std::make_unique<UserManagementController>();
    serve(*controller);
    ASSERT_TRUE(waitUntilBackgroundTasksEnd(WaitClock::Advancing)) << c.name << "; shown: " << shown.join(" | ").toStdString();
    EXPECT_EQ(controller->avatarState(), c.shows ? "image" : "empty") << c.name;
    if (c.shows) {
      const QImage shownImage = UserAvatarImages::image(controller->avatarImage());
      ASSERT_FALSE(shownImage.isNull()) << c.name;
      EXPECT_EQ(shownImage.pixelColor(8, 8), QColor(Qt::darkCyan)) << c.name;
    }
    // The session's token stays with the backend's API.
    for (const auto& request : server->requestLog()) {
      if (!request.path.startsWith(QLatin1String("/api/"))) {
        EXPECT_TRUE(request.header("Authorization").isEmpty()) << c.name;
      }
    }
  }
  EXPECT_TRUE(stranger.requestLog().isEmpty()) << "no request over a connection the pins refuse";
}

TEST_F(UserManagementControllerTest, ExportAndSupportGoToTheClipboard) {
  open();
  controller->exportAccountData();
  EXPECT_EQ(shown, QStringList{"Account data copied to clipboard"});
  ASSERT_EQ(fakeClipboard().writes().size(), 1);
  EXPECT_TRUE(fakeClipboard().writes().first().startsWith("{user: {id: 1, email: ada@example.com, email_verified: true"));

  shown.clear();
  controller->contactSupport();
  EXPECT_TRUE(shown.isEmpty());
  ASSERT_EQ(fakeUrlOpener().requested.size(), 1);
  EXPECT_EQ(fakeUrlOpener().requested.first().toString(QUrl::FullyEncoded),
            "mailto:help@scrivo.test?subject=Scrivo%20Support%20Request&body=Hello%20Scrivo%20Support,%0A%0A");

  fakeUrlOpener().opens = false;
  controller->contactSupport();
  EXPECT_TRUE(shows("Support email copied to clipboard: help@scrivo.test"));
  EXPECT_EQ(fakeClipboard().writes().last(), "help@scrivo.test");
}

// Naming the mail program can take the desktop seconds: the press returns at once, the address is
// copied only once the opener says no, and a screen closed meanwhile gets nothing.
TEST_F(UserManagementControllerTest, SupportWaitsForTheOpenersLateAnswerWithoutHoldingThePress) {
  open();
  fakeUrlOpener().opens = false;
  fakeUrlOpener().holdAnswers();
  controller->contactSupport();
  EXPECT_EQ(fakeUrlOpener().requested.size(), 1);
  holdStill(100);
  EXPECT_TRUE(fakeClipboard().writes().isEmpty());
  EXPECT_TRUE(shown.isEmpty());
  fakeUrlOpener().releaseHeld();
  EXPECT_TRUE(shows("Support email copied to clipboard: help@scrivo.test"));
  ASSERT_EQ(fakeClipboard().writes().size(), 1);
  EXPECT_EQ(fakeClipboard().writes().last(), "help@scrivo.test");

  fakeUrlOpener().holdAnswers();
  controller->contactSupport();
  controller.reset();
  fakeUrlOpener().releaseHeld();
  holdStill(100);
  EXPECT_EQ(fakeClipboard().writes().size(), 1);
}

TEST_F(UserManagementControllerTest, DeletionSendsThePasswordAsTypedAndTheCodeOnlyWithTwoFactorOn) {
  open(true);
  QSignalSpy resets(navigator.get(), &Navigator::resetRequested);
  controller->deleteAccount();
  EXPECT_EQ(controller->dialog(), "delete");
  controller->cancelDialog();
  controller->deleteAccount();
  controller->dismissDialog();
  holdStill(10, WaitClock::Advancing);
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(requests("/auth/delete"), 0);

  controller->deleteAccount();
  controller->confirmDeletion(" wrong ", "  ");
  EXPECT_TRUE(shows("Failed to delete account: Exception: Password is incorrect"));
  EXPECT_EQ(lastBody("/auth/delete"), QByteArray(R"({"password":" wrong ","twoFactorCode":""})"));
  EXPECT_EQ(resets.count(), 0);

  controller->deleteAccount();
  const QString code = state().currentTwoFactorCode(*state().user(kEmail));
  controller->confirmDeletion(kPassword, " " + code + " ");
  EXPECT_TRUE(shows("Account deleted successfully"));
  ASSERT_EQ(resets.count(), 1);
  EXPECT_EQ(state().user(kEmail), nullptr);
}

}  // namespace
}  // namespace scrivo::test
