#pragma once
// The sign-up screen: five fields checked on submit with localised messages, the live password
// requirements panel (independent of the checks), and the sign-up request.
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/auth/auth_page_controller.h"

namespace scrivo {

class SignUpController : public scrivo::AuthPageController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY fieldsChanged)
  Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY fieldsChanged)
  Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
  Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
  Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY fieldsChanged)
  Q_PROPERTY(QString firstNameError READ firstNameError NOTIFY fieldsChanged)
  Q_PROPERTY(QString lastNameError READ lastNameError NOTIFY fieldsChanged)
  Q_PROPERTY(QString emailError READ emailError NOTIFY fieldsChanged)
  Q_PROPERTY(QString passwordError READ passwordError NOTIFY fieldsChanged)
  Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY fieldsChanged)
  // The requirements panel of the password as typed.
  Q_PROPERTY(bool ruleMinLength READ ruleMinLength NOTIFY fieldsChanged)
  Q_PROPERTY(bool ruleLetter READ ruleLetter NOTIFY fieldsChanged)
  Q_PROPERTY(bool ruleNumber READ ruleNumber NOTIFY fieldsChanged)
  Q_PROPERTY(bool ruleSpecial READ ruleSpecial NOTIFY fieldsChanged)
  Q_PROPERTY(int strengthScore READ strengthScore NOTIFY fieldsChanged)
  Q_PROPERTY(double strengthFraction READ strengthFraction NOTIFY fieldsChanged)
  Q_PROPERTY(QString strengthLabel READ strengthLabel NOTIFY fieldsChanged)
  Q_PROPERTY(QString complexityText READ complexityText NOTIFY fieldsChanged)

 public:
  // The colour role of a strength: error, tertiary, primary, secondary.
  enum StrengthLevel { Weak, Fair, Good, Strong };
  Q_ENUM(StrengthLevel)
  Q_PROPERTY(StrengthLevel strengthLevel READ strengthLevel NOTIFY fieldsChanged)

  explicit SignUpController(QObject* parent = nullptr);

  QString firstName() const { return firstName_; }
  void setFirstName(const QString& v) { set(firstName_, firstNameError_, v); }
  QString lastName() const { return lastName_; }
  void setLastName(const QString& v) { set(lastName_, lastNameError_, v); }
  QString email() const { return email_; }
  void setEmail(const QString& v) { set(email_, emailError_, v); }
  QString password() const { return password_; }
  void setPassword(const QString& v) { set(password_, passwordError_, v); }
  QString confirmPassword() const { return confirmPassword_; }
  void setConfirmPassword(const QString& v) { set(confirmPassword_, confirmPasswordError_, v); }
  QString firstNameError() const { return firstNameError_; }
  QString lastNameError() const { return lastNameError_; }
  QString emailError() const { return emailError_; }
  QString passwordError() const { return passwordError_; }
  QString confirmPasswordError() const { return confirmPasswordError_; }

  bool ruleMinLength() const;
  bool ruleLetter() const;
  bool ruleNumber() const;
  bool ruleSpecial() const;
  int strengthScore() const { return passwordStrengthScore(password_); }
  double strengthFraction() const { return strengthScore() / 4.0; }
  StrengthLevel strengthLevel() const { return passwordStrengthLevel(password_); }
  QString strengthLabel() const;
  QString complexityText() const;

  // 0 to 4: one point each for 8 or more UTF-16 units, an ASCII letter, an ASCII digit, another character.
  static int passwordStrengthScore(const QString& text);
  static StrengthLevel passwordStrengthLevel(const QString& text);

  bool validate();

  Q_INVOKABLE void signUp();
  Q_INVOKABLE void back();
  Q_INVOKABLE void openSignIn();

  QCoro::Task<> signUpTask();

 Q_SIGNALS:
  void fieldsChanged();

 private:
  void set(QString& field, QString& error, const QString& value);

  QString firstName_, lastName_, email_, password_, confirmPassword_;
  QString firstNameError_, lastNameError_, emailError_, passwordError_, confirmPasswordError_;
};

}  // namespace scrivo
