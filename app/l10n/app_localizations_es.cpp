#include "l10n/app_localizations_es.h"

namespace scrivo {

QString AppLocalizationsEs::appName() const { return QStringLiteral("Scrivo"); }
QString AppLocalizationsEs::appDescription() const {
  return QStringLiteral("Herramienta de transformación de texto con IA");
}
QString AppLocalizationsEs::trayRewrite() const { return QStringLiteral("Reescribir texto"); }
QString AppLocalizationsEs::trayReply() const { return QStringLiteral("Respuesta por email"); }
QString AppLocalizationsEs::trayReplyNegative() const { return QStringLiteral("Respuesta email - Negativa"); }
QString AppLocalizationsEs::traySummarize() const { return QStringLiteral("Resumir"); }
QString AppLocalizationsEs::trayExplain() const { return QStringLiteral("Explicar simple"); }
QString AppLocalizationsEs::traySettings() const { return QStringLiteral("Ajustes..."); }
QString AppLocalizationsEs::traySignOut() const { return QStringLiteral("Cerrar sesión"); }
QString AppLocalizationsEs::trayQuit() const { return QStringLiteral("Salir"); }
QString AppLocalizationsEs::welcomeUser(const QString& name) const {
  return QStringLiteral("¡Bienvenido, ") + name + QStringLiteral("!");
}
QString AppLocalizationsEs::user() const { return QStringLiteral("Usuario"); }
QString AppLocalizationsEs::titleBarSettingsTooltip() const { return QStringLiteral("Ajustes"); }
QString AppLocalizationsEs::titleBarSignOutTooltip() const { return QStringLiteral("Cerrar sesión"); }
QString AppLocalizationsEs::quickActions() const { return QStringLiteral("Acciones rápidas"); }
QString AppLocalizationsEs::openSettings() const { return QStringLiteral("Abrir ajustes"); }
QString AppLocalizationsEs::retryHotkeyRegistration() const {
  return QStringLiteral("Reintentar el registro de atajos");
}
QString AppLocalizationsEs::hotkeyRewriteText() const { return QStringLiteral("Reescribir texto"); }
QString AppLocalizationsEs::hotkeyRewriteTextDesc() const {
  return QStringLiteral("Mejora el formato y la claridad del texto");
}
QString AppLocalizationsEs::hotkeyEmailReply() const { return QStringLiteral("Respuesta por email"); }
QString AppLocalizationsEs::hotkeyEmailReplyDesc() const {
  return QStringLiteral("Genera respuestas de email profesionales");
}
QString AppLocalizationsEs::hotkeyEmailReplyNegative() const {
  return QStringLiteral("Respuesta por email (negativa)");
}
QString AppLocalizationsEs::hotkeyEmailReplyNegativeDesc() const {
  return QStringLiteral("Envía una respuesta de email firme y crítica");
}
QString AppLocalizationsEs::hotkeySummarize() const { return QStringLiteral("Resumir"); }
QString AppLocalizationsEs::hotkeySummarizeDesc() const {
  return QStringLiteral("Crea resúmenes concisos en viñetas");
}
QString AppLocalizationsEs::hotkeyExplainSimply() const { return QStringLiteral("Explicar simple"); }
QString AppLocalizationsEs::hotkeyExplainSimplyDesc() const {
  return QStringLiteral("Desglosa conceptos complejos");
}
QString AppLocalizationsEs::customHotkeysYourSectionTitle() const {
  return QStringLiteral("Your Custom Hotkeys");
}
QString AppLocalizationsEs::hotkeyConflictMessage(const QString& shortcut) const {
  return QStringLiteral("El atajo ") + shortcut + QStringLiteral(" ya lo usa macOS u otra app. Elige otro atajo o desactiva el existente.");
}
QString AppLocalizationsEs::hotkeyConflictStatus(const QString& shortcut) const {
  return QStringLiteral("Conflicto de atajo: ") + shortcut;
}
QString AppLocalizationsEs::statusInitializing() const { return QStringLiteral("Inicializando..."); }
QString AppLocalizationsEs::statusPleaseSignIn() const {
  return QStringLiteral("Inicia sesión para usar Scrivo");
}
QString AppLocalizationsEs::statusGlobalHotkeysActive() const {
  return QStringLiteral("Atajos globales activos");
}
QString AppLocalizationsEs::statusServiceNotAvailable() const {
  return QStringLiteral("Servicio no disponible - los atajos pueden no funcionar");
}
QString AppLocalizationsEs::statusHotkeysNotRegistered() const {
  return QStringLiteral("Atajos no registrados - revisa la consola");
}
QString AppLocalizationsEs::statusCustomHotkeysRegistered(int count) const {
  return QStringLiteral("Atajos personalizados registrados (") + QString::number(count) + QStringLiteral(")");
}
QString AppLocalizationsEs::statusNoActiveCustomHotkeys() const {
  return QStringLiteral("No hay atajos personalizados activos para registrar");
}
QString AppLocalizationsEs::statusSignInToRegister() const {
  return QStringLiteral("Inicia sesión para registrar atajos personalizados");
}
QString AppLocalizationsEs::statusProcessing() const { return QStringLiteral("Procesando..."); }
QString AppLocalizationsEs::statusDone() const {
  return QStringLiteral("¡Listo! Respuesta IA procesada correctamente.");
}
QString AppLocalizationsEs::statusError() const { return QStringLiteral("Error"); }
QString AppLocalizationsEs::statusStarting() const {
  return QStringLiteral("Iniciando transformación de texto...");
}
QString AppLocalizationsEs::statusCopyingSelection() const { return QStringLiteral("Copiando selección..."); }
QString AppLocalizationsEs::statusNoTextSelected() const {
  return QStringLiteral("Ningún texto seleccionado o portapapeles vacío");
}
QString AppLocalizationsEs::statusProcessingWithAI() const { return QStringLiteral("Procesando con IA..."); }
QString AppLocalizationsEs::statusTransformationFailed() const {
  return QStringLiteral("Error en la transformación IA");
}
QString AppLocalizationsEs::statusEmptyResponse() const {
  return QStringLiteral("El servicio IA devolvió una respuesta vacía");
}
QString AppLocalizationsEs::statusPastingResult() const { return QStringLiteral("Pegando resultado..."); }
QString AppLocalizationsEs::statusTransformationCompleted() const {
  return QStringLiteral("¡Transformación de texto completada con éxito!");
}
QString AppLocalizationsEs::statusCustomHotkeyCompleted() const {
  return QStringLiteral("¡Atajo personalizado completado!");
}
QString AppLocalizationsEs::statusPasteFailedClipboard() const {
  return QStringLiteral("Pegado automático fallido - el texto está en el portapapeles, pega manualmente");
}
QString AppLocalizationsEs::statusTextSelectedChars(int count) const {
  return QStringLiteral("Texto seleccionado: ") + QString::number(count) + QStringLiteral(" caracteres");
}
QString AppLocalizationsEs::statusResponseReceived(int count) const {
  return QStringLiteral("Respuesta IA recibida: ") + QString::number(count) + QStringLiteral(" caracteres");
}
QString AppLocalizationsEs::closeConfirmTitle() const { return QStringLiteral("¿Cerrar Scrivo?"); }
QString AppLocalizationsEs::closeConfirmMessage() const {
  return QStringLiteral("La aplicación se cerrará y dejará de ejecutarse en segundo plano. Los atajos dejarán de funcionar hasta que vuelvas a abrir Scrivo. ¿Seguro que quieres salir?");
}
QString AppLocalizationsEs::cancel() const { return QStringLiteral("Cancelar"); }
QString AppLocalizationsEs::closeTooltip() const { return QStringLiteral("Cerrar"); }
QString AppLocalizationsEs::signOutDialogTitle() const { return QStringLiteral("Cerrar sesión"); }
QString AppLocalizationsEs::signOutDialogMessage() const {
  return QStringLiteral("¿Seguro que quieres cerrar sesión?");
}
QString AppLocalizationsEs::signOutDialogConfirm() const { return QStringLiteral("Cerrar sesión"); }
QString AppLocalizationsEs::errorInputTooLong(int maxChars) const {
  return QStringLiteral("El texto es demasiado largo (máximo ") + QString::number(maxChars) + QStringLiteral(" caracteres).");
}
QString AppLocalizationsEs::settingsTitle() const { return QStringLiteral("Ajustes"); }
QString AppLocalizationsEs::serverSideProcessing() const {
  return QStringLiteral("Procesamiento de IA en el servidor");
}
QString AppLocalizationsEs::sectionAccount() const { return QStringLiteral("Cuenta"); }
QString AppLocalizationsEs::sectionFeatures() const { return QStringLiteral("Funciones"); }
QString AppLocalizationsEs::sectionSystem() const { return QStringLiteral("Sistema"); }
QString AppLocalizationsEs::sectionHelp() const { return QStringLiteral("Ayuda"); }
QString AppLocalizationsEs::infoAccountEmail() const { return QStringLiteral("Correo de la cuenta"); }
QString AppLocalizationsEs::tileUserManagement() const { return QStringLiteral("Gestión de usuario"); }
QString AppLocalizationsEs::tileUserManagementSubtitle() const {
  return QStringLiteral("Gestiona tu perfil, la seguridad y tu cuenta");
}
QString AppLocalizationsEs::tileSignOut() const { return QStringLiteral("Cerrar sesión"); }
QString AppLocalizationsEs::tileSignOutSubtitle() const {
  return QStringLiteral("Cierra la sesión de tu cuenta");
}
QString AppLocalizationsEs::tileAnalyticsDashboard() const { return QStringLiteral("Panel de estadísticas"); }
QString AppLocalizationsEs::tileAnalyticsDashboardSubtitle() const {
  return QStringLiteral("Consulta las estadísticas de uso y el rendimiento de los atajos");
}
QString AppLocalizationsEs::tileSoundSettings() const { return QStringLiteral("Ajustes de sonido"); }
QString AppLocalizationsEs::tileSoundSettingsSubtitle() const {
  return QStringLiteral("Configura los sonidos de notificación y las subidas");
}
QString AppLocalizationsEs::tileEmailReplyStyle() const {
  return QStringLiteral("Estilo de respuesta por email");
}
QString AppLocalizationsEs::tileEmailReplyStyleSubtitle() const {
  return QStringLiteral("Define tu estilo predeterminado para responder emails");
}
QString AppLocalizationsEs::tileThemeSettings() const { return QStringLiteral("Ajustes de tema"); }
QString AppLocalizationsEs::tileThemeSettingsSubtitle() const {
  return QStringLiteral("Elige entre tema claro, oscuro o del sistema");
}
QString AppLocalizationsEs::tileStartupSettings() const { return QStringLiteral("Ajustes de inicio"); }
QString AppLocalizationsEs::tileStartupSettingsSubtitle() const {
  return QStringLiteral("Configura el inicio automático y la bandeja del sistema");
}
QString AppLocalizationsEs::tileCustomHotkeys() const { return QStringLiteral("Atajos personalizados"); }
QString AppLocalizationsEs::tileCustomHotkeysSubtitle() const {
  return QStringLiteral("Crea y gestiona combinaciones de atajos personalizadas");
}
QString AppLocalizationsEs::tileReportAiContent() const {
  return QStringLiteral("Denunciar contenido de IA");
}
QString AppLocalizationsEs::tileReportAiContentSubtitle() const {
  return QStringLiteral("Denuncia resultados de IA inapropiados");
}
QString AppLocalizationsEs::macOSAutomaticPasteSettingsTitle() const {
  return QStringLiteral("Pegado automático en macOS");
}
QString AppLocalizationsEs::macOSAutomaticPasteSettingsSubtitle() const {
  return QStringLiteral("Permite que Scrivo copie y pegue directamente en otras apps");
}
QString AppLocalizationsEs::macOSAutomaticPastePermissionAccessibility() const {
  return QStringLiteral("Accesibilidad");
}
QString AppLocalizationsEs::macOSAutomaticPastePermissionInputMonitoring() const {
  return QStringLiteral("Monitorización de entrada");
}
QString AppLocalizationsEs::macOSAutomaticPasteStatusGranted() const { return QStringLiteral("Concedido"); }
QString AppLocalizationsEs::macOSAutomaticPasteStatusRequired() const { return QStringLiteral("Necesario"); }
QString AppLocalizationsEs::macOSAutomaticPasteGuideTitle() const {
  return QStringLiteral("Guía de configuración");
}
QString AppLocalizationsEs::macOSAutomaticPasteGuideIntro() const {
  return QStringLiteral("Activa ambos permisos para la misma app Scrivo que abres (no para una copia antigua en Descargas).");
}
QString AppLocalizationsEs::macOSAutomaticPasteGuideStep1() const {
  return QStringLiteral("Ajustes del Sistema → Privacidad y seguridad → Accesibilidad → activa Scrivo.");
}
QString AppLocalizationsEs::macOSAutomaticPasteGuideStep2() const {
  return QStringLiteral("Ajustes del Sistema → Privacidad y seguridad → Monitorización de entrada → activa Scrivo.");
}
QString AppLocalizationsEs::macOSAutomaticPasteGuideStep3() const {
  return QStringLiteral("Pulsa Mostrar solicitudes de permiso y aprueba los diálogos de macOS.");
}
QString AppLocalizationsEs::macOSAutomaticPasteGuideStep4() const {
  return QStringLiteral("Activa este interruptor y, después, cierra y vuelve a abrir Scrivo.");
}
QString AppLocalizationsEs::macOSAutomaticPasteRefreshStatus() const { return QStringLiteral("Actualizar"); }
QString AppLocalizationsEs::macOSAutomaticPasteOpenAccessibility() const {
  return QStringLiteral("Abrir Accesibilidad");
}
QString AppLocalizationsEs::macOSAutomaticPasteOpenInputMonitoring() const {
  return QStringLiteral("Abrir Monitorización de entrada");
}
QString AppLocalizationsEs::macOSAutomaticPasteRequestPermissions() const {
  return QStringLiteral("Mostrar solicitudes de permiso");
}
QString AppLocalizationsEs::macOSAutomaticPasteDialogTitle() const {
  return QStringLiteral("¿Activar el pegado automático?");
}
QString AppLocalizationsEs::macOSAutomaticPasteDialogMessage() const {
  return QStringLiteral("Scrivo necesita Accesibilidad y Monitorización de entrada para copiar el texto seleccionado y pegar los resultados de la IA en otras apps. Sigue los pasos de abajo y aprueba las dos solicitudes de permiso de macOS.");
}
QString AppLocalizationsEs::macOSAutomaticPasteDialogNotNow() const { return QStringLiteral("Ahora no"); }
QString AppLocalizationsEs::macOSAutomaticPasteDialogGrant() const {
  return QStringLiteral("Conceder permiso");
}
QString AppLocalizationsEs::macOSAutomaticPasteEnableWhenReady() const {
  return QStringLiteral("Activar pegado automático");
}
QString AppLocalizationsEs::macOSAutomaticPasteSettingsGrantHint() const {
  return QStringLiteral("Concede Accesibilidad y Monitorización de entrada a Scrivo en los ajustes de macOS y vuelve aquí.");
}
QString AppLocalizationsEs::macOSAutomaticPasteNotReadyHint() const {
  return QStringLiteral("Activa Accesibilidad y Monitorización de entrada para la app Scrivo que estás usando y vuelve a intentarlo.");
}
QString AppLocalizationsEs::reportAiDialogTitle() const {
  return QStringLiteral("Denunciar contenido de IA");
}
QString AppLocalizationsEs::reportAiDialogCategoryLabel() const { return QStringLiteral("Categoría"); }
QString AppLocalizationsEs::reportAiCategoryHarmful() const { return QStringLiteral("Dañino o peligroso"); }
QString AppLocalizationsEs::reportAiCategoryOffensive() const { return QStringLiteral("Ofensivo o de odio"); }
QString AppLocalizationsEs::reportAiCategorySexual() const { return QStringLiteral("Contenido sexual"); }
QString AppLocalizationsEs::reportAiCategoryIllegal() const { return QStringLiteral("Actividad ilegal"); }
QString AppLocalizationsEs::reportAiCategoryMisleading() const {
  return QStringLiteral("Información engañosa");
}
QString AppLocalizationsEs::reportAiCategoryPrivacy() const {
  return QStringLiteral("Problema de privacidad");
}
QString AppLocalizationsEs::reportAiCategoryOther() const { return QStringLiteral("Otro"); }
QString AppLocalizationsEs::reportAiDialogContentLabel() const {
  return QStringLiteral("Contenido generado");
}
QString AppLocalizationsEs::reportAiDialogContentHint() const {
  return QStringLiteral("Pega el texto generado por IA que quieres denunciar");
}
QString AppLocalizationsEs::reportAiDialogDescriptionLabel() const {
  return QStringLiteral("¿Qué ha pasado?");
}
QString AppLocalizationsEs::reportAiDialogDescriptionHint() const {
  return QStringLiteral("Describe por qué este resultado es inapropiado");
}
QString AppLocalizationsEs::reportAiDialogSubmit() const { return QStringLiteral("Enviar denuncia"); }
QString AppLocalizationsEs::reportAiDialogSubmitting() const { return QStringLiteral("Enviando..."); }
QString AppLocalizationsEs::reportAiDialogValidation() const {
  return QStringLiteral("Añade el contenido generado o describe lo que ha pasado.");
}
QString AppLocalizationsEs::reportAiSubmitted() const {
  return QStringLiteral("Denuncia enviada para su revisión.");
}
QString AppLocalizationsEs::reportAiFailed() const {
  return QStringLiteral("No se pudo enviar la denuncia. Inténtalo de nuevo.");
}
QString AppLocalizationsEs::customHotkeysTooltipCreateNewHotkey() const {
  return QStringLiteral("Create New Hotkey");
}
QString AppLocalizationsEs::customHotkeysStatsTitle() const { return QStringLiteral("Hotkey Statistics"); }
QString AppLocalizationsEs::customHotkeysTooltipRefresh() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsEs::customHotkeysStatTotalCustom() const { return QStringLiteral("Total Custom"); }
QString AppLocalizationsEs::customHotkeysStatActive() const { return QStringLiteral("Active"); }
QString AppLocalizationsEs::customHotkeysStatInactive() const { return QStringLiteral("Inactive"); }
QString AppLocalizationsEs::customHotkeysStatDefault() const { return QStringLiteral("Default"); }
QString AppLocalizationsEs::customHotkeysDefaultSectionTitle() const {
  return QStringLiteral("Default Hotkeys");
}
QString AppLocalizationsEs::customHotkeysDefaultSectionSubtitle() const {
  return QStringLiteral("These are built-in hotkeys available to all users");
}
QString AppLocalizationsEs::customHotkeysCreateNew() const { return QStringLiteral("Create New"); }
QString AppLocalizationsEs::customHotkeysEmptyTitle() const {
  return QStringLiteral("No Custom Hotkeys Yet");
}
QString AppLocalizationsEs::customHotkeysEmptySubtitle() const {
  return QStringLiteral("Create your first custom hotkey to get started with personalized AI automation");
}
QString AppLocalizationsEs::customHotkeysEmptyCta() const {
  return QStringLiteral("Create Your First Hotkey");
}
QString AppLocalizationsEs::customHotkeysTooltipEdit() const { return QStringLiteral("Edit"); }
QString AppLocalizationsEs::customHotkeysTooltipDelete() const { return QStringLiteral("Delete"); }
QString AppLocalizationsEs::customHotkeysTooltipActivate() const { return QStringLiteral("Activate"); }
QString AppLocalizationsEs::customHotkeysTooltipDeactivate() const { return QStringLiteral("Deactivate"); }
QString AppLocalizationsEs::customHotkeysFieldKeyComboLabel() const {
  return QStringLiteral("Key Combination");
}
QString AppLocalizationsEs::customHotkeysFieldKeyComboHint() const {
  return QStringLiteral("Click record to capture keys...");
}
QString AppLocalizationsEs::customHotkeysKeyComboClear() const { return QStringLiteral("Limpiar"); }
QString AppLocalizationsEs::customHotkeysRecordStart() const { return QStringLiteral("Record"); }
QString AppLocalizationsEs::customHotkeysRecordStop() const { return QStringLiteral("Stop"); }
QString AppLocalizationsEs::customHotkeysRecordPrompt() const {
  return QStringLiteral("Press your desired key combination now...");
}
QString AppLocalizationsEs::customHotkeysFieldActionTypeLabel() const {
  return QStringLiteral("Action Type");
}
QString AppLocalizationsEs::customHotkeysActionTypeCustomPrompt() const {
  return QStringLiteral("Custom Prompt");
}
QString AppLocalizationsEs::customHotkeysActionTypeTransformText() const {
  return QStringLiteral("Transform Text");
}
QString AppLocalizationsEs::customHotkeysActionTypeGenerateText() const {
  return QStringLiteral("Generate Text");
}
QString AppLocalizationsEs::customHotkeysActionTypeTranslate() const { return QStringLiteral("Translate"); }
QString AppLocalizationsEs::customHotkeysFieldPromptTemplateLabel() const {
  return QStringLiteral("AI Prompt Template");
}
QString AppLocalizationsEs::customHotkeysFieldPromptTemplateHint(const QString& token) const {
  return QStringLiteral("Enter your AI prompt template here...\n\nExample: Translate to Spanish: ") + token;
}
QString AppLocalizationsEs::customHotkeysTemplateVariablesTitle() const {
  return QStringLiteral("Template Variables");
}
QString AppLocalizationsEs::customHotkeysTemplateVariablesBody(const QString& token) const {
  return QStringLiteral("• ") + token + QStringLiteral(" — Clipboard text (this is the only supported variable)");
}
QString AppLocalizationsEs::customHotkeysActionCreate() const { return QStringLiteral("Create"); }
QString AppLocalizationsEs::customHotkeysActionUpdate() const { return QStringLiteral("Update"); }
QString AppLocalizationsEs::customHotkeysErrorEnterName() const {
  return QStringLiteral("Please enter a hotkey name");
}
QString AppLocalizationsEs::customHotkeysErrorRecordKeyCombo() const {
  return QStringLiteral("Please record a key combination");
}
QString AppLocalizationsEs::customHotkeysErrorKeyComboIncomplete() const {
  return QStringLiteral("Añade una letra, un número o una tecla de función junto con los modificadores (por ejemplo Ctrl+Mayús+T). Solo un modificador (por ejemplo solo Ctrl) no es válido.");
}
QString AppLocalizationsEs::customHotkeysErrorEnterPrompt() const {
  return QStringLiteral("Please enter an AI prompt template");
}
QString AppLocalizationsEs::customHotkeysErrorInvalidPlaceholder(const QVariant& found, const QString& token) const {
  return QStringLiteral("Invalid placeholder ") + textForm(found) + QStringLiteral(". Use only ") + token + QStringLiteral(" (clipboard text).");
}
QString AppLocalizationsEs::customHotkeysErrorMustIncludeDash(const QString& token) const {
  return QStringLiteral("Include ") + token + QStringLiteral(" in your prompt (clipboard text).");
}
QString AppLocalizationsEs::customHotkeysToastCreated() const {
  return QStringLiteral("Custom hotkey created successfully!");
}
QString AppLocalizationsEs::customHotkeysToastUpdated() const {
  return QStringLiteral("Custom hotkey updated successfully!");
}
QString AppLocalizationsEs::authSignInTitle() const { return QStringLiteral("Iniciar sesión"); }
QString AppLocalizationsEs::authCompactAiWorkspace() const {
  return QStringLiteral("Espacio de trabajo de IA compacto");
}
QString AppLocalizationsEs::authWelcomeBack() const {
  return QStringLiteral("Te damos la bienvenida de nuevo");
}
QString AppLocalizationsEs::authSignInSubtitle() const {
  return QStringLiteral("Inicia sesión para seguir transformando el texto seleccionado con un flujo de escritorio más rápido y limpio.");
}
QString AppLocalizationsEs::authEmailLabel() const { return QStringLiteral("Correo electrónico"); }
QString AppLocalizationsEs::authPasswordLabel() const { return QStringLiteral("Contraseña"); }
QString AppLocalizationsEs::authSignInButton() const { return QStringLiteral("Iniciar sesión"); }
QString AppLocalizationsEs::authSigningIn() const { return QStringLiteral("Iniciando sesión..."); }
QString AppLocalizationsEs::authOrContinueWith() const { return QStringLiteral("o continúa con"); }
QString AppLocalizationsEs::authSignInFeatureHint() const {
  return QStringLiteral("Los atajos globales, la sincronización de la cuenta y las acciones de IA se adaptan al tema que hayas elegido.");
}
QString AppLocalizationsEs::authNoAccountPrompt() const { return QStringLiteral("¿No tienes una cuenta? "); }
QString AppLocalizationsEs::authSignUpForFree() const { return QStringLiteral("Regístrate gratis"); }
QString AppLocalizationsEs::authServiceUnavailable() const {
  return QStringLiteral("Servicio de autenticación no disponible");
}
QString AppLocalizationsEs::authInvalidCredentials() const {
  return QStringLiteral("Correo o contraseña no válidos");
}
QString AppLocalizationsEs::authTwoFactorTokenMissing() const {
  return QStringLiteral("Falta el token de 2FA. Inténtalo de nuevo.");
}
QString AppLocalizationsEs::authSignInFailed(const QString& error) const {
  return QStringLiteral("Error al iniciar sesión: ") + error;
}
QString AppLocalizationsEs::authTwoFactorTitle() const {
  return QStringLiteral("Autenticación de dos factores");
}
QString AppLocalizationsEs::authInvalidTwoFactorCode() const {
  return QStringLiteral("Código 2FA no válido");
}
QString AppLocalizationsEs::authSignUpTitle() const { return QStringLiteral("Crear cuenta de Scrivo"); }
QString AppLocalizationsEs::authJoinScrivo() const { return QStringLiteral("Únete a Scrivo"); }
QString AppLocalizationsEs::authPasswordRequirementsTitle() const {
  return QStringLiteral("Requisitos de la contraseña");
}
QString AppLocalizationsEs::authPasswordRuleMinLength() const {
  return QStringLiteral("Al menos 8 caracteres");
}
QString AppLocalizationsEs::authPasswordRuleLetter() const {
  return QStringLiteral("Al menos una letra (A-Z)");
}
QString AppLocalizationsEs::authPasswordRuleNumber() const {
  return QStringLiteral("Al menos un número (0-9)");
}
QString AppLocalizationsEs::authPasswordRuleSpecial() const {
  return QStringLiteral("Al menos un carácter especial (!@#...)");
}
QString AppLocalizationsEs::authPasswordComplexity(const QString& strength) const {
  return QStringLiteral("Complejidad: ") + strength;
}
QString AppLocalizationsEs::authPasswordStrengthWeak() const { return QStringLiteral("Débil"); }
QString AppLocalizationsEs::authPasswordStrengthFair() const { return QStringLiteral("Aceptable"); }
QString AppLocalizationsEs::authPasswordStrengthGood() const { return QStringLiteral("Buena"); }
QString AppLocalizationsEs::authPasswordStrengthStrong() const { return QStringLiteral("Fuerte"); }
QString AppLocalizationsEs::authConfirmPasswordLabel() const {
  return QStringLiteral("Confirmar contraseña");
}
QString AppLocalizationsEs::authCreateAccountButton() const { return QStringLiteral("Crear cuenta"); }
QString AppLocalizationsEs::authCreatingAccount() const { return QStringLiteral("Creando cuenta..."); }
QString AppLocalizationsEs::authOr() const { return QStringLiteral("o"); }
QString AppLocalizationsEs::authAlreadyHaveAccount() const {
  return QStringLiteral("¿Ya tienes una cuenta? ");
}
QString AppLocalizationsEs::authSignInLink() const { return QStringLiteral("Inicia sesión"); }
QString AppLocalizationsEs::authEmailRequired() const { return QStringLiteral("El correo es obligatorio"); }
QString AppLocalizationsEs::authEmailInvalid() const { return QStringLiteral("Introduce un correo válido"); }
QString AppLocalizationsEs::authPasswordRequired() const {
  return QStringLiteral("La contraseña es obligatoria");
}
QString AppLocalizationsEs::authPasswordMinLength() const {
  return QStringLiteral("La contraseña debe tener al menos 8 caracteres");
}
QString AppLocalizationsEs::authPasswordNeedsLetter() const {
  return QStringLiteral("La contraseña debe incluir al menos una letra");
}
QString AppLocalizationsEs::authPasswordNeedsNumber() const {
  return QStringLiteral("La contraseña debe incluir al menos un número");
}
QString AppLocalizationsEs::authPasswordNeedsSpecial() const {
  return QStringLiteral("La contraseña debe incluir al menos un carácter especial");
}
QString AppLocalizationsEs::authPasswordsDoNotMatch() const {
  return QStringLiteral("Las contraseñas no coinciden");
}
QString AppLocalizationsEs::authRequired() const { return QStringLiteral("Obligatorio"); }
QString AppLocalizationsEs::authAccountCreationFailed() const {
  return QStringLiteral("No se pudo crear la cuenta. Inténtalo de nuevo.");
}
QString AppLocalizationsEs::authSignUpFailed(const QString& error) const {
  return QStringLiteral("Error al registrarse: ") + error;
}
QString AppLocalizationsEs::authContinueWithProvider(const QString& provider) const {
  return QStringLiteral("Continuar con ") + provider;
}
QString AppLocalizationsEs::authContinueProviderShort(const QString& provider) const {
  return QStringLiteral("Continuar: ") + provider;
}
QString AppLocalizationsEs::authSignUpWithProvider(const QString& provider) const {
  return QStringLiteral("Registrarse con ") + provider;
}
QString AppLocalizationsEs::authSignUpProviderShort(const QString& provider) const {
  return QStringLiteral("Registro: ") + provider;
}
QString AppLocalizationsEs::authConnectingToProvider(const QString& provider) const {
  return QStringLiteral("Conectando con ") + provider + QStringLiteral("...");
}
QString AppLocalizationsEs::authConnecting() const { return QStringLiteral("Conectando..."); }
QString AppLocalizationsEs::authSocialLoginFailed(const QVariant& provider) const {
  return QStringLiteral("No se pudo iniciar el inicio de sesion con ") + textForm(provider);
}
QString AppLocalizationsEs::authSocialLoginError(const QVariant& provider, const QString& error) const {
  return QStringLiteral("Error durante el inicio de sesión con ") + textForm(provider) + QStringLiteral(": ") + error;
}
QString AppLocalizationsEs::userMgmtProfileInformation() const {
  return QStringLiteral("Información del perfil");
}
QString AppLocalizationsEs::userMgmtYourProfile() const { return QStringLiteral("Tu perfil"); }
QString AppLocalizationsEs::userMgmtFirstName() const { return QStringLiteral("Nombre"); }
QString AppLocalizationsEs::userMgmtLastName() const { return QStringLiteral("Apellidos"); }
QString AppLocalizationsEs::userMgmtEmailAddress() const { return QStringLiteral("Correo electrónico"); }
QString AppLocalizationsEs::userMgmtUpdateProfile() const { return QStringLiteral("Actualizar perfil"); }
QString AppLocalizationsEs::userMgmtChangePhoto() const { return QStringLiteral("Cambiar foto"); }
QString AppLocalizationsEs::userMgmtProfileUpdatedSuccess() const {
  return QStringLiteral("Perfil actualizado correctamente");
}
QString AppLocalizationsEs::userMgmtProfileUpdatedFailed() const {
  return QStringLiteral("No se pudo actualizar el perfil");
}
QString AppLocalizationsEs::userMgmtProfileUpdatedFailedWithError(const QString& error) const {
  return QStringLiteral("No se pudo actualizar el perfil: ") + error;
}
QString AppLocalizationsEs::userMgmtImageSizeLimit() const {
  return QStringLiteral("Elige una imagen de menos de 2 MB");
}
QString AppLocalizationsEs::userMgmtPhotoUpdatedSuccess() const {
  return QStringLiteral("Foto de perfil actualizada");
}
QString AppLocalizationsEs::userMgmtPhotoUpdatedFailed() const {
  return QStringLiteral("No se pudo actualizar la foto");
}
QString AppLocalizationsEs::userMgmtImageSelectFailedWithError(const QString& error) const {
  return QStringLiteral("No se pudo seleccionar la imagen: ") + error;
}
QString AppLocalizationsEs::userMgmtAccountInformation() const {
  return QStringLiteral("Información de la cuenta");
}
QString AppLocalizationsEs::userMgmtEmailNotVerifiedMessage() const {
  return QStringLiteral("Tu correo no está verificado. Verifícalo ahora para proteger tu cuenta.");
}
QString AppLocalizationsEs::userMgmtVerify() const { return QStringLiteral("Verificar"); }
QString AppLocalizationsEs::userMgmtResendCode() const { return QStringLiteral("Reenviar código"); }
QString AppLocalizationsEs::userMgmtVerificationCodeSent() const {
  return QStringLiteral("Código de verificación enviado.");
}
QString AppLocalizationsEs::userMgmtFailedResendVerificationCode() const {
  return QStringLiteral("No se pudo reenviar el código de verificación.");
}
QString AppLocalizationsEs::userMgmtUserId() const { return QStringLiteral("ID de usuario"); }
QString AppLocalizationsEs::userMgmtEmailVerified() const { return QStringLiteral("Correo verificado"); }
QString AppLocalizationsEs::userMgmtYes() const { return QStringLiteral("Sí"); }
QString AppLocalizationsEs::userMgmtNo() const { return QStringLiteral("No"); }
QString AppLocalizationsEs::userMgmtAccountCreated() const { return QStringLiteral("Cuenta creada"); }
QString AppLocalizationsEs::userMgmtLastLogin() const { return QStringLiteral("Último inicio de sesión"); }
QString AppLocalizationsEs::userMgmtNotAvailable() const { return QStringLiteral("N/D"); }
QString AppLocalizationsEs::userMgmtSecuritySettings() const {
  return QStringLiteral("Ajustes de seguridad");
}
QString AppLocalizationsEs::userMgmtCurrentPassword() const { return QStringLiteral("Contraseña actual"); }
QString AppLocalizationsEs::userMgmtNewPassword() const { return QStringLiteral("Nueva contraseña"); }
QString AppLocalizationsEs::userMgmtConfirmNewPassword() const {
  return QStringLiteral("Confirmar nueva contraseña");
}
QString AppLocalizationsEs::userMgmtChangePassword() const { return QStringLiteral("Cambiar contraseña"); }
QString AppLocalizationsEs::userMgmtPasswordsDoNotMatch() const {
  return QStringLiteral("Las nuevas contraseñas no coinciden");
}
QString AppLocalizationsEs::userMgmtPasswordChangedSuccess() const {
  return QStringLiteral("Contraseña cambiada correctamente");
}
QString AppLocalizationsEs::userMgmtPasswordChangedFailedWithError(const QString& error) const {
  return QStringLiteral("No se pudo cambiar la contraseña: ") + error;
}
QString AppLocalizationsEs::userMgmtEnable2fa() const { return QStringLiteral("Activar 2FA"); }
QString AppLocalizationsEs::userMgmtDisable2fa() const { return QStringLiteral("Desactivar 2FA"); }
QString AppLocalizationsEs::userMgmtScanQrCode() const {
  return QStringLiteral("Escanea este código QR con tu app de autenticación:");
}
QString AppLocalizationsEs::userMgmtManualKey(const QString& key) const {
  return QStringLiteral("Clave manual: ") + key;
}
QString AppLocalizationsEs::userMgmtEnter6DigitCode() const {
  return QStringLiteral("Introduce el código de 6 dígitos");
}
QString AppLocalizationsEs::userMgmt2faEnabledSuccess() const {
  return QStringLiteral("Autenticación de dos factores activada");
}
QString AppLocalizationsEs::userMgmt2faEnabledFailed() const {
  return QStringLiteral("No se pudo activar la 2FA");
}
QString AppLocalizationsEs::userMgmtInvalidSetupResponse() const {
  return QStringLiteral("Respuesta de configuración no válida");
}
QString AppLocalizationsEs::userMgmt2faSetupFailedWithError(const QString& error) const {
  return QStringLiteral("No se pudo iniciar la configuración de 2FA: ") + error;
}
QString AppLocalizationsEs::userMgmtCode6Digit() const { return QStringLiteral("Código de 6 dígitos"); }
QString AppLocalizationsEs::userMgmtDisable() const { return QStringLiteral("Desactivar"); }
QString AppLocalizationsEs::userMgmt2faDisabledSuccess() const {
  return QStringLiteral("Autenticación de dos factores desactivada");
}
QString AppLocalizationsEs::userMgmt2faDisabledFailed() const {
  return QStringLiteral("No se pudo desactivar la 2FA");
}
QString AppLocalizationsEs::userMgmtUsageStatistics() const { return QStringLiteral("Estadísticas de uso"); }
QString AppLocalizationsEs::userMgmtCustomHotkeys() const { return QStringLiteral("Atajos personalizados"); }
QString AppLocalizationsEs::userMgmtAccountAge() const { return QStringLiteral("Antigüedad de la cuenta"); }
QString AppLocalizationsEs::userMgmtDays(int count) const {
  return QString::number(count) + QStringLiteral(" días");
}
QString AppLocalizationsEs::userMgmtMonths(int count) const {
  return QString::number(count) + QStringLiteral(" meses");
}
QString AppLocalizationsEs::userMgmtYears(int count) const {
  return QString::number(count) + QStringLiteral(" años");
}
QString AppLocalizationsEs::userMgmtViewDetailedAnalytics() const {
  return QStringLiteral("Ver estadísticas detalladas");
}
QString AppLocalizationsEs::userMgmtAccountActions() const { return QStringLiteral("Acciones de la cuenta"); }
QString AppLocalizationsEs::userMgmtExportAccountData() const {
  return QStringLiteral("Exportar datos de la cuenta");
}
QString AppLocalizationsEs::userMgmtExportAccountDataSubtitle() const {
  return QStringLiteral("Descarga tus datos en formato JSON");
}
QString AppLocalizationsEs::userMgmtAccountDataCopied() const {
  return QStringLiteral("Datos de la cuenta copiados al portapapeles");
}
QString AppLocalizationsEs::userMgmtExportDataFailedWithError(const QString& error) const {
  return QStringLiteral("No se pudieron exportar los datos: ") + error;
}
QString AppLocalizationsEs::userMgmtContactSupport() const { return QStringLiteral("Contactar con soporte"); }
QString AppLocalizationsEs::userMgmtContactSupportSubtitle() const {
  return QStringLiteral("Obtén ayuda con tu cuenta");
}
QString AppLocalizationsEs::userMgmtSupportEmailCopied(const QString& email) const {
  return QStringLiteral("Correo de soporte copiado al portapapeles: ") + email;
}
QString AppLocalizationsEs::userMgmtDeleteAccount() const { return QStringLiteral("Eliminar cuenta"); }
QString AppLocalizationsEs::userMgmtDeleteAccountSubtitle() const {
  return QStringLiteral("Elimina tu cuenta de forma permanente");
}
QString AppLocalizationsEs::userMgmtDeleteAccountConfirmMessage() const {
  return QStringLiteral("¿Seguro que quieres eliminar tu cuenta de forma permanente? Esta acción no se puede deshacer.");
}
QString AppLocalizationsEs::userMgmtConfirmPassword() const {
  return QStringLiteral("Confirma la contraseña");
}
QString AppLocalizationsEs::userMgmtDeleteAccount2faCode() const {
  return QStringLiteral("Código de dos factores");
}
QString AppLocalizationsEs::userMgmtDelete() const { return QStringLiteral("Eliminar"); }
QString AppLocalizationsEs::userMgmtDeleteAccountSsoConfirmMessage(const QString& provider) const {
  return QStringLiteral("Por tu seguridad, debes volver a iniciar sesión con ") + provider + QStringLiteral(" para confirmar la eliminación de la cuenta. Esta acción no se puede deshacer.");
}
QString AppLocalizationsEs::userMgmtDeleteAccountSsoContinue(const QString& provider) const {
  return QStringLiteral("Iniciar sesión con ") + provider;
}
QString AppLocalizationsEs::userMgmtAccountDeletedSuccess() const {
  return QStringLiteral("Cuenta eliminada correctamente");
}
QString AppLocalizationsEs::userMgmtAccountDeletedFailed() const {
  return QStringLiteral("No se pudo eliminar la cuenta");
}
QString AppLocalizationsEs::userMgmtAccountDeletedFailedWithError(const QString& error) const {
  return QStringLiteral("No se pudo eliminar la cuenta: ") + error;
}
QString AppLocalizationsEs::userMgmtDeleteAccountSsoVerificationFailed() const {
  return QStringLiteral("La verificación de identidad ha fallado. Tu cuenta no se ha eliminado.");
}
QString AppLocalizationsEs::analyticsRefreshTooltip() const {
  return QStringLiteral("Actualizar estadísticas");
}
QString AppLocalizationsEs::analyticsExportTooltip() const { return QStringLiteral("Exportar datos"); }
QString AppLocalizationsEs::analyticsTabOverview() const { return QStringLiteral("Resumen"); }
QString AppLocalizationsEs::analyticsTabHotkeys() const { return QStringLiteral("Atajos"); }
QString AppLocalizationsEs::analyticsTabUsageTrends() const { return QStringLiteral("Tendencias de uso"); }
QString AppLocalizationsEs::analyticsTabInsights() const { return QStringLiteral("Conclusiones"); }
QString AppLocalizationsEs::analyticsTimePeriodLabel() const { return QStringLiteral("Periodo:"); }
QString AppLocalizationsEs::analyticsToday() const { return QStringLiteral("Hoy"); }
QString AppLocalizationsEs::analyticsLast7Days() const { return QStringLiteral("Últimos 7 días"); }
QString AppLocalizationsEs::analyticsLast30Days() const { return QStringLiteral("Últimos 30 días"); }
QString AppLocalizationsEs::analyticsLast90Days() const { return QStringLiteral("Últimos 90 días"); }
QString AppLocalizationsEs::analyticsAllTime() const { return QStringLiteral("Todo el tiempo"); }
QString AppLocalizationsEs::analyticsLoadFailed(const QString& error) const {
  return QStringLiteral("No se pudieron cargar las estadísticas: ") + error;
}
QString AppLocalizationsEs::analyticsMetricTotalQueries() const {
  return QStringLiteral("Consultas totales");
}
QString AppLocalizationsEs::analyticsMetricSuccessRate() const { return QStringLiteral("Tasa de éxito"); }
QString AppLocalizationsEs::analyticsMetricAvgResponseTime() const {
  return QStringLiteral("Tiempo medio de respuesta");
}
QString AppLocalizationsEs::analyticsMetricFailedQueries() const {
  return QStringLiteral("Consultas fallidas");
}
QString AppLocalizationsEs::analyticsUsageOverTime() const {
  return QStringLiteral("Uso a lo largo del tiempo");
}
QString AppLocalizationsEs::analyticsDailyUsageTrend() const {
  return QStringLiteral("Tendencia de uso diario");
}
QString AppLocalizationsEs::analyticsNoTrendDataForPeriod() const {
  return QStringLiteral("No hay datos de tendencia para este periodo.");
}
QString AppLocalizationsEs::analyticsHourlyUsagePattern() const {
  return QStringLiteral("Patrón de uso por horas");
}
QString AppLocalizationsEs::analyticsHotkeyPerformance() const {
  return QStringLiteral("Rendimiento de los atajos");
}
QString AppLocalizationsEs::analyticsTopHotkeys() const { return QStringLiteral("Atajos más usados"); }
QString AppLocalizationsEs::analyticsUsesSuffix() const { return QStringLiteral("usos"); }
QString AppLocalizationsEs::analyticsNoActivityForPeriod() const {
  return QStringLiteral("Todavía no hay actividad en este periodo.");
}
QString AppLocalizationsEs::analyticsDefaultLabel() const { return QStringLiteral("Predeterminado"); }
QString AppLocalizationsEs::analyticsCustomLabel() const { return QStringLiteral("Personalizado"); }
QString AppLocalizationsEs::analyticsDetailedStatistics() const {
  return QStringLiteral("Estadísticas detalladas");
}
QString AppLocalizationsEs::analyticsColumnHotkey() const { return QStringLiteral("Atajo"); }
QString AppLocalizationsEs::analyticsColumnUsage() const { return QStringLiteral("Uso"); }
QString AppLocalizationsEs::analyticsColumnSuccessRate() const { return QStringLiteral("Tasa de éxito"); }
QString AppLocalizationsEs::analyticsColumnAvgTime() const { return QStringLiteral("Tiempo medio"); }
QString AppLocalizationsEs::analyticsNoHotkeyUsageForPeriod() const {
  return QStringLiteral("No hay datos de uso de atajos para este periodo.");
}
QString AppLocalizationsEs::analyticsRecentActivity() const { return QStringLiteral("Actividad reciente"); }
QString AppLocalizationsEs::analyticsViewAllActivity() const {
  return QStringLiteral("Ver toda la actividad");
}
QString AppLocalizationsEs::analyticsNoRecentActivity() const {
  return QStringLiteral("Todavía no hay actividad reciente.");
}
QString AppLocalizationsEs::analyticsUsedTransformation(const QString& name) const {
  return QStringLiteral("Usó \"") + name + QStringLiteral("\"");
}
QString AppLocalizationsEs::analyticsUnknownTime() const { return QStringLiteral("Hora desconocida"); }
QString AppLocalizationsEs::analyticsHistoryTitle() const { return QStringLiteral("History"); }
QString AppLocalizationsEs::analyticsHistoryRequest() const { return QStringLiteral("Request"); }
QString AppLocalizationsEs::analyticsHistoryResponse() const { return QStringLiteral("Response"); }
QString AppLocalizationsEs::analyticsHistoryCopyRequest() const { return QStringLiteral("Copy request"); }
QString AppLocalizationsEs::analyticsHistoryCopyResponse() const { return QStringLiteral("Copy response"); }
QString AppLocalizationsEs::analyticsHistoryCopiedToClipboard() const {
  return QStringLiteral("Copied to clipboard");
}
QString AppLocalizationsEs::analyticsWeeklyComparison() const {
  return QStringLiteral("Comparación semanal");
}
QString AppLocalizationsEs::analyticsThisPeriod() const { return QStringLiteral("Este periodo"); }
QString AppLocalizationsEs::analyticsPreviousPeriod() const { return QStringLiteral("Periodo anterior"); }
QString AppLocalizationsEs::analyticsTotalCount(int count) const {
  return QString::number(count) + QStringLiteral(" en total");
}
QString AppLocalizationsEs::analyticsBestDay() const { return QStringLiteral("Mejor día"); }
QString AppLocalizationsEs::analyticsMostUsed() const { return QStringLiteral("Más usado"); }
QString AppLocalizationsEs::analyticsUsesCount(int count) const {
  return QString::number(count) + QStringLiteral(" usos");
}
QString AppLocalizationsEs::analyticsNoData() const { return QStringLiteral("Sin datos"); }
QString AppLocalizationsEs::analyticsNotAvailable() const { return QStringLiteral("N/D"); }
QString AppLocalizationsEs::analyticsProductivityMetrics() const {
  return QStringLiteral("Métricas de productividad");
}
QString AppLocalizationsEs::analyticsTotalTokens() const { return QStringLiteral("Tokens totales"); }
QString AppLocalizationsEs::analyticsForThisPeriod() const { return QStringLiteral("En este periodo"); }
QString AppLocalizationsEs::analyticsTotalCost() const { return QStringLiteral("Coste total"); }
QString AppLocalizationsEs::analyticsEstimatedSpend() const { return QStringLiteral("Gasto estimado"); }
QString AppLocalizationsEs::analyticsAvgResponse() const { return QStringLiteral("Respuesta media"); }
QString AppLocalizationsEs::analyticsSuccessfulQueries() const {
  return QStringLiteral("Consultas correctas");
}
QString AppLocalizationsEs::analyticsQueriesPerDay() const { return QStringLiteral("Consultas/día"); }
QString AppLocalizationsEs::analyticsAverage() const { return QStringLiteral("Promedio"); }
QString AppLocalizationsEs::analyticsAiGeneratedInsights() const {
  return QStringLiteral("Conclusiones generadas por IA");
}
QString AppLocalizationsEs::analyticsPeakUsageTime() const { return QStringLiteral("Hora de mayor uso"); }
QString AppLocalizationsEs::analyticsPeakUsageTimeDesc(const QString& hour) const {
  return QStringLiteral("La mayor actividad ocurre alrededor de las ") + hour + QStringLiteral(".");
}
QString AppLocalizationsEs::analyticsFavoriteFeature() const { return QStringLiteral("Función favorita"); }
QString AppLocalizationsEs::analyticsFavoriteFeatureDesc(const QString& name) const {
  return QStringLiteral("\"") + name + QStringLiteral("\" es tu transformación más usada.");
}
QString AppLocalizationsEs::analyticsCurrentSuccessRateDesc(const QString& rate) const {
  return QStringLiteral("La tasa de éxito actual es del ") + rate + QStringLiteral("%.");
}
QString AppLocalizationsEs::analyticsResponseTime() const { return QStringLiteral("Tiempo de respuesta"); }
QString AppLocalizationsEs::analyticsAverageResponseTimeDesc(const QString& time) const {
  return QStringLiteral("El tiempo medio de respuesta es de ") + time + QStringLiteral(".");
}
QString AppLocalizationsEs::analyticsNoInsightsForPeriod() const {
  return QStringLiteral("Todavía no hay conclusiones para este periodo.");
}
QString AppLocalizationsEs::analyticsRecommendations() const { return QStringLiteral("Recomendaciones"); }
QString AppLocalizationsEs::analyticsRecommendationImproveSuccessRateTitle() const {
  return QStringLiteral("Mejorar la tasa de éxito");
}
QString AppLocalizationsEs::analyticsRecommendationImproveSuccessRateDesc() const {
  return QStringLiteral("Prueba con entradas más cortas o instrucciones más explícitas para obtener resultados más fiables.");
}
QString AppLocalizationsEs::analyticsRecommendationViewTips() const { return QStringLiteral("Ver consejos"); }
QString AppLocalizationsEs::analyticsRecommendationReduceResponseTimeTitle() const {
  return QStringLiteral("Reducir el tiempo de respuesta");
}
QString AppLocalizationsEs::analyticsRecommendationReduceResponseTimeDesc() const {
  return QStringLiteral("Usa entradas más pequeñas para reducir el tiempo de procesamiento.");
}
QString AppLocalizationsEs::analyticsRecommendationLearnMore() const {
  return QStringLiteral("Más información");
}
QString AppLocalizationsEs::analyticsRecommendationKeepItUpTitle() const {
  return QStringLiteral("Sigue así");
}
QString AppLocalizationsEs::analyticsRecommendationKeepItUpDesc() const {
  return QStringLiteral("Tu uso es saludable. Prueba los atajos personalizados para ganar eficiencia.");
}
QString AppLocalizationsEs::analyticsRecommendationCreateHotkey() const {
  return QStringLiteral("Crear atajo");
}
QString AppLocalizationsEs::analyticsActionNotAvailable() const {
  return QStringLiteral("Acción no disponible");
}
QString AppLocalizationsEs::analyticsImproveSuccessRateDialogTitle() const {
  return QStringLiteral("Mejorar la tasa de éxito");
}
QString AppLocalizationsEs::analyticsImproveSuccessRateDialogIntro() const {
  return QStringLiteral("Prueba estos ajustes rápidos:");
}
QString AppLocalizationsEs::analyticsImproveSuccessRateTip1() const {
  return QStringLiteral("1. Limita las entradas a 1-2 párrafos cortos.");
}
QString AppLocalizationsEs::analyticsImproveSuccessRateTip2() const {
  return QStringLiteral("2. Indica el formato deseado (lista de viñetas, tono, extensión).");
}
QString AppLocalizationsEs::analyticsImproveSuccessRateTip3(const QString& shortcut) const {
  return QStringLiteral("3. Usa atajos predeterminados como ") + shortcut + QStringLiteral(" para una reescritura limpia.");
}
QString AppLocalizationsEs::analyticsGotIt() const { return QStringLiteral("Entendido"); }
QString AppLocalizationsEs::analyticsReduceResponseTimeDialogTitle() const {
  return QStringLiteral("Reducir el tiempo de respuesta");
}
QString AppLocalizationsEs::analyticsReduceResponseTimeDialogIntro() const {
  return QStringLiteral("Las respuestas más rápidas suelen venir de entradas más pequeñas:");
}
QString AppLocalizationsEs::analyticsReduceResponseTimeTip1() const {
  return QStringLiteral("1. Recorta hilos largos o firmas antes de ejecutar una transformación.");
}
QString AppLocalizationsEs::analyticsReduceResponseTimeTip2() const {
  return QStringLiteral("2. Divide los textos largos en fragmentos más pequeños.");
}
QString AppLocalizationsEs::analyticsReduceResponseTimeTip3() const {
  return QStringLiteral("3. Usa \"Resumir\" para contenido largo y luego refínalo.");
}
QString AppLocalizationsEs::analyticsClose() const { return QStringLiteral("Cerrar"); }
QString AppLocalizationsEs::analyticsCsvHeaderMetric() const { return QStringLiteral("Métrica"); }
QString AppLocalizationsEs::analyticsCsvHeaderValue() const { return QStringLiteral("Valor"); }
QString AppLocalizationsEs::analyticsCsvHeaderPeriod() const { return QStringLiteral("Periodo"); }
QString AppLocalizationsEs::analyticsCsvTopTransformations() const {
  return QStringLiteral("Atajos más usados");
}
QString AppLocalizationsEs::analyticsCopiedCsv() const {
  return QStringLiteral("Estadísticas copiadas al portapapeles en formato CSV");
}
QString AppLocalizationsEs::analyticsExportFailed(const QString& error) const {
  return QStringLiteral("No se pudieron exportar las estadísticas: ") + error;
}
QString AppLocalizationsEs::languageTitle() const { return QStringLiteral("Idioma"); }
QString AppLocalizationsEs::languageSystem() const { return QStringLiteral("Predeterminado del sistema"); }
QString AppLocalizationsEs::languageEnglish() const { return QStringLiteral("Inglés"); }
QString AppLocalizationsEs::languageFrench() const { return QStringLiteral("Francés"); }
QString AppLocalizationsEs::languageArabic() const { return QStringLiteral("Árabe"); }
QString AppLocalizationsEs::languageSpanish() const { return QStringLiteral("Español"); }
QString AppLocalizationsEs::languageGerman() const { return QStringLiteral("Alemán"); }
QString AppLocalizationsEs::languageRussian() const { return QStringLiteral("Ruso"); }
QString AppLocalizationsEs::languageChinese() const { return QStringLiteral("Chino"); }
QString AppLocalizationsEs::languageJapanese() const { return QStringLiteral("Japonés"); }
QString AppLocalizationsEs::helpQuickStartTitle() const { return QStringLiteral("Inicio rápido"); }
QString AppLocalizationsEs::helpQuickStartLine1() const {
  return QStringLiteral("Selecciona texto en cualquier aplicación");
}
QString AppLocalizationsEs::helpQuickStartLine2() const {
  return QStringLiteral("Pulsa uno de los atajos que aparecen en Inicio");
}
QString AppLocalizationsEs::helpQuickStartLine3() const {
  return QStringLiteral("Espera a que se pegue la respuesta");
}
QString AppLocalizationsEs::helpTroubleshootingTitle() const {
  return QStringLiteral("Solución de problemas");
}
QString AppLocalizationsEs::helpTroubleshootingLine1() const {
  return QStringLiteral("Si los atajos fallan, prueba a ejecutar como administrador");
}
QString AppLocalizationsEs::helpTroubleshootingLine2() const {
  return QStringLiteral("Algunas aplicaciones bloquean el registro de atajos");
}
QString AppLocalizationsEs::helpTroubleshootingLine3() const {
  return QStringLiteral("Revisa los ajustes de inicio para ver permisos y estado");
}

}  // namespace scrivo
