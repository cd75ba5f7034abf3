#pragma once
// Helpers of the shell tests: run a task while the manual clock moves.
#include <QCoroTask>
#include <QStringList>
#include <ostream>
#include <exception>
#include <optional>

#include "fakes/test_platform.h"
#include "support/async.h"

// Readable failure output for texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << "[\"" << list.join("\", \"").toStdString() << "\"]"; }

namespace scrivo::test {

// Runs `task` to completion, advancing the manual clock by `stepMs` between event-loop turns, at most
// once per real millisecond: turns that spin faster than a reply comes would otherwise run its time
// limit out first. `finishedAtMs` receives the clock reading at completion.
template <typename T>
T awaitAdvancing(QCoro::Task<T> task, qint64 stepMs, qint64* finishedAtMs = nullptr) {
  std::optional<T> result;
  std::exception_ptr error;
  bool done = false;
  auto run = [&]() -> QCoro::Task<> {
    try {
      result = co_await std::move(task);
    } catch (...) {
      error = std::current_exception();
    }
    if (finishedAtMs) *finishedAtMs = fakeClock().nowMs();
    done = true;
  };
  auto runner = run();
  QDeadlineTimer deadline(kWaitLimitMs);
  while (!done && !deadline.hasExpired()) {
    processEvents();
    QThread::msleep(1);
    if (!done) fakeClock().advance(stepMs);
  }
  if (error) std::rethrow_exception(error);
  if (!done) throw std::runtime_error("task did not finish");
  return std::move(*result);
}

}  // namespace scrivo::test
