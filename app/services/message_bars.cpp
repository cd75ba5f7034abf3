#include "services/message_bars.h"

#include "utils/debug_log.h"

namespace scrivo {

MessageBars::MessageBars(QObject* parent) : QObject(parent) {}

MessageBars::~MessageBars() { timer_.reset(); }

void MessageBars::post(const QString& text, Duration duration, const QString& actionLabel, std::function<void()> action) {
  enqueue(std::make_unique<Bar>(Bar{text, duration, actionLabel, std::move(action)}));
}

void MessageBars::postError(const QString& text, Duration duration) {
  enqueue(std::make_unique<Bar>(Bar{text, duration, {}, {}, true}));
}

void MessageBars::enqueue(std::unique_ptr<Bar> bar) {
  queue_.push_back(std::move(bar));
  if (!current_) showNext();
}

void MessageBars::post(const QString& text, Duration duration, const QString& actionLabel, const QJSValue& action) {
  std::function<void()> call;
  if (action.isCallable()) {
    call = [action]() mutable {
      const QJSValue result = action.call();
      if (result.isError()) debugLog(QStringLiteral("Message bar action failed: ") + result.toString());
    };
  }
  post(text, duration, actionLabel, std::move(call));
}

void MessageBars::dismiss() {
  if (!current_) return;
  showNext();
}

void MessageBars::triggerAction() {
  if (!current_ || !current_->action) return;
  // Taken out first: the action may post another bar, and a second trigger finds nothing.
  std::function<void()> action = std::move(current_->action);
  current_->action = nullptr;
  showNext();
  action();
}

void MessageBars::showNext() {
  timer_.reset();
  current_.reset();
  if (!queue_.empty()) {
    current_ = std::move(queue_.front());
    queue_.pop_front();
    if (current_->duration != UntilDismissed) timer_ = clock().singleShot(current_->duration, [this] { showNext(); });
  }
  Q_EMIT currentChanged();
}

}  // namespace scrivo
