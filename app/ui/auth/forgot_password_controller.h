#pragma once
// The forgot-password screen: one e-mail field and the reset-link request.
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/auth/auth_page_controller.h"

namespace scrivo {

class ForgotPasswordController : public scrivo::AuthPageController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
  Q_PROPERTY(QString emailError READ emailError NOTIFY fieldsChanged)

 public:
  explicit ForgotPasswordController(QObject* parent = nullptr);

  QString email() const { return email_; }
  void setEmail(const QString& email);
  QString emailError() const { return emailError_; }

  bool validate();

  Q_INVOKABLE void requestReset();
  Q_INVOKABLE void back();
  Q_INVOKABLE void openResetPassword();
  Q_INVOKABLE void backToSignIn();

  QCoro::Task<> requestResetTask();

 Q_SIGNALS:
  void fieldsChanged();

 private:
  QString email_;
  QString emailError_;
};

}  // namespace scrivo
