// The auth screens' views in a real window over their real controllers: every view loads without
// a QML warning, holds its named controls, focuses its first field, and takes the keyboard as a
// user expects. With SCRIVO_AUTH_LOOK_DIR set, each scene is also saved as a PNG there (run under
// Xvfb with QT_QPA_PLATFORM=xcb to see the Material effects).
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "auth/auth_screen_support.h"
#include "services/theme_controller.h"
#include "ui/shell/shell_types.h"
#include "l10n/localization_bridge.h"
#include "support/auth_fixture.h"
#include "ui/auth/email_verification_controller.h"
#include "ui/auth/sign_in_controller.h"
#include "ui/auth/social_login_buttons_controller.h"
#include "ui/design_system/design_system_types.h"

namespace scrivo::test {
namespace {

QStringList& qmlWarnings() {
  static QStringList warnings;
  return warnings;
}

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg &&
      (message.contains(QLatin1String("qrc:/Scrivo/")) || QString::fromUtf8(context.file ? context.file : "").contains("qrc:/Scrivo/")))
    qmlWarnings() << message;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

class AuthViewsTest : public AuthFixture {
 protected:
  void SetUp() override {
    AuthFixture::SetUp();
    static const bool styled = [] {
      QQuickStyle::setStyle(QStringLiteral("Material"));
      return true;
    }();
    Q_UNUSED(styled);
    theme = std::make_unique<ThemeController>();
    windowActions = std::make_unique<WindowActions>();
    setDesignSystemTheme(theme.get());
    // The views take their services as properties here: the program's lookup finds none.
    static AppServices noServices(nullptr);
    setQmlAppServices(&noServices);
    engine = std::make_unique<QQmlEngine>();
    prepareQmlEngine(*engine);
    bridge = std::make_unique<LocalizationBridge>(QStringLiteral("en"));
    setQmlLocalization(bridge.get());
    social.set({SocialProvider{"google", "Google", "https://x.test/g", true},
                SocialProvider{"GitHub", "GitHub", "https://x.test/h", true},
                SocialProvider{"Apple", "Apple", "https://x.test/a", true}});
    qmlWarnings().clear();
    previousHandler = qInstallMessageHandler(collectWarnings);
  }

  void TearDown() override {
    qInstallMessageHandler(previousHandler);
    closeWindow();
    engine.reset();
    bridge.reset();
    AuthFixture::TearDown();
  }

  // Loads a view into a shown window of the given size.
  // The page goes first; the window renders once more so the scene graph frees the page's textures.
  void closeWindow() {
    page.reset();
    if (!window) return;
    window->update();
    processEvents(50);
    window->releaseResources();
    processEvents(20);
    window.reset();
  }

  QQuickItem* load(const QString& view, QVariantMap properties = {}, QSize size = {900, 900}) {
    closeWindow();
    window = std::make_unique<QQuickWindow>();
    window->resize(size);
    properties.insert(QStringLiteral("auth"), QVariant::fromValue(static_cast<QObject*>(auth.get())));
    properties.insert(QStringLiteral("navigator"), QVariant::fromValue(static_cast<QObject*>(&nav.navigator)));
    properties.insert(QStringLiteral("social"), QVariant::fromValue(static_cast<QObject*>(&social)));
    QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:/Scrivo/") + view + QStringLiteral(".qml")));
    if (!component.isReady()) {
      ADD_FAILURE() << component.errorString().toStdString();
      return nullptr;
    }
    QObject* object = component.createWithInitialProperties(properties);
    EXPECT_TRUE(object) << component.errorString().toStdString();
    if (!object) return nullptr;
    page.reset(object);
    auto* item = qobject_cast<QQuickItem*>(object);
    item->setParentItem(window->contentItem());
    item->setSize(size);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->requestActivate();
    QTest::qWait(50);
    return item;
  }

  // By objectName among the QObject children and, for delegates and popups, the visual children.
  template <typename T = QObject>
  T* find(const char* name) {
    if (!page) return nullptr;
    const QString wanted = QString::fromLatin1(name);
    if (T* found = page->findChild<T*>(wanted)) return found;
    std::function<T*(QQuickItem*)> visit = [&](QQuickItem* node) -> T* {
      if (!node) return nullptr;
      if (node->objectName() == wanted)
        if (T* typed = qobject_cast<T*>(node)) return typed;
      for (QQuickItem* child : node->childItems())
        if (T* found = visit(child)) return found;
      return nullptr;
    };
    return window ? visit(window->contentItem()) : nullptr;
  }

  QQuickItem* item(const char* name) {
    QQuickItem* found = find<QQuickItem>(name);
    EXPECT_TRUE(found) << "no item " << name;
    return found;
  }

  template <typename C>
  C* controller() {
    return page ? page->findChild<C*>() : nullptr;
  }

  void snapshot(const QString& name) {
    const QByteArray dir = qgetenv("SCRIVO_AUTH_LOOK_DIR");
    if (dir.isEmpty() || !window) return;
    QTest::qWait(400);
    window->grabWindow().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
  }

  // Key events straight to the window (QTest's window overloads assume a widget application).
  void key(int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window.get(), &release);
    processEvents();
  }
  void typeText(const char* text) {
    for (const char* c = text; *c; ++c) key(QChar::fromLatin1(*c).toUpper().unicode(), QString(QChar::fromLatin1(*c)));
  }

  void expectNoWarnings() { EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString(); }

  NavigationLog nav{2};
  FakeSocialLogin social;
  std::unique_ptr<ThemeController> theme;
  std::unique_ptr<WindowActions> windowActions;
  std::unique_ptr<LocalizationBridge> bridge;
  std::unique_ptr<QQmlEngine> engine;
  std::unique_ptr<QQuickWindow> window;
  std::unique_ptr<QObject> page;
  QtMessageHandler previousHandler = nullptr;
};

TEST_F(AuthViewsTest, EveryViewLoadsWithItsControlsAndItsFirstFieldFocused) {
  struct Case {
    QString view;
    QVariantMap properties;
    std::vector<const char*> names;
    const char* focused;
  };
  const Case cases[] = {
      {"SignInPage", {}, {"signInEmailField", "signInPasswordField", "signInPasswordToggle", "forgotPasswordButton",
                          "signInButton", "signUpLink", "socialButton_google", "socialButton_Apple"}, "signInEmailField"},
      {"SignUpPage", {}, {"signUpFirstNameField", "signUpLastNameField", "signUpEmailField", "signUpPasswordField",
                          "signUpConfirmField", "createAccountButton", "signInLink", "passwordStrengthBar"},
       "signUpFirstNameField"},
      {"EmailVerificationPage", {{"email", "new@b.test"}}, {"verificationCodeField", "verifyEmailButton",
                                                            "resendCodeButton", "verificationBackToSignInButton"},
       "verificationCodeField"},
      {"ForgotPasswordPage", {{"initialEmail", "a@b.test"}}, {"forgotEmailField", "sendResetEmailButton",
                                                              "haveResetLinkButton", "forgotBackToSignInButton"},
       "forgotEmailField"},
      {"ResetPasswordPage", {}, {"resetTokenField", "resetNewPasswordField", "resetConfirmField",
                                 "updatePasswordButton", "resetBackToSignInButton", "passwordChecklist"},
       "resetTokenField"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view.toStdString());
    ASSERT_TRUE(load(c.view, c.properties));
    for (const char* name : c.names) EXPECT_TRUE(find<QObject>(name)) << name;
    QQuickItem* first = item(c.focused);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->hasActiveFocus());
  }
  EXPECT_FALSE(find<QObject>("socialButton_GitHub")) << "from the last page: none on the reset page";
  expectNoWarnings();
}

TEST_F(AuthViewsTest, SignInByKeyboardSendsTheTrimmedEmail) {
  state().addUser(QStringLiteral("a@b.test"), QStringLiteral(" pw "));
  ASSERT_TRUE(load("SignInPage"));
  snapshot("signin_light_900");
  typeText("  a@b.test  ");
  key(Qt::Key_Tab);
  EXPECT_TRUE(item("signInPasswordField")->hasActiveFocus());
  typeText(" pw ");
  key(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return auth->isAuthenticated(); }));
  const auto body = nlohmann::ordered_json::parse(server->requestsTo("/api/auth/signin").last().body.toStdString());
  EXPECT_EQ(body["email"], "a@b.test");
  EXPECT_EQ(body["password"], " pw ");
  expectNoWarnings();
}

TEST_F(AuthViewsTest, FailuresShowAsPlainTextAndTheDialogTakesTheCode) {
  server->failNext("/api/auth/signin", 401, {{"success", false}, {"message", "<img src=http://x/>"}});
  ASSERT_TRUE(load("SignInPage", {}, {900, 700}));
  auto* controller = this->controller<SignInController>();
  controller->setEmail("a@b.test");
  controller->setPassword("x");
  await(controller->signInTask());
  QQuickItem* text = item("signInErrorBoxText");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->property("text").toString(), "<img src=http://x/>");
  EXPECT_EQ(text->property("textFormat").toInt(), int(Qt::PlainText));
  EXPECT_EQ(item("signInEmailField")->property("text").toString(), "a@b.test") << "the fields show the controller's values";
  snapshot("signin_error_light_700");

  state().addUser(QStringLiteral("t@b.test"), QStringLiteral("pw")).record["two_factor_enabled"] = true;
  controller->setEmail("t@b.test");
  controller->setPassword("pw");
  await(controller->signInTask());
  ASSERT_TRUE(waitUntil([&] {
    QQuickItem* field = find<QQuickItem>("twoFactorCodeField");
    return field && field->hasActiveFocus();
  }));
  snapshot("signin_two_factor_light");
  typeText("   ");
  key(Qt::Key_Return);
  processEvents(50);
  EXPECT_TRUE(server->requestsTo("/api/auth/2fa/verify-signin").isEmpty());
  key(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return !controller->twoFactorOpen(); }));
  EXPECT_FALSE(controller->busy());
  expectNoWarnings();
}

TEST_F(AuthViewsTest, VerificationCodeFieldDropsWhatIsNotAnAsciiDigit) {
  ASSERT_TRUE(load("EmailVerificationPage", {{"email", "new@b.test"}}, {900, 520}));
  QQuickItem* field = item("verificationCodeField");
  field->setProperty("text", QStringLiteral("12a45678"));
  EXPECT_EQ(field->property("text").toString(), "124567");
  EXPECT_EQ(controller<EmailVerificationController>()->code(), "124567");
  field->setProperty("text", QStringLiteral("\u0661\u0662"));
  EXPECT_EQ(field->property("text").toString(), "");
  snapshot("verification_light_520");
  expectNoWarnings();
}

TEST_F(AuthViewsTest, LooksInDarkAndArabic) {
  if (qEnvironmentVariableIsEmpty("SCRIVO_AUTH_LOOK_DIR")) GTEST_SKIP() << "only renders pictures";
  for (const auto mode : {ThemeService::ThemeMode::Light, ThemeService::ThemeMode::Dark}) {
    theme->setFallbackMode(mode);
    const QString suffix = ThemeService::nameOf(mode);
    for (const QString& view : {QStringLiteral("SignInPage"), QStringLiteral("SignUpPage"),
                                QStringLiteral("EmailVerificationPage"), QStringLiteral("ForgotPasswordPage"),
                                QStringLiteral("ResetPasswordPage")}) {
      for (int height : {520, 900}) {
        load(view, {{"email", "new@b.test"}}, {760, height});
        snapshot(view + "_" + suffix + "_" + QString::number(height));
      }
    }
  }
  bridge->setLanguage(QStringLiteral("ar"));
  load("SignInPage", {}, {760, 900});
  snapshot("SignInPage_arabic");
  load("SignUpPage", {}, {420, 900});
  social.startMs = 100000;
  page->findChild<SocialLoginButtonsController*>()->start("google");
  snapshot("SignUpPage_arabic_narrow_waiting");
  fakeClock().advance(social.startMs);
  processEvents(20);
}

}  // namespace
}  // namespace scrivo::test
