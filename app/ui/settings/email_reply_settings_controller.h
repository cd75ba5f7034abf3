#pragma once
// The e-mail reply style page: the style field, filled once from the service, and its save. Its texts are
// fixed English.
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "services/email_reply_settings_service.h"
#include "services/message_bars.h"

namespace scrivo {

class EmailReplySettingsController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(scrivo::EmailReplySettingsService* emailReply READ emailReply WRITE setEmailReply NOTIFY servicesChanged)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars WRITE setMessageBars NOTIFY servicesChanged)
  Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY changed)
  Q_PROPERTY(bool styleFilled READ styleFilled NOTIFY changed)

 public:
  static inline const QString kSaved = QStringLiteral("Email reply style saved");
  static inline const QString kFailed = QStringLiteral("Failed to save email reply style");

  explicit EmailReplySettingsController(QObject* parent = nullptr);
  EmailReplySettingsService* emailReply() const { return service_; }
  void setEmailReply(EmailReplySettingsService* service);
  MessageBars* messageBars() const { return bars_; }
  void setMessageBars(MessageBars* bars);

  const QString& style() const { return style_; }
  void setStyle(const QString& text);
  bool styleFilled() const { return styleFilled_; }

  // "Save Style": the text as typed (the service trims it).
  Q_INVOKABLE void save();
  QCoro::Task<> saveStyle(QString text);

 Q_SIGNALS:
  void changed();
  void servicesChanged();

 private:
  // Fills the field once, as soon as the service has loaded.
  void fillOnce();

  QPointer<EmailReplySettingsService> service_;
  QPointer<MessageBars> bars_;
  QString style_;
  bool styleFilled_ = false;
};

}  // namespace scrivo
