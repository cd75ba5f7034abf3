#include "ui/settings_page/settings_controller.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_bridge.h"
#include "services/auth_service.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/message_bars.h"
#include "ui/shell/required_services.h"
#include "utils/detached_task.h"

namespace scrivo {
namespace {

QVariantMap navRow(QString icon, QString title, QString subtitle, QString route, QString tone = {},
                   QString action = {}) {
  return {{"kind", QStringLiteral("nav")}, {"icon", icon},   {"title", title},  {"subtitle", subtitle},
          {"route", route},                 {"tone", tone},   {"action", action}};
}

QVariantMap section(QString key, QString label, QVariantList rows) {
  return {{"key", key}, {"label", label.toUpper()}, {"rows", rows}};
}

// A language as it names itself, from its own message table ("Deutsch" for "de").
QString nativeLanguageName(const QString& code, QString (AppLocalizations::*name)() const) {
  const std::unique_ptr<AppLocalizations> own = lookupAppLocalizations(code);
  return ((*own).*name)();
}

}  // namespace

SettingsController::SettingsController(QObject* parent) : QObject(parent) {}

void SettingsController::setAuth(AuthService* auth) {
  if (auth == auth_) return;
  if (auth_) disconnect(auth_, nullptr, this, nullptr);
  auth_ = auth;
  if (auth_) connect(auth_, &AuthSession::changed, this, &SettingsController::textsChanged);
  Q_EMIT servicesChanged();
  Q_EMIT textsChanged();
}

void SettingsController::setLocale(LocaleService* locale) {
  if (locale == locale_) return;
  if (locale_) disconnect(locale_, nullptr, this, nullptr);
  locale_ = locale;
  if (locale_) connect(locale_, &LocaleService::changed, this, &SettingsController::textsChanged);
  Q_EMIT servicesChanged();
  Q_EMIT textsChanged();
}

void SettingsController::setKeystrokes(KeystrokeSender* keystrokes) {
  if (keystrokes == keystrokes_) return;
  keystrokes_ = keystrokes;
  shareServices();
  Q_EMIT servicesChanged();
}

void SettingsController::setL10n(LocalizationBridge* l10n) {
  if (l10n == l10n_) return;
  if (l10n_) disconnect(l10n_, nullptr, this, nullptr);
  l10n_ = l10n;
  if (l10n_) connect(l10n_, &LocalizationBridge::languageChanged, this, &SettingsController::textsChanged);
  shareServices();
  Q_EMIT servicesChanged();
  Q_EMIT textsChanged();
}

void SettingsController::setMessageBars(MessageBars* bars) {
  if (bars == bars_) return;
  bars_ = bars;
  shareServices();
  Q_EMIT servicesChanged();
}

void SettingsController::shareServices() { automaticPaste_.setServices(keystrokes_, bars_, l10n_); }

const QStringList& SettingsController::languageCodes() {
  static const QStringList codes{QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("fr"),
                                 QStringLiteral("ar"),     QStringLiteral("es"), QStringLiteral("de"),
                                 QStringLiteral("ru"),     QStringLiteral("zh"), QStringLiteral("ja")};
  return codes;
}

QString SettingsController::composeVersion(const QString& version, const QString& buildNumber) {
  const QString build = buildNumber.trimmed();
  return build.isEmpty() ? version : version + QLatin1Char('+') + build;
}

QString SettingsController::message(const char* key) const {
  return l10n_ ? l10n_->text(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

void SettingsController::load() {
  if (loadStarted_ || !requireServices(*this)) return;
  loadStarted_ = true;
  runDetached(loadSettings(), QStringLiteral("Settings load failed"));
}

QCoro::Task<> SettingsController::loadSettings() {
  QPointer<SettingsController> self(this);
  appVersion_ = composeVersion(appInfo().version(), appInfo().buildNumber());
  Q_EMIT loadingChanged();
  Q_EMIT textsChanged();
  co_await keystrokes_->refreshMacOSAutomaticPasteIfNeeded();
  if (!self) co_return;
  isLoading_ = false;
  Q_EMIT loadingChanged();
}

QString SettingsController::footerVersionLine() const {
  return QStringLiteral("v") + appVersion_ + QStringLiteral("  \u00B7  ") + message("serverSideProcessing");
}

QString SettingsController::userEmail() const {
  const std::optional<QString> email = auth_ ? auth_->getUserEmail() : std::nullopt;
  return email && !email->isEmpty() ? *email : QStringLiteral("\u2014");
}

QVariantList SettingsController::sections() const {
  QVariantList list;
  list << section(QStringLiteral("account"), message("sectionAccount"),
                  {navRow(QStringLiteral("person"), message("tileUserManagement"), message("tileUserManagementSubtitle"),
                          QStringLiteral("/user-management")),
                   navRow(QStringLiteral("logout"), message("tileSignOut"), message("tileSignOutSubtitle"), {},
                          QStringLiteral("error"), QStringLiteral("signOut"))});
  list << section(
      QStringLiteral("features"), message("sectionFeatures"),
      {navRow(QStringLiteral("analytics"), message("tileAnalyticsDashboard"), message("tileAnalyticsDashboardSubtitle"),
              QStringLiteral("/analytics")),
       navRow(QStringLiteral("volume_up"), message("tileSoundSettings"), message("tileSoundSettingsSubtitle"),
              QStringLiteral("/sound-settings")),
       navRow(QStringLiteral("email"), message("tileEmailReplyStyle"), message("tileEmailReplyStyleSubtitle"),
              QStringLiteral("/email-reply-settings")),
       navRow(QStringLiteral("palette"), message("tileThemeSettings"), message("tileThemeSettingsSubtitle"),
              QStringLiteral("/theme-settings")),
       navRow(QStringLiteral("settings_applications"), message("tileStartupSettings"), message("tileStartupSettingsSubtitle"),
              QStringLiteral("/startup-settings")),
       QVariantMap{{"kind", QStringLiteral("automaticPaste")}},
       QVariantMap{{"kind", QStringLiteral("language")}, {"icon", QStringLiteral("language")},
                   {"title", message("languageTitle")}}});
  list << section(QStringLiteral("hotkeys"), message("analyticsTabHotkeys"),
                  {navRow(QStringLiteral("keyboard"), message("tileCustomHotkeys"), message("tileCustomHotkeysSubtitle"),
                          QStringLiteral("/custom-hotkeys"), QStringLiteral("secondary"))});
  list << section(QStringLiteral("system"), message("sectionSystem"),
                  {QVariantMap{{"kind", QStringLiteral("info")}, {"title", message("infoAccountEmail")}, {"value", userEmail()}}});
  list << section(
      QStringLiteral("help"), message("sectionHelp"),
      {navRow(QStringLiteral("warning"), message("tileReportAiContent"), message("tileReportAiContentSubtitle"), {},
              QStringLiteral("errorIcon"), QStringLiteral("report")),
       QVariantMap{{"kind", QStringLiteral("help")},
                   {"title", message("helpQuickStartTitle")},
                   {"lines", QStringList{message("helpQuickStartLine1"), message("helpQuickStartLine2"), message("helpQuickStartLine3")}}},
       QVariantMap{{"kind", QStringLiteral("help")},
                   {"title", message("helpTroubleshootingTitle")},
                   {"lines", QStringList{message("helpTroubleshootingLine1"), message("helpTroubleshootingLine2"),
                                         message("helpTroubleshootingLine3")}}}});
  return list;
}

QVariantList SettingsController::languages() const {
  struct Choice {
    const char* key;
    QString (AppLocalizations::*ownName)() const;  // null: no language of its own
  };
  static const Choice choices[] = {{"languageSystem", nullptr},
                                   {"languageEnglish", &AppLocalizations::languageEnglish},
                                   {"languageFrench", &AppLocalizations::languageFrench},
                                   {"languageArabic", &AppLocalizations::languageArabic},
                                   {"languageSpanish", &AppLocalizations::languageSpanish},
                                   {"languageGerman", &AppLocalizations::languageGerman},
                                   {"languageRussian", &AppLocalizations::languageRussian},
                                   {"languageChinese", &AppLocalizations::languageChinese},
                                   {"languageJapanese", &AppLocalizations::languageJapanese}};
  QVariantList items;
  for (int i = 0; i < languageCodes().size(); ++i) {
    const QString name = message(choices[i].key);
    // The language's own name first, so that a user who cannot read the current language finds theirs.
    QString label = name;
    if (choices[i].ownName) {
      const QString own = nativeLanguageName(languageCodes()[i], choices[i].ownName);
      if (own != name) label = own + QStringLiteral(" \u2014 ") + name;
    }
    items << QVariantMap{{"code", languageCodes()[i]}, {"name", name}, {"label", label}};
  }
  return items;
}

QString SettingsController::currentLanguage() const {
  return locale_ ? locale_->currentCode() : QStringLiteral("system");
}

void SettingsController::chooseLanguage(const QString& code) {
  if (!languageCodes().contains(code)) return;
  runDetached(locale_->setLocaleCode(code), QStringLiteral("Language change failed"));
}

AiContentReportController* SettingsController::newReportDialog() {
  auto* report = new AiContentReportController(this);
  report->setServices(auth_, bars_, l10n_, appVersion_);
  return report;
}

void SettingsController::signOutDialogClosed(bool confirmed) {
  if (!confirmed) return;
  runDetached(signOut(), QStringLiteral("Sign-out failed"));
}

QCoro::Task<> SettingsController::signOut() {
  QPointer<SettingsController> self(this);
  QPointer<AuthService> auth = auth_;
  co_await auth->signOut();
  if (!self) co_return;
  Q_EMIT resetRequested(QStringLiteral("/signin"));
}

void SettingsController::componentComplete() {
  load();
  automaticPaste_.start();
}

}  // namespace scrivo
