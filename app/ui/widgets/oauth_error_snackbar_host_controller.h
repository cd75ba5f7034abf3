#pragma once
#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "services/message_bars.h"
#include "services/social_login.h"

namespace scrivo {

// Posts the social sign-in service's error texts to the window's message bars, which show them in
// turn; it subscribes once `attach` runs (after its first frame) and drops what arrives before.
class OauthErrorSnackbarHostController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(scrivo::SocialLogin* social READ social WRITE setSocial NOTIFY socialChanged REQUIRED)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars WRITE setMessageBars NOTIFY messageBarsChanged REQUIRED)

 public:
  static constexpr int kMaxLength = 300;

  explicit OauthErrorSnackbarHostController(QObject* parent = nullptr);

  void classBegin() override {}
  // Its view made it: attach() after the first frame.
  void componentComplete() override;

  SocialLogin* social() const { return social_; }
  void setSocial(SocialLogin* social);
  MessageBars* messageBars() const { return bars_; }
  void setMessageBars(MessageBars* bars);

  // Longer than 300: the first 297 characters and "...".
  static QString shortened(const QString& text);

  Q_INVOKABLE void attach();

 Q_SIGNALS:
  void socialChanged();
  void messageBarsChanged();

 private:
  QPointer<SocialLogin> social_;
  QMetaObject::Connection subscription_;
  bool attached_ = false;
  QPointer<MessageBars> bars_;
};

}  // namespace scrivo
