#include "ui/backend_home_page/backend_home_page_controller.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

#include "l10n/app_localizations.h"
#include "l10n/localization_bridge.h"
#include "main_backend/frame_schedule.h"
#include "main_backend/global_hotkey_manager.h"
#include "main_backend/navigator.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"
#include "services/auth_service.h"
#include "services/backend_ai_service.h"
#include "services/backend_text_transformer_service.h"
#include "services/email_reply_settings_service.h"
#include "services/hotkey_conflicts.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/message_bars.h"
#include "services/quick_actions.h"
#include "services/sound_service.h"
#include "ui/backend_home_page/home_status_dot.h"
#include "ui/hotkeys/hotkey_binding_fields.h"
#include "ui/shell/required_services.h"
#include "utils/completion.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/json_util.h"
#include "utils/keyboard_shortcut_helper.h"

namespace scrivo {
namespace {

std::optional<QString> userIdentity(const AuthService& auth) {
  if (!auth.user()) return std::nullopt;
  if (auto id = textFormOf(*auth.user(), "id")) return id;
  return textFormOf(*auth.user(), "email");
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

}  // namespace

BackendHomePageController::BackendHomePageController(HomePageServices services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      updates_(new HomeUpdatePrompt(*this)),
      notice_(new HomeNotice(*this)),
      pasteOffer_(new HomePasteOffer(*this)) {}

BackendHomePageController::BackendHomePageController(QObject* parent)
    : BackendHomePageController(HomePageServices{}, parent) {}

BackendHomePageController::~BackendHomePageController() {
  if (shown_) dispose();
}

void BackendHomePageController::componentComplete() {
  if (!services_.window && Platform::has<WindowControl>()) services_.window = &Platform::get<WindowControl>();
  if (!services_.opener && Platform::has<UrlOpener>()) services_.opener = &Platform::get<UrlOpener>();
  if (!services_.preferences && Platform::has<Preferences>()) services_.preferences = &Platform::get<Preferences>();
  initState();
  if (shown_) didChangeDependencies();
}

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

void BackendHomePageController::afterNextFrame(std::function<void()> step, std::function<void()> ifGone) {
  QPointer<BackendHomePageController> self(this);
  FrameSchedule::afterNextFrame([self, step = std::move(step), ifGone = std::move(ifGone)] {
    if (!self) return;
    if (self->shown_) step();
    else if (ifGone) ifGone();
  });
}

// ---- life cycle ----

void BackendHomePageController::initState() {
  if (!requireServices(*this)) return;
  shown_ = true;
  latestPage() = this;
  setStatus(QStringLiteral("Initializing..."));
  if (services_.window)
    services_.window->setCloseRequestHandler([self = QPointer(this)] {
      if (self) runDetached(self->requestClose(), QStringLiteral("Close request failed"));
    });
  localeConnection_ = connect(services_.locale, &LocaleService::changed, this, [this] { onLocaleChanged(); });
  // The cards and the greeting's fallback name are texts of the interface language.
  languageConnection_ = connect(services_.l10n, &LocalizationBridge::languageChanged, this, [this] {
    Q_EMIT builtinCardsChanged();
    Q_EMIT customCardsChanged();
    Q_EMIT sessionChanged();
  });

  afterNextFrame([this] { setStatus(hotkeyStateStatus(true)); });
  afterNextFrame([this] {
    statusSubscription_ = connect(services_.transformer, &BackendTextTransformerService::statusPosted, this,
                                  [this](const QString& text) {
                                    if (shown_) setStatus(localizeStatus(text));
                                  });
  });
  conflictConnection_ = connect(services_.hotkeyConflicts, &HotkeyConflicts::refused, this,
                                &BackendHomePageController::onHotkeyConflict);
  hotkeyStatusTimer_ = clock().repeating(kStatusTickMs, [this] {
    if (shown_) updateHotkeyStatus();
  });
  // A desktop that owns the keys binds them later, or other keys than asked for. Only a change of
  // what a card shows redraws the cards: the registrations at sign-in change nothing on X11.
  shownCards_ = builtinCards() + customCards();
  bindingListening_ = GlobalHotkeyManager::bindingChanges().listen([this] {
    const QVariantList cards = builtinCards() + customCards();
    if (cards == shownCards_) return;
    shownCards_ = cards;
    Q_EMIT builtinCardsChanged();
    Q_EMIT customCardsChanged();
  });
  updates_->start();
  primeCustomHotkeys();
  updates_->checkForUpdatesOnStart();
  notice_->checkForNotificationsOnStart();

  authService_ = services_.auth;
  authConnection_ = connect(authService_, &AuthService::changed, this, [this] {
    onAuthChanged();
    Q_EMIT sessionChanged();
  });
  onAuthChanged();
  aiConnection_ = connect(services_.ai, &BackendAIService::changed, this, [this] {
    if (!shown_) return;
    updateHotkeyStatus();
    Q_EMIT customCardsChanged();
  });
  afterNextFrame([this] {
    try {
      if (services_.window) services_.window->setPreventClose(true);
    } catch (...) {
      debugLog(QStringLiteral("Prevent-close failed: ") + currentError());
    }
    services_.tray->setHomePage(this);
  });
}

void BackendHomePageController::didChangeDependencies() {
  if (status_ == QLatin1String("Initializing...")) setStatus(texts().statusInitializing());
  if (subscribedToRoutes_) return;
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
  updates_->checkForUpdatesOnStart();
  notice_->checkForNotificationsOnStart();
  runDetached(refreshCustomHotkeysOnResume(), QStringLiteral("Refresh custom hotkeys on resume failed"));
}

void BackendHomePageController::dispose() {
  if (!shown_) return;
  shown_ = false;
  const bool latest = latestPage() == this;
  disconnect(conflictConnection_);
  disconnect(localeConnection_);
  disconnect(languageConnection_);
  disconnect(statusSubscription_);
  hotkeyStatusTimer_.reset();
  bindingListening_.reset();
  updates_->stop();
  disconnect(authConnection_);
  disconnect(aiConnection_);
  if (services_.tray->homePage() == this) services_.tray->setHomePage(nullptr);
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
      debugLog(QStringLiteral("Window listener removal failed: ") + currentError());
    }
  }
  // A dialog still open answers no; the waiting steps then stop on the page being gone.
  if (dialogDone_) dialogDone_->complete();
  notice_->end();
}

// ---- status ----

// What the built-in actions' keys do now, where that is not this program's own grab.
static std::vector<HotkeyBinding> builtinBindings() {
  std::vector<HotkeyBinding> bindings;
  for (const QuickAction& action : quickActionPrompts())
    bindings.push_back(GlobalHotkeyManager::bindingOf(GlobalHotkeyManager::actionName(action)));
  return bindings;
}

static bool anyBindingIn(const std::vector<HotkeyBinding>& bindings, HotkeyBinding::State state) {
  return std::any_of(bindings.begin(), bindings.end(), [state](const HotkeyBinding& b) { return b.state == state; });
}

QString BackendHomePageController::hotkeyStateStatus(bool withList) const {
  const std::vector<HotkeyBinding> bindings = builtinBindings();
  if (anyBindingIn(bindings, HotkeyBinding::State::NotAvailable)) return texts().statusHotkeysCommandRoad();
  if (anyBindingIn(bindings, HotkeyBinding::State::Waiting) && !anyBindingIn(bindings, HotkeyBinding::State::BoundByDesktop))
    return texts().statusHotkeysWaiting();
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
  return homeStatusDot(status_, texts(), conflictingHotkeys_);
}

// ---- conflicts ----

void BackendHomePageController::onHotkeyConflict(const QString& label) {
  // While a sign-in replaces the page, the newer page alone shows conflicts.
  if (!shown_ || latestPage() != this) return;
  if (conflictingHotkeys_.contains(label)) return;
  conflictingHotkeys_.append(label);
  const QString shortcut = KeyboardShortcutHelper::formatShortcut(label);
  setStatus(texts().hotkeyConflictStatus(shortcut));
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

// The view reads the session, the cards and the texts while it is made, before it has set the services.
bool BackendHomePageController::isAuthenticated() const { return services_.auth && services_.auth->isAuthenticated(); }

QString BackendHomePageController::greetingName() const {
  if (services_.auth && services_.auth->user()) {
    // An empty first name is no name: the greeting would read "Welcome, !".
    if (auto name = textFormOf(*services_.auth->user(), "first_name"); name && !name->trimmed().isEmpty()) return *name;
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
  updates_->checkForUpdatesOnStart();
  notice_->checkForNotificationsOnStart();
}

void BackendHomePageController::onLocaleChanged() {
  afterNextFrame([this] {
    runDetached(services_.tray->refreshMenu(this, isAuthenticated()), QStringLiteral("Tray refresh failed"));
  });
}

QCoro::Task<> BackendHomePageController::refreshHomeSessionData() {
  if (!shown_ || !isAuthenticated()) co_return;
  QPointer<BackendHomePageController> self(this);
  try {
    // Both at once: tasks start when made.
    auto profile = services_.auth->getUserProfile();
    QCoro::Task<> soundFetch = services_.sounds->fetchSoundSettings();
    const AuthService::AccountResult profileResult = co_await profile;
    Q_UNUSED(profileResult);
    co_await soundFetch;
    if (!self || !self->shown_) co_return;
    self->customHotkeysPrimed_ = false;
    self->primeCustomHotkeys();
  } catch (...) {
    debugLog(QStringLiteral("Home session refresh failed: ") + currentError());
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
            debugLog(QStringLiteral("Custom hotkey preload failed: ") + currentError());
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
    if (!isAuthenticated()) {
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
    const QString error = currentError();
    if (self) self->setStatus(self->texts().statusError() + QStringLiteral(": ") + error);
    debugLog(QStringLiteral("Custom hotkey registration failed: ") + error);
  }
  if (self && self->shown_) {
    self->registeringCustomHotkeys_ = false;
    Q_EMIT self->statusChanged();
  }
}

QCoro::Task<> BackendHomePageController::refreshCustomHotkeysOnResume() {
  if (!shown_ || !isAuthenticated()) co_return;
  try {
    QPointer<BackendAIService> ai = services_.ai;
    co_await ai->fetchCustomHotkeys();
  } catch (...) {
    debugLog(QStringLiteral("Refresh custom hotkeys on resume failed: ") + currentError());
  }
}

// ---- cards ----

QVariantList BackendHomePageController::builtinCards() const {
  QVariantList cards;
  const AppLocalizations& t = texts();
  for (const CardFace& face : cardFaces()) {
    const QuickAction& action = quickAction(face.id);
    QVariantMap card{
        {QStringLiteral("shortcut"), KeyboardShortcutHelper::formatShortcutWithSymbol(action.hotkeyLabel)},
        {QStringLiteral("title"), (t.*face.title)()},
        {QStringLiteral("description"), (t.*face.description)()},
        {QStringLiteral("icon"), QString::fromLatin1(face.icon)},
        {QStringLiteral("accent"), QString::fromLatin1(face.accent)},
    };
    showHotkeyBinding(card, QStringLiteral("shortcut"), GlobalHotkeyManager::actionName(action), t);
    cards.append(card);
  }
  return cards;
}

QString BackendHomePageController::commandRoadHint() const {
  return anyBindingIn(builtinBindings(), HotkeyBinding::State::NotAvailable) ? texts().hotkeysCommandRoadHint() : QString();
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
    QVariantMap card{
        {QStringLiteral("id"), record.id},
        {QStringLiteral("shortcut"),
         combination.isEmpty() ? QString() : KeyboardShortcutHelper::formatShortcutWithSymbol(combination)},
        {QStringLiteral("title"), name.isEmpty() ? texts().tileCustomHotkeys() : name},
        {QStringLiteral("description"), customHotkeySubtitle(record)},
        {QStringLiteral("icon"), QStringLiteral("keyboard")},
        {QStringLiteral("accent"), QString::fromLatin1(kCustomAccents[index % 5])},
    };
    showHotkeyBinding(card, QStringLiteral("shortcut"), GlobalHotkeyManager::customActionName(record.id), texts());
    cards.append(card);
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
    if (sentiment && settings->emailReplyStyle().trimmed().isEmpty()) {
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
    const QString error = currentError();
    if (self) self->setStatus(self->texts().statusError() + QStringLiteral(": ") + error);
  }
}

QCoro::Task<> BackendHomePageController::triggerManualTransform(QString prompt, std::optional<QString> sentiment) {
  QPointer<BackendHomePageController> self(this);
  co_await pasteOffer_->offerOnce();
  if (!self) co_return;
  runDetached(self->triggerTransformNow(prompt, sentiment), QStringLiteral("Card action failed"));
}

QCoro::Task<> BackendHomePageController::triggerCustomHotkey(QString id) {
  QPointer<BackendHomePageController> self(this);
  co_await pasteOffer_->offerOnce();
  if (!self) co_return;
  try {
    co_await services_.transformer->executeCustomHotkey(id);
  } catch (...) {
    const QString error = currentError();
    if (self && self->shown_) self->setStatus(self->texts().statusError() + QStringLiteral(": ") + error);
    debugLog(QStringLiteral("Custom hotkey from home failed: ") + error);
  }
}

QCoro::Task<bool> BackendHomePageController::askDialog(HomeQuestion question) {
  if (!shown_) co_return false;
  QPointer<BackendHomePageController> self(this);
  // One dialog at a time: a newer one answers the older no.
  if (dialogDone_) dialogDone_->complete();
  auto done = std::make_shared<Completion>();
  auto answer = std::make_shared<std::optional<bool>>();
  dialogDone_ = done;
  dialogAnswer_ = answer;
  dialog_ = std::move(question);
  Q_EMIT dialogChanged();
  co_await *done;
  if (self && self->dialogDone_ == done) {
    self->dialogDone_.reset();
    self->dialog_ = {};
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
  try {
    co_await services_.tray->showFromTray();
    restored = true;
  } catch (...) {
    debugLog(QStringLiteral("Failed to restore app from tray: ") + currentError());
  }
  if (!self) co_return;
  if (!restored && self->services_.window) {
    try {
      self->services_.window->show();
      self->services_.window->focus();
    } catch (...) {
      debugLog(QStringLiteral("Fallback restore from tray failed: ") + currentError());
    }
  }
  if (self->shown_) self->pushSettings();
}

void BackendHomePageController::pushSettings() {
  services_.navigator->pushNamed(QStringLiteral("/settings"));
}

QCoro::Task<> BackendHomePageController::signOut() { co_await requestSignOut(); }

void BackendHomePageController::signOutRequested() {
  runDetached(requestSignOut(), QStringLiteral("Sign out error"));
}

QCoro::Task<> BackendHomePageController::requestSignOut() {
  QPointer<BackendHomePageController> self(this);
  const AppLocalizations& t = texts();
  HomeQuestion request;
  request.kind = QStringLiteral("signOut");
  request.title = t.signOutDialogTitle();
  request.text = t.signOutDialogMessage();
  request.no = t.cancel();
  request.yes = t.signOutDialogConfirm();
  request.dismissible = true;
  request.destructive = true;
  const bool yes = co_await askDialog(request);
  if (!yes || !self) co_return;
  try {
    co_await self->services_.auth->signOut();
    if (self && self->shown_) self->services_.navigator->pushReplacementNamed(QStringLiteral("/signin"));
  } catch (...) {
    debugLog(QStringLiteral("Sign out error: ") + currentError());
  }
}

void BackendHomePageController::closeRequested() {
  runDetached(requestClose(), QStringLiteral("Close request failed"));
}

QCoro::Task<> BackendHomePageController::requestClose() {
  QPointer<BackendHomePageController> self(this);
  const AppLocalizations& t = texts();
  HomeQuestion request;
  request.kind = QStringLiteral("close");
  request.title = t.closeConfirmTitle();
  request.text = t.closeConfirmMessage();
  request.no = t.cancel();
  request.yes = t.closeTooltip();
  request.dismissible = false;
  const bool yes = co_await askDialog(request);
  if (!yes || !self || !self->shown_) co_return;
  try {
    if (self->services_.window) self->services_.window->destroy();
  } catch (...) {
    debugLog(QStringLiteral("Window destroy failed: ") + currentError());
  }
  self->exitProcess(0);
}

void BackendHomePageController::backRequested() {
  runDetached(hideApp(), QStringLiteral("Failed to hide to tray"));
}

QCoro::Task<> BackendHomePageController::hideApp() {
  QPointer<BackendHomePageController> self(this);
  try {
    co_await services_.tray->hideToTray();
  } catch (...) {
    const QString error = currentError();
    if (self && self->services_.window) {
      try {
        self->services_.window->hide();
      } catch (...) {
        debugLog(QStringLiteral("Failed to hide window: ") + currentError());
      }
    }
    debugLog(QStringLiteral("Failed to hide to tray: ") + error);
  }
}

void BackendHomePageController::exitProcess(int code) {
  if (services_.exit) services_.exit(code);
  else services_.tray->exitProcess(code);
}

}  // namespace scrivo
