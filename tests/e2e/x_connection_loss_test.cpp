// The X server goes away under the running program (a session that ends its display first, a
// server that crashes). Qt's X11 plug-in then ends the process with exit() from inside the event
// loop, so the way out runs without main's own clean-up: nothing may be ended then that uses what is
// already gone.
#include <QProcess>
#include <gtest/gtest.h>

#include "main_road.h"
#include "support/async.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

// An X server of the test's own, so that ending it leaves the session's display alone.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    server_.start(QStringLiteral("/usr/bin/Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                                    QStringLiteral("1280x800x24")});
    // Xvfb writes its display number once it takes clients.
    if (!waitUntil([&] { return server_.canReadLine() || server_.state() == QProcess::NotRunning; }, WaitClock::Stopped, 30000))
      return;
    const QByteArray number = server_.readLine().trimmed();
    if (!number.isEmpty()) name_ = QStringLiteral(":") + QString::fromLatin1(number);
  }
  ~PrivateDisplay() { end(); }
  const QString& name() const { return name_; }
  void end() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.kill();
    server_.waitForFinished(5000);
  }

 private:
  QProcess server_;
  QString name_;
};

TEST(XConnectionLoss, TheProgramEndsWithoutASanitizerReportWhenTheXServerGoesAway) {
  StandinBackend backend;
  ASSERT_EQ(backend.start(), QString());
  SignedInUser user;
  ASSERT_EQ(signInThroughKeychain(backend, QStringLiteral("display.gone@example.com"), user), QString());
  PrivateDisplay display;
  ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";

  {
    ScrivoProgram program;
    program.setEnvironment(QStringLiteral("DISPLAY"), display.name());
    program.start(backend);
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Hotkeys are now ready to use!"), 90000)) << program.log().right(6000).toStdString();

    display.end();
    ASSERT_TRUE(waitUntil([&] { return !program.running(); }, WaitClock::Stopped, 60000)) << "the program outlived its display";
    const QString log = program.log();
    EXPECT_TRUE(log.contains(QStringLiteral("X11 connection broke")) || log.contains(QStringLiteral("fatal IO error")))
        << log.right(6000).toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("AddressSanitizer"))) << log.right(12000).toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("runtime error:"))) << log.right(6000).toStdString();
  }
  EXPECT_EQ(signOutOfKeychain(), QString());
}

}  // namespace
