#pragma once
// Every wait, timer and clock reading goes through Clock, so tests can run the real waits of the
// application on a manual clock.
#include <QCoroTask>
#include <QDateTime>
#include <coroutine>
#include <functional>
#include <memory>

namespace scrivo {

// A scheduled callback; destroying the handle cancels it.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void cancel() = 0;
  virtual bool isActive() const = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the epoch.
  virtual qint64 nowMs() const = 0;
  // Calls `callback` once after `ms` milliseconds on the event loop.
  virtual std::unique_ptr<Timer> singleShot(qint64 ms, std::function<void()> callback) = 0;
  // Calls `callback` every `ms` milliseconds until cancelled.
  virtual std::unique_ptr<Timer> repeating(qint64 ms, std::function<void()> callback) = 0;

  QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(nowMs()); }
};

// The registered clock.
Clock& clock();

// co_await delay(ms): resumes after `ms` on the registered clock, keeping the event loop free.
struct DelayAwaiter {
  qint64 ms;
  std::unique_ptr<Timer> timer;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    timer = clock().singleShot(ms, [handle] { handle.resume(); });
  }
  void await_resume() noexcept { timer.reset(); }
};

inline DelayAwaiter delay(qint64 ms) { return DelayAwaiter{ms, nullptr}; }

// The production clock: the system time and QTimer.
class SystemClock : public Clock {
 public:
  qint64 nowMs() const override;
  std::unique_ptr<Timer> singleShot(qint64 ms, std::function<void()> callback) override;
  std::unique_ptr<Timer> repeating(qint64 ms, std::function<void()> callback) override;
};

}  // namespace scrivo
