#include "ui/auth/message_bar_queue.h"

#include <QPointer>

namespace scrivo {

MessageBarQueue::MessageBarQueue(QObject* parent) : QObject(parent) {}

MessageBarQueue::~MessageBarQueue() = default;

void MessageBarQueue::show(const QString& text) {
  queue_.append(text);
  if (!showing_) showNext();
}

void MessageBarQueue::dismiss() {
  if (!showing_) return;
  timer_.reset();
  showing_ = false;
  current_.clear();
  Q_EMIT currentChanged();
  if (!queue_.isEmpty()) showNext();
}

void MessageBarQueue::showNext() {
  current_ = queue_.takeFirst();
  showing_ = true;
  QPointer<MessageBarQueue> self(this);
  timer_ = clock().singleShot(kDefaultDurationMs, [self] {
    if (self) self->dismiss();
  });
  Q_EMIT currentChanged();
}

}  // namespace scrivo
