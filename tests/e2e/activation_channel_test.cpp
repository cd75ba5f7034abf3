// The activation channel against a real X server with a window manager and two client windows.
#include <gtest/gtest.h>

#include <QTimer>

#include "desktop_fixture.h"
#include "support/async.h"
#include "x11_activation_channel.h"

#include <xcb/xcb.h>

using namespace scrivo;
using namespace scrivo::test;
using scrivo::linux_platform::X11ActivationChannel;

namespace {
class ActivationChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SCRIVO_SKIP_WITHOUT_DISPLAY(haveDisplay(), "needs an X display");
    channel = std::make_unique<X11ActivationChannel>();
    first = std::make_unique<TextWindow>("FirstTextWindow", "alpha text");
    ASSERT_TRUE(waitUntilFront("FirstTextWindow"));
    second = std::make_unique<TextWindow>("SecondTextWindow", "beta text");
    ASSERT_TRUE(waitUntilFront("SecondTextWindow"));
  }

  QVariantMap front() { return channel->handle("captureFrontmostApplication", {}).value.toMap(); }

  bool waitUntilFront(const QString& windowClass) {
    return waitUntil([&] { return front().value("bundleId").toString() == windowClass; }, WaitClock::Stopped, 10000);
  }

  ChannelResult call(const QString& method, const QVariant& arguments = {}) {
    return channel->handle(method, arguments);
  }
  // The keystrokes answer once their keys are up again, after a hold on the clock; meanwhile the
  // event loop runs.
  ChannelResult post(const QString& method, const QVariant& arguments) {
    std::optional<ChannelResult> result;
    auto call = [&]() -> QCoro::Task<> { result = co_await channel->invokeMethod(method, arguments); };
    auto running = call();
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, WaitClock::Advancing));
    return result.value_or(ChannelResult::notImplemented());
  }

  std::unique_ptr<X11ActivationChannel> channel;
  std::unique_ptr<TextWindow> first;
  std::unique_ptr<TextWindow> second;
};
}  // namespace

TEST_F(ActivationChannelTest, CaptureGivesTheActiveWindowsPidClassAndName) {
  const QVariantMap info = front();
  EXPECT_EQ(info.value("pid").toLongLong(), second->pid());
  EXPECT_EQ(info.value("bundleId").toString(), "SecondTextWindow");
  EXPECT_EQ(info.value("name").toString(), "SecondTextWindow window");
}

TEST_F(ActivationChannelTest, ActivationByClassThenByPid) {
  ChannelResult byClass = call("activateApplication", QVariantMap{{"bundleId", "FirstTextWindow"}, {"pid", 999999}});
  ASSERT_EQ(byClass.kind, ChannelResult::Kind::Success);
  EXPECT_TRUE(byClass.value.toBool());
  EXPECT_TRUE(waitUntilFront("FirstTextWindow"));

  // A class nobody has falls back to the pid.
  ChannelResult byPid = call("activateApplication", QVariantMap{{"bundleId", "NoSuchClass"}, {"pid", second->pid()}});
  EXPECT_TRUE(byPid.value.toBool());
  EXPECT_TRUE(waitUntilFront("SecondTextWindow"));
}

TEST_F(ActivationChannelTest, ActivationRefusesUnusableArguments) {
  const QVariant cases[] = {
      QVariantMap{{"bundleId", ""}, {"pid", 0}},
      QVariantMap{},
      QVariantList{1, 2},
      QVariantMap{{"pid", QString::number(first->pid())}},  // a pid as text
      QVariantMap{{"pid", -4}},
      QVariant(),
  };
  for (const QVariant& arguments : cases) {
    ChannelResult result = call("activateApplication", arguments);
    ASSERT_EQ(result.kind, ChannelResult::Kind::Success);
    EXPECT_FALSE(result.value.toBool()) << arguments.typeName();
  }
  EXPECT_EQ(front().value("bundleId").toString(), "SecondTextWindow");
}

TEST_F(ActivationChannelTest, CopyAndPasteMoveRealTextBetweenClients) {
  ASSERT_TRUE(call("activateApplication", QVariantMap{{"bundleId", "FirstTextWindow"}}).value.toBool());
  ASSERT_TRUE(waitUntilFront("FirstTextWindow"));
  ASSERT_TRUE(post("postCopy", QVariantMap{{"pid", first->pid()}}).value.toBool());
  EXPECT_TRUE(waitUntil([] { return readClipboard() == "alpha text"; })) << readClipboard().toStdString();

  ASSERT_TRUE(call("activateApplication", QVariantMap{{"pid", second->pid()}}).value.toBool());
  ASSERT_TRUE(waitUntilFront("SecondTextWindow"));
  // Without a usable pid the keystroke still goes to the focused window. While the keys are held the
  // event loop goes on (this program would be serving its clipboard to the pasting window then).
  bool ranWhileHeld = false;
  QTimer::singleShot(0, [&] { ranWhileHeld = true; });
  ASSERT_TRUE(post("postPaste", QVariantMap{{"pid", 0}}).value.toBool());
  EXPECT_TRUE(ranWhileHeld);
  EXPECT_TRUE(waitUntil([&] { return second->text() == "alpha text"; })) << second->text().toStdString();
  EXPECT_EQ(first->text(), "alpha text");
  // Control is up again afterwards (the evdev code of the left Control key, plus 8).
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  xcb_query_keymap_reply_t* keymap = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
  ASSERT_NE(keymap, nullptr);
  const int control = 29 + 8;
  EXPECT_FALSE(keymap->keys[control / 8] & (1 << (control % 8)));
  free(keymap);
  xcb_disconnect(connection);
}

TEST_F(ActivationChannelTest, PermissionsAndUnknownMethods) {
  for (const char* method : {"isAccessibilityTrusted", "requestAccessibilityAccess", "isInputMonitoringGranted",
                             "requestInputMonitoringAccess"}) {
    ChannelResult result = call(method);
    ASSERT_EQ(result.kind, ChannelResult::Kind::Success) << method;
    EXPECT_TRUE(result.value.toBool()) << method;
  }
  for (const char* method : {"PostCopy", "activateignoringothers", "bogus", ""})
    EXPECT_EQ(call(method).kind, ChannelResult::Kind::NotImplemented) << method;
  ChannelResult own = call("activateIgnoringOthers");
  EXPECT_EQ(own.kind, ChannelResult::Kind::Success);
  EXPECT_FALSE(own.value.isValid());
}
