#pragma once
// One hotkey request from the copy of the selection to the paste of the answer: input from the
// keystroke sender, the size limit and the sign-in check, the AI service call, the paste, the
// completion or error sound, and a status text for every step on the status stream.
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "services/backend_ai_service.h"
#include "services/hotkey_transformer.h"
#include "services/quick_actions.h"

namespace scrivo {

class AuthSession;
class BackendAIService;
class EmailReplySettingsService;
class KeystrokeSender;
class LocaleService;
class SoundService;
class Timer;

class BackendTextTransformerService : public QObject, public HotkeyTransformer {
  Q_OBJECT

 public:
  // Inputs longer than this many UTF-16 code units are refused.
  static constexpr int kMaxInputChars = 10000;

  BackendTextTransformerService(KeystrokeSender& keystrokeSender, BackendAIService& aiService, AuthSession& session,
                                LocaleService& localeService, EmailReplySettingsService* emailReplySettings,
                                QObject* parent = nullptr);
  ~BackendTextTransformerService() override;

  // The container hands over the current sound and e-mail reply style services at every change
  // of the session.
  void setSoundService(SoundService* soundService);
  void setEmailReplySettingsService(EmailReplySettingsService* emailReplySettings);

  // One built-in request; never raises, every outcome ends as a status. True only when the answer
  // was pasted.
  QCoro::Task<bool> transformTextFromHotkey(QString instruction, std::optional<QString> emailReplySentiment = {},
                                        std::optional<QString> emailReplyStyle = {});

  QCoro::Task<> rewriteText() override;
  QCoro::Task<> generateEmailReplyPositive() override;
  QCoro::Task<> generateEmailReplyNegative() override;
  QCoro::Task<> summarizeText() override;
  QCoro::Task<> explainSimply() override;
  // One custom hotkey request by the record's id; never raises.
  QCoro::Task<> executeCustomHotkey(QString id) override;
  std::vector<CustomHotkey> getActiveCustomHotkeys() const override;

  // The e-mail instruction with the user's style and the sentiment's tone.
  static QString buildEmailReplyPrompt(const QString& style, const QString& sentiment);

  // Closes the status stream; nothing is posted afterwards.
  void dispose();

 Q_SIGNALS:
  // The status stream: listeners get the statuses posted after they connected.
  void statusPosted(const QString& status);

 private:
  // Starts one backend call with the request's failure and success callbacks.
  using BackendRequest =
      std::function<QCoro::Task<QString>(const BackendAIService::Callback&, const BackendAIService::Callback&)>;

  void post(const QString& status);
  QCoro::Task<> runQuickAction(QuickActionId id);
  QCoro::Task<> generateEmailReply(QString sentiment);
  // Asks the backend. A failure (posted as `failureStatus` and the error, logged with `failureLog`
  // when given), a too-long refusal, or this service going away ends the request here: nothing.
  QCoro::Task<std::optional<QString>> askBackend(BackendRequest request, QString failureStatus, QString failureLog);
  // Announces the answer and pastes it; nothing when this service went away, else whether it was pasted.
  QCoro::Task<std::optional<bool>> deliverAnswer(QString answer, bool verifyClipboardFirst);
  QCoro::Task<bool> placeAnswerOnClipboard(QString answer);
  std::optional<CustomHotkey> findCustomHotkey(const QString& id) const;
  // Shows the refusal of a too-long input; the selection and the clipboard stay as they are.
  QCoro::Task<> reportInputTooLong(int maxChars);
  QString tooLongMessage(int maxChars) const;
  QCoro::Task<> playErrorSound();
  // Has the sound service ready its player in the road's first wait.
  void prepareSoundWhileCopying();
  // Start a sound without waiting for it (the AI service's callbacks).
  void startErrorSound();
  void startCompletionSound();
  BackendAIService::Callback failureCallback();
  BackendAIService::Callback successCallback();

  KeystrokeSender& keystrokeSender_;
  BackendAIService& aiService_;
  AuthSession& session_;
  LocaleService& localeService_;
  QPointer<EmailReplySettingsService> emailReplySettings_;
  QPointer<SoundService> soundService_;
  std::unique_ptr<Timer> soundPreparation_;
  bool disposed_ = false;
};

}  // namespace scrivo
