#pragma once
// The sign-in screen: e-mail and password with the form's checks, the outcomes of a sign-in
// (session, e-mail verification, two-factor code, refusal), the two-factor dialog, and the way to
// "/" once a session exists while the screen is shown.
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/auth/auth_page_controller.h"

namespace scrivo {

class SignInController : public scrivo::AuthPageController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
  Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
  Q_PROPERTY(QString emailError READ emailError NOTIFY fieldsChanged)
  Q_PROPERTY(QString passwordError READ passwordError NOTIFY fieldsChanged)
  Q_PROPERTY(bool twoFactorOpen READ twoFactorOpen NOTIFY twoFactorChanged)
  Q_PROPERTY(QString twoFactorCode READ twoFactorCode WRITE setTwoFactorCode NOTIFY twoFactorChanged)
  Q_PROPERTY(bool twoFactorSubmitting READ twoFactorSubmitting NOTIFY twoFactorChanged)

 public:
  explicit SignInController(QObject* parent = nullptr);

  void setAuth(AuthService* auth) override;

  QString email() const { return email_; }
  void setEmail(const QString& email);
  QString password() const { return password_; }
  void setPassword(const QString& password);
  QString emailError() const { return emailError_; }
  QString passwordError() const { return passwordError_; }
  bool twoFactorOpen() const { return twoFactorOpen_; }
  QString twoFactorCode() const { return twoFactorCode_; }
  void setTwoFactorCode(const QString& code);
  bool twoFactorSubmitting() const { return twoFactorSubmitting_; }

  // The form's checks; true when both fields pass (each failing field gets its message).
  bool validate();

  // The main button and the password field's Return; nothing while a sign-in runs.
  Q_INVOKABLE void signIn();
  Q_INVOKABLE void submitTwoFactor();
  Q_INVOKABLE void cancelTwoFactor();
  Q_INVOKABLE void openForgotPassword();
  Q_INVOKABLE void openSignUp();
  Q_INVOKABLE void back();

  QCoro::Task<> signInTask();
  QCoro::Task<> submitTwoFactorTask();

 Q_SIGNALS:
  void fieldsChanged();
  void twoFactorChanged();

 private:
  void onAuthStateChanged();
  // Sends the stack to "/" once per session: a page that has left the stack lives on until its
  // exit transition ends, and every later notice of the session would otherwise reset it again,
  // each time making a new home screen.
  void resetToRootOnce();
  void closeTwoFactor();
  // The next frame's step, if the screen is still shown then.
  void afterFrame(std::function<void()> step);

  QString email_;
  QString password_;
  QString emailError_;
  QString passwordError_;
  bool twoFactorOpen_ = false;
  QString twoFactorCode_;
  QString tempToken_;
  bool twoFactorSubmitting_ = false;
  bool rootRequested_ = false;
  QMetaObject::Connection authSubscription_;
};

}  // namespace scrivo
