#pragma once
// The answer of a hotkey request that no native window got by a paste (a Wayland session whose
// clipboard or keystrokes do not reach the other programs): the window shows it with its copy
// action, and the reason in one sentence. A copy from the program's own focused window does reach
// them.
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "services/keystroke_sender.h"

namespace scrivo {

class AppLocalizations;
class MessageBars;

class UnpastedAnswer : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(QString text READ text NOTIFY changed)
  // The message key of why it was not pasted: views follow the interface language through it.
  Q_PROPERTY(QString reasonKey READ reasonKey NOTIFY changed)
  // The desktop's or the component's own words, when they gave any.
  Q_PROPERTY(QString detail READ detail NOTIFY changed)

 public:
  // `textsScope` is the object whose message table gives the texts (the application root).
  UnpastedAnswer(MessageBars& bars, QObject* textsScope, QObject* parent = nullptr);
  ~UnpastedAnswer() override;

  // Shows `answer` and brings the window to the front.
  void show(const QString& answer, KeystrokeSender::Unpasted why, const QString& detail);
  // Puts the answer on the clipboard and says so in a bar.
  Q_INVOKABLE void copy();
  Q_INVOKABLE void dismiss();

  bool shown() const { return shown_; }
  QString text() const { return text_; }
  QString reasonKey() const;
  // The title and the reason in the current interface language.
  QString title() const;
  QString reason() const;
  QString detail() const { return detail_; }

 Q_SIGNALS:
  void changed();

 private:
  const AppLocalizations& texts() const;

  MessageBars& bars_;
  QPointer<QObject> textsScope_;
  mutable std::unique_ptr<AppLocalizations> fallbackTexts_;
  bool shown_ = false;
  KeystrokeSender::Unpasted why_ = KeystrokeSender::Unpasted::ClipboardUnreachable;
  QString text_;
  QString detail_;
};

}  // namespace scrivo
