#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <gtest/gtest.h>

#include "services/desktop_callback_events.h"
#include "services/desktop_single_instance.h"
#include "shell/shell_test_support.h"
#include "support/log_capture.h"
#include "utils/errors.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

class SingleInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    DesktopSingleInstance::onSecondaryInstanceMessage = [this](const QString& line) { received.append(line); };
  }
  void TearDown() override { DesktopSingleInstance::resetForTesting(); }

  bool becomePrimary() { return awaitAdvancing(DesktopSingleInstance::acquireOrForward({}), 10); }

  // Sends raw chunks over one connection, the way a client other than a second launch might.
  static void sendChunks(const QList<QByteArray>& chunks) {
    QLocalSocket socket;
    socket.connectToServer(DesktopSingleInstance::socketPath());
    ASSERT_TRUE(socket.waitForConnected(1000));
    for (const QByteArray& chunk : chunks) {
      socket.write(chunk);
      socket.waitForBytesWritten(1000);
      processEvents(5);
    }
    socket.disconnectFromServer();
  }

  QStringList received;
  LogCapture log;
};

TEST(HandOffLine, FirstTrimmedSchemeArgumentElseActivate) {
  struct Case {
    QStringList arguments;
    QString line;
  };
  const Case cases[] = {
      {{}, "ACTIVATE"},
      {{"-psn_0_12345", "  scrivo://reset-password?token=t  "}, "scrivo://reset-password?token=t"},
      {{"SCRIVO://reset-password?token=t"}, "ACTIVATE"},
      {{"https://scrivo.app", "scrivo://auth/success?code=1", "scrivo://second"}, "scrivo://auth/success?code=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopSingleInstance::lineToSendToPrimary(c.arguments), c.line) << c.arguments.join(',').toStdString();
}

TEST_F(SingleInstance, SecondLaunchHandsItsLineToThePrimaryAndStops) {
  ASSERT_TRUE(becomePrimary());
  EXPECT_TRUE(log.contains("Scrivo single-instance server listening on " + DesktopSingleInstance::socketPath()));

  EXPECT_FALSE(awaitAdvancing(DesktopSingleInstance::acquireOrForward({"--flag", " scrivo://reset-password?token=t "}), 10));
  EXPECT_FALSE(awaitAdvancing(DesktopSingleInstance::acquireOrForward({}), 10));
  ASSERT_TRUE(waitUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(received, QStringList({"scrivo://reset-password?token=t", "ACTIVATE"}));

  // The reset token stays out of the log.
  EXPECT_TRUE(log.contains("Forwarded to existing Scrivo instance: scrivo://reset-password?<redacted>"));
  EXPECT_FALSE(log.joined().contains("token=t"));
}

TEST_F(SingleInstance, ReceiverSplitsLinesAcrossChunksAndSkipsBlankOnes) {
  ASSERT_TRUE(becomePrimary());
  struct Case {
    QList<QByteArray> chunks;
    QStringList lines;
  };
  const Case cases[] = {
      {{"ACTIVATE\r\nscrivo://reset-password?token=a\n\n"}, {"ACTIVATE", "scrivo://reset-password?token=a"}},
      {{"ACTIVATE\r", "\nscrivo://x"}, {"ACTIVATE", "scrivo://x"}},
      {{"  ACTIVATE  \r\r", "scrivo://y\r"}, {"ACTIVATE", "scrivo://y"}},
      {{"scrivo://caf\xc3", "\xa9\n"}, {"scrivo://caf\u00e9"}},
  };
  for (const Case& c : cases) {
    received.clear();
    sendChunks(c.chunks);
    EXPECT_TRUE(waitUntil([&] { return received.size() >= c.lines.size(); }, 2000));
    processEvents(20);
    EXPECT_EQ(received, c.lines);
  }
}

TEST_F(SingleInstance, BadConnectionsAreDroppedWithoutHoldingUpOthers) {
  ASSERT_TRUE(becomePrimary());

  // A client that connects and sends half a line keeps its connection open meanwhile.
  QLocalSocket idle;
  idle.connectToServer(DesktopSingleInstance::socketPath());
  ASSERT_TRUE(idle.waitForConnected(1000));
  idle.write("scrivo://half");
  idle.flush();

  sendChunks({"\xff\xfe not utf-8\n"});
  ASSERT_TRUE(waitUntil([&] { return log.contains("Single-instance client read error: FormatException: Invalid UTF-8"); }));

  sendChunks({QByteArray(DesktopSingleInstance::kMaxLineBytes + 10, 'a')});
  ASSERT_TRUE(waitUntil([&] { return log.contains("Single-instance client read error: FormatException: line longer than"); }));

  sendChunks({"ACTIVATE\n"});
  ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
  EXPECT_EQ(received, QStringList({"ACTIVATE"}));
  EXPECT_EQ(idle.state(), QLocalSocket::ConnectedState);
}

TEST_F(SingleInstance, HandlerFailureIsLoggedAndLaterLinesStillArrive) {
  DesktopSingleInstance::onSecondaryInstanceMessage = [this](const QString& line) {
    if (line == "boom") throw Exception("handler broke");
    received.append(line);
  };
  ASSERT_TRUE(awaitAdvancing(DesktopSingleInstance::acquireOrForward({}), 10));
  sendChunks({"boom\nACTIVATE\n"});
  ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
  EXPECT_EQ(received, QStringList({"ACTIVATE"}));
  EXPECT_TRUE(log.contains("onSecondaryInstanceMessage failed: Exception: handler broke"));
}

TEST_F(SingleInstance, StaleLockOfAKilledPrimaryIsRemovedAfterTheForwardAttempts) {
  // A killed primary leaves its lock file and its socket file, with nobody listening.
  QFile(DesktopSingleInstance::lockPath()).open(QIODevice::WriteOnly);
  {
    QLocalServer dead;
    ASSERT_TRUE(dead.listen(DesktopSingleInstance::socketPath()));
    dead.setSocketOptions(QLocalServer::UserAccessOption);
  }
  QFile(DesktopSingleInstance::socketPath()).open(QIODevice::WriteOnly);  // the file outlives its server

  const qint64 start = fakeClock().nowMs();
  qint64 finished = 0;
  EXPECT_TRUE(awaitAdvancing(DesktopSingleInstance::acquireOrForward({"scrivo://reset-password?token=t"}), 10, &finished));
  EXPECT_EQ(finished - start, 24 * 80);
  EXPECT_EQ(log.lines().filter("Single-instance forward (primary may still be starting): ").size(), 1);
  EXPECT_TRUE(log.contains("Scrivo: could not reach primary IPC; will try stale lock cleanup."));
  EXPECT_TRUE(log.contains("Removed stale Scrivo single-instance lock file"));
  EXPECT_TRUE(log.contains("Scrivo: acquired single-instance lock after stale cleanup"));
  EXPECT_TRUE(QFile::exists(DesktopSingleInstance::lockPath()));

  // This process is now the primary that later launches reach.
  EXPECT_FALSE(awaitAdvancing(DesktopSingleInstance::acquireOrForward({}), 10));
  EXPECT_TRUE(waitUntil([&] { return received == QStringList({"ACTIVATE"}); }));
}

TEST_F(SingleInstance, SocketHeldByALiveProgramIsRetriedTwelveTimesThenSkipped) {
  QLocalServer other;
  ASSERT_TRUE(other.listen(DesktopSingleInstance::socketPath()));

  const qint64 start = fakeClock().nowMs();
  qint64 finished = 0;
  EXPECT_TRUE(awaitAdvancing(DesktopSingleInstance::acquireOrForward({}), 10, &finished));
  EXPECT_EQ(finished - start, 12 * 60);
  EXPECT_TRUE(log.contains("Scrivo: IPC bind failed after retries; continuing without single-instance server."));
  EXPECT_TRUE(other.isListening());
}

TEST_F(SingleInstance, AnotherUsersPrimaryIsNeverReached) {
  // The first user's primary: its lock and its socket in the first user's runtime directory.
  const QString firstUsersRuntime = fakeAppInfo().runtimeDir_;
  QFile(DesktopSingleInstance::lockPath()).open(QIODevice::WriteOnly);
  QLocalServer firstUser;
  ASSERT_TRUE(firstUser.listen(DesktopSingleInstance::socketPath()));
  int firstUserConnections = 0;
  QObject::connect(&firstUser, &QLocalServer::newConnection, [&] { ++firstUserConnections; });

  fakeAppInfo().runtimeDir_ = firstUsersRuntime + "-second-user";
  EXPECT_TRUE(becomePrimary());
  processEvents(20);
  EXPECT_EQ(firstUserConnections, 0);
  EXPECT_TRUE(QFile::exists(firstUsersRuntime + "/scrivo_single_instance.lock"));
}

TEST(PasswordResetEvents, PublishesTrimmedTokensOnly) {
  QStringList tokens;
  auto connection = QObject::connect(&DesktopCallbackEvents::instance(), &DesktopCallbackEvents::passwordReset,
                                     [&](const QString& token) { tokens.append(token); });
  DesktopCallbackEvents::notifyPasswordReset("   ");
  DesktopCallbackEvents::notifyPasswordReset("  abc  ");
  DesktopCallbackEvents::notifyPasswordReset("");
  QObject::disconnect(connection);
  EXPECT_EQ(tokens, QStringList({"abc"}));
}

}  // namespace
