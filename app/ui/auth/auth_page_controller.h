#pragma once
// Common ground of the sign-in, sign-up, verification and password screens' controllers: the session
// service and navigator they talk to, the busy flag and the two message boxes, the message table,
// and whether the screen is still shown (a controller lives as long as its view; `leave()` marks a
// screen that navigated away while a request was still on its way).
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "main_backend/navigator.h"
#include "services/auth_service.h"

namespace scrivo {

class AppLocalizations;

class AuthPageController : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(scrivo::AuthService* auth READ auth WRITE setAuth NOTIFY authChanged)
  Q_PROPERTY(scrivo::Navigator* navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
  Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
  Q_PROPERTY(QString successText READ successText NOTIFY stateChanged)

 public:
  explicit AuthPageController(QObject* parent = nullptr);

  AuthService* auth() const { return auth_; }
  virtual void setAuth(AuthService* auth);
  Navigator* navigator() const { return navigator_; }
  void setNavigator(Navigator* navigator);

  bool busy() const { return busy_; }
  QString errorText() const { return errorText_; }
  QString successText() const { return successText_; }

  // The view of a screen of this folder, for pages pushed directly.
  static QUrl authView(const QString& screenName);

 Q_SIGNALS:
  void authChanged();
  void navigatorChanged();
  void stateChanged();
  // The whole navigation stack is to be replaced by the route `name` ("/" is the session shell's root).
  void resetRequested(const QString& name);

 protected:
  // A field takes its new text and loses its error, which spoke of the old text. False when the text
  // is the same (nothing to announce).
  static bool changeField(QString& field, QString& error, const QString& value);
  // The screen is still shown: neither destroyed (checked by the caller's QPointer) nor left.
  bool shown() const { return !left_; }
  // Stops every later answer from touching the screen.
  void leave() { left_ = true; }

  void setBusy(bool busy);
  void setErrorText(const QString& text);
  void setSuccessText(const QString& text);
  // Clears both boxes and sets busy, in one change.
  void startRequest();

  bool canPop() const { return navigator_ && navigator_->depth() > 1; }
  void pop();
  void popToRoot();
  void pushNamed(const QString& name, const QVariant& argument = {});
  void pushReplacementNamed(const QString& name);
  void pushPage(const QString& screenName, const QVariantMap& properties);

  // The message table of the view's engine; English when none is registered.
  const AppLocalizations& texts() const;

 private:
  QPointer<AuthService> auth_;
  QPointer<Navigator> navigator_;
  bool busy_ = false;
  bool left_ = false;
  QString errorText_;
  QString successText_;
};

}  // namespace scrivo
