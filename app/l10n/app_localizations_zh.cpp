#include "l10n/app_localizations_zh.h"

namespace scrivo {

QString AppLocalizationsZh::appName() const { return QStringLiteral("Scrivo"); }
QString AppLocalizationsZh::appDescription() const { return QStringLiteral("AI 文本转换工具"); }
QString AppLocalizationsZh::trayRewrite() const { return QStringLiteral("重写文本"); }
QString AppLocalizationsZh::trayReply() const { return QStringLiteral("邮件回复"); }
QString AppLocalizationsZh::trayReplyNegative() const { return QStringLiteral("邮件回复（否定）"); }
QString AppLocalizationsZh::traySummarize() const { return QStringLiteral("总结"); }
QString AppLocalizationsZh::trayExplain() const { return QStringLiteral("简单解释"); }
QString AppLocalizationsZh::traySettings() const { return QStringLiteral("设置..."); }
QString AppLocalizationsZh::traySignOut() const { return QStringLiteral("退出登录"); }
QString AppLocalizationsZh::trayQuit() const { return QStringLiteral("退出"); }
QString AppLocalizationsZh::welcomeUser(const QString& name) const {
  return QStringLiteral("欢迎，") + name + QStringLiteral("！");
}
QString AppLocalizationsZh::user() const { return QStringLiteral("用户"); }
QString AppLocalizationsZh::titleBarSettingsTooltip() const { return QStringLiteral("设置"); }
QString AppLocalizationsZh::titleBarSignOutTooltip() const { return QStringLiteral("退出登录"); }
QString AppLocalizationsZh::quickActions() const { return QStringLiteral("快捷操作"); }
QString AppLocalizationsZh::openSettings() const { return QStringLiteral("打开设置"); }
QString AppLocalizationsZh::retryHotkeyRegistration() const { return QStringLiteral("重试注册热键"); }
QString AppLocalizationsZh::hotkeyRewriteText() const { return QStringLiteral("重写文本"); }
QString AppLocalizationsZh::hotkeyRewriteTextDesc() const { return QStringLiteral("改善文本格式与清晰度"); }
QString AppLocalizationsZh::hotkeyEmailReply() const { return QStringLiteral("邮件回复"); }
QString AppLocalizationsZh::hotkeyEmailReplyDesc() const { return QStringLiteral("生成专业的邮件回复"); }
QString AppLocalizationsZh::hotkeyEmailReplyNegative() const { return QStringLiteral("邮件回复（否定）"); }
QString AppLocalizationsZh::hotkeyEmailReplyNegativeDesc() const {
  return QStringLiteral("发送措辞坚决、带批评意见的邮件回复");
}
QString AppLocalizationsZh::hotkeySummarize() const { return QStringLiteral("总结"); }
QString AppLocalizationsZh::hotkeySummarizeDesc() const { return QStringLiteral("生成简洁的要点摘要"); }
QString AppLocalizationsZh::hotkeyExplainSimply() const { return QStringLiteral("简单解释"); }
QString AppLocalizationsZh::hotkeyExplainSimplyDesc() const { return QStringLiteral("拆解复杂概念"); }
QString AppLocalizationsZh::customHotkeysYourSectionTitle() const {
  return QStringLiteral("Your Custom Hotkeys");
}
QString AppLocalizationsZh::hotkeyConflictMessage(const QString& shortcut) const {
  return QStringLiteral("热键 ") + shortcut + QStringLiteral(" 已被 macOS 或其他应用占用。请选择其他快捷键，或停用现有的快捷键。");
}
QString AppLocalizationsZh::hotkeyConflictStatus(const QString& shortcut) const {
  return QStringLiteral("快捷键冲突：") + shortcut;
}
QString AppLocalizationsZh::statusInitializing() const { return QStringLiteral("正在初始化..."); }
QString AppLocalizationsZh::statusPleaseSignIn() const { return QStringLiteral("请登录以使用 Scrivo"); }
QString AppLocalizationsZh::statusGlobalHotkeysActive() const { return QStringLiteral("全局热键已启用"); }
QString AppLocalizationsZh::statusServiceNotAvailable() const { return QStringLiteral("服务不可用 - 热键可能无法工作"); }
QString AppLocalizationsZh::statusHotkeysNotRegistered() const { return QStringLiteral("热键未注册 - 请检查控制台错误"); }
QString AppLocalizationsZh::statusCustomHotkeysRegistered(int count) const {
  return QStringLiteral("已注册 ") + QString::number(count) + QStringLiteral(" 个自定义热键");
}
QString AppLocalizationsZh::statusNoActiveCustomHotkeys() const { return QStringLiteral("没有可注册的活跃自定义热键"); }
QString AppLocalizationsZh::statusSignInToRegister() const { return QStringLiteral("请登录以注册自定义热键"); }
QString AppLocalizationsZh::statusProcessing() const { return QStringLiteral("处理中..."); }
QString AppLocalizationsZh::statusDone() const { return QStringLiteral("完成！AI 回复已成功处理。"); }
QString AppLocalizationsZh::statusError() const { return QStringLiteral("错误"); }
QString AppLocalizationsZh::statusStarting() const { return QStringLiteral("正在开始文本转换..."); }
QString AppLocalizationsZh::statusCopyingSelection() const { return QStringLiteral("正在复制所选内容..."); }
QString AppLocalizationsZh::statusNoTextSelected() const { return QStringLiteral("未选择文本或剪贴板为空"); }
QString AppLocalizationsZh::statusProcessingWithAI() const { return QStringLiteral("正在使用 AI 处理..."); }
QString AppLocalizationsZh::statusTransformationFailed() const { return QStringLiteral("AI 转换失败"); }
QString AppLocalizationsZh::statusEmptyResponse() const { return QStringLiteral("AI 服务返回了空响应"); }
QString AppLocalizationsZh::statusPastingResult() const { return QStringLiteral("正在粘贴结果..."); }
QString AppLocalizationsZh::statusTransformationCompleted() const { return QStringLiteral("文本转换成功完成！"); }
QString AppLocalizationsZh::statusCustomHotkeyCompleted() const { return QStringLiteral("自定义热键已完成！"); }
QString AppLocalizationsZh::statusPasteFailedClipboard() const {
  return QStringLiteral("自动粘贴失败 - 文本已在剪贴板中，请手动粘贴");
}
QString AppLocalizationsZh::statusTextSelectedChars(int count) const {
  return QStringLiteral("已选择文本: ") + QString::number(count) + QStringLiteral(" 个字符");
}
QString AppLocalizationsZh::statusResponseReceived(int count) const {
  return QStringLiteral("已收到 AI 响应: ") + QString::number(count) + QStringLiteral(" 个字符");
}
QString AppLocalizationsZh::closeConfirmTitle() const { return QStringLiteral("关闭 Scrivo？"); }
QString AppLocalizationsZh::closeConfirmMessage() const {
  return QStringLiteral("应用程序将退出，不再在后台运行。在你重新启动 Scrivo 之前，热键将无法使用。确定要退出吗？");
}
QString AppLocalizationsZh::cancel() const { return QStringLiteral("取消"); }
QString AppLocalizationsZh::closeTooltip() const { return QStringLiteral("关闭"); }
QString AppLocalizationsZh::signOutDialogTitle() const { return QStringLiteral("退出登录"); }
QString AppLocalizationsZh::signOutDialogMessage() const { return QStringLiteral("确定要退出登录吗？"); }
QString AppLocalizationsZh::signOutDialogConfirm() const { return QStringLiteral("退出登录"); }
QString AppLocalizationsZh::errorInputTooLong(int maxChars) const {
  return QStringLiteral("输入文本过长（最多 ") + QString::number(maxChars) + QStringLiteral(" 个字符）。");
}
QString AppLocalizationsZh::settingsTitle() const { return QStringLiteral("设置"); }
QString AppLocalizationsZh::serverSideProcessing() const { return QStringLiteral("服务器端 AI 处理"); }
QString AppLocalizationsZh::sectionAccount() const { return QStringLiteral("账户"); }
QString AppLocalizationsZh::sectionFeatures() const { return QStringLiteral("功能"); }
QString AppLocalizationsZh::sectionSystem() const { return QStringLiteral("系统"); }
QString AppLocalizationsZh::sectionHelp() const { return QStringLiteral("帮助"); }
QString AppLocalizationsZh::infoAccountEmail() const { return QStringLiteral("账户邮箱"); }
QString AppLocalizationsZh::tileUserManagement() const { return QStringLiteral("用户管理"); }
QString AppLocalizationsZh::tileUserManagementSubtitle() const { return QStringLiteral("管理你的个人资料、安全设置和账户"); }
QString AppLocalizationsZh::tileSignOut() const { return QStringLiteral("退出登录"); }
QString AppLocalizationsZh::tileSignOutSubtitle() const { return QStringLiteral("退出你的账户"); }
QString AppLocalizationsZh::tileAnalyticsDashboard() const { return QStringLiteral("分析仪表板"); }
QString AppLocalizationsZh::tileAnalyticsDashboardSubtitle() const { return QStringLiteral("查看使用统计和热键表现"); }
QString AppLocalizationsZh::tileSoundSettings() const { return QStringLiteral("声音设置"); }
QString AppLocalizationsZh::tileSoundSettingsSubtitle() const { return QStringLiteral("配置通知声音和上传"); }
QString AppLocalizationsZh::tileEmailReplyStyle() const { return QStringLiteral("邮件回复风格"); }
QString AppLocalizationsZh::tileEmailReplyStyleSubtitle() const { return QStringLiteral("设置你默认的邮件回复写作风格"); }
QString AppLocalizationsZh::tileThemeSettings() const { return QStringLiteral("主题设置"); }
QString AppLocalizationsZh::tileThemeSettingsSubtitle() const { return QStringLiteral("在浅色、深色或跟随系统主题之间选择"); }
QString AppLocalizationsZh::tileStartupSettings() const { return QStringLiteral("启动设置"); }
QString AppLocalizationsZh::tileStartupSettingsSubtitle() const { return QStringLiteral("配置开机自启和系统托盘"); }
QString AppLocalizationsZh::tileCustomHotkeys() const { return QStringLiteral("自定义热键"); }
QString AppLocalizationsZh::tileCustomHotkeysSubtitle() const { return QStringLiteral("创建和管理自定义热键组合"); }
QString AppLocalizationsZh::tileReportAiContent() const { return QStringLiteral("举报 AI 内容"); }
QString AppLocalizationsZh::tileReportAiContentSubtitle() const { return QStringLiteral("举报不当的 AI 生成内容"); }
QString AppLocalizationsZh::macOSAutomaticPasteSettingsTitle() const {
  return QStringLiteral("macOS 上的自动粘贴");
}
QString AppLocalizationsZh::macOSAutomaticPasteSettingsSubtitle() const {
  return QStringLiteral("允许 Scrivo 直接在其他应用中复制和粘贴");
}
QString AppLocalizationsZh::macOSAutomaticPastePermissionAccessibility() const {
  return QStringLiteral("辅助功能");
}
QString AppLocalizationsZh::macOSAutomaticPastePermissionInputMonitoring() const {
  return QStringLiteral("输入监控");
}
QString AppLocalizationsZh::macOSAutomaticPasteStatusGranted() const { return QStringLiteral("已授权"); }
QString AppLocalizationsZh::macOSAutomaticPasteStatusRequired() const { return QStringLiteral("需要授权"); }
QString AppLocalizationsZh::macOSAutomaticPasteGuideTitle() const { return QStringLiteral("设置指南"); }
QString AppLocalizationsZh::macOSAutomaticPasteGuideIntro() const {
  return QStringLiteral("请为你正在启动的同一个 Scrivo 应用开启这两项权限（而不是“下载”文件夹中的旧副本）。");
}
QString AppLocalizationsZh::macOSAutomaticPasteGuideStep1() const {
  return QStringLiteral("系统设置 → 隐私与安全性 → 辅助功能 → 打开 Scrivo。");
}
QString AppLocalizationsZh::macOSAutomaticPasteGuideStep2() const {
  return QStringLiteral("系统设置 → 隐私与安全性 → 输入监控 → 打开 Scrivo。");
}
QString AppLocalizationsZh::macOSAutomaticPasteGuideStep3() const {
  return QStringLiteral("点按“显示权限请求”，并同意所有 macOS 对话框。");
}
QString AppLocalizationsZh::macOSAutomaticPasteGuideStep4() const {
  return QStringLiteral("打开此开关，然后退出并重新打开 Scrivo。");
}
QString AppLocalizationsZh::macOSAutomaticPasteRefreshStatus() const { return QStringLiteral("刷新"); }
QString AppLocalizationsZh::macOSAutomaticPasteOpenAccessibility() const { return QStringLiteral("打开辅助功能"); }
QString AppLocalizationsZh::macOSAutomaticPasteOpenInputMonitoring() const {
  return QStringLiteral("打开输入监控");
}
QString AppLocalizationsZh::macOSAutomaticPasteRequestPermissions() const { return QStringLiteral("显示权限请求"); }
QString AppLocalizationsZh::macOSAutomaticPasteDialogTitle() const { return QStringLiteral("启用自动粘贴？"); }
QString AppLocalizationsZh::macOSAutomaticPasteDialogMessage() const {
  return QStringLiteral("Scrivo 需要辅助功能和输入监控权限，才能复制所选文本并将 AI 结果粘贴到其他应用中。请按照下面的步骤操作，并同意 macOS 的两项权限请求。");
}
QString AppLocalizationsZh::macOSAutomaticPasteDialogNotNow() const { return QStringLiteral("以后再说"); }
QString AppLocalizationsZh::macOSAutomaticPasteDialogGrant() const { return QStringLiteral("授予权限"); }
QString AppLocalizationsZh::macOSAutomaticPasteEnableWhenReady() const { return QStringLiteral("启用自动粘贴"); }
QString AppLocalizationsZh::macOSAutomaticPasteSettingsGrantHint() const {
  return QStringLiteral("请在 macOS 设置中为 Scrivo 授予辅助功能和输入监控权限，然后返回此处。");
}
QString AppLocalizationsZh::macOSAutomaticPasteNotReadyHint() const {
  return QStringLiteral("请为正在运行的 Scrivo 应用开启辅助功能和输入监控，然后重试。");
}
QString AppLocalizationsZh::reportAiDialogTitle() const { return QStringLiteral("举报 AI 内容"); }
QString AppLocalizationsZh::reportAiDialogCategoryLabel() const { return QStringLiteral("类别"); }
QString AppLocalizationsZh::reportAiCategoryHarmful() const { return QStringLiteral("有害或不安全"); }
QString AppLocalizationsZh::reportAiCategoryOffensive() const { return QStringLiteral("冒犯或仇恨内容"); }
QString AppLocalizationsZh::reportAiCategorySexual() const { return QStringLiteral("色情内容"); }
QString AppLocalizationsZh::reportAiCategoryIllegal() const { return QStringLiteral("违法活动"); }
QString AppLocalizationsZh::reportAiCategoryMisleading() const { return QStringLiteral("误导性信息"); }
QString AppLocalizationsZh::reportAiCategoryPrivacy() const { return QStringLiteral("隐私问题"); }
QString AppLocalizationsZh::reportAiCategoryOther() const { return QStringLiteral("其他"); }
QString AppLocalizationsZh::reportAiDialogContentLabel() const { return QStringLiteral("生成的内容"); }
QString AppLocalizationsZh::reportAiDialogContentHint() const { return QStringLiteral("粘贴你要举报的 AI 生成文本"); }
QString AppLocalizationsZh::reportAiDialogDescriptionLabel() const { return QStringLiteral("发生了什么？"); }
QString AppLocalizationsZh::reportAiDialogDescriptionHint() const { return QStringLiteral("请说明此输出为何不当"); }
QString AppLocalizationsZh::reportAiDialogSubmit() const { return QStringLiteral("提交举报"); }
QString AppLocalizationsZh::reportAiDialogSubmitting() const { return QStringLiteral("正在提交..."); }
QString AppLocalizationsZh::reportAiDialogValidation() const { return QStringLiteral("请添加生成的内容或描述发生了什么。"); }
QString AppLocalizationsZh::reportAiSubmitted() const { return QStringLiteral("举报已提交，等待审核。"); }
QString AppLocalizationsZh::reportAiFailed() const { return QStringLiteral("无法提交举报，请重试。"); }
QString AppLocalizationsZh::customHotkeysTooltipCreateNewHotkey() const {
  return QStringLiteral("Create New Hotkey");
}
QString AppLocalizationsZh::customHotkeysStatsTitle() const { return QStringLiteral("Hotkey Statistics"); }
QString AppLocalizationsZh::customHotkeysTooltipRefresh() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsZh::customHotkeysStatTotalCustom() const { return QStringLiteral("Total Custom"); }
QString AppLocalizationsZh::customHotkeysStatActive() const { return QStringLiteral("Active"); }
QString AppLocalizationsZh::customHotkeysStatInactive() const { return QStringLiteral("Inactive"); }
QString AppLocalizationsZh::customHotkeysStatDefault() const { return QStringLiteral("Default"); }
QString AppLocalizationsZh::customHotkeysDefaultSectionTitle() const {
  return QStringLiteral("Default Hotkeys");
}
QString AppLocalizationsZh::customHotkeysDefaultSectionSubtitle() const {
  return QStringLiteral("These are built-in hotkeys available to all users");
}
QString AppLocalizationsZh::customHotkeysCreateNew() const { return QStringLiteral("Create New"); }
QString AppLocalizationsZh::customHotkeysEmptyTitle() const {
  return QStringLiteral("No Custom Hotkeys Yet");
}
QString AppLocalizationsZh::customHotkeysEmptySubtitle() const {
  return QStringLiteral("Create your first custom hotkey to get started with personalized AI automation");
}
QString AppLocalizationsZh::customHotkeysEmptyCta() const {
  return QStringLiteral("Create Your First Hotkey");
}
QString AppLocalizationsZh::customHotkeysTooltipEdit() const { return QStringLiteral("Edit"); }
QString AppLocalizationsZh::customHotkeysTooltipDelete() const { return QStringLiteral("Delete"); }
QString AppLocalizationsZh::customHotkeysTooltipActivate() const { return QStringLiteral("Activate"); }
QString AppLocalizationsZh::customHotkeysTooltipDeactivate() const { return QStringLiteral("Deactivate"); }
QString AppLocalizationsZh::customHotkeysFieldKeyComboLabel() const {
  return QStringLiteral("Key Combination");
}
QString AppLocalizationsZh::customHotkeysFieldKeyComboHint() const {
  return QStringLiteral("Click record to capture keys...");
}
QString AppLocalizationsZh::customHotkeysKeyComboClear() const { return QStringLiteral("清除"); }
QString AppLocalizationsZh::customHotkeysRecordStart() const { return QStringLiteral("Record"); }
QString AppLocalizationsZh::customHotkeysRecordStop() const { return QStringLiteral("Stop"); }
QString AppLocalizationsZh::customHotkeysRecordPrompt() const {
  return QStringLiteral("Press your desired key combination now...");
}
QString AppLocalizationsZh::customHotkeysFieldActionTypeLabel() const {
  return QStringLiteral("Action Type");
}
QString AppLocalizationsZh::customHotkeysActionTypeCustomPrompt() const {
  return QStringLiteral("Custom Prompt");
}
QString AppLocalizationsZh::customHotkeysActionTypeTransformText() const {
  return QStringLiteral("Transform Text");
}
QString AppLocalizationsZh::customHotkeysActionTypeGenerateText() const {
  return QStringLiteral("Generate Text");
}
QString AppLocalizationsZh::customHotkeysActionTypeTranslate() const { return QStringLiteral("Translate"); }
QString AppLocalizationsZh::customHotkeysFieldPromptTemplateLabel() const {
  return QStringLiteral("AI Prompt Template");
}
QString AppLocalizationsZh::customHotkeysFieldPromptTemplateHint(const QString& token) const {
  return QStringLiteral("Enter your AI prompt template here...\n\nExample: Translate to Spanish: ") + token;
}
QString AppLocalizationsZh::customHotkeysTemplateVariablesTitle() const {
  return QStringLiteral("Template Variables");
}
QString AppLocalizationsZh::customHotkeysTemplateVariablesBody(const QString& token) const {
  return QStringLiteral("• ") + token + QStringLiteral(" — Clipboard text (this is the only supported variable)");
}
QString AppLocalizationsZh::customHotkeysActionCreate() const { return QStringLiteral("Create"); }
QString AppLocalizationsZh::customHotkeysActionUpdate() const { return QStringLiteral("Update"); }
QString AppLocalizationsZh::customHotkeysErrorEnterName() const {
  return QStringLiteral("Please enter a hotkey name");
}
QString AppLocalizationsZh::customHotkeysErrorRecordKeyCombo() const {
  return QStringLiteral("Please record a key combination");
}
QString AppLocalizationsZh::customHotkeysErrorKeyComboIncomplete() const {
  return QStringLiteral("请在按住修饰键的同时添加字母、数字或功能键（例如 Ctrl+Shift+T）。仅按下修饰键（例如只有 Ctrl）无效。");
}
QString AppLocalizationsZh::customHotkeysErrorEnterPrompt() const {
  return QStringLiteral("Please enter an AI prompt template");
}
QString AppLocalizationsZh::customHotkeysErrorInvalidPlaceholder(const QVariant& found, const QString& token) const {
  return QStringLiteral("Invalid placeholder ") + textForm(found) + QStringLiteral(". Use only ") + token + QStringLiteral(" (clipboard text).");
}
QString AppLocalizationsZh::customHotkeysErrorMustIncludeDash(const QString& token) const {
  return QStringLiteral("Include ") + token + QStringLiteral(" in your prompt (clipboard text).");
}
QString AppLocalizationsZh::customHotkeysToastCreated() const {
  return QStringLiteral("Custom hotkey created successfully!");
}
QString AppLocalizationsZh::customHotkeysToastUpdated() const {
  return QStringLiteral("Custom hotkey updated successfully!");
}
QString AppLocalizationsZh::authSignInTitle() const { return QStringLiteral("登录"); }
QString AppLocalizationsZh::authCompactAiWorkspace() const { return QStringLiteral("紧凑的 AI 工作区"); }
QString AppLocalizationsZh::authWelcomeBack() const { return QStringLiteral("欢迎回来"); }
QString AppLocalizationsZh::authSignInSubtitle() const {
  return QStringLiteral("登录后即可继续以更快、更简洁的桌面流程转换所选文本。");
}
QString AppLocalizationsZh::authEmailLabel() const { return QStringLiteral("邮箱"); }
QString AppLocalizationsZh::authPasswordLabel() const { return QStringLiteral("密码"); }
QString AppLocalizationsZh::authSignInButton() const { return QStringLiteral("登录"); }
QString AppLocalizationsZh::authSigningIn() const { return QStringLiteral("正在登录..."); }
QString AppLocalizationsZh::authOrContinueWith() const { return QStringLiteral("或通过以下方式继续"); }
QString AppLocalizationsZh::authSignInFeatureHint() const {
  return QStringLiteral("全局热键、账户同步和 AI 操作都会与你选择的主题模式保持一致。");
}
QString AppLocalizationsZh::authNoAccountPrompt() const { return QStringLiteral("还没有账户？"); }
QString AppLocalizationsZh::authSignUpForFree() const { return QStringLiteral("免费注册"); }
QString AppLocalizationsZh::authServiceUnavailable() const { return QStringLiteral("认证服务不可用"); }
QString AppLocalizationsZh::authInvalidCredentials() const { return QStringLiteral("邮箱或密码无效"); }
QString AppLocalizationsZh::authTwoFactorTokenMissing() const { return QStringLiteral("缺少双重验证令牌，请重试。"); }
QString AppLocalizationsZh::authSignInFailed(const QString& error) const {
  return QStringLiteral("登录失败：") + error;
}
QString AppLocalizationsZh::authTwoFactorTitle() const { return QStringLiteral("双重身份验证"); }
QString AppLocalizationsZh::authInvalidTwoFactorCode() const { return QStringLiteral("双重验证码无效"); }
QString AppLocalizationsZh::authSignUpTitle() const { return QStringLiteral("创建 Scrivo 账户"); }
QString AppLocalizationsZh::authJoinScrivo() const { return QStringLiteral("加入 Scrivo"); }
QString AppLocalizationsZh::authPasswordRequirementsTitle() const { return QStringLiteral("密码要求"); }
QString AppLocalizationsZh::authPasswordRuleMinLength() const { return QStringLiteral("至少 8 个字符"); }
QString AppLocalizationsZh::authPasswordRuleLetter() const { return QStringLiteral("至少一个字母（A-Z）"); }
QString AppLocalizationsZh::authPasswordRuleNumber() const { return QStringLiteral("至少一个数字（0-9）"); }
QString AppLocalizationsZh::authPasswordRuleSpecial() const { return QStringLiteral("至少一个特殊字符（!@#...）"); }
QString AppLocalizationsZh::authPasswordComplexity(const QString& strength) const {
  return QStringLiteral("复杂度：") + strength;
}
QString AppLocalizationsZh::authPasswordStrengthWeak() const { return QStringLiteral("弱"); }
QString AppLocalizationsZh::authPasswordStrengthFair() const { return QStringLiteral("一般"); }
QString AppLocalizationsZh::authPasswordStrengthGood() const { return QStringLiteral("良好"); }
QString AppLocalizationsZh::authPasswordStrengthStrong() const { return QStringLiteral("强"); }
QString AppLocalizationsZh::authConfirmPasswordLabel() const { return QStringLiteral("确认密码"); }
QString AppLocalizationsZh::authCreateAccountButton() const { return QStringLiteral("创建账户"); }
QString AppLocalizationsZh::authCreatingAccount() const { return QStringLiteral("正在创建账户..."); }
QString AppLocalizationsZh::authOr() const { return QStringLiteral("或"); }
QString AppLocalizationsZh::authAlreadyHaveAccount() const { return QStringLiteral("已有账户？"); }
QString AppLocalizationsZh::authSignInLink() const { return QStringLiteral("登录"); }
QString AppLocalizationsZh::authEmailRequired() const { return QStringLiteral("请输入邮箱"); }
QString AppLocalizationsZh::authEmailInvalid() const { return QStringLiteral("请输入有效的邮箱"); }
QString AppLocalizationsZh::authPasswordRequired() const { return QStringLiteral("请输入密码"); }
QString AppLocalizationsZh::authPasswordMinLength() const { return QStringLiteral("密码长度至少为 8 个字符"); }
QString AppLocalizationsZh::authPasswordNeedsLetter() const { return QStringLiteral("密码必须至少包含一个字母"); }
QString AppLocalizationsZh::authPasswordNeedsNumber() const { return QStringLiteral("密码必须至少包含一个数字"); }
QString AppLocalizationsZh::authPasswordNeedsSpecial() const { return QStringLiteral("密码必须至少包含一个特殊字符"); }
QString AppLocalizationsZh::authPasswordsDoNotMatch() const { return QStringLiteral("两次输入的密码不一致"); }
QString AppLocalizationsZh::authRequired() const { return QStringLiteral("必填"); }
QString AppLocalizationsZh::authAccountCreationFailed() const { return QStringLiteral("创建账户失败，请重试。"); }
QString AppLocalizationsZh::authSignUpFailed(const QString& error) const {
  return QStringLiteral("注册失败：") + error;
}
QString AppLocalizationsZh::authContinueWithProvider(const QString& provider) const {
  return QStringLiteral("使用 ") + provider + QStringLiteral(" 继续");
}
QString AppLocalizationsZh::authContinueProviderShort(const QString& provider) const {
  return QStringLiteral("使用 ") + provider;
}
QString AppLocalizationsZh::authSignUpWithProvider(const QString& provider) const {
  return QStringLiteral("使用 ") + provider + QStringLiteral(" 注册");
}
QString AppLocalizationsZh::authSignUpProviderShort(const QString& provider) const {
  return QStringLiteral("用 ") + provider + QStringLiteral(" 注册");
}
QString AppLocalizationsZh::authConnectingToProvider(const QString& provider) const {
  return QStringLiteral("正在连接 ") + provider + QStringLiteral("...");
}
QString AppLocalizationsZh::authConnecting() const { return QStringLiteral("正在连接..."); }
QString AppLocalizationsZh::authSocialLoginFailed(const QVariant& provider) const {
  return QStringLiteral("无法启动 ") + textForm(provider) + QStringLiteral(" 登录");
}
QString AppLocalizationsZh::authSocialLoginError(const QVariant& provider, const QString& error) const {
  return textForm(provider) + QStringLiteral(" 登录出错：") + error;
}
QString AppLocalizationsZh::userMgmtProfileInformation() const { return QStringLiteral("个人资料"); }
QString AppLocalizationsZh::userMgmtYourProfile() const { return QStringLiteral("你的个人资料"); }
QString AppLocalizationsZh::userMgmtFirstName() const { return QStringLiteral("名"); }
QString AppLocalizationsZh::userMgmtLastName() const { return QStringLiteral("姓"); }
QString AppLocalizationsZh::userMgmtEmailAddress() const { return QStringLiteral("邮箱地址"); }
QString AppLocalizationsZh::userMgmtUpdateProfile() const { return QStringLiteral("更新个人资料"); }
QString AppLocalizationsZh::userMgmtChangePhoto() const { return QStringLiteral("更换照片"); }
QString AppLocalizationsZh::userMgmtProfileUpdatedSuccess() const { return QStringLiteral("个人资料已更新"); }
QString AppLocalizationsZh::userMgmtProfileUpdatedFailed() const { return QStringLiteral("个人资料更新失败"); }
QString AppLocalizationsZh::userMgmtProfileUpdatedFailedWithError(const QString& error) const {
  return QStringLiteral("个人资料更新失败：") + error;
}
QString AppLocalizationsZh::userMgmtImageSizeLimit() const { return QStringLiteral("请选择小于 2MB 的图片"); }
QString AppLocalizationsZh::userMgmtPhotoUpdatedSuccess() const { return QStringLiteral("头像已更新"); }
QString AppLocalizationsZh::userMgmtPhotoUpdatedFailed() const { return QStringLiteral("头像更新失败"); }
QString AppLocalizationsZh::userMgmtImageSelectFailedWithError(const QString& error) const {
  return QStringLiteral("选择图片失败：") + error;
}
QString AppLocalizationsZh::userMgmtAccountInformation() const { return QStringLiteral("账户信息"); }
QString AppLocalizationsZh::userMgmtEmailNotVerifiedMessage() const {
  return QStringLiteral("你的邮箱尚未验证。立即验证以保护你的账户。");
}
QString AppLocalizationsZh::userMgmtVerify() const { return QStringLiteral("验证"); }
QString AppLocalizationsZh::userMgmtResendCode() const { return QStringLiteral("重新发送验证码"); }
QString AppLocalizationsZh::userMgmtVerificationCodeSent() const { return QStringLiteral("验证码已发送。"); }
QString AppLocalizationsZh::userMgmtFailedResendVerificationCode() const {
  return QStringLiteral("重新发送验证码失败。");
}
QString AppLocalizationsZh::userMgmtUserId() const { return QStringLiteral("用户 ID"); }
QString AppLocalizationsZh::userMgmtEmailVerified() const { return QStringLiteral("邮箱已验证"); }
QString AppLocalizationsZh::userMgmtYes() const { return QStringLiteral("是"); }
QString AppLocalizationsZh::userMgmtNo() const { return QStringLiteral("否"); }
QString AppLocalizationsZh::userMgmtAccountCreated() const { return QStringLiteral("账户创建时间"); }
QString AppLocalizationsZh::userMgmtLastLogin() const { return QStringLiteral("上次登录"); }
QString AppLocalizationsZh::userMgmtNotAvailable() const { return QStringLiteral("不适用"); }
QString AppLocalizationsZh::userMgmtSecuritySettings() const { return QStringLiteral("安全设置"); }
QString AppLocalizationsZh::userMgmtCurrentPassword() const { return QStringLiteral("当前密码"); }
QString AppLocalizationsZh::userMgmtNewPassword() const { return QStringLiteral("新密码"); }
QString AppLocalizationsZh::userMgmtConfirmNewPassword() const { return QStringLiteral("确认新密码"); }
QString AppLocalizationsZh::userMgmtChangePassword() const { return QStringLiteral("修改密码"); }
QString AppLocalizationsZh::userMgmtPasswordsDoNotMatch() const { return QStringLiteral("两次输入的新密码不一致"); }
QString AppLocalizationsZh::userMgmtPasswordChangedSuccess() const { return QStringLiteral("密码已修改"); }
QString AppLocalizationsZh::userMgmtPasswordChangedFailedWithError(const QString& error) const {
  return QStringLiteral("修改密码失败：") + error;
}
QString AppLocalizationsZh::userMgmtEnable2fa() const { return QStringLiteral("启用双重验证"); }
QString AppLocalizationsZh::userMgmtDisable2fa() const { return QStringLiteral("停用双重验证"); }
QString AppLocalizationsZh::userMgmtScanQrCode() const { return QStringLiteral("请使用身份验证器应用扫描此二维码："); }
QString AppLocalizationsZh::userMgmtManualKey(const QString& key) const {
  return QStringLiteral("手动输入密钥：") + key;
}
QString AppLocalizationsZh::userMgmtEnter6DigitCode() const { return QStringLiteral("输入 6 位验证码"); }
QString AppLocalizationsZh::userMgmt2faEnabledSuccess() const { return QStringLiteral("双重身份验证已启用"); }
QString AppLocalizationsZh::userMgmt2faEnabledFailed() const { return QStringLiteral("启用双重验证失败"); }
QString AppLocalizationsZh::userMgmtInvalidSetupResponse() const { return QStringLiteral("设置响应无效"); }
QString AppLocalizationsZh::userMgmt2faSetupFailedWithError(const QString& error) const {
  return QStringLiteral("无法开始设置双重验证：") + error;
}
QString AppLocalizationsZh::userMgmtCode6Digit() const { return QStringLiteral("6 位验证码"); }
QString AppLocalizationsZh::userMgmtDisable() const { return QStringLiteral("停用"); }
QString AppLocalizationsZh::userMgmt2faDisabledSuccess() const { return QStringLiteral("双重身份验证已停用"); }
QString AppLocalizationsZh::userMgmt2faDisabledFailed() const { return QStringLiteral("停用双重验证失败"); }
QString AppLocalizationsZh::userMgmtUsageStatistics() const { return QStringLiteral("使用统计"); }
QString AppLocalizationsZh::userMgmtCustomHotkeys() const { return QStringLiteral("自定义热键"); }
QString AppLocalizationsZh::userMgmtAccountAge() const { return QStringLiteral("账户时长"); }
QString AppLocalizationsZh::userMgmtDays(int count) const {
  return QString::number(count) + QStringLiteral(" 天");
}
QString AppLocalizationsZh::userMgmtMonths(int count) const {
  return QString::number(count) + QStringLiteral(" 个月");
}
QString AppLocalizationsZh::userMgmtYears(int count) const {
  return QString::number(count) + QStringLiteral(" 年");
}
QString AppLocalizationsZh::userMgmtViewDetailedAnalytics() const { return QStringLiteral("查看详细分析"); }
QString AppLocalizationsZh::userMgmtAccountActions() const { return QStringLiteral("账户操作"); }
QString AppLocalizationsZh::userMgmtExportAccountData() const { return QStringLiteral("导出账户数据"); }
QString AppLocalizationsZh::userMgmtExportAccountDataSubtitle() const {
  return QStringLiteral("以 JSON 格式下载你的数据");
}
QString AppLocalizationsZh::userMgmtAccountDataCopied() const { return QStringLiteral("账户数据已复制到剪贴板"); }
QString AppLocalizationsZh::userMgmtExportDataFailedWithError(const QString& error) const {
  return QStringLiteral("导出数据失败：") + error;
}
QString AppLocalizationsZh::userMgmtContactSupport() const { return QStringLiteral("联系支持"); }
QString AppLocalizationsZh::userMgmtContactSupportSubtitle() const { return QStringLiteral("获取账户相关帮助"); }
QString AppLocalizationsZh::userMgmtSupportEmailCopied(const QString& email) const {
  return QStringLiteral("支持邮箱已复制到剪贴板：") + email;
}
QString AppLocalizationsZh::userMgmtDeleteAccount() const { return QStringLiteral("删除账户"); }
QString AppLocalizationsZh::userMgmtDeleteAccountSubtitle() const { return QStringLiteral("永久删除你的账户"); }
QString AppLocalizationsZh::userMgmtDeleteAccountConfirmMessage() const {
  return QStringLiteral("确定要永久删除你的账户吗？此操作无法撤销。");
}
QString AppLocalizationsZh::userMgmtConfirmPassword() const { return QStringLiteral("确认密码"); }
QString AppLocalizationsZh::userMgmtDeleteAccount2faCode() const { return QStringLiteral("双重验证码"); }
QString AppLocalizationsZh::userMgmtDelete() const { return QStringLiteral("删除"); }
QString AppLocalizationsZh::userMgmtDeleteAccountSsoConfirmMessage(const QString& provider) const {
  return QStringLiteral("为了你的安全，你必须使用 ") + provider + QStringLiteral(" 重新登录以确认删除账户。此操作无法撤销。");
}
QString AppLocalizationsZh::userMgmtDeleteAccountSsoContinue(const QString& provider) const {
  return QStringLiteral("使用 ") + provider + QStringLiteral(" 登录");
}
QString AppLocalizationsZh::userMgmtAccountDeletedSuccess() const { return QStringLiteral("账户已删除"); }
QString AppLocalizationsZh::userMgmtAccountDeletedFailed() const { return QStringLiteral("删除账户失败"); }
QString AppLocalizationsZh::userMgmtAccountDeletedFailedWithError(const QString& error) const {
  return QStringLiteral("删除账户失败：") + error;
}
QString AppLocalizationsZh::userMgmtDeleteAccountSsoVerificationFailed() const {
  return QStringLiteral("身份验证失败。你的账户未被删除。");
}
QString AppLocalizationsZh::analyticsRefreshTooltip() const { return QStringLiteral("刷新分析"); }
QString AppLocalizationsZh::analyticsExportTooltip() const { return QStringLiteral("导出数据"); }
QString AppLocalizationsZh::analyticsTabOverview() const { return QStringLiteral("概览"); }
QString AppLocalizationsZh::analyticsTabHotkeys() const { return QStringLiteral("热键"); }
QString AppLocalizationsZh::analyticsTabUsageTrends() const { return QStringLiteral("使用趋势"); }
QString AppLocalizationsZh::analyticsTabInsights() const { return QStringLiteral("洞察"); }
QString AppLocalizationsZh::analyticsTimePeriodLabel() const { return QStringLiteral("时间段："); }
QString AppLocalizationsZh::analyticsToday() const { return QStringLiteral("今天"); }
QString AppLocalizationsZh::analyticsLast7Days() const { return QStringLiteral("最近 7 天"); }
QString AppLocalizationsZh::analyticsLast30Days() const { return QStringLiteral("最近 30 天"); }
QString AppLocalizationsZh::analyticsLast90Days() const { return QStringLiteral("最近 90 天"); }
QString AppLocalizationsZh::analyticsAllTime() const { return QStringLiteral("全部时间"); }
QString AppLocalizationsZh::analyticsLoadFailed(const QString& error) const {
  return QStringLiteral("加载分析失败：") + error;
}
QString AppLocalizationsZh::analyticsMetricTotalQueries() const { return QStringLiteral("请求总数"); }
QString AppLocalizationsZh::analyticsMetricSuccessRate() const { return QStringLiteral("成功率"); }
QString AppLocalizationsZh::analyticsMetricAvgResponseTime() const { return QStringLiteral("平均响应时间"); }
QString AppLocalizationsZh::analyticsMetricFailedQueries() const { return QStringLiteral("失败的请求"); }
QString AppLocalizationsZh::analyticsUsageOverTime() const { return QStringLiteral("使用量变化"); }
QString AppLocalizationsZh::analyticsDailyUsageTrend() const { return QStringLiteral("每日使用趋势"); }
QString AppLocalizationsZh::analyticsNoTrendDataForPeriod() const { return QStringLiteral("此时间段没有趋势数据。"); }
QString AppLocalizationsZh::analyticsHourlyUsagePattern() const { return QStringLiteral("每小时使用分布"); }
QString AppLocalizationsZh::analyticsHotkeyPerformance() const { return QStringLiteral("热键表现"); }
QString AppLocalizationsZh::analyticsTopHotkeys() const { return QStringLiteral("常用热键"); }
QString AppLocalizationsZh::analyticsUsesSuffix() const { return QStringLiteral("次"); }
QString AppLocalizationsZh::analyticsNoActivityForPeriod() const { return QStringLiteral("此时间段暂无活动。"); }
QString AppLocalizationsZh::analyticsDefaultLabel() const { return QStringLiteral("默认"); }
QString AppLocalizationsZh::analyticsCustomLabel() const { return QStringLiteral("自定义"); }
QString AppLocalizationsZh::analyticsDetailedStatistics() const { return QStringLiteral("详细统计"); }
QString AppLocalizationsZh::analyticsColumnHotkey() const { return QStringLiteral("热键"); }
QString AppLocalizationsZh::analyticsColumnUsage() const { return QStringLiteral("使用次数"); }
QString AppLocalizationsZh::analyticsColumnSuccessRate() const { return QStringLiteral("成功率"); }
QString AppLocalizationsZh::analyticsColumnAvgTime() const { return QStringLiteral("平均用时"); }
QString AppLocalizationsZh::analyticsNoHotkeyUsageForPeriod() const {
  return QStringLiteral("此时间段没有热键使用数据。");
}
QString AppLocalizationsZh::analyticsRecentActivity() const { return QStringLiteral("最近活动"); }
QString AppLocalizationsZh::analyticsViewAllActivity() const { return QStringLiteral("查看全部活动"); }
QString AppLocalizationsZh::analyticsNoRecentActivity() const { return QStringLiteral("暂无最近活动。"); }
QString AppLocalizationsZh::analyticsUsedTransformation(const QString& name) const {
  return QStringLiteral("使用了“") + name + QStringLiteral("”");
}
QString AppLocalizationsZh::analyticsUnknownTime() const { return QStringLiteral("未知时间"); }
QString AppLocalizationsZh::analyticsHistoryTitle() const { return QStringLiteral("History"); }
QString AppLocalizationsZh::analyticsHistoryRequest() const { return QStringLiteral("Request"); }
QString AppLocalizationsZh::analyticsHistoryResponse() const { return QStringLiteral("Response"); }
QString AppLocalizationsZh::analyticsHistoryCopyRequest() const { return QStringLiteral("Copy request"); }
QString AppLocalizationsZh::analyticsHistoryCopyResponse() const { return QStringLiteral("Copy response"); }
QString AppLocalizationsZh::analyticsHistoryCopiedToClipboard() const {
  return QStringLiteral("Copied to clipboard");
}
QString AppLocalizationsZh::analyticsWeeklyComparison() const { return QStringLiteral("每周对比"); }
QString AppLocalizationsZh::analyticsThisPeriod() const { return QStringLiteral("本期"); }
QString AppLocalizationsZh::analyticsPreviousPeriod() const { return QStringLiteral("上期"); }
QString AppLocalizationsZh::analyticsTotalCount(int count) const {
  return QStringLiteral("总计 ") + QString::number(count);
}
QString AppLocalizationsZh::analyticsBestDay() const { return QStringLiteral("最佳日期"); }
QString AppLocalizationsZh::analyticsMostUsed() const { return QStringLiteral("最常使用"); }
QString AppLocalizationsZh::analyticsUsesCount(int count) const {
  return QString::number(count) + QStringLiteral(" 次");
}
QString AppLocalizationsZh::analyticsNoData() const { return QStringLiteral("无数据"); }
QString AppLocalizationsZh::analyticsNotAvailable() const { return QStringLiteral("不适用"); }
QString AppLocalizationsZh::analyticsProductivityMetrics() const { return QStringLiteral("效率指标"); }
QString AppLocalizationsZh::analyticsTotalTokens() const { return QStringLiteral("令牌总数"); }
QString AppLocalizationsZh::analyticsForThisPeriod() const { return QStringLiteral("本时间段"); }
QString AppLocalizationsZh::analyticsTotalCost() const { return QStringLiteral("总费用"); }
QString AppLocalizationsZh::analyticsEstimatedSpend() const { return QStringLiteral("预估花费"); }
QString AppLocalizationsZh::analyticsAvgResponse() const { return QStringLiteral("平均响应"); }
QString AppLocalizationsZh::analyticsSuccessfulQueries() const { return QStringLiteral("成功的请求"); }
QString AppLocalizationsZh::analyticsQueriesPerDay() const { return QStringLiteral("每日请求数"); }
QString AppLocalizationsZh::analyticsAverage() const { return QStringLiteral("平均值"); }
QString AppLocalizationsZh::analyticsAiGeneratedInsights() const { return QStringLiteral("AI 生成的洞察"); }
QString AppLocalizationsZh::analyticsPeakUsageTime() const { return QStringLiteral("使用高峰时段"); }
QString AppLocalizationsZh::analyticsPeakUsageTimeDesc(const QString& hour) const {
  return QStringLiteral("活动高峰大约在 ") + hour + QStringLiteral("。");
}
QString AppLocalizationsZh::analyticsFavoriteFeature() const { return QStringLiteral("最爱功能"); }
QString AppLocalizationsZh::analyticsFavoriteFeatureDesc(const QString& name) const {
  return QStringLiteral("“") + name + QStringLiteral("”是你最常使用的转换。");
}
QString AppLocalizationsZh::analyticsCurrentSuccessRateDesc(const QString& rate) const {
  return QStringLiteral("当前成功率为 ") + rate + QStringLiteral("%。");
}
QString AppLocalizationsZh::analyticsResponseTime() const { return QStringLiteral("响应时间"); }
QString AppLocalizationsZh::analyticsAverageResponseTimeDesc(const QString& time) const {
  return QStringLiteral("平均响应时间为 ") + time + QStringLiteral("。");
}
QString AppLocalizationsZh::analyticsNoInsightsForPeriod() const { return QStringLiteral("此时间段暂无洞察。"); }
QString AppLocalizationsZh::analyticsRecommendations() const { return QStringLiteral("建议"); }
QString AppLocalizationsZh::analyticsRecommendationImproveSuccessRateTitle() const {
  return QStringLiteral("提高成功率");
}
QString AppLocalizationsZh::analyticsRecommendationImproveSuccessRateDesc() const {
  return QStringLiteral("尝试缩短输入或使用更明确的提示词，以获得更可靠的结果。");
}
QString AppLocalizationsZh::analyticsRecommendationViewTips() const { return QStringLiteral("查看技巧"); }
QString AppLocalizationsZh::analyticsRecommendationReduceResponseTimeTitle() const {
  return QStringLiteral("缩短响应时间");
}
QString AppLocalizationsZh::analyticsRecommendationReduceResponseTimeDesc() const {
  return QStringLiteral("可以尝试缩小输入以减少处理时间。");
}
QString AppLocalizationsZh::analyticsRecommendationLearnMore() const { return QStringLiteral("了解更多"); }
QString AppLocalizationsZh::analyticsRecommendationKeepItUpTitle() const { return QStringLiteral("继续保持"); }
QString AppLocalizationsZh::analyticsRecommendationKeepItUpDesc() const {
  return QStringLiteral("你的使用情况良好。试试自定义热键，进一步提升效率。");
}
QString AppLocalizationsZh::analyticsRecommendationCreateHotkey() const { return QStringLiteral("创建热键"); }
QString AppLocalizationsZh::analyticsActionNotAvailable() const { return QStringLiteral("操作不可用"); }
QString AppLocalizationsZh::analyticsImproveSuccessRateDialogTitle() const { return QStringLiteral("提高成功率"); }
QString AppLocalizationsZh::analyticsImproveSuccessRateDialogIntro() const {
  return QStringLiteral("试试这些快速调整：");
}
QString AppLocalizationsZh::analyticsImproveSuccessRateTip1() const {
  return QStringLiteral("1. 将输入控制在 1-2 个短段落以内。");
}
QString AppLocalizationsZh::analyticsImproveSuccessRateTip2() const {
  return QStringLiteral("2. 注明所需格式（项目符号列表、语气、长度）。");
}
QString AppLocalizationsZh::analyticsImproveSuccessRateTip3(const QString& shortcut) const {
  return QStringLiteral("3. 使用默认快捷键（如 ") + shortcut + QStringLiteral("）进行更干净的改写。");
}
QString AppLocalizationsZh::analyticsGotIt() const { return QStringLiteral("知道了"); }
QString AppLocalizationsZh::analyticsReduceResponseTimeDialogTitle() const {
  return QStringLiteral("缩短响应时间");
}
QString AppLocalizationsZh::analyticsReduceResponseTimeDialogIntro() const {
  return QStringLiteral("输入越小，响应通常越快：");
}
QString AppLocalizationsZh::analyticsReduceResponseTimeTip1() const {
  return QStringLiteral("1. 运行转换前，先删减冗长的邮件往来或签名。");
}
QString AppLocalizationsZh::analyticsReduceResponseTimeTip2() const {
  return QStringLiteral("2. 将大段文本拆分成较小的部分。");
}
QString AppLocalizationsZh::analyticsReduceResponseTimeTip3() const {
  return QStringLiteral("3. 对长内容使用 \"总结\"，然后再加以完善。");
}
QString AppLocalizationsZh::analyticsClose() const { return QStringLiteral("关闭"); }
QString AppLocalizationsZh::analyticsCsvHeaderMetric() const { return QStringLiteral("指标"); }
QString AppLocalizationsZh::analyticsCsvHeaderValue() const { return QStringLiteral("数值"); }
QString AppLocalizationsZh::analyticsCsvHeaderPeriod() const { return QStringLiteral("时间段"); }
QString AppLocalizationsZh::analyticsCsvTopTransformations() const { return QStringLiteral("常用热键"); }
QString AppLocalizationsZh::analyticsCopiedCsv() const { return QStringLiteral("分析数据已以 CSV 格式复制到剪贴板"); }
QString AppLocalizationsZh::analyticsExportFailed(const QString& error) const {
  return QStringLiteral("导出分析失败：") + error;
}
QString AppLocalizationsZh::languageTitle() const { return QStringLiteral("语言"); }
QString AppLocalizationsZh::languageSystem() const { return QStringLiteral("系统默认"); }
QString AppLocalizationsZh::languageEnglish() const { return QStringLiteral("英语"); }
QString AppLocalizationsZh::languageFrench() const { return QStringLiteral("法语"); }
QString AppLocalizationsZh::languageArabic() const { return QStringLiteral("阿拉伯语"); }
QString AppLocalizationsZh::languageSpanish() const { return QStringLiteral("西班牙语"); }
QString AppLocalizationsZh::languageGerman() const { return QStringLiteral("德语"); }
QString AppLocalizationsZh::languageRussian() const { return QStringLiteral("俄语"); }
QString AppLocalizationsZh::languageChinese() const { return QStringLiteral("中文"); }
QString AppLocalizationsZh::languageJapanese() const { return QStringLiteral("日语"); }
QString AppLocalizationsZh::helpQuickStartTitle() const { return QStringLiteral("快速入门"); }
QString AppLocalizationsZh::helpQuickStartLine1() const { return QStringLiteral("在任意应用程序中选择文本"); }
QString AppLocalizationsZh::helpQuickStartLine2() const { return QStringLiteral("按下主页上显示的任一热键"); }
QString AppLocalizationsZh::helpQuickStartLine3() const { return QStringLiteral("等待响应自动粘贴"); }
QString AppLocalizationsZh::helpTroubleshootingTitle() const { return QStringLiteral("故障排除"); }
QString AppLocalizationsZh::helpTroubleshootingLine1() const { return QStringLiteral("如果热键无效，请尝试以管理员身份运行"); }
QString AppLocalizationsZh::helpTroubleshootingLine2() const { return QStringLiteral("某些应用程序会阻止热键注册"); }
QString AppLocalizationsZh::helpTroubleshootingLine3() const { return QStringLiteral("在启动设置中检查权限和状态"); }

}  // namespace scrivo
