#pragma once
// Running coroutines and the event loop from tests.
#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>

#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "utils/detached_task.h"

namespace scrivo::test {

// Runs the event loop until `task` completes and returns its result (exceptions propagate).
// QCoro::waitFor is not used: it never returns when the task raises.
template <typename T>
T await(QCoro::Task<T>&& task) {
  QEventLoop loop;
  std::optional<std::conditional_t<std::is_void_v<T>, char, T>> result;
  std::exception_ptr error;
  bool done = false;
  auto run = [&]() -> QCoro::Task<> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
      } else {
        result.emplace(co_await std::move(task));
      }
    } catch (...) {
      error = std::current_exception();
    }
    done = true;
    loop.quit();
  };
  auto runner = run();
  if (!done) loop.exec();
  if (error) std::rethrow_exception(error);
  if constexpr (!std::is_void_v<T>) return std::move(*result);
}

// What the manual clock does while a test runs the event loop.
enum class WaitClock {
  Stopped,    // it stays: only real events happen
  RunDue,     // what is due on it now runs (the program's zero-time waits)
  Advancing,  // it moves 5 ms per real millisecond, so the program's own waits pass while real replies come
};

// Long enough for a loaded machine: a wait returns as soon as its condition holds, so only a failing
// case takes this long.
inline constexpr int kWaitLimitMs = 20000;

namespace detail {
inline void waitRound(WaitClock clock) {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // As QTest::qWait does: objects handed to deleteLater go, so a QPointer to them reads null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QThread::msleep(1);
  if (clock == WaitClock::Advancing) advanceWhileWaiting(5);
  if (clock != WaitClock::Stopped) fakeClock().runDue();
}
}  // namespace detail

// Runs the event loop until `condition` holds or `limitMs` of real time pass. A time-out names the
// wait (its place in the test) and how long it waited.
inline ::testing::AssertionResult waitUntil(const std::function<bool()>& condition,
                                            WaitClock clock = WaitClock::Stopped, int limitMs = kWaitLimitMs,
                                            std::source_location where = std::source_location::current()) {
  QDeadlineTimer deadline(limitMs);
  while (!condition()) {
    if (deadline.hasExpired())
      return ::testing::AssertionFailure() << "the condition waited for at " << where.file_name() << ":"
                                           << where.line() << " did not hold within " << limitMs << " ms";
    detail::waitRound(clock);
  }
  return ::testing::AssertionSuccess();
}

// Runs the event loop for `ms` of real time, for a test that shows nothing more happens meanwhile.
inline void holdStill(int ms, WaitClock clock = WaitClock::Stopped) {
  QDeadlineTimer deadline(ms);
  do {
    detail::waitRound(clock);
  } while (!deadline.hasExpired());
}

// Runs the event loop until every task started in the background has ended: each request still out
// answered and its answer taken or dropped, so that none outlives the services it uses.
inline ::testing::AssertionResult waitUntilBackgroundTasksEnd(WaitClock clock = WaitClock::Stopped,
                                                              int limitMs = kWaitLimitMs,
                                                              std::source_location where = std::source_location::current()) {
  return waitUntil([] { return detachedTasksRunning() == 0; }, clock, limitMs, where);
}

// Runs the event loop until a screen's controller has no load out, then what the load's end posted
// (the rows it hands its list). `controller` is a pointer to it, or a function that returns one
// (null while the screen is not there yet). The manual clock stays.
template <typename Controller>
::testing::AssertionResult waitUntilLoaded(const Controller& controller, int limitMs = kWaitLimitMs,
                                           std::source_location where = std::source_location::current()) {
  const auto loaded = waitUntil(
      [&] {
        const auto* current = [&] {
          if constexpr (std::is_invocable_v<const Controller&>) return std::to_address(controller());
          else return std::to_address(controller);
        }();
        return current && !current->isLoading();
      },
      WaitClock::Stopped, limitMs, where);
  if (loaded) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return loaded;
}

// Processes pending events for a moment.
inline void processEvents(int forMs = 0) {
  QDeadlineTimer deadline(forMs);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (!deadline.hasExpired());
}

}  // namespace scrivo::test
