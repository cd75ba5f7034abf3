#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "support/async.h"
#include "support/log_capture.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

using namespace scrivo;

TEST(ErrorTextForms, EachTypeRendersTheFormCallersSearchFor) {
  struct Case {
    QString text;
    QString expected;
  };
  const Case cases[] = {
      {Exception("boom").toString(), "Exception: boom"},
      {StateError("not ready").toString(), "Bad state: not ready"},
      {HandshakeException("bad cert").toString(), "HandshakeException: bad cert"},
      {CertificateException("bad der").toString(), "CertificateException: bad der"},
      {SocketException("Connection refused", "Connection refused", 111, "127.0.0.2", 443).toString(),
       "SocketException: Connection refused (OS Error: Connection refused, errno = 111), address = 127.0.0.2, port = 443"},
      {SocketException("Failed host lookup: 'x'").toString(), "SocketException: Failed host lookup: 'x'"},
      {TimeoutException(15000).toString(), "TimeoutException after 0:00:15.000000: Future not completed"},
      {TimeoutException(90'500).toString(), "TimeoutException after 0:01:30.500000: Future not completed"},
      {ApiException(500, "Server down").toString(), "ApiException(500): Server down"},
      {UnsupportedError("Unsupported URI scheme: ftp").toString(), "Unsupported operation: Unsupported URI scheme: ftp"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(DetachedTask, AnEscapingExceptionIsLoggedNotFatal) {
  test::LogCapture log;
  bool reached = false;
  auto failing = [&]() -> QCoro::Task<> {
    co_await delay(10);
    reached = true;
    throw StateError("late failure");
  };
  runDetached(failing(), "Background refresh failed");
  test::fakeClock().advance(10);
  EXPECT_TRUE(reached);
  EXPECT_TRUE(log.contains("Background refresh failed: Bad state: late failure")) << log.joined().toStdString();
}

TEST(ManualClockTest, TimersFireInDueOrderAndCancelOnDestruction) {
  auto& clock = test::fakeClock();
  QStringList fired;
  auto a = clock.singleShot(200, [&] { fired << "a"; });
  auto b = clock.singleShot(100, [&] { fired << "b"; });
  auto c = clock.singleShot(150, [&] { fired << "c"; });
  c.reset();
  auto r = clock.repeating(80, [&] { fired << "r"; });
  clock.advance(200);
  EXPECT_EQ(fired, QStringList({"r", "b", "r", "a"}));
}
