// Figures of navigation for scripts/bench-screens; nothing is asserted, and it runs only when asked
// for by name. Signed in on the stand-in, the real views in the real window: for every route, the
// time from the navigator's push to the first frame drawn with the route's page on the stack, over
// several pushes (the first one, which loads the view's types, is reported apart).
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

#include "support/screen_fixture.h"
#include "support/percentile.h"

namespace scrivo::test {
namespace {

class ScreensBench : public ScreenFixture {};

TEST_F(ScreensBench, DISABLED_EachRoutesFirstFrameAfterNavigation) {
  // SCRIVO_BENCH_PUSHES: pushes per route; SCRIVO_BENCH_ROUTES: only these routes (separated by spaces).
  const int asked = qEnvironmentVariableIntValue("SCRIVO_BENCH_PUSHES");
  const int pushes = asked >= 2 ? asked : 16;
  const QStringList only = qEnvironmentVariable("SCRIVO_BENCH_ROUTES").split(u' ', Qt::SkipEmptyParts);
  startSignedIn(QStringLiteral("ada@example.com"), {1000, 700});
  ASSERT_TRUE(waitUntil([&] { return navigator().attached() && app().shell().screen() == QLatin1String("BackendHomePage"); }, WaitClock::RunDue, 20000));
  waitForTransitions();
  processEvents(500);

  const QStringList routes{QStringLiteral("/settings"),        QStringLiteral("/sound-settings"),
                           QStringLiteral("/email-reply-settings"), QStringLiteral("/startup-settings"),
                           QStringLiteral("/theme-settings"),  QStringLiteral("/custom-hotkeys"),
                           QStringLiteral("/user-management"), QStringLiteral("/analytics"),
                           QStringLiteral("/activity"),        QStringLiteral("/signin"),
                           QStringLiteral("/signup"),          QStringLiteral("/forgot-password"),
                           QStringLiteral("/reset-password")};
  QElapsedTimer clock;
  clock.start();
  std::printf("%-24s %10s %10s %10s %10s\n", "route", "first", "median", "p95", "max");
  for (const QString& route : routes) {
    if (!only.isEmpty() && !only.contains(route)) continue;
    QList<double> firstFrames;
    for (int push = 0; push < pushes; ++push) {
      qint64 pushedAt = -1;
      double drawnMs = -1;
      auto drawn = QObject::connect(window(), &QQuickWindow::frameSwapped, window(), [&] {
        if (pushedAt >= 0 && drawnMs < 0 && navigator().stack().value(navigator().stack().size() - 1) == route)
          drawnMs = static_cast<double>(clock.nsecsElapsed() - pushedAt) / 1e6;
      });
      pushedAt = clock.nsecsElapsed();
      if (!navigator().pushNamed(route)) {
        QObject::disconnect(drawn);
        std::printf("%-24s not pushed\n", qPrintable(route));
        break;
      }
      waitUntil([&] { return drawnMs >= 0; }, WaitClock::RunDue, 10000);
      QObject::disconnect(drawn);
      firstFrames.append(drawnMs);
      waitForTransitions();
      navigator().pop();
      waitUntil([&] { return navigator().depth() == 1; }, WaitClock::RunDue, 10000);
      waitForTransitions();
      processEvents(200);
    }
    if (firstFrames.isEmpty()) continue;
    const double first = firstFrames.takeFirst();
    std::printf("%-24s %7.1f ms %7.1f ms %7.1f ms %7.1f ms\n", qPrintable(route), first, percentile(firstFrames, 0.5),
                percentile(firstFrames, 0.95),
                firstFrames.isEmpty() ? first : *std::max_element(firstFrames.begin(), firstFrames.end()));
  }
  std::printf("(push to the first frame with the route's page on the stack; %d pushes per route, the first apart)\n", pushes);
}

}  // namespace
}  // namespace scrivo::test
