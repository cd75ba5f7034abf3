// The answer of a hotkey request that could not be pasted in a Wayland session, shown by the real
// main window over the home page: the road's own keystroke sender over a clipboard that does not
// reach native windows (as on GNOME), the reason on the sheet, and its copy button putting the
// answer on the desktop's clipboard, as another X client reads it.
#include <QDir>
#include <gtest/gtest.h>

#include "l10n/app_localizations.h"
#include "platform/desktop_session.h"
#include "platform/platform.h"
#include "qt_clipboard.h"
#include "services/keystroke_sender.h"
#include "support/screen_fixture.h"

namespace scrivo::test {
namespace {

const QString kNoDataControl = QStringLiteral("The desktop does not let programs in the background use the clipboard");

class UnpastedAnswerScreen : public ScreenFixture {
 protected:
  void TearDown() override {
    ScreenFixture::TearDown();
    Platform::remove<DesktopSession>();
  }
  QString textOf(const QString& name) const {
    QQuickItem* found = visible(name);
    return found ? found->property("text").toString() : QStringLiteral("<none: ") + name + QLatin1Char('>');
  }
};

}  // namespace

TEST_F(UnpastedAnswerScreen, TheAnswerComesForwardWithItsReasonAndItsCopyReachesTheDesktopsClipboard) {
  Platform::provide<DesktopSession>(std::make_shared<DesktopSession>(DesktopSession{DesktopSession::Kind::Wayland}));
  // The desktop's real clipboard, through XWayland on a desktop without data-control.
  Platform::provide<Clipboard>(std::make_shared<linux_platform::QtClipboard>(MeansAccess{MeansAccess::State::Missing, kNoDataControl}));
  startSignedIn();
  const int shownBefore = fakeWindowControl().calls.count(QStringLiteral("show"));
  const QString answer = QStringLiteral("Dear Ada,\nthank you for the quick reply.");

  QCoro::Task<bool> pasting = app().services().get<KeystrokeSender>().pasteReplacement(answer);
  ASSERT_TRUE(waitUntil([&] { return pasting.isReady(); }, WaitClock::Advancing));
  EXPECT_FALSE(await(std::move(pasting)));
  EXPECT_EQ(fakeMethodChannel().count(QStringLiteral("postPaste")), 0) << "nothing may paste the older text";

  const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QLocale(QLocale::English));
  ASSERT_TRUE(waitForText(english->unpastedAnswerNoClipboard()));
  ASSERT_TRUE(waitUntil([&] { return visible("copyResponseButton") != nullptr; }));
  waitForTransitions();
  EXPECT_EQ(textOf("detailsTitle"), english->unpastedAnswerTitle());
  EXPECT_EQ(textOf("detailsTime"), kNoDataControl) << "the desktop's own words under the reason";
  EXPECT_EQ(textOf("responseText"), answer);
  EXPECT_EQ(visible("requestText"), nullptr) << "an answer without its request";
  EXPECT_GT(fakeWindowControl().calls.count(QStringLiteral("show")), shownBefore) << "the window came forward";

  // The user copied something else meanwhile; the sheet's copy puts the answer back.
  Platform::get<Clipboard>().writeText(QStringLiteral("something else"));
  ASSERT_EQ(QString::fromUtf8(clipboardAsOtherClientsSeeIt()), QStringLiteral("something else"));
  click(visible("copyResponseButton"));
  EXPECT_TRUE(waitForText(english->analyticsHistoryCopiedToClipboard()));
  EXPECT_EQ(QString::fromUtf8(clipboardAsOtherClientsSeeIt()), answer);

  // The sheet follows the interface language while it is open.
  setLanguage(QStringLiteral("de"));
  const std::unique_ptr<AppLocalizations> german = lookupAppLocalizations(QLocale(QLocale::German));
  EXPECT_TRUE(waitForText(german->unpastedAnswerNoClipboard()));

  const QString dir = QDir(qEnvironmentVariable("SCRIVO_BUILD_DIR", QDir::tempPath())).filePath(QStringLiteral("looks"));
  QDir().mkpath(dir);
  EXPECT_TRUE(saveScreenshot(dir + QStringLiteral("/unpasted-answer-de.png")));
  EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join(QLatin1Char('\n')).toStdString();
}

}  // namespace scrivo::test
