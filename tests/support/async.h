#pragma once
// Running coroutines and the event loop from tests.
#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <functional>

namespace scrivo::test {

// Runs the event loop until `task` completes and returns its result (exceptions propagate).
template <typename T>
T await(QCoro::Task<T>&& task) {
  return QCoro::waitFor(std::move(task));
}
inline void await(QCoro::Task<>&& task) { QCoro::waitFor(std::move(task)); }

// Runs the event loop until `condition` holds or `timeoutMs` passes; returns whether it held.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// Processes pending events for a moment.
inline void processEvents(int forMs = 0) {
  QDeadlineTimer deadline(forMs);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (!deadline.hasExpired());
}

}  // namespace scrivo::test
