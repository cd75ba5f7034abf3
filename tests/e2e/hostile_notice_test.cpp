// The worst notices the backend could send, shown by the real program at the start of a signed-in
// session: all along, from its first moments on the bus until the notice is shown and laid out, the
// program answers calls on the session bus. A 20 KB notice of spanning tables once held it for minutes
// at every start.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

#include "desktop_fixture.h"
#include "main_road.h"
#include "signed_in_program.h"
#include "support/async.h"
#include "support/worst_notices.h"

namespace scrivo::test {
void PrintTo(const WorstNotice& notice, std::ostream* out) { *out << notice.name; }
}  // namespace scrivo::test

using namespace scrivo;
using namespace scrivo::test;

namespace {

std::optional<SignedInBackend> suiteBackend;

// The largest notice the cleaner keeps held the test build for up to 8 s on two loaded cores; an
// uncleaned one held it for one to several minutes.
constexpr qint64 kAnswerLimitMs = 15000;
// Calls apart: enough to see every stall, few enough to keep the program's log readable.
constexpr qint64 kCallSpacingMs = 100;
// Answers after the laid-out notice is first seen: the dialog's later layout passes come within them.
constexpr int kAnswersAfterShown = 10;

// ActivateAction calls to the program's object, one at a time, each timed until its answer.
class BusProbe {
 public:
  BusProbe(QString service, QString path) : service_(std::move(service)), path_(std::move(path)) {}

  // Sends the next call when it is time, takes an answer that came; false once a call failed or was
  // not answered in time (see failure()).
  bool poll() {
    if (!failure_.isEmpty()) return false;
    if (pending_) {
      const qint64 waited = sent_.elapsed();
      if (!pending_->isFinished()) {
        if (waited <= kAnswerLimitMs) return true;
        failure_ = QStringLiteral("call %1 was not answered within %2 ms").arg(answered_ + 1).arg(kAnswerLimitMs);
        return false;
      }
      const QDBusMessage reply = pending_->reply();
      pending_.reset();
      if (reply.type() != QDBusMessage::ReplyMessage) {
        failure_ = QStringLiteral("call %1 failed: %2 %3").arg(answered_ + 1).arg(reply.errorName(), reply.errorMessage());
        return false;
      }
      ++answered_;
      slowestMs_ = std::max(slowestMs_, waited);
    }
    if (answered_ > 0 && sent_.elapsed() < kCallSpacingMs) return true;
    QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, QStringLiteral("org.freedesktop.Application"),
                                                       QStringLiteral("ActivateAction"));
    // A name the program does not offer: the call reaches its lookup and its log, nothing else.
    call << QStringLiteral("probe") << QVariantList() << QVariantMap();
    sent_.start();
    // The bus's own time-out lies far beyond the limit: the limit is kept here.
    pending_ = QDBusConnection::sessionBus().asyncCall(call, 120000);
    return true;
  }

  int answered() const { return answered_; }
  qint64 slowestMs() const { return slowestMs_; }
  const QString& failure() const { return failure_; }

 private:
  QString service_;
  QString path_;
  std::optional<QDBusPendingCall> pending_;
  QElapsedTimer sent_;
  int answered_ = 0;
  qint64 slowestMs_ = 0;
  QString failure_;
};

class HostileNotice : public ::testing::TestWithParam<WorstNotice> {
 protected:
  static void SetUpTestSuite() { suiteBackend.emplace().start(QStringLiteral("notice.reader@example.com")); }
  static void TearDownTestSuite() { suiteBackend.reset(); }

  void SetUp() override {
    ASSERT_TRUE(signedIn.ready());
    program.setEnvironment(QStringLiteral("SCRIVO_TEST_DBUS_NAME"), busName);
  }
  void TearDown() override {
    backend.control("POST", QStringLiteral("notification"), Json{{"notification", nullptr}});
    if (HasFailure()) std::fprintf(stderr, "The program's log in this case:\n%s\n", program.log().right(8000).toUtf8().constData());
  }

  const QString busName = QStringLiteral("app.scrivo.Scrivo.Notice%1").arg(QCoreApplication::applicationPid());
  SignedInProgram signedIn{*suiteBackend};
  const WindowDump& dump = signedIn.dump();
  StandinBackend& backend = signedIn.backend();
  ScrivoProgram& program = signedIn.program();
};

TEST_P(HostileNotice, TheProgramAnswersOverTheBusAllAlongAndShowsTheNotice) {
  const WorstNotice& notice = GetParam();
  const QString title = QStringLiteral("What's new: ") + QString::fromLatin1(notice.name);
  const auto served = backend.control(
      "POST", QStringLiteral("notification"),
      Json{{"notification",
            {{"id", notice.name}, {"title", title.toStdString()}, {"htmlContent", notice.html.toStdString()},
             {"publishedAt", "2026-12-01T09:00:00Z"}}}});
  ASSERT_EQ(served.status, 200) << served.body.dump();

  ASSERT_TRUE(signedIn.startAndAwait(QStringLiteral("Registered ") + busName + QStringLiteral(" on the session bus"), 60000));
  BusProbe probe(busName, QLatin1Char('/') + QString(busName).replace(QLatin1Char('.'), QLatin1Char('/')));
  // The notice is shown once its title is and its first part has been laid out to a height.
  std::optional<int> answersWhenShown;
  const bool shown = waitUntil([&] {
    if (!probe.poll()) return true;
    if (!answersWhenShown && dump.texts().contains(title) && dump.itemBoxes().value(QStringLiteral("notificationHtml")).height() > 0)
      answersWhenShown = probe.answered();
    return answersWhenShown && probe.answered() >= *answersWhenShown + kAnswersAfterShown;
  }, WaitClock::Stopped, 90000);
  ASSERT_TRUE(probe.failure().isEmpty()) << probe.failure().toStdString() << "; the notice was "
                                         << (answersWhenShown ? "shown" : "not shown yet");
  EXPECT_TRUE(shown) << "the notice did not show; the window shows [" << dump.texts().join(QStringLiteral(" | ")).left(2000).toStdString()
                     << "]";
  EXPECT_TRUE(dump.screens().contains(QStringLiteral("BackendHomePage"))) << dump.screens().join(u' ').toStdString();
  EXPECT_TRUE(program.running());
  // The margin left, to read in the output of a run on a loaded machine.
  std::fprintf(stderr, "%s: %d answers, the slowest in %lld ms\n", notice.name, probe.answered(),
               static_cast<long long>(probe.slowestMs()));
}

INSTANTIATE_TEST_SUITE_P(WorstNotices, HostileNotice, ::testing::ValuesIn(worstNotices()),
                         [](const ::testing::TestParamInfo<WorstNotice>& param) { return std::string(param.param.name); });

}  // namespace
