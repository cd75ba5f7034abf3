#pragma once
// The e-mail verification screen: a code of at most six ASCII digits, verify and resend (one
// request at a time), and the way back that signs out first. Opened by the account screen for its
// signed-in user (`returnsToCaller`), the back arrow only closes the page.
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/auth/auth_page_controller.h"

namespace scrivo {

class EmailVerificationController : public scrivo::AuthPageController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
  Q_PROPERTY(QString code READ code WRITE setCode NOTIFY fieldsChanged)
  Q_PROPERTY(QString codeError READ codeError NOTIFY fieldsChanged)
  Q_PROPERTY(bool returnsToCaller READ returnsToCaller WRITE setReturnsToCaller NOTIFY fieldsChanged)

 public:
  static constexpr int kCodeLength = 6;
  static constexpr int kReturnDelayMs = 500;

  explicit EmailVerificationController(QObject* parent = nullptr);

  QString email() const { return email_; }
  void setEmail(const QString& email);
  QString code() const { return code_; }
  // Keeps only ASCII digits, at most six (typed or pasted).
  void setCode(const QString& code);
  QString codeError() const { return codeError_; }
  bool returnsToCaller() const { return returnsToCaller_; }
  void setReturnsToCaller(bool value);

  static QString filterCode(const QString& text);
  bool validate();

  Q_INVOKABLE void verify();
  Q_INVOKABLE void resend();
  // The title bar's back arrow.
  Q_INVOKABLE void back();
  // "Back to sign in".
  Q_INVOKABLE void backToSignIn();

  QCoro::Task<> verifyTask();
  QCoro::Task<> resendTask();
  QCoro::Task<> signOutAndReturn();

 Q_SIGNALS:
  void fieldsChanged();

 private:
  QString email_;
  QString code_;
  QString codeError_;
  bool returnsToCaller_ = false;
};

}  // namespace scrivo
