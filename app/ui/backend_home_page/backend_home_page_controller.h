#pragma once
// The signed-in user's home page: the status line and its dot, hotkey conflicts, the custom hotkeys'
// loading, the built-in and custom actions, the tray's entry points, sign-out, close and hide. It owns
// the update check and prompts (`updates`), the backend's notice (`notice`) and the automatic-paste
// offer. The view (BackendHomePage.qml) shows this state and forwards its controls here; questions are
// asked through `dialog` (a HomeQuestion) and answered by the view.
//
// Life cycle, by Qt's moments:
// - construction: the owned parts (update prompt, notice, paste offer); nothing is hooked yet
// - componentComplete(), once the view has set the services: the platform's window, browser and
//   preferences, initState() (hooks into the services, the status tick, the tray's entry points)
//   and didChangeDependencies() (the language's status, the navigator's routes)
// - after the first frame (FrameSchedule): the hotkeys' status, the transformer's status line,
//   prevent-close and the tray's home page, the update and notice checks
// - destruction: dispose() unhooks everything it hooked; an open question answers no
#include <QCoroTask>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

#include "l10n/localization_bridge.h"
#include "main_backend/navigator.h"
#include "platform/change_listeners.h"
#include "platform/clock.h"
#include "services/app_notification_service.h"
#include "services/app_update_service.h"
#include "services/auth_service.h"
#include "services/backend_ai_service.h"
#include "services/backend_text_transformer_service.h"
#include "services/custom_hotkey.h"
#include "services/email_reply_settings_service.h"
#include "services/hotkey_conflicts.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/message_bars.h"
#include "services/sound_service.h"
#include "services/tray_service.h"
#include "ui/backend_home_page/home_notice.h"
#include "ui/backend_home_page/home_paste_offer.h"
#include "ui/backend_home_page/home_question.h"
#include "ui/backend_home_page/home_update_prompt.h"
#include "ui/design_system/design_system_types.h"

namespace scrivo {

class AppLocalizations;
class Preferences;
class UrlOpener;
class WindowControl;

// What the page reaches. The services up to `l10n` are required (see requireServices); the window, the
// browser and the preferences may be missing, and a step that needs a missing one skips it.
struct HomePageServices {
  AuthService* auth = nullptr;
  LocaleService* locale = nullptr;
  TrayService* tray = nullptr;
  BackendAIService* ai = nullptr;
  BackendTextTransformerService* transformer = nullptr;
  EmailReplySettingsService* emailReply = nullptr;
  KeystrokeSender* keystrokes = nullptr;
  SoundService* sounds = nullptr;
  MessageBars* bars = nullptr;
  HotkeyConflicts* hotkeyConflicts = nullptr;
  Navigator* navigator = nullptr;
  LocalizationBridge* l10n = nullptr;
  WindowControl* window = nullptr;
  UrlOpener* opener = nullptr;
  Preferences* preferences = nullptr;
  // The update steps (check, download, install); a new service per check when empty.
  std::function<std::unique_ptr<AppUpdateService>()> makeUpdateService;
  // The active notification; the real fetch when empty.
  std::function<QCoro::Task<std::optional<AppNotification>>()> fetchNotification;
  // Ends the process; the tray's way ("Quit") when empty.
  std::function<void(int)> exit;
};

class BackendHomePageController : public QObject, public HomePageActions, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  // The services, set before the view completes it: it starts then, with the window, the browser and
  // the preferences of the platform, and its end (with the page) ends its hooks into them.
  Q_PROPERTY(scrivo::AuthService* auth READ auth WRITE setAuth NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::LocaleService* locale READ locale WRITE setLocale NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::TrayService* tray READ tray WRITE setTray NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::BackendAIService* aiService READ aiService WRITE setAiService NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::BackendTextTransformerService* transformer READ transformer WRITE setTransformer
                 NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::EmailReplySettingsService* emailReply READ emailReply WRITE setEmailReply NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::KeystrokeSender* keystrokes READ keystrokes WRITE setKeystrokes NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::SoundService* sounds READ sounds WRITE setSounds NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars WRITE setMessageBars NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::HotkeyConflicts* hotkeyConflicts READ hotkeyConflicts WRITE setHotkeyConflicts
                 NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::Navigator* navigator READ navigator WRITE setNavigator NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::LocalizationBridge* l10n READ l10n WRITE setL10n NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(QString status READ status NOTIFY statusChanged)
  Q_PROPERTY(int statusDot READ statusDotValue NOTIFY statusChanged)
  Q_PROPERTY(bool authenticated READ isAuthenticated NOTIFY sessionChanged)
  Q_PROPERTY(QString greetingName READ greetingName NOTIFY sessionChanged)
  Q_PROPERTY(bool showRetryButton READ showRetryButton NOTIFY statusChanged)
  Q_PROPERTY(QVariantList builtinCards READ builtinCards NOTIFY builtinCardsChanged)
  Q_PROPERTY(QVariantList customCards READ customCards NOTIFY customCardsChanged)
  // How to bind the actions' commands, where the desktop binds no keys for programs; empty elsewhere.
  Q_PROPERTY(QString commandRoadHint READ commandRoadHint NOTIFY builtinCardsChanged)
  Q_PROPERTY(scrivo::HomeQuestion dialog READ dialog NOTIFY dialogChanged)
  Q_PROPERTY(scrivo::HomeUpdatePrompt* updates READ updatesForView CONSTANT)
  Q_PROPERTY(scrivo::HomeNotice* notice READ noticeForView CONSTANT)

 public:
  static constexpr qint64 kStatusTickMs = 2000;

  explicit BackendHomePageController(QObject* parent = nullptr);
  explicit BackendHomePageController(HomePageServices services, QObject* parent = nullptr);
  ~BackendHomePageController() override;

  AuthService* auth() const { return services_.auth; }
  void setAuth(AuthService* auth) { setService(services_.auth, auth); }
  LocaleService* locale() const { return services_.locale; }
  void setLocale(LocaleService* locale) { setService(services_.locale, locale); }
  TrayService* tray() const { return services_.tray; }
  void setTray(TrayService* tray) { setService(services_.tray, tray); }
  BackendAIService* aiService() const { return services_.ai; }
  void setAiService(BackendAIService* ai) { setService(services_.ai, ai); }
  BackendTextTransformerService* transformer() const { return services_.transformer; }
  void setTransformer(BackendTextTransformerService* transformer) { setService(services_.transformer, transformer); }
  EmailReplySettingsService* emailReply() const { return services_.emailReply; }
  void setEmailReply(EmailReplySettingsService* emailReply) { setService(services_.emailReply, emailReply); }
  KeystrokeSender* keystrokes() const { return services_.keystrokes; }
  void setKeystrokes(KeystrokeSender* keystrokes) { setService(services_.keystrokes, keystrokes); }
  SoundService* sounds() const { return services_.sounds; }
  void setSounds(SoundService* sounds) { setService(services_.sounds, sounds); }
  MessageBars* messageBars() const { return services_.bars; }
  void setMessageBars(MessageBars* bars) { setService(services_.bars, bars); }
  HotkeyConflicts* hotkeyConflicts() const { return services_.hotkeyConflicts; }
  void setHotkeyConflicts(HotkeyConflicts* conflicts) { setService(services_.hotkeyConflicts, conflicts); }
  Navigator* navigator() const { return services_.navigator; }
  void setNavigator(Navigator* navigator) { setService(services_.navigator, navigator); }
  LocalizationBridge* l10n() const { return services_.l10n; }
  void setL10n(LocalizationBridge* l10n) { setService(services_.l10n, l10n); }
  // Where the notice comes from; the real fetch when empty. Before the start.
  void setFetchNotification(std::function<QCoro::Task<std::optional<AppNotification>>()> fetch) {
    services_.fetchNotification = std::move(fetch);
  }

  void classBegin() override {}
  // The view made it: the platform's window, browser and preferences, then the start.
  void componentComplete() override;

  // Life cycle: start, the page's dependencies (the language), return to the page, end.
  void initState();
  void didChangeDependencies();
  void didPopNext();
  void dispose();
  bool isShown() const { return shown_; }
  // After the next frame: `step` while the page is still shown, else `ifGone`.
  void afterNextFrame(std::function<void()> step, std::function<void()> ifGone = {});

  QString status() const { return status_; }
  TitleBarStatusDot::Value computeStatusDot() const;
  int statusDotValue() const { return computeStatusDot(); }
  bool isAuthenticated() const;
  QString greetingName() const;
  bool showRetryButton() const;
  QVariantList builtinCards() const;
  QVariantList customCards() const;
  QString commandRoadHint() const;
  HomeQuestion dialog() const { return dialog_; }
  QStringList conflictingHotkeys() const { return conflictingHotkeys_; }
  HomeUpdatePrompt& updates() { return *updates_; }
  const HomeUpdatePrompt& updates() const { return *updates_; }
  HomeNotice& notice() { return *notice_; }
  const HomeNotice& notice() const { return *notice_; }
  const HomePageServices& services() const { return services_; }

  // One transformer status as the page shows it.
  QString localizeStatus(const QString& text) const;
  void updateHotkeyStatus();
  static QString customHotkeySubtitle(const CustomHotkey& record);

  // Tray entry points.
  QCoro::Task<> triggerTransform(QString prompt, std::optional<QString> emailReplySentiment) override;
  QCoro::Task<> openSettings() override;
  QCoro::Task<> signOut() override;

  QCoro::Task<> triggerTransformNow(QString prompt, std::optional<QString> sentiment);
  QCoro::Task<> triggerManualTransform(QString prompt, std::optional<QString> sentiment);
  QCoro::Task<> triggerCustomHotkey(QString id);
  QCoro::Task<> requestSignOut();
  QCoro::Task<> requestClose();
  QCoro::Task<> hideApp();
  QCoro::Task<> registerCustomHotkeysNow();
  // Asks the view a question and waits for its answer; false at once when the page is gone.
  QCoro::Task<bool> askDialog(HomeQuestion question);
  // The interface language's texts (English without a bridge).
  const AppLocalizations& texts() const;
  void exitProcess(int code);

  // From the view.
  Q_INVOKABLE void tapBuiltinCard(int index);
  Q_INVOKABLE void tapCustomCard(const QString& id);
  Q_INVOKABLE void retryRegistration();
  Q_INVOKABLE void pushSettings();
  Q_INVOKABLE void signOutRequested();
  Q_INVOKABLE void closeRequested();
  Q_INVOKABLE void backRequested();
  Q_INVOKABLE void answerDialog(bool yes);

 Q_SIGNALS:
  void servicesChanged();
  void statusChanged();
  void sessionChanged();
  void builtinCardsChanged();
  void customCardsChanged();
  void dialogChanged();

 private:
  template <typename T>
  void setService(T*& slot, T* service) {
    if (slot == service) return;
    slot = service;
    Q_EMIT servicesChanged();
  }
  void setStatus(const QString& status);
  QString hotkeyStateStatus(bool withList) const;
  void onHotkeyConflict(const QString& label);
  QCoro::Task<> retryConflict(QString label);
  QCoro::Task<> retryAll();
  void onAuthChanged();
  void onLocaleChanged();
  QCoro::Task<> refreshHomeSessionData();
  void primeCustomHotkeys();
  QCoro::Task<> refreshCustomHotkeysOnResume();
  HomeUpdatePrompt* updatesForView() const { return updates_; }
  HomeNotice* noticeForView() const { return notice_; }

  HomePageServices services_;
  bool shown_ = false;
  QString status_;
  QMetaObject::Connection statusSubscription_;
  std::unique_ptr<Timer> hotkeyStatusTimer_;
  ChangeListeners::Handle bindingListening_;
  QVariantList shownCards_;  // the cards when the bindings last changed them
  QStringList conflictingHotkeys_;
  QPointer<AuthService> authService_;
  std::optional<QString> lastUserKey_;
  bool registeringCustomHotkeys_ = false;
  bool customHotkeysPrimed_ = false;
  bool subscribedToRoutes_ = false;
  QMetaObject::Connection authConnection_;
  QMetaObject::Connection localeConnection_;
  QMetaObject::Connection languageConnection_;
  QMetaObject::Connection aiConnection_;
  QMetaObject::Connection conflictConnection_;
  QMetaObject::Connection routeConnection_;
  QMetaObject::Connection backConnection_;
  HomeQuestion dialog_;
  std::shared_ptr<std::optional<bool>> dialogAnswer_;
  std::shared_ptr<class Completion> dialogDone_;
  // Children of the page, made with it.
  HomeUpdatePrompt* updates_ = nullptr;
  HomeNotice* notice_ = nullptr;
  HomePasteOffer* pasteOffer_ = nullptr;
  std::unique_ptr<Timer> exitTimer_;
};

}  // namespace scrivo
