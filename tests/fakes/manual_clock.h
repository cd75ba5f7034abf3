#pragma once
// A clock that moves only when the test advances it.
#include <memory>
#include <vector>

#include "platform/clock.h"

namespace scrivo::test {

class ManualClock : public Clock {
 public:
  explicit ManualClock(qint64 startMs = 1'700'000'000'000LL) : nowMs_(startMs) {}

  qint64 nowMs() const override { return nowMs_; }
  std::unique_ptr<Timer> singleShot(qint64 ms, std::function<void()> callback) override;
  std::unique_ptr<Timer> repeating(qint64 ms, std::function<void()> callback) override;

  // Moves time forward by `ms`, firing every timer that falls due in order of due time, and
  // processing Qt events after each so coroutines resumed by them can proceed.
  void advance(qint64 ms);
  // Fires the timers due now (zero-time waits).
  void runDue() { advance(0); }
  int pendingTimers() const;

 private:
  struct Entry {
    qint64 dueMs;
    qint64 periodMs;  // 0 for a single shot
    std::function<void()> callback;
    bool active = true;
    quint64 order;
  };
  class Handle;

  qint64 nowMs_;
  quint64 nextOrder_ = 0;
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace scrivo::test
