#include "platform/clock.h"

#include <QTimer>

#include <limits>

#include "platform/platform.h"

namespace scrivo {
namespace {
class QtTimer : public Timer {
 public:
  QtTimer(qint64 ms, bool repeat, std::function<void()> callback) : timer_(new QTimer) {
    timer_->setSingleShot(!repeat);
    timer_->setTimerType(Qt::PreciseTimer);
    // The callback may destroy this handle; the QTimer itself is deleted later, outside its signal.
    QObject::connect(timer_, &QTimer::timeout, [callback = std::move(callback)] { callback(); });
    timer_->start(static_cast<int>(qBound<qint64>(0, ms, qint64(std::numeric_limits<int>::max()))));
  }
  ~QtTimer() override {
    timer_->stop();
    QObject::disconnect(timer_, nullptr, nullptr, nullptr);
    timer_->deleteLater();
  }
  void cancel() override { timer_->stop(); }
  bool isActive() const override { return timer_->isActive(); }

 private:
  QTimer* timer_;
};
}  // namespace

Clock& clock() { return Platform::get<Clock>(); }

qint64 SystemClock::nowMs() const { return QDateTime::currentMSecsSinceEpoch(); }

std::unique_ptr<Timer> SystemClock::singleShot(qint64 ms, std::function<void()> callback) {
  return std::make_unique<QtTimer>(ms, false, std::move(callback));
}

std::unique_ptr<Timer> SystemClock::repeating(qint64 ms, std::function<void()> callback) {
  return std::make_unique<QtTimer>(ms, true, std::move(callback));
}

}  // namespace scrivo
