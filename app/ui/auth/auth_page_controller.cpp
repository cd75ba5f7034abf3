#include "ui/auth/auth_page_controller.h"

#include <memory>

#include "l10n/app_localizations.h"

namespace scrivo {

AuthPageController::AuthPageController(QObject* parent) : QObject(parent) {}

bool AuthPageController::changeField(QString& field, QString& error, const QString& value) {
  if (field == value) return false;
  field = value;
  error.clear();
  return true;
}

void AuthPageController::setAuth(AuthService* auth) {
  if (auth_ == auth) return;
  auth_ = auth;
  Q_EMIT authChanged();
}

void AuthPageController::setNavigator(Navigator* navigator) {
  if (navigator_ == navigator) return;
  navigator_ = navigator;
  Q_EMIT navigatorChanged();
}

QUrl AuthPageController::authView(const QString& screenName) {
  return Navigator::viewOf(screenName);
}

void AuthPageController::setBusy(bool busy) {
  if (busy_ == busy) return;
  busy_ = busy;
  Q_EMIT stateChanged();
}

void AuthPageController::setErrorText(const QString& text) {
  if (errorText_ == text) return;
  errorText_ = text;
  Q_EMIT stateChanged();
}

void AuthPageController::setSuccessText(const QString& text) {
  if (successText_ == text) return;
  successText_ = text;
  Q_EMIT stateChanged();
}

void AuthPageController::startRequest() {
  busy_ = true;
  errorText_.clear();
  successText_.clear();
  Q_EMIT stateChanged();
}

void AuthPageController::pop() {
  if (navigator_) navigator_->pop();
}

void AuthPageController::popToRoot() {
  if (navigator_) navigator_->popToRoot();
}

void AuthPageController::pushNamed(const QString& name, const QVariant& argument) {
  if (navigator_) navigator_->pushNamed(name, argument);
}

void AuthPageController::pushReplacementNamed(const QString& name) {
  if (navigator_) navigator_->pushReplacementNamed(name);
}

void AuthPageController::pushPage(const QString& screenName, const QVariantMap& properties) {
  if (!navigator_) return;
  QVariantMap withName = properties;
  withName.insert(QStringLiteral("screenName"), screenName);
  navigator_->pushPage(authView(screenName), withName);
}

const AppLocalizations& AuthPageController::texts() const {
  if (const AppLocalizations* table = AppLocalizations::of(this)) return *table;
  static const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QStringLiteral("en"));
  return *english;
}

}  // namespace scrivo
