#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "platform/method_channel.h"
#include "platform/platform.h"
#include "support/async.h"
#include "support/log_capture.h"
#include "utils/desktop_window_activation.h"
#include "utils/errors.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

// Records channel calls; every call fails, as the activation must not care.
class FailingChannel : public MethodChannel {
 public:
  QString name() const override { return QStringLiteral("com.scrivo/macos_activation"); }
  QCoro::Task<ChannelResult> invokeMethod(QString method, QVariant) override {
    methods.append(method);
    throw Exception(QStringLiteral("channel closed"));
    co_return ChannelResult::notImplemented();
  }
  QStringList methods;
};

TEST(BringDesktopWindowToFront, RestoresShowsActivatesAndFocusesOnce) {
  auto channel = std::make_shared<FailingChannel>();
  Platform::provide<MethodChannel>(channel);
  FakeWindowControl& window = fakeWindowControl();
  window.visible = false;
  window.minimized = true;
  LogCapture log;
  await(bringDesktopWindowToFront(QStringLiteral("tray-restore")));
  EXPECT_EQ(window.calls, (QStringList{"restore", "show", "focus"}));
  EXPECT_EQ(channel->methods, QStringList{"activateIgnoringOthers"});
  EXPECT_EQ(log.lines(), QStringList{"bringDesktopWindowToFront: done (tray-restore)"});
}

TEST(BringDesktopWindowToFront, RetriesAfterTheGivenWaits) {
  struct Case {
    int failures;
    qint64 doneAfterMs;  // manual time at which the done line appears
    bool done;
  };
  for (const Case& c : {Case{1, 100, true}, Case{3, 850, true}, Case{4, 850, false}}) {
    installFakePlatform();
    FakeWindowControl& window = fakeWindowControl();
    window.failingOperation = QStringLiteral("show");
    window.failures = c.failures;
    LogCapture log;
    const qint64 start = fakeClock().nowMs();
    auto task = bringDesktopWindowToFront(QStringLiteral("single-instance"));
    qint64 elapsed = 0;
    for (qint64 step : {0, 100, 250, 500}) {
      fakeClock().advance(step);
      elapsed += step;
      // Nothing ends before its wait is over.
      if (elapsed < c.doneAfterMs) {
        EXPECT_FALSE(task.isReady()) << c.failures << " at " << elapsed;
      }
    }
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
    EXPECT_EQ(fakeClock().nowMs() - start, 850);
    const QString failure = QStringLiteral("bringDesktopWindowToFront failed (single-instance): Exception: show failed");
    EXPECT_EQ(log.lines().count(failure), c.failures) << c.failures;
    EXPECT_EQ(log.contains(QStringLiteral("bringDesktopWindowToFront: done (single-instance)")), c.done) << c.failures;
    EXPECT_EQ(window.calls.count(QStringLiteral("focus")), c.done ? 1 : 0);
  }
}

TEST(HideDesktopWindowForBrowserFlow, UnmaximisesHidesAndNeverRaises) {
  FakeWindowControl& window = fakeWindowControl();
  window.maximized = true;
  {
    LogCapture log;
    await(hideDesktopWindowForBrowserFlow(QStringLiteral("account-deletion-sso-verification")));
    EXPECT_EQ(window.calls, (QStringList{"unmaximize", "hide"}));
    EXPECT_EQ(log.lines(), QStringList{"hideDesktopWindowForBrowserFlow: hidden (account-deletion-sso-verification)"});
  }
  window.failingOperation = QStringLiteral("hide");
  window.failures = 1;
  window.visible = true;
  LogCapture log;
  await(hideDesktopWindowForBrowserFlow(QStringLiteral("x")));
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(log.lines(), QStringList{"hideDesktopWindowForBrowserFlow failed (x): Exception: hide failed"});
}

}  // namespace
