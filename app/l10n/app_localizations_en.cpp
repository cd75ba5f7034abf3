#include "l10n/app_localizations_en.h"

namespace scrivo {

QString AppLocalizationsEn::appName() const { return QStringLiteral("Scrivo"); }
QString AppLocalizationsEn::appDescription() const {
  return QStringLiteral("AI-powered text transformation tool");
}
QString AppLocalizationsEn::trayRewrite() const { return QStringLiteral("Rewrite Text"); }
QString AppLocalizationsEn::trayReply() const { return QStringLiteral("Email Reply"); }
QString AppLocalizationsEn::trayReplyNegative() const { return QStringLiteral("Email Reply - Negative"); }
QString AppLocalizationsEn::traySummarize() const { return QStringLiteral("Summarize"); }
QString AppLocalizationsEn::trayExplain() const { return QStringLiteral("Explain Simply"); }
QString AppLocalizationsEn::traySettings() const { return QStringLiteral("Settings..."); }
QString AppLocalizationsEn::traySignOut() const { return QStringLiteral("Sign Out"); }
QString AppLocalizationsEn::trayQuit() const { return QStringLiteral("Quit"); }
QString AppLocalizationsEn::welcomeUser(const QString& name) const {
  return QStringLiteral("Welcome, ") + name + QStringLiteral("!");
}
QString AppLocalizationsEn::user() const { return QStringLiteral("User"); }
QString AppLocalizationsEn::titleBarSettingsTooltip() const { return QStringLiteral("Settings"); }
QString AppLocalizationsEn::titleBarSignOutTooltip() const { return QStringLiteral("Sign Out"); }
QString AppLocalizationsEn::quickActions() const { return QStringLiteral("Quick Actions"); }
QString AppLocalizationsEn::openSettings() const { return QStringLiteral("Open Settings"); }
QString AppLocalizationsEn::retryHotkeyRegistration() const {
  return QStringLiteral("Retry hotkey registration");
}
QString AppLocalizationsEn::hotkeyRewriteText() const { return QStringLiteral("Rewrite Text"); }
QString AppLocalizationsEn::hotkeyRewriteTextDesc() const {
  return QStringLiteral("Improve text formatting and clarity");
}
QString AppLocalizationsEn::hotkeyEmailReply() const { return QStringLiteral("Email Reply"); }
QString AppLocalizationsEn::hotkeyEmailReplyDesc() const {
  return QStringLiteral("Generate professional email responses");
}
QString AppLocalizationsEn::hotkeyEmailReplyNegative() const {
  return QStringLiteral("Email Reply (Negative)");
}
QString AppLocalizationsEn::hotkeyEmailReplyNegativeDesc() const {
  return QStringLiteral("Send a firm, critical email reply");
}
QString AppLocalizationsEn::hotkeySummarize() const { return QStringLiteral("Summarize"); }
QString AppLocalizationsEn::hotkeySummarizeDesc() const {
  return QStringLiteral("Create concise bullet-point summaries");
}
QString AppLocalizationsEn::hotkeyExplainSimply() const { return QStringLiteral("Explain Simply"); }
QString AppLocalizationsEn::hotkeyExplainSimplyDesc() const {
  return QStringLiteral("Break down complex concepts");
}
QString AppLocalizationsEn::customHotkeysYourSectionTitle() const {
  return QStringLiteral("Your Custom Hotkeys");
}
QString AppLocalizationsEn::hotkeyConflictMessage(const QString& shortcut) const {
  return QStringLiteral("The hotkey ") + shortcut + QStringLiteral(" is already used by macOS or another app. Choose a different shortcut or disable the existing one.");
}
QString AppLocalizationsEn::hotkeyConflictStatus(const QString& shortcut) const {
  return QStringLiteral("Hotkey conflict: ") + shortcut;
}
QString AppLocalizationsEn::statusInitializing() const { return QStringLiteral("Initializing..."); }
QString AppLocalizationsEn::statusPleaseSignIn() const {
  return QStringLiteral("Please sign in to use Scrivo");
}
QString AppLocalizationsEn::statusGlobalHotkeysActive() const {
  return QStringLiteral("Global hotkeys active");
}
QString AppLocalizationsEn::statusServiceNotAvailable() const {
  return QStringLiteral("Service not available - hotkeys may not work");
}
QString AppLocalizationsEn::statusHotkeysNotRegistered() const {
  return QStringLiteral("Hotkeys not registered - check console for errors");
}
QString AppLocalizationsEn::statusCustomHotkeysRegistered(int count) const {
  return QStringLiteral("Custom hotkeys registered (") + QString::number(count) + QStringLiteral(")");
}
QString AppLocalizationsEn::statusNoActiveCustomHotkeys() const {
  return QStringLiteral("No active custom hotkeys to register");
}
QString AppLocalizationsEn::statusSignInToRegister() const {
  return QStringLiteral("Sign in to register custom hotkeys");
}
QString AppLocalizationsEn::statusProcessing() const { return QStringLiteral("Processing..."); }
QString AppLocalizationsEn::statusDone() const {
  return QStringLiteral("Done! AI reply processed successfully.");
}
QString AppLocalizationsEn::statusError() const { return QStringLiteral("Error"); }
QString AppLocalizationsEn::statusStarting() const {
  return QStringLiteral("Starting text transformation...");
}
QString AppLocalizationsEn::statusCopyingSelection() const { return QStringLiteral("Copying selection..."); }
QString AppLocalizationsEn::statusNoTextSelected() const {
  return QStringLiteral("No text selected or clipboard empty");
}
QString AppLocalizationsEn::statusProcessingWithAI() const { return QStringLiteral("Processing with AI..."); }
QString AppLocalizationsEn::statusTransformationFailed() const {
  return QStringLiteral("AI transformation failed");
}
QString AppLocalizationsEn::statusEmptyResponse() const {
  return QStringLiteral("AI service returned empty response");
}
QString AppLocalizationsEn::statusPastingResult() const { return QStringLiteral("Pasting result..."); }
QString AppLocalizationsEn::statusTransformationCompleted() const {
  return QStringLiteral("Text transformation completed successfully!");
}
QString AppLocalizationsEn::statusCustomHotkeyCompleted() const {
  return QStringLiteral("Custom hotkey completed!");
}
QString AppLocalizationsEn::statusPasteFailedClipboard() const {
  return QStringLiteral("Automatic paste failed - text is in clipboard, paste manually");
}
QString AppLocalizationsEn::statusTextSelectedChars(int count) const {
  return QStringLiteral("Text selected: ") + QString::number(count) + QStringLiteral(" characters");
}
QString AppLocalizationsEn::statusResponseReceived(int count) const {
  return QStringLiteral("AI response received: ") + QString::number(count) + QStringLiteral(" characters");
}
QString AppLocalizationsEn::closeConfirmTitle() const { return QStringLiteral("Close Scrivo?"); }
QString AppLocalizationsEn::closeConfirmMessage() const {
  return QStringLiteral("The application will quit and will no longer run in the background. Hotkeys will stop working until you start Scrivo again. Are you sure?");
}
QString AppLocalizationsEn::cancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizationsEn::closeTooltip() const { return QStringLiteral("Close"); }
QString AppLocalizationsEn::signOutDialogTitle() const { return QStringLiteral("Sign Out"); }
QString AppLocalizationsEn::signOutDialogMessage() const {
  return QStringLiteral("Are you sure you want to sign out?");
}
QString AppLocalizationsEn::signOutDialogConfirm() const { return QStringLiteral("Sign Out"); }
QString AppLocalizationsEn::errorInputTooLong(int maxChars) const {
  return QStringLiteral("Input text is too long (maximum ") + QString::number(maxChars) + QStringLiteral(" characters).");
}
QString AppLocalizationsEn::settingsTitle() const { return QStringLiteral("Settings"); }
QString AppLocalizationsEn::serverSideProcessing() const {
  return QStringLiteral("Server-side AI Processing");
}
QString AppLocalizationsEn::sectionAccount() const { return QStringLiteral("Account"); }
QString AppLocalizationsEn::sectionFeatures() const { return QStringLiteral("Features"); }
QString AppLocalizationsEn::sectionSystem() const { return QStringLiteral("System"); }
QString AppLocalizationsEn::sectionHelp() const { return QStringLiteral("Help"); }
QString AppLocalizationsEn::infoAccountEmail() const { return QStringLiteral("Account Email"); }
QString AppLocalizationsEn::tileUserManagement() const { return QStringLiteral("User Management"); }
QString AppLocalizationsEn::tileUserManagementSubtitle() const {
  return QStringLiteral("Manage your profile, security settings, and account");
}
QString AppLocalizationsEn::tileSignOut() const { return QStringLiteral("Sign Out"); }
QString AppLocalizationsEn::tileSignOutSubtitle() const { return QStringLiteral("Sign out of your account"); }
QString AppLocalizationsEn::tileAnalyticsDashboard() const { return QStringLiteral("Analytics Dashboard"); }
QString AppLocalizationsEn::tileAnalyticsDashboardSubtitle() const {
  return QStringLiteral("View usage statistics and hotkey performance");
}
QString AppLocalizationsEn::tileSoundSettings() const { return QStringLiteral("Sound Settings"); }
QString AppLocalizationsEn::tileSoundSettingsSubtitle() const {
  return QStringLiteral("Configure notification sounds and uploads");
}
QString AppLocalizationsEn::tileEmailReplyStyle() const { return QStringLiteral("Email Reply Style"); }
QString AppLocalizationsEn::tileEmailReplyStyleSubtitle() const {
  return QStringLiteral("Define your default email reply writing style");
}
QString AppLocalizationsEn::tileThemeSettings() const { return QStringLiteral("Theme Settings"); }
QString AppLocalizationsEn::tileThemeSettingsSubtitle() const {
  return QStringLiteral("Choose between Light, Dark, or System theme");
}
QString AppLocalizationsEn::tileStartupSettings() const { return QStringLiteral("Startup Settings"); }
QString AppLocalizationsEn::tileStartupSettingsSubtitle() const {
  return QStringLiteral("Configure Windows auto-start and system tray");
}
QString AppLocalizationsEn::tileCustomHotkeys() const { return QStringLiteral("Custom Hotkeys"); }
QString AppLocalizationsEn::tileCustomHotkeysSubtitle() const {
  return QStringLiteral("Create and manage custom hotkey combinations");
}
QString AppLocalizationsEn::tileReportAiContent() const { return QStringLiteral("Report AI Content"); }
QString AppLocalizationsEn::tileReportAiContentSubtitle() const {
  return QStringLiteral("Report inappropriate generated AI output");
}
QString AppLocalizationsEn::macOSAutomaticPasteSettingsTitle() const {
  return QStringLiteral("Automatic paste on macOS");
}
QString AppLocalizationsEn::macOSAutomaticPasteSettingsSubtitle() const {
  return QStringLiteral("Allow Scrivo to copy and paste directly into other apps");
}
QString AppLocalizationsEn::macOSAutomaticPastePermissionAccessibility() const {
  return QStringLiteral("Accessibility");
}
QString AppLocalizationsEn::macOSAutomaticPastePermissionInputMonitoring() const {
  return QStringLiteral("Input Monitoring");
}
QString AppLocalizationsEn::macOSAutomaticPasteStatusGranted() const { return QStringLiteral("Granted"); }
QString AppLocalizationsEn::macOSAutomaticPasteStatusRequired() const { return QStringLiteral("Required"); }
QString AppLocalizationsEn::macOSAutomaticPasteGuideTitle() const { return QStringLiteral("Setup guide"); }
QString AppLocalizationsEn::macOSAutomaticPasteGuideIntro() const {
  return QStringLiteral("Enable both permissions for the same Scrivo app you launch (not an old copy in Downloads).");
}
QString AppLocalizationsEn::macOSAutomaticPasteGuideStep1() const {
  return QStringLiteral("System Settings → Privacy & Security → Accessibility → turn ON Scrivo.");
}
QString AppLocalizationsEn::macOSAutomaticPasteGuideStep2() const {
  return QStringLiteral("System Settings → Privacy & Security → Input Monitoring → turn ON Scrivo.");
}
QString AppLocalizationsEn::macOSAutomaticPasteGuideStep3() const {
  return QStringLiteral("Tap Show permission prompts and approve any macOS dialogs.");
}
QString AppLocalizationsEn::macOSAutomaticPasteGuideStep4() const {
  return QStringLiteral("Turn on this switch, then quit and reopen Scrivo.");
}
QString AppLocalizationsEn::macOSAutomaticPasteRefreshStatus() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsEn::macOSAutomaticPasteOpenAccessibility() const {
  return QStringLiteral("Open Accessibility");
}
QString AppLocalizationsEn::macOSAutomaticPasteOpenInputMonitoring() const {
  return QStringLiteral("Open Input Monitoring");
}
QString AppLocalizationsEn::macOSAutomaticPasteRequestPermissions() const {
  return QStringLiteral("Show permission prompts");
}
QString AppLocalizationsEn::macOSAutomaticPasteDialogTitle() const {
  return QStringLiteral("Enable automatic paste?");
}
QString AppLocalizationsEn::macOSAutomaticPasteDialogMessage() const {
  return QStringLiteral("Scrivo needs Accessibility and Input Monitoring to copy selected text and paste AI results into other apps. Use the steps below and approve both macOS permission prompts.");
}
QString AppLocalizationsEn::macOSAutomaticPasteDialogNotNow() const { return QStringLiteral("Not now"); }
QString AppLocalizationsEn::macOSAutomaticPasteDialogGrant() const {
  return QStringLiteral("Grant permission");
}
QString AppLocalizationsEn::macOSAutomaticPasteEnableWhenReady() const {
  return QStringLiteral("Enable automatic paste");
}
QString AppLocalizationsEn::macOSAutomaticPasteSettingsGrantHint() const {
  return QStringLiteral("Grant Accessibility and Input Monitoring for Scrivo in macOS settings, then return here.");
}
QString AppLocalizationsEn::macOSAutomaticPasteNotReadyHint() const {
  return QStringLiteral("Enable Accessibility and Input Monitoring for the Scrivo app you are running, then try again.");
}
QString AppLocalizationsEn::reportAiDialogTitle() const { return QStringLiteral("Report AI Content"); }
QString AppLocalizationsEn::reportAiDialogCategoryLabel() const { return QStringLiteral("Category"); }
QString AppLocalizationsEn::reportAiCategoryHarmful() const { return QStringLiteral("Harmful or unsafe"); }
QString AppLocalizationsEn::reportAiCategoryOffensive() const {
  return QStringLiteral("Offensive or hateful");
}
QString AppLocalizationsEn::reportAiCategorySexual() const { return QStringLiteral("Sexual content"); }
QString AppLocalizationsEn::reportAiCategoryIllegal() const { return QStringLiteral("Illegal activity"); }
QString AppLocalizationsEn::reportAiCategoryMisleading() const {
  return QStringLiteral("Misleading information");
}
QString AppLocalizationsEn::reportAiCategoryPrivacy() const { return QStringLiteral("Privacy issue"); }
QString AppLocalizationsEn::reportAiCategoryOther() const { return QStringLiteral("Other"); }
QString AppLocalizationsEn::reportAiDialogContentLabel() const { return QStringLiteral("Generated content"); }
QString AppLocalizationsEn::reportAiDialogContentHint() const {
  return QStringLiteral("Paste the AI-generated text you want to report");
}
QString AppLocalizationsEn::reportAiDialogDescriptionLabel() const {
  return QStringLiteral("What happened?");
}
QString AppLocalizationsEn::reportAiDialogDescriptionHint() const {
  return QStringLiteral("Describe why this output is inappropriate");
}
QString AppLocalizationsEn::reportAiDialogSubmit() const { return QStringLiteral("Submit Report"); }
QString AppLocalizationsEn::reportAiDialogSubmitting() const { return QStringLiteral("Submitting..."); }
QString AppLocalizationsEn::reportAiDialogValidation() const {
  return QStringLiteral("Add the generated content or describe what happened.");
}
QString AppLocalizationsEn::reportAiSubmitted() const {
  return QStringLiteral("Report submitted for review.");
}
QString AppLocalizationsEn::reportAiFailed() const {
  return QStringLiteral("Could not submit the report. Please try again.");
}
QString AppLocalizationsEn::customHotkeysTooltipCreateNewHotkey() const {
  return QStringLiteral("Create New Hotkey");
}
QString AppLocalizationsEn::customHotkeysStatsTitle() const { return QStringLiteral("Hotkey Statistics"); }
QString AppLocalizationsEn::customHotkeysTooltipRefresh() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsEn::customHotkeysStatTotalCustom() const { return QStringLiteral("Total Custom"); }
QString AppLocalizationsEn::customHotkeysStatActive() const { return QStringLiteral("Active"); }
QString AppLocalizationsEn::customHotkeysStatInactive() const { return QStringLiteral("Inactive"); }
QString AppLocalizationsEn::customHotkeysStatDefault() const { return QStringLiteral("Default"); }
QString AppLocalizationsEn::customHotkeysDefaultSectionTitle() const {
  return QStringLiteral("Default Hotkeys");
}
QString AppLocalizationsEn::customHotkeysDefaultSectionSubtitle() const {
  return QStringLiteral("These are built-in hotkeys available to all users");
}
QString AppLocalizationsEn::customHotkeysCreateNew() const { return QStringLiteral("Create New"); }
QString AppLocalizationsEn::customHotkeysEmptyTitle() const {
  return QStringLiteral("No Custom Hotkeys Yet");
}
QString AppLocalizationsEn::customHotkeysEmptySubtitle() const {
  return QStringLiteral("Create your first custom hotkey to get started with personalized AI automation");
}
QString AppLocalizationsEn::customHotkeysEmptyCta() const {
  return QStringLiteral("Create Your First Hotkey");
}
QString AppLocalizationsEn::customHotkeysTooltipEdit() const { return QStringLiteral("Edit"); }
QString AppLocalizationsEn::customHotkeysTooltipDelete() const { return QStringLiteral("Delete"); }
QString AppLocalizationsEn::customHotkeysTooltipActivate() const { return QStringLiteral("Activate"); }
QString AppLocalizationsEn::customHotkeysTooltipDeactivate() const { return QStringLiteral("Deactivate"); }
QString AppLocalizationsEn::customHotkeysFieldKeyComboLabel() const {
  return QStringLiteral("Key Combination");
}
QString AppLocalizationsEn::customHotkeysFieldKeyComboHint() const {
  return QStringLiteral("Click record to capture keys...");
}
QString AppLocalizationsEn::customHotkeysKeyComboClear() const { return QStringLiteral("Clear"); }
QString AppLocalizationsEn::customHotkeysRecordStart() const { return QStringLiteral("Record"); }
QString AppLocalizationsEn::customHotkeysRecordStop() const { return QStringLiteral("Stop"); }
QString AppLocalizationsEn::customHotkeysRecordPrompt() const {
  return QStringLiteral("Press your desired key combination now...");
}
QString AppLocalizationsEn::customHotkeysFieldActionTypeLabel() const {
  return QStringLiteral("Action Type");
}
QString AppLocalizationsEn::customHotkeysActionTypeCustomPrompt() const {
  return QStringLiteral("Custom Prompt");
}
QString AppLocalizationsEn::customHotkeysActionTypeTransformText() const {
  return QStringLiteral("Transform Text");
}
QString AppLocalizationsEn::customHotkeysActionTypeGenerateText() const {
  return QStringLiteral("Generate Text");
}
QString AppLocalizationsEn::customHotkeysActionTypeTranslate() const { return QStringLiteral("Translate"); }
QString AppLocalizationsEn::customHotkeysFieldPromptTemplateLabel() const {
  return QStringLiteral("AI Prompt Template");
}
QString AppLocalizationsEn::customHotkeysFieldPromptTemplateHint(const QString& token) const {
  return QStringLiteral("Enter your AI prompt template here...\n\nExample: Translate to Spanish: ") + token;
}
QString AppLocalizationsEn::customHotkeysTemplateVariablesTitle() const {
  return QStringLiteral("Template Variables");
}
QString AppLocalizationsEn::customHotkeysTemplateVariablesBody(const QString& token) const {
  return QStringLiteral("• ") + token + QStringLiteral(" — Clipboard text (this is the only supported variable)");
}
QString AppLocalizationsEn::customHotkeysActionCreate() const { return QStringLiteral("Create"); }
QString AppLocalizationsEn::customHotkeysActionUpdate() const { return QStringLiteral("Update"); }
QString AppLocalizationsEn::customHotkeysErrorEnterName() const {
  return QStringLiteral("Please enter a hotkey name");
}
QString AppLocalizationsEn::customHotkeysErrorRecordKeyCombo() const {
  return QStringLiteral("Please record a key combination");
}
QString AppLocalizationsEn::customHotkeysErrorKeyComboIncomplete() const {
  return QStringLiteral("Add a letter, number, or function key with your modifiers (for example Ctrl+Shift+T). A modifier alone (such as only Ctrl) is not valid.");
}
QString AppLocalizationsEn::customHotkeysErrorEnterPrompt() const {
  return QStringLiteral("Please enter an AI prompt template");
}
QString AppLocalizationsEn::customHotkeysErrorInvalidPlaceholder(const QVariant& found, const QString& token) const {
  return QStringLiteral("Invalid placeholder ") + textForm(found) + QStringLiteral(". Use only ") + token + QStringLiteral(" (clipboard text).");
}
QString AppLocalizationsEn::customHotkeysErrorMustIncludeDash(const QString& token) const {
  return QStringLiteral("Include ") + token + QStringLiteral(" in your prompt (clipboard text).");
}
QString AppLocalizationsEn::customHotkeysToastCreated() const {
  return QStringLiteral("Custom hotkey created successfully!");
}
QString AppLocalizationsEn::customHotkeysToastUpdated() const {
  return QStringLiteral("Custom hotkey updated successfully!");
}
QString AppLocalizationsEn::authSignInTitle() const { return QStringLiteral("Sign In"); }
QString AppLocalizationsEn::authCompactAiWorkspace() const { return QStringLiteral("Compact AI Workspace"); }
QString AppLocalizationsEn::authWelcomeBack() const { return QStringLiteral("Welcome back"); }
QString AppLocalizationsEn::authSignInSubtitle() const {
  return QStringLiteral("Sign in to keep transforming selected text with a faster, cleaner desktop flow.");
}
QString AppLocalizationsEn::authEmailLabel() const { return QStringLiteral("Email"); }
QString AppLocalizationsEn::authPasswordLabel() const { return QStringLiteral("Password"); }
QString AppLocalizationsEn::authSignInButton() const { return QStringLiteral("Sign In"); }
QString AppLocalizationsEn::authSigningIn() const { return QStringLiteral("Signing in..."); }
QString AppLocalizationsEn::authOrContinueWith() const { return QStringLiteral("or continue with"); }
QString AppLocalizationsEn::authSignInFeatureHint() const {
  return QStringLiteral("Global hotkeys, account sync, and AI actions stay aligned with your selected theme mode.");
}
QString AppLocalizationsEn::authNoAccountPrompt() const { return QStringLiteral("Don't have an account? "); }
QString AppLocalizationsEn::authSignUpForFree() const { return QStringLiteral("Sign up for free"); }
QString AppLocalizationsEn::authServiceUnavailable() const {
  return QStringLiteral("Auth service not available");
}
QString AppLocalizationsEn::authInvalidCredentials() const {
  return QStringLiteral("Invalid email or password");
}
QString AppLocalizationsEn::authTwoFactorTokenMissing() const {
  return QStringLiteral("2FA token missing. Please try again.");
}
QString AppLocalizationsEn::authSignInFailed(const QString& error) const {
  return QStringLiteral("Sign in failed: ") + error;
}
QString AppLocalizationsEn::authTwoFactorTitle() const { return QStringLiteral("Two-Factor Authentication"); }
QString AppLocalizationsEn::authInvalidTwoFactorCode() const { return QStringLiteral("Invalid 2FA code"); }
QString AppLocalizationsEn::authSignUpTitle() const { return QStringLiteral("Create Scrivo Account"); }
QString AppLocalizationsEn::authJoinScrivo() const { return QStringLiteral("Join Scrivo"); }
QString AppLocalizationsEn::authPasswordRequirementsTitle() const {
  return QStringLiteral("Password requirements");
}
QString AppLocalizationsEn::authPasswordRuleMinLength() const {
  return QStringLiteral("At least 8 characters");
}
QString AppLocalizationsEn::authPasswordRuleLetter() const {
  return QStringLiteral("At least one letter (A-Z)");
}
QString AppLocalizationsEn::authPasswordRuleNumber() const {
  return QStringLiteral("At least one number (0-9)");
}
QString AppLocalizationsEn::authPasswordRuleSpecial() const {
  return QStringLiteral("At least one special character (!@#...)");
}
QString AppLocalizationsEn::authPasswordComplexity(const QString& strength) const {
  return QStringLiteral("Complexity: ") + strength;
}
QString AppLocalizationsEn::authPasswordStrengthWeak() const { return QStringLiteral("Weak"); }
QString AppLocalizationsEn::authPasswordStrengthFair() const { return QStringLiteral("Fair"); }
QString AppLocalizationsEn::authPasswordStrengthGood() const { return QStringLiteral("Good"); }
QString AppLocalizationsEn::authPasswordStrengthStrong() const { return QStringLiteral("Strong"); }
QString AppLocalizationsEn::authConfirmPasswordLabel() const { return QStringLiteral("Confirm Password"); }
QString AppLocalizationsEn::authCreateAccountButton() const { return QStringLiteral("Create Account"); }
QString AppLocalizationsEn::authCreatingAccount() const { return QStringLiteral("Creating account..."); }
QString AppLocalizationsEn::authOr() const { return QStringLiteral("or"); }
QString AppLocalizationsEn::authAlreadyHaveAccount() const {
  return QStringLiteral("Already have an account? ");
}
QString AppLocalizationsEn::authSignInLink() const { return QStringLiteral("Sign in"); }
QString AppLocalizationsEn::authEmailRequired() const { return QStringLiteral("Email is required"); }
QString AppLocalizationsEn::authEmailInvalid() const { return QStringLiteral("Please enter a valid email"); }
QString AppLocalizationsEn::authPasswordRequired() const { return QStringLiteral("Password is required"); }
QString AppLocalizationsEn::authPasswordMinLength() const {
  return QStringLiteral("Password must be at least 8 characters long");
}
QString AppLocalizationsEn::authPasswordNeedsLetter() const {
  return QStringLiteral("Password must include at least one letter");
}
QString AppLocalizationsEn::authPasswordNeedsNumber() const {
  return QStringLiteral("Password must include at least one number");
}
QString AppLocalizationsEn::authPasswordNeedsSpecial() const {
  return QStringLiteral("Password must include at least one special character");
}
QString AppLocalizationsEn::authPasswordsDoNotMatch() const {
  return QStringLiteral("Passwords do not match");
}
QString AppLocalizationsEn::authRequired() const { return QStringLiteral("Required"); }
QString AppLocalizationsEn::authAccountCreationFailed() const {
  return QStringLiteral("Account creation failed. Please try again.");
}
QString AppLocalizationsEn::authSignUpFailed(const QString& error) const {
  return QStringLiteral("Sign up failed: ") + error;
}
QString AppLocalizationsEn::authContinueWithProvider(const QString& provider) const {
  return QStringLiteral("Continue with ") + provider;
}
QString AppLocalizationsEn::authContinueProviderShort(const QString& provider) const {
  return QStringLiteral("Continue ") + provider;
}
QString AppLocalizationsEn::authSignUpWithProvider(const QString& provider) const {
  return QStringLiteral("Sign up with ") + provider;
}
QString AppLocalizationsEn::authSignUpProviderShort(const QString& provider) const {
  return QStringLiteral("Sign up ") + provider;
}
QString AppLocalizationsEn::authConnectingToProvider(const QString& provider) const {
  return QStringLiteral("Connecting to ") + provider + QStringLiteral("...");
}
QString AppLocalizationsEn::authConnecting() const { return QStringLiteral("Connecting..."); }
QString AppLocalizationsEn::authSocialLoginFailed(const QVariant& provider) const {
  return QStringLiteral("Failed to start ") + textForm(provider) + QStringLiteral(" login");
}
QString AppLocalizationsEn::authSocialLoginError(const QVariant& provider, const QString& error) const {
  return QStringLiteral("Error during ") + textForm(provider) + QStringLiteral(" login: ") + error;
}
QString AppLocalizationsEn::userMgmtProfileInformation() const {
  return QStringLiteral("Profile Information");
}
QString AppLocalizationsEn::userMgmtYourProfile() const { return QStringLiteral("Your Profile"); }
QString AppLocalizationsEn::userMgmtFirstName() const { return QStringLiteral("First Name"); }
QString AppLocalizationsEn::userMgmtLastName() const { return QStringLiteral("Last Name"); }
QString AppLocalizationsEn::userMgmtEmailAddress() const { return QStringLiteral("Email Address"); }
QString AppLocalizationsEn::userMgmtUpdateProfile() const { return QStringLiteral("Update Profile"); }
QString AppLocalizationsEn::userMgmtChangePhoto() const { return QStringLiteral("Change Photo"); }
QString AppLocalizationsEn::userMgmtProfileUpdatedSuccess() const {
  return QStringLiteral("Profile updated successfully");
}
QString AppLocalizationsEn::userMgmtProfileUpdatedFailed() const {
  return QStringLiteral("Failed to update profile");
}
QString AppLocalizationsEn::userMgmtProfileUpdatedFailedWithError(const QString& error) const {
  return QStringLiteral("Failed to update profile: ") + error;
}
QString AppLocalizationsEn::userMgmtImageSizeLimit() const {
  return QStringLiteral("Please choose an image under 2MB");
}
QString AppLocalizationsEn::userMgmtPhotoUpdatedSuccess() const {
  return QStringLiteral("Profile photo updated");
}
QString AppLocalizationsEn::userMgmtPhotoUpdatedFailed() const {
  return QStringLiteral("Failed to update photo");
}
QString AppLocalizationsEn::userMgmtImageSelectFailedWithError(const QString& error) const {
  return QStringLiteral("Failed to select image: ") + error;
}
QString AppLocalizationsEn::userMgmtAccountInformation() const {
  return QStringLiteral("Account Information");
}
QString AppLocalizationsEn::userMgmtEmailNotVerifiedMessage() const {
  return QStringLiteral("Your email is not verified. Verify now to secure your account.");
}
QString AppLocalizationsEn::userMgmtVerify() const { return QStringLiteral("Verify"); }
QString AppLocalizationsEn::userMgmtResendCode() const { return QStringLiteral("Resend code"); }
QString AppLocalizationsEn::userMgmtVerificationCodeSent() const {
  return QStringLiteral("Verification code sent.");
}
QString AppLocalizationsEn::userMgmtFailedResendVerificationCode() const {
  return QStringLiteral("Failed to resend verification code.");
}
QString AppLocalizationsEn::userMgmtUserId() const { return QStringLiteral("User ID"); }
QString AppLocalizationsEn::userMgmtEmailVerified() const { return QStringLiteral("Email Verified"); }
QString AppLocalizationsEn::userMgmtYes() const { return QStringLiteral("Yes"); }
QString AppLocalizationsEn::userMgmtNo() const { return QStringLiteral("No"); }
QString AppLocalizationsEn::userMgmtAccountCreated() const { return QStringLiteral("Account Created"); }
QString AppLocalizationsEn::userMgmtLastLogin() const { return QStringLiteral("Last Login"); }
QString AppLocalizationsEn::userMgmtNotAvailable() const { return QStringLiteral("N/A"); }
QString AppLocalizationsEn::userMgmtSecuritySettings() const { return QStringLiteral("Security Settings"); }
QString AppLocalizationsEn::userMgmtCurrentPassword() const { return QStringLiteral("Current Password"); }
QString AppLocalizationsEn::userMgmtNewPassword() const { return QStringLiteral("New Password"); }
QString AppLocalizationsEn::userMgmtConfirmNewPassword() const {
  return QStringLiteral("Confirm New Password");
}
QString AppLocalizationsEn::userMgmtChangePassword() const { return QStringLiteral("Change Password"); }
QString AppLocalizationsEn::userMgmtPasswordsDoNotMatch() const {
  return QStringLiteral("New passwords do not match");
}
QString AppLocalizationsEn::userMgmtPasswordChangedSuccess() const {
  return QStringLiteral("Password changed successfully");
}
QString AppLocalizationsEn::userMgmtPasswordChangedFailedWithError(const QString& error) const {
  return QStringLiteral("Failed to change password: ") + error;
}
QString AppLocalizationsEn::userMgmtEnable2fa() const { return QStringLiteral("Enable 2FA"); }
QString AppLocalizationsEn::userMgmtDisable2fa() const { return QStringLiteral("Disable 2FA"); }
QString AppLocalizationsEn::userMgmtScanQrCode() const {
  return QStringLiteral("Scan this QR code with your authenticator app:");
}
QString AppLocalizationsEn::userMgmtManualKey(const QString& key) const {
  return QStringLiteral("Manual key: ") + key;
}
QString AppLocalizationsEn::userMgmtEnter6DigitCode() const { return QStringLiteral("Enter 6-digit code"); }
QString AppLocalizationsEn::userMgmt2faEnabledSuccess() const {
  return QStringLiteral("Two-factor authentication enabled");
}
QString AppLocalizationsEn::userMgmt2faEnabledFailed() const {
  return QStringLiteral("Failed to enable 2FA");
}
QString AppLocalizationsEn::userMgmtInvalidSetupResponse() const {
  return QStringLiteral("Invalid setup response");
}
QString AppLocalizationsEn::userMgmt2faSetupFailedWithError(const QString& error) const {
  return QStringLiteral("Failed to start 2FA setup: ") + error;
}
QString AppLocalizationsEn::userMgmtCode6Digit() const { return QStringLiteral("6-digit code"); }
QString AppLocalizationsEn::userMgmtDisable() const { return QStringLiteral("Disable"); }
QString AppLocalizationsEn::userMgmt2faDisabledSuccess() const {
  return QStringLiteral("Two-factor authentication disabled");
}
QString AppLocalizationsEn::userMgmt2faDisabledFailed() const {
  return QStringLiteral("Failed to disable 2FA");
}
QString AppLocalizationsEn::userMgmtUsageStatistics() const { return QStringLiteral("Usage Statistics"); }
QString AppLocalizationsEn::userMgmtCustomHotkeys() const { return QStringLiteral("Custom Hotkeys"); }
QString AppLocalizationsEn::userMgmtAccountAge() const { return QStringLiteral("Account Age"); }
QString AppLocalizationsEn::userMgmtDays(int count) const {
  return QString::number(count) + QStringLiteral(" days");
}
QString AppLocalizationsEn::userMgmtMonths(int count) const {
  return QString::number(count) + QStringLiteral(" months");
}
QString AppLocalizationsEn::userMgmtYears(int count) const {
  return QString::number(count) + QStringLiteral(" years");
}
QString AppLocalizationsEn::userMgmtViewDetailedAnalytics() const {
  return QStringLiteral("View Detailed Analytics");
}
QString AppLocalizationsEn::userMgmtAccountActions() const { return QStringLiteral("Account Actions"); }
QString AppLocalizationsEn::userMgmtExportAccountData() const {
  return QStringLiteral("Export Account Data");
}
QString AppLocalizationsEn::userMgmtExportAccountDataSubtitle() const {
  return QStringLiteral("Download your data in JSON format");
}
QString AppLocalizationsEn::userMgmtAccountDataCopied() const {
  return QStringLiteral("Account data copied to clipboard");
}
QString AppLocalizationsEn::userMgmtExportDataFailedWithError(const QString& error) const {
  return QStringLiteral("Failed to export data: ") + error;
}
QString AppLocalizationsEn::userMgmtContactSupport() const { return QStringLiteral("Contact Support"); }
QString AppLocalizationsEn::userMgmtContactSupportSubtitle() const {
  return QStringLiteral("Get help with your account");
}
QString AppLocalizationsEn::userMgmtSupportEmailCopied(const QString& email) const {
  return QStringLiteral("Support email copied to clipboard: ") + email;
}
QString AppLocalizationsEn::userMgmtDeleteAccount() const { return QStringLiteral("Delete Account"); }
QString AppLocalizationsEn::userMgmtDeleteAccountSubtitle() const {
  return QStringLiteral("Permanently delete your account");
}
QString AppLocalizationsEn::userMgmtDeleteAccountConfirmMessage() const {
  return QStringLiteral("Are you sure you want to permanently delete your account? This action cannot be undone.");
}
QString AppLocalizationsEn::userMgmtConfirmPassword() const { return QStringLiteral("Confirm password"); }
QString AppLocalizationsEn::userMgmtDeleteAccount2faCode() const { return QStringLiteral("Two-factor code"); }
QString AppLocalizationsEn::userMgmtDelete() const { return QStringLiteral("Delete"); }
QString AppLocalizationsEn::userMgmtDeleteAccountSsoConfirmMessage(const QString& provider) const {
  return QStringLiteral("For your security, you must sign in again with ") + provider + QStringLiteral(" to confirm account deletion. This action cannot be undone.");
}
QString AppLocalizationsEn::userMgmtDeleteAccountSsoContinue(const QString& provider) const {
  return QStringLiteral("Sign in with ") + provider;
}
QString AppLocalizationsEn::userMgmtAccountDeletedSuccess() const {
  return QStringLiteral("Account deleted successfully");
}
QString AppLocalizationsEn::userMgmtAccountDeletedFailed() const {
  return QStringLiteral("Failed to delete account");
}
QString AppLocalizationsEn::userMgmtAccountDeletedFailedWithError(const QString& error) const {
  return QStringLiteral("Failed to delete account: ") + error;
}
QString AppLocalizationsEn::userMgmtDeleteAccountSsoVerificationFailed() const {
  return QStringLiteral("Identity verification failed. Your account was not deleted.");
}
QString AppLocalizationsEn::analyticsRefreshTooltip() const { return QStringLiteral("Refresh Analytics"); }
QString AppLocalizationsEn::analyticsExportTooltip() const { return QStringLiteral("Export Data"); }
QString AppLocalizationsEn::analyticsTabOverview() const { return QStringLiteral("Overview"); }
QString AppLocalizationsEn::analyticsTabHotkeys() const { return QStringLiteral("Hotkeys"); }
QString AppLocalizationsEn::analyticsTabUsageTrends() const { return QStringLiteral("Usage Trends"); }
QString AppLocalizationsEn::analyticsTabInsights() const { return QStringLiteral("Insights"); }
QString AppLocalizationsEn::analyticsTimePeriodLabel() const { return QStringLiteral("Time Period:"); }
QString AppLocalizationsEn::analyticsToday() const { return QStringLiteral("Today"); }
QString AppLocalizationsEn::analyticsLast7Days() const { return QStringLiteral("Last 7 Days"); }
QString AppLocalizationsEn::analyticsLast30Days() const { return QStringLiteral("Last 30 Days"); }
QString AppLocalizationsEn::analyticsLast90Days() const { return QStringLiteral("Last 90 Days"); }
QString AppLocalizationsEn::analyticsAllTime() const { return QStringLiteral("All Time"); }
QString AppLocalizationsEn::analyticsLoadFailed(const QString& error) const {
  return QStringLiteral("Failed to load analytics: ") + error;
}
QString AppLocalizationsEn::analyticsMetricTotalQueries() const { return QStringLiteral("Total Queries"); }
QString AppLocalizationsEn::analyticsMetricSuccessRate() const { return QStringLiteral("Success Rate"); }
QString AppLocalizationsEn::analyticsMetricAvgResponseTime() const {
  return QStringLiteral("Avg Response Time");
}
QString AppLocalizationsEn::analyticsMetricFailedQueries() const { return QStringLiteral("Failed Queries"); }
QString AppLocalizationsEn::analyticsUsageOverTime() const { return QStringLiteral("Usage Over Time"); }
QString AppLocalizationsEn::analyticsDailyUsageTrend() const { return QStringLiteral("Daily Usage Trend"); }
QString AppLocalizationsEn::analyticsNoTrendDataForPeriod() const {
  return QStringLiteral("No trend data available for this period.");
}
QString AppLocalizationsEn::analyticsHourlyUsagePattern() const {
  return QStringLiteral("Hourly Usage Pattern");
}
QString AppLocalizationsEn::analyticsHotkeyPerformance() const {
  return QStringLiteral("Hotkey Performance");
}
QString AppLocalizationsEn::analyticsTopHotkeys() const { return QStringLiteral("Top Hotkeys"); }
QString AppLocalizationsEn::analyticsUsesSuffix() const { return QStringLiteral("uses"); }
QString AppLocalizationsEn::analyticsNoActivityForPeriod() const {
  return QStringLiteral("No activity yet for this period.");
}
QString AppLocalizationsEn::analyticsDefaultLabel() const { return QStringLiteral("Default"); }
QString AppLocalizationsEn::analyticsCustomLabel() const { return QStringLiteral("Custom"); }
QString AppLocalizationsEn::analyticsDetailedStatistics() const {
  return QStringLiteral("Detailed Statistics");
}
QString AppLocalizationsEn::analyticsColumnHotkey() const { return QStringLiteral("Hotkey"); }
QString AppLocalizationsEn::analyticsColumnUsage() const { return QStringLiteral("Usage"); }
QString AppLocalizationsEn::analyticsColumnSuccessRate() const { return QStringLiteral("Success Rate"); }
QString AppLocalizationsEn::analyticsColumnAvgTime() const { return QStringLiteral("Avg Time"); }
QString AppLocalizationsEn::analyticsNoHotkeyUsageForPeriod() const {
  return QStringLiteral("No hotkey usage data for this period.");
}
QString AppLocalizationsEn::analyticsRecentActivity() const { return QStringLiteral("Recent Activity"); }
QString AppLocalizationsEn::analyticsViewAllActivity() const { return QStringLiteral("View All Activity"); }
QString AppLocalizationsEn::analyticsNoRecentActivity() const {
  return QStringLiteral("No recent activity yet.");
}
QString AppLocalizationsEn::analyticsUsedTransformation(const QString& name) const {
  return QStringLiteral("Used \"") + name + QStringLiteral("\"");
}
QString AppLocalizationsEn::analyticsUnknownTime() const { return QStringLiteral("Unknown time"); }
QString AppLocalizationsEn::analyticsHistoryTitle() const { return QStringLiteral("History"); }
QString AppLocalizationsEn::analyticsHistoryRequest() const { return QStringLiteral("Request"); }
QString AppLocalizationsEn::analyticsHistoryResponse() const { return QStringLiteral("Response"); }
QString AppLocalizationsEn::analyticsHistoryCopyRequest() const { return QStringLiteral("Copy request"); }
QString AppLocalizationsEn::analyticsHistoryCopyResponse() const { return QStringLiteral("Copy response"); }
QString AppLocalizationsEn::analyticsHistoryCopiedToClipboard() const {
  return QStringLiteral("Copied to clipboard");
}
QString AppLocalizationsEn::analyticsWeeklyComparison() const { return QStringLiteral("Weekly Comparison"); }
QString AppLocalizationsEn::analyticsThisPeriod() const { return QStringLiteral("This Period"); }
QString AppLocalizationsEn::analyticsPreviousPeriod() const { return QStringLiteral("Previous Period"); }
QString AppLocalizationsEn::analyticsTotalCount(int count) const {
  return QString::number(count) + QStringLiteral(" total");
}
QString AppLocalizationsEn::analyticsBestDay() const { return QStringLiteral("Best Day"); }
QString AppLocalizationsEn::analyticsMostUsed() const { return QStringLiteral("Most Used"); }
QString AppLocalizationsEn::analyticsUsesCount(int count) const {
  return QString::number(count) + QStringLiteral(" uses");
}
QString AppLocalizationsEn::analyticsNoData() const { return QStringLiteral("No data"); }
QString AppLocalizationsEn::analyticsNotAvailable() const { return QStringLiteral("N/A"); }
QString AppLocalizationsEn::analyticsProductivityMetrics() const {
  return QStringLiteral("Productivity Metrics");
}
QString AppLocalizationsEn::analyticsTotalTokens() const { return QStringLiteral("Total Tokens"); }
QString AppLocalizationsEn::analyticsForThisPeriod() const { return QStringLiteral("For this period"); }
QString AppLocalizationsEn::analyticsTotalCost() const { return QStringLiteral("Total Cost"); }
QString AppLocalizationsEn::analyticsEstimatedSpend() const { return QStringLiteral("Estimated spend"); }
QString AppLocalizationsEn::analyticsAvgResponse() const { return QStringLiteral("Avg Response"); }
QString AppLocalizationsEn::analyticsSuccessfulQueries() const {
  return QStringLiteral("Successful queries");
}
QString AppLocalizationsEn::analyticsQueriesPerDay() const { return QStringLiteral("Queries/Day"); }
QString AppLocalizationsEn::analyticsAverage() const { return QStringLiteral("Average"); }
QString AppLocalizationsEn::analyticsAiGeneratedInsights() const {
  return QStringLiteral("AI-Generated Insights");
}
QString AppLocalizationsEn::analyticsPeakUsageTime() const { return QStringLiteral("Peak Usage Time"); }
QString AppLocalizationsEn::analyticsPeakUsageTimeDesc(const QString& hour) const {
  return QStringLiteral("Most activity happens around ") + hour + QStringLiteral(".");
}
QString AppLocalizationsEn::analyticsFavoriteFeature() const { return QStringLiteral("Favorite Feature"); }
QString AppLocalizationsEn::analyticsFavoriteFeatureDesc(const QString& name) const {
  return QStringLiteral("\"") + name + QStringLiteral("\" is your most used transformation.");
}
QString AppLocalizationsEn::analyticsCurrentSuccessRateDesc(const QString& rate) const {
  return QStringLiteral("Current success rate is ") + rate + QStringLiteral("%.");
}
QString AppLocalizationsEn::analyticsResponseTime() const { return QStringLiteral("Response Time"); }
QString AppLocalizationsEn::analyticsAverageResponseTimeDesc(const QString& time) const {
  return QStringLiteral("Average response time is ") + time + QStringLiteral(".");
}
QString AppLocalizationsEn::analyticsNoInsightsForPeriod() const {
  return QStringLiteral("No insights yet for this period.");
}
QString AppLocalizationsEn::analyticsRecommendations() const { return QStringLiteral("Recommendations"); }
QString AppLocalizationsEn::analyticsRecommendationImproveSuccessRateTitle() const {
  return QStringLiteral("Improve Success Rate");
}
QString AppLocalizationsEn::analyticsRecommendationImproveSuccessRateDesc() const {
  return QStringLiteral("Try shorter inputs or more explicit prompts for better reliability.");
}
QString AppLocalizationsEn::analyticsRecommendationViewTips() const { return QStringLiteral("View Tips"); }
QString AppLocalizationsEn::analyticsRecommendationReduceResponseTimeTitle() const {
  return QStringLiteral("Reduce Response Time");
}
QString AppLocalizationsEn::analyticsRecommendationReduceResponseTimeDesc() const {
  return QStringLiteral("Consider smaller inputs to reduce processing time.");
}
QString AppLocalizationsEn::analyticsRecommendationLearnMore() const { return QStringLiteral("Learn More"); }
QString AppLocalizationsEn::analyticsRecommendationKeepItUpTitle() const {
  return QStringLiteral("Keep It Up");
}
QString AppLocalizationsEn::analyticsRecommendationKeepItUpDesc() const {
  return QStringLiteral("Your usage is healthy. Explore custom hotkeys for more efficiency.");
}
QString AppLocalizationsEn::analyticsRecommendationCreateHotkey() const {
  return QStringLiteral("Create Hotkey");
}
QString AppLocalizationsEn::analyticsActionNotAvailable() const {
  return QStringLiteral("Action not available");
}
QString AppLocalizationsEn::analyticsImproveSuccessRateDialogTitle() const {
  return QStringLiteral("Improve Success Rate");
}
QString AppLocalizationsEn::analyticsImproveSuccessRateDialogIntro() const {
  return QStringLiteral("Try these quick adjustments:");
}
QString AppLocalizationsEn::analyticsImproveSuccessRateTip1() const {
  return QStringLiteral("1. Keep inputs under 1-2 short paragraphs.");
}
QString AppLocalizationsEn::analyticsImproveSuccessRateTip2() const {
  return QStringLiteral("2. Include the desired format (bullet list, tone, length).");
}
QString AppLocalizationsEn::analyticsImproveSuccessRateTip3(const QString& shortcut) const {
  return QStringLiteral("3. Use the default hotkeys like ") + shortcut + QStringLiteral(" for a clean rewrite.");
}
QString AppLocalizationsEn::analyticsGotIt() const { return QStringLiteral("Got it"); }
QString AppLocalizationsEn::analyticsReduceResponseTimeDialogTitle() const {
  return QStringLiteral("Reduce Response Time");
}
QString AppLocalizationsEn::analyticsReduceResponseTimeDialogIntro() const {
  return QStringLiteral("Faster responses usually come from smaller inputs:");
}
QString AppLocalizationsEn::analyticsReduceResponseTimeTip1() const {
  return QStringLiteral("1. Trim long threads or signatures before running a transform.");
}
QString AppLocalizationsEn::analyticsReduceResponseTimeTip2() const {
  return QStringLiteral("2. Split large texts into smaller chunks.");
}
QString AppLocalizationsEn::analyticsReduceResponseTimeTip3() const {
  return QStringLiteral("3. Use \"Summarize\" for long content, then refine.");
}
QString AppLocalizationsEn::analyticsClose() const { return QStringLiteral("Close"); }
QString AppLocalizationsEn::analyticsCsvHeaderMetric() const { return QStringLiteral("Metric"); }
QString AppLocalizationsEn::analyticsCsvHeaderValue() const { return QStringLiteral("Value"); }
QString AppLocalizationsEn::analyticsCsvHeaderPeriod() const { return QStringLiteral("Period"); }
QString AppLocalizationsEn::analyticsCsvTopTransformations() const { return QStringLiteral("Top Hotkeys"); }
QString AppLocalizationsEn::analyticsCopiedCsv() const {
  return QStringLiteral("Analytics data copied to clipboard as CSV");
}
QString AppLocalizationsEn::analyticsExportFailed(const QString& error) const {
  return QStringLiteral("Failed to export analytics: ") + error;
}
QString AppLocalizationsEn::languageTitle() const { return QStringLiteral("Language"); }
QString AppLocalizationsEn::languageSystem() const { return QStringLiteral("System default"); }
QString AppLocalizationsEn::languageEnglish() const { return QStringLiteral("English"); }
QString AppLocalizationsEn::languageFrench() const { return QStringLiteral("French"); }
QString AppLocalizationsEn::languageArabic() const { return QStringLiteral("Arabic"); }
QString AppLocalizationsEn::languageSpanish() const { return QStringLiteral("Spanish"); }
QString AppLocalizationsEn::languageGerman() const { return QStringLiteral("German"); }
QString AppLocalizationsEn::languageRussian() const { return QStringLiteral("Russian"); }
QString AppLocalizationsEn::languageChinese() const { return QStringLiteral("Chinese"); }
QString AppLocalizationsEn::languageJapanese() const { return QStringLiteral("Japanese"); }
QString AppLocalizationsEn::helpQuickStartTitle() const { return QStringLiteral("Quick start"); }
QString AppLocalizationsEn::helpQuickStartLine1() const {
  return QStringLiteral("Select text in any application");
}
QString AppLocalizationsEn::helpQuickStartLine2() const {
  return QStringLiteral("Press one of the hotkeys shown on Home");
}
QString AppLocalizationsEn::helpQuickStartLine3() const {
  return QStringLiteral("Wait for the response to paste");
}
QString AppLocalizationsEn::helpTroubleshootingTitle() const { return QStringLiteral("Troubleshooting"); }
QString AppLocalizationsEn::helpTroubleshootingLine1() const {
  return QStringLiteral("If hotkeys fail, try running as Administrator");
}
QString AppLocalizationsEn::helpTroubleshootingLine2() const {
  return QStringLiteral("Some applications block hotkey registration");
}
QString AppLocalizationsEn::helpTroubleshootingLine3() const {
  return QStringLiteral("Check Startup settings for permissions and status");
}

}  // namespace scrivo
