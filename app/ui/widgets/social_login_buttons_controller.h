#pragma once
// The social sign-in buttons: which providers get a button, each button's look and label by mode
// and width, the waiting state of the one being started, and the bar of a failed start (on the
// window's message bars).
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "services/message_bars.h"
#include "services/social_login.h"

namespace scrivo {

class AppLocalizations;

class SocialLoginButtonsController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(scrivo::SocialLogin* social READ social WRITE setSocial NOTIFY changed)
  Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY changed)
  Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY changed)
  // Set by the view: the width available to a button's content is below 280.
  Q_PROPERTY(bool narrow READ narrow WRITE setNarrow NOTIFY changed)
  Q_PROPERTY(int narrowBelow READ narrowBelow CONSTANT)
  Q_PROPERTY(bool loadingProviders READ loadingProviders NOTIFY changed)
  Q_PROPERTY(QString loadingProvider READ loadingProvider NOTIFY changed)
  // One map per button: name, displayName, label, look ("google", "apple", "github", "generic"),
  // brandColor, appleBorder, loading.
  Q_PROPERTY(QVariantList buttons READ buttons NOTIFY changed)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars WRITE setMessageBars NOTIFY changed)

 public:
  static constexpr int kNarrowBelow = 280;

  explicit SocialLoginButtonsController(QObject* parent = nullptr);

  SocialLogin* social() const { return social_; }
  void setSocial(SocialLogin* social);
  QString mode() const { return mode_; }
  void setMode(const QString& mode);
  bool compact() const { return compact_; }
  void setCompact(bool compact);
  bool narrow() const { return narrow_; }
  void setNarrow(bool narrow);
  int narrowBelow() const { return kNarrowBelow; }
  bool loadingProviders() const { return social_ && social_->isLoadingProviders(); }
  QString loadingProvider() const { return loadingProvider_; }
  QVariantList buttons() const;
  MessageBars* messageBars() const { return bars_; }
  void setMessageBars(MessageBars* bars);

  // The providers that get a button, in the service's order.
  static std::vector<SocialProvider> shownProviders(const std::vector<SocialProvider>& providers);
  static QString brandColor(const QString& name);
  static QString look(const QString& name);
  QString label(const SocialProvider& provider, bool loading) const;

  Q_INVOKABLE void start(const QString& providerName);
  QCoro::Task<> startTask(QString providerName);

 Q_SIGNALS:
  void changed();

 private:
  const AppLocalizations& texts() const;

  QPointer<SocialLogin> social_;
  QMetaObject::Connection subscription_;
  QString mode_ = QStringLiteral("signin");
  bool compact_ = false;
  bool narrow_ = false;
  QString loadingProvider_;
  QPointer<MessageBars> bars_;
};
}  // namespace scrivo
