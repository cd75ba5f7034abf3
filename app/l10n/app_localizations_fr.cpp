#include "l10n/app_localizations_fr.h"

namespace scrivo {

QString AppLocalizationsFr::appName() const { return QStringLiteral("Scrivo"); }
QString AppLocalizationsFr::appDescription() const {
  return QStringLiteral("Outil IA de transformation de texte");
}
QString AppLocalizationsFr::trayRewrite() const { return QStringLiteral("Réécrire le texte"); }
QString AppLocalizationsFr::trayReply() const { return QStringLiteral("Réponse par e-mail"); }
QString AppLocalizationsFr::trayReplyNegative() const { return QStringLiteral("Réponse e-mail - Négative"); }
QString AppLocalizationsFr::traySummarize() const { return QStringLiteral("Résumer"); }
QString AppLocalizationsFr::trayExplain() const { return QStringLiteral("Expliquer simplement"); }
QString AppLocalizationsFr::traySettings() const { return QStringLiteral("Paramètres..."); }
QString AppLocalizationsFr::traySignOut() const { return QStringLiteral("Se déconnecter"); }
QString AppLocalizationsFr::trayQuit() const { return QStringLiteral("Quitter"); }
QString AppLocalizationsFr::welcomeUser(const QString& name) const {
  return QStringLiteral("Bienvenue, ") + name + QStringLiteral(" !");
}
QString AppLocalizationsFr::user() const { return QStringLiteral("Utilisateur"); }
QString AppLocalizationsFr::titleBarSettingsTooltip() const { return QStringLiteral("Paramètres"); }
QString AppLocalizationsFr::titleBarSignOutTooltip() const { return QStringLiteral("Se déconnecter"); }
QString AppLocalizationsFr::quickActions() const { return QStringLiteral("Actions rapides"); }
QString AppLocalizationsFr::openSettings() const { return QStringLiteral("Ouvrir les paramètres"); }
QString AppLocalizationsFr::retryHotkeyRegistration() const {
  return QStringLiteral("Réessayer l'enregistrement des raccourcis");
}
QString AppLocalizationsFr::hotkeyRewriteText() const { return QStringLiteral("Réécrire le texte"); }
QString AppLocalizationsFr::hotkeyRewriteTextDesc() const {
  return QStringLiteral("Améliorer la mise en forme et la clarté du texte");
}
QString AppLocalizationsFr::hotkeyEmailReply() const { return QStringLiteral("Réponse par e-mail"); }
QString AppLocalizationsFr::hotkeyEmailReplyDesc() const {
  return QStringLiteral("Générer des réponses professionnelles aux e-mails");
}
QString AppLocalizationsFr::hotkeyEmailReplyNegative() const {
  return QStringLiteral("Réponse par e-mail (négative)");
}
QString AppLocalizationsFr::hotkeyEmailReplyNegativeDesc() const {
  return QStringLiteral("Envoyer une réponse ferme et critique par e-mail");
}
QString AppLocalizationsFr::hotkeySummarize() const { return QStringLiteral("Résumer"); }
QString AppLocalizationsFr::hotkeySummarizeDesc() const {
  return QStringLiteral("Créer des résumés concis sous forme de puces");
}
QString AppLocalizationsFr::hotkeyExplainSimply() const { return QStringLiteral("Expliquer simplement"); }
QString AppLocalizationsFr::hotkeyExplainSimplyDesc() const {
  return QStringLiteral("Décomposer les concepts complexes");
}
QString AppLocalizationsFr::customHotkeysYourSectionTitle() const {
  return QStringLiteral("Your Custom Hotkeys");
}
QString AppLocalizationsFr::hotkeyConflictMessage(const QString& shortcut) const {
  return QStringLiteral("Le raccourci ") + shortcut + QStringLiteral(" est déjà utilisé par macOS ou une autre app. Choisissez un autre raccourci ou désactivez celui qui existe.");
}
QString AppLocalizationsFr::hotkeyConflictStatus(const QString& shortcut) const {
  return QStringLiteral("Conflit de raccourci : ") + shortcut;
}
QString AppLocalizationsFr::statusInitializing() const { return QStringLiteral("Initialisation..."); }
QString AppLocalizationsFr::statusPleaseSignIn() const {
  return QStringLiteral("Veuillez vous connecter pour utiliser Scrivo");
}
QString AppLocalizationsFr::statusGlobalHotkeysActive() const {
  return QStringLiteral("Raccourcis globaux actifs");
}
QString AppLocalizationsFr::statusServiceNotAvailable() const {
  return QStringLiteral("Service indisponible - les raccourcis peuvent ne pas fonctionner");
}
QString AppLocalizationsFr::statusHotkeysNotRegistered() const {
  return QStringLiteral("Raccourcis non enregistrés - vérifiez la console");
}
QString AppLocalizationsFr::statusCustomHotkeysRegistered(int count) const {
  return QStringLiteral("Raccourcis personnalisés enregistrés (") + QString::number(count) + QStringLiteral(")");
}
QString AppLocalizationsFr::statusNoActiveCustomHotkeys() const {
  return QStringLiteral("Aucun raccourci personnalisé actif à enregistrer");
}
QString AppLocalizationsFr::statusSignInToRegister() const {
  return QStringLiteral("Connectez-vous pour enregistrer les raccourcis personnalisés");
}
QString AppLocalizationsFr::statusProcessing() const { return QStringLiteral("Traitement..."); }
QString AppLocalizationsFr::statusDone() const {
  return QStringLiteral("Terminé ! Réponse IA traitée avec succès.");
}
QString AppLocalizationsFr::statusError() const { return QStringLiteral("Erreur"); }
QString AppLocalizationsFr::statusStarting() const {
  return QStringLiteral("Démarrage de la transformation...");
}
QString AppLocalizationsFr::statusCopyingSelection() const {
  return QStringLiteral("Copie de la sélection...");
}
QString AppLocalizationsFr::statusNoTextSelected() const {
  return QStringLiteral("Aucun texte sélectionné ou presse-papiers vide");
}
QString AppLocalizationsFr::statusProcessingWithAI() const { return QStringLiteral("Traitement par IA..."); }
QString AppLocalizationsFr::statusTransformationFailed() const {
  return QStringLiteral("Échec de la transformation IA");
}
QString AppLocalizationsFr::statusEmptyResponse() const {
  return QStringLiteral("Le service IA a renvoyé une réponse vide");
}
QString AppLocalizationsFr::statusPastingResult() const { return QStringLiteral("Collage du résultat..."); }
QString AppLocalizationsFr::statusTransformationCompleted() const {
  return QStringLiteral("Transformation terminée avec succès !");
}
QString AppLocalizationsFr::statusCustomHotkeyCompleted() const {
  return QStringLiteral("Raccourci personnalisé terminé !");
}
QString AppLocalizationsFr::statusPasteFailedClipboard() const {
  return QStringLiteral("Collage automatique échoué - le texte est dans le presse-papiers, collez manuellement");
}
QString AppLocalizationsFr::statusTextSelectedChars(int count) const {
  return QStringLiteral("Texte sélectionné : ") + QString::number(count) + QStringLiteral(" caractères");
}
QString AppLocalizationsFr::statusResponseReceived(int count) const {
  return QStringLiteral("Réponse IA reçue : ") + QString::number(count) + QStringLiteral(" caractères");
}
QString AppLocalizationsFr::closeConfirmTitle() const { return QStringLiteral("Fermer Scrivo ?"); }
QString AppLocalizationsFr::closeConfirmMessage() const {
  return QStringLiteral("L'application va se fermer et ne fonctionnera plus en arrière-plan. Les raccourcis ne fonctionneront plus tant que vous ne l'aurez pas relancée. Voulez-vous vraiment continuer ?");
}
QString AppLocalizationsFr::cancel() const { return QStringLiteral("Annuler"); }
QString AppLocalizationsFr::closeTooltip() const { return QStringLiteral("Fermer"); }
QString AppLocalizationsFr::signOutDialogTitle() const { return QStringLiteral("Se déconnecter"); }
QString AppLocalizationsFr::signOutDialogMessage() const {
  return QStringLiteral("Voulez-vous vraiment vous déconnecter ?");
}
QString AppLocalizationsFr::signOutDialogConfirm() const { return QStringLiteral("Se déconnecter"); }
QString AppLocalizationsFr::errorInputTooLong(int maxChars) const {
  return QStringLiteral("Le texte saisi est trop long (maximum ") + QString::number(maxChars) + QStringLiteral(" caractères).");
}
QString AppLocalizationsFr::settingsTitle() const { return QStringLiteral("Paramètres"); }
QString AppLocalizationsFr::serverSideProcessing() const {
  return QStringLiteral("Traitement IA côté serveur");
}
QString AppLocalizationsFr::sectionAccount() const { return QStringLiteral("Compte"); }
QString AppLocalizationsFr::sectionFeatures() const { return QStringLiteral("Fonctionnalités"); }
QString AppLocalizationsFr::sectionSystem() const { return QStringLiteral("Système"); }
QString AppLocalizationsFr::sectionHelp() const { return QStringLiteral("Aide"); }
QString AppLocalizationsFr::infoAccountEmail() const { return QStringLiteral("E-mail du compte"); }
QString AppLocalizationsFr::tileUserManagement() const { return QStringLiteral("Gestion du compte"); }
QString AppLocalizationsFr::tileUserManagementSubtitle() const {
  return QStringLiteral("Gérez votre profil, vos paramètres de sécurité et votre compte");
}
QString AppLocalizationsFr::tileSignOut() const { return QStringLiteral("Se déconnecter"); }
QString AppLocalizationsFr::tileSignOutSubtitle() const {
  return QStringLiteral("Vous déconnecter de votre compte");
}
QString AppLocalizationsFr::tileAnalyticsDashboard() const {
  return QStringLiteral("Tableau de bord des statistiques");
}
QString AppLocalizationsFr::tileAnalyticsDashboardSubtitle() const {
  return QStringLiteral("Consulter les statistiques d'utilisation et les performances des raccourcis");
}
QString AppLocalizationsFr::tileSoundSettings() const { return QStringLiteral("Paramètres des sons"); }
QString AppLocalizationsFr::tileSoundSettingsSubtitle() const {
  return QStringLiteral("Configurer les sons de notification et les imports");
}
QString AppLocalizationsFr::tileEmailReplyStyle() const {
  return QStringLiteral("Style de réponse aux e-mails");
}
QString AppLocalizationsFr::tileEmailReplyStyleSubtitle() const {
  return QStringLiteral("Définir votre style de réponse par défaut aux e-mails");
}
QString AppLocalizationsFr::tileThemeSettings() const { return QStringLiteral("Paramètres du thème"); }
QString AppLocalizationsFr::tileThemeSettingsSubtitle() const {
  return QStringLiteral("Choisir entre le thème clair, sombre ou celui du système");
}
QString AppLocalizationsFr::tileStartupSettings() const { return QStringLiteral("Paramètres de démarrage"); }
QString AppLocalizationsFr::tileStartupSettingsSubtitle() const {
  return QStringLiteral("Configurer le démarrage automatique et la barre des menus");
}
QString AppLocalizationsFr::tileCustomHotkeys() const { return QStringLiteral("Raccourcis personnalisés"); }
QString AppLocalizationsFr::tileCustomHotkeysSubtitle() const {
  return QStringLiteral("Créer et gérer des combinaisons de raccourcis personnalisées");
}
QString AppLocalizationsFr::tileReportAiContent() const { return QStringLiteral("Signaler un contenu IA"); }
QString AppLocalizationsFr::tileReportAiContentSubtitle() const {
  return QStringLiteral("Signaler un contenu généré par l'IA inapproprié");
}
QString AppLocalizationsFr::macOSAutomaticPasteSettingsTitle() const {
  return QStringLiteral("Collage automatique sur macOS");
}
QString AppLocalizationsFr::macOSAutomaticPasteSettingsSubtitle() const {
  return QStringLiteral("Autoriser Scrivo à copier et coller directement dans d'autres apps");
}
QString AppLocalizationsFr::macOSAutomaticPastePermissionAccessibility() const {
  return QStringLiteral("Accessibilité");
}
QString AppLocalizationsFr::macOSAutomaticPastePermissionInputMonitoring() const {
  return QStringLiteral("Surveillance de l'entrée");
}
QString AppLocalizationsFr::macOSAutomaticPasteStatusGranted() const { return QStringLiteral("Accordée"); }
QString AppLocalizationsFr::macOSAutomaticPasteStatusRequired() const { return QStringLiteral("Requise"); }
QString AppLocalizationsFr::macOSAutomaticPasteGuideTitle() const {
  return QStringLiteral("Guide de configuration");
}
QString AppLocalizationsFr::macOSAutomaticPasteGuideIntro() const {
  return QStringLiteral("Activez les deux autorisations pour l'app Scrivo que vous lancez (et non pour une ancienne copie dans Téléchargements).");
}
QString AppLocalizationsFr::macOSAutomaticPasteGuideStep1() const {
  return QStringLiteral("Réglages Système → Confidentialité et sécurité → Accessibilité → activez Scrivo.");
}
QString AppLocalizationsFr::macOSAutomaticPasteGuideStep2() const {
  return QStringLiteral("Réglages Système → Confidentialité et sécurité → Surveillance de l'entrée → activez Scrivo.");
}
QString AppLocalizationsFr::macOSAutomaticPasteGuideStep3() const {
  return QStringLiteral("Touchez Afficher les demandes d'autorisation et acceptez les boîtes de dialogue de macOS.");
}
QString AppLocalizationsFr::macOSAutomaticPasteGuideStep4() const {
  return QStringLiteral("Activez ce commutateur, puis quittez et rouvrez Scrivo.");
}
QString AppLocalizationsFr::macOSAutomaticPasteRefreshStatus() const { return QStringLiteral("Actualiser"); }
QString AppLocalizationsFr::macOSAutomaticPasteOpenAccessibility() const {
  return QStringLiteral("Ouvrir Accessibilité");
}
QString AppLocalizationsFr::macOSAutomaticPasteOpenInputMonitoring() const {
  return QStringLiteral("Ouvrir Surveillance de l'entrée");
}
QString AppLocalizationsFr::macOSAutomaticPasteRequestPermissions() const {
  return QStringLiteral("Afficher les demandes d'autorisation");
}
QString AppLocalizationsFr::macOSAutomaticPasteDialogTitle() const {
  return QStringLiteral("Activer le collage automatique ?");
}
QString AppLocalizationsFr::macOSAutomaticPasteDialogMessage() const {
  return QStringLiteral("Scrivo a besoin des autorisations Accessibilité et Surveillance de l'entrée pour copier le texte sélectionné et coller les résultats de l'IA dans d'autres apps. Suivez les étapes ci-dessous et acceptez les deux demandes d'autorisation de macOS.");
}
QString AppLocalizationsFr::macOSAutomaticPasteDialogNotNow() const { return QStringLiteral("Plus tard"); }
QString AppLocalizationsFr::macOSAutomaticPasteDialogGrant() const {
  return QStringLiteral("Accorder l'autorisation");
}
QString AppLocalizationsFr::macOSAutomaticPasteEnableWhenReady() const {
  return QStringLiteral("Activer le collage automatique");
}
QString AppLocalizationsFr::macOSAutomaticPasteSettingsGrantHint() const {
  return QStringLiteral("Accordez les autorisations Accessibilité et Surveillance de l'entrée à Scrivo dans les réglages de macOS, puis revenez ici.");
}
QString AppLocalizationsFr::macOSAutomaticPasteNotReadyHint() const {
  return QStringLiteral("Activez Accessibilité et Surveillance de l'entrée pour l'app Scrivo que vous utilisez, puis réessayez.");
}
QString AppLocalizationsFr::reportAiDialogTitle() const { return QStringLiteral("Signaler un contenu IA"); }
QString AppLocalizationsFr::reportAiDialogCategoryLabel() const { return QStringLiteral("Catégorie"); }
QString AppLocalizationsFr::reportAiCategoryHarmful() const {
  return QStringLiteral("Nuisible ou dangereux");
}
QString AppLocalizationsFr::reportAiCategoryOffensive() const {
  return QStringLiteral("Offensant ou haineux");
}
QString AppLocalizationsFr::reportAiCategorySexual() const { return QStringLiteral("Contenu sexuel"); }
QString AppLocalizationsFr::reportAiCategoryIllegal() const { return QStringLiteral("Activité illégale"); }
QString AppLocalizationsFr::reportAiCategoryMisleading() const {
  return QStringLiteral("Information trompeuse");
}
QString AppLocalizationsFr::reportAiCategoryPrivacy() const {
  return QStringLiteral("Problème de confidentialité");
}
QString AppLocalizationsFr::reportAiCategoryOther() const { return QStringLiteral("Autre"); }
QString AppLocalizationsFr::reportAiDialogContentLabel() const { return QStringLiteral("Contenu généré"); }
QString AppLocalizationsFr::reportAiDialogContentHint() const {
  return QStringLiteral("Collez le texte généré par l'IA que vous souhaitez signaler");
}
QString AppLocalizationsFr::reportAiDialogDescriptionLabel() const {
  return QStringLiteral("Que s'est-il passé ?");
}
QString AppLocalizationsFr::reportAiDialogDescriptionHint() const {
  return QStringLiteral("Expliquez pourquoi ce contenu est inapproprié");
}
QString AppLocalizationsFr::reportAiDialogSubmit() const { return QStringLiteral("Envoyer le signalement"); }
QString AppLocalizationsFr::reportAiDialogSubmitting() const { return QStringLiteral("Envoi..."); }
QString AppLocalizationsFr::reportAiDialogValidation() const {
  return QStringLiteral("Ajoutez le contenu généré ou décrivez ce qui s'est passé.");
}
QString AppLocalizationsFr::reportAiSubmitted() const {
  return QStringLiteral("Signalement envoyé pour examen.");
}
QString AppLocalizationsFr::reportAiFailed() const {
  return QStringLiteral("Impossible d'envoyer le signalement. Veuillez réessayer.");
}
QString AppLocalizationsFr::customHotkeysTooltipCreateNewHotkey() const {
  return QStringLiteral("Create New Hotkey");
}
QString AppLocalizationsFr::customHotkeysStatsTitle() const { return QStringLiteral("Hotkey Statistics"); }
QString AppLocalizationsFr::customHotkeysTooltipRefresh() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsFr::customHotkeysStatTotalCustom() const { return QStringLiteral("Total Custom"); }
QString AppLocalizationsFr::customHotkeysStatActive() const { return QStringLiteral("Active"); }
QString AppLocalizationsFr::customHotkeysStatInactive() const { return QStringLiteral("Inactive"); }
QString AppLocalizationsFr::customHotkeysStatDefault() const { return QStringLiteral("Default"); }
QString AppLocalizationsFr::customHotkeysDefaultSectionTitle() const {
  return QStringLiteral("Default Hotkeys");
}
QString AppLocalizationsFr::customHotkeysDefaultSectionSubtitle() const {
  return QStringLiteral("These are built-in hotkeys available to all users");
}
QString AppLocalizationsFr::customHotkeysCreateNew() const { return QStringLiteral("Create New"); }
QString AppLocalizationsFr::customHotkeysEmptyTitle() const {
  return QStringLiteral("No Custom Hotkeys Yet");
}
QString AppLocalizationsFr::customHotkeysEmptySubtitle() const {
  return QStringLiteral("Create your first custom hotkey to get started with personalized AI automation");
}
QString AppLocalizationsFr::customHotkeysEmptyCta() const {
  return QStringLiteral("Create Your First Hotkey");
}
QString AppLocalizationsFr::customHotkeysTooltipEdit() const { return QStringLiteral("Edit"); }
QString AppLocalizationsFr::customHotkeysTooltipDelete() const { return QStringLiteral("Delete"); }
QString AppLocalizationsFr::customHotkeysTooltipActivate() const { return QStringLiteral("Activate"); }
QString AppLocalizationsFr::customHotkeysTooltipDeactivate() const { return QStringLiteral("Deactivate"); }
QString AppLocalizationsFr::customHotkeysFieldKeyComboLabel() const {
  return QStringLiteral("Key Combination");
}
QString AppLocalizationsFr::customHotkeysFieldKeyComboHint() const {
  return QStringLiteral("Click record to capture keys...");
}
QString AppLocalizationsFr::customHotkeysKeyComboClear() const { return QStringLiteral("Effacer"); }
QString AppLocalizationsFr::customHotkeysRecordStart() const { return QStringLiteral("Record"); }
QString AppLocalizationsFr::customHotkeysRecordStop() const { return QStringLiteral("Stop"); }
QString AppLocalizationsFr::customHotkeysRecordPrompt() const {
  return QStringLiteral("Press your desired key combination now...");
}
QString AppLocalizationsFr::customHotkeysFieldActionTypeLabel() const {
  return QStringLiteral("Action Type");
}
QString AppLocalizationsFr::customHotkeysActionTypeCustomPrompt() const {
  return QStringLiteral("Custom Prompt");
}
QString AppLocalizationsFr::customHotkeysActionTypeTransformText() const {
  return QStringLiteral("Transform Text");
}
QString AppLocalizationsFr::customHotkeysActionTypeGenerateText() const {
  return QStringLiteral("Generate Text");
}
QString AppLocalizationsFr::customHotkeysActionTypeTranslate() const { return QStringLiteral("Translate"); }
QString AppLocalizationsFr::customHotkeysFieldPromptTemplateLabel() const {
  return QStringLiteral("AI Prompt Template");
}
QString AppLocalizationsFr::customHotkeysFieldPromptTemplateHint(const QString& token) const {
  return QStringLiteral("Enter your AI prompt template here...\n\nExample: Translate to Spanish: ") + token;
}
QString AppLocalizationsFr::customHotkeysTemplateVariablesTitle() const {
  return QStringLiteral("Template Variables");
}
QString AppLocalizationsFr::customHotkeysTemplateVariablesBody(const QString& token) const {
  return QStringLiteral("• ") + token + QStringLiteral(" — Clipboard text (this is the only supported variable)");
}
QString AppLocalizationsFr::customHotkeysActionCreate() const { return QStringLiteral("Create"); }
QString AppLocalizationsFr::customHotkeysActionUpdate() const { return QStringLiteral("Update"); }
QString AppLocalizationsFr::customHotkeysErrorEnterName() const {
  return QStringLiteral("Please enter a hotkey name");
}
QString AppLocalizationsFr::customHotkeysErrorRecordKeyCombo() const {
  return QStringLiteral("Please record a key combination");
}
QString AppLocalizationsFr::customHotkeysErrorKeyComboIncomplete() const {
  return QStringLiteral("Ajoutez une lettre, un chiffre ou une touche de fonction avec vos modificateurs (par ex. Ctrl+Maj+T). Un seul modificateur (par ex. Ctrl seul) n'est pas valide.");
}
QString AppLocalizationsFr::customHotkeysErrorEnterPrompt() const {
  return QStringLiteral("Please enter an AI prompt template");
}
QString AppLocalizationsFr::customHotkeysErrorInvalidPlaceholder(const QVariant& found, const QString& token) const {
  return QStringLiteral("Invalid placeholder ") + textForm(found) + QStringLiteral(". Use only ") + token + QStringLiteral(" (clipboard text).");
}
QString AppLocalizationsFr::customHotkeysErrorMustIncludeDash(const QString& token) const {
  return QStringLiteral("Include ") + token + QStringLiteral(" in your prompt (clipboard text).");
}
QString AppLocalizationsFr::customHotkeysToastCreated() const {
  return QStringLiteral("Custom hotkey created successfully!");
}
QString AppLocalizationsFr::customHotkeysToastUpdated() const {
  return QStringLiteral("Custom hotkey updated successfully!");
}
QString AppLocalizationsFr::authSignInTitle() const { return QStringLiteral("Connexion"); }
QString AppLocalizationsFr::authCompactAiWorkspace() const {
  return QStringLiteral("Espace de travail IA compact");
}
QString AppLocalizationsFr::authWelcomeBack() const { return QStringLiteral("Bon retour parmi nous"); }
QString AppLocalizationsFr::authSignInSubtitle() const {
  return QStringLiteral("Connectez-vous pour continuer à transformer le texte sélectionné avec un flux de bureau plus rapide et plus épuré.");
}
QString AppLocalizationsFr::authEmailLabel() const { return QStringLiteral("E-mail"); }
QString AppLocalizationsFr::authPasswordLabel() const { return QStringLiteral("Mot de passe"); }
QString AppLocalizationsFr::authSignInButton() const { return QStringLiteral("Se connecter"); }
QString AppLocalizationsFr::authSigningIn() const { return QStringLiteral("Connexion..."); }
QString AppLocalizationsFr::authOrContinueWith() const { return QStringLiteral("ou continuer avec"); }
QString AppLocalizationsFr::authSignInFeatureHint() const {
  return QStringLiteral("Les raccourcis globaux, la synchronisation du compte et les actions IA suivent le thème que vous avez choisi.");
}
QString AppLocalizationsFr::authNoAccountPrompt() const {
  return QStringLiteral("Vous n'avez pas de compte ? ");
}
QString AppLocalizationsFr::authSignUpForFree() const {
  return QStringLiteral("Inscrivez-vous gratuitement");
}
QString AppLocalizationsFr::authServiceUnavailable() const {
  return QStringLiteral("Service d'authentification indisponible");
}
QString AppLocalizationsFr::authInvalidCredentials() const {
  return QStringLiteral("E-mail ou mot de passe incorrect");
}
QString AppLocalizationsFr::authTwoFactorTokenMissing() const {
  return QStringLiteral("Jeton 2FA manquant. Veuillez réessayer.");
}
QString AppLocalizationsFr::authSignInFailed(const QString& error) const {
  return QStringLiteral("Échec de la connexion : ") + error;
}
QString AppLocalizationsFr::authTwoFactorTitle() const {
  return QStringLiteral("Authentification à deux facteurs");
}
QString AppLocalizationsFr::authInvalidTwoFactorCode() const { return QStringLiteral("Code 2FA invalide"); }
QString AppLocalizationsFr::authSignUpTitle() const { return QStringLiteral("Créer un compte Scrivo"); }
QString AppLocalizationsFr::authJoinScrivo() const { return QStringLiteral("Rejoindre Scrivo"); }
QString AppLocalizationsFr::authPasswordRequirementsTitle() const {
  return QStringLiteral("Exigences du mot de passe");
}
QString AppLocalizationsFr::authPasswordRuleMinLength() const {
  return QStringLiteral("Au moins 8 caractères");
}
QString AppLocalizationsFr::authPasswordRuleLetter() const {
  return QStringLiteral("Au moins une lettre (A-Z)");
}
QString AppLocalizationsFr::authPasswordRuleNumber() const {
  return QStringLiteral("Au moins un chiffre (0-9)");
}
QString AppLocalizationsFr::authPasswordRuleSpecial() const {
  return QStringLiteral("Au moins un caractère spécial (!@#...)");
}
QString AppLocalizationsFr::authPasswordComplexity(const QString& strength) const {
  return QStringLiteral("Complexité : ") + strength;
}
QString AppLocalizationsFr::authPasswordStrengthWeak() const { return QStringLiteral("Faible"); }
QString AppLocalizationsFr::authPasswordStrengthFair() const { return QStringLiteral("Moyen"); }
QString AppLocalizationsFr::authPasswordStrengthGood() const { return QStringLiteral("Bon"); }
QString AppLocalizationsFr::authPasswordStrengthStrong() const { return QStringLiteral("Fort"); }
QString AppLocalizationsFr::authConfirmPasswordLabel() const {
  return QStringLiteral("Confirmer le mot de passe");
}
QString AppLocalizationsFr::authCreateAccountButton() const { return QStringLiteral("Créer un compte"); }
QString AppLocalizationsFr::authCreatingAccount() const { return QStringLiteral("Création du compte..."); }
QString AppLocalizationsFr::authOr() const { return QStringLiteral("ou"); }
QString AppLocalizationsFr::authAlreadyHaveAccount() const {
  return QStringLiteral("Vous avez déjà un compte ? ");
}
QString AppLocalizationsFr::authSignInLink() const { return QStringLiteral("Se connecter"); }
QString AppLocalizationsFr::authEmailRequired() const { return QStringLiteral("L'e-mail est obligatoire"); }
QString AppLocalizationsFr::authEmailInvalid() const {
  return QStringLiteral("Veuillez saisir un e-mail valide");
}
QString AppLocalizationsFr::authPasswordRequired() const {
  return QStringLiteral("Le mot de passe est obligatoire");
}
QString AppLocalizationsFr::authPasswordMinLength() const {
  return QStringLiteral("Le mot de passe doit contenir au moins 8 caractères");
}
QString AppLocalizationsFr::authPasswordNeedsLetter() const {
  return QStringLiteral("Le mot de passe doit contenir au moins une lettre");
}
QString AppLocalizationsFr::authPasswordNeedsNumber() const {
  return QStringLiteral("Le mot de passe doit contenir au moins un chiffre");
}
QString AppLocalizationsFr::authPasswordNeedsSpecial() const {
  return QStringLiteral("Le mot de passe doit contenir au moins un caractère spécial");
}
QString AppLocalizationsFr::authPasswordsDoNotMatch() const {
  return QStringLiteral("Les mots de passe ne correspondent pas");
}
QString AppLocalizationsFr::authRequired() const { return QStringLiteral("Obligatoire"); }
QString AppLocalizationsFr::authAccountCreationFailed() const {
  return QStringLiteral("Échec de la création du compte. Veuillez réessayer.");
}
QString AppLocalizationsFr::authSignUpFailed(const QString& error) const {
  return QStringLiteral("Échec de l'inscription : ") + error;
}
QString AppLocalizationsFr::authContinueWithProvider(const QString& provider) const {
  return QStringLiteral("Continuer avec ") + provider;
}
QString AppLocalizationsFr::authContinueProviderShort(const QString& provider) const {
  return QStringLiteral("Continuer : ") + provider;
}
QString AppLocalizationsFr::authSignUpWithProvider(const QString& provider) const {
  return QStringLiteral("S'inscrire avec ") + provider;
}
QString AppLocalizationsFr::authSignUpProviderShort(const QString& provider) const {
  return QStringLiteral("S'inscrire : ") + provider;
}
QString AppLocalizationsFr::authConnectingToProvider(const QString& provider) const {
  return QStringLiteral("Connexion à ") + provider + QStringLiteral("...");
}
QString AppLocalizationsFr::authConnecting() const { return QStringLiteral("Connexion..."); }
QString AppLocalizationsFr::authSocialLoginFailed(const QVariant& provider) const {
  return QStringLiteral("Impossible de demarrer la connexion ") + textForm(provider);
}
QString AppLocalizationsFr::authSocialLoginError(const QVariant& provider, const QString& error) const {
  return QStringLiteral("Erreur lors de la connexion ") + textForm(provider) + QStringLiteral(" : ") + error;
}
QString AppLocalizationsFr::userMgmtProfileInformation() const {
  return QStringLiteral("Informations du profil");
}
QString AppLocalizationsFr::userMgmtYourProfile() const { return QStringLiteral("Votre profil"); }
QString AppLocalizationsFr::userMgmtFirstName() const { return QStringLiteral("Prénom"); }
QString AppLocalizationsFr::userMgmtLastName() const { return QStringLiteral("Nom"); }
QString AppLocalizationsFr::userMgmtEmailAddress() const { return QStringLiteral("Adresse e-mail"); }
QString AppLocalizationsFr::userMgmtUpdateProfile() const {
  return QStringLiteral("Mettre à jour le profil");
}
QString AppLocalizationsFr::userMgmtChangePhoto() const { return QStringLiteral("Changer de photo"); }
QString AppLocalizationsFr::userMgmtProfileUpdatedSuccess() const {
  return QStringLiteral("Profil mis à jour");
}
QString AppLocalizationsFr::userMgmtProfileUpdatedFailed() const {
  return QStringLiteral("Impossible de mettre à jour le profil");
}
QString AppLocalizationsFr::userMgmtProfileUpdatedFailedWithError(const QString& error) const {
  return QStringLiteral("Impossible de mettre à jour le profil : ") + error;
}
QString AppLocalizationsFr::userMgmtImageSizeLimit() const {
  return QStringLiteral("Veuillez choisir une image de moins de 2 Mo");
}
QString AppLocalizationsFr::userMgmtPhotoUpdatedSuccess() const {
  return QStringLiteral("Photo de profil mise à jour");
}
QString AppLocalizationsFr::userMgmtPhotoUpdatedFailed() const {
  return QStringLiteral("Impossible de mettre à jour la photo");
}
QString AppLocalizationsFr::userMgmtImageSelectFailedWithError(const QString& error) const {
  return QStringLiteral("Impossible de sélectionner l'image : ") + error;
}
QString AppLocalizationsFr::userMgmtAccountInformation() const {
  return QStringLiteral("Informations du compte");
}
QString AppLocalizationsFr::userMgmtEmailNotVerifiedMessage() const {
  return QStringLiteral("Votre e-mail n'est pas vérifié. Vérifiez-le maintenant pour sécuriser votre compte.");
}
QString AppLocalizationsFr::userMgmtVerify() const { return QStringLiteral("Vérifier"); }
QString AppLocalizationsFr::userMgmtResendCode() const { return QStringLiteral("Renvoyer le code"); }
QString AppLocalizationsFr::userMgmtVerificationCodeSent() const {
  return QStringLiteral("Code de vérification envoyé.");
}
QString AppLocalizationsFr::userMgmtFailedResendVerificationCode() const {
  return QStringLiteral("Impossible de renvoyer le code de vérification.");
}
QString AppLocalizationsFr::userMgmtUserId() const { return QStringLiteral("ID utilisateur"); }
QString AppLocalizationsFr::userMgmtEmailVerified() const { return QStringLiteral("E-mail vérifié"); }
QString AppLocalizationsFr::userMgmtYes() const { return QStringLiteral("Oui"); }
QString AppLocalizationsFr::userMgmtNo() const { return QStringLiteral("Non"); }
QString AppLocalizationsFr::userMgmtAccountCreated() const { return QStringLiteral("Compte créé le"); }
QString AppLocalizationsFr::userMgmtLastLogin() const { return QStringLiteral("Dernière connexion"); }
QString AppLocalizationsFr::userMgmtNotAvailable() const { return QStringLiteral("N/D"); }
QString AppLocalizationsFr::userMgmtSecuritySettings() const {
  return QStringLiteral("Paramètres de sécurité");
}
QString AppLocalizationsFr::userMgmtCurrentPassword() const { return QStringLiteral("Mot de passe actuel"); }
QString AppLocalizationsFr::userMgmtNewPassword() const { return QStringLiteral("Nouveau mot de passe"); }
QString AppLocalizationsFr::userMgmtConfirmNewPassword() const {
  return QStringLiteral("Confirmer le nouveau mot de passe");
}
QString AppLocalizationsFr::userMgmtChangePassword() const {
  return QStringLiteral("Changer le mot de passe");
}
QString AppLocalizationsFr::userMgmtPasswordsDoNotMatch() const {
  return QStringLiteral("Les nouveaux mots de passe ne correspondent pas");
}
QString AppLocalizationsFr::userMgmtPasswordChangedSuccess() const {
  return QStringLiteral("Mot de passe modifié");
}
QString AppLocalizationsFr::userMgmtPasswordChangedFailedWithError(const QString& error) const {
  return QStringLiteral("Impossible de modifier le mot de passe : ") + error;
}
QString AppLocalizationsFr::userMgmtEnable2fa() const { return QStringLiteral("Activer la 2FA"); }
QString AppLocalizationsFr::userMgmtDisable2fa() const { return QStringLiteral("Désactiver la 2FA"); }
QString AppLocalizationsFr::userMgmtScanQrCode() const {
  return QStringLiteral("Scannez ce code QR avec votre application d'authentification :");
}
QString AppLocalizationsFr::userMgmtManualKey(const QString& key) const {
  return QStringLiteral("Clé manuelle : ") + key;
}
QString AppLocalizationsFr::userMgmtEnter6DigitCode() const {
  return QStringLiteral("Saisissez le code à 6 chiffres");
}
QString AppLocalizationsFr::userMgmt2faEnabledSuccess() const {
  return QStringLiteral("Authentification à deux facteurs activée");
}
QString AppLocalizationsFr::userMgmt2faEnabledFailed() const {
  return QStringLiteral("Impossible d'activer la 2FA");
}
QString AppLocalizationsFr::userMgmtInvalidSetupResponse() const {
  return QStringLiteral("Réponse de configuration invalide");
}
QString AppLocalizationsFr::userMgmt2faSetupFailedWithError(const QString& error) const {
  return QStringLiteral("Impossible de démarrer la configuration de la 2FA : ") + error;
}
QString AppLocalizationsFr::userMgmtCode6Digit() const { return QStringLiteral("Code à 6 chiffres"); }
QString AppLocalizationsFr::userMgmtDisable() const { return QStringLiteral("Désactiver"); }
QString AppLocalizationsFr::userMgmt2faDisabledSuccess() const {
  return QStringLiteral("Authentification à deux facteurs désactivée");
}
QString AppLocalizationsFr::userMgmt2faDisabledFailed() const {
  return QStringLiteral("Impossible de désactiver la 2FA");
}
QString AppLocalizationsFr::userMgmtUsageStatistics() const {
  return QStringLiteral("Statistiques d'utilisation");
}
QString AppLocalizationsFr::userMgmtCustomHotkeys() const {
  return QStringLiteral("Raccourcis personnalisés");
}
QString AppLocalizationsFr::userMgmtAccountAge() const { return QStringLiteral("Ancienneté du compte"); }
QString AppLocalizationsFr::userMgmtDays(int count) const {
  return QString::number(count) + QStringLiteral(" jours");
}
QString AppLocalizationsFr::userMgmtMonths(int count) const {
  return QString::number(count) + QStringLiteral(" mois");
}
QString AppLocalizationsFr::userMgmtYears(int count) const {
  return QString::number(count) + QStringLiteral(" ans");
}
QString AppLocalizationsFr::userMgmtViewDetailedAnalytics() const {
  return QStringLiteral("Voir les statistiques détaillées");
}
QString AppLocalizationsFr::userMgmtAccountActions() const { return QStringLiteral("Actions sur le compte"); }
QString AppLocalizationsFr::userMgmtExportAccountData() const {
  return QStringLiteral("Exporter les données du compte");
}
QString AppLocalizationsFr::userMgmtExportAccountDataSubtitle() const {
  return QStringLiteral("Télécharger vos données au format JSON");
}
QString AppLocalizationsFr::userMgmtAccountDataCopied() const {
  return QStringLiteral("Données du compte copiées dans le presse-papiers");
}
QString AppLocalizationsFr::userMgmtExportDataFailedWithError(const QString& error) const {
  return QStringLiteral("Impossible d'exporter les données : ") + error;
}
QString AppLocalizationsFr::userMgmtContactSupport() const {
  return QStringLiteral("Contacter l'assistance");
}
QString AppLocalizationsFr::userMgmtContactSupportSubtitle() const {
  return QStringLiteral("Obtenir de l'aide pour votre compte");
}
QString AppLocalizationsFr::userMgmtSupportEmailCopied(const QString& email) const {
  return QStringLiteral("Adresse de l'assistance copiée dans le presse-papiers : ") + email;
}
QString AppLocalizationsFr::userMgmtDeleteAccount() const { return QStringLiteral("Supprimer le compte"); }
QString AppLocalizationsFr::userMgmtDeleteAccountSubtitle() const {
  return QStringLiteral("Supprimer définitivement votre compte");
}
QString AppLocalizationsFr::userMgmtDeleteAccountConfirmMessage() const {
  return QStringLiteral("Voulez-vous vraiment supprimer définitivement votre compte ? Cette action est irréversible.");
}
QString AppLocalizationsFr::userMgmtConfirmPassword() const {
  return QStringLiteral("Confirmez le mot de passe");
}
QString AppLocalizationsFr::userMgmtDeleteAccount2faCode() const {
  return QStringLiteral("Code à deux facteurs");
}
QString AppLocalizationsFr::userMgmtDelete() const { return QStringLiteral("Supprimer"); }
QString AppLocalizationsFr::userMgmtDeleteAccountSsoConfirmMessage(const QString& provider) const {
  return QStringLiteral("Pour votre sécurité, vous devez vous reconnecter avec ") + provider + QStringLiteral(" pour confirmer la suppression du compte. Cette action est irréversible.");
}
QString AppLocalizationsFr::userMgmtDeleteAccountSsoContinue(const QString& provider) const {
  return QStringLiteral("Se connecter avec ") + provider;
}
QString AppLocalizationsFr::userMgmtAccountDeletedSuccess() const {
  return QStringLiteral("Compte supprimé");
}
QString AppLocalizationsFr::userMgmtAccountDeletedFailed() const {
  return QStringLiteral("Impossible de supprimer le compte");
}
QString AppLocalizationsFr::userMgmtAccountDeletedFailedWithError(const QString& error) const {
  return QStringLiteral("Impossible de supprimer le compte : ") + error;
}
QString AppLocalizationsFr::userMgmtDeleteAccountSsoVerificationFailed() const {
  return QStringLiteral("La vérification d'identité a échoué. Votre compte n'a pas été supprimé.");
}
QString AppLocalizationsFr::analyticsRefreshTooltip() const {
  return QStringLiteral("Actualiser les statistiques");
}
QString AppLocalizationsFr::analyticsExportTooltip() const { return QStringLiteral("Exporter les données"); }
QString AppLocalizationsFr::analyticsTabOverview() const { return QStringLiteral("Vue d'ensemble"); }
QString AppLocalizationsFr::analyticsTabHotkeys() const { return QStringLiteral("Raccourcis"); }
QString AppLocalizationsFr::analyticsTabUsageTrends() const {
  return QStringLiteral("Tendances d'utilisation");
}
QString AppLocalizationsFr::analyticsTabInsights() const { return QStringLiteral("Analyses"); }
QString AppLocalizationsFr::analyticsTimePeriodLabel() const { return QStringLiteral("Période :"); }
QString AppLocalizationsFr::analyticsToday() const { return QStringLiteral("Aujourd'hui"); }
QString AppLocalizationsFr::analyticsLast7Days() const { return QStringLiteral("7 derniers jours"); }
QString AppLocalizationsFr::analyticsLast30Days() const { return QStringLiteral("30 derniers jours"); }
QString AppLocalizationsFr::analyticsLast90Days() const { return QStringLiteral("90 derniers jours"); }
QString AppLocalizationsFr::analyticsAllTime() const { return QStringLiteral("Depuis le début"); }
QString AppLocalizationsFr::analyticsLoadFailed(const QString& error) const {
  return QStringLiteral("Impossible de charger les statistiques : ") + error;
}
QString AppLocalizationsFr::analyticsMetricTotalQueries() const { return QStringLiteral("Requêtes totales"); }
QString AppLocalizationsFr::analyticsMetricSuccessRate() const { return QStringLiteral("Taux de réussite"); }
QString AppLocalizationsFr::analyticsMetricAvgResponseTime() const {
  return QStringLiteral("Temps de réponse moyen");
}
QString AppLocalizationsFr::analyticsMetricFailedQueries() const {
  return QStringLiteral("Requêtes échouées");
}
QString AppLocalizationsFr::analyticsUsageOverTime() const {
  return QStringLiteral("Utilisation dans le temps");
}
QString AppLocalizationsFr::analyticsDailyUsageTrend() const {
  return QStringLiteral("Tendance d'utilisation quotidienne");
}
QString AppLocalizationsFr::analyticsNoTrendDataForPeriod() const {
  return QStringLiteral("Aucune donnée de tendance pour cette période.");
}
QString AppLocalizationsFr::analyticsHourlyUsagePattern() const {
  return QStringLiteral("Utilisation par heure");
}
QString AppLocalizationsFr::analyticsHotkeyPerformance() const {
  return QStringLiteral("Performances des raccourcis");
}
QString AppLocalizationsFr::analyticsTopHotkeys() const {
  return QStringLiteral("Raccourcis les plus utilisés");
}
QString AppLocalizationsFr::analyticsUsesSuffix() const { return QStringLiteral("utilisations"); }
QString AppLocalizationsFr::analyticsNoActivityForPeriod() const {
  return QStringLiteral("Aucune activité pour cette période.");
}
QString AppLocalizationsFr::analyticsDefaultLabel() const { return QStringLiteral("Par défaut"); }
QString AppLocalizationsFr::analyticsCustomLabel() const { return QStringLiteral("Personnalisé"); }
QString AppLocalizationsFr::analyticsDetailedStatistics() const {
  return QStringLiteral("Statistiques détaillées");
}
QString AppLocalizationsFr::analyticsColumnHotkey() const { return QStringLiteral("Raccourci"); }
QString AppLocalizationsFr::analyticsColumnUsage() const { return QStringLiteral("Utilisation"); }
QString AppLocalizationsFr::analyticsColumnSuccessRate() const { return QStringLiteral("Taux de réussite"); }
QString AppLocalizationsFr::analyticsColumnAvgTime() const { return QStringLiteral("Temps moyen"); }
QString AppLocalizationsFr::analyticsNoHotkeyUsageForPeriod() const {
  return QStringLiteral("Aucune donnée d'utilisation des raccourcis pour cette période.");
}
QString AppLocalizationsFr::analyticsRecentActivity() const { return QStringLiteral("Activité récente"); }
QString AppLocalizationsFr::analyticsViewAllActivity() const {
  return QStringLiteral("Voir toute l'activité");
}
QString AppLocalizationsFr::analyticsNoRecentActivity() const {
  return QStringLiteral("Aucune activité récente.");
}
QString AppLocalizationsFr::analyticsUsedTransformation(const QString& name) const {
  return QStringLiteral("Utilisé \"") + name + QStringLiteral("\"");
}
QString AppLocalizationsFr::analyticsUnknownTime() const { return QStringLiteral("Heure inconnue"); }
QString AppLocalizationsFr::analyticsHistoryTitle() const { return QStringLiteral("History"); }
QString AppLocalizationsFr::analyticsHistoryRequest() const { return QStringLiteral("Request"); }
QString AppLocalizationsFr::analyticsHistoryResponse() const { return QStringLiteral("Response"); }
QString AppLocalizationsFr::analyticsHistoryCopyRequest() const { return QStringLiteral("Copy request"); }
QString AppLocalizationsFr::analyticsHistoryCopyResponse() const { return QStringLiteral("Copy response"); }
QString AppLocalizationsFr::analyticsHistoryCopiedToClipboard() const {
  return QStringLiteral("Copied to clipboard");
}
QString AppLocalizationsFr::analyticsWeeklyComparison() const {
  return QStringLiteral("Comparaison hebdomadaire");
}
QString AppLocalizationsFr::analyticsThisPeriod() const { return QStringLiteral("Cette période"); }
QString AppLocalizationsFr::analyticsPreviousPeriod() const { return QStringLiteral("Période précédente"); }
QString AppLocalizationsFr::analyticsTotalCount(int count) const {
  return QString::number(count) + QStringLiteral(" au total");
}
QString AppLocalizationsFr::analyticsBestDay() const { return QStringLiteral("Meilleur jour"); }
QString AppLocalizationsFr::analyticsMostUsed() const { return QStringLiteral("Le plus utilisé"); }
QString AppLocalizationsFr::analyticsUsesCount(int count) const {
  return QString::number(count) + QStringLiteral(" utilisations");
}
QString AppLocalizationsFr::analyticsNoData() const { return QStringLiteral("Aucune donnée"); }
QString AppLocalizationsFr::analyticsNotAvailable() const { return QStringLiteral("N/D"); }
QString AppLocalizationsFr::analyticsProductivityMetrics() const {
  return QStringLiteral("Indicateurs de productivité");
}
QString AppLocalizationsFr::analyticsTotalTokens() const { return QStringLiteral("Jetons au total"); }
QString AppLocalizationsFr::analyticsForThisPeriod() const { return QStringLiteral("Pour cette période"); }
QString AppLocalizationsFr::analyticsTotalCost() const { return QStringLiteral("Coût total"); }
QString AppLocalizationsFr::analyticsEstimatedSpend() const { return QStringLiteral("Dépense estimée"); }
QString AppLocalizationsFr::analyticsAvgResponse() const { return QStringLiteral("Réponse moyenne"); }
QString AppLocalizationsFr::analyticsSuccessfulQueries() const { return QStringLiteral("Requêtes réussies"); }
QString AppLocalizationsFr::analyticsQueriesPerDay() const { return QStringLiteral("Requêtes/jour"); }
QString AppLocalizationsFr::analyticsAverage() const { return QStringLiteral("Moyenne"); }
QString AppLocalizationsFr::analyticsAiGeneratedInsights() const {
  return QStringLiteral("Analyses générées par l'IA");
}
QString AppLocalizationsFr::analyticsPeakUsageTime() const { return QStringLiteral("Heure de pointe"); }
QString AppLocalizationsFr::analyticsPeakUsageTimeDesc(const QString& hour) const {
  return QStringLiteral("Le plus d'activité se produit vers ") + hour + QStringLiteral(".");
}
QString AppLocalizationsFr::analyticsFavoriteFeature() const { return QStringLiteral("Fonction préférée"); }
QString AppLocalizationsFr::analyticsFavoriteFeatureDesc(const QString& name) const {
  return QStringLiteral("\"") + name + QStringLiteral("\" est votre transformation la plus utilisée.");
}
QString AppLocalizationsFr::analyticsCurrentSuccessRateDesc(const QString& rate) const {
  return QStringLiteral("Le taux de réussite actuel est de ") + rate + QStringLiteral("%.");
}
QString AppLocalizationsFr::analyticsResponseTime() const { return QStringLiteral("Temps de réponse"); }
QString AppLocalizationsFr::analyticsAverageResponseTimeDesc(const QString& time) const {
  return QStringLiteral("Le temps de réponse moyen est de ") + time + QStringLiteral(".");
}
QString AppLocalizationsFr::analyticsNoInsightsForPeriod() const {
  return QStringLiteral("Aucune analyse pour cette période.");
}
QString AppLocalizationsFr::analyticsRecommendations() const { return QStringLiteral("Recommandations"); }
QString AppLocalizationsFr::analyticsRecommendationImproveSuccessRateTitle() const {
  return QStringLiteral("Améliorer le taux de réussite");
}
QString AppLocalizationsFr::analyticsRecommendationImproveSuccessRateDesc() const {
  return QStringLiteral("Essayez des entrées plus courtes ou des instructions plus explicites pour des résultats plus fiables.");
}
QString AppLocalizationsFr::analyticsRecommendationViewTips() const {
  return QStringLiteral("Voir les conseils");
}
QString AppLocalizationsFr::analyticsRecommendationReduceResponseTimeTitle() const {
  return QStringLiteral("Réduire le temps de réponse");
}
QString AppLocalizationsFr::analyticsRecommendationReduceResponseTimeDesc() const {
  return QStringLiteral("Utilisez des entrées plus courtes pour réduire le temps de traitement.");
}
QString AppLocalizationsFr::analyticsRecommendationLearnMore() const {
  return QStringLiteral("En savoir plus");
}
QString AppLocalizationsFr::analyticsRecommendationKeepItUpTitle() const {
  return QStringLiteral("Continuez ainsi");
}
QString AppLocalizationsFr::analyticsRecommendationKeepItUpDesc() const {
  return QStringLiteral("Votre utilisation est saine. Découvrez les raccourcis personnalisés pour gagner en efficacité.");
}
QString AppLocalizationsFr::analyticsRecommendationCreateHotkey() const {
  return QStringLiteral("Créer un raccourci");
}
QString AppLocalizationsFr::analyticsActionNotAvailable() const {
  return QStringLiteral("Action indisponible");
}
QString AppLocalizationsFr::analyticsImproveSuccessRateDialogTitle() const {
  return QStringLiteral("Améliorer le taux de réussite");
}
QString AppLocalizationsFr::analyticsImproveSuccessRateDialogIntro() const {
  return QStringLiteral("Essayez ces ajustements rapides :");
}
QString AppLocalizationsFr::analyticsImproveSuccessRateTip1() const {
  return QStringLiteral("1. Limitez les entrées à 1-2 paragraphes courts.");
}
QString AppLocalizationsFr::analyticsImproveSuccessRateTip2() const {
  return QStringLiteral("2. Précisez le format souhaité (liste à puces, ton, longueur).");
}
QString AppLocalizationsFr::analyticsImproveSuccessRateTip3(const QString& shortcut) const {
  return QStringLiteral("3. Utilisez les raccourcis par défaut comme ") + shortcut + QStringLiteral(" pour une reformulation propre.");
}
QString AppLocalizationsFr::analyticsGotIt() const { return QStringLiteral("Compris"); }
QString AppLocalizationsFr::analyticsReduceResponseTimeDialogTitle() const {
  return QStringLiteral("Réduire le temps de réponse");
}
QString AppLocalizationsFr::analyticsReduceResponseTimeDialogIntro() const {
  return QStringLiteral("Les réponses plus rapides viennent généralement d'entrées plus courtes :");
}
QString AppLocalizationsFr::analyticsReduceResponseTimeTip1() const {
  return QStringLiteral("1. Raccourcissez les longs fils de discussion ou les signatures avant de lancer une transformation.");
}
QString AppLocalizationsFr::analyticsReduceResponseTimeTip2() const {
  return QStringLiteral("2. Découpez les textes longs en plus petits morceaux.");
}
QString AppLocalizationsFr::analyticsReduceResponseTimeTip3() const {
  return QStringLiteral("3. Utilisez \"Résumer\" pour les contenus longs, puis affinez.");
}
QString AppLocalizationsFr::analyticsClose() const { return QStringLiteral("Fermer"); }
QString AppLocalizationsFr::analyticsCsvHeaderMetric() const { return QStringLiteral("Indicateur"); }
QString AppLocalizationsFr::analyticsCsvHeaderValue() const { return QStringLiteral("Valeur"); }
QString AppLocalizationsFr::analyticsCsvHeaderPeriod() const { return QStringLiteral("Période"); }
QString AppLocalizationsFr::analyticsCsvTopTransformations() const {
  return QStringLiteral("Raccourcis les plus utilisés");
}
QString AppLocalizationsFr::analyticsCopiedCsv() const {
  return QStringLiteral("Statistiques copiées dans le presse-papiers au format CSV");
}
QString AppLocalizationsFr::analyticsExportFailed(const QString& error) const {
  return QStringLiteral("Impossible d'exporter les statistiques : ") + error;
}
QString AppLocalizationsFr::languageTitle() const { return QStringLiteral("Langue"); }
QString AppLocalizationsFr::languageSystem() const { return QStringLiteral("Par défaut du système"); }
QString AppLocalizationsFr::languageEnglish() const { return QStringLiteral("Anglais"); }
QString AppLocalizationsFr::languageFrench() const { return QStringLiteral("Français"); }
QString AppLocalizationsFr::languageArabic() const { return QStringLiteral("Arabe"); }
QString AppLocalizationsFr::languageSpanish() const { return QStringLiteral("Espagnol"); }
QString AppLocalizationsFr::languageGerman() const { return QStringLiteral("Allemand"); }
QString AppLocalizationsFr::languageRussian() const { return QStringLiteral("Russe"); }
QString AppLocalizationsFr::languageChinese() const { return QStringLiteral("Chinois"); }
QString AppLocalizationsFr::languageJapanese() const { return QStringLiteral("Japonais"); }
QString AppLocalizationsFr::helpQuickStartTitle() const { return QStringLiteral("Démarrage rapide"); }
QString AppLocalizationsFr::helpQuickStartLine1() const {
  return QStringLiteral("Sélectionnez du texte dans n'importe quelle application");
}
QString AppLocalizationsFr::helpQuickStartLine2() const {
  return QStringLiteral("Appuyez sur l'un des raccourcis affichés sur l'accueil");
}
QString AppLocalizationsFr::helpQuickStartLine3() const {
  return QStringLiteral("Attendez que la réponse soit collée");
}
QString AppLocalizationsFr::helpTroubleshootingTitle() const { return QStringLiteral("Dépannage"); }
QString AppLocalizationsFr::helpTroubleshootingLine1() const {
  return QStringLiteral("Si les raccourcis ne fonctionnent pas, essayez d'exécuter l'app en tant qu'administrateur");
}
QString AppLocalizationsFr::helpTroubleshootingLine2() const {
  return QStringLiteral("Certaines applications bloquent l'enregistrement des raccourcis");
}
QString AppLocalizationsFr::helpTroubleshootingLine3() const {
  return QStringLiteral("Vérifiez les autorisations et l'état dans les paramètres de démarrage");
}

}  // namespace scrivo
