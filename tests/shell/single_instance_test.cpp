#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "services/desktop_callback_events.h"
#include "services/desktop_single_instance.h"
#include "shell/shell_test_support.h"
#include "support/display.h"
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

// What a forwarded line may carry beyond the route (a token, a code) stays out of the log, in the
// query, the path or the fragment.
TEST(SingleInstanceLog, SchemeLinksKeepOnlyTheirSchemeAndHost) {
  const std::pair<const char*, const char*> cases[] = {
      {"ACTIVATE", "ACTIVATE"},
      {"scrivo://reset-password?token=t", "scrivo://reset-password?<redacted>"},
      {"scrivo://reset-password/t0ken", "scrivo://reset-password/<redacted>"},
      {"scrivo://reset-password#token=t", "scrivo://reset-password#<redacted>"},
      {"scrivo:///reset-password?token=t", "scrivo:///<redacted>?<redacted>"},
      {"scrivo://oauth/auth/success?code=c&state=s#frag", "scrivo://oauth/<redacted>?<redacted>#<redacted>"},
      {"scrivo://oauth/x#a?b", "scrivo://oauth/<redacted>#<redacted>"},
      {"scrivo://reset-password?", "scrivo://reset-password?<empty>"},
  };
  for (const auto& [line, shown] : cases) EXPECT_EQ(DesktopSingleInstance::loggableLine(QString::fromLatin1(line)), shown) << line;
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
    EXPECT_TRUE(waitUntil([&] { return received.size() >= c.lines.size(); }));
    holdStill(20);  // a line too many would come meanwhile
    EXPECT_EQ(received, c.lines);
  }
}

TEST(InstanceLines, TheLongestLineIsKeptWhereverItsLineEndSplits) {
  const QByteArray longest(DesktopSingleInstance::kMaxLineBytes, 'a');
  struct Case {
    const char* name;
    QList<QByteArray> chunks;
    bool refused;
  };
  const Case cases[] = {
      {"CR and LF together", {longest + "\r\n"}, false},
      {"CR ends a chunk", {longest + "\r", "\n"}, false},
      {"CR ends the last chunk", {longest + "\r"}, false},
      {"one byte longer", {longest + "a\r", "\n"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstanceLineReader reader;
    QStringList lines;
    QString error;
    const auto take = [&lines](const QString& line) {
      lines.append(line);
      return true;
    };
    for (const QByteArray& chunk : c.chunks)
      if (error.isEmpty()) error = reader.read(chunk, false, take);
    if (error.isEmpty()) error = reader.read({}, true, take);
    EXPECT_EQ(!error.isEmpty(), c.refused) << error.toStdString();
    EXPECT_EQ(lines, c.refused ? QStringList() : QStringList({QString::fromLatin1(longest)}));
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

// Another process that holds the lock the way a primary does, with no server: it lives but does not
// answer, until the test kills it.
class LockHolder {
 public:
  explicit LockHolder(const QString& lockPath) {
    process_.start("/bin/bash", {"-c", "exec 9>>\"$0\" && /usr/bin/flock -n 9 && echo locked && exec /bin/sleep 60", lockPath});
  }
  ~LockHolder() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  bool holding() {
    return waitUntil([&] { return process_.state() == QProcess::NotRunning || process_.canReadLine(); }, WaitClock::Stopped, 10000) &&
           process_.readLine() == "locked\n";
  }
  bool killHard() {
    ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
    return process_.waitForFinished(5000) && process_.exitStatus() == QProcess::CrashExit;
  }

 private:
  QProcess process_;
};

TEST_F(SingleInstance, ALiveLockHolderIsAskedTwentyFourTimesAKilledOneCostsNothing) {
  // A killed primary leaves its socket file behind, with nobody listening.
  {
    QLocalServer dead;
    ASSERT_TRUE(dead.listen(DesktopSingleInstance::socketPath()));
  }
  QFile(DesktopSingleInstance::socketPath()).open(QIODevice::WriteOnly);  // the file outlives its server

  LockHolder holder(DesktopSingleInstance::lockPath());
  ASSERT_TRUE(holder.holding());
  const qint64 start = fakeClock().nowMs();
  qint64 finished = 0;
  EXPECT_TRUE(awaitAdvancing(DesktopSingleInstance::acquireOrForward({"scrivo://reset-password?token=t"}), 10, &finished));
  EXPECT_EQ(finished - start, 24 * 80) << "a primary that lives may still be starting: it is asked 24 times";
  EXPECT_EQ(log.lines().filter("Single-instance forward (primary may still be starting): ").size(), 1);
  EXPECT_TRUE(log.contains("Scrivo: could not reach primary IPC; will try stale lock cleanup."));
  EXPECT_TRUE(log.contains("Scrivo: lock still held by another process; continuing and binding IPC."));
  EXPECT_TRUE(QFile::exists(DesktopSingleInstance::lockPath())) << "the live holder's lock file stays";
  DesktopSingleInstance::resetForTesting();
  DesktopSingleInstance::onSecondaryInstanceMessage = [this](const QString& line) { received.append(line); };

  // The kernel frees the lock of a killed holder: the next start takes it at once.
  ASSERT_TRUE(holder.killHard());
  const qsizetype before = log.lines().size();
  const qint64 again = fakeClock().nowMs();
  EXPECT_TRUE(awaitAdvancing(DesktopSingleInstance::acquireOrForward({}), 10, &finished));
  EXPECT_EQ(finished, again);
  const QStringList since = log.lines().mid(before);
  EXPECT_TRUE(since.filter("Single-instance forward").isEmpty()) << since.join('\n').toStdString();
  EXPECT_TRUE(since.filter("Scrivo instance lock not acquired: ").isEmpty());

  // This process is now the primary that later launches reach.
  EXPECT_FALSE(awaitAdvancing(DesktopSingleInstance::acquireOrForward({}), 10));
  EXPECT_TRUE(waitUntil([&] { return received == QStringList({"ACTIVATE"}); }));
}

// The real program, ended as a desktop session ends it: it quits the normal way, so its socket file
// goes and its lock is free for the next start.
TEST(SingleInstanceProgram, TerminationSignalsQuitNormallyAndReleaseTheSocketAndTheLock) {
  SCRIVO_SKIP_WITHOUT_DISPLAY(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X display for the real program");
  const QString program = QCoreApplication::applicationDirPath() + "/../runner/scrivo";
  ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(::strsignal(number));
    QTemporaryDir dir;
    const QString runtime = dir.filePath("run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    environment.insert("XDG_DATA_HOME", dir.filePath("data"));
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess scrivo;
    scrivo.setProcessEnvironment(environment);
    scrivo.setProcessChannelMode(QProcess::MergedChannels);
    scrivo.start(program, {});
    ASSERT_TRUE(scrivo.waitForStarted(5000));
    const QString socket = runtime + "/scrivo_single_instance.sock";
    const QString lock = runtime + "/scrivo_single_instance.lock";
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(socket) || scrivo.state() != QProcess::Running; }, WaitClock::Stopped, 60000));
    ASSERT_TRUE(QFileInfo::exists(socket)) << scrivo.readAll().toStdString();

    ::kill(static_cast<pid_t>(scrivo.processId()), number);
    ASSERT_TRUE(scrivo.waitForFinished(20000)) << "still running after the signal";
    const QByteArray output = scrivo.readAll();
    EXPECT_EQ(scrivo.exitStatus(), QProcess::NormalExit) << output.right(4000).toStdString();
    EXPECT_EQ(scrivo.exitCode(), 0) << output.right(4000).toStdString();
    EXPECT_FALSE(QFileInfo::exists(socket));
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the lock is free";
    ::close(fd);
  }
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
  holdStill(20);  // a connection to the first user's primary would come meanwhile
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
