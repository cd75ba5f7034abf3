#include "services/backend_text_transformer_service.h"

#include <QLocale>

#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/platform.h"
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

const QString kEmailPrompt = QStringLiteral("Write a professional email reply without a subject line.");

QString pasteCombination() { return KeyboardShortcutHelper::formatShortcut(QStringLiteral("cmd+v")); }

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

const std::vector<QuickAction>& quickActionPrompts() {
  static const std::vector<QuickAction> actions{
      {QStringLiteral("rewrite"), QStringLiteral("Command+Option+T"), QStringLiteral("Rewrite this text clearly."), std::nullopt},
      {QStringLiteral("email_reply_positive"), QStringLiteral("Command+Option+R"), kEmailPrompt, QStringLiteral("positive")},
      {QStringLiteral("email_reply_negative"), QStringLiteral("Command+Option+Shift+R"), kEmailPrompt, QStringLiteral("negative")},
      {QStringLiteral("summarize"), QStringLiteral("Command+Option+S"), QStringLiteral("Summarize into 3 bullet points."), std::nullopt},
      {QStringLiteral("explain"), QStringLiteral("Command+Option+E"), QStringLiteral("Explain this text in simple terms."), std::nullopt},
  };
  return actions;
}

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
  QString prompt = kEmailPrompt;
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
QCoro::Task<> BackendTextTransformerService::pasteInputTooLong(int maxChars) {
  const QString line = QStringLiteral("Error: ") + tooLongMessage(maxChars);
  post(line);
  debugLog(line);
  if (soundService_) co_await soundService_->playErrorSound();
}

// ---- built-in requests ----

QCoro::Task<> BackendTextTransformerService::rewriteText() { co_await transformTextFromHotkey(quickActionPrompts()[0].prompt); }
QCoro::Task<> BackendTextTransformerService::summarizeText() { co_await transformTextFromHotkey(quickActionPrompts()[3].prompt); }
QCoro::Task<> BackendTextTransformerService::explainSimply() { co_await transformTextFromHotkey(quickActionPrompts()[4].prompt); }
QCoro::Task<> BackendTextTransformerService::generateEmailReplyPositive() { co_await generateEmailReply(QStringLiteral("positive")); }
QCoro::Task<> BackendTextTransformerService::generateEmailReplyNegative() { co_await generateEmailReply(QStringLiteral("negative")); }

QCoro::Task<> BackendTextTransformerService::generateEmailReply(QString sentiment) {
  QPointer<BackendTextTransformerService> self(this);
  QString style;
  if (QPointer<EmailReplySettingsService> settings = emailReplySettings_) {
    co_await settings->fetchFromServer();
    if (!self) co_return;
    if (settings) style = settings->emailReplyStyle();
  }
  co_await transformTextFromHotkey(buildEmailReplyPrompt(style, sentiment), sentiment, style);
}

QCoro::Task<> BackendTextTransformerService::transformTextFromHotkey(QString instruction,
                                                                     std::optional<QString> emailReplySentiment,
                                                                     std::optional<QString> emailReplyStyle) {
  QPointer<BackendTextTransformerService> self(this);
  const ForgetTargetAtEnd forgetTarget;
  try {
    post(kRocket + QStringLiteral("Starting text transformation..."));
    debugLog(kRocket + QStringLiteral("Starting text transformation from hotkey: ") + instruction);
    post(kClipboard + QStringLiteral("Copying selection..."));
    const std::optional<KeystrokeSender::HotkeyInput> input = co_await keystrokeSender_.resolveHotkeyInputText();
    if (!self) co_return;

    std::optional<int> tooLong;
    bool done = false;
    if (!input) {
      post(QStringLiteral("No text selected or clipboard empty"));
      co_await playErrorSound();
      done = true;
    } else if (input->text.size() > kMaxInputChars) {
      tooLong = kMaxInputChars;
    } else if (!session_.isAuthenticated()) {
      post(kCross + QStringLiteral("Please sign in to use Scrivo"));
      debugLog(kCross + QStringLiteral("User not authenticated"));
      co_await playErrorSound();
      done = true;
    }

    QString answer;
    if (!done && !tooLong) {
      post(input->fromClipboard ? QStringLiteral("Using clipboard text (no active selection).")
                                : kMemo + QStringLiteral("Text selected: ") + QString::number(input->text.size()) +
                                      QStringLiteral(" characters"));
      post(kRobot + QStringLiteral("Processing with AI..."));
      debugLog(kRobot + QStringLiteral("Sending to backend AI service..."));
      std::optional<QString> failure;
      // Named first: GCC 12 mishandles temporaries inside a co_await expression.
      const BackendAIService::Callback onFailure = failureCallback();
      const BackendAIService::Callback onSuccess = successCallback();
      const QString text = input->text;
      try {
        answer = co_await aiService_.transformText(instruction, text, emailReplySentiment, emailReplyStyle, onFailure, onSuccess);
      } catch (const InputTooLongException& error) {
        tooLong = error.maxChars();
      } catch (...) {
        failure = currentError();
      }
      if (!self) co_return;
      if (failure) {
        // The failure callback has started the error sound already.
        post(kCross + QStringLiteral("AI transformation failed: ") + *failure);
        done = true;
      }
    }
    if (tooLong) {
      co_await pasteInputTooLong(*tooLong);
      done = true;
    }

    if (!done && self) {
      if (answer.isEmpty()) {
        post(kCross + QStringLiteral("AI service returned empty response"));
        co_await playErrorSound();
      } else {
        post(kSparkles + QStringLiteral("AI response received: ") + QString::number(answer.size()) + QStringLiteral(" characters"));
        Clipboard& clipboard = Platform::get<Clipboard>();
        clipboard.writeText(answer);
        debugLog(QStringLiteral("Verifying AI response is in clipboard..."));
        co_await delay(200);
        if (!self) co_return;
        std::optional<QString> held = co_await keystrokeSender_.getCurrentClipboardText();
        if (!self) co_return;
        if (held != answer) {
          debugLog(kCross + QStringLiteral("AI response not found in clipboard immediately"));
          debugLog(QStringLiteral("Expected: ") + QString::number(answer.size()) + QStringLiteral(" chars, Got: ") +
                   QString::number(held ? held->size() : 0) + QStringLiteral(" chars"));
          debugLog(QStringLiteral("Attempting to set clipboard again..."));
          clipboard.writeText(answer);
          co_await delay(100);
          if (!self) co_return;
          held = co_await keystrokeSender_.getCurrentClipboardText();
          if (!self) co_return;
          debugLog(held == answer ? kCheck + QStringLiteral("AI response verified in clipboard after retry")
                                  : kCross + QStringLiteral("AI response still not in clipboard after retry"));
        } else {
          debugLog(kCheck + QStringLiteral("AI response immediately verified in clipboard"));
        }

        post(kClipboard + QStringLiteral("Pasting result..."));
        const bool pasted = co_await keystrokeSender_.pasteReplacement(answer);
        if (!self) co_return;
        if (pasted) {
          post(kCheck + QStringLiteral("Text transformation completed successfully!"));
          if (!soundService_) co_await keystrokeSender_.playCompletionBeep();
        } else {
          post(kCross + QStringLiteral("Automatic paste failed - text is in clipboard, paste manually with ") + pasteCombination());
          const std::optional<QString> after = co_await keystrokeSender_.getCurrentClipboardText();
          if (!self) co_return;
          if (after == answer)
            post(kClipboard + QStringLiteral("Text is in clipboard - paste manually with ") + pasteCombination());
          else
            post(kCross + QStringLiteral("Text not found in clipboard - paste operation completely failed"));
        }
      }
    }
  } catch (...) {
    if (self) post(kCross + QStringLiteral("Text transformation failed: ") + currentError());
  }
}

// ---- custom requests ----

QCoro::Task<> BackendTextTransformerService::executeCustomHotkey(QString id) {
  QPointer<BackendTextTransformerService> self(this);
  const ForgetTargetAtEnd forgetTarget;
  try {
    post(kRocket + QStringLiteral("Running custom hotkey..."));
    debugLog(kRocket + QStringLiteral("Running custom hotkey ") + id);
    bool done = false;
    std::optional<int> tooLong;
    std::optional<KeystrokeSender::HotkeyInput> input;

    if (!session_.isAuthenticated()) {
      post(kCross + QStringLiteral("Please sign in to use Scrivo"));
      debugLog(kCross + QStringLiteral("User not authenticated"));
      done = true;
    }
    std::optional<CustomHotkey> hotkey;
    if (!done) {
      for (const CustomHotkey& candidate : aiService_.customHotkeys())
        if (candidate.id == id) {
          hotkey = candidate;
          break;
        }
      if (!hotkey) {
        post(kCross + QStringLiteral("Custom hotkey not found"));
        debugLog(kCross + QStringLiteral("No hotkey config for id ") + id);
        co_await playErrorSound();
        done = true;
      }
    }
    if (!done) {
      const QString prompt = hotkey->promptTemplate.value_or(QString());
      if (!hasPlaceholder(prompt)) {
        post(QStringLiteral("Invalid prompt: add {{-}} (clipboard text). Edit this hotkey in settings."));
        debugLog(QStringLiteral("Custom hotkey template missing placeholder: ") + prompt);
        co_await playErrorSound();
        done = true;
      }
    }
    if (!done) {
      post(QStringLiteral("Copying selection..."));
      input = co_await keystrokeSender_.resolveHotkeyInputText();
      if (!self) co_return;
      if (!input) {
        post(QStringLiteral("No text selected or clipboard empty"));
        debugLog(QStringLiteral("Custom hotkey: no selected text or clipboard empty"));
        co_await playErrorSound();
        done = true;
      }
    }
    if (!done) {
      if (input->fromClipboard) {
        post(QStringLiteral("Using clipboard text (no active selection)."));
        debugLog(QStringLiteral("Custom hotkey using clipboard: ") + QString::number(input->text.size()) + QStringLiteral(" chars"));
      }
      if (input->text.size() > kMaxInputChars) tooLong = kMaxInputChars;
    }

    QString answer;
    if (!done && !tooLong) {
      post(kRobot + QStringLiteral("Processing with AI..."));
      std::optional<QString> failure;
      const BackendAIService::Callback onFailure = failureCallback();
      const BackendAIService::Callback onSuccess = successCallback();
      const QString text = input->text;
      try {
        answer = co_await aiService_.executeCustomHotkey(id, text, onFailure, onSuccess);
      } catch (const InputTooLongException& error) {
        tooLong = error.maxChars();
      } catch (...) {
        failure = currentError();
      }
      if (!self) co_return;
      if (failure) {
        post(kCross + QStringLiteral("Custom hotkey failed: ") + *failure);
        debugLog(kCross + QStringLiteral("Custom hotkey execution failed: ") + *failure);
        done = true;
      }
    }
    if (tooLong) {
      co_await pasteInputTooLong(*tooLong);
      done = true;
    }
    if (!done && self) {
      if (answer.isEmpty()) {
        // The completion sound started when the answer arrived; no error sound follows.
        post(kCross + QStringLiteral("AI service returned empty response"));
      } else {
        post(kSparkles + QStringLiteral("AI response received: ") + QString::number(answer.size()) + QStringLiteral(" characters"));
        post(kClipboard + QStringLiteral("Pasting result..."));
        const bool pasted = co_await keystrokeSender_.pasteReplacement(answer);
        if (!self) co_return;
        post(pasted ? kCheck + QStringLiteral("Custom hotkey completed!")
                    : kCross + QStringLiteral("Automatic paste failed - text is in clipboard, paste manually with ") + pasteCombination());
      }
    }
  } catch (...) {
    if (self) post(kCross + QStringLiteral("Custom hotkey failed: ") + currentError());
  }
}

}  // namespace scrivo
