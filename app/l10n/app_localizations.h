#pragma once
// The message table of the user interface: one member per message key, answered by one table per
// language (app_localizations_<code>.h). Getters return fixed texts; methods join the fixed pieces of
// their language's template with their arguments: a whole number as plain ASCII digits, a text
// unchanged, any other value by its text form. There are no plural or select forms.
#include <QFuture>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "utils/errors.h"

class QObject;

namespace scrivo {

// A locale as the message table sees it: language code, optional script and country.
struct LocaleCode {
  QString languageCode;
  QString scriptCode;
  QString countryCode;

  LocaleCode() = default;
  explicit LocaleCode(QString language, QString script = {}, QString country = {});
  // Language and country of a QLocale; the script only where the locale's name needs one.
  static LocaleCode fromQLocale(const QLocale& locale);

  // The language code with a deprecated subtag replaced ("iw" becomes "he", "in" becomes "id").
  QString canonicalLanguageCode() const;
  // "zh_Hant_TW": the canonical language code, then script and country where present, joined by "_".
  QString toString() const;
};

// The error of a table lookup for a language that has no table. Its text form is the message itself.
class LocalizationError : public ScrivoError {
 public:
  using ScrivoError::ScrivoError;
  QString toString() const override { return message(); }
};

class AppLocalizationsDelegate;

class AppLocalizations {
 public:
  virtual ~AppLocalizations() = default;

  // The table registered for `context`: for the object itself, one of its QObject parents, or the
  // QML engine that created it. Nothing when none is registered.
  static const AppLocalizations* of(const QObject* context);
  // Registers `table` for `scope` (an engine, a window, any QObject) until it is replaced,
  // unregistered, or `scope` is destroyed.
  static void registerFor(QObject* scope, std::shared_ptr<const AppLocalizations> table);
  static void unregisterFor(const QObject* scope);

  // The loading hook through which the UI obtains the table for its locale.
  static const AppLocalizationsDelegate delegate;
  // The languages the UI offers, in the order it matches them against the system's preferences.
  static QStringList supportedLanguageCodes();

  // Home screen, status line, tray menu and hotkeys
  virtual QString appName() const = 0;
  virtual QString appDescription() const = 0;
  virtual QString trayRewrite() const = 0;
  virtual QString trayReply() const = 0;
  virtual QString trayReplyNegative() const = 0;
  virtual QString traySummarize() const = 0;
  virtual QString trayExplain() const = 0;
  virtual QString traySettings() const = 0;
  virtual QString traySignOut() const = 0;
  virtual QString trayQuit() const = 0;
  virtual QString welcomeUser(const QString& name) const = 0;
  virtual QString user() const = 0;
  virtual QString titleBarSettingsTooltip() const = 0;
  virtual QString titleBarSignOutTooltip() const = 0;
  virtual QString quickActions() const = 0;
  virtual QString openSettings() const = 0;
  virtual QString retryHotkeyRegistration() const = 0;
  virtual QString hotkeyRewriteText() const = 0;
  virtual QString hotkeyRewriteTextDesc() const = 0;
  virtual QString hotkeyEmailReply() const = 0;
  virtual QString hotkeyEmailReplyDesc() const = 0;
  virtual QString hotkeyEmailReplyNegative() const = 0;
  virtual QString hotkeyEmailReplyNegativeDesc() const = 0;
  virtual QString hotkeySummarize() const = 0;
  virtual QString hotkeySummarizeDesc() const = 0;
  virtual QString hotkeyExplainSimply() const = 0;
  virtual QString hotkeyExplainSimplyDesc() const = 0;
  virtual QString customHotkeysYourSectionTitle() const = 0;
  virtual QString hotkeyConflictMessage(const QString& shortcut) const = 0;
  virtual QString hotkeyConflictStatus(const QString& shortcut) const = 0;
  virtual QString statusInitializing() const = 0;
  virtual QString statusPleaseSignIn() const = 0;
  virtual QString statusGlobalHotkeysActive() const = 0;
  virtual QString statusServiceNotAvailable() const = 0;
  virtual QString statusHotkeysNotRegistered() const = 0;
  virtual QString statusCustomHotkeysRegistered(int count) const = 0;
  virtual QString statusNoActiveCustomHotkeys() const = 0;
  virtual QString statusSignInToRegister() const = 0;
  virtual QString statusProcessing() const = 0;
  virtual QString statusDone() const = 0;
  virtual QString statusError() const = 0;
  virtual QString statusStarting() const = 0;
  virtual QString statusCopyingSelection() const = 0;
  virtual QString statusNoTextSelected() const = 0;
  virtual QString statusProcessingWithAI() const = 0;
  virtual QString statusTransformationFailed() const = 0;
  virtual QString statusEmptyResponse() const = 0;
  virtual QString statusPastingResult() const = 0;
  virtual QString statusTransformationCompleted() const = 0;
  virtual QString statusCustomHotkeyCompleted() const = 0;
  virtual QString statusPasteFailedClipboard() const = 0;
  virtual QString statusTextSelectedChars(int count) const = 0;
  virtual QString statusResponseReceived(int count) const = 0;
  virtual QString closeConfirmTitle() const = 0;
  virtual QString closeConfirmMessage() const = 0;
  virtual QString cancel() const = 0;
  virtual QString closeTooltip() const = 0;
  virtual QString signOutDialogTitle() const = 0;
  virtual QString signOutDialogMessage() const = 0;
  virtual QString signOutDialogConfirm() const = 0;
  virtual QString errorInputTooLong(int maxChars) const = 0;

  // Settings hub, automatic paste and the AI-content report
  virtual QString settingsTitle() const = 0;
  virtual QString serverSideProcessing() const = 0;
  virtual QString sectionAccount() const = 0;
  virtual QString sectionFeatures() const = 0;
  virtual QString sectionSystem() const = 0;
  virtual QString sectionHelp() const = 0;
  virtual QString infoAccountEmail() const = 0;
  virtual QString tileUserManagement() const = 0;
  virtual QString tileUserManagementSubtitle() const = 0;
  virtual QString tileSignOut() const = 0;
  virtual QString tileSignOutSubtitle() const = 0;
  virtual QString tileAnalyticsDashboard() const = 0;
  virtual QString tileAnalyticsDashboardSubtitle() const = 0;
  virtual QString tileSoundSettings() const = 0;
  virtual QString tileSoundSettingsSubtitle() const = 0;
  virtual QString tileEmailReplyStyle() const = 0;
  virtual QString tileEmailReplyStyleSubtitle() const = 0;
  virtual QString tileThemeSettings() const = 0;
  virtual QString tileThemeSettingsSubtitle() const = 0;
  virtual QString tileStartupSettings() const = 0;
  virtual QString tileStartupSettingsSubtitle() const = 0;
  virtual QString tileCustomHotkeys() const = 0;
  virtual QString tileCustomHotkeysSubtitle() const = 0;
  virtual QString tileReportAiContent() const = 0;
  virtual QString tileReportAiContentSubtitle() const = 0;
  virtual QString macOSAutomaticPasteSettingsTitle() const = 0;
  virtual QString macOSAutomaticPasteSettingsSubtitle() const = 0;
  virtual QString macOSAutomaticPastePermissionAccessibility() const = 0;
  virtual QString macOSAutomaticPastePermissionInputMonitoring() const = 0;
  virtual QString macOSAutomaticPasteStatusGranted() const = 0;
  virtual QString macOSAutomaticPasteStatusRequired() const = 0;
  virtual QString macOSAutomaticPasteGuideTitle() const = 0;
  virtual QString macOSAutomaticPasteGuideIntro() const = 0;
  virtual QString macOSAutomaticPasteGuideStep1() const = 0;
  virtual QString macOSAutomaticPasteGuideStep2() const = 0;
  virtual QString macOSAutomaticPasteGuideStep3() const = 0;
  virtual QString macOSAutomaticPasteGuideStep4() const = 0;
  virtual QString macOSAutomaticPasteRefreshStatus() const = 0;
  virtual QString macOSAutomaticPasteOpenAccessibility() const = 0;
  virtual QString macOSAutomaticPasteOpenInputMonitoring() const = 0;
  virtual QString macOSAutomaticPasteRequestPermissions() const = 0;
  virtual QString macOSAutomaticPasteDialogTitle() const = 0;
  virtual QString macOSAutomaticPasteDialogMessage() const = 0;
  virtual QString macOSAutomaticPasteDialogNotNow() const = 0;
  virtual QString macOSAutomaticPasteDialogGrant() const = 0;
  virtual QString macOSAutomaticPasteEnableWhenReady() const = 0;
  virtual QString macOSAutomaticPasteSettingsGrantHint() const = 0;
  virtual QString macOSAutomaticPasteNotReadyHint() const = 0;
  virtual QString reportAiDialogTitle() const = 0;
  virtual QString reportAiDialogCategoryLabel() const = 0;
  virtual QString reportAiCategoryHarmful() const = 0;
  virtual QString reportAiCategoryOffensive() const = 0;
  virtual QString reportAiCategorySexual() const = 0;
  virtual QString reportAiCategoryIllegal() const = 0;
  virtual QString reportAiCategoryMisleading() const = 0;
  virtual QString reportAiCategoryPrivacy() const = 0;
  virtual QString reportAiCategoryOther() const = 0;
  virtual QString reportAiDialogContentLabel() const = 0;
  virtual QString reportAiDialogContentHint() const = 0;
  virtual QString reportAiDialogDescriptionLabel() const = 0;
  virtual QString reportAiDialogDescriptionHint() const = 0;
  virtual QString reportAiDialogSubmit() const = 0;
  virtual QString reportAiDialogSubmitting() const = 0;
  virtual QString reportAiDialogValidation() const = 0;
  virtual QString reportAiSubmitted() const = 0;
  virtual QString reportAiFailed() const = 0;

  // Custom hotkeys screen
  virtual QString customHotkeysTooltipCreateNewHotkey() const = 0;
  virtual QString customHotkeysStatsTitle() const = 0;
  virtual QString customHotkeysTooltipRefresh() const = 0;
  virtual QString customHotkeysStatTotalCustom() const = 0;
  virtual QString customHotkeysStatActive() const = 0;
  virtual QString customHotkeysStatInactive() const = 0;
  virtual QString customHotkeysStatDefault() const = 0;
  virtual QString customHotkeysDefaultSectionTitle() const = 0;
  virtual QString customHotkeysDefaultSectionSubtitle() const = 0;
  virtual QString customHotkeysCreateNew() const = 0;
  virtual QString customHotkeysEmptyTitle() const = 0;
  virtual QString customHotkeysEmptySubtitle() const = 0;
  virtual QString customHotkeysEmptyCta() const = 0;
  virtual QString customHotkeysTooltipEdit() const = 0;
  virtual QString customHotkeysTooltipDelete() const = 0;
  virtual QString customHotkeysTooltipActivate() const = 0;
  virtual QString customHotkeysTooltipDeactivate() const = 0;
  virtual QString customHotkeysFieldKeyComboLabel() const = 0;
  virtual QString customHotkeysFieldKeyComboHint() const = 0;
  virtual QString customHotkeysKeyComboClear() const = 0;
  virtual QString customHotkeysRecordStart() const = 0;
  virtual QString customHotkeysRecordStop() const = 0;
  virtual QString customHotkeysRecordPrompt() const = 0;
  virtual QString customHotkeysFieldActionTypeLabel() const = 0;
  virtual QString customHotkeysActionTypeCustomPrompt() const = 0;
  virtual QString customHotkeysActionTypeTransformText() const = 0;
  virtual QString customHotkeysActionTypeGenerateText() const = 0;
  virtual QString customHotkeysActionTypeTranslate() const = 0;
  virtual QString customHotkeysFieldPromptTemplateLabel() const = 0;
  virtual QString customHotkeysFieldPromptTemplateHint(const QString& token) const = 0;
  virtual QString customHotkeysTemplateVariablesTitle() const = 0;
  virtual QString customHotkeysTemplateVariablesBody(const QString& token) const = 0;
  virtual QString customHotkeysActionCreate() const = 0;
  virtual QString customHotkeysActionUpdate() const = 0;
  virtual QString customHotkeysErrorEnterName() const = 0;
  virtual QString customHotkeysErrorRecordKeyCombo() const = 0;
  virtual QString customHotkeysErrorKeyComboIncomplete() const = 0;
  virtual QString customHotkeysErrorEnterPrompt() const = 0;
  virtual QString customHotkeysErrorInvalidPlaceholder(const QVariant& found, const QString& token) const = 0;
  virtual QString customHotkeysErrorMustIncludeDash(const QString& token) const = 0;
  virtual QString customHotkeysToastCreated() const = 0;
  virtual QString customHotkeysToastUpdated() const = 0;

  // Sign-in, sign-up and password screens
  virtual QString authSignInTitle() const = 0;
  virtual QString authCompactAiWorkspace() const = 0;
  virtual QString authWelcomeBack() const = 0;
  virtual QString authSignInSubtitle() const = 0;
  virtual QString authEmailLabel() const = 0;
  virtual QString authPasswordLabel() const = 0;
  virtual QString authSignInButton() const = 0;
  virtual QString authSigningIn() const = 0;
  virtual QString authOrContinueWith() const = 0;
  virtual QString authSignInFeatureHint() const = 0;
  virtual QString authNoAccountPrompt() const = 0;
  virtual QString authSignUpForFree() const = 0;
  virtual QString authServiceUnavailable() const = 0;
  virtual QString authInvalidCredentials() const = 0;
  virtual QString authTwoFactorTokenMissing() const = 0;
  virtual QString authSignInFailed(const QString& error) const = 0;
  virtual QString authTwoFactorTitle() const = 0;
  virtual QString authInvalidTwoFactorCode() const = 0;
  virtual QString authSignUpTitle() const = 0;
  virtual QString authJoinScrivo() const = 0;
  virtual QString authPasswordRequirementsTitle() const = 0;
  virtual QString authPasswordRuleMinLength() const = 0;
  virtual QString authPasswordRuleLetter() const = 0;
  virtual QString authPasswordRuleNumber() const = 0;
  virtual QString authPasswordRuleSpecial() const = 0;
  virtual QString authPasswordComplexity(const QString& strength) const = 0;
  virtual QString authPasswordStrengthWeak() const = 0;
  virtual QString authPasswordStrengthFair() const = 0;
  virtual QString authPasswordStrengthGood() const = 0;
  virtual QString authPasswordStrengthStrong() const = 0;
  virtual QString authConfirmPasswordLabel() const = 0;
  virtual QString authCreateAccountButton() const = 0;
  virtual QString authCreatingAccount() const = 0;
  virtual QString authOr() const = 0;
  virtual QString authAlreadyHaveAccount() const = 0;
  virtual QString authSignInLink() const = 0;
  virtual QString authEmailRequired() const = 0;
  virtual QString authEmailInvalid() const = 0;
  virtual QString authPasswordRequired() const = 0;
  virtual QString authPasswordMinLength() const = 0;
  virtual QString authPasswordNeedsLetter() const = 0;
  virtual QString authPasswordNeedsNumber() const = 0;
  virtual QString authPasswordNeedsSpecial() const = 0;
  virtual QString authPasswordsDoNotMatch() const = 0;
  virtual QString authRequired() const = 0;
  virtual QString authAccountCreationFailed() const = 0;
  virtual QString authSignUpFailed(const QString& error) const = 0;
  virtual QString authContinueWithProvider(const QString& provider) const = 0;
  virtual QString authContinueProviderShort(const QString& provider) const = 0;
  virtual QString authSignUpWithProvider(const QString& provider) const = 0;
  virtual QString authSignUpProviderShort(const QString& provider) const = 0;
  virtual QString authConnectingToProvider(const QString& provider) const = 0;
  virtual QString authConnecting() const = 0;
  virtual QString authSocialLoginFailed(const QVariant& provider) const = 0;
  virtual QString authSocialLoginError(const QVariant& provider, const QString& error) const = 0;

  // Account screen
  virtual QString userMgmtProfileInformation() const = 0;
  virtual QString userMgmtYourProfile() const = 0;
  virtual QString userMgmtFirstName() const = 0;
  virtual QString userMgmtLastName() const = 0;
  virtual QString userMgmtEmailAddress() const = 0;
  virtual QString userMgmtUpdateProfile() const = 0;
  virtual QString userMgmtChangePhoto() const = 0;
  virtual QString userMgmtProfileUpdatedSuccess() const = 0;
  virtual QString userMgmtProfileUpdatedFailed() const = 0;
  virtual QString userMgmtProfileUpdatedFailedWithError(const QString& error) const = 0;
  virtual QString userMgmtImageSizeLimit() const = 0;
  virtual QString userMgmtPhotoUpdatedSuccess() const = 0;
  virtual QString userMgmtPhotoUpdatedFailed() const = 0;
  virtual QString userMgmtImageSelectFailedWithError(const QString& error) const = 0;
  virtual QString userMgmtAccountInformation() const = 0;
  virtual QString userMgmtEmailNotVerifiedMessage() const = 0;
  virtual QString userMgmtVerify() const = 0;
  virtual QString userMgmtResendCode() const = 0;
  virtual QString userMgmtVerificationCodeSent() const = 0;
  virtual QString userMgmtFailedResendVerificationCode() const = 0;
  virtual QString userMgmtUserId() const = 0;
  virtual QString userMgmtEmailVerified() const = 0;
  virtual QString userMgmtYes() const = 0;
  virtual QString userMgmtNo() const = 0;
  virtual QString userMgmtAccountCreated() const = 0;
  virtual QString userMgmtLastLogin() const = 0;
  virtual QString userMgmtNotAvailable() const = 0;
  virtual QString userMgmtSecuritySettings() const = 0;
  virtual QString userMgmtCurrentPassword() const = 0;
  virtual QString userMgmtNewPassword() const = 0;
  virtual QString userMgmtConfirmNewPassword() const = 0;
  virtual QString userMgmtChangePassword() const = 0;
  virtual QString userMgmtPasswordsDoNotMatch() const = 0;
  virtual QString userMgmtPasswordChangedSuccess() const = 0;
  virtual QString userMgmtPasswordChangedFailedWithError(const QString& error) const = 0;
  virtual QString userMgmtEnable2fa() const = 0;
  virtual QString userMgmtDisable2fa() const = 0;
  virtual QString userMgmtScanQrCode() const = 0;
  virtual QString userMgmtManualKey(const QString& key) const = 0;
  virtual QString userMgmtEnter6DigitCode() const = 0;
  virtual QString userMgmt2faEnabledSuccess() const = 0;
  virtual QString userMgmt2faEnabledFailed() const = 0;
  virtual QString userMgmtInvalidSetupResponse() const = 0;
  virtual QString userMgmt2faSetupFailedWithError(const QString& error) const = 0;
  virtual QString userMgmtCode6Digit() const = 0;
  virtual QString userMgmtDisable() const = 0;
  virtual QString userMgmt2faDisabledSuccess() const = 0;
  virtual QString userMgmt2faDisabledFailed() const = 0;
  virtual QString userMgmtUsageStatistics() const = 0;
  virtual QString userMgmtCustomHotkeys() const = 0;
  virtual QString userMgmtAccountAge() const = 0;
  virtual QString userMgmtDays(int count) const = 0;
  virtual QString userMgmtMonths(int count) const = 0;
  virtual QString userMgmtYears(int count) const = 0;
  virtual QString userMgmtViewDetailedAnalytics() const = 0;
  virtual QString userMgmtAccountActions() const = 0;
  virtual QString userMgmtExportAccountData() const = 0;
  virtual QString userMgmtExportAccountDataSubtitle() const = 0;
  virtual QString userMgmtAccountDataCopied() const = 0;
  virtual QString userMgmtExportDataFailedWithError(const QString& error) const = 0;
  virtual QString userMgmtContactSupport() const = 0;
  virtual QString userMgmtContactSupportSubtitle() const = 0;
  virtual QString userMgmtSupportEmailCopied(const QString& email) const = 0;
  virtual QString userMgmtDeleteAccount() const = 0;
  virtual QString userMgmtDeleteAccountSubtitle() const = 0;
  virtual QString userMgmtDeleteAccountConfirmMessage() const = 0;
  virtual QString userMgmtConfirmPassword() const = 0;
  virtual QString userMgmtDeleteAccount2faCode() const = 0;
  virtual QString userMgmtDelete() const = 0;
  virtual QString userMgmtDeleteAccountSsoConfirmMessage(const QString& provider) const = 0;
  virtual QString userMgmtDeleteAccountSsoContinue(const QString& provider) const = 0;
  virtual QString userMgmtAccountDeletedSuccess() const = 0;
  virtual QString userMgmtAccountDeletedFailed() const = 0;
  virtual QString userMgmtAccountDeletedFailedWithError(const QString& error) const = 0;
  virtual QString userMgmtDeleteAccountSsoVerificationFailed() const = 0;

  // Usage analytics and the activity log
  virtual QString analyticsRefreshTooltip() const = 0;
  virtual QString analyticsExportTooltip() const = 0;
  virtual QString analyticsTabOverview() const = 0;
  virtual QString analyticsTabHotkeys() const = 0;
  virtual QString analyticsTabUsageTrends() const = 0;
  virtual QString analyticsTabInsights() const = 0;
  virtual QString analyticsTimePeriodLabel() const = 0;
  virtual QString analyticsToday() const = 0;
  virtual QString analyticsLast7Days() const = 0;
  virtual QString analyticsLast30Days() const = 0;
  virtual QString analyticsLast90Days() const = 0;
  virtual QString analyticsAllTime() const = 0;
  virtual QString analyticsLoadFailed(const QString& error) const = 0;
  virtual QString analyticsMetricTotalQueries() const = 0;
  virtual QString analyticsMetricSuccessRate() const = 0;
  virtual QString analyticsMetricAvgResponseTime() const = 0;
  virtual QString analyticsMetricFailedQueries() const = 0;
  virtual QString analyticsUsageOverTime() const = 0;
  virtual QString analyticsDailyUsageTrend() const = 0;
  virtual QString analyticsNoTrendDataForPeriod() const = 0;
  virtual QString analyticsHourlyUsagePattern() const = 0;
  virtual QString analyticsHotkeyPerformance() const = 0;
  virtual QString analyticsTopHotkeys() const = 0;
  virtual QString analyticsUsesSuffix() const = 0;
  virtual QString analyticsNoActivityForPeriod() const = 0;
  virtual QString analyticsDefaultLabel() const = 0;
  virtual QString analyticsCustomLabel() const = 0;
  virtual QString analyticsDetailedStatistics() const = 0;
  virtual QString analyticsColumnHotkey() const = 0;
  virtual QString analyticsColumnUsage() const = 0;
  virtual QString analyticsColumnSuccessRate() const = 0;
  virtual QString analyticsColumnAvgTime() const = 0;
  virtual QString analyticsNoHotkeyUsageForPeriod() const = 0;
  virtual QString analyticsRecentActivity() const = 0;
  virtual QString analyticsViewAllActivity() const = 0;
  virtual QString analyticsNoRecentActivity() const = 0;
  virtual QString analyticsUsedTransformation(const QString& name) const = 0;
  virtual QString analyticsUnknownTime() const = 0;
  virtual QString analyticsHistoryTitle() const = 0;
  virtual QString analyticsHistoryRequest() const = 0;
  virtual QString analyticsHistoryResponse() const = 0;
  virtual QString analyticsHistoryCopyRequest() const = 0;
  virtual QString analyticsHistoryCopyResponse() const = 0;
  virtual QString analyticsHistoryCopiedToClipboard() const = 0;
  virtual QString analyticsWeeklyComparison() const = 0;
  virtual QString analyticsThisPeriod() const = 0;
  virtual QString analyticsPreviousPeriod() const = 0;
  virtual QString analyticsTotalCount(int count) const = 0;
  virtual QString analyticsBestDay() const = 0;
  virtual QString analyticsMostUsed() const = 0;
  virtual QString analyticsUsesCount(int count) const = 0;
  virtual QString analyticsNoData() const = 0;
  virtual QString analyticsNotAvailable() const = 0;
  virtual QString analyticsProductivityMetrics() const = 0;
  virtual QString analyticsTotalTokens() const = 0;
  virtual QString analyticsForThisPeriod() const = 0;
  virtual QString analyticsTotalCost() const = 0;
  virtual QString analyticsEstimatedSpend() const = 0;
  virtual QString analyticsAvgResponse() const = 0;
  virtual QString analyticsSuccessfulQueries() const = 0;
  virtual QString analyticsQueriesPerDay() const = 0;
  virtual QString analyticsAverage() const = 0;
  virtual QString analyticsAiGeneratedInsights() const = 0;
  virtual QString analyticsPeakUsageTime() const = 0;
  virtual QString analyticsPeakUsageTimeDesc(const QString& hour) const = 0;
  virtual QString analyticsFavoriteFeature() const = 0;
  virtual QString analyticsFavoriteFeatureDesc(const QString& name) const = 0;
  virtual QString analyticsCurrentSuccessRateDesc(const QString& rate) const = 0;
  virtual QString analyticsResponseTime() const = 0;
  virtual QString analyticsAverageResponseTimeDesc(const QString& time) const = 0;
  virtual QString analyticsNoInsightsForPeriod() const = 0;
  virtual QString analyticsRecommendations() const = 0;
  virtual QString analyticsRecommendationImproveSuccessRateTitle() const = 0;
  virtual QString analyticsRecommendationImproveSuccessRateDesc() const = 0;
  virtual QString analyticsRecommendationViewTips() const = 0;
  virtual QString analyticsRecommendationReduceResponseTimeTitle() const = 0;
  virtual QString analyticsRecommendationReduceResponseTimeDesc() const = 0;
  virtual QString analyticsRecommendationLearnMore() const = 0;
  virtual QString analyticsRecommendationKeepItUpTitle() const = 0;
  virtual QString analyticsRecommendationKeepItUpDesc() const = 0;
  virtual QString analyticsRecommendationCreateHotkey() const = 0;
  virtual QString analyticsActionNotAvailable() const = 0;
  virtual QString analyticsImproveSuccessRateDialogTitle() const = 0;
  virtual QString analyticsImproveSuccessRateDialogIntro() const = 0;
  virtual QString analyticsImproveSuccessRateTip1() const = 0;
  virtual QString analyticsImproveSuccessRateTip2() const = 0;
  virtual QString analyticsImproveSuccessRateTip3(const QString& shortcut) const = 0;
  virtual QString analyticsGotIt() const = 0;
  virtual QString analyticsReduceResponseTimeDialogTitle() const = 0;
  virtual QString analyticsReduceResponseTimeDialogIntro() const = 0;
  virtual QString analyticsReduceResponseTimeTip1() const = 0;
  virtual QString analyticsReduceResponseTimeTip2() const = 0;
  virtual QString analyticsReduceResponseTimeTip3() const = 0;
  virtual QString analyticsClose() const = 0;
  virtual QString analyticsCsvHeaderMetric() const = 0;
  virtual QString analyticsCsvHeaderValue() const = 0;
  virtual QString analyticsCsvHeaderPeriod() const = 0;
  virtual QString analyticsCsvTopTransformations() const = 0;
  virtual QString analyticsCopiedCsv() const = 0;
  virtual QString analyticsExportFailed(const QString& error) const = 0;

  // Language names and help texts
  virtual QString languageTitle() const = 0;
  virtual QString languageSystem() const = 0;
  virtual QString languageEnglish() const = 0;
  virtual QString languageFrench() const = 0;
  virtual QString languageArabic() const = 0;
  virtual QString languageSpanish() const = 0;
  virtual QString languageGerman() const = 0;
  virtual QString languageRussian() const = 0;
  virtual QString languageChinese() const = 0;
  virtual QString languageJapanese() const = 0;
  virtual QString helpQuickStartTitle() const = 0;
  virtual QString helpQuickStartLine1() const = 0;
  virtual QString helpQuickStartLine2() const = 0;
  virtual QString helpQuickStartLine3() const = 0;
  virtual QString helpTroubleshootingTitle() const = 0;
  virtual QString helpTroubleshootingLine1() const = 0;
  virtual QString helpTroubleshootingLine2() const = 0;
  virtual QString helpTroubleshootingLine3() const = 0;
 protected:
  // The text form of an argument of any type.
  static QString textForm(const QVariant& value);
};

class AppLocalizationsDelegate {
 public:
  // Whether the locale's language code, after deprecated subtags are replaced, has a table.
  bool isSupported(const LocaleCode& locale) const;
  bool isSupported(const QLocale& locale) const { return isSupported(LocaleCode::fromQLocale(locale)); }
  // Already finished when returned: the table of lookupAppLocalizations, or its error.
  QFuture<std::shared_ptr<AppLocalizations>> load(const LocaleCode& locale) const;
  QFuture<std::shared_ptr<AppLocalizations>> load(const QLocale& locale) const {
    return load(LocaleCode::fromQLocale(locale));
  }
  // The tables hold no state, so a rebuild with the same locale never needs a new one.
  bool shouldReload(const AppLocalizationsDelegate& old) const;
};

// A new table for the locale's language; script and country play no part. Throws LocalizationError
// when the language has no table.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const LocaleCode& locale);
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale);
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& languageCode,
                                                         const QString& scriptCode = {},
                                                         const QString& countryCode = {});

}  // namespace scrivo
