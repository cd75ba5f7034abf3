#pragma once
// Message bars shown one after the other: each stays for the default duration (or until
// dismissed), then the next one that arrived meanwhile shows.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "platform/clock.h"

namespace scrivo {

class MessageBarQueue : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString current READ current NOTIFY currentChanged)
  Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)

 public:
  static constexpr qint64 kDefaultDurationMs = 4000;

  explicit MessageBarQueue(QObject* parent = nullptr);
  ~MessageBarQueue() override;

  QString current() const { return current_; }
  bool showing() const { return showing_; }
  int waiting() const { return int(queue_.size()); }

  Q_INVOKABLE void show(const QString& text);
  Q_INVOKABLE void dismiss();

 Q_SIGNALS:
  void currentChanged();

 private:
  void showNext();

  QStringList queue_;
  QString current_;
  bool showing_ = false;
  std::unique_ptr<Timer> timer_;
};

}  // namespace scrivo
