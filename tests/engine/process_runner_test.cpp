// The macOS tools the keystroke sender and the permission checks run are absent here: starting one
// must come back as "not started", not end the process.
#include "platform/process_runner.h"

#include <QElapsedTimer>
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

}  // namespace
}  // namespace scrivo
