#pragma once
// The reset-password screen: the token (from a link, or typed when none came), the new password
// with its rules and checklist, the confirmation, and the reset request.
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "ui/auth/auth_page_controller.h"

namespace scrivo {

class ResetPasswordController : public scrivo::AuthPageController {
  Q_OBJECT
  QML_ELEMENT
  // The link's token; set once, before the screen shows.
  Q_PROPERTY(QString linkToken READ linkToken WRITE setLinkToken NOTIFY fieldsChanged)
  Q_PROPERTY(bool hasTokenFromLink READ hasTokenFromLink NOTIFY fieldsChanged)
  Q_PROPERTY(QString token READ token WRITE setToken NOTIFY fieldsChanged)
  Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY fieldsChanged)
  Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY fieldsChanged)
  Q_PROPERTY(QString tokenError READ tokenError NOTIFY fieldsChanged)
  Q_PROPERTY(QString newPasswordError READ newPasswordError NOTIFY fieldsChanged)
  Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY fieldsChanged)
  Q_PROPERTY(bool ruleMinLength READ ruleMinLength NOTIFY fieldsChanged)
  Q_PROPERTY(bool ruleLetter READ ruleLetter NOTIFY fieldsChanged)
  Q_PROPERTY(bool ruleNumber READ ruleNumber NOTIFY fieldsChanged)
  Q_PROPERTY(bool ruleSpecial READ ruleSpecial NOTIFY fieldsChanged)

 public:
  static constexpr int kMinTokenLength = 32;

  explicit ResetPasswordController(QObject* parent = nullptr);

  QString linkToken() const { return linkToken_; }
  void setLinkToken(const QString& token);
  bool hasTokenFromLink() const { return !linkToken_.trimmed().isEmpty(); }
  QString token() const { return token_; }
  void setToken(const QString& v) { set(token_, tokenError_, v); }
  QString newPassword() const { return newPassword_; }
  void setNewPassword(const QString& v) { set(newPassword_, newPasswordError_, v); }
  QString confirmPassword() const { return confirmPassword_; }
  void setConfirmPassword(const QString& v) { set(confirmPassword_, confirmPasswordError_, v); }
  QString tokenError() const { return tokenError_; }
  QString newPasswordError() const { return newPasswordError_; }
  QString confirmPasswordError() const { return confirmPasswordError_; }
  bool ruleMinLength() const;
  bool ruleLetter() const;
  bool ruleNumber() const;
  bool ruleSpecial() const;

  // The token's form: its message, or nothing when it passes.
  static std::optional<QString> validateToken(const QString& text);
  // The visible fields' checks.
  bool validate();

  Q_INVOKABLE void resetPassword();
  Q_INVOKABLE void back();
  Q_INVOKABLE void backToSignIn();

  QCoro::Task<> resetPasswordTask();

 Q_SIGNALS:
  void fieldsChanged();

 private:
  void set(QString& field, QString& error, const QString& value);

  QString linkToken_;
  QString token_;
  QString newPassword_, confirmPassword_;
  QString tokenError_, newPasswordError_, confirmPasswordError_;
};

}  // namespace scrivo
