#include "fakes/manual_clock.h"

#include <QCoreApplication>
#include <algorithm>

namespace scrivo::test {

class ManualClock::Handle : public Timer {
 public:
  explicit Handle(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}
  ~Handle() override { cancel(); }
  void cancel() override {
    if (auto entry = entry_.lock()) entry->active = false;
  }
  bool isActive() const override {
    auto entry = entry_.lock();
    return entry && entry->active;
  }

 private:
  std::weak_ptr<Entry> entry_;
};

std::unique_ptr<Timer> ManualClock::singleShot(qint64 ms, std::function<void()> callback) {
  auto entry = std::make_shared<Entry>(Entry{nowMs_ + std::max<qint64>(0, ms), 0, std::move(callback), true, nextOrder_++});
  entries_.push_back(entry);
  return std::make_unique<Handle>(entry);
}

std::unique_ptr<Timer> ManualClock::repeating(qint64 ms, std::function<void()> callback) {
  const qint64 period = std::max<qint64>(1, ms);
  auto entry = std::make_shared<Entry>(Entry{nowMs_ + period, period, std::move(callback), true, nextOrder_++});
  entries_.push_back(entry);
  return std::make_unique<Handle>(entry);
}

void ManualClock::advance(qint64 ms) {
  const qint64 target = nowMs_ + std::max<qint64>(0, ms);
  QCoreApplication::processEvents();
  for (;;) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->active; });
    auto next = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a->dueMs != b->dueMs ? a->dueMs < b->dueMs : a->order < b->order;
    });
    if (next == entries_.end() || (*next)->dueMs > target) break;
    std::shared_ptr<Entry> entry = *next;
    nowMs_ = std::max(nowMs_, entry->dueMs);
    if (entry->periodMs > 0) {
      entry->dueMs += entry->periodMs;
    } else {
      entry->active = false;
    }
    auto callback = entry->callback;
    callback();
    QCoreApplication::processEvents();
  }
  nowMs_ = target;
}

int ManualClock::pendingTimers() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->active; }));
}

}  // namespace scrivo::test
