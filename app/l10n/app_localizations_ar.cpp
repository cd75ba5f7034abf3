#include "l10n/app_localizations_ar.h"

namespace scrivo {

QString AppLocalizationsAr::appName() const { return QStringLiteral("Scrivo"); }
QString AppLocalizationsAr::appDescription() const {
  return QStringLiteral("أداة تحويل نص بالذكاء الاصطناعي");
}
QString AppLocalizationsAr::trayRewrite() const { return QStringLiteral("إعادة كتابة النص"); }
QString AppLocalizationsAr::trayReply() const { return QStringLiteral("رد بالبريد"); }
QString AppLocalizationsAr::trayReplyNegative() const { return QStringLiteral("رد بريد - سلبي"); }
QString AppLocalizationsAr::traySummarize() const { return QStringLiteral("تلخيص"); }
QString AppLocalizationsAr::trayExplain() const { return QStringLiteral("شرح بسيط"); }
QString AppLocalizationsAr::traySettings() const { return QStringLiteral("الإعدادات..."); }
QString AppLocalizationsAr::traySignOut() const { return QStringLiteral("تسجيل الخروج"); }
QString AppLocalizationsAr::trayQuit() const { return QStringLiteral("خروج"); }
QString AppLocalizationsAr::welcomeUser(const QString& name) const {
  return QStringLiteral("مرحباً، ") + name + QStringLiteral("!");
}
QString AppLocalizationsAr::user() const { return QStringLiteral("مستخدم"); }
QString AppLocalizationsAr::titleBarSettingsTooltip() const { return QStringLiteral("الإعدادات"); }
QString AppLocalizationsAr::titleBarSignOutTooltip() const { return QStringLiteral("تسجيل الخروج"); }
QString AppLocalizationsAr::quickActions() const { return QStringLiteral("إجراءات سريعة"); }
QString AppLocalizationsAr::openSettings() const { return QStringLiteral("فتح الإعدادات"); }
QString AppLocalizationsAr::retryHotkeyRegistration() const {
  return QStringLiteral("إعادة محاولة تسجيل الاختصارات");
}
QString AppLocalizationsAr::hotkeyRewriteText() const { return QStringLiteral("إعادة كتابة النص"); }
QString AppLocalizationsAr::hotkeyRewriteTextDesc() const {
  return QStringLiteral("تحسين تنسيق النص ووضوحه");
}
QString AppLocalizationsAr::hotkeyEmailReply() const { return QStringLiteral("رد بالبريد"); }
QString AppLocalizationsAr::hotkeyEmailReplyDesc() const {
  return QStringLiteral("إنشاء ردود احترافية على رسائل البريد");
}
QString AppLocalizationsAr::hotkeyEmailReplyNegative() const { return QStringLiteral("رد بالبريد (سلبي)"); }
QString AppLocalizationsAr::hotkeyEmailReplyNegativeDesc() const {
  return QStringLiteral("إرسال رد بريد حازم وناقد");
}
QString AppLocalizationsAr::hotkeySummarize() const { return QStringLiteral("تلخيص"); }
QString AppLocalizationsAr::hotkeySummarizeDesc() const {
  return QStringLiteral("إنشاء ملخصات موجزة في نقاط");
}
QString AppLocalizationsAr::hotkeyExplainSimply() const { return QStringLiteral("شرح بسيط"); }
QString AppLocalizationsAr::hotkeyExplainSimplyDesc() const {
  return QStringLiteral("تبسيط المفاهيم المعقدة");
}
QString AppLocalizationsAr::customHotkeysYourSectionTitle() const {
  return QStringLiteral("Your Custom Hotkeys");
}
QString AppLocalizationsAr::hotkeyConflictMessage(const QString& shortcut) const {
  return QStringLiteral("الاختصار ") + shortcut + QStringLiteral(" مستخدم بالفعل من قِبل macOS أو تطبيق آخر. اختر اختصاراً مختلفاً أو عطّل الاختصار الحالي.");
}
QString AppLocalizationsAr::hotkeyConflictStatus(const QString& shortcut) const {
  return QStringLiteral("تعارض اختصار: ") + shortcut;
}
QString AppLocalizationsAr::statusInitializing() const { return QStringLiteral("جاري التهيئة..."); }
QString AppLocalizationsAr::statusPleaseSignIn() const {
  return QStringLiteral("يرجى تسجيل الدخول لاستخدام Scrivo");
}
QString AppLocalizationsAr::statusGlobalHotkeysActive() const { return QStringLiteral("اختصارات عامة نشطة"); }
QString AppLocalizationsAr::statusServiceNotAvailable() const {
  return QStringLiteral("الخدمة غير متاحة - قد لا تعمل الاختصارات");
}
QString AppLocalizationsAr::statusHotkeysNotRegistered() const {
  return QStringLiteral("الاختصارات غير مسجلة - تحقق من وحدة التحكم");
}
QString AppLocalizationsAr::statusCustomHotkeysRegistered(int count) const {
  return QStringLiteral("تم تسجيل ") + QString::number(count) + QStringLiteral(" اختصاراً مخصصاً");
}
QString AppLocalizationsAr::statusNoActiveCustomHotkeys() const {
  return QStringLiteral("لا توجد اختصارات مخصصة نشطة للتسجيل");
}
QString AppLocalizationsAr::statusSignInToRegister() const {
  return QStringLiteral("سجّل الدخول لتسجيل الاختصارات المخصصة");
}
QString AppLocalizationsAr::statusProcessing() const { return QStringLiteral("جاري المعالجة..."); }
QString AppLocalizationsAr::statusDone() const {
  return QStringLiteral("تم! تمت معالجة الرد بالذكاء الاصطناعي بنجاح.");
}
QString AppLocalizationsAr::statusError() const { return QStringLiteral("خطأ"); }
QString AppLocalizationsAr::statusStarting() const { return QStringLiteral("بدء تحويل النص..."); }
QString AppLocalizationsAr::statusCopyingSelection() const { return QStringLiteral("جاري نسخ التحديد..."); }
QString AppLocalizationsAr::statusNoTextSelected() const {
  return QStringLiteral("لم يتم تحديد نص أو الحافظة فارغة");
}
QString AppLocalizationsAr::statusProcessingWithAI() const {
  return QStringLiteral("جاري المعالجة بالذكاء الاصطناعي...");
}
QString AppLocalizationsAr::statusTransformationFailed() const {
  return QStringLiteral("فشل تحويل الذكاء الاصطناعي");
}
QString AppLocalizationsAr::statusEmptyResponse() const {
  return QStringLiteral("أرجع خدمة الذكاء الاصطناعي رداً فارغاً");
}
QString AppLocalizationsAr::statusPastingResult() const { return QStringLiteral("جاري لصق النتيجة..."); }
QString AppLocalizationsAr::statusTransformationCompleted() const {
  return QStringLiteral("اكتمل تحويل النص بنجاح!");
}
QString AppLocalizationsAr::statusCustomHotkeyCompleted() const {
  return QStringLiteral("اكتمل الاختصار المخصص!");
}
QString AppLocalizationsAr::statusPasteFailedClipboard() const {
  return QStringLiteral("فشل اللصق التلقائي - النص في الحافظة، الصق يدوياً");
}
QString AppLocalizationsAr::statusTextSelectedChars(int count) const {
  return QStringLiteral("نص محدد: ") + QString::number(count) + QStringLiteral(" أحرف");
}
QString AppLocalizationsAr::statusResponseReceived(int count) const {
  return QStringLiteral("تم استلام رد الذكاء الاصطناعي: ") + QString::number(count) + QStringLiteral(" أحرف");
}
QString AppLocalizationsAr::closeConfirmTitle() const { return QStringLiteral("إغلاق Scrivo؟"); }
QString AppLocalizationsAr::closeConfirmMessage() const {
  return QStringLiteral("سيتم إنهاء التطبيق ولن يعمل في الخلفية بعد الآن. ستتوقف الاختصارات عن العمل حتى تشغّل Scrivo مرة أخرى. هل أنت متأكد؟");
}
QString AppLocalizationsAr::cancel() const { return QStringLiteral("إلغاء"); }
QString AppLocalizationsAr::closeTooltip() const { return QStringLiteral("إغلاق"); }
QString AppLocalizationsAr::signOutDialogTitle() const { return QStringLiteral("تسجيل الخروج"); }
QString AppLocalizationsAr::signOutDialogMessage() const {
  return QStringLiteral("هل أنت متأكد أنك تريد تسجيل الخروج؟");
}
QString AppLocalizationsAr::signOutDialogConfirm() const { return QStringLiteral("تسجيل الخروج"); }
QString AppLocalizationsAr::errorInputTooLong(int maxChars) const {
  return QStringLiteral("النص المدخل طويل جداً (الحد الأقصى ") + QString::number(maxChars) + QStringLiteral(" حرفاً).");
}
QString AppLocalizationsAr::settingsTitle() const { return QStringLiteral("الإعدادات"); }
QString AppLocalizationsAr::serverSideProcessing() const {
  return QStringLiteral("معالجة بالذكاء الاصطناعي على الخادم");
}
QString AppLocalizationsAr::sectionAccount() const { return QStringLiteral("الحساب"); }
QString AppLocalizationsAr::sectionFeatures() const { return QStringLiteral("الميزات"); }
QString AppLocalizationsAr::sectionSystem() const { return QStringLiteral("النظام"); }
QString AppLocalizationsAr::sectionHelp() const { return QStringLiteral("المساعدة"); }
QString AppLocalizationsAr::infoAccountEmail() const { return QStringLiteral("البريد الإلكتروني للحساب"); }
QString AppLocalizationsAr::tileUserManagement() const { return QStringLiteral("إدارة المستخدم"); }
QString AppLocalizationsAr::tileUserManagementSubtitle() const {
  return QStringLiteral("إدارة ملفك الشخصي وإعدادات الأمان والحساب");
}
QString AppLocalizationsAr::tileSignOut() const { return QStringLiteral("تسجيل الخروج"); }
QString AppLocalizationsAr::tileSignOutSubtitle() const { return QStringLiteral("تسجيل الخروج من حسابك"); }
QString AppLocalizationsAr::tileAnalyticsDashboard() const { return QStringLiteral("لوحة التحليلات"); }
QString AppLocalizationsAr::tileAnalyticsDashboardSubtitle() const {
  return QStringLiteral("عرض إحصاءات الاستخدام وأداء الاختصارات");
}
QString AppLocalizationsAr::tileSoundSettings() const { return QStringLiteral("إعدادات الصوت"); }
QString AppLocalizationsAr::tileSoundSettingsSubtitle() const {
  return QStringLiteral("إعداد أصوات الإشعارات والملفات المرفوعة");
}
QString AppLocalizationsAr::tileEmailReplyStyle() const { return QStringLiteral("أسلوب الرد على البريد"); }
QString AppLocalizationsAr::tileEmailReplyStyleSubtitle() const {
  return QStringLiteral("حدّد أسلوبك الافتراضي في كتابة الردود على البريد");
}
QString AppLocalizationsAr::tileThemeSettings() const { return QStringLiteral("إعدادات المظهر"); }
QString AppLocalizationsAr::tileThemeSettingsSubtitle() const {
  return QStringLiteral("اختر بين المظهر الفاتح أو الداكن أو مظهر النظام");
}
QString AppLocalizationsAr::tileStartupSettings() const { return QStringLiteral("إعدادات بدء التشغيل"); }
QString AppLocalizationsAr::tileStartupSettingsSubtitle() const {
  return QStringLiteral("إعداد التشغيل التلقائي وشريط النظام");
}
QString AppLocalizationsAr::tileCustomHotkeys() const { return QStringLiteral("اختصارات مخصصة"); }
QString AppLocalizationsAr::tileCustomHotkeysSubtitle() const {
  return QStringLiteral("إنشاء تركيبات اختصارات مخصصة وإدارتها");
}
QString AppLocalizationsAr::tileReportAiContent() const {
  return QStringLiteral("الإبلاغ عن محتوى الذكاء الاصطناعي");
}
QString AppLocalizationsAr::tileReportAiContentSubtitle() const {
  return QStringLiteral("الإبلاغ عن مخرجات غير لائقة من الذكاء الاصطناعي");
}
QString AppLocalizationsAr::macOSAutomaticPasteSettingsTitle() const {
  return QStringLiteral("اللصق التلقائي على macOS");
}
QString AppLocalizationsAr::macOSAutomaticPasteSettingsSubtitle() const {
  return QStringLiteral("السماح لـ Scrivo بالنسخ واللصق مباشرةً في التطبيقات الأخرى");
}
QString AppLocalizationsAr::macOSAutomaticPastePermissionAccessibility() const {
  return QStringLiteral("إمكانية الوصول");
}
QString AppLocalizationsAr::macOSAutomaticPastePermissionInputMonitoring() const {
  return QStringLiteral("مراقبة الإدخال");
}
QString AppLocalizationsAr::macOSAutomaticPasteStatusGranted() const { return QStringLiteral("ممنوح"); }
QString AppLocalizationsAr::macOSAutomaticPasteStatusRequired() const { return QStringLiteral("مطلوب"); }
QString AppLocalizationsAr::macOSAutomaticPasteGuideTitle() const { return QStringLiteral("دليل الإعداد"); }
QString AppLocalizationsAr::macOSAutomaticPasteGuideIntro() const {
  return QStringLiteral("فعّل الإذنين لتطبيق Scrivo نفسه الذي تشغّله (وليس لنسخة قديمة في مجلد التنزيلات).");
}
QString AppLocalizationsAr::macOSAutomaticPasteGuideStep1() const {
  return QStringLiteral("إعدادات النظام ← الخصوصية والأمن ← إمكانية الوصول ← فعّل Scrivo.");
}
QString AppLocalizationsAr::macOSAutomaticPasteGuideStep2() const {
  return QStringLiteral("إعدادات النظام ← الخصوصية والأمن ← مراقبة الإدخال ← فعّل Scrivo.");
}
QString AppLocalizationsAr::macOSAutomaticPasteGuideStep3() const {
  return QStringLiteral("اضغط على «عرض طلبات الأذونات» ووافق على جميع نوافذ macOS.");
}
QString AppLocalizationsAr::macOSAutomaticPasteGuideStep4() const {
  return QStringLiteral("فعّل هذا المفتاح، ثم أغلق Scrivo وأعد فتحه.");
}
QString AppLocalizationsAr::macOSAutomaticPasteRefreshStatus() const { return QStringLiteral("تحديث"); }
QString AppLocalizationsAr::macOSAutomaticPasteOpenAccessibility() const {
  return QStringLiteral("فتح إمكانية الوصول");
}
QString AppLocalizationsAr::macOSAutomaticPasteOpenInputMonitoring() const {
  return QStringLiteral("فتح مراقبة الإدخال");
}
QString AppLocalizationsAr::macOSAutomaticPasteRequestPermissions() const {
  return QStringLiteral("عرض طلبات الأذونات");
}
QString AppLocalizationsAr::macOSAutomaticPasteDialogTitle() const {
  return QStringLiteral("تفعيل اللصق التلقائي؟");
}
QString AppLocalizationsAr::macOSAutomaticPasteDialogMessage() const {
  return QStringLiteral("يحتاج Scrivo إلى إذني إمكانية الوصول ومراقبة الإدخال لنسخ النص المحدد ولصق نتائج الذكاء الاصطناعي في التطبيقات الأخرى. اتبع الخطوات أدناه ووافق على طلبي الإذن في macOS.");
}
QString AppLocalizationsAr::macOSAutomaticPasteDialogNotNow() const { return QStringLiteral("ليس الآن"); }
QString AppLocalizationsAr::macOSAutomaticPasteDialogGrant() const { return QStringLiteral("منح الإذن"); }
QString AppLocalizationsAr::macOSAutomaticPasteEnableWhenReady() const {
  return QStringLiteral("تفعيل اللصق التلقائي");
}
QString AppLocalizationsAr::macOSAutomaticPasteSettingsGrantHint() const {
  return QStringLiteral("امنح Scrivo إذني إمكانية الوصول ومراقبة الإدخال في إعدادات macOS، ثم عُد إلى هنا.");
}
QString AppLocalizationsAr::macOSAutomaticPasteNotReadyHint() const {
  return QStringLiteral("فعّل إمكانية الوصول ومراقبة الإدخال لتطبيق Scrivo الذي تشغّله، ثم حاول مرة أخرى.");
}
QString AppLocalizationsAr::reportAiDialogTitle() const {
  return QStringLiteral("الإبلاغ عن محتوى الذكاء الاصطناعي");
}
QString AppLocalizationsAr::reportAiDialogCategoryLabel() const { return QStringLiteral("الفئة"); }
QString AppLocalizationsAr::reportAiCategoryHarmful() const { return QStringLiteral("ضار أو غير آمن"); }
QString AppLocalizationsAr::reportAiCategoryOffensive() const {
  return QStringLiteral("مسيء أو يحض على الكراهية");
}
QString AppLocalizationsAr::reportAiCategorySexual() const { return QStringLiteral("محتوى جنسي"); }
QString AppLocalizationsAr::reportAiCategoryIllegal() const { return QStringLiteral("نشاط غير قانوني"); }
QString AppLocalizationsAr::reportAiCategoryMisleading() const { return QStringLiteral("معلومات مضللة"); }
QString AppLocalizationsAr::reportAiCategoryPrivacy() const { return QStringLiteral("مشكلة في الخصوصية"); }
QString AppLocalizationsAr::reportAiCategoryOther() const { return QStringLiteral("أخرى"); }
QString AppLocalizationsAr::reportAiDialogContentLabel() const { return QStringLiteral("المحتوى المُنشأ"); }
QString AppLocalizationsAr::reportAiDialogContentHint() const {
  return QStringLiteral("الصق النص الذي أنشأه الذكاء الاصطناعي وتريد الإبلاغ عنه");
}
QString AppLocalizationsAr::reportAiDialogDescriptionLabel() const { return QStringLiteral("ماذا حدث؟"); }
QString AppLocalizationsAr::reportAiDialogDescriptionHint() const {
  return QStringLiteral("صِف سبب كون هذه المخرجات غير لائقة");
}
QString AppLocalizationsAr::reportAiDialogSubmit() const { return QStringLiteral("إرسال البلاغ"); }
QString AppLocalizationsAr::reportAiDialogSubmitting() const { return QStringLiteral("جارٍ الإرسال..."); }
QString AppLocalizationsAr::reportAiDialogValidation() const {
  return QStringLiteral("أضف المحتوى المُنشأ أو صِف ما حدث.");
}
QString AppLocalizationsAr::reportAiSubmitted() const { return QStringLiteral("تم إرسال البلاغ للمراجعة."); }
QString AppLocalizationsAr::reportAiFailed() const {
  return QStringLiteral("تعذر إرسال البلاغ. يرجى المحاولة مرة أخرى.");
}
QString AppLocalizationsAr::customHotkeysTooltipCreateNewHotkey() const {
  return QStringLiteral("Create New Hotkey");
}
QString AppLocalizationsAr::customHotkeysStatsTitle() const { return QStringLiteral("Hotkey Statistics"); }
QString AppLocalizationsAr::customHotkeysTooltipRefresh() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsAr::customHotkeysStatTotalCustom() const { return QStringLiteral("Total Custom"); }
QString AppLocalizationsAr::customHotkeysStatActive() const { return QStringLiteral("Active"); }
QString AppLocalizationsAr::customHotkeysStatInactive() const { return QStringLiteral("Inactive"); }
QString AppLocalizationsAr::customHotkeysStatDefault() const { return QStringLiteral("Default"); }
QString AppLocalizationsAr::customHotkeysDefaultSectionTitle() const {
  return QStringLiteral("Default Hotkeys");
}
QString AppLocalizationsAr::customHotkeysDefaultSectionSubtitle() const {
  return QStringLiteral("These are built-in hotkeys available to all users");
}
QString AppLocalizationsAr::customHotkeysCreateNew() const { return QStringLiteral("Create New"); }
QString AppLocalizationsAr::customHotkeysEmptyTitle() const {
  return QStringLiteral("No Custom Hotkeys Yet");
}
QString AppLocalizationsAr::customHotkeysEmptySubtitle() const {
  return QStringLiteral("Create your first custom hotkey to get started with personalized AI automation");
}
QString AppLocalizationsAr::customHotkeysEmptyCta() const {
  return QStringLiteral("Create Your First Hotkey");
}
QString AppLocalizationsAr::customHotkeysTooltipEdit() const { return QStringLiteral("Edit"); }
QString AppLocalizationsAr::customHotkeysTooltipDelete() const { return QStringLiteral("Delete"); }
QString AppLocalizationsAr::customHotkeysTooltipActivate() const { return QStringLiteral("Activate"); }
QString AppLocalizationsAr::customHotkeysTooltipDeactivate() const { return QStringLiteral("Deactivate"); }
QString AppLocalizationsAr::customHotkeysFieldKeyComboLabel() const {
  return QStringLiteral("Key Combination");
}
QString AppLocalizationsAr::customHotkeysFieldKeyComboHint() const {
  return QStringLiteral("Click record to capture keys...");
}
QString AppLocalizationsAr::customHotkeysKeyComboClear() const { return QStringLiteral("مسح"); }
QString AppLocalizationsAr::customHotkeysRecordStart() const { return QStringLiteral("Record"); }
QString AppLocalizationsAr::customHotkeysRecordStop() const { return QStringLiteral("Stop"); }
QString AppLocalizationsAr::customHotkeysRecordPrompt() const {
  return QStringLiteral("Press your desired key combination now...");
}
QString AppLocalizationsAr::customHotkeysFieldActionTypeLabel() const {
  return QStringLiteral("Action Type");
}
QString AppLocalizationsAr::customHotkeysActionTypeCustomPrompt() const {
  return QStringLiteral("Custom Prompt");
}
QString AppLocalizationsAr::customHotkeysActionTypeTransformText() const {
  return QStringLiteral("Transform Text");
}
QString AppLocalizationsAr::customHotkeysActionTypeGenerateText() const {
  return QStringLiteral("Generate Text");
}
QString AppLocalizationsAr::customHotkeysActionTypeTranslate() const { return QStringLiteral("Translate"); }
QString AppLocalizationsAr::customHotkeysFieldPromptTemplateLabel() const {
  return QStringLiteral("AI Prompt Template");
}
QString AppLocalizationsAr::customHotkeysFieldPromptTemplateHint(const QString& token) const {
  return QStringLiteral("Enter your AI prompt template here...\n\nExample: Translate to Spanish: ") + token;
}
QString AppLocalizationsAr::customHotkeysTemplateVariablesTitle() const {
  return QStringLiteral("Template Variables");
}
QString AppLocalizationsAr::customHotkeysTemplateVariablesBody(const QString& token) const {
  return QStringLiteral("• ") + token + QStringLiteral(" — Clipboard text (this is the only supported variable)");
}
QString AppLocalizationsAr::customHotkeysActionCreate() const { return QStringLiteral("Create"); }
QString AppLocalizationsAr::customHotkeysActionUpdate() const { return QStringLiteral("Update"); }
QString AppLocalizationsAr::customHotkeysErrorEnterName() const {
  return QStringLiteral("Please enter a hotkey name");
}
QString AppLocalizationsAr::customHotkeysErrorRecordKeyCombo() const {
  return QStringLiteral("Please record a key combination");
}
QString AppLocalizationsAr::customHotkeysErrorKeyComboIncomplete() const {
  return QStringLiteral("أضف حرفًا أو رقمًا أو مفتاح وظيفة مع المعدّلات (مثل Ctrl+Shift+T). لا يُقبل معدّل وحده (مثل Ctrl فقط).");
}
QString AppLocalizationsAr::customHotkeysErrorEnterPrompt() const {
  return QStringLiteral("Please enter an AI prompt template");
}
QString AppLocalizationsAr::customHotkeysErrorInvalidPlaceholder(const QVariant& found, const QString& token) const {
  return QStringLiteral("Invalid placeholder ") + textForm(found) + QStringLiteral(". Use only ") + token + QStringLiteral(" (clipboard text).");
}
QString AppLocalizationsAr::customHotkeysErrorMustIncludeDash(const QString& token) const {
  return QStringLiteral("Include ") + token + QStringLiteral(" in your prompt (clipboard text).");
}
QString AppLocalizationsAr::customHotkeysToastCreated() const {
  return QStringLiteral("Custom hotkey created successfully!");
}
QString AppLocalizationsAr::customHotkeysToastUpdated() const {
  return QStringLiteral("Custom hotkey updated successfully!");
}
QString AppLocalizationsAr::authSignInTitle() const { return QStringLiteral("تسجيل الدخول"); }
QString AppLocalizationsAr::authCompactAiWorkspace() const {
  return QStringLiteral("مساحة عمل ذكاء اصطناعي مدمجة");
}
QString AppLocalizationsAr::authWelcomeBack() const { return QStringLiteral("مرحباً بعودتك"); }
QString AppLocalizationsAr::authSignInSubtitle() const {
  return QStringLiteral("سجّل الدخول لمواصلة تحويل النص المحدد بتجربة سطح مكتب أسرع وأبسط.");
}
QString AppLocalizationsAr::authEmailLabel() const { return QStringLiteral("البريد الإلكتروني"); }
QString AppLocalizationsAr::authPasswordLabel() const { return QStringLiteral("كلمة المرور"); }
QString AppLocalizationsAr::authSignInButton() const { return QStringLiteral("تسجيل الدخول"); }
QString AppLocalizationsAr::authSigningIn() const { return QStringLiteral("جارٍ تسجيل الدخول..."); }
QString AppLocalizationsAr::authOrContinueWith() const { return QStringLiteral("أو تابع باستخدام"); }
QString AppLocalizationsAr::authSignInFeatureHint() const {
  return QStringLiteral("تتوافق الاختصارات العامة ومزامنة الحساب وإجراءات الذكاء الاصطناعي مع وضع المظهر الذي اخترته.");
}
QString AppLocalizationsAr::authNoAccountPrompt() const { return QStringLiteral("ليس لديك حساب؟ "); }
QString AppLocalizationsAr::authSignUpForFree() const { return QStringLiteral("أنشئ حساباً مجاناً"); }
QString AppLocalizationsAr::authServiceUnavailable() const {
  return QStringLiteral("خدمة المصادقة غير متاحة");
}
QString AppLocalizationsAr::authInvalidCredentials() const {
  return QStringLiteral("البريد الإلكتروني أو كلمة المرور غير صحيحة");
}
QString AppLocalizationsAr::authTwoFactorTokenMissing() const {
  return QStringLiteral("رمز المصادقة الثنائية مفقود. يرجى المحاولة مرة أخرى.");
}
QString AppLocalizationsAr::authSignInFailed(const QString& error) const {
  return QStringLiteral("فشل تسجيل الدخول: ") + error;
}
QString AppLocalizationsAr::authTwoFactorTitle() const { return QStringLiteral("المصادقة الثنائية"); }
QString AppLocalizationsAr::authInvalidTwoFactorCode() const {
  return QStringLiteral("رمز المصادقة الثنائية غير صالح");
}
QString AppLocalizationsAr::authSignUpTitle() const { return QStringLiteral("إنشاء حساب Scrivo"); }
QString AppLocalizationsAr::authJoinScrivo() const { return QStringLiteral("انضم إلى Scrivo"); }
QString AppLocalizationsAr::authPasswordRequirementsTitle() const {
  return QStringLiteral("متطلبات كلمة المرور");
}
QString AppLocalizationsAr::authPasswordRuleMinLength() const { return QStringLiteral("8 أحرف على الأقل"); }
QString AppLocalizationsAr::authPasswordRuleLetter() const {
  return QStringLiteral("حرف واحد على الأقل (A-Z)");
}
QString AppLocalizationsAr::authPasswordRuleNumber() const {
  return QStringLiteral("رقم واحد على الأقل (0-9)");
}
QString AppLocalizationsAr::authPasswordRuleSpecial() const {
  return QStringLiteral("رمز خاص واحد على الأقل (!@#...)");
}
QString AppLocalizationsAr::authPasswordComplexity(const QString& strength) const {
  return QStringLiteral("درجة التعقيد: ") + strength;
}
QString AppLocalizationsAr::authPasswordStrengthWeak() const { return QStringLiteral("ضعيفة"); }
QString AppLocalizationsAr::authPasswordStrengthFair() const { return QStringLiteral("مقبولة"); }
QString AppLocalizationsAr::authPasswordStrengthGood() const { return QStringLiteral("جيدة"); }
QString AppLocalizationsAr::authPasswordStrengthStrong() const { return QStringLiteral("قوية"); }
QString AppLocalizationsAr::authConfirmPasswordLabel() const { return QStringLiteral("تأكيد كلمة المرور"); }
QString AppLocalizationsAr::authCreateAccountButton() const { return QStringLiteral("إنشاء حساب"); }
QString AppLocalizationsAr::authCreatingAccount() const { return QStringLiteral("جارٍ إنشاء الحساب..."); }
QString AppLocalizationsAr::authOr() const { return QStringLiteral("أو"); }
QString AppLocalizationsAr::authAlreadyHaveAccount() const { return QStringLiteral("لديك حساب بالفعل؟ "); }
QString AppLocalizationsAr::authSignInLink() const { return QStringLiteral("سجّل الدخول"); }
QString AppLocalizationsAr::authEmailRequired() const { return QStringLiteral("البريد الإلكتروني مطلوب"); }
QString AppLocalizationsAr::authEmailInvalid() const {
  return QStringLiteral("يرجى إدخال بريد إلكتروني صالح");
}
QString AppLocalizationsAr::authPasswordRequired() const { return QStringLiteral("كلمة المرور مطلوبة"); }
QString AppLocalizationsAr::authPasswordMinLength() const {
  return QStringLiteral("يجب أن تتكون كلمة المرور من 8 أحرف على الأقل");
}
QString AppLocalizationsAr::authPasswordNeedsLetter() const {
  return QStringLiteral("يجب أن تحتوي كلمة المرور على حرف واحد على الأقل");
}
QString AppLocalizationsAr::authPasswordNeedsNumber() const {
  return QStringLiteral("يجب أن تحتوي كلمة المرور على رقم واحد على الأقل");
}
QString AppLocalizationsAr::authPasswordNeedsSpecial() const {
  return QStringLiteral("يجب أن تحتوي كلمة المرور على رمز خاص واحد على الأقل");
}
QString AppLocalizationsAr::authPasswordsDoNotMatch() const {
  return QStringLiteral("كلمتا المرور غير متطابقتين");
}
QString AppLocalizationsAr::authRequired() const { return QStringLiteral("مطلوب"); }
QString AppLocalizationsAr::authAccountCreationFailed() const {
  return QStringLiteral("فشل إنشاء الحساب. يرجى المحاولة مرة أخرى.");
}
QString AppLocalizationsAr::authSignUpFailed(const QString& error) const {
  return QStringLiteral("فشل التسجيل: ") + error;
}
QString AppLocalizationsAr::authContinueWithProvider(const QString& provider) const {
  return QStringLiteral("المتابعة باستخدام ") + provider;
}
QString AppLocalizationsAr::authContinueProviderShort(const QString& provider) const {
  return QStringLiteral("متابعة عبر ") + provider;
}
QString AppLocalizationsAr::authSignUpWithProvider(const QString& provider) const {
  return QStringLiteral("التسجيل باستخدام ") + provider;
}
QString AppLocalizationsAr::authSignUpProviderShort(const QString& provider) const {
  return QStringLiteral("تسجيل عبر ") + provider;
}
QString AppLocalizationsAr::authConnectingToProvider(const QString& provider) const {
  return QStringLiteral("جارٍ الاتصال بـ ") + provider + QStringLiteral("...");
}
QString AppLocalizationsAr::authConnecting() const { return QStringLiteral("جارٍ الاتصال..."); }
QString AppLocalizationsAr::authSocialLoginFailed(const QVariant& provider) const {
  return QStringLiteral("تعذر بدء تسجيل الدخول عبر ") + textForm(provider);
}
QString AppLocalizationsAr::authSocialLoginError(const QVariant& provider, const QString& error) const {
  return QStringLiteral("حدث خطأ أثناء تسجيل الدخول عبر ") + textForm(provider) + QStringLiteral(": ") + error;
}
QString AppLocalizationsAr::userMgmtProfileInformation() const {
  return QStringLiteral("معلومات الملف الشخصي");
}
QString AppLocalizationsAr::userMgmtYourProfile() const { return QStringLiteral("ملفك الشخصي"); }
QString AppLocalizationsAr::userMgmtFirstName() const { return QStringLiteral("الاسم الأول"); }
QString AppLocalizationsAr::userMgmtLastName() const { return QStringLiteral("اسم العائلة"); }
QString AppLocalizationsAr::userMgmtEmailAddress() const { return QStringLiteral("عنوان البريد الإلكتروني"); }
QString AppLocalizationsAr::userMgmtUpdateProfile() const { return QStringLiteral("تحديث الملف الشخصي"); }
QString AppLocalizationsAr::userMgmtChangePhoto() const { return QStringLiteral("تغيير الصورة"); }
QString AppLocalizationsAr::userMgmtProfileUpdatedSuccess() const {
  return QStringLiteral("تم تحديث الملف الشخصي بنجاح");
}
QString AppLocalizationsAr::userMgmtProfileUpdatedFailed() const {
  return QStringLiteral("فشل تحديث الملف الشخصي");
}
QString AppLocalizationsAr::userMgmtProfileUpdatedFailedWithError(const QString& error) const {
  return QStringLiteral("فشل تحديث الملف الشخصي: ") + error;
}
QString AppLocalizationsAr::userMgmtImageSizeLimit() const {
  return QStringLiteral("يرجى اختيار صورة أصغر من 2MB");
}
QString AppLocalizationsAr::userMgmtPhotoUpdatedSuccess() const {
  return QStringLiteral("تم تحديث صورة الملف الشخصي");
}
QString AppLocalizationsAr::userMgmtPhotoUpdatedFailed() const { return QStringLiteral("فشل تحديث الصورة"); }
QString AppLocalizationsAr::userMgmtImageSelectFailedWithError(const QString& error) const {
  return QStringLiteral("فشل اختيار الصورة: ") + error;
}
QString AppLocalizationsAr::userMgmtAccountInformation() const { return QStringLiteral("معلومات الحساب"); }
QString AppLocalizationsAr::userMgmtEmailNotVerifiedMessage() const {
  return QStringLiteral("بريدك الإلكتروني غير مُتحقق منه. تحقق منه الآن لتأمين حسابك.");
}
QString AppLocalizationsAr::userMgmtVerify() const { return QStringLiteral("تحقق"); }
QString AppLocalizationsAr::userMgmtResendCode() const { return QStringLiteral("إعادة إرسال الرمز"); }
QString AppLocalizationsAr::userMgmtVerificationCodeSent() const {
  return QStringLiteral("تم إرسال رمز التحقق.");
}
QString AppLocalizationsAr::userMgmtFailedResendVerificationCode() const {
  return QStringLiteral("فشلت إعادة إرسال رمز التحقق.");
}
QString AppLocalizationsAr::userMgmtUserId() const { return QStringLiteral("معرّف المستخدم"); }
QString AppLocalizationsAr::userMgmtEmailVerified() const { return QStringLiteral("تم التحقق من البريد"); }
QString AppLocalizationsAr::userMgmtYes() const { return QStringLiteral("نعم"); }
QString AppLocalizationsAr::userMgmtNo() const { return QStringLiteral("لا"); }
QString AppLocalizationsAr::userMgmtAccountCreated() const { return QStringLiteral("تاريخ إنشاء الحساب"); }
QString AppLocalizationsAr::userMgmtLastLogin() const { return QStringLiteral("آخر تسجيل دخول"); }
QString AppLocalizationsAr::userMgmtNotAvailable() const { return QStringLiteral("غير متاح"); }
QString AppLocalizationsAr::userMgmtSecuritySettings() const { return QStringLiteral("إعدادات الأمان"); }
QString AppLocalizationsAr::userMgmtCurrentPassword() const { return QStringLiteral("كلمة المرور الحالية"); }
QString AppLocalizationsAr::userMgmtNewPassword() const { return QStringLiteral("كلمة المرور الجديدة"); }
QString AppLocalizationsAr::userMgmtConfirmNewPassword() const {
  return QStringLiteral("تأكيد كلمة المرور الجديدة");
}
QString AppLocalizationsAr::userMgmtChangePassword() const { return QStringLiteral("تغيير كلمة المرور"); }
QString AppLocalizationsAr::userMgmtPasswordsDoNotMatch() const {
  return QStringLiteral("كلمتا المرور الجديدتان غير متطابقتين");
}
QString AppLocalizationsAr::userMgmtPasswordChangedSuccess() const {
  return QStringLiteral("تم تغيير كلمة المرور بنجاح");
}
QString AppLocalizationsAr::userMgmtPasswordChangedFailedWithError(const QString& error) const {
  return QStringLiteral("فشل تغيير كلمة المرور: ") + error;
}
QString AppLocalizationsAr::userMgmtEnable2fa() const { return QStringLiteral("تفعيل المصادقة الثنائية"); }
QString AppLocalizationsAr::userMgmtDisable2fa() const { return QStringLiteral("تعطيل المصادقة الثنائية"); }
QString AppLocalizationsAr::userMgmtScanQrCode() const {
  return QStringLiteral("امسح رمز QR هذا باستخدام تطبيق المصادقة:");
}
QString AppLocalizationsAr::userMgmtManualKey(const QString& key) const {
  return QStringLiteral("المفتاح اليدوي: ") + key;
}
QString AppLocalizationsAr::userMgmtEnter6DigitCode() const {
  return QStringLiteral("أدخل الرمز المكوّن من 6 أرقام");
}
QString AppLocalizationsAr::userMgmt2faEnabledSuccess() const {
  return QStringLiteral("تم تفعيل المصادقة الثنائية");
}
QString AppLocalizationsAr::userMgmt2faEnabledFailed() const {
  return QStringLiteral("فشل تفعيل المصادقة الثنائية");
}
QString AppLocalizationsAr::userMgmtInvalidSetupResponse() const {
  return QStringLiteral("استجابة إعداد غير صالحة");
}
QString AppLocalizationsAr::userMgmt2faSetupFailedWithError(const QString& error) const {
  return QStringLiteral("فشل بدء إعداد المصادقة الثنائية: ") + error;
}
QString AppLocalizationsAr::userMgmtCode6Digit() const { return QStringLiteral("رمز من 6 أرقام"); }
QString AppLocalizationsAr::userMgmtDisable() const { return QStringLiteral("تعطيل"); }
QString AppLocalizationsAr::userMgmt2faDisabledSuccess() const {
  return QStringLiteral("تم تعطيل المصادقة الثنائية");
}
QString AppLocalizationsAr::userMgmt2faDisabledFailed() const {
  return QStringLiteral("فشل تعطيل المصادقة الثنائية");
}
QString AppLocalizationsAr::userMgmtUsageStatistics() const { return QStringLiteral("إحصاءات الاستخدام"); }
QString AppLocalizationsAr::userMgmtCustomHotkeys() const { return QStringLiteral("اختصارات مخصصة"); }
QString AppLocalizationsAr::userMgmtAccountAge() const { return QStringLiteral("عمر الحساب"); }
QString AppLocalizationsAr::userMgmtDays(int count) const {
  return QString::number(count) + QStringLiteral(" يوم");
}
QString AppLocalizationsAr::userMgmtMonths(int count) const {
  return QString::number(count) + QStringLiteral(" شهر");
}
QString AppLocalizationsAr::userMgmtYears(int count) const {
  return QString::number(count) + QStringLiteral(" سنة");
}
QString AppLocalizationsAr::userMgmtViewDetailedAnalytics() const {
  return QStringLiteral("عرض التحليلات التفصيلية");
}
QString AppLocalizationsAr::userMgmtAccountActions() const { return QStringLiteral("إجراءات الحساب"); }
QString AppLocalizationsAr::userMgmtExportAccountData() const {
  return QStringLiteral("تصدير بيانات الحساب");
}
QString AppLocalizationsAr::userMgmtExportAccountDataSubtitle() const {
  return QStringLiteral("تنزيل بياناتك بتنسيق JSON");
}
QString AppLocalizationsAr::userMgmtAccountDataCopied() const {
  return QStringLiteral("تم نسخ بيانات الحساب إلى الحافظة");
}
QString AppLocalizationsAr::userMgmtExportDataFailedWithError(const QString& error) const {
  return QStringLiteral("فشل تصدير البيانات: ") + error;
}
QString AppLocalizationsAr::userMgmtContactSupport() const { return QStringLiteral("التواصل مع الدعم"); }
QString AppLocalizationsAr::userMgmtContactSupportSubtitle() const {
  return QStringLiteral("احصل على مساعدة بخصوص حسابك");
}
QString AppLocalizationsAr::userMgmtSupportEmailCopied(const QString& email) const {
  return QStringLiteral("تم نسخ بريد الدعم إلى الحافظة: ") + email;
}
QString AppLocalizationsAr::userMgmtDeleteAccount() const { return QStringLiteral("حذف الحساب"); }
QString AppLocalizationsAr::userMgmtDeleteAccountSubtitle() const {
  return QStringLiteral("حذف حسابك نهائياً");
}
QString AppLocalizationsAr::userMgmtDeleteAccountConfirmMessage() const {
  return QStringLiteral("هل أنت متأكد أنك تريد حذف حسابك نهائياً؟ لا يمكن التراجع عن هذا الإجراء.");
}
QString AppLocalizationsAr::userMgmtConfirmPassword() const { return QStringLiteral("أكّد كلمة المرور"); }
QString AppLocalizationsAr::userMgmtDeleteAccount2faCode() const {
  return QStringLiteral("رمز المصادقة الثنائية");
}
QString AppLocalizationsAr::userMgmtDelete() const { return QStringLiteral("حذف"); }
QString AppLocalizationsAr::userMgmtDeleteAccountSsoConfirmMessage(const QString& provider) const {
  return QStringLiteral("حفاظاً على أمانك، يجب أن تسجّل الدخول مرة أخرى باستخدام ") + provider + QStringLiteral(" لتأكيد حذف الحساب. لا يمكن التراجع عن هذا الإجراء.");
}
QString AppLocalizationsAr::userMgmtDeleteAccountSsoContinue(const QString& provider) const {
  return QStringLiteral("تسجيل الدخول باستخدام ") + provider;
}
QString AppLocalizationsAr::userMgmtAccountDeletedSuccess() const {
  return QStringLiteral("تم حذف الحساب بنجاح");
}
QString AppLocalizationsAr::userMgmtAccountDeletedFailed() const { return QStringLiteral("فشل حذف الحساب"); }
QString AppLocalizationsAr::userMgmtAccountDeletedFailedWithError(const QString& error) const {
  return QStringLiteral("فشل حذف الحساب: ") + error;
}
QString AppLocalizationsAr::userMgmtDeleteAccountSsoVerificationFailed() const {
  return QStringLiteral("فشل التحقق من الهوية. لم يتم حذف حسابك.");
}
QString AppLocalizationsAr::analyticsRefreshTooltip() const { return QStringLiteral("تحديث التحليلات"); }
QString AppLocalizationsAr::analyticsExportTooltip() const { return QStringLiteral("تصدير البيانات"); }
QString AppLocalizationsAr::analyticsTabOverview() const { return QStringLiteral("نظرة عامة"); }
QString AppLocalizationsAr::analyticsTabHotkeys() const { return QStringLiteral("الاختصارات"); }
QString AppLocalizationsAr::analyticsTabUsageTrends() const { return QStringLiteral("اتجاهات الاستخدام"); }
QString AppLocalizationsAr::analyticsTabInsights() const { return QStringLiteral("الرؤى"); }
QString AppLocalizationsAr::analyticsTimePeriodLabel() const { return QStringLiteral("الفترة الزمنية:"); }
QString AppLocalizationsAr::analyticsToday() const { return QStringLiteral("اليوم"); }
QString AppLocalizationsAr::analyticsLast7Days() const { return QStringLiteral("آخر 7 أيام"); }
QString AppLocalizationsAr::analyticsLast30Days() const { return QStringLiteral("آخر 30 يوماً"); }
QString AppLocalizationsAr::analyticsLast90Days() const { return QStringLiteral("آخر 90 يوماً"); }
QString AppLocalizationsAr::analyticsAllTime() const { return QStringLiteral("كل الأوقات"); }
QString AppLocalizationsAr::analyticsLoadFailed(const QString& error) const {
  return QStringLiteral("فشل تحميل التحليلات: ") + error;
}
QString AppLocalizationsAr::analyticsMetricTotalQueries() const { return QStringLiteral("إجمالي الطلبات"); }
QString AppLocalizationsAr::analyticsMetricSuccessRate() const { return QStringLiteral("معدل النجاح"); }
QString AppLocalizationsAr::analyticsMetricAvgResponseTime() const {
  return QStringLiteral("متوسط وقت الاستجابة");
}
QString AppLocalizationsAr::analyticsMetricFailedQueries() const { return QStringLiteral("الطلبات الفاشلة"); }
QString AppLocalizationsAr::analyticsUsageOverTime() const { return QStringLiteral("الاستخدام بمرور الوقت"); }
QString AppLocalizationsAr::analyticsDailyUsageTrend() const {
  return QStringLiteral("اتجاه الاستخدام اليومي");
}
QString AppLocalizationsAr::analyticsNoTrendDataForPeriod() const {
  return QStringLiteral("لا تتوفر بيانات اتجاه لهذه الفترة.");
}
QString AppLocalizationsAr::analyticsHourlyUsagePattern() const {
  return QStringLiteral("نمط الاستخدام حسب الساعة");
}
QString AppLocalizationsAr::analyticsHotkeyPerformance() const { return QStringLiteral("أداء الاختصارات"); }
QString AppLocalizationsAr::analyticsTopHotkeys() const {
  return QStringLiteral("الاختصارات الأكثر استخداماً");
}
QString AppLocalizationsAr::analyticsUsesSuffix() const { return QStringLiteral("استخدامات"); }
QString AppLocalizationsAr::analyticsNoActivityForPeriod() const {
  return QStringLiteral("لا يوجد نشاط بعد في هذه الفترة.");
}
QString AppLocalizationsAr::analyticsDefaultLabel() const { return QStringLiteral("افتراضي"); }
QString AppLocalizationsAr::analyticsCustomLabel() const { return QStringLiteral("مخصص"); }
QString AppLocalizationsAr::analyticsDetailedStatistics() const { return QStringLiteral("إحصاءات تفصيلية"); }
QString AppLocalizationsAr::analyticsColumnHotkey() const { return QStringLiteral("الاختصار"); }
QString AppLocalizationsAr::analyticsColumnUsage() const { return QStringLiteral("الاستخدام"); }
QString AppLocalizationsAr::analyticsColumnSuccessRate() const { return QStringLiteral("معدل النجاح"); }
QString AppLocalizationsAr::analyticsColumnAvgTime() const { return QStringLiteral("متوسط الوقت"); }
QString AppLocalizationsAr::analyticsNoHotkeyUsageForPeriod() const {
  return QStringLiteral("لا توجد بيانات استخدام للاختصارات في هذه الفترة.");
}
QString AppLocalizationsAr::analyticsRecentActivity() const { return QStringLiteral("النشاط الأخير"); }
QString AppLocalizationsAr::analyticsViewAllActivity() const { return QStringLiteral("عرض كل النشاط"); }
QString AppLocalizationsAr::analyticsNoRecentActivity() const {
  return QStringLiteral("لا يوجد نشاط حديث بعد.");
}
QString AppLocalizationsAr::analyticsUsedTransformation(const QString& name) const {
  return QStringLiteral("تم استخدام \"") + name + QStringLiteral("\"");
}
QString AppLocalizationsAr::analyticsUnknownTime() const { return QStringLiteral("وقت غير معروف"); }
QString AppLocalizationsAr::analyticsHistoryTitle() const { return QStringLiteral("History"); }
QString AppLocalizationsAr::analyticsHistoryRequest() const { return QStringLiteral("Request"); }
QString AppLocalizationsAr::analyticsHistoryResponse() const { return QStringLiteral("Response"); }
QString AppLocalizationsAr::analyticsHistoryCopyRequest() const { return QStringLiteral("Copy request"); }
QString AppLocalizationsAr::analyticsHistoryCopyResponse() const { return QStringLiteral("Copy response"); }
QString AppLocalizationsAr::analyticsHistoryCopiedToClipboard() const {
  return QStringLiteral("Copied to clipboard");
}
QString AppLocalizationsAr::analyticsWeeklyComparison() const { return QStringLiteral("المقارنة الأسبوعية"); }
QString AppLocalizationsAr::analyticsThisPeriod() const { return QStringLiteral("هذه الفترة"); }
QString AppLocalizationsAr::analyticsPreviousPeriod() const { return QStringLiteral("الفترة السابقة"); }
QString AppLocalizationsAr::analyticsTotalCount(int count) const {
  return QStringLiteral("الإجمالي ") + QString::number(count);
}
QString AppLocalizationsAr::analyticsBestDay() const { return QStringLiteral("أفضل يوم"); }
QString AppLocalizationsAr::analyticsMostUsed() const { return QStringLiteral("الأكثر استخداماً"); }
QString AppLocalizationsAr::analyticsUsesCount(int count) const {
  return QString::number(count) + QStringLiteral(" استخدامات");
}
QString AppLocalizationsAr::analyticsNoData() const { return QStringLiteral("لا توجد بيانات"); }
QString AppLocalizationsAr::analyticsNotAvailable() const { return QStringLiteral("غير متاح"); }
QString AppLocalizationsAr::analyticsProductivityMetrics() const {
  return QStringLiteral("مقاييس الإنتاجية");
}
QString AppLocalizationsAr::analyticsTotalTokens() const { return QStringLiteral("إجمالي الرموز"); }
QString AppLocalizationsAr::analyticsForThisPeriod() const { return QStringLiteral("لهذه الفترة"); }
QString AppLocalizationsAr::analyticsTotalCost() const { return QStringLiteral("التكلفة الإجمالية"); }
QString AppLocalizationsAr::analyticsEstimatedSpend() const { return QStringLiteral("الإنفاق التقديري"); }
QString AppLocalizationsAr::analyticsAvgResponse() const { return QStringLiteral("متوسط الاستجابة"); }
QString AppLocalizationsAr::analyticsSuccessfulQueries() const { return QStringLiteral("الطلبات الناجحة"); }
QString AppLocalizationsAr::analyticsQueriesPerDay() const { return QStringLiteral("الطلبات/اليوم"); }
QString AppLocalizationsAr::analyticsAverage() const { return QStringLiteral("المتوسط"); }
QString AppLocalizationsAr::analyticsAiGeneratedInsights() const {
  return QStringLiteral("رؤى من الذكاء الاصطناعي");
}
QString AppLocalizationsAr::analyticsPeakUsageTime() const { return QStringLiteral("وقت ذروة الاستخدام"); }
QString AppLocalizationsAr::analyticsPeakUsageTimeDesc(const QString& hour) const {
  return QStringLiteral("أعلى نشاط يكون تقريباً عند ") + hour + QStringLiteral(".");
}
QString AppLocalizationsAr::analyticsFavoriteFeature() const { return QStringLiteral("الميزة المفضلة"); }
QString AppLocalizationsAr::analyticsFavoriteFeatureDesc(const QString& name) const {
  return QStringLiteral("\"") + name + QStringLiteral("\" هي التحويل الأكثر استخداماً لديك.");
}
QString AppLocalizationsAr::analyticsCurrentSuccessRateDesc(const QString& rate) const {
  return QStringLiteral("معدل النجاح الحالي هو ") + rate + QStringLiteral("%.");
}
QString AppLocalizationsAr::analyticsResponseTime() const { return QStringLiteral("وقت الاستجابة"); }
QString AppLocalizationsAr::analyticsAverageResponseTimeDesc(const QString& time) const {
  return QStringLiteral("متوسط وقت الاستجابة هو ") + time + QStringLiteral(".");
}
QString AppLocalizationsAr::analyticsNoInsightsForPeriod() const {
  return QStringLiteral("لا توجد رؤى بعد لهذه الفترة.");
}
QString AppLocalizationsAr::analyticsRecommendations() const { return QStringLiteral("التوصيات"); }
QString AppLocalizationsAr::analyticsRecommendationImproveSuccessRateTitle() const {
  return QStringLiteral("تحسين معدل النجاح");
}
QString AppLocalizationsAr::analyticsRecommendationImproveSuccessRateDesc() const {
  return QStringLiteral("جرّب مدخلات أقصر أو تعليمات أوضح للحصول على نتائج أكثر موثوقية.");
}
QString AppLocalizationsAr::analyticsRecommendationViewTips() const { return QStringLiteral("عرض النصائح"); }
QString AppLocalizationsAr::analyticsRecommendationReduceResponseTimeTitle() const {
  return QStringLiteral("تقليل وقت الاستجابة");
}
QString AppLocalizationsAr::analyticsRecommendationReduceResponseTimeDesc() const {
  return QStringLiteral("استخدم مدخلات أصغر لتقليل وقت المعالجة.");
}
QString AppLocalizationsAr::analyticsRecommendationLearnMore() const { return QStringLiteral("اعرف المزيد"); }
QString AppLocalizationsAr::analyticsRecommendationKeepItUpTitle() const {
  return QStringLiteral("واصل هكذا");
}
QString AppLocalizationsAr::analyticsRecommendationKeepItUpDesc() const {
  return QStringLiteral("استخدامك جيد. استكشف الاختصارات المخصصة لمزيد من الكفاءة.");
}
QString AppLocalizationsAr::analyticsRecommendationCreateHotkey() const {
  return QStringLiteral("إنشاء اختصار");
}
QString AppLocalizationsAr::analyticsActionNotAvailable() const { return QStringLiteral("الإجراء غير متاح"); }
QString AppLocalizationsAr::analyticsImproveSuccessRateDialogTitle() const {
  return QStringLiteral("تحسين معدل النجاح");
}
QString AppLocalizationsAr::analyticsImproveSuccessRateDialogIntro() const {
  return QStringLiteral("جرّب هذه التعديلات السريعة:");
}
QString AppLocalizationsAr::analyticsImproveSuccessRateTip1() const {
  return QStringLiteral("1. اجعل المدخلات في حدود 1-2 فقرة قصيرة.");
}
QString AppLocalizationsAr::analyticsImproveSuccessRateTip2() const {
  return QStringLiteral("2. حدّد التنسيق المطلوب (قائمة نقطية، النبرة، الطول).");
}
QString AppLocalizationsAr::analyticsImproveSuccessRateTip3(const QString& shortcut) const {
  return QStringLiteral("3. استخدم الاختصارات الافتراضية مثل ") + shortcut + QStringLiteral(" لإعادة كتابة نظيفة.");
}
QString AppLocalizationsAr::analyticsGotIt() const { return QStringLiteral("حسناً"); }
QString AppLocalizationsAr::analyticsReduceResponseTimeDialogTitle() const {
  return QStringLiteral("تقليل وقت الاستجابة");
}
QString AppLocalizationsAr::analyticsReduceResponseTimeDialogIntro() const {
  return QStringLiteral("تأتي الاستجابات الأسرع عادةً من المدخلات الأصغر:");
}
QString AppLocalizationsAr::analyticsReduceResponseTimeTip1() const {
  return QStringLiteral("1. اختصر سلاسل الرسائل الطويلة أو التواقيع قبل تشغيل التحويل.");
}
QString AppLocalizationsAr::analyticsReduceResponseTimeTip2() const {
  return QStringLiteral("2. قسّم النصوص الكبيرة إلى أجزاء أصغر.");
}
QString AppLocalizationsAr::analyticsReduceResponseTimeTip3() const {
  return QStringLiteral("3. استخدم \"تلخيص\" للمحتوى الطويل، ثم حسّن النتيجة.");
}
QString AppLocalizationsAr::analyticsClose() const { return QStringLiteral("إغلاق"); }
QString AppLocalizationsAr::analyticsCsvHeaderMetric() const { return QStringLiteral("المقياس"); }
QString AppLocalizationsAr::analyticsCsvHeaderValue() const { return QStringLiteral("القيمة"); }
QString AppLocalizationsAr::analyticsCsvHeaderPeriod() const { return QStringLiteral("الفترة"); }
QString AppLocalizationsAr::analyticsCsvTopTransformations() const {
  return QStringLiteral("الاختصارات الأكثر استخداماً");
}
QString AppLocalizationsAr::analyticsCopiedCsv() const {
  return QStringLiteral("تم نسخ بيانات التحليلات إلى الحافظة بتنسيق CSV");
}
QString AppLocalizationsAr::analyticsExportFailed(const QString& error) const {
  return QStringLiteral("فشل تصدير التحليلات: ") + error;
}
QString AppLocalizationsAr::languageTitle() const { return QStringLiteral("اللغة"); }
QString AppLocalizationsAr::languageSystem() const { return QStringLiteral("افتراضي النظام"); }
QString AppLocalizationsAr::languageEnglish() const { return QStringLiteral("الإنجليزية"); }
QString AppLocalizationsAr::languageFrench() const { return QStringLiteral("الفرنسية"); }
QString AppLocalizationsAr::languageArabic() const { return QStringLiteral("العربية"); }
QString AppLocalizationsAr::languageSpanish() const { return QStringLiteral("الإسبانية"); }
QString AppLocalizationsAr::languageGerman() const { return QStringLiteral("الألمانية"); }
QString AppLocalizationsAr::languageRussian() const { return QStringLiteral("الروسية"); }
QString AppLocalizationsAr::languageChinese() const { return QStringLiteral("الصينية"); }
QString AppLocalizationsAr::languageJapanese() const { return QStringLiteral("اليابانية"); }
QString AppLocalizationsAr::helpQuickStartTitle() const { return QStringLiteral("البدء السريع"); }
QString AppLocalizationsAr::helpQuickStartLine1() const { return QStringLiteral("حدّد نصاً في أي تطبيق"); }
QString AppLocalizationsAr::helpQuickStartLine2() const {
  return QStringLiteral("اضغط أحد الاختصارات المعروضة في الصفحة الرئيسية");
}
QString AppLocalizationsAr::helpQuickStartLine3() const { return QStringLiteral("انتظر حتى يتم لصق الرد"); }
QString AppLocalizationsAr::helpTroubleshootingTitle() const {
  return QStringLiteral("استكشاف الأخطاء وإصلاحها");
}
QString AppLocalizationsAr::helpTroubleshootingLine1() const {
  return QStringLiteral("إذا لم تعمل الاختصارات، فجرّب التشغيل كمسؤول");
}
QString AppLocalizationsAr::helpTroubleshootingLine2() const {
  return QStringLiteral("بعض التطبيقات تمنع تسجيل الاختصارات");
}
QString AppLocalizationsAr::helpTroubleshootingLine3() const {
  return QStringLiteral("تحقق من إعدادات بدء التشغيل للاطلاع على الأذونات والحالة");
}

}  // namespace scrivo
