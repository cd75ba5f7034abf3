#include "ui/backend_home_page/backend_home_page_controller.h"

#include <QRegularExpression>
#include <QUrl>

#include "config/app_config.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_bridge.h"
#include "main_backend/frame_schedule.h"
#include "main_backend/global_hotkey_manager.h"
#include "main_backend/navigator.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"
#include "services/api_service.h"
#include "services/auth_service.h"
#include "services/auth_session.h"
#include "services/backend_ai_service.h"
#include "services/backend_text_transformer_service.h"
#include "services/email_reply_settings_service.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/message_bars.h"
#include "services/quick_actions.h"
#include "services/sound_service.h"
#include "ui/backend_home_page/notification_html.h"
#include "utils/completion.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/json_util.h"
#include "utils/keyboard_shortcut_helper.h"

namespace scrivo {
namespace {

const QString kAutomaticPastePromptSeen = QStringLiteral("macos_automatic_paste_prompt_seen");
const QString kLastSeenNotification = QStringLiteral("last_seen_app_notification");

std::optional<QString> memberText(const Json& record, const char* key) {
  if (!record.is_object() || !record.contains(key) || record[key].is_null()) return std::nullopt;
  return jsonText(record[key]);
}

std::optional<QString> userIdentity(const AuthService& auth) {
  if (!auth.user()) return std::nullopt;
  if (auto id = memberText(*auth.user(), "id")) return id;
  return memberText(*auth.user(), "email");
}

struct CardFace {
  QuickActionId id;
  const char* icon;
  const char* accent;  // a theme role or a named shade the view maps
  QString (AppLocalizations::*title)() const;
  QString (AppLocalizations::*description)() const;
};

const std::vector<CardFace>& cardFaces() {
  static const std::vector<CardFace> faces{
      {QuickActionId::Rewrite, "edit", "primary", &AppLocalizations::hotkeyRewriteText,
       &AppLocalizations::hotkeyRewriteTextDesc},
      {QuickActionId::EmailReplyPositive, "mark_email_unread", "green", &AppLocalizations::hotkeyEmailReply,
       &AppLocalizations::hotkeyEmailReplyDesc},
      {QuickActionId::EmailReplyNegative, "outgoing_mail", "error", &AppLocalizations::hotkeyEmailReplyNegative,
       &AppLocalizations::hotkeyEmailReplyNegativeDesc},
      {QuickActionId::Summarize, "subject", "amber", &AppLocalizations::hotkeySummarize,
       &AppLocalizations::hotkeySummarizeDesc},
      {QuickActionId::Explain, "auto_awesome", "secondary", &AppLocalizations::hotkeyExplainSimply,
       &AppLocalizations::hotkeyExplainSimplyDesc},
  };
  return faces;
}

const char* const kCustomAccents[] = {"secondary", "primary", "amber", "sky", "green"};

// The page that hooked the window and the hotkey conflicts last. A sign-in at the root makes a new
// page while the one it replaces is still alive; the older one's end must not unhook the newer one.
QPointer<BackendHomePageController>& latestPage() {
  static QPointer<BackendHomePageController> page;
  return page;
}

// The notification fetch carries no identity, so its answer has no say over the session: a 401
// fails the check and neither refreshes the tokens nor signs the user out.
class NoIdentitySession : public AuthSession {
 public:
  bool isAuthenticated() const override { return false; }
  QCoro::Task<std::optional<QString>> getAccessToken() override { co_return std::nullopt; }
  QCoro::Task<bool> refreshToken() override { co_return false; }
  QCoro::Task<> signOut() override { co_return; }
};

}  // namespace

BackendHomePageController::BackendHomePageController(HomePageServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

BackendHomePageController::~BackendHomePageController() {
  if (shown_) dispose();
}

void BackendHomePageController::setMessageBars(MessageBars* bars) { services_.bars = bars; }

const AppLocalizations& BackendHomePageController::texts() const {
  if (services_.l10n) return services_.l10n->table();
  static const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QStringLiteral("en"));
  return *english;
}

void BackendHomePageController::setStatus(const QString& status) {
  // The 2-second tick sets the same status again and again; only a change redraws.
  if (status == status_) return;
  status_ = status;
  Q_EMIT statusChanged();
}

void BackendHomePageController::afterNextFrame(std::function<void()> step) {
  QPointer<BackendHomePageController> self(this);
  FrameSchedule::afterNextFrame([self, step = std::move(step)] {
    if (self && self->shown_) step();
  });
}

// ---- life cycle ----

void BackendHomePageController::initState() {
  shown_ = true;
  latestPage() = this;
  setStatus(QStringLiteral("Initializing..."));
  if (services_.window)
    services_.window->setCloseRequestHandler([self = QPointer(this)] {
      if (self) runDetached(self->requestClose(), QStringLiteral("Close request failed"));
    });
  if (services_.locale)
    localeConnection_ = connect(services_.locale, &LocaleService::changed, this, [this] { onLocaleChanged(); });
  // The cards and the greeting's fallback name are texts of the interface language.
  if (services_.l10n)
    languageConnection_ = connect(services_.l10n, &LocalizationBridge::languageChanged, this, [this] {
      Q_EMIT builtinCardsChanged();
      Q_EMIT customCardsChanged();
      Q_EMIT sessionChanged();
    });

  afterNextFrame([this] { setStatus(hotkeyStateStatus(true)); });
  afterNextFrame([this] {
    if (!services_.transformer) {
      debugLog(QStringLiteral("Failed to set up status listener: Bad state: no text transformer"));
      return;
    }
    statusSubscription_ = connect(services_.transformer, &BackendTextTransformerService::statusPosted, this,
                                  [this](const QString& text) {
                                    if (shown_) setStatus(localizeStatus(text));
                                  });
  });
  GlobalHotkeyManager::onHotkeyConflict = [self = QPointer(this)](const QString& label) {
    if (self) self->onHotkeyConflict(label);
  };
  hotkeyStatusTimer_ = clock().repeating(kStatusTickMs, [this] {
    if (shown_) updateHotkeyStatus();
  });
  updateCheckTimer_ = clock().repeating(kUpdateTickMs, [this] {
    if (shown_) checkForUpdatesOnStart();
  });
  primeCustomHotkeys();
  checkForUpdatesOnStart();
  checkForNotificationsOnStart();

  authService_ = services_.auth;
  if (authService_) {
    authConnection_ = connect(authService_, &AuthService::changed, this, [this] {
      onAuthChanged();
      Q_EMIT sessionChanged();
    });
    onAuthChanged();
  }
  if (services_.ai)
    aiConnection_ = connect(services_.ai, &BackendAIService::changed, this, [this] {
      if (!shown_) return;
      updateHotkeyStatus();
      Q_EMIT customCardsChanged();
    });
  afterNextFrame([this] {
    try {
      if (services_.window) services_.window->setPreventClose(true);
    } catch (...) {
      debugLog(QStringLiteral("Prevent-close failed: ") + describeCurrentException(std::current_exception()));
    }
    if (services_.tray) services_.tray->setHomePage(this);
  });
}

void BackendHomePageController::didChangeDependencies() {
  if (status_ == QLatin1String("Initializing...")) setStatus(texts().statusInitializing());
  if (subscribedToRoutes_ || !services_.navigator) return;
  routeConnection_ = connect(services_.navigator, &Navigator::didPopNext, this, [this](const QString& route) {
    if (route == QLatin1String("/")) didPopNext();
  });
  // The page stays and the window goes to the tray.
  backConnection_ = connect(services_.navigator, &Navigator::backRequestedAtRoot, this, [this] {
    if (shown_) backRequested();
  });
  subscribedToRoutes_ = true;
}

void BackendHomePageController::didPopNext() {
  if (!shown_) return;
  checkForUpdatesOnStart();
  checkForNotificationsOnStart();
  runDetached(refreshCustomHotkeysOnResume(), QStringLiteral("Refresh custom hotkeys on resume failed"));
}

void BackendHomePageController::dispose() {
  if (!shown_) return;
  shown_ = false;
  const bool latest = latestPage() == this;
  if (latest && GlobalHotkeyManager::onHotkeyConflict) GlobalHotkeyManager::onHotkeyConflict = nullptr;
  disconnect(localeConnection_);
  disconnect(languageConnection_);
  disconnect(statusSubscription_);
  hotkeyStatusTimer_.reset();
  updateCheckTimer_.reset();
  disconnect(authConnection_);
  disconnect(aiConnection_);
  if (services_.tray && services_.tray->homePage() == this) services_.tray->setHomePage(nullptr);
  if (subscribedToRoutes_) {
    disconnect(routeConnection_);
    disconnect(backConnection_);
    subscribedToRoutes_ = false;
  }
  if (services_.window && latest) {
    // A close after the page is gone closes the window again.
    try {
      services_.window->setPreventClose(false);
      services_.window->setCloseRequestHandler({});
    } catch (...) {
      debugLog(QStringLiteral("Window listener removal failed: ") + describeCurrentException(std::current_exception()));
    }
  }
  // A dialog still open answers no; the waiting steps then stop on the page being gone.
  if (dialogDone_) dialogDone_->complete();
  if (notificationClosed_) notificationClosed_->complete();
}

// ---- status ----

QString BackendHomePageController::hotkeyStateStatus(bool withList) const {
  if (!GlobalHotkeyManager::isRegistered()) return texts().statusHotkeysNotRegistered();
  if (!GlobalHotkeyManager::textTransformerService()) return texts().statusServiceNotAvailable();
  QString active = texts().statusGlobalHotkeysActive();
  if (withList)
    active += QStringLiteral(": ") +
              KeyboardShortcutHelper::formatShortcutList(KeyboardShortcutHelper::defaultBuiltinGlobalHotkeys());
  return active;
}

void BackendHomePageController::updateHotkeyStatus() {
  if (!isAuthenticated()) {
    setStatus(texts().statusPleaseSignIn());
  } else if (!conflictingHotkeys_.isEmpty()) {
    setStatus(texts().hotkeyConflictStatus(KeyboardShortcutHelper::formatShortcut(conflictingHotkeys_.first())));
  } else {
    setStatus(hotkeyStateStatus(false));
  }
}

QString BackendHomePageController::localizeStatus(const QString& text) const {
  if (!shown_) return text;
  const QString trimmed = text.trimmed();
  const AppLocalizations& t = texts();
  struct Rule {
    const char* contains;
    QString (AppLocalizations::*result)() const;
  };
  static const Rule rules[] = {
      {"Please sign in to use Scrivo", &AppLocalizations::statusPleaseSignIn},
      {"Starting text transformation", &AppLocalizations::statusStarting},
      {"Copying selection", &AppLocalizations::statusCopyingSelection},
      {"No text selected or clipboard empty", &AppLocalizations::statusNoTextSelected},
      {"Processing with AI", &AppLocalizations::statusProcessingWithAI},
      {"AI transformation failed", &AppLocalizations::statusTransformationFailed},
      {"AI service returned empty response", &AppLocalizations::statusEmptyResponse},
      {"Pasting result", &AppLocalizations::statusPastingResult},
      {"Text transformation completed successfully", &AppLocalizations::statusTransformationCompleted},
      {"Custom hotkey completed", &AppLocalizations::statusCustomHotkeyCompleted},
  };
  for (const Rule& rule : rules)
    if (trimmed.contains(QLatin1String(rule.contains))) return (t.*rule.result)();
  if (trimmed.contains(QLatin1String("Automatic paste failed")) && trimmed.contains(QLatin1String("clipboard")))
    return t.statusPasteFailedClipboard();
  static const QRegularExpression selected(QStringLiteral("Text selected: (\\d+) characters"));
  static const QRegularExpression received(QStringLiteral("AI response received: (\\d+) characters"));
  if (const auto match = selected.match(trimmed); match.hasMatch())
    return t.statusTextSelectedChars(match.captured(1).toInt());
  if (const auto match = received.match(trimmed); match.hasMatch())
    return t.statusResponseReceived(match.captured(1).toInt());
  return text;
}

TitleBarStatusDot::Value BackendHomePageController::computeStatusDot() const {
  // The dot is decided on the English form of the status, so every language shows the dot English
  // shows: a translated status is matched back to its English text first.
  QString english = status_;
  if (services_.l10n && services_.l10n->language() != QLatin1String("en")) {
    static const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(QStringLiteral("en"));
    const AppLocalizations& shown = texts();
    using Getter = QString (AppLocalizations::*)() const;
    static const Getter getters[] = {
        &AppLocalizations::statusPleaseSignIn, &AppLocalizations::statusStarting,
        &AppLocalizations::statusCopyingSelection, &AppLocalizations::statusNoTextSelected,
        &AppLocalizations::statusProcessingWithAI, &AppLocalizations::statusTransformationFailed,
        &AppLocalizations::statusEmptyResponse, &AppLocalizations::statusPastingResult,
        &AppLocalizations::statusTransformationCompleted, &AppLocalizations::statusCustomHotkeyCompleted,
        &AppLocalizations::statusPasteFailedClipboard, &AppLocalizations::statusInitializing,
        &AppLocalizations::statusGlobalHotkeysActive, &AppLocalizations::statusServiceNotAvailable,
        &AppLocalizations::statusHotkeysNotRegistered, &AppLocalizations::statusNoActiveCustomHotkeys,
        &AppLocalizations::statusSignInToRegister, &AppLocalizations::statusProcessing,
        &AppLocalizations::statusDone,
    };
    bool matched = false;
    for (Getter getter : getters) {
      const QString translated = (shown.*getter)();
      if (status_ == translated || status_.startsWith(translated + QStringLiteral(": "))) {
        english = (en.get()->*getter)() + status_.mid(translated.size());
        matched = true;
        break;
      }
    }
    if (!matched) {
      // Statuses with a value: "Error: …", conflicts, counts.
      const QString error = shown.statusError();
      if (status_.startsWith(error + QStringLiteral(": "))) english = en->statusError() + status_.mid(error.size());
      else if (!conflictingHotkeys_.isEmpty() &&
               status_ == shown.hotkeyConflictStatus(KeyboardShortcutHelper::formatShortcut(conflictingHotkeys_.first())))
        english = en->hotkeyConflictStatus(KeyboardShortcutHelper::formatShortcut(conflictingHotkeys_.first()));
    }
  }
  const QString lower = english.toLower();
  if (lower.contains(QLatin1String("error"))) return TitleBarStatusDot::Error;
  if (lower.contains(QLatin1String("active"))) return TitleBarStatusDot::Active;
  if (lower.contains(QLatin1String("done"))) return TitleBarStatusDot::Active;
  for (const char* word : {"not registered", "not available", "sign in", "processing"})
    if (lower.contains(QLatin1String(word))) return TitleBarStatusDot::Warning;
  return TitleBarStatusDot::Idle;
}

// ---- conflicts ----

void BackendHomePageController::onHotkeyConflict(const QString& label) {
  if (!shown_) return;
  if (conflictingHotkeys_.contains(label)) return;
  conflictingHotkeys_.append(label);
  const QString shortcut = KeyboardShortcutHelper::formatShortcut(label);
  setStatus(texts().hotkeyConflictStatus(shortcut));
  if (!services_.bars) return;
  QPointer<BackendHomePageController> self(this);
  services_.bars->post(texts().hotkeyConflictMessage(shortcut), MessageBars::UntilDismissed,
                       texts().retryHotkeyRegistration(), [self, label] {
                         if (self) runDetached(self->retryConflict(label), QStringLiteral("Hotkey retry failed"));
                       });
}

QCoro::Task<> BackendHomePageController::retryConflict(QString label) {
  QPointer<BackendHomePageController> self(this);
  conflictingHotkeys_.removeAll(label);
  // Forced: unforced, the registration does nothing while any default hotkey is registered, and a
  // label still refused would never be reported again.
  co_await GlobalHotkeyManager::registerHotkeys(true);
  if (self && self->shown_) self->updateHotkeyStatus();
}

QCoro::Task<> BackendHomePageController::retryAll() {
  QPointer<BackendHomePageController> self(this);
  conflictingHotkeys_.clear();
  co_await GlobalHotkeyManager::registerHotkeys(true);
  if (self && self->shown_) self->updateHotkeyStatus();
}

void BackendHomePageController::retryRegistration() {
  runDetached(retryAll(), QStringLiteral("Hotkey retry failed"));
}

bool BackendHomePageController::showRetryButton() const {
  return !GlobalHotkeyManager::isRegistered() && GlobalHotkeyManager::textTransformerService() != nullptr;
}

// ---- session ----

bool BackendHomePageController::isAuthenticated() const { return services_.auth && services_.auth->isAuthenticated(); }

QString BackendHomePageController::greetingName() const {
  if (services_.auth && services_.auth->user()) {
    const Json& user = *services_.auth->user();
    if (user.is_object() && user.contains("first_name") && !user["first_name"].is_null())
      return jsonText(user["first_name"]);
  }
  return texts().user();
}

void BackendHomePageController::onAuthChanged() {
  if (!authService_) return;
  if (!authService_->isAuthenticated()) {
    lastUserKey_.reset();
    customHotkeysPrimed_ = false;
    return;
  }
  const std::optional<QString> key = userIdentity(*authService_);
  if (!key || key == lastUserKey_) return;
  lastUserKey_ = key;
  customHotkeysPrimed_ = false;
  runDetached(refreshHomeSessionData(), QStringLiteral("Home session refresh failed"));
  checkForUpdatesOnStart();
  checkForNotificationsOnStart();
}

void BackendHomePageController::onLocaleChanged() {
  afterNextFrame([this] {
    if (services_.tray) runDetached(services_.tray->refreshMenu(this, isAuthenticated()), QStringLiteral("Tray refresh failed"));
  });
}

QCoro::Task<> BackendHomePageController::refreshHomeSessionData() {
  if (!shown_ || !isAuthenticated()) co_return;
  QPointer<BackendHomePageController> self(this);
  try {
    QPointer<AuthService> auth = services_.auth;
    QPointer<SoundService> sounds = services_.sounds;
    if (!auth) co_return;
    // Both at once: tasks start when made.
    auto profile = auth->getUserProfile();
    std::optional<QCoro::Task<>> soundFetch;
    if (sounds) soundFetch.emplace(sounds->fetchSoundSettings());
    const std::optional<Json> profileResult = co_await profile;
    Q_UNUSED(profileResult);
    if (soundFetch) co_await *soundFetch;
    if (!self || !self->shown_) co_return;
    self->customHotkeysPrimed_ = false;
    self->primeCustomHotkeys();
  } catch (...) {
    debugLog(QStringLiteral("Home session refresh failed: ") + describeCurrentException(std::current_exception()));
  }
}

void BackendHomePageController::primeCustomHotkeys() {
  if (customHotkeysPrimed_) return;
  afterNextFrame([this] {
    if (!isAuthenticated()) return;
    runDetached(
        [](QPointer<BackendHomePageController> self) -> QCoro::Task<> {
          try {
            co_await self->registerCustomHotkeysNow();
            if (self) self->customHotkeysPrimed_ = true;
          } catch (...) {
            debugLog(QStringLiteral("Custom hotkey preload failed: ") + describeCurrentException(std::current_exception()));
          }
        }(QPointer(this)),
        QStringLiteral("Custom hotkey preload failed"));
  });
}

QCoro::Task<> BackendHomePageController::registerCustomHotkeysNow() {
  if (registeringCustomHotkeys_) co_return;
  QPointer<BackendHomePageController> self(this);
  registeringCustomHotkeys_ = true;
  try {
    if (!isAuthenticated() || !services_.ai) {
      setStatus(texts().statusSignInToRegister());
    } else {
      QPointer<BackendAIService> ai = services_.ai;
      co_await ai->fetchCustomHotkeys();
      if (!self || !ai) co_return;
      std::vector<CustomHotkey> active;
      for (const CustomHotkey& record : ai->customHotkeys())
        if (record.isActive) active.push_back(record);
      const int count = int(active.size());
      co_await GlobalHotkeyManager::syncCustomHotkeys(std::move(active));
      if (!self) co_return;
      self->setStatus(count > 0 ? self->texts().statusCustomHotkeysRegistered(count)
                                : self->texts().statusNoActiveCustomHotkeys());
    }
  } catch (...) {
    const QString error = describeCurrentException(std::current_exception());
    if (self) self->setStatus(self->texts().statusError() + QStringLiteral(": ") + error);
    debugLog(QStringLiteral("Custom hotkey registration failed: ") + error);
  }
  if (self && self->shown_) {
    self->registeringCustomHotkeys_ = false;
    Q_EMIT self->statusChanged();
  }
}

QCoro::Task<> BackendHomePageController::refreshCustomHotkeysOnResume() {
  if (!shown_ || !isAuthenticated() || !services_.ai) co_return;
  try {
    QPointer<BackendAIService> ai = services_.ai;
    co_await ai->fetchCustomHotkeys();
  } catch (...) {
    debugLog(QStringLiteral("Refresh custom hotkeys on resume failed: ") + describeCurrentException(std::current_exception()));
  }
}

// ---- cards ----

QVariantList BackendHomePageController::builtinCards() const {
  QVariantList cards;
  const AppLocalizations& t = texts();
  for (const CardFace& face : cardFaces()) {
    const QuickAction& action = quickAction(face.id);
    cards.append(QVariantMap{
        {QStringLiteral("shortcut"), KeyboardShortcutHelper::formatShortcutWithSymbol(action.hotkeyLabel)},
        {QStringLiteral("title"), (t.*face.title)()},
        {QStringLiteral("description"), (t.*face.description)()},
        {QStringLiteral("icon"), QString::fromLatin1(face.icon)},
        {QStringLiteral("accent"), QString::fromLatin1(face.accent)},
    });
  }
  return cards;
}

QString BackendHomePageController::customHotkeySubtitle(const CustomHotkey& record) {
  if (record.description && !record.description->trimmed().isEmpty()) return record.description->trimmed();
  if (!record.promptTemplate || record.promptTemplate->trimmed().isEmpty()) return {};
  static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
  const QString folded = QString(*record.promptTemplate).replace(whiteSpace, QStringLiteral(" ")).trimmed();
  if (folded.size() <= 72) return folded;
  return folded.left(72) + QChar(0x2026);
}

QVariantList BackendHomePageController::customCards() const {
  QVariantList cards;
  if (!services_.ai) return cards;
  int index = 0;
  for (const CustomHotkey& record : services_.ai->customHotkeys()) {
    if (!record.isActive) continue;
    const QString combination = record.keyCombination.value_or(QString()).trimmed();
    const QString name = record.name.value_or(QString()).trimmed();
    cards.append(QVariantMap{
        {QStringLiteral("id"), record.id},
        {QStringLiteral("shortcut"),
         combination.isEmpty() ? QString() : KeyboardShortcutHelper::formatShortcutWithSymbol(combination)},
        {QStringLiteral("title"), name.isEmpty() ? texts().tileCustomHotkeys() : name},
        {QStringLiteral("description"), customHotkeySubtitle(record)},
        {QStringLiteral("icon"), QStringLiteral("keyboard")},
        {QStringLiteral("accent"), QString::fromLatin1(kCustomAccents[index % 5])},
    });
    ++index;
  }
  return cards;
}

void BackendHomePageController::tapBuiltinCard(int index) {
  if (index < 0 || index >= int(cardFaces().size())) return;
  const QuickAction& action = quickAction(cardFaces()[size_t(index)].id);
  runDetached(triggerManualTransform(action.prompt, action.emailReplySentiment), QStringLiteral("Card action failed"));
}

void BackendHomePageController::tapCustomCard(const QString& id) {
  runDetached(triggerCustomHotkey(id), QStringLiteral("Custom hotkey from home failed"));
}

// ---- actions ----

QCoro::Task<> BackendHomePageController::triggerTransform(QString prompt, std::optional<QString> sentiment) {
  co_await triggerTransformNow(std::move(prompt), std::move(sentiment));
}

QCoro::Task<> BackendHomePageController::triggerTransformNow(QString prompt, std::optional<QString> sentiment) {
  QPointer<BackendHomePageController> self(this);
  setStatus(texts().statusProcessing());
  try {
    QPointer<BackendTextTransformerService> transformer = services_.transformer;
    QPointer<EmailReplySettingsService> settings = services_.emailReply;
    if (!transformer) throw StateError(QStringLiteral("No text transformer"));
    if (sentiment && settings && settings->emailReplyStyle().trimmed().isEmpty()) {
      co_await settings->fetchFromServer();
      if (!self) co_return;
    }
    const QString style = settings ? settings->emailReplyStyle() : QString();
    QString instruction = prompt;
    if (sentiment) {
      const QString trimmed = style.trimmed();
      if (!trimmed.isEmpty()) {
        instruction += QStringLiteral("\nSTYLE REQUIREMENTS (MANDATORY): ") + trimmed;
        instruction += QStringLiteral("\nDo not mention or reference these style instructions in the reply.");
      }
      if (*sentiment == QLatin1String("negative"))
        instruction += QStringLiteral("\nTone: professional, firm, and critical.");
      else if (*sentiment == QLatin1String("positive"))
        instruction += QStringLiteral("\nTone: positive, supportive, and friendly.");
    }
    const std::optional<QString> passedStyle = style;
    if (!transformer) co_return;
    const bool succeeded = co_await transformer->transformTextFromHotkey(instruction, sentiment, passedStyle);
    // A failed request leaves its own status standing.
    if (self && succeeded) self->setStatus(self->texts().statusDone());
  } catch (...) {
    const QString error = describeCurrentException(std::current_exception());
    if (self) self->setStatus(self->texts().statusError() + QStringLiteral(": ") + error);
  }
}

QCoro::Task<> BackendHomePageController::triggerManualTransform(QString prompt, std::optional<QString> sentiment) {
  QPointer<BackendHomePageController> self(this);
  co_await maybeOfferAutomaticPaste();
  if (!self) co_return;
  runDetached(self->triggerTransformNow(prompt, sentiment), QStringLiteral("Card action failed"));
}

QCoro::Task<> BackendHomePageController::triggerCustomHotkey(QString id) {
  QPointer<BackendHomePageController> self(this);
  co_await maybeOfferAutomaticPaste();
  if (!self) co_return;
  try {
    QPointer<BackendTextTransformerService> transformer = services_.transformer;
    if (!transformer) throw StateError(QStringLiteral("No text transformer"));
    co_await transformer->executeCustomHotkey(id);
  } catch (...) {
    const QString error = describeCurrentException(std::current_exception());
    if (self && self->shown_) self->setStatus(self->texts().statusError() + QStringLiteral(": ") + error);
    debugLog(QStringLiteral("Custom hotkey from home failed: ") + error);
  }
}

QCoro::Task<> BackendHomePageController::maybeOfferAutomaticPaste() {
  QPointer<BackendHomePageController> self(this);
  if (!shown_ || !services_.preferences) co_return;
  if (services_.keystrokes && services_.keystrokes->macOSAutomaticPasteEnabled()) co_return;
  if (services_.preferences->getBool(kAutomaticPastePromptSeen).value_or(false)) co_return;
  services_.preferences->setBool(kAutomaticPastePromptSeen, true);
  const AppLocalizations& t = texts();
  const QVariantMap request{
      {QStringLiteral("kind"), QStringLiteral("automaticPaste")},
      {QStringLiteral("title"), t.macOSAutomaticPasteDialogTitle()},
      {QStringLiteral("text"), t.macOSAutomaticPasteDialogMessage()},
      {QStringLiteral("no"), t.macOSAutomaticPasteDialogNotNow()},
      {QStringLiteral("yes"), t.macOSAutomaticPasteDialogGrant()},
      {QStringLiteral("dismissible"), true},
  };
  const bool yes = co_await askDialog(request);
  if (!yes || !self || !self->shown_ || !self->services_.keystrokes) co_return;
  QPointer<KeystrokeSender> keystrokes = self->services_.keystrokes;
  const bool granted = co_await keystrokes->setMacOSAutomaticPasteEnabled(true);
  if (!self || !self->shown_) co_return;
  if (!granted && self->services_.bars)
    self->services_.bars->post(self->texts().macOSAutomaticPasteSettingsGrantHint(), MessageBars::Short);
  co_await GlobalHotkeyManager::ensureHotkeysRegistered(true);
}

QCoro::Task<bool> BackendHomePageController::askDialog(QVariantMap dialog) {
  if (!shown_) co_return false;
  QPointer<BackendHomePageController> self(this);
  // One dialog at a time: a newer one answers the older no.
  if (dialogDone_) dialogDone_->complete();
  auto done = std::make_shared<Completion>();
  auto answer = std::make_shared<std::optional<bool>>();
  dialogDone_ = done;
  dialogAnswer_ = answer;
  dialog_ = std::move(dialog);
  Q_EMIT dialogChanged();
  co_await *done;
  if (self && self->dialogDone_ == done) {
    self->dialogDone_.reset();
    self->dialog_.clear();
    Q_EMIT self->dialogChanged();
  }
  const bool yes = answer->value_or(false);
  co_return yes;
}

void BackendHomePageController::answerDialog(bool yes) {
  if (!dialogDone_) return;
  *dialogAnswer_ = yes;
  dialogDone_->complete();
}

QCoro::Task<> BackendHomePageController::openSettings() {
  QPointer<BackendHomePageController> self(this);
  bool restored = false;
  if (QPointer<TrayService> tray = services_.tray) {
    try {
      co_await tray->showFromTray();
      restored = true;
    } catch (...) {
      debugLog(QStringLiteral("Failed to restore app from tray: ") + describeCurrentException(std::current_exception()));
    }
  }
  if (!self) co_return;
  if (!restored && self->services_.window) {
    try {
      self->services_.window->show();
      self->services_.window->focus();
    } catch (...) {
      debugLog(QStringLiteral("Fallback restore from tray failed: ") + describeCurrentException(std::current_exception()));
    }
  }
  if (self->shown_) self->pushSettings();
}

void BackendHomePageController::pushSettings() {
  if (services_.navigator) services_.navigator->pushNamed(QStringLiteral("/settings"));
}

QCoro::Task<> BackendHomePageController::signOut() { co_await requestSignOut(); }

void BackendHomePageController::signOutRequested() {
  runDetached(requestSignOut(), QStringLiteral("Sign out error"));
}

QCoro::Task<> BackendHomePageController::requestSignOut() {
  QPointer<BackendHomePageController> self(this);
  const AppLocalizations& t = texts();
  const QVariantMap request{
      {QStringLiteral("kind"), QStringLiteral("signOut")},
      {QStringLiteral("title"), t.signOutDialogTitle()},
      {QStringLiteral("text"), t.signOutDialogMessage()},
      {QStringLiteral("no"), t.cancel()},
      {QStringLiteral("yes"), t.signOutDialogConfirm()},
      {QStringLiteral("dismissible"), true},
      {QStringLiteral("destructive"), true},
  };
  const bool yes = co_await askDialog(request);
  if (!yes || !self) co_return;
  try {
    QPointer<AuthService> auth = self->services_.auth;
    if (auth) co_await auth->signOut();
    if (self && self->shown_ && self->services_.navigator)
      self->services_.navigator->pushReplacementNamed(QStringLiteral("/signin"));
  } catch (...) {
    debugLog(QStringLiteral("Sign out error: ") + describeCurrentException(std::current_exception()));
  }
}

void BackendHomePageController::closeRequested() {
  runDetached(requestClose(), QStringLiteral("Close request failed"));
}

QCoro::Task<> BackendHomePageController::requestClose() {
  QPointer<BackendHomePageController> self(this);
  const AppLocalizations& t = texts();
  const QVariantMap request{
      {QStringLiteral("kind"), QStringLiteral("close")},
      {QStringLiteral("title"), t.closeConfirmTitle()},
      {QStringLiteral("text"), t.closeConfirmMessage()},
      {QStringLiteral("no"), t.cancel()},
      {QStringLiteral("yes"), t.closeTooltip()},
      {QStringLiteral("dismissible"), false},
  };
  const bool yes = co_await askDialog(request);
  if (!yes || !self || !self->shown_) co_return;
  try {
    if (self->services_.window) self->services_.window->destroy();
  } catch (...) {
    debugLog(QStringLiteral("Window destroy failed: ") + describeCurrentException(std::current_exception()));
  }
  self->exitProcess(0);
}

void BackendHomePageController::backRequested() {
  runDetached(hideApp(), QStringLiteral("Failed to hide to tray"));
}

QCoro::Task<> BackendHomePageController::hideApp() {
  QPointer<BackendHomePageController> self(this);
  QPointer<TrayService> tray = services_.tray;
  try {
    if (!tray) throw StateError(QStringLiteral("No tray"));
    co_await tray->hideToTray();
  } catch (...) {
    const QString error = describeCurrentException(std::current_exception());
    if (self && self->services_.window) {
      try {
        self->services_.window->hide();
      } catch (...) {
        debugLog(QStringLiteral("Failed to hide window: ") + describeCurrentException(std::current_exception()));
      }
    }
    debugLog(QStringLiteral("Failed to hide to tray: ") + error);
  }
}

void BackendHomePageController::exitProcess(int code) {
  if (services_.exit) services_.exit(code);
  else std::exit(code);
}

// ---- notification ----

void BackendHomePageController::checkForNotificationsOnStart() {
  if (checkingNotifications_) return;
  checkingNotifications_ = true;
  QPointer<BackendHomePageController> self(this);
  FrameSchedule::afterNextFrame([self] {
    if (!self) return;
    if (!self->shown_) {
      self->checkingNotifications_ = false;
      return;
    }
    runDetached(self->runNotificationCheck(), QStringLiteral("Notification check failed"));
  });
}

QCoro::Task<> BackendHomePageController::runNotificationCheck() {
  QPointer<BackendHomePageController> self(this);
  try {
    std::optional<AppNotification> found;
    if (services_.fetchNotification) {
      auto fetch = services_.fetchNotification();
      std::optional<AppNotification> fetched = co_await fetch;
      found = fetched;
    } else {
      NoIdentitySession noIdentity;
      AppNotificationService service{ApiService(noIdentity)};
      std::optional<AppNotification> fetched = co_await service.fetchActiveNotification();
      found = fetched;
    }
    if (!self) co_return;
    if (found && self->shown_ && self->services_.preferences) {
      const AppNotification notification = *found;
      const QString mark = notification.id + QLatin1Char(':') +
                           notification.publishedAt.value_or(notification.updatedAt.value_or(QString()));
      if (self->services_.preferences->getString(kLastSeenNotification) != mark) {
        QVariantList parts;
        for (const MacNotificationPart& part :
             prepareNotificationParts(notification.htmlContent, AppConfig::websiteUrl())) {
          if (part.kind == MacNotificationPart::Kind::Html)
            parts.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("html")},
                                     {QStringLiteral("html"), part.html}});
          else
            parts.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("video")},
                                     {QStringLiteral("src"), part.src},
                                     {QStringLiteral("poster"), part.poster.value_or(QString())}});
        }
        auto closed = std::make_shared<Completion>();
        self->notificationClosed_ = closed;
        self->notification_ = {{QStringLiteral("title"), notification.title}, {QStringLiteral("parts"), parts}};
        Q_EMIT self->notificationChanged();
        co_await *closed;
        if (!self) co_return;
        // Stored only once the dialog is closed: ended while open, it shows again at the next start.
        if (self->shown_) self->services_.preferences->setString(kLastSeenNotification, mark);
      }
    }
  } catch (...) {
    debugLog(QStringLiteral("Notification check failed: ") + describeCurrentException(std::current_exception()));
  }
  if (self) self->checkingNotifications_ = false;
}

void BackendHomePageController::closeNotification() {
  if (!notificationClosed_) return;
  auto closed = std::move(notificationClosed_);
  notification_.clear();
  Q_EMIT notificationChanged();
  closed->complete();
}

bool BackendHomePageController::handleNotificationLink(const QString& url) {
  const std::optional<QString> target = notificationLinkTarget(url, AppConfig::websiteUrl());
  if (!target) return false;
  if (services_.opener) services_.opener->openUrl(QUrl(*target, QUrl::StrictMode));
  return true;
}

// ---- updates ----

std::unique_ptr<AppUpdateService> BackendHomePageController::makeUpdateService() const {
  if (services_.makeUpdateService) return services_.makeUpdateService();
  if (!services_.auth) return nullptr;
  return std::make_unique<AppUpdateService>(*services_.auth);
}

void BackendHomePageController::checkForUpdatesOnStart() {
  if (checkingForUpdates_) return;
  checkingForUpdates_ = true;
  QPointer<BackendHomePageController> self(this);
  FrameSchedule::afterNextFrame([self] {
    if (!self) return;
    if (!self->shown_) {
      self->checkingForUpdates_ = false;
      return;
    }
    runDetached(self->runUpdateCheck(), QStringLiteral("Update check failed"));
  });
}

QCoro::Task<> BackendHomePageController::runUpdateCheck() {
  QPointer<BackendHomePageController> self(this);
  const qint64 now = clock().nowMs();
  if (lastUpdateCheckAt_ && now - *lastUpdateCheckAt_ < kMinUpdateSpacingMs) {
    checkingForUpdates_ = false;
    co_return;
  }
  lastUpdateCheckAt_ = now;
  debugLog(QStringLiteral("BackendHomePage: running update check..."));
  std::shared_ptr<AppUpdateService> service = makeUpdateService();
  if (!service) {
    checkingForUpdates_ = false;
    co_return;
  }
  const AppUpdateResult result = co_await service->checkForUpdates();
  if (!self) co_return;
  if (!self->shown_) {
    self->checkingForUpdates_ = false;
    co_return;
  }
  debugLog(QStringLiteral("BackendHomePage: update check completed (available=") +
           (result.updateAvailable ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(", version=") +
           result.version.value_or(QStringLiteral("null")) + QStringLiteral(", channel=") +
           result.updateChannel.value_or(QStringLiteral("null")) + QLatin1Char(')'));
  try {
    if (result.updateAvailable && result.storeUrl) {
      co_await self->handleStoreUpdate(result);
    } else if (result.updateAvailable && result.downloadUrl) {
      co_await self->handleDirectDownloadUpdate(result, service);
    }
  } catch (...) {
    debugLog(QStringLiteral("Update check failed: ") + describeCurrentException(std::current_exception()));
  }
  if (self) self->checkingForUpdates_ = false;
}

namespace {
QString updateDialogText(const AppUpdateResult& result) {
  QString text = QStringLiteral("Version ") + result.version.value_or(QString()) + QStringLiteral(" is available.");
  if (result.notes && !result.notes->isEmpty()) text += QStringLiteral("\n\n") + *result.notes;
  return text;
}

// The store page, when its address is an https URL.
std::optional<QUrl> storeUri(const std::optional<QString>& storeUrl) {
  if (!storeUrl) return std::nullopt;
  const QUrl uri(storeUrl->trimmed(), QUrl::StrictMode);
  if (!uri.isValid() || uri.scheme() != QLatin1String("https") || uri.host().isEmpty()) return std::nullopt;
  return uri;
}
}  // namespace

QCoro::Task<> BackendHomePageController::handleStoreUpdate(AppUpdateResult result) {
  QPointer<BackendHomePageController> self(this);
  const std::optional<QUrl> uri = storeUri(result.storeUrl);
  if (!uri) {
    debugLog(QStringLiteral("Update available but storeUrl is invalid: ") + result.storeUrl.value_or(QString()));
    co_return;
  }
  if (result.isMandatory) {
    pendingStoreUpdate_ = result;
    mandatoryStoreUpdate_ = true;
    Q_EMIT updateStateChanged();
    openStoreUrl(uri->toString(QUrl::FullyEncoded));
    co_return;
  }
  if (pendingStoreUpdate_) co_return;
  const QVariantMap request{
      {QStringLiteral("kind"), QStringLiteral("storeUpdate")},
      {QStringLiteral("title"), QStringLiteral("Update Available")},
      {QStringLiteral("text"), updateDialogText(result)},
      {QStringLiteral("no"), QStringLiteral("Later")},
      {QStringLiteral("yes"), QStringLiteral("Open Store")},
      {QStringLiteral("dismissible"), true},
  };
  const bool open = co_await askDialog(request);
  if (!self || !self->shown_) co_return;
  if (open) {
    self->openStoreUrl(uri->toString(QUrl::FullyEncoded));
  } else {
    self->pendingStoreUpdate_ = result;
    Q_EMIT self->updateStateChanged();
  }
}

void BackendHomePageController::openStoreUrl(const QString& url) {
  try {
    if (!services_.opener || !services_.opener->openUrl(QUrl(url, QUrl::StrictMode)))
      debugLog(QStringLiteral("Failed to open store URL: ") + url);
  } catch (...) {
    debugLog(QStringLiteral("Open store URL failed: ") + describeCurrentException(std::current_exception()));
  }
}

QCoro::Task<> BackendHomePageController::handleDirectDownloadUpdate(AppUpdateResult result,
                                                                    std::shared_ptr<AppUpdateService> service) {
  QPointer<BackendHomePageController> self(this);
  if (!result.isMandatory && !result.autoInstall) {
    const QVariantMap request{
        {QStringLiteral("kind"), QStringLiteral("directUpdate")},
        {QStringLiteral("title"), QStringLiteral("Update Available")},
        {QStringLiteral("text"), updateDialogText(result)},
        {QStringLiteral("no"), QStringLiteral("Later")},
        {QStringLiteral("yes"), QStringLiteral("Update Now")},
        {QStringLiteral("dismissible"), true},
    };
    const bool now = co_await askDialog(request);
    if (!now) co_return;
  }
  if (!self || !self->shown_) co_return;
  try {
    const QString downloadUrl = result.downloadUrl.value_or(QString());
    const std::optional<QString> checksum = result.checksum;
    const std::optional<QString> fileName = result.fileName;
    const QString file = co_await service->downloadUpdate(downloadUrl, checksum, fileName);
    co_await service->installUpdate(file);
    co_await delay(kExitAfterInstallMs);
    if (!self) co_return;
    self->exitProcess(0);
  } catch (...) {
    debugLog(QStringLiteral("Update install failed: ") + describeCurrentException(std::current_exception()));
    if (self && self->shown_ && self->services_.bars)
      self->services_.bars->post(
          QStringLiteral("Could not download the update. The installer may be missing on the server \u2014 try "
                         "again later or reinstall from the website."),
          MessageBars::Long);
  }
}

QString BackendHomePageController::pendingVersion() const {
  return pendingStoreUpdate_ ? pendingStoreUpdate_->version.value_or(QString()) : QString();
}

QVariant BackendHomePageController::pendingNotes() const {
  if (!pendingStoreUpdate_ || !pendingStoreUpdate_->notes) return {};
  return *pendingStoreUpdate_->notes;
}

void BackendHomePageController::bannerOpenStore() {
  if (!pendingStoreUpdate_) return;
  const std::optional<QUrl> uri = storeUri(pendingStoreUpdate_->storeUrl);
  if (!uri) return;
  pendingStoreUpdate_.reset();
  Q_EMIT updateStateChanged();
  openStoreUrl(uri->toString(QUrl::FullyEncoded));
}

void BackendHomePageController::bannerDismiss() {
  pendingStoreUpdate_.reset();
  Q_EMIT updateStateChanged();
}

void BackendHomePageController::overlayOpenStore() {
  if (!pendingStoreUpdate_) return;
  if (const std::optional<QUrl> uri = storeUri(pendingStoreUpdate_->storeUrl)) openStoreUrl(uri->toString(QUrl::FullyEncoded));
}

}  // namespace scrivo
