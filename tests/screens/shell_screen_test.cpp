// The shell in the real window: the root route and its stack across sign-in and sign-out, the home
// screen following the signed-in user, and the interface language switching open pages at once (Arabic
// mirrored).
#include <QDir>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include "l10n/localization_bridge.h"
#include "support/screen_fixture.h"

namespace scrivo::test {
namespace {

const QString kShellPassword = QStringLiteral("correct horse 1");

class ShellScreen : public ScreenFixture {
 protected:
  ::testing::AssertionResult stackIs(const QStringList& expected) {
    if (waitUntil([&] { return navigator().stack() == expected; }, WaitClock::RunDue)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stack [" << navigator().stack().join(", ").toStdString() << "], expected ["
                                         << expected.join(", ").toStdString() << "]";
  }
  // A user of the stand-in whose record carries `firstName`.
  void addUser(const QString& email, const std::string& firstName) {
    state().addUser(email, kShellPassword).record["first_name"] = firstName;
  }
  void signInThroughTheApp(const QString& email) {
    if (!state().user(email)) state().addUser(email, kShellPassword);
    const auto result = await(appAuth().signInWithResult(email, kShellPassword));
    ASSERT_TRUE(result.success) << result;
  }
  // Pushes a page of the test's own onto the window's stack.
  QQuickItem* pushPage(const QByteArray& qml) {
    QQmlComponent component(&engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/screen_test/Probe.qml")));
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    const QList<QQuickItem*> stacks = itemsOfType(QStringLiteral("QQuickStackView"));
    EXPECT_EQ(stacks.size(), 1);
    if (stacks.size() != 1 || !component.isReady()) return nullptr;
    QJSValue stack = engine().toScriptValue(static_cast<QObject*>(stacks.first()));
    const QJSValue page = stack.property(QStringLiteral("push")).callWithInstance(stack, {engine().toScriptValue(&component)});
    EXPECT_FALSE(page.isError()) << page.toString().toStdString();
    waitForTransitions();
    return qobject_cast<QQuickItem*>(page.toQObject());
  }
};

}  // namespace

TEST_F(ShellScreen, ASignedOutStartShowsTheSignInScreenAtTheRoot) {
  startApp();
  EXPECT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  EXPECT_TRUE(stackIs({QStringLiteral("/")}));
  EXPECT_EQ(item(QStringLiteral("backendHomePage")), nullptr);
}

TEST_F(ShellScreen, SignInLeavesOnlyTheRootAndSignOutOnlyTheSignInScreen) {
  startApp();
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/forgot-password")));
  ASSERT_TRUE(stackIs({QStringLiteral("/"), QStringLiteral("/forgot-password")}));

  addUser(QStringLiteral("ada@example.com"), "Ada");
  signInThroughTheApp(QStringLiteral("ada@example.com"));
  EXPECT_TRUE(stackIs({QStringLiteral("/")}));
  EXPECT_TRUE(waitForText(QStringLiteral("Quick Actions")));
  EXPECT_TRUE(waitForText(QStringLiteral("Welcome, Ada!")));

  ASSERT_TRUE(navigator().pushNamed(QStringLiteral("/settings")));
  ASSERT_TRUE(stackIs({QStringLiteral("/"), QStringLiteral("/settings")}));
  await(appAuth().signOut());
  EXPECT_TRUE(stackIs({QStringLiteral("/signin")}));
  EXPECT_TRUE(waitForText(QStringLiteral("Forgot password?")));

  // Signing in again from the sign-in route ends on the root alone.
  signInThroughTheApp(QStringLiteral("ada@example.com"));
  EXPECT_TRUE(stackIs({QStringLiteral("/")}));
  EXPECT_TRUE(waitForText(QStringLiteral("Welcome, Ada!")));
  EXPECT_NE(item(QStringLiteral("backendHomePage")), nullptr);
}

TEST_F(ShellScreen, TheRootPageGreetsTheNewUserWithoutAReload) {
  addUser(QStringLiteral("ada@example.com"), "Ada");
  addUser(QStringLiteral("grace@example.com"), "Grace");
  startSignedIn(QStringLiteral("ada@example.com"));
  ASSERT_TRUE(waitForText(QStringLiteral("Welcome, Ada!")));
  QQuickItem* page = item(QStringLiteral("backendHomePage"));
  ASSERT_NE(page, nullptr);

  signInThroughTheApp(QStringLiteral("grace@example.com"));
  EXPECT_TRUE(waitForText(QStringLiteral("Welcome, Grace!")));
  EXPECT_FALSE(visibleTexts().contains(QStringLiteral("Welcome, Ada!")));
  EXPECT_EQ(item(QStringLiteral("backendHomePage")), page) << "the page was made again";
  EXPECT_TRUE(stackIs({QStringLiteral("/")}));
}

TEST_F(ShellScreen, ALanguageChangeSwitchesAnOpenPageAtOnceAndArabicMirrorsTheWindow) {
  startApp();
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  QQuickItem* page = pushPage(R"(
import QtQuick
import QtQuick.Controls
import Scrivo
Page {
    property string routeName: "/probe"
    Label { objectName: "probeTitle"; text: L10n.texts.settingsTitle; anchors.top: parent.top }
    Rectangle { objectName: "probeStart"; width: 40; height: 40; anchors.left: parent.left; anchors.bottom: parent.bottom }
}
)");
  ASSERT_NE(page, nullptr);
  QQuickItem* start = item(QStringLiteral("probeStart"));
  QQuickItem* title = item(QStringLiteral("probeTitle"));
  ASSERT_NE(start, nullptr);
  ASSERT_NE(title, nullptr);

  struct Step {
    QString code;
    bool mirrored;
  };
  for (const Step& step : {Step{"de", false}, Step{"ar", true}, Step{"en", false}}) {
    SCOPED_TRACE(step.code.toStdString());
    const QString expected = LocalizationBridge(step.code).texts()->text(QStringLiteral("settingsTitle"));
    setLanguage(step.code);
    EXPECT_TRUE(waitForText(expected));
    EXPECT_EQ(item(QStringLiteral("probeTitle")), title) << "the page was made again";
    const qreal startX = start->mapToScene(QPointF(0, 0)).x();
    if (step.mirrored) {
      EXPECT_DOUBLE_EQ(startX, window()->width() - start->width());
      const QString shot = QDir(qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath())).filePath(QStringLiteral("screens-arabic.png"));
      EXPECT_TRUE(saveScreenshot(shot)) << shot.toStdString();
    } else {
      EXPECT_DOUBLE_EQ(startX, 0.0);
    }
  }
}

}  // namespace scrivo::test
