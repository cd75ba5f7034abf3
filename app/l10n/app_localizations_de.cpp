#include "l10n/app_localizations_de.h"

namespace scrivo {

QString AppLocalizationsDe::appName() const { return QStringLiteral("Scrivo"); }
QString AppLocalizationsDe::appDescription() const {
  return QStringLiteral("KI‑gestütztes Text‑Transformations‑Tool");
}
QString AppLocalizationsDe::trayRewrite() const { return QStringLiteral("Text umschreiben"); }
QString AppLocalizationsDe::trayReply() const { return QStringLiteral("E-Mail-Antwort"); }
QString AppLocalizationsDe::trayReplyNegative() const { return QStringLiteral("E-Mail-Antwort (negativ)"); }
QString AppLocalizationsDe::traySummarize() const { return QStringLiteral("Zusammenfassen"); }
QString AppLocalizationsDe::trayExplain() const { return QStringLiteral("Einfach erklären"); }
QString AppLocalizationsDe::traySettings() const { return QStringLiteral("Einstellungen..."); }
QString AppLocalizationsDe::traySignOut() const { return QStringLiteral("Abmelden"); }
QString AppLocalizationsDe::trayQuit() const { return QStringLiteral("Beenden"); }
QString AppLocalizationsDe::welcomeUser(const QString& name) const {
  return QStringLiteral("Willkommen, ") + name + QStringLiteral("!");
}
QString AppLocalizationsDe::user() const { return QStringLiteral("Benutzer"); }
QString AppLocalizationsDe::titleBarSettingsTooltip() const { return QStringLiteral("Einstellungen"); }
QString AppLocalizationsDe::titleBarSignOutTooltip() const { return QStringLiteral("Abmelden"); }
QString AppLocalizationsDe::quickActions() const { return QStringLiteral("Schnellaktionen"); }
QString AppLocalizationsDe::openSettings() const { return QStringLiteral("Einstellungen öffnen"); }
QString AppLocalizationsDe::retryHotkeyRegistration() const {
  return QStringLiteral("Shortcut-Registrierung wiederholen");
}
QString AppLocalizationsDe::hotkeyRewriteText() const { return QStringLiteral("Text umschreiben"); }
QString AppLocalizationsDe::hotkeyRewriteTextDesc() const {
  return QStringLiteral("Textformatierung und Verständlichkeit verbessern");
}
QString AppLocalizationsDe::hotkeyEmailReply() const { return QStringLiteral("E-Mail-Antwort"); }
QString AppLocalizationsDe::hotkeyEmailReplyDesc() const {
  return QStringLiteral("Professionelle E-Mail-Antworten erstellen");
}
QString AppLocalizationsDe::hotkeyEmailReplyNegative() const {
  return QStringLiteral("E-Mail-Antwort (negativ)");
}
QString AppLocalizationsDe::hotkeyEmailReplyNegativeDesc() const {
  return QStringLiteral("Eine bestimmte, kritische E-Mail-Antwort senden");
}
QString AppLocalizationsDe::hotkeySummarize() const { return QStringLiteral("Zusammenfassen"); }
QString AppLocalizationsDe::hotkeySummarizeDesc() const {
  return QStringLiteral("Prägnante Zusammenfassungen in Stichpunkten erstellen");
}
QString AppLocalizationsDe::hotkeyExplainSimply() const { return QStringLiteral("Einfach erklären"); }
QString AppLocalizationsDe::hotkeyExplainSimplyDesc() const {
  return QStringLiteral("Komplexe Konzepte verständlich aufschlüsseln");
}
QString AppLocalizationsDe::customHotkeysYourSectionTitle() const {
  return QStringLiteral("Your Custom Hotkeys");
}
QString AppLocalizationsDe::hotkeyConflictMessage(const QString& shortcut) const {
  return QStringLiteral("Der Shortcut ") + shortcut + QStringLiteral(" wird bereits von macOS oder einer anderen App verwendet. Wähle einen anderen Shortcut oder deaktiviere den vorhandenen.");
}
QString AppLocalizationsDe::hotkeyConflictStatus(const QString& shortcut) const {
  return QStringLiteral("Tastenkurzel-Konflikt: ") + shortcut;
}
QString AppLocalizationsDe::statusInitializing() const { return QStringLiteral("Initialisierung..."); }
QString AppLocalizationsDe::statusPleaseSignIn() const {
  return QStringLiteral("Bitte anmelden, um Scrivo zu nutzen");
}
QString AppLocalizationsDe::statusGlobalHotkeysActive() const {
  return QStringLiteral("Globale Shortcuts aktiv");
}
QString AppLocalizationsDe::statusServiceNotAvailable() const {
  return QStringLiteral("Dienst nicht verfügbar - Shortcuts funktionieren ggf. nicht");
}
QString AppLocalizationsDe::statusHotkeysNotRegistered() const {
  return QStringLiteral("Shortcuts nicht registriert - Konsole prüfen");
}
QString AppLocalizationsDe::statusCustomHotkeysRegistered(int count) const {
  return QStringLiteral("Benutzerdefinierte Shortcuts registriert (") + QString::number(count) + QStringLiteral(")");
}
QString AppLocalizationsDe::statusNoActiveCustomHotkeys() const {
  return QStringLiteral("Keine aktiven benutzerdefinierten Shortcuts");
}
QString AppLocalizationsDe::statusSignInToRegister() const {
  return QStringLiteral("Anmelden, um benutzerdefinierte Shortcuts zu registrieren");
}
QString AppLocalizationsDe::statusProcessing() const { return QStringLiteral("Verarbeitung..."); }
QString AppLocalizationsDe::statusDone() const {
  return QStringLiteral("Fertig! KI-Antwort erfolgreich verarbeitet.");
}
QString AppLocalizationsDe::statusError() const { return QStringLiteral("Fehler"); }
QString AppLocalizationsDe::statusStarting() const {
  return QStringLiteral("Textumwandlung wird gestartet...");
}
QString AppLocalizationsDe::statusCopyingSelection() const {
  return QStringLiteral("Auswahl wird kopiert...");
}
QString AppLocalizationsDe::statusNoTextSelected() const {
  return QStringLiteral("Kein Text ausgewählt oder Zwischenablage leer");
}
QString AppLocalizationsDe::statusProcessingWithAI() const {
  return QStringLiteral("Verarbeitung mit KI...");
}
QString AppLocalizationsDe::statusTransformationFailed() const {
  return QStringLiteral("KI-Umwandlung fehlgeschlagen");
}
QString AppLocalizationsDe::statusEmptyResponse() const {
  return QStringLiteral("KI-Service hat leere Antwort geliefert");
}
QString AppLocalizationsDe::statusPastingResult() const {
  return QStringLiteral("Ergebnis wird eingefügt...");
}
QString AppLocalizationsDe::statusTransformationCompleted() const {
  return QStringLiteral("Textumwandlung erfolgreich abgeschlossen!");
}
QString AppLocalizationsDe::statusCustomHotkeyCompleted() const {
  return QStringLiteral("Benutzerdefinierter Shortcut abgeschlossen!");
}
QString AppLocalizationsDe::statusPasteFailedClipboard() const {
  return QStringLiteral("Automatisches Einfügen fehlgeschlagen - Text in Zwischenablage, bitte manuell einfügen");
}
QString AppLocalizationsDe::statusTextSelectedChars(int count) const {
  return QStringLiteral("Text ausgewählt: ") + QString::number(count) + QStringLiteral(" Zeichen");
}
QString AppLocalizationsDe::statusResponseReceived(int count) const {
  return QStringLiteral("KI-Antwort erhalten: ") + QString::number(count) + QStringLiteral(" Zeichen");
}
QString AppLocalizationsDe::closeConfirmTitle() const { return QStringLiteral("Scrivo schließen?"); }
QString AppLocalizationsDe::closeConfirmMessage() const {
  return QStringLiteral("Die Anwendung wird beendet und läuft nicht mehr im Hintergrund. Shortcuts funktionieren erst wieder, wenn du die App erneut startest. Bist du sicher?");
}
QString AppLocalizationsDe::cancel() const { return QStringLiteral("Abbrechen"); }
QString AppLocalizationsDe::closeTooltip() const { return QStringLiteral("Schließen"); }
QString AppLocalizationsDe::signOutDialogTitle() const { return QStringLiteral("Abmelden"); }
QString AppLocalizationsDe::signOutDialogMessage() const {
  return QStringLiteral("Möchtest du dich wirklich abmelden?");
}
QString AppLocalizationsDe::signOutDialogConfirm() const { return QStringLiteral("Abmelden"); }
QString AppLocalizationsDe::errorInputTooLong(int maxChars) const {
  return QStringLiteral("Der eingegebene Text ist zu lang (maximal ") + QString::number(maxChars) + QStringLiteral(" Zeichen).");
}
QString AppLocalizationsDe::settingsTitle() const { return QStringLiteral("Einstellungen"); }
QString AppLocalizationsDe::serverSideProcessing() const {
  return QStringLiteral("Serverseitige KI-Verarbeitung");
}
QString AppLocalizationsDe::sectionAccount() const { return QStringLiteral("Konto"); }
QString AppLocalizationsDe::sectionFeatures() const { return QStringLiteral("Funktionen"); }
QString AppLocalizationsDe::sectionSystem() const { return QStringLiteral("System"); }
QString AppLocalizationsDe::sectionHelp() const { return QStringLiteral("Hilfe"); }
QString AppLocalizationsDe::infoAccountEmail() const { return QStringLiteral("Konto-E-Mail"); }
QString AppLocalizationsDe::tileUserManagement() const { return QStringLiteral("Benutzerverwaltung"); }
QString AppLocalizationsDe::tileUserManagementSubtitle() const {
  return QStringLiteral("Profil, Sicherheitseinstellungen und Konto verwalten");
}
QString AppLocalizationsDe::tileSignOut() const { return QStringLiteral("Abmelden"); }
QString AppLocalizationsDe::tileSignOutSubtitle() const {
  return QStringLiteral("Von deinem Konto abmelden");
}
QString AppLocalizationsDe::tileAnalyticsDashboard() const { return QStringLiteral("Analyse-Dashboard"); }
QString AppLocalizationsDe::tileAnalyticsDashboardSubtitle() const {
  return QStringLiteral("Nutzungsstatistiken und Shortcut-Leistung ansehen");
}
QString AppLocalizationsDe::tileSoundSettings() const { return QStringLiteral("Sound-Einstellungen"); }
QString AppLocalizationsDe::tileSoundSettingsSubtitle() const {
  return QStringLiteral("Benachrichtigungstöne und Uploads konfigurieren");
}
QString AppLocalizationsDe::tileEmailReplyStyle() const { return QStringLiteral("E-Mail-Antwortstil"); }
QString AppLocalizationsDe::tileEmailReplyStyleSubtitle() const {
  return QStringLiteral("Lege deinen Standardstil für E-Mail-Antworten fest");
}
QString AppLocalizationsDe::tileThemeSettings() const { return QStringLiteral("Design-Einstellungen"); }
QString AppLocalizationsDe::tileThemeSettingsSubtitle() const {
  return QStringLiteral("Zwischen hellem, dunklem oder System-Design wählen");
}
QString AppLocalizationsDe::tileStartupSettings() const { return QStringLiteral("Autostart-Einstellungen"); }
QString AppLocalizationsDe::tileStartupSettingsSubtitle() const {
  return QStringLiteral("Autostart und Tray konfigurieren");
}
QString AppLocalizationsDe::tileCustomHotkeys() const {
  return QStringLiteral("Benutzerdefinierte Shortcuts");
}
QString AppLocalizationsDe::tileCustomHotkeysSubtitle() const {
  return QStringLiteral("Eigene Tastenkombinationen erstellen und verwalten");
}
QString AppLocalizationsDe::tileReportAiContent() const { return QStringLiteral("KI-Inhalt melden"); }
QString AppLocalizationsDe::tileReportAiContentSubtitle() const {
  return QStringLiteral("Unangemessene KI-Ausgaben melden");
}
QString AppLocalizationsDe::macOSAutomaticPasteSettingsTitle() const {
  return QStringLiteral("Automatisches Einfügen unter macOS");
}
QString AppLocalizationsDe::macOSAutomaticPasteSettingsSubtitle() const {
  return QStringLiteral("Scrivo erlauben, direkt in andere Apps zu kopieren und einzufügen");
}
QString AppLocalizationsDe::macOSAutomaticPastePermissionAccessibility() const {
  return QStringLiteral("Bedienungshilfen");
}
QString AppLocalizationsDe::macOSAutomaticPastePermissionInputMonitoring() const {
  return QStringLiteral("Eingabeüberwachung");
}
QString AppLocalizationsDe::macOSAutomaticPasteStatusGranted() const { return QStringLiteral("Erteilt"); }
QString AppLocalizationsDe::macOSAutomaticPasteStatusRequired() const {
  return QStringLiteral("Erforderlich");
}
QString AppLocalizationsDe::macOSAutomaticPasteGuideTitle() const {
  return QStringLiteral("Einrichtungsanleitung");
}
QString AppLocalizationsDe::macOSAutomaticPasteGuideIntro() const {
  return QStringLiteral("Aktiviere beide Berechtigungen für dieselbe Scrivo-App, die du startest (nicht für eine alte Kopie im Ordner „Downloads“).");
}
QString AppLocalizationsDe::macOSAutomaticPasteGuideStep1() const {
  return QStringLiteral("Systemeinstellungen → Datenschutz & Sicherheit → Bedienungshilfen → Scrivo aktivieren.");
}
QString AppLocalizationsDe::macOSAutomaticPasteGuideStep2() const {
  return QStringLiteral("Systemeinstellungen → Datenschutz & Sicherheit → Eingabeüberwachung → Scrivo aktivieren.");
}
QString AppLocalizationsDe::macOSAutomaticPasteGuideStep3() const {
  return QStringLiteral("Tippe auf „Berechtigungsabfragen anzeigen“ und bestätige alle macOS-Dialoge.");
}
QString AppLocalizationsDe::macOSAutomaticPasteGuideStep4() const {
  return QStringLiteral("Aktiviere diesen Schalter, beende Scrivo und öffne es erneut.");
}
QString AppLocalizationsDe::macOSAutomaticPasteRefreshStatus() const {
  return QStringLiteral("Aktualisieren");
}
QString AppLocalizationsDe::macOSAutomaticPasteOpenAccessibility() const {
  return QStringLiteral("Bedienungshilfen öffnen");
}
QString AppLocalizationsDe::macOSAutomaticPasteOpenInputMonitoring() const {
  return QStringLiteral("Eingabeüberwachung öffnen");
}
QString AppLocalizationsDe::macOSAutomaticPasteRequestPermissions() const {
  return QStringLiteral("Berechtigungsabfragen anzeigen");
}
QString AppLocalizationsDe::macOSAutomaticPasteDialogTitle() const {
  return QStringLiteral("Automatisches Einfügen aktivieren?");
}
QString AppLocalizationsDe::macOSAutomaticPasteDialogMessage() const {
  return QStringLiteral("Scrivo benötigt Bedienungshilfen und Eingabeüberwachung, um ausgewählten Text zu kopieren und KI-Ergebnisse in andere Apps einzufügen. Folge den Schritten unten und bestätige beide macOS-Berechtigungsabfragen.");
}
QString AppLocalizationsDe::macOSAutomaticPasteDialogNotNow() const { return QStringLiteral("Nicht jetzt"); }
QString AppLocalizationsDe::macOSAutomaticPasteDialogGrant() const {
  return QStringLiteral("Berechtigung erteilen");
}
QString AppLocalizationsDe::macOSAutomaticPasteEnableWhenReady() const {
  return QStringLiteral("Automatisches Einfügen aktivieren");
}
QString AppLocalizationsDe::macOSAutomaticPasteSettingsGrantHint() const {
  return QStringLiteral("Erteile Scrivo in den macOS-Einstellungen Bedienungshilfen und Eingabeüberwachung und kehre dann hierher zurück.");
}
QString AppLocalizationsDe::macOSAutomaticPasteNotReadyHint() const {
  return QStringLiteral("Aktiviere Bedienungshilfen und Eingabeüberwachung für die Scrivo-App, die du gerade verwendest, und versuche es dann erneut.");
}
QString AppLocalizationsDe::reportAiDialogTitle() const { return QStringLiteral("KI-Inhalt melden"); }
QString AppLocalizationsDe::reportAiDialogCategoryLabel() const { return QStringLiteral("Kategorie"); }
QString AppLocalizationsDe::reportAiCategoryHarmful() const {
  return QStringLiteral("Schädlich oder unsicher");
}
QString AppLocalizationsDe::reportAiCategoryOffensive() const {
  return QStringLiteral("Beleidigend oder hasserfüllt");
}
QString AppLocalizationsDe::reportAiCategorySexual() const { return QStringLiteral("Sexuelle Inhalte"); }
QString AppLocalizationsDe::reportAiCategoryIllegal() const { return QStringLiteral("Illegale Aktivitäten"); }
QString AppLocalizationsDe::reportAiCategoryMisleading() const {
  return QStringLiteral("Irreführende Informationen");
}
QString AppLocalizationsDe::reportAiCategoryPrivacy() const { return QStringLiteral("Datenschutzproblem"); }
QString AppLocalizationsDe::reportAiCategoryOther() const { return QStringLiteral("Sonstiges"); }
QString AppLocalizationsDe::reportAiDialogContentLabel() const {
  return QStringLiteral("Generierter Inhalt");
}
QString AppLocalizationsDe::reportAiDialogContentHint() const {
  return QStringLiteral("Füge den KI-generierten Text ein, den du melden möchtest");
}
QString AppLocalizationsDe::reportAiDialogDescriptionLabel() const {
  return QStringLiteral("Was ist passiert?");
}
QString AppLocalizationsDe::reportAiDialogDescriptionHint() const {
  return QStringLiteral("Beschreibe, warum diese Ausgabe unangemessen ist");
}
QString AppLocalizationsDe::reportAiDialogSubmit() const { return QStringLiteral("Meldung senden"); }
QString AppLocalizationsDe::reportAiDialogSubmitting() const { return QStringLiteral("Wird gesendet..."); }
QString AppLocalizationsDe::reportAiDialogValidation() const {
  return QStringLiteral("Füge den generierten Inhalt hinzu oder beschreibe, was passiert ist.");
}
QString AppLocalizationsDe::reportAiSubmitted() const {
  return QStringLiteral("Meldung zur Prüfung übermittelt.");
}
QString AppLocalizationsDe::reportAiFailed() const {
  return QStringLiteral("Die Meldung konnte nicht gesendet werden. Bitte versuche es erneut.");
}
QString AppLocalizationsDe::customHotkeysTooltipCreateNewHotkey() const {
  return QStringLiteral("Create New Hotkey");
}
QString AppLocalizationsDe::customHotkeysStatsTitle() const { return QStringLiteral("Hotkey Statistics"); }
QString AppLocalizationsDe::customHotkeysTooltipRefresh() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsDe::customHotkeysStatTotalCustom() const { return QStringLiteral("Total Custom"); }
QString AppLocalizationsDe::customHotkeysStatActive() const { return QStringLiteral("Active"); }
QString AppLocalizationsDe::customHotkeysStatInactive() const { return QStringLiteral("Inactive"); }
QString AppLocalizationsDe::customHotkeysStatDefault() const { return QStringLiteral("Default"); }
QString AppLocalizationsDe::customHotkeysDefaultSectionTitle() const {
  return QStringLiteral("Default Hotkeys");
}
QString AppLocalizationsDe::customHotkeysDefaultSectionSubtitle() const {
  return QStringLiteral("These are built-in hotkeys available to all users");
}
QString AppLocalizationsDe::customHotkeysCreateNew() const { return QStringLiteral("Create New"); }
QString AppLocalizationsDe::customHotkeysEmptyTitle() const {
  return QStringLiteral("No Custom Hotkeys Yet");
}
QString AppLocalizationsDe::customHotkeysEmptySubtitle() const {
  return QStringLiteral("Create your first custom hotkey to get started with personalized AI automation");
}
QString AppLocalizationsDe::customHotkeysEmptyCta() const {
  return QStringLiteral("Create Your First Hotkey");
}
QString AppLocalizationsDe::customHotkeysTooltipEdit() const { return QStringLiteral("Edit"); }
QString AppLocalizationsDe::customHotkeysTooltipDelete() const { return QStringLiteral("Delete"); }
QString AppLocalizationsDe::customHotkeysTooltipActivate() const { return QStringLiteral("Activate"); }
QString AppLocalizationsDe::customHotkeysTooltipDeactivate() const { return QStringLiteral("Deactivate"); }
QString AppLocalizationsDe::customHotkeysFieldKeyComboLabel() const {
  return QStringLiteral("Key Combination");
}
QString AppLocalizationsDe::customHotkeysFieldKeyComboHint() const {
  return QStringLiteral("Click record to capture keys...");
}
QString AppLocalizationsDe::customHotkeysKeyComboClear() const { return QStringLiteral("Leeren"); }
QString AppLocalizationsDe::customHotkeysRecordStart() const { return QStringLiteral("Record"); }
QString AppLocalizationsDe::customHotkeysRecordStop() const { return QStringLiteral("Stop"); }
QString AppLocalizationsDe::customHotkeysRecordPrompt() const {
  return QStringLiteral("Press your desired key combination now...");
}
QString AppLocalizationsDe::customHotkeysFieldActionTypeLabel() const {
  return QStringLiteral("Action Type");
}
QString AppLocalizationsDe::customHotkeysActionTypeCustomPrompt() const {
  return QStringLiteral("Custom Prompt");
}
QString AppLocalizationsDe::customHotkeysActionTypeTransformText() const {
  return QStringLiteral("Transform Text");
}
QString AppLocalizationsDe::customHotkeysActionTypeGenerateText() const {
  return QStringLiteral("Generate Text");
}
QString AppLocalizationsDe::customHotkeysActionTypeTranslate() const { return QStringLiteral("Translate"); }
QString AppLocalizationsDe::customHotkeysFieldPromptTemplateLabel() const {
  return QStringLiteral("AI Prompt Template");
}
QString AppLocalizationsDe::customHotkeysFieldPromptTemplateHint(const QString& token) const {
  return QStringLiteral("Enter your AI prompt template here...\n\nExample: Translate to Spanish: ") + token;
}
QString AppLocalizationsDe::customHotkeysTemplateVariablesTitle() const {
  return QStringLiteral("Template Variables");
}
QString AppLocalizationsDe::customHotkeysTemplateVariablesBody(const QString& token) const {
  return QStringLiteral("• ") + token + QStringLiteral(" — Clipboard text (this is the only supported variable)");
}
QString AppLocalizationsDe::customHotkeysActionCreate() const { return QStringLiteral("Create"); }
QString AppLocalizationsDe::customHotkeysActionUpdate() const { return QStringLiteral("Update"); }
QString AppLocalizationsDe::customHotkeysErrorEnterName() const {
  return QStringLiteral("Please enter a hotkey name");
}
QString AppLocalizationsDe::customHotkeysErrorRecordKeyCombo() const {
  return QStringLiteral("Please record a key combination");
}
QString AppLocalizationsDe::customHotkeysErrorKeyComboIncomplete() const {
  return QStringLiteral("Füge einen Buchstaben, eine Zahl oder eine Funktionstaste mit Modifikatoren hinzu (z. B. Strg+Umschalt+T). Nur ein Modifikator allein (z. B. nur Strg) ist ungültig.");
}
QString AppLocalizationsDe::customHotkeysErrorEnterPrompt() const {
  return QStringLiteral("Please enter an AI prompt template");
}
QString AppLocalizationsDe::customHotkeysErrorInvalidPlaceholder(const QVariant& found, const QString& token) const {
  return QStringLiteral("Invalid placeholder ") + textForm(found) + QStringLiteral(". Use only ") + token + QStringLiteral(" (clipboard text).");
}
QString AppLocalizationsDe::customHotkeysErrorMustIncludeDash(const QString& token) const {
  return QStringLiteral("Include ") + token + QStringLiteral(" in your prompt (clipboard text).");
}
QString AppLocalizationsDe::customHotkeysToastCreated() const {
  return QStringLiteral("Custom hotkey created successfully!");
}
QString AppLocalizationsDe::customHotkeysToastUpdated() const {
  return QStringLiteral("Custom hotkey updated successfully!");
}
QString AppLocalizationsDe::authSignInTitle() const { return QStringLiteral("Anmelden"); }
QString AppLocalizationsDe::authCompactAiWorkspace() const {
  return QStringLiteral("Kompakter KI-Arbeitsbereich");
}
QString AppLocalizationsDe::authWelcomeBack() const { return QStringLiteral("Willkommen zurück"); }
QString AppLocalizationsDe::authSignInSubtitle() const {
  return QStringLiteral("Melde dich an, um ausgewählten Text weiterhin schneller und aufgeräumter auf dem Desktop umzuwandeln.");
}
QString AppLocalizationsDe::authEmailLabel() const { return QStringLiteral("E-Mail"); }
QString AppLocalizationsDe::authPasswordLabel() const { return QStringLiteral("Passwort"); }
QString AppLocalizationsDe::authSignInButton() const { return QStringLiteral("Anmelden"); }
QString AppLocalizationsDe::authSigningIn() const { return QStringLiteral("Anmeldung läuft..."); }
QString AppLocalizationsDe::authOrContinueWith() const { return QStringLiteral("oder weiter mit"); }
QString AppLocalizationsDe::authSignInFeatureHint() const {
  return QStringLiteral("Globale Shortcuts, Kontosynchronisierung und KI-Aktionen passen sich deinem gewählten Design an.");
}
QString AppLocalizationsDe::authNoAccountPrompt() const { return QStringLiteral("Noch kein Konto? "); }
QString AppLocalizationsDe::authSignUpForFree() const { return QStringLiteral("Kostenlos registrieren"); }
QString AppLocalizationsDe::authServiceUnavailable() const {
  return QStringLiteral("Anmeldedienst nicht verfügbar");
}
QString AppLocalizationsDe::authInvalidCredentials() const {
  return QStringLiteral("Ungültige E-Mail oder ungültiges Passwort");
}
QString AppLocalizationsDe::authTwoFactorTokenMissing() const {
  return QStringLiteral("2FA-Token fehlt. Bitte versuche es erneut.");
}
QString AppLocalizationsDe::authSignInFailed(const QString& error) const {
  return QStringLiteral("Anmeldung fehlgeschlagen: ") + error;
}
QString AppLocalizationsDe::authTwoFactorTitle() const {
  return QStringLiteral("Zwei-Faktor-Authentifizierung");
}
QString AppLocalizationsDe::authInvalidTwoFactorCode() const { return QStringLiteral("Ungültiger 2FA-Code"); }
QString AppLocalizationsDe::authSignUpTitle() const { return QStringLiteral("Scrivo-Konto erstellen"); }
QString AppLocalizationsDe::authJoinScrivo() const { return QStringLiteral("Bei Scrivo registrieren"); }
QString AppLocalizationsDe::authPasswordRequirementsTitle() const {
  return QStringLiteral("Passwortanforderungen");
}
QString AppLocalizationsDe::authPasswordRuleMinLength() const {
  return QStringLiteral("Mindestens 8 Zeichen");
}
QString AppLocalizationsDe::authPasswordRuleLetter() const {
  return QStringLiteral("Mindestens ein Buchstabe (A-Z)");
}
QString AppLocalizationsDe::authPasswordRuleNumber() const {
  return QStringLiteral("Mindestens eine Ziffer (0-9)");
}
QString AppLocalizationsDe::authPasswordRuleSpecial() const {
  return QStringLiteral("Mindestens ein Sonderzeichen (!@#...)");
}
QString AppLocalizationsDe::authPasswordComplexity(const QString& strength) const {
  return QStringLiteral("Komplexität: ") + strength;
}
QString AppLocalizationsDe::authPasswordStrengthWeak() const { return QStringLiteral("Schwach"); }
QString AppLocalizationsDe::authPasswordStrengthFair() const { return QStringLiteral("Mittel"); }
QString AppLocalizationsDe::authPasswordStrengthGood() const { return QStringLiteral("Gut"); }
QString AppLocalizationsDe::authPasswordStrengthStrong() const { return QStringLiteral("Stark"); }
QString AppLocalizationsDe::authConfirmPasswordLabel() const { return QStringLiteral("Passwort bestätigen"); }
QString AppLocalizationsDe::authCreateAccountButton() const { return QStringLiteral("Konto erstellen"); }
QString AppLocalizationsDe::authCreatingAccount() const { return QStringLiteral("Konto wird erstellt..."); }
QString AppLocalizationsDe::authOr() const { return QStringLiteral("oder"); }
QString AppLocalizationsDe::authAlreadyHaveAccount() const { return QStringLiteral("Schon ein Konto? "); }
QString AppLocalizationsDe::authSignInLink() const { return QStringLiteral("Anmelden"); }
QString AppLocalizationsDe::authEmailRequired() const { return QStringLiteral("E-Mail ist erforderlich"); }
QString AppLocalizationsDe::authEmailInvalid() const {
  return QStringLiteral("Bitte gib eine gültige E-Mail-Adresse ein");
}
QString AppLocalizationsDe::authPasswordRequired() const {
  return QStringLiteral("Passwort ist erforderlich");
}
QString AppLocalizationsDe::authPasswordMinLength() const {
  return QStringLiteral("Das Passwort muss mindestens 8 Zeichen lang sein");
}
QString AppLocalizationsDe::authPasswordNeedsLetter() const {
  return QStringLiteral("Das Passwort muss mindestens einen Buchstaben enthalten");
}
QString AppLocalizationsDe::authPasswordNeedsNumber() const {
  return QStringLiteral("Das Passwort muss mindestens eine Ziffer enthalten");
}
QString AppLocalizationsDe::authPasswordNeedsSpecial() const {
  return QStringLiteral("Das Passwort muss mindestens ein Sonderzeichen enthalten");
}
QString AppLocalizationsDe::authPasswordsDoNotMatch() const {
  return QStringLiteral("Die Passwörter stimmen nicht überein");
}
QString AppLocalizationsDe::authRequired() const { return QStringLiteral("Erforderlich"); }
QString AppLocalizationsDe::authAccountCreationFailed() const {
  return QStringLiteral("Kontoerstellung fehlgeschlagen. Bitte versuche es erneut.");
}
QString AppLocalizationsDe::authSignUpFailed(const QString& error) const {
  return QStringLiteral("Registrierung fehlgeschlagen: ") + error;
}
QString AppLocalizationsDe::authContinueWithProvider(const QString& provider) const {
  return QStringLiteral("Weiter mit ") + provider;
}
QString AppLocalizationsDe::authContinueProviderShort(const QString& provider) const {
  return QStringLiteral("Weiter: ") + provider;
}
QString AppLocalizationsDe::authSignUpWithProvider(const QString& provider) const {
  return QStringLiteral("Mit ") + provider + QStringLiteral(" registrieren");
}
QString AppLocalizationsDe::authSignUpProviderShort(const QString& provider) const {
  return QStringLiteral("Registrieren: ") + provider;
}
QString AppLocalizationsDe::authConnectingToProvider(const QString& provider) const {
  return QStringLiteral("Verbindung mit ") + provider + QStringLiteral("...");
}
QString AppLocalizationsDe::authConnecting() const {
  return QStringLiteral("Verbindung wird hergestellt...");
}
QString AppLocalizationsDe::authSocialLoginFailed(const QVariant& provider) const {
  return textForm(provider) + QStringLiteral("-Anmeldung konnte nicht gestartet werden");
}
QString AppLocalizationsDe::authSocialLoginError(const QVariant& provider, const QString& error) const {
  return QStringLiteral("Fehler bei der ") + textForm(provider) + QStringLiteral("-Anmeldung: ") + error;
}
QString AppLocalizationsDe::userMgmtProfileInformation() const {
  return QStringLiteral("Profilinformationen");
}
QString AppLocalizationsDe::userMgmtYourProfile() const { return QStringLiteral("Dein Profil"); }
QString AppLocalizationsDe::userMgmtFirstName() const { return QStringLiteral("Vorname"); }
QString AppLocalizationsDe::userMgmtLastName() const { return QStringLiteral("Nachname"); }
QString AppLocalizationsDe::userMgmtEmailAddress() const { return QStringLiteral("E-Mail-Adresse"); }
QString AppLocalizationsDe::userMgmtUpdateProfile() const { return QStringLiteral("Profil aktualisieren"); }
QString AppLocalizationsDe::userMgmtChangePhoto() const { return QStringLiteral("Foto ändern"); }
QString AppLocalizationsDe::userMgmtProfileUpdatedSuccess() const {
  return QStringLiteral("Profil erfolgreich aktualisiert");
}
QString AppLocalizationsDe::userMgmtProfileUpdatedFailed() const {
  return QStringLiteral("Profil konnte nicht aktualisiert werden");
}
QString AppLocalizationsDe::userMgmtProfileUpdatedFailedWithError(const QString& error) const {
  return QStringLiteral("Profil konnte nicht aktualisiert werden: ") + error;
}
QString AppLocalizationsDe::userMgmtImageSizeLimit() const {
  return QStringLiteral("Bitte wähle ein Bild unter 2 MB");
}
QString AppLocalizationsDe::userMgmtPhotoUpdatedSuccess() const {
  return QStringLiteral("Profilfoto aktualisiert");
}
QString AppLocalizationsDe::userMgmtPhotoUpdatedFailed() const {
  return QStringLiteral("Foto konnte nicht aktualisiert werden");
}
QString AppLocalizationsDe::userMgmtImageSelectFailedWithError(const QString& error) const {
  return QStringLiteral("Bild konnte nicht ausgewählt werden: ") + error;
}
QString AppLocalizationsDe::userMgmtAccountInformation() const {
  return QStringLiteral("Kontoinformationen");
}
QString AppLocalizationsDe::userMgmtEmailNotVerifiedMessage() const {
  return QStringLiteral("Deine E-Mail-Adresse ist nicht bestätigt. Bestätige sie jetzt, um dein Konto zu schützen.");
}
QString AppLocalizationsDe::userMgmtVerify() const { return QStringLiteral("Bestätigen"); }
QString AppLocalizationsDe::userMgmtResendCode() const { return QStringLiteral("Code erneut senden"); }
QString AppLocalizationsDe::userMgmtVerificationCodeSent() const {
  return QStringLiteral("Bestätigungscode gesendet.");
}
QString AppLocalizationsDe::userMgmtFailedResendVerificationCode() const {
  return QStringLiteral("Bestätigungscode konnte nicht erneut gesendet werden.");
}
QString AppLocalizationsDe::userMgmtUserId() const { return QStringLiteral("Benutzer-ID"); }
QString AppLocalizationsDe::userMgmtEmailVerified() const { return QStringLiteral("E-Mail bestätigt"); }
QString AppLocalizationsDe::userMgmtYes() const { return QStringLiteral("Ja"); }
QString AppLocalizationsDe::userMgmtNo() const { return QStringLiteral("Nein"); }
QString AppLocalizationsDe::userMgmtAccountCreated() const { return QStringLiteral("Konto erstellt"); }
QString AppLocalizationsDe::userMgmtLastLogin() const { return QStringLiteral("Letzte Anmeldung"); }
QString AppLocalizationsDe::userMgmtNotAvailable() const { return QStringLiteral("k. A."); }
QString AppLocalizationsDe::userMgmtSecuritySettings() const {
  return QStringLiteral("Sicherheitseinstellungen");
}
QString AppLocalizationsDe::userMgmtCurrentPassword() const { return QStringLiteral("Aktuelles Passwort"); }
QString AppLocalizationsDe::userMgmtNewPassword() const { return QStringLiteral("Neues Passwort"); }
QString AppLocalizationsDe::userMgmtConfirmNewPassword() const {
  return QStringLiteral("Neues Passwort bestätigen");
}
QString AppLocalizationsDe::userMgmtChangePassword() const { return QStringLiteral("Passwort ändern"); }
QString AppLocalizationsDe::userMgmtPasswordsDoNotMatch() const {
  return QStringLiteral("Die neuen Passwörter stimmen nicht überein");
}
QString AppLocalizationsDe::userMgmtPasswordChangedSuccess() const {
  return QStringLiteral("Passwort erfolgreich geändert");
}
QString AppLocalizationsDe::userMgmtPasswordChangedFailedWithError(const QString& error) const {
  return QStringLiteral("Passwort konnte nicht geändert werden: ") + error;
}
QString AppLocalizationsDe::userMgmtEnable2fa() const { return QStringLiteral("2FA aktivieren"); }
QString AppLocalizationsDe::userMgmtDisable2fa() const { return QStringLiteral("2FA deaktivieren"); }
QString AppLocalizationsDe::userMgmtScanQrCode() const {
  return QStringLiteral("Scanne diesen QR-Code mit deiner Authenticator-App:");
}
QString AppLocalizationsDe::userMgmtManualKey(const QString& key) const {
  return QStringLiteral("Manueller Schlüssel: ") + key;
}
QString AppLocalizationsDe::userMgmtEnter6DigitCode() const {
  return QStringLiteral("6-stelligen Code eingeben");
}
QString AppLocalizationsDe::userMgmt2faEnabledSuccess() const {
  return QStringLiteral("Zwei-Faktor-Authentifizierung aktiviert");
}
QString AppLocalizationsDe::userMgmt2faEnabledFailed() const {
  return QStringLiteral("2FA konnte nicht aktiviert werden");
}
QString AppLocalizationsDe::userMgmtInvalidSetupResponse() const {
  return QStringLiteral("Ungültige Einrichtungsantwort");
}
QString AppLocalizationsDe::userMgmt2faSetupFailedWithError(const QString& error) const {
  return QStringLiteral("2FA-Einrichtung konnte nicht gestartet werden: ") + error;
}
QString AppLocalizationsDe::userMgmtCode6Digit() const { return QStringLiteral("6-stelliger Code"); }
QString AppLocalizationsDe::userMgmtDisable() const { return QStringLiteral("Deaktivieren"); }
QString AppLocalizationsDe::userMgmt2faDisabledSuccess() const {
  return QStringLiteral("Zwei-Faktor-Authentifizierung deaktiviert");
}
QString AppLocalizationsDe::userMgmt2faDisabledFailed() const {
  return QStringLiteral("2FA konnte nicht deaktiviert werden");
}
QString AppLocalizationsDe::userMgmtUsageStatistics() const { return QStringLiteral("Nutzungsstatistiken"); }
QString AppLocalizationsDe::userMgmtCustomHotkeys() const {
  return QStringLiteral("Benutzerdefinierte Shortcuts");
}
QString AppLocalizationsDe::userMgmtAccountAge() const { return QStringLiteral("Kontoalter"); }
QString AppLocalizationsDe::userMgmtDays(int count) const {
  return QString::number(count) + QStringLiteral(" Tage");
}
QString AppLocalizationsDe::userMgmtMonths(int count) const {
  return QString::number(count) + QStringLiteral(" Monate");
}
QString AppLocalizationsDe::userMgmtYears(int count) const {
  return QString::number(count) + QStringLiteral(" Jahre");
}
QString AppLocalizationsDe::userMgmtViewDetailedAnalytics() const {
  return QStringLiteral("Detaillierte Analysen ansehen");
}
QString AppLocalizationsDe::userMgmtAccountActions() const { return QStringLiteral("Kontoaktionen"); }
QString AppLocalizationsDe::userMgmtExportAccountData() const {
  return QStringLiteral("Kontodaten exportieren");
}
QString AppLocalizationsDe::userMgmtExportAccountDataSubtitle() const {
  return QStringLiteral("Deine Daten im JSON-Format herunterladen");
}
QString AppLocalizationsDe::userMgmtAccountDataCopied() const {
  return QStringLiteral("Kontodaten in die Zwischenablage kopiert");
}
QString AppLocalizationsDe::userMgmtExportDataFailedWithError(const QString& error) const {
  return QStringLiteral("Daten konnten nicht exportiert werden: ") + error;
}
QString AppLocalizationsDe::userMgmtContactSupport() const { return QStringLiteral("Support kontaktieren"); }
QString AppLocalizationsDe::userMgmtContactSupportSubtitle() const {
  return QStringLiteral("Hilfe zu deinem Konto erhalten");
}
QString AppLocalizationsDe::userMgmtSupportEmailCopied(const QString& email) const {
  return QStringLiteral("Support-E-Mail-Adresse in die Zwischenablage kopiert: ") + email;
}
QString AppLocalizationsDe::userMgmtDeleteAccount() const { return QStringLiteral("Konto löschen"); }
QString AppLocalizationsDe::userMgmtDeleteAccountSubtitle() const {
  return QStringLiteral("Dein Konto dauerhaft löschen");
}
QString AppLocalizationsDe::userMgmtDeleteAccountConfirmMessage() const {
  return QStringLiteral("Möchtest du dein Konto wirklich dauerhaft löschen? Dieser Vorgang kann nicht rückgängig gemacht werden.");
}
QString AppLocalizationsDe::userMgmtConfirmPassword() const { return QStringLiteral("Passwort bestätigen"); }
QString AppLocalizationsDe::userMgmtDeleteAccount2faCode() const {
  return QStringLiteral("Zwei-Faktor-Code");
}
QString AppLocalizationsDe::userMgmtDelete() const { return QStringLiteral("Löschen"); }
QString AppLocalizationsDe::userMgmtDeleteAccountSsoConfirmMessage(const QString& provider) const {
  return QStringLiteral("Zu deiner Sicherheit musst du dich erneut mit ") + provider + QStringLiteral(" anmelden, um die Kontolöschung zu bestätigen. Dieser Vorgang kann nicht rückgängig gemacht werden.");
}
QString AppLocalizationsDe::userMgmtDeleteAccountSsoContinue(const QString& provider) const {
  return QStringLiteral("Mit ") + provider + QStringLiteral(" anmelden");
}
QString AppLocalizationsDe::userMgmtAccountDeletedSuccess() const {
  return QStringLiteral("Konto erfolgreich gelöscht");
}
QString AppLocalizationsDe::userMgmtAccountDeletedFailed() const {
  return QStringLiteral("Konto konnte nicht gelöscht werden");
}
QString AppLocalizationsDe::userMgmtAccountDeletedFailedWithError(const QString& error) const {
  return QStringLiteral("Konto konnte nicht gelöscht werden: ") + error;
}
QString AppLocalizationsDe::userMgmtDeleteAccountSsoVerificationFailed() const {
  return QStringLiteral("Identitätsprüfung fehlgeschlagen. Dein Konto wurde nicht gelöscht.");
}
QString AppLocalizationsDe::analyticsRefreshTooltip() const {
  return QStringLiteral("Analysen aktualisieren");
}
QString AppLocalizationsDe::analyticsExportTooltip() const { return QStringLiteral("Daten exportieren"); }
QString AppLocalizationsDe::analyticsTabOverview() const { return QStringLiteral("Übersicht"); }
QString AppLocalizationsDe::analyticsTabHotkeys() const { return QStringLiteral("Shortcuts"); }
QString AppLocalizationsDe::analyticsTabUsageTrends() const { return QStringLiteral("Nutzungstrends"); }
QString AppLocalizationsDe::analyticsTabInsights() const { return QStringLiteral("Erkenntnisse"); }
QString AppLocalizationsDe::analyticsTimePeriodLabel() const { return QStringLiteral("Zeitraum:"); }
QString AppLocalizationsDe::analyticsToday() const { return QStringLiteral("Heute"); }
QString AppLocalizationsDe::analyticsLast7Days() const { return QStringLiteral("Letzte 7 Tage"); }
QString AppLocalizationsDe::analyticsLast30Days() const { return QStringLiteral("Letzte 30 Tage"); }
QString AppLocalizationsDe::analyticsLast90Days() const { return QStringLiteral("Letzte 90 Tage"); }
QString AppLocalizationsDe::analyticsAllTime() const { return QStringLiteral("Gesamter Zeitraum"); }
QString AppLocalizationsDe::analyticsLoadFailed(const QString& error) const {
  return QStringLiteral("Analysen konnten nicht geladen werden: ") + error;
}
QString AppLocalizationsDe::analyticsMetricTotalQueries() const { return QStringLiteral("Anfragen gesamt"); }
QString AppLocalizationsDe::analyticsMetricSuccessRate() const { return QStringLiteral("Erfolgsquote"); }
QString AppLocalizationsDe::analyticsMetricAvgResponseTime() const {
  return QStringLiteral("Durchschn. Antwortzeit");
}
QString AppLocalizationsDe::analyticsMetricFailedQueries() const {
  return QStringLiteral("Fehlgeschlagene Anfragen");
}
QString AppLocalizationsDe::analyticsUsageOverTime() const {
  return QStringLiteral("Nutzung im Zeitverlauf");
}
QString AppLocalizationsDe::analyticsDailyUsageTrend() const {
  return QStringLiteral("Täglicher Nutzungstrend");
}
QString AppLocalizationsDe::analyticsNoTrendDataForPeriod() const {
  return QStringLiteral("Für diesen Zeitraum sind keine Trenddaten verfügbar.");
}
QString AppLocalizationsDe::analyticsHourlyUsagePattern() const {
  return QStringLiteral("Nutzung nach Tageszeit");
}
QString AppLocalizationsDe::analyticsHotkeyPerformance() const { return QStringLiteral("Shortcut-Leistung"); }
QString AppLocalizationsDe::analyticsTopHotkeys() const { return QStringLiteral("Meistgenutzte Shortcuts"); }
QString AppLocalizationsDe::analyticsUsesSuffix() const { return QStringLiteral("Nutzungen"); }
QString AppLocalizationsDe::analyticsNoActivityForPeriod() const {
  return QStringLiteral("Noch keine Aktivität in diesem Zeitraum.");
}
QString AppLocalizationsDe::analyticsDefaultLabel() const { return QStringLiteral("Standard"); }
QString AppLocalizationsDe::analyticsCustomLabel() const { return QStringLiteral("Benutzerdefiniert"); }
QString AppLocalizationsDe::analyticsDetailedStatistics() const {
  return QStringLiteral("Detaillierte Statistiken");
}
QString AppLocalizationsDe::analyticsColumnHotkey() const { return QStringLiteral("Shortcut"); }
QString AppLocalizationsDe::analyticsColumnUsage() const { return QStringLiteral("Nutzung"); }
QString AppLocalizationsDe::analyticsColumnSuccessRate() const { return QStringLiteral("Erfolgsquote"); }
QString AppLocalizationsDe::analyticsColumnAvgTime() const { return QStringLiteral("Durchschn. Zeit"); }
QString AppLocalizationsDe::analyticsNoHotkeyUsageForPeriod() const {
  return QStringLiteral("Keine Shortcut-Nutzungsdaten für diesen Zeitraum.");
}
QString AppLocalizationsDe::analyticsRecentActivity() const { return QStringLiteral("Letzte Aktivitäten"); }
QString AppLocalizationsDe::analyticsViewAllActivity() const {
  return QStringLiteral("Alle Aktivitäten ansehen");
}
QString AppLocalizationsDe::analyticsNoRecentActivity() const {
  return QStringLiteral("Noch keine Aktivitäten.");
}
QString AppLocalizationsDe::analyticsUsedTransformation(const QString& name) const {
  return QStringLiteral("\"") + name + QStringLiteral("\" verwendet");
}
QString AppLocalizationsDe::analyticsUnknownTime() const { return QStringLiteral("Unbekannte Zeit"); }
QString AppLocalizationsDe::analyticsHistoryTitle() const { return QStringLiteral("History"); }
QString AppLocalizationsDe::analyticsHistoryRequest() const { return QStringLiteral("Request"); }
QString AppLocalizationsDe::analyticsHistoryResponse() const { return QStringLiteral("Response"); }
QString AppLocalizationsDe::analyticsHistoryCopyRequest() const { return QStringLiteral("Copy request"); }
QString AppLocalizationsDe::analyticsHistoryCopyResponse() const { return QStringLiteral("Copy response"); }
QString AppLocalizationsDe::analyticsHistoryCopiedToClipboard() const {
  return QStringLiteral("Copied to clipboard");
}
QString AppLocalizationsDe::analyticsWeeklyComparison() const { return QStringLiteral("Wochenvergleich"); }
QString AppLocalizationsDe::analyticsThisPeriod() const { return QStringLiteral("Dieser Zeitraum"); }
QString AppLocalizationsDe::analyticsPreviousPeriod() const { return QStringLiteral("Vorheriger Zeitraum"); }
QString AppLocalizationsDe::analyticsTotalCount(int count) const {
  return QString::number(count) + QStringLiteral(" gesamt");
}
QString AppLocalizationsDe::analyticsBestDay() const { return QStringLiteral("Bester Tag"); }
QString AppLocalizationsDe::analyticsMostUsed() const { return QStringLiteral("Am häufigsten genutzt"); }
QString AppLocalizationsDe::analyticsUsesCount(int count) const {
  return QString::number(count) + QStringLiteral(" Nutzungen");
}
QString AppLocalizationsDe::analyticsNoData() const { return QStringLiteral("Keine Daten"); }
QString AppLocalizationsDe::analyticsNotAvailable() const { return QStringLiteral("k. A."); }
QString AppLocalizationsDe::analyticsProductivityMetrics() const {
  return QStringLiteral("Produktivitätskennzahlen");
}
QString AppLocalizationsDe::analyticsTotalTokens() const { return QStringLiteral("Tokens gesamt"); }
QString AppLocalizationsDe::analyticsForThisPeriod() const { return QStringLiteral("Für diesen Zeitraum"); }
QString AppLocalizationsDe::analyticsTotalCost() const { return QStringLiteral("Gesamtkosten"); }
QString AppLocalizationsDe::analyticsEstimatedSpend() const { return QStringLiteral("Geschätzte Ausgaben"); }
QString AppLocalizationsDe::analyticsAvgResponse() const { return QStringLiteral("Durchschn. Antwort"); }
QString AppLocalizationsDe::analyticsSuccessfulQueries() const {
  return QStringLiteral("Erfolgreiche Anfragen");
}
QString AppLocalizationsDe::analyticsQueriesPerDay() const { return QStringLiteral("Anfragen/Tag"); }
QString AppLocalizationsDe::analyticsAverage() const { return QStringLiteral("Durchschnitt"); }
QString AppLocalizationsDe::analyticsAiGeneratedInsights() const {
  return QStringLiteral("KI-generierte Erkenntnisse");
}
QString AppLocalizationsDe::analyticsPeakUsageTime() const { return QStringLiteral("Hauptnutzungszeit"); }
QString AppLocalizationsDe::analyticsPeakUsageTimeDesc(const QString& hour) const {
  return QStringLiteral("Die meiste Aktivität ist gegen ") + hour + QStringLiteral(".");
}
QString AppLocalizationsDe::analyticsFavoriteFeature() const { return QStringLiteral("Lieblingsfunktion"); }
QString AppLocalizationsDe::analyticsFavoriteFeatureDesc(const QString& name) const {
  return QStringLiteral("\"") + name + QStringLiteral("\" ist deine meistgenutzte Transformation.");
}
QString AppLocalizationsDe::analyticsCurrentSuccessRateDesc(const QString& rate) const {
  return QStringLiteral("Die aktuelle Erfolgsquote beträgt ") + rate + QStringLiteral("%.");
}
QString AppLocalizationsDe::analyticsResponseTime() const { return QStringLiteral("Antwortzeit"); }
QString AppLocalizationsDe::analyticsAverageResponseTimeDesc(const QString& time) const {
  return QStringLiteral("Die durchschnittliche Antwortzeit beträgt ") + time + QStringLiteral(".");
}
QString AppLocalizationsDe::analyticsNoInsightsForPeriod() const {
  return QStringLiteral("Noch keine Erkenntnisse für diesen Zeitraum.");
}
QString AppLocalizationsDe::analyticsRecommendations() const { return QStringLiteral("Empfehlungen"); }
QString AppLocalizationsDe::analyticsRecommendationImproveSuccessRateTitle() const {
  return QStringLiteral("Erfolgsquote verbessern");
}
QString AppLocalizationsDe::analyticsRecommendationImproveSuccessRateDesc() const {
  return QStringLiteral("Versuche kürzere Eingaben oder präzisere Prompts für zuverlässigere Ergebnisse.");
}
QString AppLocalizationsDe::analyticsRecommendationViewTips() const {
  return QStringLiteral("Tipps ansehen");
}
QString AppLocalizationsDe::analyticsRecommendationReduceResponseTimeTitle() const {
  return QStringLiteral("Antwortzeit verkürzen");
}
QString AppLocalizationsDe::analyticsRecommendationReduceResponseTimeDesc() const {
  return QStringLiteral("Kleinere Eingaben verkürzen die Verarbeitungszeit.");
}
QString AppLocalizationsDe::analyticsRecommendationLearnMore() const {
  return QStringLiteral("Mehr erfahren");
}
QString AppLocalizationsDe::analyticsRecommendationKeepItUpTitle() const {
  return QStringLiteral("Weiter so");
}
QString AppLocalizationsDe::analyticsRecommendationKeepItUpDesc() const {
  return QStringLiteral("Deine Nutzung sieht gut aus. Entdecke benutzerdefinierte Shortcuts für noch mehr Effizienz.");
}
QString AppLocalizationsDe::analyticsRecommendationCreateHotkey() const {
  return QStringLiteral("Shortcut erstellen");
}
QString AppLocalizationsDe::analyticsActionNotAvailable() const {
  return QStringLiteral("Aktion nicht verfügbar");
}
QString AppLocalizationsDe::analyticsImproveSuccessRateDialogTitle() const {
  return QStringLiteral("Erfolgsquote verbessern");
}
QString AppLocalizationsDe::analyticsImproveSuccessRateDialogIntro() const {
  return QStringLiteral("Probiere diese schnellen Anpassungen:");
}
QString AppLocalizationsDe::analyticsImproveSuccessRateTip1() const {
  return QStringLiteral("1. Halte Eingaben unter 1-2 kurzen Absätzen.");
}
QString AppLocalizationsDe::analyticsImproveSuccessRateTip2() const {
  return QStringLiteral("2. Gib das gewünschte Format an (Aufzählung, Ton, Länge).");
}
QString AppLocalizationsDe::analyticsImproveSuccessRateTip3(const QString& shortcut) const {
  return QStringLiteral("3. Nutze Standard-Hotkeys wie ") + shortcut + QStringLiteral(" für saubere Umschreibung.");
}
QString AppLocalizationsDe::analyticsGotIt() const { return QStringLiteral("Verstanden"); }
QString AppLocalizationsDe::analyticsReduceResponseTimeDialogTitle() const {
  return QStringLiteral("Antwortzeit verkürzen");
}
QString AppLocalizationsDe::analyticsReduceResponseTimeDialogIntro() const {
  return QStringLiteral("Schnellere Antworten entstehen meist durch kleinere Eingaben:");
}
QString AppLocalizationsDe::analyticsReduceResponseTimeTip1() const {
  return QStringLiteral("1. Kürze lange Verläufe oder Signaturen, bevor du eine Umwandlung startest.");
}
QString AppLocalizationsDe::analyticsReduceResponseTimeTip2() const {
  return QStringLiteral("2. Teile große Texte in kleinere Abschnitte auf.");
}
QString AppLocalizationsDe::analyticsReduceResponseTimeTip3() const {
  return QStringLiteral("3. Nutze \"Zusammenfassen\" für lange Inhalte und verfeinere danach.");
}
QString AppLocalizationsDe::analyticsClose() const { return QStringLiteral("Schließen"); }
QString AppLocalizationsDe::analyticsCsvHeaderMetric() const { return QStringLiteral("Kennzahl"); }
QString AppLocalizationsDe::analyticsCsvHeaderValue() const { return QStringLiteral("Wert"); }
QString AppLocalizationsDe::analyticsCsvHeaderPeriod() const { return QStringLiteral("Zeitraum"); }
QString AppLocalizationsDe::analyticsCsvTopTransformations() const {
  return QStringLiteral("Meistgenutzte Shortcuts");
}
QString AppLocalizationsDe::analyticsCopiedCsv() const {
  return QStringLiteral("Analysedaten als CSV in die Zwischenablage kopiert");
}
QString AppLocalizationsDe::analyticsExportFailed(const QString& error) const {
  return QStringLiteral("Analysen konnten nicht exportiert werden: ") + error;
}
QString AppLocalizationsDe::languageTitle() const { return QStringLiteral("Sprache"); }
QString AppLocalizationsDe::languageSystem() const { return QStringLiteral("Systemstandard"); }
QString AppLocalizationsDe::languageEnglish() const { return QStringLiteral("Englisch"); }
QString AppLocalizationsDe::languageFrench() const { return QStringLiteral("Französisch"); }
QString AppLocalizationsDe::languageArabic() const { return QStringLiteral("Arabisch"); }
QString AppLocalizationsDe::languageSpanish() const { return QStringLiteral("Spanisch"); }
QString AppLocalizationsDe::languageGerman() const { return QStringLiteral("Deutsch"); }
QString AppLocalizationsDe::languageRussian() const { return QStringLiteral("Russisch"); }
QString AppLocalizationsDe::languageChinese() const { return QStringLiteral("Chinesisch"); }
QString AppLocalizationsDe::languageJapanese() const { return QStringLiteral("Japanisch"); }
QString AppLocalizationsDe::helpQuickStartTitle() const { return QStringLiteral("Schnellstart"); }
QString AppLocalizationsDe::helpQuickStartLine1() const {
  return QStringLiteral("Text in einer beliebigen Anwendung auswählen");
}
QString AppLocalizationsDe::helpQuickStartLine2() const {
  return QStringLiteral("Einen der auf der Startseite angezeigten Shortcuts drücken");
}
QString AppLocalizationsDe::helpQuickStartLine3() const {
  return QStringLiteral("Warten, bis die Antwort eingefügt wird");
}
QString AppLocalizationsDe::helpTroubleshootingTitle() const { return QStringLiteral("Fehlerbehebung"); }
QString AppLocalizationsDe::helpTroubleshootingLine1() const {
  return QStringLiteral("Wenn Shortcuts nicht funktionieren, als Administrator ausführen");
}
QString AppLocalizationsDe::helpTroubleshootingLine2() const {
  return QStringLiteral("Manche Anwendungen blockieren die Registrierung von Shortcuts");
}
QString AppLocalizationsDe::helpTroubleshootingLine3() const {
  return QStringLiteral("Autostart-Einstellungen auf Berechtigungen und Status prüfen");
}

}  // namespace scrivo
