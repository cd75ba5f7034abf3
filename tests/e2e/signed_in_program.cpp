#include "signed_in_program.h"

#include "desktop_fixture.h"

namespace scrivo::test {

SignedInBackend::~SignedInBackend() {
  if (inOwnKeychain_) signOutOfKeychain();
}

void SignedInBackend::start(const QString& email) {
  if (!haveDisplay()) {
    failure_ = QStringLiteral("needs an X display with a window manager (run it through scripts/test)");
    return;
  }
  failure_ = backend_.start();
  if (!failure_.isEmpty()) return;
  inOwnKeychain_ = true;
  userFailure_ = signInThroughKeychain(backend_, email, user_);
}

void SignedInBackend::start(const QString& email, const QProcessEnvironment& session) {
  failure_ = backend_.start();
  if (failure_.isEmpty()) userFailure_ = signInThroughKeychain(backend_, email, user_, session);
}

::testing::AssertionResult SignedInBackend::signedIn() const {
  if (!failure_.isEmpty()) return ::testing::AssertionFailure() << failure_.toStdString();
  if (!userFailure_.isEmpty()) return ::testing::AssertionFailure() << userFailure_.toStdString();
  return ::testing::AssertionSuccess();
}

SignedInProgram::SignedInProgram(Dump dump) : own_(std::make_unique<SignedInBackend>()), backend_(own_.get()) {
  if (dump == Dump::Window) dump_.attachTo(program_);
}

SignedInProgram::SignedInProgram(SignedInBackend& shared, Dump dump) : backend_(&shared) {
  if (dump == Dump::Window) dump_.attachTo(program_);
}

::testing::AssertionResult SignedInProgram::signIn(const QString& email) {
  if (!own_) return ::testing::AssertionFailure() << "this program takes the suite's stand-in and user";
  own_->start(email);
  return ready();
}

::testing::AssertionResult SignedInProgram::signIn(const QString& email, const QProcessEnvironment& session) {
  if (!own_) return ::testing::AssertionFailure() << "this program takes the suite's stand-in and user";
  own_->start(email, session);
  program_.joinSession(session);
  return ready();
}

::testing::AssertionResult SignedInProgram::ready() const {
  if (!dir_.isValid()) return ::testing::AssertionFailure() << "no folder for the window dump";
  return backend_->signedIn();
}

::testing::AssertionResult SignedInProgram::startAndAwait(const QString& line, int timeoutMs) {
  start();
  if (program_.waitForLog(line, timeoutMs)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no \"" << line.toStdString() << "\" in scrivo's log within " << timeoutMs
                                       << " ms; its log:\n" << program_.log().right(6000).toStdString();
}

}  // namespace scrivo::test
