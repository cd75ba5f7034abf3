#pragma once
// The settings hub's state: the load (version, automatic-paste refresh), the grouped rows, the
// language choice and the sign-out flow. The view binds these and shows the dialogs.
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "platform/app_info.h"
#include "ui/settings_page/ai_content_report_controller.h"
#include "ui/settings_page/macos_automatic_paste_controller.h"

namespace scrivo {

class AuthService;
class KeystrokeSender;
class LocaleService;
class LocalizationBridge;
class MessageBars;

class SettingsController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The message table of the current language, for the view's own texts.
  Q_PROPERTY(QObject* texts READ texts NOTIFY textsChanged)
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
  QObject* texts() const;
  explicit SettingsController(QObject* parent = nullptr);

  // The services the hub drives; all must outlive the controller or be QObjects it watches.
  void setServices(AuthService* auth, LocaleService* locale, KeystrokeSender* keystrokes, LocalizationBridge* l10n,
                   MessageBars* bars);
  // Replaces the whole navigation stack with one route (wired to the navigator).
  std::function<void(QString)> resetTo;

  // Starts the load; the view calls it once it is shown.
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

 private:
  QCoro::Task<> loadSettings();
  QCoro::Task<> signOut();
  QString message(const char* key) const;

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
