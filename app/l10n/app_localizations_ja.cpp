#include "l10n/app_localizations_ja.h"

namespace scrivo {

QString AppLocalizationsJa::appName() const { return QStringLiteral("Scrivo"); }
QString AppLocalizationsJa::appDescription() const { return QStringLiteral("AIによるテキスト変換ツール"); }
QString AppLocalizationsJa::trayRewrite() const { return QStringLiteral("テキストを書き換え"); }
QString AppLocalizationsJa::trayReply() const { return QStringLiteral("メール返信"); }
QString AppLocalizationsJa::trayReplyNegative() const { return QStringLiteral("メール返信（否定的）"); }
QString AppLocalizationsJa::traySummarize() const { return QStringLiteral("要約"); }
QString AppLocalizationsJa::trayExplain() const { return QStringLiteral("簡単に説明"); }
QString AppLocalizationsJa::traySettings() const { return QStringLiteral("設定..."); }
QString AppLocalizationsJa::traySignOut() const { return QStringLiteral("サインアウト"); }
QString AppLocalizationsJa::trayQuit() const { return QStringLiteral("終了"); }
QString AppLocalizationsJa::welcomeUser(const QString& name) const {
  return QStringLiteral("ようこそ、") + name + QStringLiteral("さん！");
}
QString AppLocalizationsJa::user() const { return QStringLiteral("ユーザー"); }
QString AppLocalizationsJa::titleBarSettingsTooltip() const { return QStringLiteral("設定"); }
QString AppLocalizationsJa::titleBarSignOutTooltip() const { return QStringLiteral("サインアウト"); }
QString AppLocalizationsJa::quickActions() const { return QStringLiteral("クイックアクション"); }
QString AppLocalizationsJa::openSettings() const { return QStringLiteral("設定を開く"); }
QString AppLocalizationsJa::retryHotkeyRegistration() const { return QStringLiteral("ホットキーの登録を再試行"); }
QString AppLocalizationsJa::hotkeyRewriteText() const { return QStringLiteral("テキストを書き換え"); }
QString AppLocalizationsJa::hotkeyRewriteTextDesc() const { return QStringLiteral("テキストの書式と明瞭さを改善"); }
QString AppLocalizationsJa::hotkeyEmailReply() const { return QStringLiteral("メール返信"); }
QString AppLocalizationsJa::hotkeyEmailReplyDesc() const { return QStringLiteral("プロフェッショナルなメール返信を作成"); }
QString AppLocalizationsJa::hotkeyEmailReplyNegative() const { return QStringLiteral("メール返信（否定的）"); }
QString AppLocalizationsJa::hotkeyEmailReplyNegativeDesc() const {
  return QStringLiteral("毅然とした批判的なメール返信を送る");
}
QString AppLocalizationsJa::hotkeySummarize() const { return QStringLiteral("要約"); }
QString AppLocalizationsJa::hotkeySummarizeDesc() const { return QStringLiteral("簡潔な箇条書きの要約を作成"); }
QString AppLocalizationsJa::hotkeyExplainSimply() const { return QStringLiteral("簡単に説明"); }
QString AppLocalizationsJa::hotkeyExplainSimplyDesc() const { return QStringLiteral("複雑な概念をわかりやすく解説"); }
QString AppLocalizationsJa::customHotkeysYourSectionTitle() const {
  return QStringLiteral("Your Custom Hotkeys");
}
QString AppLocalizationsJa::hotkeyConflictMessage(const QString& shortcut) const {
  return QStringLiteral("ホットキー ") + shortcut + QStringLiteral(" は macOS または他のアプリで既に使用されています。別のショートカットを選ぶか、既存のショートカットを無効にしてください。");
}
QString AppLocalizationsJa::hotkeyConflictStatus(const QString& shortcut) const {
  return QStringLiteral("ホットキーの競合: ") + shortcut;
}
QString AppLocalizationsJa::statusInitializing() const { return QStringLiteral("初期化中..."); }
QString AppLocalizationsJa::statusPleaseSignIn() const {
  return QStringLiteral("Scrivoをご利用になるにはサインインしてください");
}
QString AppLocalizationsJa::statusGlobalHotkeysActive() const { return QStringLiteral("グローバルホットキー有効"); }
QString AppLocalizationsJa::statusServiceNotAvailable() const {
  return QStringLiteral("サービス利用不可 - ホットキーが動作しない場合があります");
}
QString AppLocalizationsJa::statusHotkeysNotRegistered() const {
  return QStringLiteral("ホットキー未登録 - コンソールでエラーを確認");
}
QString AppLocalizationsJa::statusCustomHotkeysRegistered(int count) const {
  return QStringLiteral("カスタムホットキーを登録しました（") + QString::number(count) + QStringLiteral("件）");
}
QString AppLocalizationsJa::statusNoActiveCustomHotkeys() const {
  return QStringLiteral("登録するアクティブなカスタムホットキーがありません");
}
QString AppLocalizationsJa::statusSignInToRegister() const {
  return QStringLiteral("カスタムホットキーを登録するにはサインインしてください");
}
QString AppLocalizationsJa::statusProcessing() const { return QStringLiteral("処理中..."); }
QString AppLocalizationsJa::statusDone() const { return QStringLiteral("完了！AI返答を正常に処理しました。"); }
QString AppLocalizationsJa::statusError() const { return QStringLiteral("エラー"); }
QString AppLocalizationsJa::statusStarting() const { return QStringLiteral("テキスト変換を開始しています..."); }
QString AppLocalizationsJa::statusCopyingSelection() const { return QStringLiteral("選択範囲をコピーしています..."); }
QString AppLocalizationsJa::statusNoTextSelected() const {
  return QStringLiteral("テキストが選択されていないか、クリップボードが空です");
}
QString AppLocalizationsJa::statusProcessingWithAI() const { return QStringLiteral("AIで処理中..."); }
QString AppLocalizationsJa::statusTransformationFailed() const { return QStringLiteral("AI変換に失敗しました"); }
QString AppLocalizationsJa::statusEmptyResponse() const { return QStringLiteral("AIサービスが空の応答を返しました"); }
QString AppLocalizationsJa::statusPastingResult() const { return QStringLiteral("結果を貼り付けています..."); }
QString AppLocalizationsJa::statusTransformationCompleted() const {
  return QStringLiteral("テキスト変換が正常に完了しました！");
}
QString AppLocalizationsJa::statusCustomHotkeyCompleted() const {
  return QStringLiteral("カスタムホットキーが完了しました！");
}
QString AppLocalizationsJa::statusPasteFailedClipboard() const {
  return QStringLiteral("自動貼り付けに失敗 - テキストはクリップボードにあります。手動で貼り付けてください");
}
QString AppLocalizationsJa::statusTextSelectedChars(int count) const {
  return QStringLiteral("選択されたテキスト: ") + QString::number(count) + QStringLiteral("文字");
}
QString AppLocalizationsJa::statusResponseReceived(int count) const {
  return QStringLiteral("AI応答を受信: ") + QString::number(count) + QStringLiteral("文字");
}
QString AppLocalizationsJa::closeConfirmTitle() const { return QStringLiteral("Scrivoを終了しますか？"); }
QString AppLocalizationsJa::closeConfirmMessage() const {
  return QStringLiteral("アプリケーションは終了し、バックグラウンドで動作しなくなります。Scrivoを再度起動するまでホットキーは機能しません。よろしいですか？");
}
QString AppLocalizationsJa::cancel() const { return QStringLiteral("キャンセル"); }
QString AppLocalizationsJa::closeTooltip() const { return QStringLiteral("終了"); }
QString AppLocalizationsJa::signOutDialogTitle() const { return QStringLiteral("サインアウト"); }
QString AppLocalizationsJa::signOutDialogMessage() const { return QStringLiteral("サインアウトしてもよろしいですか？"); }
QString AppLocalizationsJa::signOutDialogConfirm() const { return QStringLiteral("サインアウト"); }
QString AppLocalizationsJa::errorInputTooLong(int maxChars) const {
  return QStringLiteral("入力テキストが長すぎます（最大 ") + QString::number(maxChars) + QStringLiteral(" 文字）。");
}
QString AppLocalizationsJa::settingsTitle() const { return QStringLiteral("設定"); }
QString AppLocalizationsJa::serverSideProcessing() const { return QStringLiteral("サーバー側でのAI処理"); }
QString AppLocalizationsJa::sectionAccount() const { return QStringLiteral("アカウント"); }
QString AppLocalizationsJa::sectionFeatures() const { return QStringLiteral("機能"); }
QString AppLocalizationsJa::sectionSystem() const { return QStringLiteral("システム"); }
QString AppLocalizationsJa::sectionHelp() const { return QStringLiteral("ヘルプ"); }
QString AppLocalizationsJa::infoAccountEmail() const { return QStringLiteral("アカウントのメール"); }
QString AppLocalizationsJa::tileUserManagement() const { return QStringLiteral("ユーザー管理"); }
QString AppLocalizationsJa::tileUserManagementSubtitle() const {
  return QStringLiteral("プロフィール、セキュリティ設定、アカウントを管理");
}
QString AppLocalizationsJa::tileSignOut() const { return QStringLiteral("サインアウト"); }
QString AppLocalizationsJa::tileSignOutSubtitle() const { return QStringLiteral("アカウントからサインアウト"); }
QString AppLocalizationsJa::tileAnalyticsDashboard() const { return QStringLiteral("分析ダッシュボード"); }
QString AppLocalizationsJa::tileAnalyticsDashboardSubtitle() const {
  return QStringLiteral("使用状況の統計とホットキーのパフォーマンスを表示");
}
QString AppLocalizationsJa::tileSoundSettings() const { return QStringLiteral("サウンド設定"); }
QString AppLocalizationsJa::tileSoundSettingsSubtitle() const { return QStringLiteral("通知音とアップロードを設定"); }
QString AppLocalizationsJa::tileEmailReplyStyle() const { return QStringLiteral("メール返信スタイル"); }
QString AppLocalizationsJa::tileEmailReplyStyleSubtitle() const { return QStringLiteral("メール返信の既定の文体を設定"); }
QString AppLocalizationsJa::tileThemeSettings() const { return QStringLiteral("テーマ設定"); }
QString AppLocalizationsJa::tileThemeSettingsSubtitle() const {
  return QStringLiteral("ライト、ダーク、システムのテーマから選択");
}
QString AppLocalizationsJa::tileStartupSettings() const { return QStringLiteral("起動設定"); }
QString AppLocalizationsJa::tileStartupSettingsSubtitle() const { return QStringLiteral("自動起動とシステムトレイを設定"); }
QString AppLocalizationsJa::tileCustomHotkeys() const { return QStringLiteral("カスタムホットキー"); }
QString AppLocalizationsJa::tileCustomHotkeysSubtitle() const {
  return QStringLiteral("カスタムホットキーの組み合わせを作成・管理");
}
QString AppLocalizationsJa::tileReportAiContent() const { return QStringLiteral("AIコンテンツを報告"); }
QString AppLocalizationsJa::tileReportAiContentSubtitle() const { return QStringLiteral("不適切なAI生成出力を報告"); }
QString AppLocalizationsJa::macOSAutomaticPasteSettingsTitle() const {
  return QStringLiteral("macOSでの自動貼り付け");
}
QString AppLocalizationsJa::macOSAutomaticPasteSettingsSubtitle() const {
  return QStringLiteral("Scrivoが他のアプリに直接コピー＆貼り付けできるようにする");
}
QString AppLocalizationsJa::macOSAutomaticPastePermissionAccessibility() const {
  return QStringLiteral("アクセシビリティ");
}
QString AppLocalizationsJa::macOSAutomaticPastePermissionInputMonitoring() const {
  return QStringLiteral("入力監視");
}
QString AppLocalizationsJa::macOSAutomaticPasteStatusGranted() const { return QStringLiteral("許可済み"); }
QString AppLocalizationsJa::macOSAutomaticPasteStatusRequired() const { return QStringLiteral("必要"); }
QString AppLocalizationsJa::macOSAutomaticPasteGuideTitle() const { return QStringLiteral("設定ガイド"); }
QString AppLocalizationsJa::macOSAutomaticPasteGuideIntro() const {
  return QStringLiteral("起動しているものと同じScrivoアプリに両方の権限を許可してください（ダウンロードフォルダ内の古いコピーではありません）。");
}
QString AppLocalizationsJa::macOSAutomaticPasteGuideStep1() const {
  return QStringLiteral("システム設定 → プライバシーとセキュリティ → アクセシビリティ → Scrivoをオンにします。");
}
QString AppLocalizationsJa::macOSAutomaticPasteGuideStep2() const {
  return QStringLiteral("システム設定 → プライバシーとセキュリティ → 入力監視 → Scrivoをオンにします。");
}
QString AppLocalizationsJa::macOSAutomaticPasteGuideStep3() const {
  return QStringLiteral("「権限の確認を表示」をタップし、macOSのダイアログをすべて許可します。");
}
QString AppLocalizationsJa::macOSAutomaticPasteGuideStep4() const {
  return QStringLiteral("このスイッチをオンにしてから、Scrivoを終了して再度開きます。");
}
QString AppLocalizationsJa::macOSAutomaticPasteRefreshStatus() const { return QStringLiteral("更新"); }
QString AppLocalizationsJa::macOSAutomaticPasteOpenAccessibility() const {
  return QStringLiteral("アクセシビリティを開く");
}
QString AppLocalizationsJa::macOSAutomaticPasteOpenInputMonitoring() const {
  return QStringLiteral("入力監視を開く");
}
QString AppLocalizationsJa::macOSAutomaticPasteRequestPermissions() const {
  return QStringLiteral("権限の確認を表示");
}
QString AppLocalizationsJa::macOSAutomaticPasteDialogTitle() const {
  return QStringLiteral("自動貼り付けを有効にしますか？");
}
QString AppLocalizationsJa::macOSAutomaticPasteDialogMessage() const {
  return QStringLiteral("Scrivoが選択したテキストをコピーし、AIの結果を他のアプリに貼り付けるには、アクセシビリティと入力監視の権限が必要です。以下の手順に従い、macOSの2つの権限確認を両方とも許可してください。");
}
QString AppLocalizationsJa::macOSAutomaticPasteDialogNotNow() const { return QStringLiteral("後で"); }
QString AppLocalizationsJa::macOSAutomaticPasteDialogGrant() const { return QStringLiteral("権限を許可"); }
QString AppLocalizationsJa::macOSAutomaticPasteEnableWhenReady() const {
  return QStringLiteral("自動貼り付けを有効にする");
}
QString AppLocalizationsJa::macOSAutomaticPasteSettingsGrantHint() const {
  return QStringLiteral("macOSの設定でScrivoにアクセシビリティと入力監視を許可してから、ここに戻ってください。");
}
QString AppLocalizationsJa::macOSAutomaticPasteNotReadyHint() const {
  return QStringLiteral("実行中のScrivoアプリにアクセシビリティと入力監視を許可してから、もう一度お試しください。");
}
QString AppLocalizationsJa::reportAiDialogTitle() const { return QStringLiteral("AIコンテンツを報告"); }
QString AppLocalizationsJa::reportAiDialogCategoryLabel() const { return QStringLiteral("カテゴリ"); }
QString AppLocalizationsJa::reportAiCategoryHarmful() const { return QStringLiteral("有害または危険"); }
QString AppLocalizationsJa::reportAiCategoryOffensive() const { return QStringLiteral("攻撃的または差別的"); }
QString AppLocalizationsJa::reportAiCategorySexual() const { return QStringLiteral("性的なコンテンツ"); }
QString AppLocalizationsJa::reportAiCategoryIllegal() const { return QStringLiteral("違法行為"); }
QString AppLocalizationsJa::reportAiCategoryMisleading() const { return QStringLiteral("誤解を招く情報"); }
QString AppLocalizationsJa::reportAiCategoryPrivacy() const { return QStringLiteral("プライバシーの問題"); }
QString AppLocalizationsJa::reportAiCategoryOther() const { return QStringLiteral("その他"); }
QString AppLocalizationsJa::reportAiDialogContentLabel() const { return QStringLiteral("生成されたコンテンツ"); }
QString AppLocalizationsJa::reportAiDialogContentHint() const {
  return QStringLiteral("報告したいAI生成テキストを貼り付けてください");
}
QString AppLocalizationsJa::reportAiDialogDescriptionLabel() const { return QStringLiteral("何がありましたか？"); }
QString AppLocalizationsJa::reportAiDialogDescriptionHint() const {
  return QStringLiteral("この出力が不適切な理由を説明してください");
}
QString AppLocalizationsJa::reportAiDialogSubmit() const { return QStringLiteral("報告を送信"); }
QString AppLocalizationsJa::reportAiDialogSubmitting() const { return QStringLiteral("送信中..."); }
QString AppLocalizationsJa::reportAiDialogValidation() const {
  return QStringLiteral("生成されたコンテンツを追加するか、状況を説明してください。");
}
QString AppLocalizationsJa::reportAiSubmitted() const { return QStringLiteral("報告を送信しました。確認いたします。"); }
QString AppLocalizationsJa::reportAiFailed() const { return QStringLiteral("報告を送信できませんでした。もう一度お試しください。"); }
QString AppLocalizationsJa::customHotkeysTooltipCreateNewHotkey() const {
  return QStringLiteral("Create New Hotkey");
}
QString AppLocalizationsJa::customHotkeysStatsTitle() const { return QStringLiteral("Hotkey Statistics"); }
QString AppLocalizationsJa::customHotkeysTooltipRefresh() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsJa::customHotkeysStatTotalCustom() const { return QStringLiteral("Total Custom"); }
QString AppLocalizationsJa::customHotkeysStatActive() const { return QStringLiteral("Active"); }
QString AppLocalizationsJa::customHotkeysStatInactive() const { return QStringLiteral("Inactive"); }
QString AppLocalizationsJa::customHotkeysStatDefault() const { return QStringLiteral("Default"); }
QString AppLocalizationsJa::customHotkeysDefaultSectionTitle() const {
  return QStringLiteral("Default Hotkeys");
}
QString AppLocalizationsJa::customHotkeysDefaultSectionSubtitle() const {
  return QStringLiteral("These are built-in hotkeys available to all users");
}
QString AppLocalizationsJa::customHotkeysCreateNew() const { return QStringLiteral("Create New"); }
QString AppLocalizationsJa::customHotkeysEmptyTitle() const {
  return QStringLiteral("No Custom Hotkeys Yet");
}
QString AppLocalizationsJa::customHotkeysEmptySubtitle() const {
  return QStringLiteral("Create your first custom hotkey to get started with personalized AI automation");
}
QString AppLocalizationsJa::customHotkeysEmptyCta() const {
  return QStringLiteral("Create Your First Hotkey");
}
QString AppLocalizationsJa::customHotkeysTooltipEdit() const { return QStringLiteral("Edit"); }
QString AppLocalizationsJa::customHotkeysTooltipDelete() const { return QStringLiteral("Delete"); }
QString AppLocalizationsJa::customHotkeysTooltipActivate() const { return QStringLiteral("Activate"); }
QString AppLocalizationsJa::customHotkeysTooltipDeactivate() const { return QStringLiteral("Deactivate"); }
QString AppLocalizationsJa::customHotkeysFieldKeyComboLabel() const {
  return QStringLiteral("Key Combination");
}
QString AppLocalizationsJa::customHotkeysFieldKeyComboHint() const {
  return QStringLiteral("Click record to capture keys...");
}
QString AppLocalizationsJa::customHotkeysKeyComboClear() const { return QStringLiteral("クリア"); }
QString AppLocalizationsJa::customHotkeysRecordStart() const { return QStringLiteral("Record"); }
QString AppLocalizationsJa::customHotkeysRecordStop() const { return QStringLiteral("Stop"); }
QString AppLocalizationsJa::customHotkeysRecordPrompt() const {
  return QStringLiteral("Press your desired key combination now...");
}
QString AppLocalizationsJa::customHotkeysFieldActionTypeLabel() const {
  return QStringLiteral("Action Type");
}
QString AppLocalizationsJa::customHotkeysActionTypeCustomPrompt() const {
  return QStringLiteral("Custom Prompt");
}
QString AppLocalizationsJa::customHotkeysActionTypeTransformText() const {
  return QStringLiteral("Transform Text");
}
QString AppLocalizationsJa::customHotkeysActionTypeGenerateText() const {
  return QStringLiteral("Generate Text");
}
QString AppLocalizationsJa::customHotkeysActionTypeTranslate() const { return QStringLiteral("Translate"); }
QString AppLocalizationsJa::customHotkeysFieldPromptTemplateLabel() const {
  return QStringLiteral("AI Prompt Template");
}
QString AppLocalizationsJa::customHotkeysFieldPromptTemplateHint(const QString& token) const {
  return QStringLiteral("Enter your AI prompt template here...\n\nExample: Translate to Spanish: ") + token;
}
QString AppLocalizationsJa::customHotkeysTemplateVariablesTitle() const {
  return QStringLiteral("Template Variables");
}
QString AppLocalizationsJa::customHotkeysTemplateVariablesBody(const QString& token) const {
  return QStringLiteral("• ") + token + QStringLiteral(" — Clipboard text (this is the only supported variable)");
}
QString AppLocalizationsJa::customHotkeysActionCreate() const { return QStringLiteral("Create"); }
QString AppLocalizationsJa::customHotkeysActionUpdate() const { return QStringLiteral("Update"); }
QString AppLocalizationsJa::customHotkeysErrorEnterName() const {
  return QStringLiteral("Please enter a hotkey name");
}
QString AppLocalizationsJa::customHotkeysErrorRecordKeyCombo() const {
  return QStringLiteral("Please record a key combination");
}
QString AppLocalizationsJa::customHotkeysErrorKeyComboIncomplete() const {
  return QStringLiteral("修飾キーと組み合わせて英字・数字・またはファンクションキーを入力してください（例：Ctrl+Shift+T）。修飾キーのみ（Ctrlのみなど）は無効です。");
}
QString AppLocalizationsJa::customHotkeysErrorEnterPrompt() const {
  return QStringLiteral("Please enter an AI prompt template");
}
QString AppLocalizationsJa::customHotkeysErrorInvalidPlaceholder(const QVariant& found, const QString& token) const {
  return QStringLiteral("Invalid placeholder ") + textForm(found) + QStringLiteral(". Use only ") + token + QStringLiteral(" (clipboard text).");
}
QString AppLocalizationsJa::customHotkeysErrorMustIncludeDash(const QString& token) const {
  return QStringLiteral("Include ") + token + QStringLiteral(" in your prompt (clipboard text).");
}
QString AppLocalizationsJa::customHotkeysToastCreated() const {
  return QStringLiteral("Custom hotkey created successfully!");
}
QString AppLocalizationsJa::customHotkeysToastUpdated() const {
  return QStringLiteral("Custom hotkey updated successfully!");
}
QString AppLocalizationsJa::authSignInTitle() const { return QStringLiteral("サインイン"); }
QString AppLocalizationsJa::authCompactAiWorkspace() const { return QStringLiteral("コンパクトなAIワークスペース"); }
QString AppLocalizationsJa::authWelcomeBack() const { return QStringLiteral("おかえりなさい"); }
QString AppLocalizationsJa::authSignInSubtitle() const {
  return QStringLiteral("サインインして、より速くすっきりとしたデスクトップ操作で選択テキストの変換を続けましょう。");
}
QString AppLocalizationsJa::authEmailLabel() const { return QStringLiteral("メール"); }
QString AppLocalizationsJa::authPasswordLabel() const { return QStringLiteral("パスワード"); }
QString AppLocalizationsJa::authSignInButton() const { return QStringLiteral("サインイン"); }
QString AppLocalizationsJa::authSigningIn() const { return QStringLiteral("サインイン中..."); }
QString AppLocalizationsJa::authOrContinueWith() const { return QStringLiteral("または次で続行"); }
QString AppLocalizationsJa::authSignInFeatureHint() const {
  return QStringLiteral("グローバルホットキー、アカウント同期、AIアクションは選択したテーマモードに合わせて表示されます。");
}
QString AppLocalizationsJa::authNoAccountPrompt() const { return QStringLiteral("アカウントをお持ちでないですか？"); }
QString AppLocalizationsJa::authSignUpForFree() const { return QStringLiteral("無料で登録"); }
QString AppLocalizationsJa::authServiceUnavailable() const { return QStringLiteral("認証サービスを利用できません"); }
QString AppLocalizationsJa::authInvalidCredentials() const {
  return QStringLiteral("メールアドレスまたはパスワードが正しくありません");
}
QString AppLocalizationsJa::authTwoFactorTokenMissing() const {
  return QStringLiteral("2FAトークンがありません。もう一度お試しください。");
}
QString AppLocalizationsJa::authSignInFailed(const QString& error) const {
  return QStringLiteral("サインインに失敗しました: ") + error;
}
QString AppLocalizationsJa::authTwoFactorTitle() const { return QStringLiteral("2要素認証"); }
QString AppLocalizationsJa::authInvalidTwoFactorCode() const { return QStringLiteral("2FAコードが無効です"); }
QString AppLocalizationsJa::authSignUpTitle() const { return QStringLiteral("Scrivoアカウントを作成"); }
QString AppLocalizationsJa::authJoinScrivo() const { return QStringLiteral("Scrivoに参加"); }
QString AppLocalizationsJa::authPasswordRequirementsTitle() const { return QStringLiteral("パスワードの要件"); }
QString AppLocalizationsJa::authPasswordRuleMinLength() const { return QStringLiteral("8文字以上"); }
QString AppLocalizationsJa::authPasswordRuleLetter() const { return QStringLiteral("英字を1文字以上（A-Z）"); }
QString AppLocalizationsJa::authPasswordRuleNumber() const { return QStringLiteral("数字を1文字以上（0-9）"); }
QString AppLocalizationsJa::authPasswordRuleSpecial() const { return QStringLiteral("特殊文字を1文字以上（!@#...）"); }
QString AppLocalizationsJa::authPasswordComplexity(const QString& strength) const {
  return QStringLiteral("強度: ") + strength;
}
QString AppLocalizationsJa::authPasswordStrengthWeak() const { return QStringLiteral("弱い"); }
QString AppLocalizationsJa::authPasswordStrengthFair() const { return QStringLiteral("普通"); }
QString AppLocalizationsJa::authPasswordStrengthGood() const { return QStringLiteral("良い"); }
QString AppLocalizationsJa::authPasswordStrengthStrong() const { return QStringLiteral("強い"); }
QString AppLocalizationsJa::authConfirmPasswordLabel() const { return QStringLiteral("パスワードの確認"); }
QString AppLocalizationsJa::authCreateAccountButton() const { return QStringLiteral("アカウントを作成"); }
QString AppLocalizationsJa::authCreatingAccount() const { return QStringLiteral("アカウントを作成中..."); }
QString AppLocalizationsJa::authOr() const { return QStringLiteral("または"); }
QString AppLocalizationsJa::authAlreadyHaveAccount() const { return QStringLiteral("すでにアカウントをお持ちですか？"); }
QString AppLocalizationsJa::authSignInLink() const { return QStringLiteral("サインイン"); }
QString AppLocalizationsJa::authEmailRequired() const { return QStringLiteral("メールアドレスを入力してください"); }
QString AppLocalizationsJa::authEmailInvalid() const { return QStringLiteral("有効なメールアドレスを入力してください"); }
QString AppLocalizationsJa::authPasswordRequired() const { return QStringLiteral("パスワードを入力してください"); }
QString AppLocalizationsJa::authPasswordMinLength() const { return QStringLiteral("パスワードは8文字以上にしてください"); }
QString AppLocalizationsJa::authPasswordNeedsLetter() const {
  return QStringLiteral("パスワードには英字を1文字以上含めてください");
}
QString AppLocalizationsJa::authPasswordNeedsNumber() const {
  return QStringLiteral("パスワードには数字を1文字以上含めてください");
}
QString AppLocalizationsJa::authPasswordNeedsSpecial() const {
  return QStringLiteral("パスワードには特殊文字を1文字以上含めてください");
}
QString AppLocalizationsJa::authPasswordsDoNotMatch() const { return QStringLiteral("パスワードが一致しません"); }
QString AppLocalizationsJa::authRequired() const { return QStringLiteral("必須"); }
QString AppLocalizationsJa::authAccountCreationFailed() const {
  return QStringLiteral("アカウントを作成できませんでした。もう一度お試しください。");
}
QString AppLocalizationsJa::authSignUpFailed(const QString& error) const {
  return QStringLiteral("登録に失敗しました: ") + error;
}
QString AppLocalizationsJa::authContinueWithProvider(const QString& provider) const {
  return provider + QStringLiteral(" で続行");
}
QString AppLocalizationsJa::authContinueProviderShort(const QString& provider) const {
  return provider + QStringLiteral("で続行");
}
QString AppLocalizationsJa::authSignUpWithProvider(const QString& provider) const {
  return provider + QStringLiteral(" で登録");
}
QString AppLocalizationsJa::authSignUpProviderShort(const QString& provider) const {
  return provider + QStringLiteral("で登録");
}
QString AppLocalizationsJa::authConnectingToProvider(const QString& provider) const {
  return provider + QStringLiteral(" に接続中...");
}
QString AppLocalizationsJa::authConnecting() const { return QStringLiteral("接続中..."); }
QString AppLocalizationsJa::authSocialLoginFailed(const QVariant& provider) const {
  return textForm(provider) + QStringLiteral(" ログインを開始できませんでした");
}
QString AppLocalizationsJa::authSocialLoginError(const QVariant& provider, const QString& error) const {
  return textForm(provider) + QStringLiteral(" ログイン中にエラー: ") + error;
}
QString AppLocalizationsJa::userMgmtProfileInformation() const { return QStringLiteral("プロフィール情報"); }
QString AppLocalizationsJa::userMgmtYourProfile() const { return QStringLiteral("あなたのプロフィール"); }
QString AppLocalizationsJa::userMgmtFirstName() const { return QStringLiteral("名"); }
QString AppLocalizationsJa::userMgmtLastName() const { return QStringLiteral("姓"); }
QString AppLocalizationsJa::userMgmtEmailAddress() const { return QStringLiteral("メールアドレス"); }
QString AppLocalizationsJa::userMgmtUpdateProfile() const { return QStringLiteral("プロフィールを更新"); }
QString AppLocalizationsJa::userMgmtChangePhoto() const { return QStringLiteral("写真を変更"); }
QString AppLocalizationsJa::userMgmtProfileUpdatedSuccess() const { return QStringLiteral("プロフィールを更新しました"); }
QString AppLocalizationsJa::userMgmtProfileUpdatedFailed() const {
  return QStringLiteral("プロフィールを更新できませんでした");
}
QString AppLocalizationsJa::userMgmtProfileUpdatedFailedWithError(const QString& error) const {
  return QStringLiteral("プロフィールを更新できませんでした: ") + error;
}
QString AppLocalizationsJa::userMgmtImageSizeLimit() const { return QStringLiteral("2MB未満の画像を選択してください"); }
QString AppLocalizationsJa::userMgmtPhotoUpdatedSuccess() const { return QStringLiteral("プロフィール写真を更新しました"); }
QString AppLocalizationsJa::userMgmtPhotoUpdatedFailed() const { return QStringLiteral("写真を更新できませんでした"); }
QString AppLocalizationsJa::userMgmtImageSelectFailedWithError(const QString& error) const {
  return QStringLiteral("画像を選択できませんでした: ") + error;
}
QString AppLocalizationsJa::userMgmtAccountInformation() const { return QStringLiteral("アカウント情報"); }
QString AppLocalizationsJa::userMgmtEmailNotVerifiedMessage() const {
  return QStringLiteral("メールアドレスが確認されていません。アカウントを保護するため、今すぐ確認してください。");
}
QString AppLocalizationsJa::userMgmtVerify() const { return QStringLiteral("確認"); }
QString AppLocalizationsJa::userMgmtResendCode() const { return QStringLiteral("コードを再送信"); }
QString AppLocalizationsJa::userMgmtVerificationCodeSent() const { return QStringLiteral("確認コードを送信しました。"); }
QString AppLocalizationsJa::userMgmtFailedResendVerificationCode() const {
  return QStringLiteral("確認コードを再送信できませんでした。");
}
QString AppLocalizationsJa::userMgmtUserId() const { return QStringLiteral("ユーザーID"); }
QString AppLocalizationsJa::userMgmtEmailVerified() const { return QStringLiteral("メール確認済み"); }
QString AppLocalizationsJa::userMgmtYes() const { return QStringLiteral("はい"); }
QString AppLocalizationsJa::userMgmtNo() const { return QStringLiteral("いいえ"); }
QString AppLocalizationsJa::userMgmtAccountCreated() const { return QStringLiteral("アカウント作成日"); }
QString AppLocalizationsJa::userMgmtLastLogin() const { return QStringLiteral("最終ログイン"); }
QString AppLocalizationsJa::userMgmtNotAvailable() const { return QStringLiteral("N/A"); }
QString AppLocalizationsJa::userMgmtSecuritySettings() const { return QStringLiteral("セキュリティ設定"); }
QString AppLocalizationsJa::userMgmtCurrentPassword() const { return QStringLiteral("現在のパスワード"); }
QString AppLocalizationsJa::userMgmtNewPassword() const { return QStringLiteral("新しいパスワード"); }
QString AppLocalizationsJa::userMgmtConfirmNewPassword() const { return QStringLiteral("新しいパスワードの確認"); }
QString AppLocalizationsJa::userMgmtChangePassword() const { return QStringLiteral("パスワードを変更"); }
QString AppLocalizationsJa::userMgmtPasswordsDoNotMatch() const { return QStringLiteral("新しいパスワードが一致しません"); }
QString AppLocalizationsJa::userMgmtPasswordChangedSuccess() const { return QStringLiteral("パスワードを変更しました"); }
QString AppLocalizationsJa::userMgmtPasswordChangedFailedWithError(const QString& error) const {
  return QStringLiteral("パスワードを変更できませんでした: ") + error;
}
QString AppLocalizationsJa::userMgmtEnable2fa() const { return QStringLiteral("2FAを有効にする"); }
QString AppLocalizationsJa::userMgmtDisable2fa() const { return QStringLiteral("2FAを無効にする"); }
QString AppLocalizationsJa::userMgmtScanQrCode() const { return QStringLiteral("認証アプリでこのQRコードをスキャンしてください:"); }
QString AppLocalizationsJa::userMgmtManualKey(const QString& key) const {
  return QStringLiteral("手動入力キー: ") + key;
}
QString AppLocalizationsJa::userMgmtEnter6DigitCode() const { return QStringLiteral("6桁のコードを入力"); }
QString AppLocalizationsJa::userMgmt2faEnabledSuccess() const { return QStringLiteral("2要素認証を有効にしました"); }
QString AppLocalizationsJa::userMgmt2faEnabledFailed() const { return QStringLiteral("2FAを有効にできませんでした"); }
QString AppLocalizationsJa::userMgmtInvalidSetupResponse() const { return QStringLiteral("設定の応答が無効です"); }
QString AppLocalizationsJa::userMgmt2faSetupFailedWithError(const QString& error) const {
  return QStringLiteral("2FAの設定を開始できませんでした: ") + error;
}
QString AppLocalizationsJa::userMgmtCode6Digit() const { return QStringLiteral("6桁のコード"); }
QString AppLocalizationsJa::userMgmtDisable() const { return QStringLiteral("無効にする"); }
QString AppLocalizationsJa::userMgmt2faDisabledSuccess() const { return QStringLiteral("2要素認証を無効にしました"); }
QString AppLocalizationsJa::userMgmt2faDisabledFailed() const { return QStringLiteral("2FAを無効にできませんでした"); }
QString AppLocalizationsJa::userMgmtUsageStatistics() const { return QStringLiteral("使用状況の統計"); }
QString AppLocalizationsJa::userMgmtCustomHotkeys() const { return QStringLiteral("カスタムホットキー"); }
QString AppLocalizationsJa::userMgmtAccountAge() const { return QStringLiteral("アカウント利用期間"); }
QString AppLocalizationsJa::userMgmtDays(int count) const {
  return QString::number(count) + QStringLiteral("日");
}
QString AppLocalizationsJa::userMgmtMonths(int count) const {
  return QString::number(count) + QStringLiteral("か月");
}
QString AppLocalizationsJa::userMgmtYears(int count) const {
  return QString::number(count) + QStringLiteral("年");
}
QString AppLocalizationsJa::userMgmtViewDetailedAnalytics() const { return QStringLiteral("詳細な分析を表示"); }
QString AppLocalizationsJa::userMgmtAccountActions() const { return QStringLiteral("アカウント操作"); }
QString AppLocalizationsJa::userMgmtExportAccountData() const { return QStringLiteral("アカウントデータをエクスポート"); }
QString AppLocalizationsJa::userMgmtExportAccountDataSubtitle() const {
  return QStringLiteral("データをJSON形式でダウンロード");
}
QString AppLocalizationsJa::userMgmtAccountDataCopied() const {
  return QStringLiteral("アカウントデータをクリップボードにコピーしました");
}
QString AppLocalizationsJa::userMgmtExportDataFailedWithError(const QString& error) const {
  return QStringLiteral("データをエクスポートできませんでした: ") + error;
}
QString AppLocalizationsJa::userMgmtContactSupport() const { return QStringLiteral("サポートに問い合わせる"); }
QString AppLocalizationsJa::userMgmtContactSupportSubtitle() const {
  return QStringLiteral("アカウントに関するヘルプを受ける");
}
QString AppLocalizationsJa::userMgmtSupportEmailCopied(const QString& email) const {
  return QStringLiteral("サポートのメールアドレスをクリップボードにコピーしました: ") + email;
}
QString AppLocalizationsJa::userMgmtDeleteAccount() const { return QStringLiteral("アカウントを削除"); }
QString AppLocalizationsJa::userMgmtDeleteAccountSubtitle() const { return QStringLiteral("アカウントを完全に削除"); }
QString AppLocalizationsJa::userMgmtDeleteAccountConfirmMessage() const {
  return QStringLiteral("アカウントを完全に削除してもよろしいですか？この操作は取り消せません。");
}
QString AppLocalizationsJa::userMgmtConfirmPassword() const { return QStringLiteral("パスワードを確認"); }
QString AppLocalizationsJa::userMgmtDeleteAccount2faCode() const { return QStringLiteral("2要素認証コード"); }
QString AppLocalizationsJa::userMgmtDelete() const { return QStringLiteral("削除"); }
QString AppLocalizationsJa::userMgmtDeleteAccountSsoConfirmMessage(const QString& provider) const {
  return QStringLiteral("セキュリティのため、アカウントの削除を確認するには ") + provider + QStringLiteral(" で再度サインインする必要があります。この操作は取り消せません。");
}
QString AppLocalizationsJa::userMgmtDeleteAccountSsoContinue(const QString& provider) const {
  return provider + QStringLiteral(" でサインイン");
}
QString AppLocalizationsJa::userMgmtAccountDeletedSuccess() const { return QStringLiteral("アカウントを削除しました"); }
QString AppLocalizationsJa::userMgmtAccountDeletedFailed() const {
  return QStringLiteral("アカウントを削除できませんでした");
}
QString AppLocalizationsJa::userMgmtAccountDeletedFailedWithError(const QString& error) const {
  return QStringLiteral("アカウントを削除できませんでした: ") + error;
}
QString AppLocalizationsJa::userMgmtDeleteAccountSsoVerificationFailed() const {
  return QStringLiteral("本人確認に失敗しました。アカウントは削除されていません。");
}
QString AppLocalizationsJa::analyticsRefreshTooltip() const { return QStringLiteral("分析を更新"); }
QString AppLocalizationsJa::analyticsExportTooltip() const { return QStringLiteral("データをエクスポート"); }
QString AppLocalizationsJa::analyticsTabOverview() const { return QStringLiteral("概要"); }
QString AppLocalizationsJa::analyticsTabHotkeys() const { return QStringLiteral("ホットキー"); }
QString AppLocalizationsJa::analyticsTabUsageTrends() const { return QStringLiteral("使用傾向"); }
QString AppLocalizationsJa::analyticsTabInsights() const { return QStringLiteral("インサイト"); }
QString AppLocalizationsJa::analyticsTimePeriodLabel() const { return QStringLiteral("期間:"); }
QString AppLocalizationsJa::analyticsToday() const { return QStringLiteral("今日"); }
QString AppLocalizationsJa::analyticsLast7Days() const { return QStringLiteral("過去7日間"); }
QString AppLocalizationsJa::analyticsLast30Days() const { return QStringLiteral("過去30日間"); }
QString AppLocalizationsJa::analyticsLast90Days() const { return QStringLiteral("過去90日間"); }
QString AppLocalizationsJa::analyticsAllTime() const { return QStringLiteral("全期間"); }
QString AppLocalizationsJa::analyticsLoadFailed(const QString& error) const {
  return QStringLiteral("分析を読み込めませんでした: ") + error;
}
QString AppLocalizationsJa::analyticsMetricTotalQueries() const { return QStringLiteral("総リクエスト数"); }
QString AppLocalizationsJa::analyticsMetricSuccessRate() const { return QStringLiteral("成功率"); }
QString AppLocalizationsJa::analyticsMetricAvgResponseTime() const { return QStringLiteral("平均応答時間"); }
QString AppLocalizationsJa::analyticsMetricFailedQueries() const { return QStringLiteral("失敗したリクエスト"); }
QString AppLocalizationsJa::analyticsUsageOverTime() const { return QStringLiteral("使用状況の推移"); }
QString AppLocalizationsJa::analyticsDailyUsageTrend() const { return QStringLiteral("日別の使用傾向"); }
QString AppLocalizationsJa::analyticsNoTrendDataForPeriod() const {
  return QStringLiteral("この期間の傾向データはありません。");
}
QString AppLocalizationsJa::analyticsHourlyUsagePattern() const { return QStringLiteral("時間帯別の使用パターン"); }
QString AppLocalizationsJa::analyticsHotkeyPerformance() const { return QStringLiteral("ホットキーのパフォーマンス"); }
QString AppLocalizationsJa::analyticsTopHotkeys() const { return QStringLiteral("よく使うホットキー"); }
QString AppLocalizationsJa::analyticsUsesSuffix() const { return QStringLiteral("回"); }
QString AppLocalizationsJa::analyticsNoActivityForPeriod() const {
  return QStringLiteral("この期間のアクティビティはまだありません。");
}
QString AppLocalizationsJa::analyticsDefaultLabel() const { return QStringLiteral("既定"); }
QString AppLocalizationsJa::analyticsCustomLabel() const { return QStringLiteral("カスタム"); }
QString AppLocalizationsJa::analyticsDetailedStatistics() const { return QStringLiteral("詳細な統計"); }
QString AppLocalizationsJa::analyticsColumnHotkey() const { return QStringLiteral("ホットキー"); }
QString AppLocalizationsJa::analyticsColumnUsage() const { return QStringLiteral("使用回数"); }
QString AppLocalizationsJa::analyticsColumnSuccessRate() const { return QStringLiteral("成功率"); }
QString AppLocalizationsJa::analyticsColumnAvgTime() const { return QStringLiteral("平均時間"); }
QString AppLocalizationsJa::analyticsNoHotkeyUsageForPeriod() const {
  return QStringLiteral("この期間のホットキー使用データはありません。");
}
QString AppLocalizationsJa::analyticsRecentActivity() const { return QStringLiteral("最近のアクティビティ"); }
QString AppLocalizationsJa::analyticsViewAllActivity() const { return QStringLiteral("すべてのアクティビティを表示"); }
QString AppLocalizationsJa::analyticsNoRecentActivity() const {
  return QStringLiteral("最近のアクティビティはまだありません。");
}
QString AppLocalizationsJa::analyticsUsedTransformation(const QString& name) const {
  return QStringLiteral("「") + name + QStringLiteral("」を使用");
}
QString AppLocalizationsJa::analyticsUnknownTime() const { return QStringLiteral("時刻不明"); }
QString AppLocalizationsJa::analyticsHistoryTitle() const { return QStringLiteral("History"); }
QString AppLocalizationsJa::analyticsHistoryRequest() const { return QStringLiteral("Request"); }
QString AppLocalizationsJa::analyticsHistoryResponse() const { return QStringLiteral("Response"); }
QString AppLocalizationsJa::analyticsHistoryCopyRequest() const { return QStringLiteral("Copy request"); }
QString AppLocalizationsJa::analyticsHistoryCopyResponse() const { return QStringLiteral("Copy response"); }
QString AppLocalizationsJa::analyticsHistoryCopiedToClipboard() const {
  return QStringLiteral("Copied to clipboard");
}
QString AppLocalizationsJa::analyticsWeeklyComparison() const { return QStringLiteral("週ごとの比較"); }
QString AppLocalizationsJa::analyticsThisPeriod() const { return QStringLiteral("今期間"); }
QString AppLocalizationsJa::analyticsPreviousPeriod() const { return QStringLiteral("前期間"); }
QString AppLocalizationsJa::analyticsTotalCount(int count) const {
  return QStringLiteral("合計 ") + QString::number(count);
}
QString AppLocalizationsJa::analyticsBestDay() const { return QStringLiteral("最も多い曜日"); }
QString AppLocalizationsJa::analyticsMostUsed() const { return QStringLiteral("最もよく使用"); }
QString AppLocalizationsJa::analyticsUsesCount(int count) const {
  return QString::number(count) + QStringLiteral("回");
}
QString AppLocalizationsJa::analyticsNoData() const { return QStringLiteral("データなし"); }
QString AppLocalizationsJa::analyticsNotAvailable() const { return QStringLiteral("N/A"); }
QString AppLocalizationsJa::analyticsProductivityMetrics() const { return QStringLiteral("生産性の指標"); }
QString AppLocalizationsJa::analyticsTotalTokens() const { return QStringLiteral("総トークン数"); }
QString AppLocalizationsJa::analyticsForThisPeriod() const { return QStringLiteral("この期間"); }
QString AppLocalizationsJa::analyticsTotalCost() const { return QStringLiteral("総コスト"); }
QString AppLocalizationsJa::analyticsEstimatedSpend() const { return QStringLiteral("推定費用"); }
QString AppLocalizationsJa::analyticsAvgResponse() const { return QStringLiteral("平均応答"); }
QString AppLocalizationsJa::analyticsSuccessfulQueries() const { return QStringLiteral("成功したリクエスト"); }
QString AppLocalizationsJa::analyticsQueriesPerDay() const { return QStringLiteral("リクエスト/日"); }
QString AppLocalizationsJa::analyticsAverage() const { return QStringLiteral("平均"); }
QString AppLocalizationsJa::analyticsAiGeneratedInsights() const { return QStringLiteral("AIによるインサイト"); }
QString AppLocalizationsJa::analyticsPeakUsageTime() const { return QStringLiteral("利用のピーク時間"); }
QString AppLocalizationsJa::analyticsPeakUsageTimeDesc(const QString& hour) const {
  return hour + QStringLiteral("頃に最もアクティビティがあります。");
}
QString AppLocalizationsJa::analyticsFavoriteFeature() const { return QStringLiteral("お気に入りの機能"); }
QString AppLocalizationsJa::analyticsFavoriteFeatureDesc(const QString& name) const {
  return QStringLiteral("「") + name + QStringLiteral("」は最も使用されている変換です。");
}
QString AppLocalizationsJa::analyticsCurrentSuccessRateDesc(const QString& rate) const {
  return QStringLiteral("現在の成功率は") + rate + QStringLiteral("%です。");
}
QString AppLocalizationsJa::analyticsResponseTime() const { return QStringLiteral("応答時間"); }
QString AppLocalizationsJa::analyticsAverageResponseTimeDesc(const QString& time) const {
  return QStringLiteral("平均応答時間は") + time + QStringLiteral("です。");
}
QString AppLocalizationsJa::analyticsNoInsightsForPeriod() const {
  return QStringLiteral("この期間のインサイトはまだありません。");
}
QString AppLocalizationsJa::analyticsRecommendations() const { return QStringLiteral("おすすめ"); }
QString AppLocalizationsJa::analyticsRecommendationImproveSuccessRateTitle() const {
  return QStringLiteral("成功率を上げる");
}
QString AppLocalizationsJa::analyticsRecommendationImproveSuccessRateDesc() const {
  return QStringLiteral("入力を短くするか、プロンプトをより具体的にすると安定した結果が得られます。");
}
QString AppLocalizationsJa::analyticsRecommendationViewTips() const { return QStringLiteral("ヒントを見る"); }
QString AppLocalizationsJa::analyticsRecommendationReduceResponseTimeTitle() const {
  return QStringLiteral("応答時間を短縮する");
}
QString AppLocalizationsJa::analyticsRecommendationReduceResponseTimeDesc() const {
  return QStringLiteral("入力を小さくすると処理時間を短縮できます。");
}
QString AppLocalizationsJa::analyticsRecommendationLearnMore() const { return QStringLiteral("詳細を見る"); }
QString AppLocalizationsJa::analyticsRecommendationKeepItUpTitle() const { return QStringLiteral("この調子で"); }
QString AppLocalizationsJa::analyticsRecommendationKeepItUpDesc() const {
  return QStringLiteral("利用状況は良好です。カスタムホットキーを使うとさらに効率が上がります。");
}
QString AppLocalizationsJa::analyticsRecommendationCreateHotkey() const { return QStringLiteral("ホットキーを作成"); }
QString AppLocalizationsJa::analyticsActionNotAvailable() const { return QStringLiteral("この操作は利用できません"); }
QString AppLocalizationsJa::analyticsImproveSuccessRateDialogTitle() const {
  return QStringLiteral("成功率を上げる");
}
QString AppLocalizationsJa::analyticsImproveSuccessRateDialogIntro() const {
  return QStringLiteral("次の簡単な調整をお試しください:");
}
QString AppLocalizationsJa::analyticsImproveSuccessRateTip1() const {
  return QStringLiteral("1. 入力は短い段落1〜2つ以内に収める。");
}
QString AppLocalizationsJa::analyticsImproveSuccessRateTip2() const {
  return QStringLiteral("2. 希望する形式（箇条書き、トーン、長さ）を指定する。");
}
QString AppLocalizationsJa::analyticsImproveSuccessRateTip3(const QString& shortcut) const {
  return QStringLiteral("3. ") + shortcut + QStringLiteral(" など既定ホットキーを使ってきれいに書き換える。");
}
QString AppLocalizationsJa::analyticsGotIt() const { return QStringLiteral("わかりました"); }
QString AppLocalizationsJa::analyticsReduceResponseTimeDialogTitle() const {
  return QStringLiteral("応答時間を短縮する");
}
QString AppLocalizationsJa::analyticsReduceResponseTimeDialogIntro() const {
  return QStringLiteral("入力を小さくすると、通常は応答が速くなります:");
}
QString AppLocalizationsJa::analyticsReduceResponseTimeTip1() const {
  return QStringLiteral("1. 変換を実行する前に、長いスレッドや署名を削る。");
}
QString AppLocalizationsJa::analyticsReduceResponseTimeTip2() const {
  return QStringLiteral("2. 長いテキストは小さく分割する。");
}
QString AppLocalizationsJa::analyticsReduceResponseTimeTip3() const {
  return QStringLiteral("3. 長い内容には \"要約\" を使い、その後で仕上げる。");
}
QString AppLocalizationsJa::analyticsClose() const { return QStringLiteral("閉じる"); }
QString AppLocalizationsJa::analyticsCsvHeaderMetric() const { return QStringLiteral("指標"); }
QString AppLocalizationsJa::analyticsCsvHeaderValue() const { return QStringLiteral("値"); }
QString AppLocalizationsJa::analyticsCsvHeaderPeriod() const { return QStringLiteral("期間"); }
QString AppLocalizationsJa::analyticsCsvTopTransformations() const { return QStringLiteral("よく使うホットキー"); }
QString AppLocalizationsJa::analyticsCopiedCsv() const {
  return QStringLiteral("分析データをCSV形式でクリップボードにコピーしました");
}
QString AppLocalizationsJa::analyticsExportFailed(const QString& error) const {
  return QStringLiteral("分析をエクスポートできませんでした: ") + error;
}
QString AppLocalizationsJa::languageTitle() const { return QStringLiteral("言語"); }
QString AppLocalizationsJa::languageSystem() const { return QStringLiteral("システム既定"); }
QString AppLocalizationsJa::languageEnglish() const { return QStringLiteral("英語"); }
QString AppLocalizationsJa::languageFrench() const { return QStringLiteral("フランス語"); }
QString AppLocalizationsJa::languageArabic() const { return QStringLiteral("アラビア語"); }
QString AppLocalizationsJa::languageSpanish() const { return QStringLiteral("スペイン語"); }
QString AppLocalizationsJa::languageGerman() const { return QStringLiteral("ドイツ語"); }
QString AppLocalizationsJa::languageRussian() const { return QStringLiteral("ロシア語"); }
QString AppLocalizationsJa::languageChinese() const { return QStringLiteral("中国語"); }
QString AppLocalizationsJa::languageJapanese() const { return QStringLiteral("日本語"); }
QString AppLocalizationsJa::helpQuickStartTitle() const { return QStringLiteral("クイックスタート"); }
QString AppLocalizationsJa::helpQuickStartLine1() const { return QStringLiteral("任意のアプリケーションでテキストを選択します"); }
QString AppLocalizationsJa::helpQuickStartLine2() const {
  return QStringLiteral("ホームに表示されているホットキーのいずれかを押します");
}
QString AppLocalizationsJa::helpQuickStartLine3() const { return QStringLiteral("応答が貼り付けられるまで待ちます"); }
QString AppLocalizationsJa::helpTroubleshootingTitle() const { return QStringLiteral("トラブルシューティング"); }
QString AppLocalizationsJa::helpTroubleshootingLine1() const {
  return QStringLiteral("ホットキーが動作しない場合は、管理者として実行してみてください");
}
QString AppLocalizationsJa::helpTroubleshootingLine2() const {
  return QStringLiteral("一部のアプリケーションはホットキーの登録をブロックします");
}
QString AppLocalizationsJa::helpTroubleshootingLine3() const { return QStringLiteral("権限と状態は起動設定で確認してください"); }

}  // namespace scrivo
