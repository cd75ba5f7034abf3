#pragma once
// The account screen's state: the profile fields and picture, the account facts, the password
// change, two-factor set-up and removal, the export, the support contact and the deletion. The view
// binds these properties and shows the dialogs the controller opens.
#include <QCoroTask>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "l10n/localization_bridge.h"
#include "main_backend/navigator.h"
#include "services/auth_service.h"
#include "services/backend_ai_service.h"
#include "services/message_bars.h"
#include "services/social_auth_service.h"

namespace scrivo {

class AppLocalizations;

class UserManagementController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  // The services, set before the view completes it; it starts then.
  Q_PROPERTY(scrivo::AuthService* auth READ auth WRITE setAuth NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::BackendAIService* aiService READ aiService WRITE setAiService NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::SocialAuthService* socialAuth READ socialAuth WRITE setSocialAuth NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars WRITE setMessageBars NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::Navigator* navigator READ navigator WRITE setNavigator NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::LocalizationBridge* l10n READ l10n WRITE setL10n NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
  Q_PROPERTY(bool resending READ resending NOTIFY resendingChanged)

  Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY fieldsChanged)
  Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY fieldsChanged)
  Q_PROPERTY(QString email READ email NOTIFY fieldsChanged)
  Q_PROPERTY(QString displayName READ displayName NOTIFY fieldsChanged)
  Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY passwordsChanged)
  Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY passwordsChanged)
  Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY passwordsChanged)

  // "icon" (no picture), "image" (avatarImage holds the id of the kept picture) or "empty" (a picture
  // that does not show).
  Q_PROPERTY(QString avatarState READ avatarState NOTIFY avatarChanged)
  Q_PROPERTY(QString avatarImage READ avatarImage NOTIFY avatarChanged)

  Q_PROPERTY(bool emailVerified READ emailVerified NOTIFY accountChanged)
  Q_PROPERTY(QString userIdText READ userIdText NOTIFY accountChanged)
  Q_PROPERTY(QString emailVerifiedText READ emailVerifiedText NOTIFY accountChanged)
  Q_PROPERTY(QString accountCreatedText READ accountCreatedText NOTIFY accountChanged)
  Q_PROPERTY(QString lastLoginText READ lastLoginText NOTIFY accountChanged)
  Q_PROPERTY(bool showsSecurity READ showsSecurity NOTIFY accountChanged)
  Q_PROPERTY(bool twoFactorEnabled READ twoFactorEnabled NOTIFY accountChanged)
  Q_PROPERTY(bool emailPasswordAccount READ emailPasswordAccount NOTIFY accountChanged)
  Q_PROPERTY(QString providerDisplayName READ providerDisplayName NOTIFY accountChanged)
  Q_PROPERTY(QString accountAge READ accountAge NOTIFY accountChanged)
  Q_PROPERTY(int customHotkeyCount READ customHotkeyCount NOTIFY usageChanged)

  // The open dialog: "", "setup", "disable", "delete" or "deleteSso".
  Q_PROPERTY(QString dialog READ dialog NOTIFY dialogChanged)
  // A verify or disable call of the open dialog is on its way.
  Q_PROPERTY(bool dialogPending READ dialogPending NOTIFY dialogChanged)
  Q_PROPERTY(QString setupUrl READ setupUrl NOTIFY dialogChanged)
  Q_PROPERTY(QString setupSecret READ setupSecret NOTIFY dialogChanged)

 public:
  using Json = nlohmann::ordered_json;

  explicit UserManagementController(QObject* parent = nullptr);
  ~UserManagementController() override;

  AuthService* auth() const { return auth_; }
  void setAuth(AuthService* auth);
  BackendAIService* aiService() const { return ai_; }
  void setAiService(BackendAIService* ai);
  SocialAuthService* socialAuth() const { return social_; }
  void setSocialAuth(SocialAuthService* social);
  MessageBars* messageBars() const { return bars_; }
  void setMessageBars(MessageBars* bars);
  Navigator* navigator() const { return navigator_; }
  void setNavigator(Navigator* navigator);
  LocalizationBridge* l10n() const { return l10n_; }
  void setL10n(LocalizationBridge* l10n);
  // Follows the services and loads the signed-in user's record and picture; once.
  void start();
  void classBegin() override {}
  void componentComplete() override { start(); }
  // Where the support contact writes (build setting; tests set their own).
  void setSupportEmail(QString address) { supportEmail_ = std::move(address); }

  bool busy() const { return busy_; }
  bool resending() const { return resending_; }
  QString firstName() const { return firstName_; }
  QString lastName() const { return lastName_; }
  QString email() const { return email_; }
  QString displayName() const;
  QString currentPassword() const { return currentPassword_; }
  QString newPassword() const { return newPassword_; }
  QString confirmPassword() const { return confirmPassword_; }
  void setFirstName(const QString& text);
  void setLastName(const QString& text);
  void setCurrentPassword(const QString& text);
  void setNewPassword(const QString& text);
  void setConfirmPassword(const QString& text);
  QString avatarState() const { return avatarState_; }
  QString avatarImage() const;
  bool emailVerified() const;
  QString userIdText() const;
  QString emailVerifiedText() const;
  QString accountCreatedText() const;
  QString lastLoginText() const;
  bool showsSecurity() const { return emailPasswordAccount(); }
  bool twoFactorEnabled() const;
  bool emailPasswordAccount() const;
  QString providerDisplayName() const;
  QString accountAge() const;
  int customHotkeyCount() const;
  QString dialog() const { return dialog_; }
  bool dialogPending() const { return dialogPending_; }
  QString setupUrl() const { return setupUrl_; }
  QString setupSecret() const { return setupSecret_; }

  Q_INVOKABLE void back();
  Q_INVOKABLE void updateProfile();
  Q_INVOKABLE void changePhoto();
  Q_INVOKABLE void verifyEmail();
  Q_INVOKABLE void resendCode();
  Q_INVOKABLE void openAnalytics();
  Q_INVOKABLE void changePassword();
  // The two-factor button: set-up when it is off, the disabling dialog when it is on.
  Q_INVOKABLE void toggleTwoFactor();
  // The set-up and disabling dialogs: a code to send, Cancel (answer false), and a click outside
  // (no answer; the set-up dialog has none).
  Q_INVOKABLE void submitDialogCode(const QString& code);
  Q_INVOKABLE void cancelDialog();
  Q_INVOKABLE void dismissDialog();
  Q_INVOKABLE void exportAccountData();
  Q_INVOKABLE void contactSupport();
  // Opens the deletion dialog of the account's kind.
  Q_INVOKABLE void deleteAccount();
  // The deletion dialogs' Delete / Continue buttons.
  Q_INVOKABLE void confirmDeletion(const QString& password, const QString& code);
  Q_INVOKABLE void confirmProviderDeletion();

  // The mailto URL of the support contact.
  static QUrl supportMailto(const QString& address);

 Q_SIGNALS:
  void servicesChanged();
  void busyChanged();
  void resendingChanged();
  void fieldsChanged();
  void passwordsChanged();
  void avatarChanged();
  void accountChanged();
  void usageChanged();
  void dialogChanged();

 private:
  const AppLocalizations& table() const;
  Json record() const;
  void show(const QString& text);
  void showFailure(const QString& text);
  void setBusy(bool busy);
  void loadUserData();
  void refreshAvatar();
  void showAvatar(const QImage& image);
  void openDialog(const QString& name);
  void closeDialog();
  QCoro::Task<> runUpdateProfile();
  QCoro::Task<> runChangePhoto();
  QCoro::Task<> runAfterVerification();
  QCoro::Task<> runResend();
  QCoro::Task<> runChangePassword();
  QCoro::Task<> runStartSetup();
  QCoro::Task<> runDialogCode(QString which, QString code);
  QCoro::Task<> runContactSupport();
  // A confirmed deletion: with the password (and code) of an e-mail account, or the provider's check.
  struct Deletion {
    std::optional<QString> password;
    std::optional<QString> code;
    std::optional<QString> provider;
  };
  QCoro::Task<> runDeletion(Deletion deletion);
  QCoro::Task<> fetchAvatar(QString url, quint64 generation);

  QPointer<AuthService> auth_;
  QPointer<BackendAIService> ai_;
  QPointer<SocialAuthService> social_;
  QPointer<MessageBars> bars_;
  bool left_ = false;
  QPointer<Navigator> navigator_;
  QPointer<LocalizationBridge> l10n_;
  bool started_ = false;
  QString supportEmail_;

  bool busy_ = false;
  bool resending_ = false;
  QString firstName_, lastName_, email_;
  QString currentPassword_, newPassword_, confirmPassword_;
  QString avatarState_ = QStringLiteral("icon");
  QString avatarId_;
  QString avatarUrl_;
  quint64 avatarGeneration_ = 0;
  bool awaitingVerification_ = false;
  QString dialog_;
  bool dialogPending_ = false;
  quint64 dialogSerial_ = 0;
  QString setupUrl_, setupSecret_;
};

}  // namespace scrivo
