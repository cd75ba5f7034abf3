#include "services/backend_text_transformer_service.h"

#include <QLocale>

#include "l10n/app_localizations.h"
#include "platform/clock.h"
#include "services/auth_session.h"
#include "services/backend_ai_service.h"
#include "services/email_reply_settings_service.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/sound_service.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/keyboard_shortcut_helper.h"

namespace scrivo {
namespace {
const QString kRocket = QStringLiteral("🚀 ");
const QString kClipboard = QStringLiteral("📋 ");
const QString kMemo = QStringLiteral("📝 ");
const QString kRobot = QStringLiteral("🤖 ");
const QString kSparkles = QStringLiteral("✨ ");
const QString kCheck = QStringLiteral("✅ ");
const QString kCross = QStringLiteral("❌ ");

// The clipboard owner may take a moment to serve a new text to a reader: the answer is read back after
// this wait, and after the shorter one once more when it was not there yet.
constexpr qint64 kClipboardVerifyDelayMs = 200;
constexpr qint64 kClipboardRetryDelayMs = 100;

// The paste keystroke of this desktop is Ctrl+V (the one the runner sends), not Command+V.
QString pasteCombination() { return KeyboardShortcutHelper::formatShortcut(QStringLiteral("ctrl+v")); }

// Whatever the outcome, the request forgets its target application, so the next one captures its own.
struct ForgetTargetAtEnd {
  ~ForgetTargetAtEnd() { KeystrokeSender::clearMacOSFrontmostApplication(); }
};

bool hasPlaceholder(const QString& prompt) {
  for (const char* placeholder : {"{{-}}", "{{ct}}", "{{st}}", "{{selectedText}}", "{{text}}"})
    if (prompt.contains(QString::fromLatin1(placeholder))) return true;
  return false;
}
}  // namespace

BackendTextTransformerService::BackendTextTransformerService(KeystrokeSender& keystrokeSender, BackendAIService& aiService,
                                                             AuthSession& session, LocaleService& localeService,
                                                             EmailReplySettingsService* emailReplySettings, QObject* parent)
    : QObject(parent),
      keystrokeSender_(keystrokeSender),
      aiService_(aiService),
      session_(session),
      localeService_(localeService),
      emailReplySettings_(emailReplySettings) {}

BackendTextTransformerService::~BackendTextTransformerService() = default;

void BackendTextTransformerService::setSoundService(SoundService* soundService) {
  soundService_ = soundService;
  debugLog(QStringLiteral("Sound service ") + (soundService ? QStringLiteral("connected") : QStringLiteral("disconnected")) +
           QStringLiteral(" to BackendTextTransformerService"));
}

void BackendTextTransformerService::setEmailReplySettingsService(EmailReplySettingsService* emailReplySettings) {
  emailReplySettings_ = emailReplySettings;
}

void BackendTextTransformerService::dispose() { disposed_ = true; }

void BackendTextTransformerService::post(const QString& status) {
  if (!disposed_) Q_EMIT statusPosted(status);
}

QString BackendTextTransformerService::buildEmailReplyPrompt(const QString& style, const QString& sentiment) {
  QString prompt = quickAction(QuickActionId::EmailReplyPositive).prompt;
  const QString trimmed = style.trimmed();
  if (!trimmed.isEmpty()) {
    prompt += QStringLiteral("\nSTYLE REQUIREMENTS (MANDATORY): ") + trimmed;
    prompt += QStringLiteral("\nDo not mention or reference these style instructions in the reply.");
  }
  if (sentiment == QStringLiteral("negative")) prompt += QStringLiteral("\nTone: professional, firm, and critical.");
  else if (sentiment == QStringLiteral("positive")) prompt += QStringLiteral("\nTone: positive, supportive, and friendly.");
  return prompt;
}

std::vector<CustomHotkey> BackendTextTransformerService::getActiveCustomHotkeys() const {
  std::vector<CustomHotkey> active;
  for (const CustomHotkey& hotkey : aiService_.customHotkeys())
    if (hotkey.isActive) active.push_back(hotkey);
  return active;
}

// ---- sounds ----

QCoro::Task<> BackendTextTransformerService::playErrorSound() {
  if (soundService_) co_await soundService_->playErrorSound();
  else co_await keystrokeSender_.playCompletionBeep();
}

// The first sound starts the media framework, which holds the event loop for a while. Made in a wait
// of the copy (the request's statuses are posted, the copy posts the target's activation and waits
// for it to take the focus), it costs nothing on the way to the paste, and the completion sound at
// the answer starts at once.
void BackendTextTransformerService::prepareSoundWhileCopying() {
  if (!soundService_) return;
  soundPreparation_ = clock().singleShot(0, [sounds = soundService_] {
    if (sounds) sounds->prepareToPlay();
  });
}

void BackendTextTransformerService::startErrorSound() { runDetached(playErrorSound(), QStringLiteral("Error sound failed")); }

void BackendTextTransformerService::startCompletionSound() {
  if (soundService_) runDetached(soundService_->playCompletionSound(), QStringLiteral("Completion sound failed"));
}

BackendAIService::Callback BackendTextTransformerService::failureCallback() {
  QPointer<BackendTextTransformerService> self(this);
  return [self]() -> QCoro::Task<> {
    if (self) self->startErrorSound();
    co_return;
  };
}

BackendAIService::Callback BackendTextTransformerService::successCallback() {
  QPointer<BackendTextTransformerService> self(this);
  return [self]() -> QCoro::Task<> {
    if (self) self->startCompletionSound();
    co_return;
  };
}

// ---- the too-long answer ----

QString BackendTextTransformerService::tooLongMessage(int maxChars) const {
  QString code = localeService_.currentCode();
  if (code == QStringLiteral("system")) code = LocaleService::resolvePlatformLocale();
  try {
    return lookupAppLocalizations(QLocale(code))->errorInputTooLong(maxChars);
  } catch (...) {
    debugLog(QStringLiteral("No message table for ") + code + QStringLiteral(": ") + currentError());
    return lookupAppLocalizations(QLocale(QStringLiteral("en")))->errorInputTooLong(maxChars);
  }
}

// The user's selection stays in place: the refusal is shown as a status with the error sound, and
// neither the target application nor the clipboard is touched.
QCoro::Task<> BackendTextTransformerService::reportInputTooLong(int maxChars) {
  const QString line = QStringLiteral("Error: ") + tooLongMessage(maxChars);
  post(line);
  debugLog(line);
  if (soundService_) co_await soundService_->playErrorSound();
}

// ---- built-in requests ----

QCoro::Task<> BackendTextTransformerService::runQuickAction(QuickActionId id) {
  const QuickAction& action = quickAction(id);
  if (action.emailReplySentiment) {
    const QString sentiment = *action.emailReplySentiment;
    co_await generateEmailReply(sentiment);
    co_return;
  }
  const QString prompt = action.prompt;
  const std::optional<QString> none;
  const bool pasted = co_await transformTextFromHotkey(prompt, none, none);
  Q_UNUSED(pasted);
}

QCoro::Task<> BackendTextTransformerService::rewriteText() { co_await runQuickAction(QuickActionId::Rewrite); }
QCoro::Task<> BackendTextTransformerService::summarizeText() { co_await runQuickAction(QuickActionId::Summarize); }
QCoro::Task<> BackendTextTransformerService::explainSimply() { co_await runQuickAction(QuickActionId::Explain); }
QCoro::Task<> BackendTextTransformerService::generateEmailReplyPositive() {
  co_await runQuickAction(QuickActionId::EmailReplyPositive);
}
QCoro::Task<> BackendTextTransformerService::generateEmailReplyNegative() {
  co_await runQuickAction(QuickActionId::EmailReplyNegative);
}

QCoro::Task<> BackendTextTransformerService::generateEmailReply(QString sentiment) {
  QPointer<BackendTextTransformerService> self(this);
  QString style;
  if (QPointer<EmailReplySettingsService> settings = emailReplySettings_) {
    co_await settings->fetchFromServer();
    if (!self) co_return;
    if (settings) style = settings->emailReplyStyle();
  }
  // Named first: GCC 12 mishandles temporaries inside a co_await expression.
  const QString prompt = buildEmailReplyPrompt(style, sentiment);
  const std::optional<QString> replySentiment = sentiment;
  const std::optional<QString> replyStyle = style;
  const bool pasted = co_await transformTextFromHotkey(prompt, replySentiment, replyStyle);
  Q_UNUSED(pasted);
}

// ---- shared steps ----

QCoro::Task<std::optional<QString>> BackendTextTransformerService::askBackend(BackendRequest request, QString failureStatus,
                                                                               QString failureLog) {
  QPointer<BackendTextTransformerService> self(this);
  const BackendAIService::Callback onFailure = failureCallback();
  const BackendAIService::Callback onSuccess = successCallback();
  std::optional<QString> answer;
  std::optional<int> tooLongMaxChars;
  std::optional<QString> failure;
  try {
    // The callbacks go by reference: GCC 12 mishandles temporaries inside a co_await expression.
    QString text = co_await request(onFailure, onSuccess);
    answer = text;
  } catch (const InputTooLongException& error) {
    tooLongMaxChars = error.maxChars();
  } catch (...) {
    failure = currentError();
  }
  if (!self) co_return std::nullopt;
  if (failure) {
    // The failure callback has started the error sound already.
    post(kCross + failureStatus + *failure);
    if (!failureLog.isEmpty()) debugLog(kCross + failureLog + *failure);
    co_return std::nullopt;
  }
  if (tooLongMaxChars) {
    co_await reportInputTooLong(*tooLongMaxChars);
    co_return std::nullopt;
  }
  co_return answer;
}

QCoro::Task<std::optional<bool>> BackendTextTransformerService::deliverAnswer(QString answer, bool verifyClipboardFirst) {
  QPointer<BackendTextTransformerService> self(this);
  post(kSparkles + QStringLiteral("AI response received: ") + QString::number(answer.size()) + QStringLiteral(" characters"));
  if (verifyClipboardFirst) {
    const bool stillHere = co_await placeAnswerOnClipboard(answer);
    if (!stillHere) co_return std::nullopt;
  }
  post(kClipboard + QStringLiteral("Pasting result..."));
  const bool pasted = co_await keystrokeSender_.pasteReplacement(answer);
  if (!self) co_return std::nullopt;
  co_return pasted;
}

// Puts the answer on the clipboard before the paste, so that it is there to paste by hand whatever
// the paste does; a clipboard that did not take it gets it once more. False when this service went away.
QCoro::Task<bool> BackendTextTransformerService::placeAnswerOnClipboard(QString answer) {
  QPointer<BackendTextTransformerService> self(this);
  keystrokeSender_.setClipboardText(answer);
  debugLog(QStringLiteral("Verifying AI response is in clipboard..."));
  co_await delay(kClipboardVerifyDelayMs);
  if (!self) co_return false;
  std::optional<QString> held = co_await keystrokeSender_.getCurrentClipboardText();
  if (!self) co_return false;
  if (held == answer) {
    debugLog(kCheck + QStringLiteral("AI response immediately verified in clipboard"));
    co_return true;
  }
  debugLog(kCross + QStringLiteral("AI response not found in clipboard immediately"));
  debugLog(QStringLiteral("Expected: ") + QString::number(answer.size()) + QStringLiteral(" chars, Got: ") +
           QString::number(held ? held->size() : 0) + QStringLiteral(" chars"));
  debugLog(QStringLiteral("Attempting to set clipboard again..."));
  keystrokeSender_.setClipboardText(answer);
  co_await delay(kClipboardRetryDelayMs);
  if (!self) co_return false;
  held = co_await keystrokeSender_.getCurrentClipboardText();
  if (!self) co_return false;
  debugLog(held == answer ? kCheck + QStringLiteral("AI response verified in clipboard after retry")
                          : kCross + QStringLiteral("AI response still not in clipboard after retry"));
  co_return true;
}

// ---- the built-in flow ----

QCoro::Task<bool> BackendTextTransformerService::transformTextFromHotkey(QString instruction,
                                                                     std::optional<QString> emailReplySentiment,
                                                                     std::optional<QString> emailReplyStyle) {
  QPointer<BackendTextTransformerService> self(this);
  const ForgetTargetAtEnd forgetTarget;
  try {
    post(kRocket + QStringLiteral("Starting text transformation..."));
    debugLog(kRocket + QStringLiteral("Starting text transformation from hotkey: ") + instruction);
    post(kClipboard + QStringLiteral("Copying selection..."));
    prepareSoundWhileCopying();
    const std::optional<KeystrokeSender::HotkeyInput> input = co_await keystrokeSender_.resolveHotkeyInputText();
    if (!self) co_return false;
    if (!input) {
      post(QStringLiteral("No text selected or clipboard empty"));
      co_await playErrorSound();
      co_return false;
    }
    if (input->text.size() > kMaxInputChars) {
      co_await reportInputTooLong(kMaxInputChars);
      co_return false;
    }
    if (!session_.isAuthenticated()) {
      post(kCross + QStringLiteral("Please sign in to use Scrivo"));
      debugLog(kCross + QStringLiteral("User not authenticated"));
      co_await playErrorSound();
      co_return false;
    }

    post(input->fromClipboard ? QStringLiteral("Using clipboard text (no active selection).")
                              : kMemo + QStringLiteral("Text selected: ") + QString::number(input->text.size()) +
                                    QStringLiteral(" characters"));
    post(kRobot + QStringLiteral("Processing with AI..."));
    debugLog(kRobot + QStringLiteral("Sending to backend AI service..."));
    const QString text = input->text;
    BackendRequest request = [this, instruction, text, emailReplySentiment, emailReplyStyle](
                                 const BackendAIService::Callback& onFailure, const BackendAIService::Callback& onSuccess) {
      return aiService_.transformText(instruction, text, emailReplySentiment, emailReplyStyle, onFailure, onSuccess);
    };
    const QString failureStatus = QStringLiteral("AI transformation failed: ");
    const QString noFailureLog;
    const std::optional<QString> reply = co_await askBackend(std::move(request), failureStatus, noFailureLog);
    if (!reply || !self) co_return false;
    const QString answer = *reply;
    if (answer.isEmpty()) {
      post(kCross + QStringLiteral("AI service returned empty response"));
      co_await playErrorSound();
      co_return false;
    }

    const std::optional<bool> pasted = co_await deliverAnswer(answer, true);
    if (!pasted) co_return false;
    if (*pasted) {
      post(kCheck + QStringLiteral("Text transformation completed successfully!"));
      if (!soundService_) co_await keystrokeSender_.playCompletionBeep();
      co_return true;
    }
    post(kCross + QStringLiteral("Automatic paste failed - text is in clipboard, paste manually with ") + pasteCombination());
    const std::optional<QString> after = co_await keystrokeSender_.getCurrentClipboardText();
    if (!self) co_return false;
    if (after == answer)
      post(kClipboard + QStringLiteral("Text is in clipboard - paste manually with ") + pasteCombination());
    else
      post(kCross + QStringLiteral("Text not found in clipboard - paste operation completely failed"));
  } catch (...) {
    if (self) post(kCross + QStringLiteral("Text transformation failed: ") + currentError());
  }
  co_return false;
}

// ---- the custom flow ----

std::optional<CustomHotkey> BackendTextTransformerService::findCustomHotkey(const QString& id) const {
  for (const CustomHotkey& candidate : aiService_.customHotkeys())
    if (candidate.id == id) return candidate;
  return std::nullopt;
}

QCoro::Task<> BackendTextTransformerService::executeCustomHotkey(QString id) {
  QPointer<BackendTextTransformerService> self(this);
  const ForgetTargetAtEnd forgetTarget;
  try {
    post(kRocket + QStringLiteral("Running custom hotkey..."));
    debugLog(kRocket + QStringLiteral("Running custom hotkey ") + id);
    if (!session_.isAuthenticated()) {
      post(kCross + QStringLiteral("Please sign in to use Scrivo"));
      debugLog(kCross + QStringLiteral("User not authenticated"));
      co_return;
    }
    const std::optional<CustomHotkey> hotkey = findCustomHotkey(id);
    if (!hotkey) {
      post(kCross + QStringLiteral("Custom hotkey not found"));
      debugLog(kCross + QStringLiteral("No hotkey config for id ") + id);
      co_await playErrorSound();
      co_return;
    }
    const QString prompt = hotkey->promptTemplate.value_or(QString());
    if (!hasPlaceholder(prompt)) {
      post(QStringLiteral("Invalid prompt: add {{-}} (clipboard text). Edit this hotkey in settings."));
      debugLog(QStringLiteral("Custom hotkey template missing placeholder: ") + prompt);
      co_await playErrorSound();
      co_return;
    }

    post(QStringLiteral("Copying selection..."));
    prepareSoundWhileCopying();
    const std::optional<KeystrokeSender::HotkeyInput> input = co_await keystrokeSender_.resolveHotkeyInputText();
    if (!self) co_return;
    if (!input) {
      post(QStringLiteral("No text selected or clipboard empty"));
      debugLog(QStringLiteral("Custom hotkey: no selected text or clipboard empty"));
      co_await playErrorSound();
      co_return;
    }
    if (input->fromClipboard) {
      post(QStringLiteral("Using clipboard text (no active selection)."));
      debugLog(QStringLiteral("Custom hotkey using clipboard: ") + QString::number(input->text.size()) + QStringLiteral(" chars"));
    }
    if (input->text.size() > kMaxInputChars) {
      co_await reportInputTooLong(kMaxInputChars);
      co_return;
    }

    post(kRobot + QStringLiteral("Processing with AI..."));
    const QString text = input->text;
    BackendRequest request = [this, id, text](const BackendAIService::Callback& onFailure,
                                              const BackendAIService::Callback& onSuccess) {
      return aiService_.executeCustomHotkey(id, text, onFailure, onSuccess);
    };
    const QString failureStatus = QStringLiteral("Custom hotkey failed: ");
    const QString failureLog = QStringLiteral("Custom hotkey execution failed: ");
    const std::optional<QString> reply = co_await askBackend(std::move(request), failureStatus, failureLog);
    if (!reply || !self) co_return;
    const QString answer = *reply;
    if (answer.isEmpty()) {
      // The completion sound started when the answer arrived; no error sound follows.
      post(kCross + QStringLiteral("AI service returned empty response"));
      co_return;
    }

    const std::optional<bool> pasted = co_await deliverAnswer(answer, false);
    if (!pasted) co_return;
    post(*pasted ? kCheck + QStringLiteral("Custom hotkey completed!")
                 : kCross + QStringLiteral("Automatic paste failed - text is in clipboard, paste manually with ") + pasteCombination());
  } catch (...) {
    if (self) post(kCross + QStringLiteral("Custom hotkey failed: ") + currentError());
  }
}

}  // namespace scrivo
