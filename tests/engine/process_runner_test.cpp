// The macOS tools the keystroke sender and the permission checks run are absent here: starting one
// must come back as "not started", not end the process.
#include "platform/process_runner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/async.h"

namespace scrivo {
namespace {

TEST(QtProcessRunner, AMissingToolIsReportedAsNotStarted) {
  QtProcessRunner runner;
  QElapsedTimer timer;
  timer.start();
  const ProcessResult result = test::await(runner.run(QStringLiteral("/usr/bin/osascript-absent"), {QStringLiteral("-e")}, 5000));
  EXPECT_FALSE(result.started);
  EXPECT_FALSE(result.startError.isEmpty());
  EXPECT_LT(timer.elapsed(), 5000) << "a missing tool must not hold up the caller";

  const ProcessResult ran = test::await(runner.run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}, 5000));
  EXPECT_TRUE(ran.started);
  EXPECT_EQ(ran.exitCode, 3);
}

// Debian has namesakes of some macOS tools (/usr/bin/open is xdg-open): none of them may start, by
// any of the three ways in, while the system tools that Linux has as well still run.
TEST(QtProcessRunner, MacosToolsAreRefusedAndSharedToolsRun) {
  QtProcessRunner runner;
  const QStringList macosTools{"/usr/bin/open",  "/usr/bin/osascript", "/usr/bin/swift",   "/usr/bin/afplay",
                               "/usr/sbin/ioreg", "ioreg",              "/bin/launchctl",   "launchctl",
                               "/usr/bin/hdiutil", "/usr/bin/ditto",    "/usr/sbin/pkgutil", "/usr/bin/xattr"};
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString marker = dir.filePath("ran");
  for (const QString& tool : macosTools) {
    SCOPED_TRACE(tool.toStdString());
    EXPECT_TRUE(isMacosOnlyTool(tool));
    const QStringList arguments{marker};
    const ProcessResult ran = test::await(runner.run(tool, arguments, 5000));
    EXPECT_FALSE(ran.started);
    EXPECT_EQ(ran.startError, "macOS tool not available on this system: " + tool);
    const ProcessResult ranSync = runner.runSync(tool, arguments, 5000);
    EXPECT_FALSE(ranSync.started);
    EXPECT_EQ(ranSync.startError, ran.startError);
    EXPECT_FALSE(runner.startDetached(tool, arguments));
  }

  struct Shared {
    QString program;
    QStringList arguments;
  };
  const QList<Shared> shared{{"/usr/bin/id", {"-u"}}, {"/bin/chmod", {"--version"}}, {"/bin/bash", {"-c", "exit 0"}}};
  for (const Shared& tool : shared) {
    SCOPED_TRACE(tool.program.toStdString());
    EXPECT_FALSE(isMacosOnlyTool(tool.program));
    const ProcessResult ran = test::await(runner.run(tool.program, tool.arguments, 5000));
    EXPECT_TRUE(ran.started) << ran.startError.toStdString();
    EXPECT_EQ(ran.exitCode, 0);
    EXPECT_TRUE(runner.runSync(tool.program, tool.arguments, 5000).started);
  }
  EXPECT_TRUE(runner.startDetached("/bin/bash", {"-c", "touch \"$0\"", marker}));
  EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(marker); }, test::WaitClock::Stopped, 5000));
}

}  // namespace
}  // namespace scrivo
