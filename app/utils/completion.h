#pragma once
// A one-time event a coroutine can wait for, completed from a signal handler. The waiting coroutine
// resumes from the event loop, never inside the signal that completed it, so it may delete the
// object that emitted the signal. Destroying the Completion drops a resumption still queued.
#include <QObject>
#include <coroutine>
#include <memory>
#include <utility>

namespace scrivo {

class Completion {
 public:
  Completion() : context_(std::make_unique<QObject>()) {}
  Completion(const Completion&) = delete;
  Completion& operator=(const Completion&) = delete;

  void complete() {
    if (done_) return;
    done_ = true;
    if (!waiting_) return;
    QMetaObject::invokeMethod(
        context_.get(),
        [this] {
          auto handle = std::exchange(waiting_, {});
          if (handle) handle.resume();
        },
        Qt::QueuedConnection);
  }
  bool isDone() const { return done_; }

  auto operator co_await() {
    struct Awaiter {
      Completion& completion;
      bool await_ready() const noexcept { return completion.done_; }
      void await_suspend(std::coroutine_handle<> handle) noexcept { completion.waiting_ = handle; }
      void await_resume() const noexcept {}
    };
    return Awaiter{*this};
  }

 private:
  std::unique_ptr<QObject> context_;
  std::coroutine_handle<> waiting_;
  bool done_ = false;
};

}  // namespace scrivo
