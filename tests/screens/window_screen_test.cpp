// What the window lays over every page: the theme, which reaches its controls at once when the user
// switches it, and the window's message bars, shown in turn over the page.
#include <QImage>
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/system_appearance.h"
#include "services/message_bars.h"
#include "support/screen_fixture.h"

namespace scrivo::test {
namespace {

class WindowScreen : public ScreenFixture {};

// The mean lightness (0 to 255) of what the window draws now.
int meanLightness(QQuickWindow* window) {
  const QImage image = window->grabWindow();
  if (image.isNull()) return -1;
  qint64 sum = 0;
  int count = 0;
  for (int y = 0; y < image.height(); y += 8) {
    for (int x = 0; x < image.width(); x += 8) {
      sum += QColor(image.pixel(x, y)).lightness();
      ++count;
    }
  }
  return count ? int(sum / count) : -1;
}

TEST_F(WindowScreen, AThemeChangeReachesTheOpenWindowAtOnce) {
  startApp();
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  QQuickItem* page = item(QStringLiteral("signInPage"));
  for (const bool dark : {true, false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    setDark(dark);
    EXPECT_TRUE(waitUntil([&] { return windowMaterialIsDark() == dark; }, WaitClock::RunDue));
    // The colours change in an animation.
    int lightness = -1;
    EXPECT_TRUE(waitUntil([&] {
      lightness = meanLightness(window());
      return dark ? lightness < 100 : lightness > 155;
    }, WaitClock::RunDue)) << lightness;
  }
  EXPECT_EQ(item(QStringLiteral("signInPage")), page);
}

// A desktop whose light or dark preference the test switches.
class SwitchableAppearance : public SystemAppearance {
 public:
  bool prefersDark() const override { return dark; }
  void setChangeHandler(std::function<void()> handler) override { changed = std::move(handler); }
  void switchTo(bool prefersDarkNow) {
    dark = prefersDarkNow;
    if (changed) changed();
  }
  bool dark = false;
  std::function<void()> changed;
};

TEST_F(WindowScreen, TheSystemThemeFollowsTheDesktopWhileTheProgramRuns) {
  auto desktop = std::make_shared<SwitchableAppearance>();
  Platform::provide<SystemAppearance>(desktop);
  startApp();
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  EXPECT_FALSE(windowMaterialIsDark());
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    desktop->switchTo(dark);
    EXPECT_TRUE(waitUntil([&] { return windowMaterialIsDark() == dark; }, WaitClock::RunDue));
  }
  window()->close();
  host.reset();
  Platform::remove<SystemAppearance>();
}

TEST_F(WindowScreen, TwoBarsPostedAtOnceShowInTurnOverThePage) {
  startApp();
  ASSERT_TRUE(waitForText(QStringLiteral("Forgot password?")));
  MessageBars& bars = app().services().get<MessageBars>();
  bars.post(QStringLiteral("<b>First</b>"), MessageBars::Long);
  bars.post(QStringLiteral("Second"), MessageBars::Short);

  EXPECT_TRUE(waitForText(QStringLiteral("<b>First</b>")));
  EXPECT_FALSE(visibleTexts().contains(QStringLiteral("Second")));
  QQuickItem* bar = item(QStringLiteral("messageBar"));
  ASSERT_NE(bar, nullptr);
  // Inside the window, over the page.
  const QRectF shown = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
  EXPECT_TRUE(QRectF(0, 0, window()->width(), window()->height()).contains(shown));

  fakeClock().advance(5999);
  holdStill(20);
  EXPECT_TRUE(visibleTexts().contains(QStringLiteral("<b>First</b>")));
  fakeClock().advance(1);
  EXPECT_TRUE(waitForText(QStringLiteral("Second")));
  EXPECT_FALSE(visibleTexts().contains(QStringLiteral("<b>First</b>")));
  fakeClock().advance(3999);
  holdStill(20);
  EXPECT_TRUE(visibleTexts().contains(QStringLiteral("Second")));
  fakeClock().advance(1);
  EXPECT_TRUE(waitUntil([&] { return !bar->isVisible(); }, WaitClock::RunDue));
  EXPECT_FALSE(visibleTexts().contains(QStringLiteral("Second")));
}

}  // namespace
}  // namespace scrivo::test
