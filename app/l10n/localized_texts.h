#pragma once
// QML face of one message table: every getter is a constant property and every method an invokable of
// the same name. The bridge hands out a new object on each language change, so bindings that read
// through it re-evaluate.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "l10n/app_localizations.h"

namespace scrivo {

class LocalizedTexts : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString appName READ appName CONSTANT)
  Q_PROPERTY(QString appDescription READ appDescription CONSTANT)
  Q_PROPERTY(QString trayRewrite READ trayRewrite CONSTANT)
  Q_PROPERTY(QString trayReply READ trayReply CONSTANT)
  Q_PROPERTY(QString trayReplyNegative READ trayReplyNegative CONSTANT)
  Q_PROPERTY(QString traySummarize READ traySummarize CONSTANT)
  Q_PROPERTY(QString trayExplain READ trayExplain CONSTANT)
  Q_PROPERTY(QString traySettings READ traySettings CONSTANT)
  Q_PROPERTY(QString traySignOut READ traySignOut CONSTANT)
  Q_PROPERTY(QString trayQuit READ trayQuit CONSTANT)
  Q_PROPERTY(QString user READ user CONSTANT)
  Q_PROPERTY(QString titleBarSettingsTooltip READ titleBarSettingsTooltip CONSTANT)
  Q_PROPERTY(QString titleBarSignOutTooltip READ titleBarSignOutTooltip CONSTANT)
  Q_PROPERTY(QString quickActions READ quickActions CONSTANT)
  Q_PROPERTY(QString openSettings READ openSettings CONSTANT)
  Q_PROPERTY(QString retryHotkeyRegistration READ retryHotkeyRegistration CONSTANT)
  Q_PROPERTY(QString hotkeyRewriteText READ hotkeyRewriteText CONSTANT)
  Q_PROPERTY(QString hotkeyRewriteTextDesc READ hotkeyRewriteTextDesc CONSTANT)
  Q_PROPERTY(QString hotkeyEmailReply READ hotkeyEmailReply CONSTANT)
  Q_PROPERTY(QString hotkeyEmailReplyDesc READ hotkeyEmailReplyDesc CONSTANT)
  Q_PROPERTY(QString hotkeyEmailReplyNegative READ hotkeyEmailReplyNegative CONSTANT)
  Q_PROPERTY(QString hotkeyEmailReplyNegativeDesc READ hotkeyEmailReplyNegativeDesc CONSTANT)
  Q_PROPERTY(QString hotkeySummarize READ hotkeySummarize CONSTANT)
  Q_PROPERTY(QString hotkeySummarizeDesc READ hotkeySummarizeDesc CONSTANT)
  Q_PROPERTY(QString hotkeyExplainSimply READ hotkeyExplainSimply CONSTANT)
  Q_PROPERTY(QString hotkeyExplainSimplyDesc READ hotkeyExplainSimplyDesc CONSTANT)
  Q_PROPERTY(QString customHotkeysYourSectionTitle READ customHotkeysYourSectionTitle CONSTANT)
  Q_PROPERTY(QString statusInitializing READ statusInitializing CONSTANT)
  Q_PROPERTY(QString statusPleaseSignIn READ statusPleaseSignIn CONSTANT)
  Q_PROPERTY(QString statusGlobalHotkeysActive READ statusGlobalHotkeysActive CONSTANT)
  Q_PROPERTY(QString statusServiceNotAvailable READ statusServiceNotAvailable CONSTANT)
  Q_PROPERTY(QString statusHotkeysNotRegistered READ statusHotkeysNotRegistered CONSTANT)
  Q_PROPERTY(QString statusNoActiveCustomHotkeys READ statusNoActiveCustomHotkeys CONSTANT)
  Q_PROPERTY(QString statusSignInToRegister READ statusSignInToRegister CONSTANT)
  Q_PROPERTY(QString statusProcessing READ statusProcessing CONSTANT)
  Q_PROPERTY(QString statusDone READ statusDone CONSTANT)
  Q_PROPERTY(QString statusError READ statusError CONSTANT)
  Q_PROPERTY(QString statusStarting READ statusStarting CONSTANT)
  Q_PROPERTY(QString statusCopyingSelection READ statusCopyingSelection CONSTANT)
  Q_PROPERTY(QString statusNoTextSelected READ statusNoTextSelected CONSTANT)
  Q_PROPERTY(QString statusProcessingWithAI READ statusProcessingWithAI CONSTANT)
  Q_PROPERTY(QString statusTransformationFailed READ statusTransformationFailed CONSTANT)
  Q_PROPERTY(QString statusEmptyResponse READ statusEmptyResponse CONSTANT)
  Q_PROPERTY(QString statusPastingResult READ statusPastingResult CONSTANT)
  Q_PROPERTY(QString statusTransformationCompleted READ statusTransformationCompleted CONSTANT)
  Q_PROPERTY(QString statusCustomHotkeyCompleted READ statusCustomHotkeyCompleted CONSTANT)
  Q_PROPERTY(QString statusPasteFailedClipboard READ statusPasteFailedClipboard CONSTANT)
  Q_PROPERTY(QString closeConfirmTitle READ closeConfirmTitle CONSTANT)
  Q_PROPERTY(QString closeConfirmMessage READ closeConfirmMessage CONSTANT)
  Q_PROPERTY(QString cancel READ cancel CONSTANT)
  Q_PROPERTY(QString closeTooltip READ closeTooltip CONSTANT)
  Q_PROPERTY(QString signOutDialogTitle READ signOutDialogTitle CONSTANT)
  Q_PROPERTY(QString signOutDialogMessage READ signOutDialogMessage CONSTANT)
  Q_PROPERTY(QString signOutDialogConfirm READ signOutDialogConfirm CONSTANT)
  Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
  Q_PROPERTY(QString serverSideProcessing READ serverSideProcessing CONSTANT)
  Q_PROPERTY(QString sectionAccount READ sectionAccount CONSTANT)
  Q_PROPERTY(QString sectionFeatures READ sectionFeatures CONSTANT)
  Q_PROPERTY(QString sectionSystem READ sectionSystem CONSTANT)
  Q_PROPERTY(QString sectionHelp READ sectionHelp CONSTANT)
  Q_PROPERTY(QString infoAccountEmail READ infoAccountEmail CONSTANT)
  Q_PROPERTY(QString tileUserManagement READ tileUserManagement CONSTANT)
  Q_PROPERTY(QString tileUserManagementSubtitle READ tileUserManagementSubtitle CONSTANT)
  Q_PROPERTY(QString tileSignOut READ tileSignOut CONSTANT)
  Q_PROPERTY(QString tileSignOutSubtitle READ tileSignOutSubtitle CONSTANT)
  Q_PROPERTY(QString tileAnalyticsDashboard READ tileAnalyticsDashboard CONSTANT)
  Q_PROPERTY(QString tileAnalyticsDashboardSubtitle READ tileAnalyticsDashboardSubtitle CONSTANT)
  Q_PROPERTY(QString tileSoundSettings READ tileSoundSettings CONSTANT)
  Q_PROPERTY(QString tileSoundSettingsSubtitle READ tileSoundSettingsSubtitle CONSTANT)
  Q_PROPERTY(QString tileEmailReplyStyle READ tileEmailReplyStyle CONSTANT)
  Q_PROPERTY(QString tileEmailReplyStyleSubtitle READ tileEmailReplyStyleSubtitle CONSTANT)
  Q_PROPERTY(QString tileThemeSettings READ tileThemeSettings CONSTANT)
  Q_PROPERTY(QString tileThemeSettingsSubtitle READ tileThemeSettingsSubtitle CONSTANT)
  Q_PROPERTY(QString tileStartupSettings READ tileStartupSettings CONSTANT)
  Q_PROPERTY(QString tileStartupSettingsSubtitle READ tileStartupSettingsSubtitle CONSTANT)
  Q_PROPERTY(QString tileCustomHotkeys READ tileCustomHotkeys CONSTANT)
  Q_PROPERTY(QString tileCustomHotkeysSubtitle READ tileCustomHotkeysSubtitle CONSTANT)
  Q_PROPERTY(QString tileReportAiContent READ tileReportAiContent CONSTANT)
  Q_PROPERTY(QString tileReportAiContentSubtitle READ tileReportAiContentSubtitle CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteSettingsTitle READ macOSAutomaticPasteSettingsTitle CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteSettingsSubtitle READ macOSAutomaticPasteSettingsSubtitle CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPastePermissionAccessibility READ macOSAutomaticPastePermissionAccessibility CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPastePermissionInputMonitoring READ macOSAutomaticPastePermissionInputMonitoring CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteStatusGranted READ macOSAutomaticPasteStatusGranted CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteStatusRequired READ macOSAutomaticPasteStatusRequired CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteGuideTitle READ macOSAutomaticPasteGuideTitle CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteGuideIntro READ macOSAutomaticPasteGuideIntro CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteGuideStep1 READ macOSAutomaticPasteGuideStep1 CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteGuideStep2 READ macOSAutomaticPasteGuideStep2 CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteGuideStep3 READ macOSAutomaticPasteGuideStep3 CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteGuideStep4 READ macOSAutomaticPasteGuideStep4 CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteRefreshStatus READ macOSAutomaticPasteRefreshStatus CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteOpenAccessibility READ macOSAutomaticPasteOpenAccessibility CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteOpenInputMonitoring READ macOSAutomaticPasteOpenInputMonitoring CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteRequestPermissions READ macOSAutomaticPasteRequestPermissions CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteDialogTitle READ macOSAutomaticPasteDialogTitle CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteDialogMessage READ macOSAutomaticPasteDialogMessage CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteDialogNotNow READ macOSAutomaticPasteDialogNotNow CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteDialogGrant READ macOSAutomaticPasteDialogGrant CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteEnableWhenReady READ macOSAutomaticPasteEnableWhenReady CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteSettingsGrantHint READ macOSAutomaticPasteSettingsGrantHint CONSTANT)
  Q_PROPERTY(QString macOSAutomaticPasteNotReadyHint READ macOSAutomaticPasteNotReadyHint CONSTANT)
  Q_PROPERTY(QString reportAiDialogTitle READ reportAiDialogTitle CONSTANT)
  Q_PROPERTY(QString reportAiDialogCategoryLabel READ reportAiDialogCategoryLabel CONSTANT)
  Q_PROPERTY(QString reportAiCategoryHarmful READ reportAiCategoryHarmful CONSTANT)
  Q_PROPERTY(QString reportAiCategoryOffensive READ reportAiCategoryOffensive CONSTANT)
  Q_PROPERTY(QString reportAiCategorySexual READ reportAiCategorySexual CONSTANT)
  Q_PROPERTY(QString reportAiCategoryIllegal READ reportAiCategoryIllegal CONSTANT)
  Q_PROPERTY(QString reportAiCategoryMisleading READ reportAiCategoryMisleading CONSTANT)
  Q_PROPERTY(QString reportAiCategoryPrivacy READ reportAiCategoryPrivacy CONSTANT)
  Q_PROPERTY(QString reportAiCategoryOther READ reportAiCategoryOther CONSTANT)
  Q_PROPERTY(QString reportAiDialogContentLabel READ reportAiDialogContentLabel CONSTANT)
  Q_PROPERTY(QString reportAiDialogContentHint READ reportAiDialogContentHint CONSTANT)
  Q_PROPERTY(QString reportAiDialogDescriptionLabel READ reportAiDialogDescriptionLabel CONSTANT)
  Q_PROPERTY(QString reportAiDialogDescriptionHint READ reportAiDialogDescriptionHint CONSTANT)
  Q_PROPERTY(QString reportAiDialogSubmit READ reportAiDialogSubmit CONSTANT)
  Q_PROPERTY(QString reportAiDialogSubmitting READ reportAiDialogSubmitting CONSTANT)
  Q_PROPERTY(QString reportAiDialogValidation READ reportAiDialogValidation CONSTANT)
  Q_PROPERTY(QString reportAiSubmitted READ reportAiSubmitted CONSTANT)
  Q_PROPERTY(QString reportAiFailed READ reportAiFailed CONSTANT)
  Q_PROPERTY(QString customHotkeysTooltipCreateNewHotkey READ customHotkeysTooltipCreateNewHotkey CONSTANT)
  Q_PROPERTY(QString customHotkeysStatsTitle READ customHotkeysStatsTitle CONSTANT)
  Q_PROPERTY(QString customHotkeysTooltipRefresh READ customHotkeysTooltipRefresh CONSTANT)
  Q_PROPERTY(QString customHotkeysStatTotalCustom READ customHotkeysStatTotalCustom CONSTANT)
  Q_PROPERTY(QString customHotkeysStatActive READ customHotkeysStatActive CONSTANT)
  Q_PROPERTY(QString customHotkeysStatInactive READ customHotkeysStatInactive CONSTANT)
  Q_PROPERTY(QString customHotkeysStatDefault READ customHotkeysStatDefault CONSTANT)
  Q_PROPERTY(QString customHotkeysDefaultSectionTitle READ customHotkeysDefaultSectionTitle CONSTANT)
  Q_PROPERTY(QString customHotkeysDefaultSectionSubtitle READ customHotkeysDefaultSectionSubtitle CONSTANT)
  Q_PROPERTY(QString customHotkeysCreateNew READ customHotkeysCreateNew CONSTANT)
  Q_PROPERTY(QString customHotkeysEmptyTitle READ customHotkeysEmptyTitle CONSTANT)
  Q_PROPERTY(QString customHotkeysEmptySubtitle READ customHotkeysEmptySubtitle CONSTANT)
  Q_PROPERTY(QString customHotkeysEmptyCta READ customHotkeysEmptyCta CONSTANT)
  Q_PROPERTY(QString customHotkeysTooltipEdit READ customHotkeysTooltipEdit CONSTANT)
  Q_PROPERTY(QString customHotkeysTooltipDelete READ customHotkeysTooltipDelete CONSTANT)
  Q_PROPERTY(QString customHotkeysTooltipActivate READ customHotkeysTooltipActivate CONSTANT)
  Q_PROPERTY(QString customHotkeysTooltipDeactivate READ customHotkeysTooltipDeactivate CONSTANT)
  Q_PROPERTY(QString customHotkeysFieldKeyComboLabel READ customHotkeysFieldKeyComboLabel CONSTANT)
  Q_PROPERTY(QString customHotkeysFieldKeyComboHint READ customHotkeysFieldKeyComboHint CONSTANT)
  Q_PROPERTY(QString customHotkeysKeyComboClear READ customHotkeysKeyComboClear CONSTANT)
  Q_PROPERTY(QString customHotkeysRecordStart READ customHotkeysRecordStart CONSTANT)
  Q_PROPERTY(QString customHotkeysRecordStop READ customHotkeysRecordStop CONSTANT)
  Q_PROPERTY(QString customHotkeysRecordPrompt READ customHotkeysRecordPrompt CONSTANT)
  Q_PROPERTY(QString customHotkeysFieldActionTypeLabel READ customHotkeysFieldActionTypeLabel CONSTANT)
  Q_PROPERTY(QString customHotkeysActionTypeCustomPrompt READ customHotkeysActionTypeCustomPrompt CONSTANT)
  Q_PROPERTY(QString customHotkeysActionTypeTransformText READ customHotkeysActionTypeTransformText CONSTANT)
  Q_PROPERTY(QString customHotkeysActionTypeGenerateText READ customHotkeysActionTypeGenerateText CONSTANT)
  Q_PROPERTY(QString customHotkeysActionTypeTranslate READ customHotkeysActionTypeTranslate CONSTANT)
  Q_PROPERTY(QString customHotkeysFieldPromptTemplateLabel READ customHotkeysFieldPromptTemplateLabel CONSTANT)
  Q_PROPERTY(QString customHotkeysTemplateVariablesTitle READ customHotkeysTemplateVariablesTitle CONSTANT)
  Q_PROPERTY(QString customHotkeysActionCreate READ customHotkeysActionCreate CONSTANT)
  Q_PROPERTY(QString customHotkeysActionUpdate READ customHotkeysActionUpdate CONSTANT)
  Q_PROPERTY(QString customHotkeysErrorEnterName READ customHotkeysErrorEnterName CONSTANT)
  Q_PROPERTY(QString customHotkeysErrorRecordKeyCombo READ customHotkeysErrorRecordKeyCombo CONSTANT)
  Q_PROPERTY(QString customHotkeysErrorKeyComboIncomplete READ customHotkeysErrorKeyComboIncomplete CONSTANT)
  Q_PROPERTY(QString customHotkeysErrorEnterPrompt READ customHotkeysErrorEnterPrompt CONSTANT)
  Q_PROPERTY(QString customHotkeysToastCreated READ customHotkeysToastCreated CONSTANT)
  Q_PROPERTY(QString customHotkeysToastUpdated READ customHotkeysToastUpdated CONSTANT)
  Q_PROPERTY(QString authSignInTitle READ authSignInTitle CONSTANT)
  Q_PROPERTY(QString authCompactAiWorkspace READ authCompactAiWorkspace CONSTANT)
  Q_PROPERTY(QString authWelcomeBack READ authWelcomeBack CONSTANT)
  Q_PROPERTY(QString authSignInSubtitle READ authSignInSubtitle CONSTANT)
  Q_PROPERTY(QString authEmailLabel READ authEmailLabel CONSTANT)
  Q_PROPERTY(QString authPasswordLabel READ authPasswordLabel CONSTANT)
  Q_PROPERTY(QString authSignInButton READ authSignInButton CONSTANT)
  Q_PROPERTY(QString authSigningIn READ authSigningIn CONSTANT)
  Q_PROPERTY(QString authOrContinueWith READ authOrContinueWith CONSTANT)
  Q_PROPERTY(QString authSignInFeatureHint READ authSignInFeatureHint CONSTANT)
  Q_PROPERTY(QString authNoAccountPrompt READ authNoAccountPrompt CONSTANT)
  Q_PROPERTY(QString authSignUpForFree READ authSignUpForFree CONSTANT)
  Q_PROPERTY(QString authServiceUnavailable READ authServiceUnavailable CONSTANT)
  Q_PROPERTY(QString authInvalidCredentials READ authInvalidCredentials CONSTANT)
  Q_PROPERTY(QString authTwoFactorTokenMissing READ authTwoFactorTokenMissing CONSTANT)
  Q_PROPERTY(QString authTwoFactorTitle READ authTwoFactorTitle CONSTANT)
  Q_PROPERTY(QString authInvalidTwoFactorCode READ authInvalidTwoFactorCode CONSTANT)
  Q_PROPERTY(QString authSignUpTitle READ authSignUpTitle CONSTANT)
  Q_PROPERTY(QString authJoinScrivo READ authJoinScrivo CONSTANT)
  Q_PROPERTY(QString authPasswordRequirementsTitle READ authPasswordRequirementsTitle CONSTANT)
  Q_PROPERTY(QString authPasswordRuleMinLength READ authPasswordRuleMinLength CONSTANT)
  Q_PROPERTY(QString authPasswordRuleLetter READ authPasswordRuleLetter CONSTANT)
  Q_PROPERTY(QString authPasswordRuleNumber READ authPasswordRuleNumber CONSTANT)
  Q_PROPERTY(QString authPasswordRuleSpecial READ authPasswordRuleSpecial CONSTANT)
  Q_PROPERTY(QString authPasswordStrengthWeak READ authPasswordStrengthWeak CONSTANT)
  Q_PROPERTY(QString authPasswordStrengthFair READ authPasswordStrengthFair CONSTANT)
  Q_PROPERTY(QString authPasswordStrengthGood READ authPasswordStrengthGood CONSTANT)
  Q_PROPERTY(QString authPasswordStrengthStrong READ authPasswordStrengthStrong CONSTANT)
  Q_PROPERTY(QString authConfirmPasswordLabel READ authConfirmPasswordLabel CONSTANT)
  Q_PROPERTY(QString authCreateAccountButton READ authCreateAccountButton CONSTANT)
  Q_PROPERTY(QString authCreatingAccount READ authCreatingAccount CONSTANT)
  Q_PROPERTY(QString authOr READ authOr CONSTANT)
  Q_PROPERTY(QString authAlreadyHaveAccount READ authAlreadyHaveAccount CONSTANT)
  Q_PROPERTY(QString authSignInLink READ authSignInLink CONSTANT)
  Q_PROPERTY(QString authEmailRequired READ authEmailRequired CONSTANT)
  Q_PROPERTY(QString authEmailInvalid READ authEmailInvalid CONSTANT)
  Q_PROPERTY(QString authPasswordRequired READ authPasswordRequired CONSTANT)
  Q_PROPERTY(QString authPasswordMinLength READ authPasswordMinLength CONSTANT)
  Q_PROPERTY(QString authPasswordNeedsLetter READ authPasswordNeedsLetter CONSTANT)
  Q_PROPERTY(QString authPasswordNeedsNumber READ authPasswordNeedsNumber CONSTANT)
  Q_PROPERTY(QString authPasswordNeedsSpecial READ authPasswordNeedsSpecial CONSTANT)
  Q_PROPERTY(QString authPasswordsDoNotMatch READ authPasswordsDoNotMatch CONSTANT)
  Q_PROPERTY(QString authRequired READ authRequired CONSTANT)
  Q_PROPERTY(QString authAccountCreationFailed READ authAccountCreationFailed CONSTANT)
  Q_PROPERTY(QString authConnecting READ authConnecting CONSTANT)
  Q_PROPERTY(QString userMgmtProfileInformation READ userMgmtProfileInformation CONSTANT)
  Q_PROPERTY(QString userMgmtYourProfile READ userMgmtYourProfile CONSTANT)
  Q_PROPERTY(QString userMgmtFirstName READ userMgmtFirstName CONSTANT)
  Q_PROPERTY(QString userMgmtLastName READ userMgmtLastName CONSTANT)
  Q_PROPERTY(QString userMgmtEmailAddress READ userMgmtEmailAddress CONSTANT)
  Q_PROPERTY(QString userMgmtUpdateProfile READ userMgmtUpdateProfile CONSTANT)
  Q_PROPERTY(QString userMgmtChangePhoto READ userMgmtChangePhoto CONSTANT)
  Q_PROPERTY(QString userMgmtProfileUpdatedSuccess READ userMgmtProfileUpdatedSuccess CONSTANT)
  Q_PROPERTY(QString userMgmtProfileUpdatedFailed READ userMgmtProfileUpdatedFailed CONSTANT)
  Q_PROPERTY(QString userMgmtImageSizeLimit READ userMgmtImageSizeLimit CONSTANT)
  Q_PROPERTY(QString userMgmtPhotoUpdatedSuccess READ userMgmtPhotoUpdatedSuccess CONSTANT)
  Q_PROPERTY(QString userMgmtPhotoUpdatedFailed READ userMgmtPhotoUpdatedFailed CONSTANT)
  Q_PROPERTY(QString userMgmtAccountInformation READ userMgmtAccountInformation CONSTANT)
  Q_PROPERTY(QString userMgmtEmailNotVerifiedMessage READ userMgmtEmailNotVerifiedMessage CONSTANT)
  Q_PROPERTY(QString userMgmtVerify READ userMgmtVerify CONSTANT)
  Q_PROPERTY(QString userMgmtResendCode READ userMgmtResendCode CONSTANT)
  Q_PROPERTY(QString userMgmtVerificationCodeSent READ userMgmtVerificationCodeSent CONSTANT)
  Q_PROPERTY(QString userMgmtFailedResendVerificationCode READ userMgmtFailedResendVerificationCode CONSTANT)
  Q_PROPERTY(QString userMgmtUserId READ userMgmtUserId CONSTANT)
  Q_PROPERTY(QString userMgmtEmailVerified READ userMgmtEmailVerified CONSTANT)
  Q_PROPERTY(QString userMgmtYes READ userMgmtYes CONSTANT)
  Q_PROPERTY(QString userMgmtNo READ userMgmtNo CONSTANT)
  Q_PROPERTY(QString userMgmtAccountCreated READ userMgmtAccountCreated CONSTANT)
  Q_PROPERTY(QString userMgmtLastLogin READ userMgmtLastLogin CONSTANT)
  Q_PROPERTY(QString userMgmtNotAvailable READ userMgmtNotAvailable CONSTANT)
  Q_PROPERTY(QString userMgmtSecuritySettings READ userMgmtSecuritySettings CONSTANT)
  Q_PROPERTY(QString userMgmtCurrentPassword READ userMgmtCurrentPassword CONSTANT)
  Q_PROPERTY(QString userMgmtNewPassword READ userMgmtNewPassword CONSTANT)
  Q_PROPERTY(QString userMgmtConfirmNewPassword READ userMgmtConfirmNewPassword CONSTANT)
  Q_PROPERTY(QString userMgmtChangePassword READ userMgmtChangePassword CONSTANT)
  Q_PROPERTY(QString userMgmtPasswordsDoNotMatch READ userMgmtPasswordsDoNotMatch CONSTANT)
  Q_PROPERTY(QString userMgmtPasswordChangedSuccess READ userMgmtPasswordChangedSuccess CONSTANT)
  Q_PROPERTY(QString userMgmtEnable2fa READ userMgmtEnable2fa CONSTANT)
  Q_PROPERTY(QString userMgmtDisable2fa READ userMgmtDisable2fa CONSTANT)
  Q_PROPERTY(QString userMgmtScanQrCode READ userMgmtScanQrCode CONSTANT)
  Q_PROPERTY(QString userMgmtEnter6DigitCode READ userMgmtEnter6DigitCode CONSTANT)
  Q_PROPERTY(QString userMgmt2faEnabledSuccess READ userMgmt2faEnabledSuccess CONSTANT)
  Q_PROPERTY(QString userMgmt2faEnabledFailed READ userMgmt2faEnabledFailed CONSTANT)
  Q_PROPERTY(QString userMgmtInvalidSetupResponse READ userMgmtInvalidSetupResponse CONSTANT)
  Q_PROPERTY(QString userMgmtCode6Digit READ userMgmtCode6Digit CONSTANT)
  Q_PROPERTY(QString userMgmtDisable READ userMgmtDisable CONSTANT)
  Q_PROPERTY(QString userMgmt2faDisabledSuccess READ userMgmt2faDisabledSuccess CONSTANT)
  Q_PROPERTY(QString userMgmt2faDisabledFailed READ userMgmt2faDisabledFailed CONSTANT)
  Q_PROPERTY(QString userMgmtUsageStatistics READ userMgmtUsageStatistics CONSTANT)
  Q_PROPERTY(QString userMgmtCustomHotkeys READ userMgmtCustomHotkeys CONSTANT)
  Q_PROPERTY(QString userMgmtAccountAge READ userMgmtAccountAge CONSTANT)
  Q_PROPERTY(QString userMgmtViewDetailedAnalytics READ userMgmtViewDetailedAnalytics CONSTANT)
  Q_PROPERTY(QString userMgmtAccountActions READ userMgmtAccountActions CONSTANT)
  Q_PROPERTY(QString userMgmtExportAccountData READ userMgmtExportAccountData CONSTANT)
  Q_PROPERTY(QString userMgmtExportAccountDataSubtitle READ userMgmtExportAccountDataSubtitle CONSTANT)
  Q_PROPERTY(QString userMgmtAccountDataCopied READ userMgmtAccountDataCopied CONSTANT)
  Q_PROPERTY(QString userMgmtContactSupport READ userMgmtContactSupport CONSTANT)
  Q_PROPERTY(QString userMgmtContactSupportSubtitle READ userMgmtContactSupportSubtitle CONSTANT)
  Q_PROPERTY(QString userMgmtDeleteAccount READ userMgmtDeleteAccount CONSTANT)
  Q_PROPERTY(QString userMgmtDeleteAccountSubtitle READ userMgmtDeleteAccountSubtitle CONSTANT)
  Q_PROPERTY(QString userMgmtDeleteAccountConfirmMessage READ userMgmtDeleteAccountConfirmMessage CONSTANT)
  Q_PROPERTY(QString userMgmtConfirmPassword READ userMgmtConfirmPassword CONSTANT)
  Q_PROPERTY(QString userMgmtDeleteAccount2faCode READ userMgmtDeleteAccount2faCode CONSTANT)
  Q_PROPERTY(QString userMgmtDelete READ userMgmtDelete CONSTANT)
  Q_PROPERTY(QString userMgmtAccountDeletedSuccess READ userMgmtAccountDeletedSuccess CONSTANT)
  Q_PROPERTY(QString userMgmtAccountDeletedFailed READ userMgmtAccountDeletedFailed CONSTANT)
  Q_PROPERTY(QString userMgmtDeleteAccountSsoVerificationFailed READ userMgmtDeleteAccountSsoVerificationFailed CONSTANT)
  Q_PROPERTY(QString analyticsRefreshTooltip READ analyticsRefreshTooltip CONSTANT)
  Q_PROPERTY(QString analyticsExportTooltip READ analyticsExportTooltip CONSTANT)
  Q_PROPERTY(QString analyticsTabOverview READ analyticsTabOverview CONSTANT)
  Q_PROPERTY(QString analyticsTabHotkeys READ analyticsTabHotkeys CONSTANT)
  Q_PROPERTY(QString analyticsTabUsageTrends READ analyticsTabUsageTrends CONSTANT)
  Q_PROPERTY(QString analyticsTabInsights READ analyticsTabInsights CONSTANT)
  Q_PROPERTY(QString analyticsTimePeriodLabel READ analyticsTimePeriodLabel CONSTANT)
  Q_PROPERTY(QString analyticsToday READ analyticsToday CONSTANT)
  Q_PROPERTY(QString analyticsLast7Days READ analyticsLast7Days CONSTANT)
  Q_PROPERTY(QString analyticsLast30Days READ analyticsLast30Days CONSTANT)
  Q_PROPERTY(QString analyticsLast90Days READ analyticsLast90Days CONSTANT)
  Q_PROPERTY(QString analyticsAllTime READ analyticsAllTime CONSTANT)
  Q_PROPERTY(QString analyticsMetricTotalQueries READ analyticsMetricTotalQueries CONSTANT)
  Q_PROPERTY(QString analyticsMetricSuccessRate READ analyticsMetricSuccessRate CONSTANT)
  Q_PROPERTY(QString analyticsMetricAvgResponseTime READ analyticsMetricAvgResponseTime CONSTANT)
  Q_PROPERTY(QString analyticsMetricFailedQueries READ analyticsMetricFailedQueries CONSTANT)
  Q_PROPERTY(QString analyticsUsageOverTime READ analyticsUsageOverTime CONSTANT)
  Q_PROPERTY(QString analyticsDailyUsageTrend READ analyticsDailyUsageTrend CONSTANT)
  Q_PROPERTY(QString analyticsNoTrendDataForPeriod READ analyticsNoTrendDataForPeriod CONSTANT)
  Q_PROPERTY(QString analyticsHourlyUsagePattern READ analyticsHourlyUsagePattern CONSTANT)
  Q_PROPERTY(QString analyticsHotkeyPerformance READ analyticsHotkeyPerformance CONSTANT)
  Q_PROPERTY(QString analyticsTopHotkeys READ analyticsTopHotkeys CONSTANT)
  Q_PROPERTY(QString analyticsUsesSuffix READ analyticsUsesSuffix CONSTANT)
  Q_PROPERTY(QString analyticsNoActivityForPeriod READ analyticsNoActivityForPeriod CONSTANT)
  Q_PROPERTY(QString analyticsDefaultLabel READ analyticsDefaultLabel CONSTANT)
  Q_PROPERTY(QString analyticsCustomLabel READ analyticsCustomLabel CONSTANT)
  Q_PROPERTY(QString analyticsDetailedStatistics READ analyticsDetailedStatistics CONSTANT)
  Q_PROPERTY(QString analyticsColumnHotkey READ analyticsColumnHotkey CONSTANT)
  Q_PROPERTY(QString analyticsColumnUsage READ analyticsColumnUsage CONSTANT)
  Q_PROPERTY(QString analyticsColumnSuccessRate READ analyticsColumnSuccessRate CONSTANT)
  Q_PROPERTY(QString analyticsColumnAvgTime READ analyticsColumnAvgTime CONSTANT)
  Q_PROPERTY(QString analyticsNoHotkeyUsageForPeriod READ analyticsNoHotkeyUsageForPeriod CONSTANT)
  Q_PROPERTY(QString analyticsRecentActivity READ analyticsRecentActivity CONSTANT)
  Q_PROPERTY(QString analyticsViewAllActivity READ analyticsViewAllActivity CONSTANT)
  Q_PROPERTY(QString analyticsNoRecentActivity READ analyticsNoRecentActivity CONSTANT)
  Q_PROPERTY(QString analyticsUnknownTime READ analyticsUnknownTime CONSTANT)
  Q_PROPERTY(QString analyticsHistoryTitle READ analyticsHistoryTitle CONSTANT)
  Q_PROPERTY(QString analyticsHistoryRequest READ analyticsHistoryRequest CONSTANT)
  Q_PROPERTY(QString analyticsHistoryResponse READ analyticsHistoryResponse CONSTANT)
  Q_PROPERTY(QString analyticsHistoryCopyRequest READ analyticsHistoryCopyRequest CONSTANT)
  Q_PROPERTY(QString analyticsHistoryCopyResponse READ analyticsHistoryCopyResponse CONSTANT)
  Q_PROPERTY(QString analyticsHistoryCopiedToClipboard READ analyticsHistoryCopiedToClipboard CONSTANT)
  Q_PROPERTY(QString analyticsWeeklyComparison READ analyticsWeeklyComparison CONSTANT)
  Q_PROPERTY(QString analyticsThisPeriod READ analyticsThisPeriod CONSTANT)
  Q_PROPERTY(QString analyticsPreviousPeriod READ analyticsPreviousPeriod CONSTANT)
  Q_PROPERTY(QString analyticsBestDay READ analyticsBestDay CONSTANT)
  Q_PROPERTY(QString analyticsMostUsed READ analyticsMostUsed CONSTANT)
  Q_PROPERTY(QString analyticsNoData READ analyticsNoData CONSTANT)
  Q_PROPERTY(QString analyticsNotAvailable READ analyticsNotAvailable CONSTANT)
  Q_PROPERTY(QString analyticsProductivityMetrics READ analyticsProductivityMetrics CONSTANT)
  Q_PROPERTY(QString analyticsTotalTokens READ analyticsTotalTokens CONSTANT)
  Q_PROPERTY(QString analyticsForThisPeriod READ analyticsForThisPeriod CONSTANT)
  Q_PROPERTY(QString analyticsTotalCost READ analyticsTotalCost CONSTANT)
  Q_PROPERTY(QString analyticsEstimatedSpend READ analyticsEstimatedSpend CONSTANT)
  Q_PROPERTY(QString analyticsAvgResponse READ analyticsAvgResponse CONSTANT)
  Q_PROPERTY(QString analyticsSuccessfulQueries READ analyticsSuccessfulQueries CONSTANT)
  Q_PROPERTY(QString analyticsQueriesPerDay READ analyticsQueriesPerDay CONSTANT)
  Q_PROPERTY(QString analyticsAverage READ analyticsAverage CONSTANT)
  Q_PROPERTY(QString analyticsAiGeneratedInsights READ analyticsAiGeneratedInsights CONSTANT)
  Q_PROPERTY(QString analyticsPeakUsageTime READ analyticsPeakUsageTime CONSTANT)
  Q_PROPERTY(QString analyticsFavoriteFeature READ analyticsFavoriteFeature CONSTANT)
  Q_PROPERTY(QString analyticsResponseTime READ analyticsResponseTime CONSTANT)
  Q_PROPERTY(QString analyticsNoInsightsForPeriod READ analyticsNoInsightsForPeriod CONSTANT)
  Q_PROPERTY(QString analyticsRecommendations READ analyticsRecommendations CONSTANT)
  Q_PROPERTY(QString analyticsRecommendationImproveSuccessRateTitle READ analyticsRecommendationImproveSuccessRateTitle CONSTANT)
  Q_PROPERTY(QString analyticsRecommendationImproveSuccessRateDesc READ analyticsRecommendationImproveSuccessRateDesc CONSTANT)
  Q_PROPERTY(QString analyticsRecommendationViewTips READ analyticsRecommendationViewTips CONSTANT)
  Q_PROPERTY(QString analyticsRecommendationReduceResponseTimeTitle READ analyticsRecommendationReduceResponseTimeTitle CONSTANT)
  Q_PROPERTY(QString analyticsRecommendationReduceResponseTimeDesc READ analyticsRecommendationReduceResponseTimeDesc CONSTANT)
  Q_PROPERTY(QString analyticsRecommendationLearnMore READ analyticsRecommendationLearnMore CONSTANT)
  Q_PROPERTY(QString analyticsRecommendationKeepItUpTitle READ analyticsRecommendationKeepItUpTitle CONSTANT)
  Q_PROPERTY(QString analyticsRecommendationKeepItUpDesc READ analyticsRecommendationKeepItUpDesc CONSTANT)
  Q_PROPERTY(QString analyticsRecommendationCreateHotkey READ analyticsRecommendationCreateHotkey CONSTANT)
  Q_PROPERTY(QString analyticsActionNotAvailable READ analyticsActionNotAvailable CONSTANT)
  Q_PROPERTY(QString analyticsImproveSuccessRateDialogTitle READ analyticsImproveSuccessRateDialogTitle CONSTANT)
  Q_PROPERTY(QString analyticsImproveSuccessRateDialogIntro READ analyticsImproveSuccessRateDialogIntro CONSTANT)
  Q_PROPERTY(QString analyticsImproveSuccessRateTip1 READ analyticsImproveSuccessRateTip1 CONSTANT)
  Q_PROPERTY(QString analyticsImproveSuccessRateTip2 READ analyticsImproveSuccessRateTip2 CONSTANT)
  Q_PROPERTY(QString analyticsGotIt READ analyticsGotIt CONSTANT)
  Q_PROPERTY(QString analyticsReduceResponseTimeDialogTitle READ analyticsReduceResponseTimeDialogTitle CONSTANT)
  Q_PROPERTY(QString analyticsReduceResponseTimeDialogIntro READ analyticsReduceResponseTimeDialogIntro CONSTANT)
  Q_PROPERTY(QString analyticsReduceResponseTimeTip1 READ analyticsReduceResponseTimeTip1 CONSTANT)
  Q_PROPERTY(QString analyticsReduceResponseTimeTip2 READ analyticsReduceResponseTimeTip2 CONSTANT)
  Q_PROPERTY(QString analyticsReduceResponseTimeTip3 READ analyticsReduceResponseTimeTip3 CONSTANT)
  Q_PROPERTY(QString analyticsClose READ analyticsClose CONSTANT)
  Q_PROPERTY(QString analyticsCsvHeaderMetric READ analyticsCsvHeaderMetric CONSTANT)
  Q_PROPERTY(QString analyticsCsvHeaderValue READ analyticsCsvHeaderValue CONSTANT)
  Q_PROPERTY(QString analyticsCsvHeaderPeriod READ analyticsCsvHeaderPeriod CONSTANT)
  Q_PROPERTY(QString analyticsCsvTopTransformations READ analyticsCsvTopTransformations CONSTANT)
  Q_PROPERTY(QString analyticsCopiedCsv READ analyticsCopiedCsv CONSTANT)
  Q_PROPERTY(QString languageTitle READ languageTitle CONSTANT)
  Q_PROPERTY(QString languageSystem READ languageSystem CONSTANT)
  Q_PROPERTY(QString languageEnglish READ languageEnglish CONSTANT)
  Q_PROPERTY(QString languageFrench READ languageFrench CONSTANT)
  Q_PROPERTY(QString languageArabic READ languageArabic CONSTANT)
  Q_PROPERTY(QString languageSpanish READ languageSpanish CONSTANT)
  Q_PROPERTY(QString languageGerman READ languageGerman CONSTANT)
  Q_PROPERTY(QString languageRussian READ languageRussian CONSTANT)
  Q_PROPERTY(QString languageChinese READ languageChinese CONSTANT)
  Q_PROPERTY(QString languageJapanese READ languageJapanese CONSTANT)
  Q_PROPERTY(QString helpQuickStartTitle READ helpQuickStartTitle CONSTANT)
  Q_PROPERTY(QString helpQuickStartLine1 READ helpQuickStartLine1 CONSTANT)
  Q_PROPERTY(QString helpQuickStartLine2 READ helpQuickStartLine2 CONSTANT)
  Q_PROPERTY(QString helpQuickStartLine3 READ helpQuickStartLine3 CONSTANT)
  Q_PROPERTY(QString helpTroubleshootingTitle READ helpTroubleshootingTitle CONSTANT)
  Q_PROPERTY(QString helpTroubleshootingLine1 READ helpTroubleshootingLine1 CONSTANT)
  Q_PROPERTY(QString helpTroubleshootingLine2 READ helpTroubleshootingLine2 CONSTANT)
  Q_PROPERTY(QString helpTroubleshootingLine3 READ helpTroubleshootingLine3 CONSTANT)

 public:
  explicit LocalizedTexts(std::shared_ptr<const AppLocalizations> table, QObject* parent = nullptr);

  const AppLocalizations& table() const { return *table_; }
  const std::shared_ptr<const AppLocalizations>& sharedTable() const { return table_; }

  // A getter by name; an empty text (and a log line) for a name that is no getter.
  Q_INVOKABLE QString text(const QString& name) const;
  // A method by name with its arguments in order; an empty text (and a log line) for an unknown
  // name or a wrong number of arguments.
  Q_INVOKABLE QString message(const QString& name, const QVariantList& arguments) const;

  // Names of the getters and of the methods, in table order.
  static const QStringList& getterNames();
  static const QStringList& methodNames();

  QString appName() const { return table_->appName(); }
  QString appDescription() const { return table_->appDescription(); }
  QString trayRewrite() const { return table_->trayRewrite(); }
  QString trayReply() const { return table_->trayReply(); }
  QString trayReplyNegative() const { return table_->trayReplyNegative(); }
  QString traySummarize() const { return table_->traySummarize(); }
  QString trayExplain() const { return table_->trayExplain(); }
  QString traySettings() const { return table_->traySettings(); }
  QString traySignOut() const { return table_->traySignOut(); }
  QString trayQuit() const { return table_->trayQuit(); }
  QString user() const { return table_->user(); }
  QString titleBarSettingsTooltip() const { return table_->titleBarSettingsTooltip(); }
  QString titleBarSignOutTooltip() const { return table_->titleBarSignOutTooltip(); }
  QString quickActions() const { return table_->quickActions(); }
  QString openSettings() const { return table_->openSettings(); }
  QString retryHotkeyRegistration() const { return table_->retryHotkeyRegistration(); }
  QString hotkeyRewriteText() const { return table_->hotkeyRewriteText(); }
  QString hotkeyRewriteTextDesc() const { return table_->hotkeyRewriteTextDesc(); }
  QString hotkeyEmailReply() const { return table_->hotkeyEmailReply(); }
  QString hotkeyEmailReplyDesc() const { return table_->hotkeyEmailReplyDesc(); }
  QString hotkeyEmailReplyNegative() const { return table_->hotkeyEmailReplyNegative(); }
  QString hotkeyEmailReplyNegativeDesc() const { return table_->hotkeyEmailReplyNegativeDesc(); }
  QString hotkeySummarize() const { return table_->hotkeySummarize(); }
  QString hotkeySummarizeDesc() const { return table_->hotkeySummarizeDesc(); }
  QString hotkeyExplainSimply() const { return table_->hotkeyExplainSimply(); }
  QString hotkeyExplainSimplyDesc() const { return table_->hotkeyExplainSimplyDesc(); }
  QString customHotkeysYourSectionTitle() const { return table_->customHotkeysYourSectionTitle(); }
  QString statusInitializing() const { return table_->statusInitializing(); }
  QString statusPleaseSignIn() const { return table_->statusPleaseSignIn(); }
  QString statusGlobalHotkeysActive() const { return table_->statusGlobalHotkeysActive(); }
  QString statusServiceNotAvailable() const { return table_->statusServiceNotAvailable(); }
  QString statusHotkeysNotRegistered() const { return table_->statusHotkeysNotRegistered(); }
  QString statusNoActiveCustomHotkeys() const { return table_->statusNoActiveCustomHotkeys(); }
  QString statusSignInToRegister() const { return table_->statusSignInToRegister(); }
  QString statusProcessing() const { return table_->statusProcessing(); }
  QString statusDone() const { return table_->statusDone(); }
  QString statusError() const { return table_->statusError(); }
  QString statusStarting() const { return table_->statusStarting(); }
  QString statusCopyingSelection() const { return table_->statusCopyingSelection(); }
  QString statusNoTextSelected() const { return table_->statusNoTextSelected(); }
  QString statusProcessingWithAI() const { return table_->statusProcessingWithAI(); }
  QString statusTransformationFailed() const { return table_->statusTransformationFailed(); }
  QString statusEmptyResponse() const { return table_->statusEmptyResponse(); }
  QString statusPastingResult() const { return table_->statusPastingResult(); }
  QString statusTransformationCompleted() const { return table_->statusTransformationCompleted(); }
  QString statusCustomHotkeyCompleted() const { return table_->statusCustomHotkeyCompleted(); }
  QString statusPasteFailedClipboard() const { return table_->statusPasteFailedClipboard(); }
  QString closeConfirmTitle() const { return table_->closeConfirmTitle(); }
  QString closeConfirmMessage() const { return table_->closeConfirmMessage(); }
  QString cancel() const { return table_->cancel(); }
  QString closeTooltip() const { return table_->closeTooltip(); }
  QString signOutDialogTitle() const { return table_->signOutDialogTitle(); }
  QString signOutDialogMessage() const { return table_->signOutDialogMessage(); }
  QString signOutDialogConfirm() const { return table_->signOutDialogConfirm(); }
  QString settingsTitle() const { return table_->settingsTitle(); }
  QString serverSideProcessing() const { return table_->serverSideProcessing(); }
  QString sectionAccount() const { return table_->sectionAccount(); }
  QString sectionFeatures() const { return table_->sectionFeatures(); }
  QString sectionSystem() const { return table_->sectionSystem(); }
  QString sectionHelp() const { return table_->sectionHelp(); }
  QString infoAccountEmail() const { return table_->infoAccountEmail(); }
  QString tileUserManagement() const { return table_->tileUserManagement(); }
  QString tileUserManagementSubtitle() const { return table_->tileUserManagementSubtitle(); }
  QString tileSignOut() const { return table_->tileSignOut(); }
  QString tileSignOutSubtitle() const { return table_->tileSignOutSubtitle(); }
  QString tileAnalyticsDashboard() const { return table_->tileAnalyticsDashboard(); }
  QString tileAnalyticsDashboardSubtitle() const { return table_->tileAnalyticsDashboardSubtitle(); }
  QString tileSoundSettings() const { return table_->tileSoundSettings(); }
  QString tileSoundSettingsSubtitle() const { return table_->tileSoundSettingsSubtitle(); }
  QString tileEmailReplyStyle() const { return table_->tileEmailReplyStyle(); }
  QString tileEmailReplyStyleSubtitle() const { return table_->tileEmailReplyStyleSubtitle(); }
  QString tileThemeSettings() const { return table_->tileThemeSettings(); }
  QString tileThemeSettingsSubtitle() const { return table_->tileThemeSettingsSubtitle(); }
  QString tileStartupSettings() const { return table_->tileStartupSettings(); }
  QString tileStartupSettingsSubtitle() const { return table_->tileStartupSettingsSubtitle(); }
  QString tileCustomHotkeys() const { return table_->tileCustomHotkeys(); }
  QString tileCustomHotkeysSubtitle() const { return table_->tileCustomHotkeysSubtitle(); }
  QString tileReportAiContent() const { return table_->tileReportAiContent(); }
  QString tileReportAiContentSubtitle() const { return table_->tileReportAiContentSubtitle(); }
  QString macOSAutomaticPasteSettingsTitle() const { return table_->macOSAutomaticPasteSettingsTitle(); }
  QString macOSAutomaticPasteSettingsSubtitle() const { return table_->macOSAutomaticPasteSettingsSubtitle(); }
  QString macOSAutomaticPastePermissionAccessibility() const { return table_->macOSAutomaticPastePermissionAccessibility(); }
  QString macOSAutomaticPastePermissionInputMonitoring() const { return table_->macOSAutomaticPastePermissionInputMonitoring(); }
  QString macOSAutomaticPasteStatusGranted() const { return table_->macOSAutomaticPasteStatusGranted(); }
  QString macOSAutomaticPasteStatusRequired() const { return table_->macOSAutomaticPasteStatusRequired(); }
  QString macOSAutomaticPasteGuideTitle() const { return table_->macOSAutomaticPasteGuideTitle(); }
  QString macOSAutomaticPasteGuideIntro() const { return table_->macOSAutomaticPasteGuideIntro(); }
  QString macOSAutomaticPasteGuideStep1() const { return table_->macOSAutomaticPasteGuideStep1(); }
  QString macOSAutomaticPasteGuideStep2() const { return table_->macOSAutomaticPasteGuideStep2(); }
  QString macOSAutomaticPasteGuideStep3() const { return table_->macOSAutomaticPasteGuideStep3(); }
  QString macOSAutomaticPasteGuideStep4() const { return table_->macOSAutomaticPasteGuideStep4(); }
  QString macOSAutomaticPasteRefreshStatus() const { return table_->macOSAutomaticPasteRefreshStatus(); }
  QString macOSAutomaticPasteOpenAccessibility() const { return table_->macOSAutomaticPasteOpenAccessibility(); }
  QString macOSAutomaticPasteOpenInputMonitoring() const { return table_->macOSAutomaticPasteOpenInputMonitoring(); }
  QString macOSAutomaticPasteRequestPermissions() const { return table_->macOSAutomaticPasteRequestPermissions(); }
  QString macOSAutomaticPasteDialogTitle() const { return table_->macOSAutomaticPasteDialogTitle(); }
  QString macOSAutomaticPasteDialogMessage() const { return table_->macOSAutomaticPasteDialogMessage(); }
  QString macOSAutomaticPasteDialogNotNow() const { return table_->macOSAutomaticPasteDialogNotNow(); }
  QString macOSAutomaticPasteDialogGrant() const { return table_->macOSAutomaticPasteDialogGrant(); }
  QString macOSAutomaticPasteEnableWhenReady() const { return table_->macOSAutomaticPasteEnableWhenReady(); }
  QString macOSAutomaticPasteSettingsGrantHint() const { return table_->macOSAutomaticPasteSettingsGrantHint(); }
  QString macOSAutomaticPasteNotReadyHint() const { return table_->macOSAutomaticPasteNotReadyHint(); }
  QString reportAiDialogTitle() const { return table_->reportAiDialogTitle(); }
  QString reportAiDialogCategoryLabel() const { return table_->reportAiDialogCategoryLabel(); }
  QString reportAiCategoryHarmful() const { return table_->reportAiCategoryHarmful(); }
  QString reportAiCategoryOffensive() const { return table_->reportAiCategoryOffensive(); }
  QString reportAiCategorySexual() const { return table_->reportAiCategorySexual(); }
  QString reportAiCategoryIllegal() const { return table_->reportAiCategoryIllegal(); }
  QString reportAiCategoryMisleading() const { return table_->reportAiCategoryMisleading(); }
  QString reportAiCategoryPrivacy() const { return table_->reportAiCategoryPrivacy(); }
  QString reportAiCategoryOther() const { return table_->reportAiCategoryOther(); }
  QString reportAiDialogContentLabel() const { return table_->reportAiDialogContentLabel(); }
  QString reportAiDialogContentHint() const { return table_->reportAiDialogContentHint(); }
  QString reportAiDialogDescriptionLabel() const { return table_->reportAiDialogDescriptionLabel(); }
  QString reportAiDialogDescriptionHint() const { return table_->reportAiDialogDescriptionHint(); }
  QString reportAiDialogSubmit() const { return table_->reportAiDialogSubmit(); }
  QString reportAiDialogSubmitting() const { return table_->reportAiDialogSubmitting(); }
  QString reportAiDialogValidation() const { return table_->reportAiDialogValidation(); }
  QString reportAiSubmitted() const { return table_->reportAiSubmitted(); }
  QString reportAiFailed() const { return table_->reportAiFailed(); }
  QString customHotkeysTooltipCreateNewHotkey() const { return table_->customHotkeysTooltipCreateNewHotkey(); }
  QString customHotkeysStatsTitle() const { return table_->customHotkeysStatsTitle(); }
  QString customHotkeysTooltipRefresh() const { return table_->customHotkeysTooltipRefresh(); }
  QString customHotkeysStatTotalCustom() const { return table_->customHotkeysStatTotalCustom(); }
  QString customHotkeysStatActive() const { return table_->customHotkeysStatActive(); }
  QString customHotkeysStatInactive() const { return table_->customHotkeysStatInactive(); }
  QString customHotkeysStatDefault() const { return table_->customHotkeysStatDefault(); }
  QString customHotkeysDefaultSectionTitle() const { return table_->customHotkeysDefaultSectionTitle(); }
  QString customHotkeysDefaultSectionSubtitle() const { return table_->customHotkeysDefaultSectionSubtitle(); }
  QString customHotkeysCreateNew() const { return table_->customHotkeysCreateNew(); }
  QString customHotkeysEmptyTitle() const { return table_->customHotkeysEmptyTitle(); }
  QString customHotkeysEmptySubtitle() const { return table_->customHotkeysEmptySubtitle(); }
  QString customHotkeysEmptyCta() const { return table_->customHotkeysEmptyCta(); }
  QString customHotkeysTooltipEdit() const { return table_->customHotkeysTooltipEdit(); }
  QString customHotkeysTooltipDelete() const { return table_->customHotkeysTooltipDelete(); }
  QString customHotkeysTooltipActivate() const { return table_->customHotkeysTooltipActivate(); }
  QString customHotkeysTooltipDeactivate() const { return table_->customHotkeysTooltipDeactivate(); }
  QString customHotkeysFieldKeyComboLabel() const { return table_->customHotkeysFieldKeyComboLabel(); }
  QString customHotkeysFieldKeyComboHint() const { return table_->customHotkeysFieldKeyComboHint(); }
  QString customHotkeysKeyComboClear() const { return table_->customHotkeysKeyComboClear(); }
  QString customHotkeysRecordStart() const { return table_->customHotkeysRecordStart(); }
  QString customHotkeysRecordStop() const { return table_->customHotkeysRecordStop(); }
  QString customHotkeysRecordPrompt() const { return table_->customHotkeysRecordPrompt(); }
  QString customHotkeysFieldActionTypeLabel() const { return table_->customHotkeysFieldActionTypeLabel(); }
  QString customHotkeysActionTypeCustomPrompt() const { return table_->customHotkeysActionTypeCustomPrompt(); }
  QString customHotkeysActionTypeTransformText() const { return table_->customHotkeysActionTypeTransformText(); }
  QString customHotkeysActionTypeGenerateText() const { return table_->customHotkeysActionTypeGenerateText(); }
  QString customHotkeysActionTypeTranslate() const { return table_->customHotkeysActionTypeTranslate(); }
  QString customHotkeysFieldPromptTemplateLabel() const { return table_->customHotkeysFieldPromptTemplateLabel(); }
  QString customHotkeysTemplateVariablesTitle() const { return table_->customHotkeysTemplateVariablesTitle(); }
  QString customHotkeysActionCreate() const { return table_->customHotkeysActionCreate(); }
  QString customHotkeysActionUpdate() const { return table_->customHotkeysActionUpdate(); }
  QString customHotkeysErrorEnterName() const { return table_->customHotkeysErrorEnterName(); }
  QString customHotkeysErrorRecordKeyCombo() const { return table_->customHotkeysErrorRecordKeyCombo(); }
  QString customHotkeysErrorKeyComboIncomplete() const { return table_->customHotkeysErrorKeyComboIncomplete(); }
  QString customHotkeysErrorEnterPrompt() const { return table_->customHotkeysErrorEnterPrompt(); }
  QString customHotkeysToastCreated() const { return table_->customHotkeysToastCreated(); }
  QString customHotkeysToastUpdated() const { return table_->customHotkeysToastUpdated(); }
  QString authSignInTitle() const { return table_->authSignInTitle(); }
  QString authCompactAiWorkspace() const { return table_->authCompactAiWorkspace(); }
  QString authWelcomeBack() const { return table_->authWelcomeBack(); }
  QString authSignInSubtitle() const { return table_->authSignInSubtitle(); }
  QString authEmailLabel() const { return table_->authEmailLabel(); }
  QString authPasswordLabel() const { return table_->authPasswordLabel(); }
  QString authSignInButton() const { return table_->authSignInButton(); }
  QString authSigningIn() const { return table_->authSigningIn(); }
  QString authOrContinueWith() const { return table_->authOrContinueWith(); }
  QString authSignInFeatureHint() const { return table_->authSignInFeatureHint(); }
  QString authNoAccountPrompt() const { return table_->authNoAccountPrompt(); }
  QString authSignUpForFree() const { return table_->authSignUpForFree(); }
  QString authServiceUnavailable() const { return table_->authServiceUnavailable(); }
  QString authInvalidCredentials() const { return table_->authInvalidCredentials(); }
  QString authTwoFactorTokenMissing() const { return table_->authTwoFactorTokenMissing(); }
  QString authTwoFactorTitle() const { return table_->authTwoFactorTitle(); }
  QString authInvalidTwoFactorCode() const { return table_->authInvalidTwoFactorCode(); }
  QString authSignUpTitle() const { return table_->authSignUpTitle(); }
  QString authJoinScrivo() const { return table_->authJoinScrivo(); }
  QString authPasswordRequirementsTitle() const { return table_->authPasswordRequirementsTitle(); }
  QString authPasswordRuleMinLength() const { return table_->authPasswordRuleMinLength(); }
  QString authPasswordRuleLetter() const { return table_->authPasswordRuleLetter(); }
  QString authPasswordRuleNumber() const { return table_->authPasswordRuleNumber(); }
  QString authPasswordRuleSpecial() const { return table_->authPasswordRuleSpecial(); }
  QString authPasswordStrengthWeak() const { return table_->authPasswordStrengthWeak(); }
  QString authPasswordStrengthFair() const { return table_->authPasswordStrengthFair(); }
  QString authPasswordStrengthGood() const { return table_->authPasswordStrengthGood(); }
  QString authPasswordStrengthStrong() const { return table_->authPasswordStrengthStrong(); }
  QString authConfirmPasswordLabel() const { return table_->authConfirmPasswordLabel(); }
  QString authCreateAccountButton() const { return table_->authCreateAccountButton(); }
  QString authCreatingAccount() const { return table_->authCreatingAccount(); }
  QString authOr() const { return table_->authOr(); }
  QString authAlreadyHaveAccount() const { return table_->authAlreadyHaveAccount(); }
  QString authSignInLink() const { return table_->authSignInLink(); }
  QString authEmailRequired() const { return table_->authEmailRequired(); }
  QString authEmailInvalid() const { return table_->authEmailInvalid(); }
  QString authPasswordRequired() const { return table_->authPasswordRequired(); }
  QString authPasswordMinLength() const { return table_->authPasswordMinLength(); }
  QString authPasswordNeedsLetter() const { return table_->authPasswordNeedsLetter(); }
  QString authPasswordNeedsNumber() const { return table_->authPasswordNeedsNumber(); }
  QString authPasswordNeedsSpecial() const { return table_->authPasswordNeedsSpecial(); }
  QString authPasswordsDoNotMatch() const { return table_->authPasswordsDoNotMatch(); }
  QString authRequired() const { return table_->authRequired(); }
  QString authAccountCreationFailed() const { return table_->authAccountCreationFailed(); }
  QString authConnecting() const { return table_->authConnecting(); }
  QString userMgmtProfileInformation() const { return table_->userMgmtProfileInformation(); }
  QString userMgmtYourProfile() const { return table_->userMgmtYourProfile(); }
  QString userMgmtFirstName() const { return table_->userMgmtFirstName(); }
  QString userMgmtLastName() const { return table_->userMgmtLastName(); }
  QString userMgmtEmailAddress() const { return table_->userMgmtEmailAddress(); }
  QString userMgmtUpdateProfile() const { return table_->userMgmtUpdateProfile(); }
  QString userMgmtChangePhoto() const { return table_->userMgmtChangePhoto(); }
  QString userMgmtProfileUpdatedSuccess() const { return table_->userMgmtProfileUpdatedSuccess(); }
  QString userMgmtProfileUpdatedFailed() const { return table_->userMgmtProfileUpdatedFailed(); }
  QString userMgmtImageSizeLimit() const { return table_->userMgmtImageSizeLimit(); }
  QString userMgmtPhotoUpdatedSuccess() const { return table_->userMgmtPhotoUpdatedSuccess(); }
  QString userMgmtPhotoUpdatedFailed() const { return table_->userMgmtPhotoUpdatedFailed(); }
  QString userMgmtAccountInformation() const { return table_->userMgmtAccountInformation(); }
  QString userMgmtEmailNotVerifiedMessage() const { return table_->userMgmtEmailNotVerifiedMessage(); }
  QString userMgmtVerify() const { return table_->userMgmtVerify(); }
  QString userMgmtResendCode() const { return table_->userMgmtResendCode(); }
  QString userMgmtVerificationCodeSent() const { return table_->userMgmtVerificationCodeSent(); }
  QString userMgmtFailedResendVerificationCode() const { return table_->userMgmtFailedResendVerificationCode(); }
  QString userMgmtUserId() const { return table_->userMgmtUserId(); }
  QString userMgmtEmailVerified() const { return table_->userMgmtEmailVerified(); }
  QString userMgmtYes() const { return table_->userMgmtYes(); }
  QString userMgmtNo() const { return table_->userMgmtNo(); }
  QString userMgmtAccountCreated() const { return table_->userMgmtAccountCreated(); }
  QString userMgmtLastLogin() const { return table_->userMgmtLastLogin(); }
  QString userMgmtNotAvailable() const { return table_->userMgmtNotAvailable(); }
  QString userMgmtSecuritySettings() const { return table_->userMgmtSecuritySettings(); }
  QString userMgmtCurrentPassword() const { return table_->userMgmtCurrentPassword(); }
  QString userMgmtNewPassword() const { return table_->userMgmtNewPassword(); }
  QString userMgmtConfirmNewPassword() const { return table_->userMgmtConfirmNewPassword(); }
  QString userMgmtChangePassword() const { return table_->userMgmtChangePassword(); }
  QString userMgmtPasswordsDoNotMatch() const { return table_->userMgmtPasswordsDoNotMatch(); }
  QString userMgmtPasswordChangedSuccess() const { return table_->userMgmtPasswordChangedSuccess(); }
  QString userMgmtEnable2fa() const { return table_->userMgmtEnable2fa(); }
  QString userMgmtDisable2fa() const { return table_->userMgmtDisable2fa(); }
  QString userMgmtScanQrCode() const { return table_->userMgmtScanQrCode(); }
  QString userMgmtEnter6DigitCode() const { return table_->userMgmtEnter6DigitCode(); }
  QString userMgmt2faEnabledSuccess() const { return table_->userMgmt2faEnabledSuccess(); }
  QString userMgmt2faEnabledFailed() const { return table_->userMgmt2faEnabledFailed(); }
  QString userMgmtInvalidSetupResponse() const { return table_->userMgmtInvalidSetupResponse(); }
  QString userMgmtCode6Digit() const { return table_->userMgmtCode6Digit(); }
  QString userMgmtDisable() const { return table_->userMgmtDisable(); }
  QString userMgmt2faDisabledSuccess() const { return table_->userMgmt2faDisabledSuccess(); }
  QString userMgmt2faDisabledFailed() const { return table_->userMgmt2faDisabledFailed(); }
  QString userMgmtUsageStatistics() const { return table_->userMgmtUsageStatistics(); }
  QString userMgmtCustomHotkeys() const { return table_->userMgmtCustomHotkeys(); }
  QString userMgmtAccountAge() const { return table_->userMgmtAccountAge(); }
  QString userMgmtViewDetailedAnalytics() const { return table_->userMgmtViewDetailedAnalytics(); }
  QString userMgmtAccountActions() const { return table_->userMgmtAccountActions(); }
  QString userMgmtExportAccountData() const { return table_->userMgmtExportAccountData(); }
  QString userMgmtExportAccountDataSubtitle() const { return table_->userMgmtExportAccountDataSubtitle(); }
  QString userMgmtAccountDataCopied() const { return table_->userMgmtAccountDataCopied(); }
  QString userMgmtContactSupport() const { return table_->userMgmtContactSupport(); }
  QString userMgmtContactSupportSubtitle() const { return table_->userMgmtContactSupportSubtitle(); }
  QString userMgmtDeleteAccount() const { return table_->userMgmtDeleteAccount(); }
  QString userMgmtDeleteAccountSubtitle() const { return table_->userMgmtDeleteAccountSubtitle(); }
  QString userMgmtDeleteAccountConfirmMessage() const { return table_->userMgmtDeleteAccountConfirmMessage(); }
  QString userMgmtConfirmPassword() const { return table_->userMgmtConfirmPassword(); }
  QString userMgmtDeleteAccount2faCode() const { return table_->userMgmtDeleteAccount2faCode(); }
  QString userMgmtDelete() const { return table_->userMgmtDelete(); }
  QString userMgmtAccountDeletedSuccess() const { return table_->userMgmtAccountDeletedSuccess(); }
  QString userMgmtAccountDeletedFailed() const { return table_->userMgmtAccountDeletedFailed(); }
  QString userMgmtDeleteAccountSsoVerificationFailed() const { return table_->userMgmtDeleteAccountSsoVerificationFailed(); }
  QString analyticsRefreshTooltip() const { return table_->analyticsRefreshTooltip(); }
  QString analyticsExportTooltip() const { return table_->analyticsExportTooltip(); }
  QString analyticsTabOverview() const { return table_->analyticsTabOverview(); }
  QString analyticsTabHotkeys() const { return table_->analyticsTabHotkeys(); }
  QString analyticsTabUsageTrends() const { return table_->analyticsTabUsageTrends(); }
  QString analyticsTabInsights() const { return table_->analyticsTabInsights(); }
  QString analyticsTimePeriodLabel() const { return table_->analyticsTimePeriodLabel(); }
  QString analyticsToday() const { return table_->analyticsToday(); }
  QString analyticsLast7Days() const { return table_->analyticsLast7Days(); }
  QString analyticsLast30Days() const { return table_->analyticsLast30Days(); }
  QString analyticsLast90Days() const { return table_->analyticsLast90Days(); }
  QString analyticsAllTime() const { return table_->analyticsAllTime(); }
  QString analyticsMetricTotalQueries() const { return table_->analyticsMetricTotalQueries(); }
  QString analyticsMetricSuccessRate() const { return table_->analyticsMetricSuccessRate(); }
  QString analyticsMetricAvgResponseTime() const { return table_->analyticsMetricAvgResponseTime(); }
  QString analyticsMetricFailedQueries() const { return table_->analyticsMetricFailedQueries(); }
  QString analyticsUsageOverTime() const { return table_->analyticsUsageOverTime(); }
  QString analyticsDailyUsageTrend() const { return table_->analyticsDailyUsageTrend(); }
  QString analyticsNoTrendDataForPeriod() const { return table_->analyticsNoTrendDataForPeriod(); }
  QString analyticsHourlyUsagePattern() const { return table_->analyticsHourlyUsagePattern(); }
  QString analyticsHotkeyPerformance() const { return table_->analyticsHotkeyPerformance(); }
  QString analyticsTopHotkeys() const { return table_->analyticsTopHotkeys(); }
  QString analyticsUsesSuffix() const { return table_->analyticsUsesSuffix(); }
  QString analyticsNoActivityForPeriod() const { return table_->analyticsNoActivityForPeriod(); }
  QString analyticsDefaultLabel() const { return table_->analyticsDefaultLabel(); }
  QString analyticsCustomLabel() const { return table_->analyticsCustomLabel(); }
  QString analyticsDetailedStatistics() const { return table_->analyticsDetailedStatistics(); }
  QString analyticsColumnHotkey() const { return table_->analyticsColumnHotkey(); }
  QString analyticsColumnUsage() const { return table_->analyticsColumnUsage(); }
  QString analyticsColumnSuccessRate() const { return table_->analyticsColumnSuccessRate(); }
  QString analyticsColumnAvgTime() const { return table_->analyticsColumnAvgTime(); }
  QString analyticsNoHotkeyUsageForPeriod() const { return table_->analyticsNoHotkeyUsageForPeriod(); }
  QString analyticsRecentActivity() const { return table_->analyticsRecentActivity(); }
  QString analyticsViewAllActivity() const { return table_->analyticsViewAllActivity(); }
  QString analyticsNoRecentActivity() const { return table_->analyticsNoRecentActivity(); }
  QString analyticsUnknownTime() const { return table_->analyticsUnknownTime(); }
  QString analyticsHistoryTitle() const { return table_->analyticsHistoryTitle(); }
  QString analyticsHistoryRequest() const { return table_->analyticsHistoryRequest(); }
  QString analyticsHistoryResponse() const { return table_->analyticsHistoryResponse(); }
  QString analyticsHistoryCopyRequest() const { return table_->analyticsHistoryCopyRequest(); }
  QString analyticsHistoryCopyResponse() const { return table_->analyticsHistoryCopyResponse(); }
  QString analyticsHistoryCopiedToClipboard() const { return table_->analyticsHistoryCopiedToClipboard(); }
  QString analyticsWeeklyComparison() const { return table_->analyticsWeeklyComparison(); }
  QString analyticsThisPeriod() const { return table_->analyticsThisPeriod(); }
  QString analyticsPreviousPeriod() const { return table_->analyticsPreviousPeriod(); }
  QString analyticsBestDay() const { return table_->analyticsBestDay(); }
  QString analyticsMostUsed() const { return table_->analyticsMostUsed(); }
  QString analyticsNoData() const { return table_->analyticsNoData(); }
  QString analyticsNotAvailable() const { return table_->analyticsNotAvailable(); }
  QString analyticsProductivityMetrics() const { return table_->analyticsProductivityMetrics(); }
  QString analyticsTotalTokens() const { return table_->analyticsTotalTokens(); }
  QString analyticsForThisPeriod() const { return table_->analyticsForThisPeriod(); }
  QString analyticsTotalCost() const { return table_->analyticsTotalCost(); }
  QString analyticsEstimatedSpend() const { return table_->analyticsEstimatedSpend(); }
  QString analyticsAvgResponse() const { return table_->analyticsAvgResponse(); }
  QString analyticsSuccessfulQueries() const { return table_->analyticsSuccessfulQueries(); }
  QString analyticsQueriesPerDay() const { return table_->analyticsQueriesPerDay(); }
  QString analyticsAverage() const { return table_->analyticsAverage(); }
  QString analyticsAiGeneratedInsights() const { return table_->analyticsAiGeneratedInsights(); }
  QString analyticsPeakUsageTime() const { return table_->analyticsPeakUsageTime(); }
  QString analyticsFavoriteFeature() const { return table_->analyticsFavoriteFeature(); }
  QString analyticsResponseTime() const { return table_->analyticsResponseTime(); }
  QString analyticsNoInsightsForPeriod() const { return table_->analyticsNoInsightsForPeriod(); }
  QString analyticsRecommendations() const { return table_->analyticsRecommendations(); }
  QString analyticsRecommendationImproveSuccessRateTitle() const { return table_->analyticsRecommendationImproveSuccessRateTitle(); }
  QString analyticsRecommendationImproveSuccessRateDesc() const { return table_->analyticsRecommendationImproveSuccessRateDesc(); }
  QString analyticsRecommendationViewTips() const { return table_->analyticsRecommendationViewTips(); }
  QString analyticsRecommendationReduceResponseTimeTitle() const { return table_->analyticsRecommendationReduceResponseTimeTitle(); }
  QString analyticsRecommendationReduceResponseTimeDesc() const { return table_->analyticsRecommendationReduceResponseTimeDesc(); }
  QString analyticsRecommendationLearnMore() const { return table_->analyticsRecommendationLearnMore(); }
  QString analyticsRecommendationKeepItUpTitle() const { return table_->analyticsRecommendationKeepItUpTitle(); }
  QString analyticsRecommendationKeepItUpDesc() const { return table_->analyticsRecommendationKeepItUpDesc(); }
  QString analyticsRecommendationCreateHotkey() const { return table_->analyticsRecommendationCreateHotkey(); }
  QString analyticsActionNotAvailable() const { return table_->analyticsActionNotAvailable(); }
  QString analyticsImproveSuccessRateDialogTitle() const { return table_->analyticsImproveSuccessRateDialogTitle(); }
  QString analyticsImproveSuccessRateDialogIntro() const { return table_->analyticsImproveSuccessRateDialogIntro(); }
  QString analyticsImproveSuccessRateTip1() const { return table_->analyticsImproveSuccessRateTip1(); }
  QString analyticsImproveSuccessRateTip2() const { return table_->analyticsImproveSuccessRateTip2(); }
  QString analyticsGotIt() const { return table_->analyticsGotIt(); }
  QString analyticsReduceResponseTimeDialogTitle() const { return table_->analyticsReduceResponseTimeDialogTitle(); }
  QString analyticsReduceResponseTimeDialogIntro() const { return table_->analyticsReduceResponseTimeDialogIntro(); }
  QString analyticsReduceResponseTimeTip1() const { return table_->analyticsReduceResponseTimeTip1(); }
  QString analyticsReduceResponseTimeTip2() const { return table_->analyticsReduceResponseTimeTip2(); }
  QString analyticsReduceResponseTimeTip3() const { return table_->analyticsReduceResponseTimeTip3(); }
  QString analyticsClose() const { return table_->analyticsClose(); }
  QString analyticsCsvHeaderMetric() const { return table_->analyticsCsvHeaderMetric(); }
  QString analyticsCsvHeaderValue() const { return table_->analyticsCsvHeaderValue(); }
  QString analyticsCsvHeaderPeriod() const { return table_->analyticsCsvHeaderPeriod(); }
  QString analyticsCsvTopTransformations() const { return table_->analyticsCsvTopTransformations(); }
  QString analyticsCopiedCsv() const { return table_->analyticsCopiedCsv(); }
  QString languageTitle() const { return table_->languageTitle(); }
  QString languageSystem() const { return table_->languageSystem(); }
  QString languageEnglish() const { return table_->languageEnglish(); }
  QString languageFrench() const { return table_->languageFrench(); }
  QString languageArabic() const { return table_->languageArabic(); }
  QString languageSpanish() const { return table_->languageSpanish(); }
  QString languageGerman() const { return table_->languageGerman(); }
  QString languageRussian() const { return table_->languageRussian(); }
  QString languageChinese() const { return table_->languageChinese(); }
  QString languageJapanese() const { return table_->languageJapanese(); }
  QString helpQuickStartTitle() const { return table_->helpQuickStartTitle(); }
  QString helpQuickStartLine1() const { return table_->helpQuickStartLine1(); }
  QString helpQuickStartLine2() const { return table_->helpQuickStartLine2(); }
  QString helpQuickStartLine3() const { return table_->helpQuickStartLine3(); }
  QString helpTroubleshootingTitle() const { return table_->helpTroubleshootingTitle(); }
  QString helpTroubleshootingLine1() const { return table_->helpTroubleshootingLine1(); }
  QString helpTroubleshootingLine2() const { return table_->helpTroubleshootingLine2(); }
  QString helpTroubleshootingLine3() const { return table_->helpTroubleshootingLine3(); }

  Q_INVOKABLE QString welcomeUser(const QString& name) const { return table_->welcomeUser(name); }
  Q_INVOKABLE QString hotkeyConflictMessage(const QString& shortcut) const { return table_->hotkeyConflictMessage(shortcut); }
  Q_INVOKABLE QString hotkeyConflictStatus(const QString& shortcut) const { return table_->hotkeyConflictStatus(shortcut); }
  Q_INVOKABLE QString statusCustomHotkeysRegistered(int count) const { return table_->statusCustomHotkeysRegistered(count); }
  Q_INVOKABLE QString statusTextSelectedChars(int count) const { return table_->statusTextSelectedChars(count); }
  Q_INVOKABLE QString statusResponseReceived(int count) const { return table_->statusResponseReceived(count); }
  Q_INVOKABLE QString errorInputTooLong(int maxChars) const { return table_->errorInputTooLong(maxChars); }
  Q_INVOKABLE QString customHotkeysFieldPromptTemplateHint(const QString& token) const { return table_->customHotkeysFieldPromptTemplateHint(token); }
  Q_INVOKABLE QString customHotkeysTemplateVariablesBody(const QString& token) const { return table_->customHotkeysTemplateVariablesBody(token); }
  Q_INVOKABLE QString customHotkeysErrorInvalidPlaceholder(const QVariant& found, const QString& token) const { return table_->customHotkeysErrorInvalidPlaceholder(found, token); }
  Q_INVOKABLE QString customHotkeysErrorMustIncludeDash(const QString& token) const { return table_->customHotkeysErrorMustIncludeDash(token); }
  Q_INVOKABLE QString authSignInFailed(const QString& error) const { return table_->authSignInFailed(error); }
  Q_INVOKABLE QString authPasswordComplexity(const QString& strength) const { return table_->authPasswordComplexity(strength); }
  Q_INVOKABLE QString authSignUpFailed(const QString& error) const { return table_->authSignUpFailed(error); }
  Q_INVOKABLE QString authContinueWithProvider(const QString& provider) const { return table_->authContinueWithProvider(provider); }
  Q_INVOKABLE QString authContinueProviderShort(const QString& provider) const { return table_->authContinueProviderShort(provider); }
  Q_INVOKABLE QString authSignUpWithProvider(const QString& provider) const { return table_->authSignUpWithProvider(provider); }
  Q_INVOKABLE QString authSignUpProviderShort(const QString& provider) const { return table_->authSignUpProviderShort(provider); }
  Q_INVOKABLE QString authConnectingToProvider(const QString& provider) const { return table_->authConnectingToProvider(provider); }
  Q_INVOKABLE QString authSocialLoginFailed(const QVariant& provider) const { return table_->authSocialLoginFailed(provider); }
  Q_INVOKABLE QString authSocialLoginError(const QVariant& provider, const QString& error) const { return table_->authSocialLoginError(provider, error); }
  Q_INVOKABLE QString userMgmtProfileUpdatedFailedWithError(const QString& error) const { return table_->userMgmtProfileUpdatedFailedWithError(error); }
  Q_INVOKABLE QString userMgmtImageSelectFailedWithError(const QString& error) const { return table_->userMgmtImageSelectFailedWithError(error); }
  Q_INVOKABLE QString userMgmtPasswordChangedFailedWithError(const QString& error) const { return table_->userMgmtPasswordChangedFailedWithError(error); }
  Q_INVOKABLE QString userMgmtManualKey(const QString& key) const { return table_->userMgmtManualKey(key); }
  Q_INVOKABLE QString userMgmt2faSetupFailedWithError(const QString& error) const { return table_->userMgmt2faSetupFailedWithError(error); }
  Q_INVOKABLE QString userMgmtDays(int count) const { return table_->userMgmtDays(count); }
  Q_INVOKABLE QString userMgmtMonths(int count) const { return table_->userMgmtMonths(count); }
  Q_INVOKABLE QString userMgmtYears(int count) const { return table_->userMgmtYears(count); }
  Q_INVOKABLE QString userMgmtExportDataFailedWithError(const QString& error) const { return table_->userMgmtExportDataFailedWithError(error); }
  Q_INVOKABLE QString userMgmtSupportEmailCopied(const QString& email) const { return table_->userMgmtSupportEmailCopied(email); }
  Q_INVOKABLE QString userMgmtDeleteAccountSsoConfirmMessage(const QString& provider) const { return table_->userMgmtDeleteAccountSsoConfirmMessage(provider); }
  Q_INVOKABLE QString userMgmtDeleteAccountSsoContinue(const QString& provider) const { return table_->userMgmtDeleteAccountSsoContinue(provider); }
  Q_INVOKABLE QString userMgmtAccountDeletedFailedWithError(const QString& error) const { return table_->userMgmtAccountDeletedFailedWithError(error); }
  Q_INVOKABLE QString analyticsLoadFailed(const QString& error) const { return table_->analyticsLoadFailed(error); }
  Q_INVOKABLE QString analyticsUsedTransformation(const QString& name) const { return table_->analyticsUsedTransformation(name); }
  Q_INVOKABLE QString analyticsTotalCount(int count) const { return table_->analyticsTotalCount(count); }
  Q_INVOKABLE QString analyticsUsesCount(int count) const { return table_->analyticsUsesCount(count); }
  Q_INVOKABLE QString analyticsPeakUsageTimeDesc(const QString& hour) const { return table_->analyticsPeakUsageTimeDesc(hour); }
  Q_INVOKABLE QString analyticsFavoriteFeatureDesc(const QString& name) const { return table_->analyticsFavoriteFeatureDesc(name); }
  Q_INVOKABLE QString analyticsCurrentSuccessRateDesc(const QString& rate) const { return table_->analyticsCurrentSuccessRateDesc(rate); }
  Q_INVOKABLE QString analyticsAverageResponseTimeDesc(const QString& time) const { return table_->analyticsAverageResponseTimeDesc(time); }
  Q_INVOKABLE QString analyticsImproveSuccessRateTip3(const QString& shortcut) const { return table_->analyticsImproveSuccessRateTip3(shortcut); }
  Q_INVOKABLE QString analyticsExportFailed(const QString& error) const { return table_->analyticsExportFailed(error); }

 private:
  std::shared_ptr<const AppLocalizations> table_;
};

}  // namespace scrivo
