#pragma once
// The window's transient message bars. Callers in C++ and QML post here; MessageBarHost shows the
// current bar. Bars are queued and shown one at a time, each for its duration on the Clock.
#include <QJSValue>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

#include "platform/clock.h"

namespace scrivo {

class MessageBars : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text NOTIFY currentChanged)
  Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY currentChanged)
  Q_PROPERTY(bool visible READ isVisible NOTIFY currentChanged)
  Q_PROPERTY(bool untilDismissed READ isUntilDismissed NOTIFY currentChanged)
  // The current bar tells of a failure: the host shows it in the theme's error colours.
  Q_PROPERTY(bool error READ isError NOTIFY currentChanged)

 public:
  // How long a bar stays, in milliseconds; UntilDismissed has no time-out.
  enum Duration { Short = 4000, Long = 6000, UntilDismissed = 0 };
  Q_ENUM(Duration)

  explicit MessageBars(QObject* parent = nullptr);
  ~MessageBars() override;

  // Queues a bar. An empty action label means no action button.
  void post(const QString& text, Duration duration = Short, const QString& actionLabel = {},
            std::function<void()> action = {});
  // The same from QML: `action` is a function or undefined.
  Q_INVOKABLE void post(const QString& text, Duration duration, const QString& actionLabel, const QJSValue& action);
  // Queues a bar that tells of a failure (a sign-in or a save that did not happen).
  Q_INVOKABLE void postError(const QString& text, scrivo::MessageBars::Duration duration = Short);

  // Hides the current bar and shows the next one.
  Q_INVOKABLE void dismiss();
  // Runs the current bar's action (once) and hides the bar; nothing when it has none.
  Q_INVOKABLE void triggerAction();

  QString text() const { return current_ ? current_->text : QString(); }
  QString actionLabel() const { return current_ ? current_->actionLabel : QString(); }
  bool isVisible() const { return current_ != nullptr; }
  bool isUntilDismissed() const { return current_ && current_->duration == UntilDismissed; }
  bool isError() const { return current_ && current_->error; }
  // Bars waiting behind the current one.
  int queued() const { return static_cast<int>(queue_.size()); }

 Q_SIGNALS:
  void currentChanged();

 private:
  struct Bar {
    QString text;
    Duration duration;
    QString actionLabel;
    std::function<void()> action;
    bool error = false;
  };
  void enqueue(std::unique_ptr<Bar> bar);
  void showNext();

  std::deque<std::unique_ptr<Bar>> queue_;
  std::unique_ptr<Bar> current_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace scrivo
