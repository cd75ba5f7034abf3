#include "fakes/fake_process_runner.h"

#include <QCoroFuture>
#include <QMap>

namespace scrivo::test {

ProcessResult FakeProcessRunner::notFound(const QString& program) {
  ProcessResult result;
  result.started = false;
  result.startError = QStringLiteral("execve failed: No such file or directory: ") + program;
  return result;
}

void FakeProcessRunner::respondWith(const QString& program, int exitCode, QByteArray out, QByteArray err) {
  respond(program, [=](const QString&, const QStringList&) {
    ProcessResult result;
    result.started = true;
    result.exitCode = exitCode;
    result.standardOutput = out;
    result.standardError = err;
    return result;
  });
}

ProcessResult FakeProcessRunner::answer(const QString& program, const QStringList& arguments) {
  auto it = responders_.find(program);
  if (it == responders_.end()) return notFound(program);
  return (*it)(program, arguments);
}

ProcessResult FakeProcessRunner::runSync(const QString& program, const QStringList& arguments, int) {
  commands_.append({program, arguments, false});
  return answer(program, arguments);
}

QCoro::Task<ProcessResult> FakeProcessRunner::run(const QString& program, const QStringList& arguments, int) {
  commands_.append({program, arguments, false});
  const ProcessResult result = answer(program, arguments);
  if (held_) {
    // Nothing of the runner is used after the wait: a test may end it first.
    QFuture<void> released = held_->future();
    co_await released;
  }
  co_return result;
}

void FakeProcessRunner::holdAnswers() {
  if (held_) return;
  held_ = std::make_shared<QPromise<void>>();
  held_->start();
}

void FakeProcessRunner::releaseHeld() {
  if (!held_) return;
  held_->finish();
  held_.reset();
}

bool FakeProcessRunner::startDetached(const QString& program, const QStringList& arguments) {
  commands_.append({program, arguments, true});
  return answer(program, arguments).started;
}

QList<RecordedCommand> FakeProcessRunner::commandsOf(const QString& program) const {
  QList<RecordedCommand> matching;
  for (const auto& command : commands_)
    if (command.program == program) matching.append(command);
  return matching;
}

}  // namespace scrivo::test
