#include "l10n/app_localizations_ru.h"

namespace scrivo {

QString AppLocalizationsRu::appName() const { return QStringLiteral("Scrivo"); }
QString AppLocalizationsRu::appDescription() const {
  return QStringLiteral("Инструмент ИИ для преобразования текста");
}
QString AppLocalizationsRu::trayRewrite() const { return QStringLiteral("Переписать текст"); }
QString AppLocalizationsRu::trayReply() const { return QStringLiteral("Ответ по email"); }
QString AppLocalizationsRu::trayReplyNegative() const {
  return QStringLiteral("Ответ по email (негативный)");
}
QString AppLocalizationsRu::traySummarize() const { return QStringLiteral("Краткое изложение"); }
QString AppLocalizationsRu::trayExplain() const { return QStringLiteral("Объяснить просто"); }
QString AppLocalizationsRu::traySettings() const { return QStringLiteral("Настройки..."); }
QString AppLocalizationsRu::traySignOut() const { return QStringLiteral("Выйти"); }
QString AppLocalizationsRu::trayQuit() const { return QStringLiteral("Выход"); }
QString AppLocalizationsRu::welcomeUser(const QString& name) const {
  return QStringLiteral("Добро пожаловать, ") + name + QStringLiteral("!");
}
QString AppLocalizationsRu::user() const { return QStringLiteral("Пользователь"); }
QString AppLocalizationsRu::titleBarSettingsTooltip() const { return QStringLiteral("Настройки"); }
QString AppLocalizationsRu::titleBarSignOutTooltip() const { return QStringLiteral("Выйти"); }
QString AppLocalizationsRu::quickActions() const { return QStringLiteral("Быстрые действия"); }
QString AppLocalizationsRu::openSettings() const { return QStringLiteral("Открыть настройки"); }
QString AppLocalizationsRu::retryHotkeyRegistration() const {
  return QStringLiteral("Повторить регистрацию горячих клавиш");
}
QString AppLocalizationsRu::hotkeyRewriteText() const { return QStringLiteral("Переписать текст"); }
QString AppLocalizationsRu::hotkeyRewriteTextDesc() const {
  return QStringLiteral("Улучшить оформление и ясность текста");
}
QString AppLocalizationsRu::hotkeyEmailReply() const { return QStringLiteral("Ответ по email"); }
QString AppLocalizationsRu::hotkeyEmailReplyDesc() const {
  return QStringLiteral("Составлять профессиональные ответы на письма");
}
QString AppLocalizationsRu::hotkeyEmailReplyNegative() const {
  return QStringLiteral("Ответ по email (негативный)");
}
QString AppLocalizationsRu::hotkeyEmailReplyNegativeDesc() const {
  return QStringLiteral("Отправить твёрдый, критический ответ на письмо");
}
QString AppLocalizationsRu::hotkeySummarize() const { return QStringLiteral("Краткое изложение"); }
QString AppLocalizationsRu::hotkeySummarizeDesc() const {
  return QStringLiteral("Создавать краткие сводки в виде списка");
}
QString AppLocalizationsRu::hotkeyExplainSimply() const { return QStringLiteral("Объяснить просто"); }
QString AppLocalizationsRu::hotkeyExplainSimplyDesc() const {
  return QStringLiteral("Разбирать сложные понятия простыми словами");
}
QString AppLocalizationsRu::customHotkeysYourSectionTitle() const {
  return QStringLiteral("Your Custom Hotkeys");
}
QString AppLocalizationsRu::hotkeyConflictMessage(const QString& shortcut) const {
  return QStringLiteral("Горячая клавиша ") + shortcut + QStringLiteral(" уже используется macOS или другим приложением. Выберите другое сочетание или отключите существующее.");
}
QString AppLocalizationsRu::hotkeyConflictStatus(const QString& shortcut) const {
  return QStringLiteral("Конфликт горячей клавиши: ") + shortcut;
}
QString AppLocalizationsRu::statusInitializing() const { return QStringLiteral("Инициализация..."); }
QString AppLocalizationsRu::statusPleaseSignIn() const {
  return QStringLiteral("Войдите, чтобы использовать Scrivo");
}
QString AppLocalizationsRu::statusGlobalHotkeysActive() const {
  return QStringLiteral("Глобальные горячие клавиши активны");
}
QString AppLocalizationsRu::statusServiceNotAvailable() const {
  return QStringLiteral("Сервис недоступен - горячие клавиши могут не работать");
}
QString AppLocalizationsRu::statusHotkeysNotRegistered() const {
  return QStringLiteral("Горячие клавиши не зарегистрированы - проверьте консоль");
}
QString AppLocalizationsRu::statusCustomHotkeysRegistered(int count) const {
  return QStringLiteral("Зарегистрировано пользовательских горячих клавиш: ") + QString::number(count);
}
QString AppLocalizationsRu::statusNoActiveCustomHotkeys() const {
  return QStringLiteral("Нет активных пользовательских горячих клавиш для регистрации");
}
QString AppLocalizationsRu::statusSignInToRegister() const {
  return QStringLiteral("Войдите, чтобы зарегистрировать пользовательские горячие клавиши");
}
QString AppLocalizationsRu::statusProcessing() const { return QStringLiteral("Обработка..."); }
QString AppLocalizationsRu::statusDone() const {
  return QStringLiteral("Готово! Ответ ИИ успешно обработан.");
}
QString AppLocalizationsRu::statusError() const { return QStringLiteral("Ошибка"); }
QString AppLocalizationsRu::statusStarting() const {
  return QStringLiteral("Запуск преобразования текста...");
}
QString AppLocalizationsRu::statusCopyingSelection() const {
  return QStringLiteral("Копирование выделения...");
}
QString AppLocalizationsRu::statusNoTextSelected() const {
  return QStringLiteral("Текст не выделен или буфер обмена пуст");
}
QString AppLocalizationsRu::statusProcessingWithAI() const { return QStringLiteral("Обработка ИИ..."); }
QString AppLocalizationsRu::statusTransformationFailed() const {
  return QStringLiteral("Ошибка преобразования ИИ");
}
QString AppLocalizationsRu::statusEmptyResponse() const {
  return QStringLiteral("Сервис ИИ вернул пустой ответ");
}
QString AppLocalizationsRu::statusPastingResult() const { return QStringLiteral("Вставка результата..."); }
QString AppLocalizationsRu::statusTransformationCompleted() const {
  return QStringLiteral("Преобразование текста успешно завершено!");
}
QString AppLocalizationsRu::statusCustomHotkeyCompleted() const {
  return QStringLiteral("Пользовательская горячая клавиша выполнена!");
}
QString AppLocalizationsRu::statusPasteFailedClipboard() const {
  return QStringLiteral("Автовставка не удалась - текст в буфере обмена, вставьте вручную");
}
QString AppLocalizationsRu::statusTextSelectedChars(int count) const {
  return QStringLiteral("Выделено символов: ") + QString::number(count);
}
QString AppLocalizationsRu::statusResponseReceived(int count) const {
  return QStringLiteral("Ответ ИИ получен: ") + QString::number(count) + QStringLiteral(" символов");
}
QString AppLocalizationsRu::closeConfirmTitle() const { return QStringLiteral("Закрыть Scrivo?"); }
QString AppLocalizationsRu::closeConfirmMessage() const {
  return QStringLiteral("Приложение завершит работу и больше не будет работать в фоне. Горячие клавиши перестанут работать, пока вы снова не запустите приложение. Вы уверены?");
}
QString AppLocalizationsRu::cancel() const { return QStringLiteral("Отмена"); }
QString AppLocalizationsRu::closeTooltip() const { return QStringLiteral("Закрыть"); }
QString AppLocalizationsRu::signOutDialogTitle() const { return QStringLiteral("Выйти"); }
QString AppLocalizationsRu::signOutDialogMessage() const {
  return QStringLiteral("Вы уверены, что хотите выйти?");
}
QString AppLocalizationsRu::signOutDialogConfirm() const { return QStringLiteral("Выйти"); }
QString AppLocalizationsRu::errorInputTooLong(int maxChars) const {
  return QStringLiteral("Введённый текст слишком длинный (максимум ") + QString::number(maxChars) + QStringLiteral(" символов).");
}
QString AppLocalizationsRu::settingsTitle() const { return QStringLiteral("Настройки"); }
QString AppLocalizationsRu::serverSideProcessing() const { return QStringLiteral("Обработка ИИ на сервере"); }
QString AppLocalizationsRu::sectionAccount() const { return QStringLiteral("Аккаунт"); }
QString AppLocalizationsRu::sectionFeatures() const { return QStringLiteral("Функции"); }
QString AppLocalizationsRu::sectionSystem() const { return QStringLiteral("Система"); }
QString AppLocalizationsRu::sectionHelp() const { return QStringLiteral("Справка"); }
QString AppLocalizationsRu::infoAccountEmail() const { return QStringLiteral("Email аккаунта"); }
QString AppLocalizationsRu::tileUserManagement() const { return QStringLiteral("Управление аккаунтом"); }
QString AppLocalizationsRu::tileUserManagementSubtitle() const {
  return QStringLiteral("Управление профилем, настройками безопасности и аккаунтом");
}
QString AppLocalizationsRu::tileSignOut() const { return QStringLiteral("Выйти"); }
QString AppLocalizationsRu::tileSignOutSubtitle() const { return QStringLiteral("Выйти из аккаунта"); }
QString AppLocalizationsRu::tileAnalyticsDashboard() const { return QStringLiteral("Панель аналитики"); }
QString AppLocalizationsRu::tileAnalyticsDashboardSubtitle() const {
  return QStringLiteral("Статистика использования и эффективность горячих клавиш");
}
QString AppLocalizationsRu::tileSoundSettings() const { return QStringLiteral("Настройки звука"); }
QString AppLocalizationsRu::tileSoundSettingsSubtitle() const {
  return QStringLiteral("Звуки уведомлений и загрузка файлов");
}
QString AppLocalizationsRu::tileEmailReplyStyle() const { return QStringLiteral("Стиль ответов на письма"); }
QString AppLocalizationsRu::tileEmailReplyStyleSubtitle() const {
  return QStringLiteral("Задайте стиль ответов на письма по умолчанию");
}
QString AppLocalizationsRu::tileThemeSettings() const { return QStringLiteral("Настройки темы"); }
QString AppLocalizationsRu::tileThemeSettingsSubtitle() const {
  return QStringLiteral("Выберите светлую, тёмную или системную тему");
}
QString AppLocalizationsRu::tileStartupSettings() const { return QStringLiteral("Настройки запуска"); }
QString AppLocalizationsRu::tileStartupSettingsSubtitle() const {
  return QStringLiteral("Настройка автозапуска и значка в трее");
}
QString AppLocalizationsRu::tileCustomHotkeys() const {
  return QStringLiteral("Пользовательские горячие клавиши");
}
QString AppLocalizationsRu::tileCustomHotkeysSubtitle() const {
  return QStringLiteral("Создание и управление собственными сочетаниями клавиш");
}
QString AppLocalizationsRu::tileReportAiContent() const {
  return QStringLiteral("Пожаловаться на контент ИИ");
}
QString AppLocalizationsRu::tileReportAiContentSubtitle() const {
  return QStringLiteral("Сообщить о недопустимом ответе ИИ");
}
QString AppLocalizationsRu::macOSAutomaticPasteSettingsTitle() const {
  return QStringLiteral("Автовставка в macOS");
}
QString AppLocalizationsRu::macOSAutomaticPasteSettingsSubtitle() const {
  return QStringLiteral("Разрешить Scrivo копировать и вставлять текст прямо в другие приложения");
}
QString AppLocalizationsRu::macOSAutomaticPastePermissionAccessibility() const {
  return QStringLiteral("Универсальный доступ");
}
QString AppLocalizationsRu::macOSAutomaticPastePermissionInputMonitoring() const {
  return QStringLiteral("Мониторинг ввода");
}
QString AppLocalizationsRu::macOSAutomaticPasteStatusGranted() const { return QStringLiteral("Разрешено"); }
QString AppLocalizationsRu::macOSAutomaticPasteStatusRequired() const { return QStringLiteral("Требуется"); }
QString AppLocalizationsRu::macOSAutomaticPasteGuideTitle() const {
  return QStringLiteral("Инструкция по настройке");
}
QString AppLocalizationsRu::macOSAutomaticPasteGuideIntro() const {
  return QStringLiteral("Включите оба разрешения для того же приложения Scrivo, которое вы запускаете (а не для старой копии в «Загрузках»).");
}
QString AppLocalizationsRu::macOSAutomaticPasteGuideStep1() const {
  return QStringLiteral("Системные настройки → Конфиденциальность и безопасность → Универсальный доступ → включите Scrivo.");
}
QString AppLocalizationsRu::macOSAutomaticPasteGuideStep2() const {
  return QStringLiteral("Системные настройки → Конфиденциальность и безопасность → Мониторинг ввода → включите Scrivo.");
}
QString AppLocalizationsRu::macOSAutomaticPasteGuideStep3() const {
  return QStringLiteral("Нажмите «Показать запросы разрешений» и подтвердите все диалоги macOS.");
}
QString AppLocalizationsRu::macOSAutomaticPasteGuideStep4() const {
  return QStringLiteral("Включите этот переключатель, затем закройте и снова откройте Scrivo.");
}
QString AppLocalizationsRu::macOSAutomaticPasteRefreshStatus() const { return QStringLiteral("Обновить"); }
QString AppLocalizationsRu::macOSAutomaticPasteOpenAccessibility() const {
  return QStringLiteral("Открыть «Универсальный доступ»");
}
QString AppLocalizationsRu::macOSAutomaticPasteOpenInputMonitoring() const {
  return QStringLiteral("Открыть «Мониторинг ввода»");
}
QString AppLocalizationsRu::macOSAutomaticPasteRequestPermissions() const {
  return QStringLiteral("Показать запросы разрешений");
}
QString AppLocalizationsRu::macOSAutomaticPasteDialogTitle() const {
  return QStringLiteral("Включить автовставку?");
}
QString AppLocalizationsRu::macOSAutomaticPasteDialogMessage() const {
  return QStringLiteral("Scrivo нужны разрешения «Универсальный доступ» и «Мониторинг ввода», чтобы копировать выделенный текст и вставлять результаты ИИ в другие приложения. Выполните шаги ниже и подтвердите оба запроса разрешений macOS.");
}
QString AppLocalizationsRu::macOSAutomaticPasteDialogNotNow() const { return QStringLiteral("Не сейчас"); }
QString AppLocalizationsRu::macOSAutomaticPasteDialogGrant() const {
  return QStringLiteral("Предоставить разрешение");
}
QString AppLocalizationsRu::macOSAutomaticPasteEnableWhenReady() const {
  return QStringLiteral("Включить автовставку");
}
QString AppLocalizationsRu::macOSAutomaticPasteSettingsGrantHint() const {
  return QStringLiteral("Предоставьте Scrivo разрешения «Универсальный доступ» и «Мониторинг ввода» в настройках macOS, затем вернитесь сюда.");
}
QString AppLocalizationsRu::macOSAutomaticPasteNotReadyHint() const {
  return QStringLiteral("Включите «Универсальный доступ» и «Мониторинг ввода» для запущенного приложения Scrivo, затем повторите попытку.");
}
QString AppLocalizationsRu::reportAiDialogTitle() const {
  return QStringLiteral("Пожаловаться на контент ИИ");
}
QString AppLocalizationsRu::reportAiDialogCategoryLabel() const { return QStringLiteral("Категория"); }
QString AppLocalizationsRu::reportAiCategoryHarmful() const { return QStringLiteral("Вредный или опасный"); }
QString AppLocalizationsRu::reportAiCategoryOffensive() const {
  return QStringLiteral("Оскорбительный или разжигающий ненависть");
}
QString AppLocalizationsRu::reportAiCategorySexual() const { return QStringLiteral("Сексуальный контент"); }
QString AppLocalizationsRu::reportAiCategoryIllegal() const {
  return QStringLiteral("Незаконная деятельность");
}
QString AppLocalizationsRu::reportAiCategoryMisleading() const {
  return QStringLiteral("Вводящая в заблуждение информация");
}
QString AppLocalizationsRu::reportAiCategoryPrivacy() const {
  return QStringLiteral("Нарушение конфиденциальности");
}
QString AppLocalizationsRu::reportAiCategoryOther() const { return QStringLiteral("Другое"); }
QString AppLocalizationsRu::reportAiDialogContentLabel() const {
  return QStringLiteral("Сгенерированный контент");
}
QString AppLocalizationsRu::reportAiDialogContentHint() const {
  return QStringLiteral("Вставьте текст ИИ, на который хотите пожаловаться");
}
QString AppLocalizationsRu::reportAiDialogDescriptionLabel() const {
  return QStringLiteral("Что произошло?");
}
QString AppLocalizationsRu::reportAiDialogDescriptionHint() const {
  return QStringLiteral("Опишите, почему этот ответ недопустим");
}
QString AppLocalizationsRu::reportAiDialogSubmit() const { return QStringLiteral("Отправить жалобу"); }
QString AppLocalizationsRu::reportAiDialogSubmitting() const { return QStringLiteral("Отправка..."); }
QString AppLocalizationsRu::reportAiDialogValidation() const {
  return QStringLiteral("Добавьте сгенерированный контент или опишите, что произошло.");
}
QString AppLocalizationsRu::reportAiSubmitted() const {
  return QStringLiteral("Жалоба отправлена на проверку.");
}
QString AppLocalizationsRu::reportAiFailed() const {
  return QStringLiteral("Не удалось отправить жалобу. Попробуйте ещё раз.");
}
QString AppLocalizationsRu::customHotkeysTooltipCreateNewHotkey() const {
  return QStringLiteral("Create New Hotkey");
}
QString AppLocalizationsRu::customHotkeysStatsTitle() const { return QStringLiteral("Hotkey Statistics"); }
QString AppLocalizationsRu::customHotkeysTooltipRefresh() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsRu::customHotkeysStatTotalCustom() const { return QStringLiteral("Total Custom"); }
QString AppLocalizationsRu::customHotkeysStatActive() const { return QStringLiteral("Active"); }
QString AppLocalizationsRu::customHotkeysStatInactive() const { return QStringLiteral("Inactive"); }
QString AppLocalizationsRu::customHotkeysStatDefault() const { return QStringLiteral("Default"); }
QString AppLocalizationsRu::customHotkeysDefaultSectionTitle() const {
  return QStringLiteral("Default Hotkeys");
}
QString AppLocalizationsRu::customHotkeysDefaultSectionSubtitle() const {
  return QStringLiteral("These are built-in hotkeys available to all users");
}
QString AppLocalizationsRu::customHotkeysCreateNew() const { return QStringLiteral("Create New"); }
QString AppLocalizationsRu::customHotkeysEmptyTitle() const {
  return QStringLiteral("No Custom Hotkeys Yet");
}
QString AppLocalizationsRu::customHotkeysEmptySubtitle() const {
  return QStringLiteral("Create your first custom hotkey to get started with personalized AI automation");
}
QString AppLocalizationsRu::customHotkeysEmptyCta() const {
  return QStringLiteral("Create Your First Hotkey");
}
QString AppLocalizationsRu::customHotkeysTooltipEdit() const { return QStringLiteral("Edit"); }
QString AppLocalizationsRu::customHotkeysTooltipDelete() const { return QStringLiteral("Delete"); }
QString AppLocalizationsRu::customHotkeysTooltipActivate() const { return QStringLiteral("Activate"); }
QString AppLocalizationsRu::customHotkeysTooltipDeactivate() const { return QStringLiteral("Deactivate"); }
QString AppLocalizationsRu::customHotkeysFieldKeyComboLabel() const {
  return QStringLiteral("Key Combination");
}
QString AppLocalizationsRu::customHotkeysFieldKeyComboHint() const {
  return QStringLiteral("Click record to capture keys...");
}
QString AppLocalizationsRu::customHotkeysKeyComboClear() const { return QStringLiteral("Очистить"); }
QString AppLocalizationsRu::customHotkeysRecordStart() const { return QStringLiteral("Record"); }
QString AppLocalizationsRu::customHotkeysRecordStop() const { return QStringLiteral("Stop"); }
QString AppLocalizationsRu::customHotkeysRecordPrompt() const {
  return QStringLiteral("Press your desired key combination now...");
}
QString AppLocalizationsRu::customHotkeysFieldActionTypeLabel() const {
  return QStringLiteral("Action Type");
}
QString AppLocalizationsRu::customHotkeysActionTypeCustomPrompt() const {
  return QStringLiteral("Custom Prompt");
}
QString AppLocalizationsRu::customHotkeysActionTypeTransformText() const {
  return QStringLiteral("Transform Text");
}
QString AppLocalizationsRu::customHotkeysActionTypeGenerateText() const {
  return QStringLiteral("Generate Text");
}
QString AppLocalizationsRu::customHotkeysActionTypeTranslate() const { return QStringLiteral("Translate"); }
QString AppLocalizationsRu::customHotkeysFieldPromptTemplateLabel() const {
  return QStringLiteral("AI Prompt Template");
}
QString AppLocalizationsRu::customHotkeysFieldPromptTemplateHint(const QString& token) const {
  return QStringLiteral("Enter your AI prompt template here...\n\nExample: Translate to Spanish: ") + token;
}
QString AppLocalizationsRu::customHotkeysTemplateVariablesTitle() const {
  return QStringLiteral("Template Variables");
}
QString AppLocalizationsRu::customHotkeysTemplateVariablesBody(const QString& token) const {
  return QStringLiteral("• ") + token + QStringLiteral(" — Clipboard text (this is the only supported variable)");
}
QString AppLocalizationsRu::customHotkeysActionCreate() const { return QStringLiteral("Create"); }
QString AppLocalizationsRu::customHotkeysActionUpdate() const { return QStringLiteral("Update"); }
QString AppLocalizationsRu::customHotkeysErrorEnterName() const {
  return QStringLiteral("Please enter a hotkey name");
}
QString AppLocalizationsRu::customHotkeysErrorRecordKeyCombo() const {
  return QStringLiteral("Please record a key combination");
}
QString AppLocalizationsRu::customHotkeysErrorKeyComboIncomplete() const {
  return QStringLiteral("Добавьте букву, цифру или функциональную клавишу вместе с модификаторами (например Ctrl+Shift+T). Только модификатор (например один Ctrl) недопустим.");
}
QString AppLocalizationsRu::customHotkeysErrorEnterPrompt() const {
  return QStringLiteral("Please enter an AI prompt template");
}
QString AppLocalizationsRu::customHotkeysErrorInvalidPlaceholder(const QVariant& found, const QString& token) const {
  return QStringLiteral("Invalid placeholder ") + textForm(found) + QStringLiteral(". Use only ") + token + QStringLiteral(" (clipboard text).");
}
QString AppLocalizationsRu::customHotkeysErrorMustIncludeDash(const QString& token) const {
  return QStringLiteral("Include ") + token + QStringLiteral(" in your prompt (clipboard text).");
}
QString AppLocalizationsRu::customHotkeysToastCreated() const {
  return QStringLiteral("Custom hotkey created successfully!");
}
QString AppLocalizationsRu::customHotkeysToastUpdated() const {
  return QStringLiteral("Custom hotkey updated successfully!");
}
QString AppLocalizationsRu::authSignInTitle() const { return QStringLiteral("Вход"); }
QString AppLocalizationsRu::authCompactAiWorkspace() const {
  return QStringLiteral("Компактное рабочее пространство ИИ");
}
QString AppLocalizationsRu::authWelcomeBack() const { return QStringLiteral("С возвращением"); }
QString AppLocalizationsRu::authSignInSubtitle() const {
  return QStringLiteral("Войдите, чтобы и дальше преобразовывать выделенный текст быстрее и удобнее прямо на рабочем столе.");
}
QString AppLocalizationsRu::authEmailLabel() const { return QStringLiteral("Email"); }
QString AppLocalizationsRu::authPasswordLabel() const { return QStringLiteral("Пароль"); }
QString AppLocalizationsRu::authSignInButton() const { return QStringLiteral("Войти"); }
QString AppLocalizationsRu::authSigningIn() const { return QStringLiteral("Вход..."); }
QString AppLocalizationsRu::authOrContinueWith() const { return QStringLiteral("или продолжить с"); }
QString AppLocalizationsRu::authSignInFeatureHint() const {
  return QStringLiteral("Глобальные горячие клавиши, синхронизация аккаунта и действия ИИ следуют выбранной теме оформления.");
}
QString AppLocalizationsRu::authNoAccountPrompt() const { return QStringLiteral("Нет аккаунта? "); }
QString AppLocalizationsRu::authSignUpForFree() const {
  return QStringLiteral("Зарегистрируйтесь бесплатно");
}
QString AppLocalizationsRu::authServiceUnavailable() const {
  return QStringLiteral("Сервис авторизации недоступен");
}
QString AppLocalizationsRu::authInvalidCredentials() const {
  return QStringLiteral("Неверный email или пароль");
}
QString AppLocalizationsRu::authTwoFactorTokenMissing() const {
  return QStringLiteral("Отсутствует токен 2FA. Попробуйте ещё раз.");
}
QString AppLocalizationsRu::authSignInFailed(const QString& error) const {
  return QStringLiteral("Не удалось войти: ") + error;
}
QString AppLocalizationsRu::authTwoFactorTitle() const {
  return QStringLiteral("Двухфакторная аутентификация");
}
QString AppLocalizationsRu::authInvalidTwoFactorCode() const { return QStringLiteral("Неверный код 2FA"); }
QString AppLocalizationsRu::authSignUpTitle() const { return QStringLiteral("Создать аккаунт Scrivo"); }
QString AppLocalizationsRu::authJoinScrivo() const { return QStringLiteral("Присоединяйтесь к Scrivo"); }
QString AppLocalizationsRu::authPasswordRequirementsTitle() const {
  return QStringLiteral("Требования к паролю");
}
QString AppLocalizationsRu::authPasswordRuleMinLength() const {
  return QStringLiteral("Не менее 8 символов");
}
QString AppLocalizationsRu::authPasswordRuleLetter() const {
  return QStringLiteral("Хотя бы одна буква (A-Z)");
}
QString AppLocalizationsRu::authPasswordRuleNumber() const {
  return QStringLiteral("Хотя бы одна цифра (0-9)");
}
QString AppLocalizationsRu::authPasswordRuleSpecial() const {
  return QStringLiteral("Хотя бы один специальный символ (!@#...)");
}
QString AppLocalizationsRu::authPasswordComplexity(const QString& strength) const {
  return QStringLiteral("Сложность: ") + strength;
}
QString AppLocalizationsRu::authPasswordStrengthWeak() const { return QStringLiteral("Слабый"); }
QString AppLocalizationsRu::authPasswordStrengthFair() const { return QStringLiteral("Средний"); }
QString AppLocalizationsRu::authPasswordStrengthGood() const { return QStringLiteral("Хороший"); }
QString AppLocalizationsRu::authPasswordStrengthStrong() const { return QStringLiteral("Надёжный"); }
QString AppLocalizationsRu::authConfirmPasswordLabel() const { return QStringLiteral("Подтвердите пароль"); }
QString AppLocalizationsRu::authCreateAccountButton() const { return QStringLiteral("Создать аккаунт"); }
QString AppLocalizationsRu::authCreatingAccount() const { return QStringLiteral("Создание аккаунта..."); }
QString AppLocalizationsRu::authOr() const { return QStringLiteral("или"); }
QString AppLocalizationsRu::authAlreadyHaveAccount() const { return QStringLiteral("Уже есть аккаунт? "); }
QString AppLocalizationsRu::authSignInLink() const { return QStringLiteral("Войти"); }
QString AppLocalizationsRu::authEmailRequired() const { return QStringLiteral("Укажите email"); }
QString AppLocalizationsRu::authEmailInvalid() const { return QStringLiteral("Введите корректный email"); }
QString AppLocalizationsRu::authPasswordRequired() const { return QStringLiteral("Введите пароль"); }
QString AppLocalizationsRu::authPasswordMinLength() const {
  return QStringLiteral("Пароль должен содержать не менее 8 символов");
}
QString AppLocalizationsRu::authPasswordNeedsLetter() const {
  return QStringLiteral("Пароль должен содержать хотя бы одну букву");
}
QString AppLocalizationsRu::authPasswordNeedsNumber() const {
  return QStringLiteral("Пароль должен содержать хотя бы одну цифру");
}
QString AppLocalizationsRu::authPasswordNeedsSpecial() const {
  return QStringLiteral("Пароль должен содержать хотя бы один специальный символ");
}
QString AppLocalizationsRu::authPasswordsDoNotMatch() const { return QStringLiteral("Пароли не совпадают"); }
QString AppLocalizationsRu::authRequired() const { return QStringLiteral("Обязательное поле"); }
QString AppLocalizationsRu::authAccountCreationFailed() const {
  return QStringLiteral("Не удалось создать аккаунт. Попробуйте ещё раз.");
}
QString AppLocalizationsRu::authSignUpFailed(const QString& error) const {
  return QStringLiteral("Не удалось зарегистрироваться: ") + error;
}
QString AppLocalizationsRu::authContinueWithProvider(const QString& provider) const {
  return QStringLiteral("Продолжить с ") + provider;
}
QString AppLocalizationsRu::authContinueProviderShort(const QString& provider) const {
  return QStringLiteral("Далее: ") + provider;
}
QString AppLocalizationsRu::authSignUpWithProvider(const QString& provider) const {
  return QStringLiteral("Регистрация через ") + provider;
}
QString AppLocalizationsRu::authSignUpProviderShort(const QString& provider) const {
  return QStringLiteral("Регистрация: ") + provider;
}
QString AppLocalizationsRu::authConnectingToProvider(const QString& provider) const {
  return QStringLiteral("Подключение к ") + provider + QStringLiteral("...");
}
QString AppLocalizationsRu::authConnecting() const { return QStringLiteral("Подключение..."); }
QString AppLocalizationsRu::authSocialLoginFailed(const QVariant& provider) const {
  return QStringLiteral("Не удалось начать вход через ") + textForm(provider);
}
QString AppLocalizationsRu::authSocialLoginError(const QVariant& provider, const QString& error) const {
  return QStringLiteral("Ошибка при входе через ") + textForm(provider) + QStringLiteral(": ") + error;
}
QString AppLocalizationsRu::userMgmtProfileInformation() const { return QStringLiteral("Данные профиля"); }
QString AppLocalizationsRu::userMgmtYourProfile() const { return QStringLiteral("Ваш профиль"); }
QString AppLocalizationsRu::userMgmtFirstName() const { return QStringLiteral("Имя"); }
QString AppLocalizationsRu::userMgmtLastName() const { return QStringLiteral("Фамилия"); }
QString AppLocalizationsRu::userMgmtEmailAddress() const { return QStringLiteral("Адрес электронной почты"); }
QString AppLocalizationsRu::userMgmtUpdateProfile() const { return QStringLiteral("Обновить профиль"); }
QString AppLocalizationsRu::userMgmtChangePhoto() const { return QStringLiteral("Изменить фото"); }
QString AppLocalizationsRu::userMgmtProfileUpdatedSuccess() const {
  return QStringLiteral("Профиль обновлён");
}
QString AppLocalizationsRu::userMgmtProfileUpdatedFailed() const {
  return QStringLiteral("Не удалось обновить профиль");
}
QString AppLocalizationsRu::userMgmtProfileUpdatedFailedWithError(const QString& error) const {
  return QStringLiteral("Не удалось обновить профиль: ") + error;
}
QString AppLocalizationsRu::userMgmtImageSizeLimit() const {
  return QStringLiteral("Выберите изображение размером менее 2 МБ");
}
QString AppLocalizationsRu::userMgmtPhotoUpdatedSuccess() const {
  return QStringLiteral("Фото профиля обновлено");
}
QString AppLocalizationsRu::userMgmtPhotoUpdatedFailed() const {
  return QStringLiteral("Не удалось обновить фото");
}
QString AppLocalizationsRu::userMgmtImageSelectFailedWithError(const QString& error) const {
  return QStringLiteral("Не удалось выбрать изображение: ") + error;
}
QString AppLocalizationsRu::userMgmtAccountInformation() const {
  return QStringLiteral("Информация об аккаунте");
}
QString AppLocalizationsRu::userMgmtEmailNotVerifiedMessage() const {
  return QStringLiteral("Ваш email не подтверждён. Подтвердите его сейчас, чтобы защитить аккаунт.");
}
QString AppLocalizationsRu::userMgmtVerify() const { return QStringLiteral("Подтвердить"); }
QString AppLocalizationsRu::userMgmtResendCode() const { return QStringLiteral("Отправить код повторно"); }
QString AppLocalizationsRu::userMgmtVerificationCodeSent() const {
  return QStringLiteral("Код подтверждения отправлен.");
}
QString AppLocalizationsRu::userMgmtFailedResendVerificationCode() const {
  return QStringLiteral("Не удалось повторно отправить код подтверждения.");
}
QString AppLocalizationsRu::userMgmtUserId() const { return QStringLiteral("ID пользователя"); }
QString AppLocalizationsRu::userMgmtEmailVerified() const { return QStringLiteral("Email подтверждён"); }
QString AppLocalizationsRu::userMgmtYes() const { return QStringLiteral("Да"); }
QString AppLocalizationsRu::userMgmtNo() const { return QStringLiteral("Нет"); }
QString AppLocalizationsRu::userMgmtAccountCreated() const { return QStringLiteral("Аккаунт создан"); }
QString AppLocalizationsRu::userMgmtLastLogin() const { return QStringLiteral("Последний вход"); }
QString AppLocalizationsRu::userMgmtNotAvailable() const { return QStringLiteral("Н/Д"); }
QString AppLocalizationsRu::userMgmtSecuritySettings() const {
  return QStringLiteral("Настройки безопасности");
}
QString AppLocalizationsRu::userMgmtCurrentPassword() const { return QStringLiteral("Текущий пароль"); }
QString AppLocalizationsRu::userMgmtNewPassword() const { return QStringLiteral("Новый пароль"); }
QString AppLocalizationsRu::userMgmtConfirmNewPassword() const {
  return QStringLiteral("Подтвердите новый пароль");
}
QString AppLocalizationsRu::userMgmtChangePassword() const { return QStringLiteral("Изменить пароль"); }
QString AppLocalizationsRu::userMgmtPasswordsDoNotMatch() const {
  return QStringLiteral("Новые пароли не совпадают");
}
QString AppLocalizationsRu::userMgmtPasswordChangedSuccess() const {
  return QStringLiteral("Пароль изменён");
}
QString AppLocalizationsRu::userMgmtPasswordChangedFailedWithError(const QString& error) const {
  return QStringLiteral("Не удалось изменить пароль: ") + error;
}
QString AppLocalizationsRu::userMgmtEnable2fa() const { return QStringLiteral("Включить 2FA"); }
QString AppLocalizationsRu::userMgmtDisable2fa() const { return QStringLiteral("Отключить 2FA"); }
QString AppLocalizationsRu::userMgmtScanQrCode() const {
  return QStringLiteral("Отсканируйте этот QR-код в приложении-аутентификаторе:");
}
QString AppLocalizationsRu::userMgmtManualKey(const QString& key) const {
  return QStringLiteral("Ключ для ручного ввода: ") + key;
}
QString AppLocalizationsRu::userMgmtEnter6DigitCode() const {
  return QStringLiteral("Введите 6-значный код");
}
QString AppLocalizationsRu::userMgmt2faEnabledSuccess() const {
  return QStringLiteral("Двухфакторная аутентификация включена");
}
QString AppLocalizationsRu::userMgmt2faEnabledFailed() const {
  return QStringLiteral("Не удалось включить 2FA");
}
QString AppLocalizationsRu::userMgmtInvalidSetupResponse() const {
  return QStringLiteral("Некорректный ответ при настройке");
}
QString AppLocalizationsRu::userMgmt2faSetupFailedWithError(const QString& error) const {
  return QStringLiteral("Не удалось начать настройку 2FA: ") + error;
}
QString AppLocalizationsRu::userMgmtCode6Digit() const { return QStringLiteral("6-значный код"); }
QString AppLocalizationsRu::userMgmtDisable() const { return QStringLiteral("Отключить"); }
QString AppLocalizationsRu::userMgmt2faDisabledSuccess() const {
  return QStringLiteral("Двухфакторная аутентификация отключена");
}
QString AppLocalizationsRu::userMgmt2faDisabledFailed() const {
  return QStringLiteral("Не удалось отключить 2FA");
}
QString AppLocalizationsRu::userMgmtUsageStatistics() const {
  return QStringLiteral("Статистика использования");
}
QString AppLocalizationsRu::userMgmtCustomHotkeys() const {
  return QStringLiteral("Пользовательские горячие клавиши");
}
QString AppLocalizationsRu::userMgmtAccountAge() const { return QStringLiteral("Возраст аккаунта"); }
QString AppLocalizationsRu::userMgmtDays(int count) const {
  return QString::number(count) + QStringLiteral(" дн.");
}
QString AppLocalizationsRu::userMgmtMonths(int count) const {
  return QString::number(count) + QStringLiteral(" мес.");
}
QString AppLocalizationsRu::userMgmtYears(int count) const {
  return QString::number(count) + QStringLiteral(" г.");
}
QString AppLocalizationsRu::userMgmtViewDetailedAnalytics() const {
  return QStringLiteral("Подробная аналитика");
}
QString AppLocalizationsRu::userMgmtAccountActions() const { return QStringLiteral("Действия с аккаунтом"); }
QString AppLocalizationsRu::userMgmtExportAccountData() const {
  return QStringLiteral("Экспорт данных аккаунта");
}
QString AppLocalizationsRu::userMgmtExportAccountDataSubtitle() const {
  return QStringLiteral("Скачать ваши данные в формате JSON");
}
QString AppLocalizationsRu::userMgmtAccountDataCopied() const {
  return QStringLiteral("Данные аккаунта скопированы в буфер обмена");
}
QString AppLocalizationsRu::userMgmtExportDataFailedWithError(const QString& error) const {
  return QStringLiteral("Не удалось экспортировать данные: ") + error;
}
QString AppLocalizationsRu::userMgmtContactSupport() const {
  return QStringLiteral("Связаться с поддержкой");
}
QString AppLocalizationsRu::userMgmtContactSupportSubtitle() const {
  return QStringLiteral("Получить помощь по аккаунту");
}
QString AppLocalizationsRu::userMgmtSupportEmailCopied(const QString& email) const {
  return QStringLiteral("Адрес поддержки скопирован в буфер обмена: ") + email;
}
QString AppLocalizationsRu::userMgmtDeleteAccount() const { return QStringLiteral("Удалить аккаунт"); }
QString AppLocalizationsRu::userMgmtDeleteAccountSubtitle() const {
  return QStringLiteral("Безвозвратно удалить аккаунт");
}
QString AppLocalizationsRu::userMgmtDeleteAccountConfirmMessage() const {
  return QStringLiteral("Вы уверены, что хотите безвозвратно удалить аккаунт? Это действие нельзя отменить.");
}
QString AppLocalizationsRu::userMgmtConfirmPassword() const { return QStringLiteral("Подтвердите пароль"); }
QString AppLocalizationsRu::userMgmtDeleteAccount2faCode() const {
  return QStringLiteral("Код двухфакторной аутентификации");
}
QString AppLocalizationsRu::userMgmtDelete() const { return QStringLiteral("Удалить"); }
QString AppLocalizationsRu::userMgmtDeleteAccountSsoConfirmMessage(const QString& provider) const {
  return QStringLiteral("В целях безопасности войдите снова через ") + provider + QStringLiteral(", чтобы подтвердить удаление аккаунта. Это действие нельзя отменить.");
}
QString AppLocalizationsRu::userMgmtDeleteAccountSsoContinue(const QString& provider) const {
  return QStringLiteral("Войти через ") + provider;
}
QString AppLocalizationsRu::userMgmtAccountDeletedSuccess() const { return QStringLiteral("Аккаунт удалён"); }
QString AppLocalizationsRu::userMgmtAccountDeletedFailed() const {
  return QStringLiteral("Не удалось удалить аккаунт");
}
QString AppLocalizationsRu::userMgmtAccountDeletedFailedWithError(const QString& error) const {
  return QStringLiteral("Не удалось удалить аккаунт: ") + error;
}
QString AppLocalizationsRu::userMgmtDeleteAccountSsoVerificationFailed() const {
  return QStringLiteral("Не удалось подтвердить личность. Аккаунт не был удалён.");
}
QString AppLocalizationsRu::analyticsRefreshTooltip() const { return QStringLiteral("Обновить аналитику"); }
QString AppLocalizationsRu::analyticsExportTooltip() const { return QStringLiteral("Экспорт данных"); }
QString AppLocalizationsRu::analyticsTabOverview() const { return QStringLiteral("Обзор"); }
QString AppLocalizationsRu::analyticsTabHotkeys() const { return QStringLiteral("Горячие клавиши"); }
QString AppLocalizationsRu::analyticsTabUsageTrends() const { return QStringLiteral("Тенденции"); }
QString AppLocalizationsRu::analyticsTabInsights() const { return QStringLiteral("Выводы"); }
QString AppLocalizationsRu::analyticsTimePeriodLabel() const { return QStringLiteral("Период:"); }
QString AppLocalizationsRu::analyticsToday() const { return QStringLiteral("Сегодня"); }
QString AppLocalizationsRu::analyticsLast7Days() const { return QStringLiteral("Последние 7 дней"); }
QString AppLocalizationsRu::analyticsLast30Days() const { return QStringLiteral("Последние 30 дней"); }
QString AppLocalizationsRu::analyticsLast90Days() const { return QStringLiteral("Последние 90 дней"); }
QString AppLocalizationsRu::analyticsAllTime() const { return QStringLiteral("За всё время"); }
QString AppLocalizationsRu::analyticsLoadFailed(const QString& error) const {
  return QStringLiteral("Не удалось загрузить аналитику: ") + error;
}
QString AppLocalizationsRu::analyticsMetricTotalQueries() const { return QStringLiteral("Всего запросов"); }
QString AppLocalizationsRu::analyticsMetricSuccessRate() const { return QStringLiteral("Доля успешных"); }
QString AppLocalizationsRu::analyticsMetricAvgResponseTime() const {
  return QStringLiteral("Среднее время ответа");
}
QString AppLocalizationsRu::analyticsMetricFailedQueries() const {
  return QStringLiteral("Неудачные запросы");
}
QString AppLocalizationsRu::analyticsUsageOverTime() const {
  return QStringLiteral("Использование по времени");
}
QString AppLocalizationsRu::analyticsDailyUsageTrend() const { return QStringLiteral("Ежедневная динамика"); }
QString AppLocalizationsRu::analyticsNoTrendDataForPeriod() const {
  return QStringLiteral("Нет данных о динамике за этот период.");
}
QString AppLocalizationsRu::analyticsHourlyUsagePattern() const {
  return QStringLiteral("Использование по часам");
}
QString AppLocalizationsRu::analyticsHotkeyPerformance() const {
  return QStringLiteral("Эффективность горячих клавиш");
}
QString AppLocalizationsRu::analyticsTopHotkeys() const {
  return QStringLiteral("Популярные горячие клавиши");
}
QString AppLocalizationsRu::analyticsUsesSuffix() const { return QStringLiteral("исп."); }
QString AppLocalizationsRu::analyticsNoActivityForPeriod() const {
  return QStringLiteral("За этот период активности пока нет.");
}
QString AppLocalizationsRu::analyticsDefaultLabel() const { return QStringLiteral("Стандартная"); }
QString AppLocalizationsRu::analyticsCustomLabel() const { return QStringLiteral("Пользовательская"); }
QString AppLocalizationsRu::analyticsDetailedStatistics() const {
  return QStringLiteral("Подробная статистика");
}
QString AppLocalizationsRu::analyticsColumnHotkey() const { return QStringLiteral("Горячая клавиша"); }
QString AppLocalizationsRu::analyticsColumnUsage() const { return QStringLiteral("Использование"); }
QString AppLocalizationsRu::analyticsColumnSuccessRate() const { return QStringLiteral("Доля успешных"); }
QString AppLocalizationsRu::analyticsColumnAvgTime() const { return QStringLiteral("Среднее время"); }
QString AppLocalizationsRu::analyticsNoHotkeyUsageForPeriod() const {
  return QStringLiteral("Нет данных об использовании горячих клавиш за этот период.");
}
QString AppLocalizationsRu::analyticsRecentActivity() const { return QStringLiteral("Недавняя активность"); }
QString AppLocalizationsRu::analyticsViewAllActivity() const { return QStringLiteral("Вся активность"); }
QString AppLocalizationsRu::analyticsNoRecentActivity() const {
  return QStringLiteral("Недавней активности пока нет.");
}
QString AppLocalizationsRu::analyticsUsedTransformation(const QString& name) const {
  return QStringLiteral("Использовано \"") + name + QStringLiteral("\"");
}
QString AppLocalizationsRu::analyticsUnknownTime() const { return QStringLiteral("Время неизвестно"); }
QString AppLocalizationsRu::analyticsHistoryTitle() const { return QStringLiteral("History"); }
QString AppLocalizationsRu::analyticsHistoryRequest() const { return QStringLiteral("Request"); }
QString AppLocalizationsRu::analyticsHistoryResponse() const { return QStringLiteral("Response"); }
QString AppLocalizationsRu::analyticsHistoryCopyRequest() const { return QStringLiteral("Copy request"); }
QString AppLocalizationsRu::analyticsHistoryCopyResponse() const { return QStringLiteral("Copy response"); }
QString AppLocalizationsRu::analyticsHistoryCopiedToClipboard() const {
  return QStringLiteral("Copied to clipboard");
}
QString AppLocalizationsRu::analyticsWeeklyComparison() const {
  return QStringLiteral("Сравнение по неделям");
}
QString AppLocalizationsRu::analyticsThisPeriod() const { return QStringLiteral("Текущий период"); }
QString AppLocalizationsRu::analyticsPreviousPeriod() const { return QStringLiteral("Предыдущий период"); }
QString AppLocalizationsRu::analyticsTotalCount(int count) const {
  return QString::number(count) + QStringLiteral(" всего");
}
QString AppLocalizationsRu::analyticsBestDay() const { return QStringLiteral("Лучший день"); }
QString AppLocalizationsRu::analyticsMostUsed() const { return QStringLiteral("Чаще всего"); }
QString AppLocalizationsRu::analyticsUsesCount(int count) const {
  return QString::number(count) + QStringLiteral(" исп.");
}
QString AppLocalizationsRu::analyticsNoData() const { return QStringLiteral("Нет данных"); }
QString AppLocalizationsRu::analyticsNotAvailable() const { return QStringLiteral("Н/Д"); }
QString AppLocalizationsRu::analyticsProductivityMetrics() const {
  return QStringLiteral("Показатели продуктивности");
}
QString AppLocalizationsRu::analyticsTotalTokens() const { return QStringLiteral("Всего токенов"); }
QString AppLocalizationsRu::analyticsForThisPeriod() const { return QStringLiteral("За этот период"); }
QString AppLocalizationsRu::analyticsTotalCost() const { return QStringLiteral("Общая стоимость"); }
QString AppLocalizationsRu::analyticsEstimatedSpend() const { return QStringLiteral("Примерные расходы"); }
QString AppLocalizationsRu::analyticsAvgResponse() const { return QStringLiteral("Средний ответ"); }
QString AppLocalizationsRu::analyticsSuccessfulQueries() const { return QStringLiteral("Успешные запросы"); }
QString AppLocalizationsRu::analyticsQueriesPerDay() const { return QStringLiteral("Запросов/день"); }
QString AppLocalizationsRu::analyticsAverage() const { return QStringLiteral("В среднем"); }
QString AppLocalizationsRu::analyticsAiGeneratedInsights() const {
  return QStringLiteral("Выводы, созданные ИИ");
}
QString AppLocalizationsRu::analyticsPeakUsageTime() const { return QStringLiteral("Пиковое время"); }
QString AppLocalizationsRu::analyticsPeakUsageTimeDesc(const QString& hour) const {
  return QStringLiteral("Наибольшая активность около ") + hour + QStringLiteral(".");
}
QString AppLocalizationsRu::analyticsFavoriteFeature() const { return QStringLiteral("Любимая функция"); }
QString AppLocalizationsRu::analyticsFavoriteFeatureDesc(const QString& name) const {
  return QStringLiteral("\"") + name + QStringLiteral("\" — ваша самая используемая трансформация.");
}
QString AppLocalizationsRu::analyticsCurrentSuccessRateDesc(const QString& rate) const {
  return QStringLiteral("Текущая доля успешных запросов: ") + rate + QStringLiteral("%.");
}
QString AppLocalizationsRu::analyticsResponseTime() const { return QStringLiteral("Время ответа"); }
QString AppLocalizationsRu::analyticsAverageResponseTimeDesc(const QString& time) const {
  return QStringLiteral("Среднее время ответа: ") + time + QStringLiteral(".");
}
QString AppLocalizationsRu::analyticsNoInsightsForPeriod() const {
  return QStringLiteral("За этот период выводов пока нет.");
}
QString AppLocalizationsRu::analyticsRecommendations() const { return QStringLiteral("Рекомендации"); }
QString AppLocalizationsRu::analyticsRecommendationImproveSuccessRateTitle() const {
  return QStringLiteral("Повысить долю успешных");
}
QString AppLocalizationsRu::analyticsRecommendationImproveSuccessRateDesc() const {
  return QStringLiteral("Для большей надёжности используйте более короткие тексты или более точные промпты.");
}
QString AppLocalizationsRu::analyticsRecommendationViewTips() const { return QStringLiteral("Советы"); }
QString AppLocalizationsRu::analyticsRecommendationReduceResponseTimeTitle() const {
  return QStringLiteral("Сократить время ответа");
}
QString AppLocalizationsRu::analyticsRecommendationReduceResponseTimeDesc() const {
  return QStringLiteral("Небольшие тексты обрабатываются быстрее.");
}
QString AppLocalizationsRu::analyticsRecommendationLearnMore() const { return QStringLiteral("Подробнее"); }
QString AppLocalizationsRu::analyticsRecommendationKeepItUpTitle() const {
  return QStringLiteral("Так держать");
}
QString AppLocalizationsRu::analyticsRecommendationKeepItUpDesc() const {
  return QStringLiteral("Всё в порядке. Попробуйте пользовательские горячие клавиши, чтобы работать ещё эффективнее.");
}
QString AppLocalizationsRu::analyticsRecommendationCreateHotkey() const {
  return QStringLiteral("Создать горячую клавишу");
}
QString AppLocalizationsRu::analyticsActionNotAvailable() const {
  return QStringLiteral("Действие недоступно");
}
QString AppLocalizationsRu::analyticsImproveSuccessRateDialogTitle() const {
  return QStringLiteral("Повысить долю успешных");
}
QString AppLocalizationsRu::analyticsImproveSuccessRateDialogIntro() const {
  return QStringLiteral("Попробуйте эти быстрые изменения:");
}
QString AppLocalizationsRu::analyticsImproveSuccessRateTip1() const {
  return QStringLiteral("1. Ограничьте ввод 1-2 короткими абзацами.");
}
QString AppLocalizationsRu::analyticsImproveSuccessRateTip2() const {
  return QStringLiteral("2. Укажите нужный формат (список, тон, длина).");
}
QString AppLocalizationsRu::analyticsImproveSuccessRateTip3(const QString& shortcut) const {
  return QStringLiteral("3. Используйте стандартные хоткеи, например ") + shortcut + QStringLiteral(", для чистого рерайта.");
}
QString AppLocalizationsRu::analyticsGotIt() const { return QStringLiteral("Понятно"); }
QString AppLocalizationsRu::analyticsReduceResponseTimeDialogTitle() const {
  return QStringLiteral("Сократить время ответа");
}
QString AppLocalizationsRu::analyticsReduceResponseTimeDialogIntro() const {
  return QStringLiteral("Быстрее всего обрабатываются небольшие тексты:");
}
QString AppLocalizationsRu::analyticsReduceResponseTimeTip1() const {
  return QStringLiteral("1. Сократите длинные цепочки писем или подписи перед преобразованием.");
}
QString AppLocalizationsRu::analyticsReduceResponseTimeTip2() const {
  return QStringLiteral("2. Разбейте большие тексты на небольшие части.");
}
QString AppLocalizationsRu::analyticsReduceResponseTimeTip3() const {
  return QStringLiteral("3. Используйте \"Краткое изложение\" для длинных текстов, а затем доработайте результат.");
}
QString AppLocalizationsRu::analyticsClose() const { return QStringLiteral("Закрыть"); }
QString AppLocalizationsRu::analyticsCsvHeaderMetric() const { return QStringLiteral("Показатель"); }
QString AppLocalizationsRu::analyticsCsvHeaderValue() const { return QStringLiteral("Значение"); }
QString AppLocalizationsRu::analyticsCsvHeaderPeriod() const { return QStringLiteral("Период"); }
QString AppLocalizationsRu::analyticsCsvTopTransformations() const {
  return QStringLiteral("Популярные горячие клавиши");
}
QString AppLocalizationsRu::analyticsCopiedCsv() const {
  return QStringLiteral("Данные аналитики скопированы в буфер обмена в формате CSV");
}
QString AppLocalizationsRu::analyticsExportFailed(const QString& error) const {
  return QStringLiteral("Не удалось экспортировать аналитику: ") + error;
}
QString AppLocalizationsRu::languageTitle() const { return QStringLiteral("Язык"); }
QString AppLocalizationsRu::languageSystem() const { return QStringLiteral("Системный по умолчанию"); }
QString AppLocalizationsRu::languageEnglish() const { return QStringLiteral("Английский"); }
QString AppLocalizationsRu::languageFrench() const { return QStringLiteral("Французский"); }
QString AppLocalizationsRu::languageArabic() const { return QStringLiteral("Арабский"); }
QString AppLocalizationsRu::languageSpanish() const { return QStringLiteral("Испанский"); }
QString AppLocalizationsRu::languageGerman() const { return QStringLiteral("Немецкий"); }
QString AppLocalizationsRu::languageRussian() const { return QStringLiteral("Русский"); }
QString AppLocalizationsRu::languageChinese() const { return QStringLiteral("Китайский"); }
QString AppLocalizationsRu::languageJapanese() const { return QStringLiteral("Японский"); }
QString AppLocalizationsRu::helpQuickStartTitle() const { return QStringLiteral("Быстрый старт"); }
QString AppLocalizationsRu::helpQuickStartLine1() const {
  return QStringLiteral("Выделите текст в любом приложении");
}
QString AppLocalizationsRu::helpQuickStartLine2() const {
  return QStringLiteral("Нажмите одну из горячих клавиш, показанных на главном экране");
}
QString AppLocalizationsRu::helpQuickStartLine3() const { return QStringLiteral("Дождитесь вставки ответа"); }
QString AppLocalizationsRu::helpTroubleshootingTitle() const {
  return QStringLiteral("Устранение неполадок");
}
QString AppLocalizationsRu::helpTroubleshootingLine1() const {
  return QStringLiteral("Если горячие клавиши не работают, запустите приложение от имени администратора");
}
QString AppLocalizationsRu::helpTroubleshootingLine2() const {
  return QStringLiteral("Некоторые приложения блокируют регистрацию горячих клавиш");
}
QString AppLocalizationsRu::helpTroubleshootingLine3() const {
  return QStringLiteral("Проверьте разрешения и состояние в настройках запуска");
}

}  // namespace scrivo
