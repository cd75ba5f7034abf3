#pragma once
// The settings hub's state: the load (version, automatic-paste refresh), the grouped rows, the
// language choice and the sign-out flow. The view binds these and shows the dialogs.
#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "l10n/localization_bridge.h"
#include "platform/app_info.h"
#include "services/auth_service.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/message_bars.h"
#include "ui/settings_page/ai_content_report_controller.h"
#include "ui/settings_page/macos_automatic_paste_controller.h"

namespace scrivo {

class SettingsController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  // The services the hub drives.
  Q_PROPERTY(scrivo::AuthService* auth READ auth WRITE setAuth NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::LocaleService* locale READ locale WRITE setLocale NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::KeystrokeSender* keystrokes READ keystrokes WRITE setKeystrokes NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::LocalizationBridge* l10n READ l10n WRITE setL10n NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars WRITE setMessageBars NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
  Q_PROPERTY(QString appVersion READ appVersion NOTIFY loadingChanged)
  Q_PROPERTY(QString footerVersionLine READ footerVersionLine NOTIFY textsChanged)
  Q_PROPERTY(QString userEmail READ userEmail NOTIFY textsChanged)
  Q_PROPERTY(QVariantList sections READ sections NOTIFY textsChanged)
  // {code, name (in the interface language), label (the language's own name and that name)}.
  Q_PROPERTY(QVariantList languages READ languages NOTIFY textsChanged)
  Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY textsChanged)
  Q_PROPERTY(scrivo::MacOSAutomaticPasteController* automaticPaste READ automaticPaste CONSTANT)

 public:
  explicit SettingsController(QObject* parent = nullptr);

  void classBegin() override {}
  // Its view made it: the load, and the automatic-paste block's first refresh.
  void componentComplete() override;

  AuthService* auth() const { return auth_; }
  void setAuth(AuthService* auth);
  LocaleService* locale() const { return locale_; }
  void setLocale(LocaleService* locale);
  KeystrokeSender* keystrokes() const { return keystrokes_; }
  void setKeystrokes(KeystrokeSender* keystrokes);
  LocalizationBridge* l10n() const { return l10n_; }
  void setL10n(LocalizationBridge* l10n);
  MessageBars* messageBars() const { return bars_; }
  void setMessageBars(MessageBars* bars);

  // Starts the load, once.
  Q_INVOKABLE void load();
  // A choice of the language drop-down: stored at once, no confirmation.
  Q_INVOKABLE void chooseLanguage(const QString& code);
  // The sign-out dialog closed with `confirmed`.
  Q_INVOKABLE void signOutDialogClosed(bool confirmed);
  // A fresh state for one opening of the report dialog, with the hub's version; the dialog deletes
  // it when it closes.
  Q_INVOKABLE scrivo::AiContentReportController* newReportDialog();

  MacOSAutomaticPasteController* automaticPaste() { return &automaticPaste_; }

  bool isLoading() const { return isLoading_; }
  const QString& appVersion() const { return appVersion_; }
  QString footerVersionLine() const;
  QString userEmail() const;
  QVariantList sections() const;
  QVariantList languages() const;
  QString currentLanguage() const;

  // The version, a "+" and the trimmed build number, or the version alone when that is blank.
  static QString composeVersion(const QString& version, const QString& buildNumber);
  static const QStringList& languageCodes();

 Q_SIGNALS:
  void loadingChanged();
  void textsChanged();
  void servicesChanged();
  // The whole navigation stack is to be replaced by the route `name` (after a sign-out).
  void resetRequested(const QString& name);

 private:
  QCoro::Task<> loadSettings();
  QCoro::Task<> signOut();
  QString message(const char* key) const;
  // The automatic-paste block drives the same services.
  void shareServices();

  QPointer<AuthService> auth_;
  QPointer<LocaleService> locale_;
  QPointer<KeystrokeSender> keystrokes_;
  QPointer<LocalizationBridge> l10n_;
  QPointer<MessageBars> bars_;
  MacOSAutomaticPasteController automaticPaste_;
  bool isLoading_ = true;
  bool loadStarted_ = false;
  QString appVersion_;
};

}  // namespace scrivo
