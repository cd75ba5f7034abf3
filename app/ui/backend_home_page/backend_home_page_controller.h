#pragma once
// The signed-in user's home page: the status line and its dot, hotkey conflicts, the custom hotkeys'
// loading, the built-in and custom actions, the tray's entry points, sign-out, close and hide, the
// notification check and the update prompts. The view (BackendHomePage.qml) shows this state and
// forwards its controls here; dialogs are asked for through `dialog` and answered by the view.
#include <QCoroTask>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "services/app_notification_service.h"
#include "services/app_update_service.h"
#include "services/custom_hotkey.h"
#include "services/tray_service.h"
#include "ui/design_system/design_system_types.h"

namespace scrivo {

class AppLocalizations;
class AuthService;
class BackendAIService;
class BackendTextTransformerService;
class EmailReplySettingsService;
class KeystrokeSender;
class LocaleService;
class LocalizationBridge;
class MessageBars;
class Navigator;
class Preferences;
class SoundService;
class UrlOpener;
class WindowControl;

// What the page reaches. Every member may be missing; a step that needs a missing one skips it.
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
  Navigator* navigator = nullptr;
  LocalizationBridge* l10n = nullptr;
  WindowControl* window = nullptr;
  UrlOpener* opener = nullptr;
  Preferences* preferences = nullptr;
  // The update steps (check, download, install); a new service per check when empty.
  std::function<std::unique_ptr<AppUpdateService>()> makeUpdateService;
  // The active notification; the real fetch when empty.
  std::function<QCoro::Task<std::optional<AppNotification>>()> fetchNotification;
  // Ends the process; tests replace it.
  std::function<void(int)> exit;
};

class BackendHomePageController : public QObject, public HomePageActions {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the session shell")
  Q_PROPERTY(QString status READ status NOTIFY statusChanged)
  Q_PROPERTY(int statusDot READ statusDotValue NOTIFY statusChanged)
  Q_PROPERTY(bool authenticated READ isAuthenticated NOTIFY sessionChanged)
  Q_PROPERTY(QString greetingName READ greetingName NOTIFY sessionChanged)
  Q_PROPERTY(bool showRetryButton READ showRetryButton NOTIFY statusChanged)
  Q_PROPERTY(QVariantList builtinCards READ builtinCards NOTIFY builtinCardsChanged)
  Q_PROPERTY(QVariantList customCards READ customCards NOTIFY customCardsChanged)
  Q_PROPERTY(bool storeBannerShown READ storeBannerShown NOTIFY updateStateChanged)
  Q_PROPERTY(bool mandatoryOverlayShown READ mandatoryOverlayShown NOTIFY updateStateChanged)
  Q_PROPERTY(QString pendingVersion READ pendingVersion NOTIFY updateStateChanged)
  Q_PROPERTY(QVariant pendingNotes READ pendingNotes NOTIFY updateStateChanged)
  Q_PROPERTY(QVariantMap dialog READ dialog NOTIFY dialogChanged)
  Q_PROPERTY(QVariantMap notification READ notification NOTIFY notificationChanged)

 public:
  static constexpr qint64 kStatusTickMs = 2000;
  static constexpr qint64 kUpdateTickMs = 14'400'000;
  static constexpr qint64 kMinUpdateSpacingMs = 10'000;
  static constexpr qint64 kExitAfterInstallMs = 600;

  explicit BackendHomePageController(HomePageServices services, QObject* parent = nullptr);
  ~BackendHomePageController() override;

  // The message bars arrive with the window's common ground.
  void setMessageBars(MessageBars* bars);

  // Life cycle: start, the page's dependencies (the language), return to the page, end.
  void initState();
  void didChangeDependencies();
  void didPopNext();
  void dispose();
  bool isShown() const { return shown_; }

  QString status() const { return status_; }
  TitleBarStatusDot::Value computeStatusDot() const;
  int statusDotValue() const { return computeStatusDot(); }
  bool isAuthenticated() const;
  QString greetingName() const;
  bool showRetryButton() const;
  QVariantList builtinCards() const;
  QVariantList customCards() const;
  bool storeBannerShown() const { return pendingStoreUpdate_ && !mandatoryStoreUpdate_; }
  bool mandatoryOverlayShown() const { return pendingStoreUpdate_ && mandatoryStoreUpdate_; }
  QString pendingVersion() const;
  QVariant pendingNotes() const;
  QVariantMap dialog() const { return dialog_; }
  QVariantMap notification() const { return notification_; }
  QStringList conflictingHotkeys() const { return conflictingHotkeys_; }
  bool checkingForUpdates() const { return checkingForUpdates_; }
  bool checkingNotifications() const { return checkingNotifications_; }

  void setStatusForTesting(const QString& status) { setStatus(status); }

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
  void checkForUpdatesOnStart();
  void checkForNotificationsOnStart();

  // From the view.
  Q_INVOKABLE void tapBuiltinCard(int index);
  Q_INVOKABLE void tapCustomCard(const QString& id);
  Q_INVOKABLE void retryRegistration();
  Q_INVOKABLE void pushSettings();
  Q_INVOKABLE void signOutRequested();
  Q_INVOKABLE void closeRequested();
  Q_INVOKABLE void backRequested();
  Q_INVOKABLE void answerDialog(bool yes);
  Q_INVOKABLE void closeNotification();
  Q_INVOKABLE bool handleNotificationLink(const QString& url);
  // An HTML part of the notification as the dialog shows it, its links in `linkColor`.
  Q_INVOKABLE static QString notificationHtml(const QString& html, const QColor& linkColor);
  Q_INVOKABLE void bannerOpenStore();
  Q_INVOKABLE void bannerDismiss();
  Q_INVOKABLE void overlayOpenStore();

 Q_SIGNALS:
  void statusChanged();
  void sessionChanged();
  void builtinCardsChanged();
  void customCardsChanged();
  void updateStateChanged();
  void dialogChanged();
  void notificationChanged();

 private:
  const AppLocalizations& texts() const;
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
  QCoro::Task<> maybeOfferAutomaticPaste();
  // Asks the view for a dialog and waits for its answer; false at once when the page is gone.
  QCoro::Task<bool> askDialog(QVariantMap dialog);
  QCoro::Task<> runUpdateCheck();
  QCoro::Task<> handleStoreUpdate(AppUpdateResult result);
  QCoro::Task<> handleDirectDownloadUpdate(AppUpdateResult result, std::shared_ptr<AppUpdateService> service);
  void openStoreUrl(const QString& url);
  QCoro::Task<> runNotificationCheck();
  std::unique_ptr<AppUpdateService> makeUpdateService() const;
  void exitProcess(int code);
  void afterNextFrame(std::function<void()> step);

  HomePageServices services_;
  bool shown_ = false;
  QString status_;
  QMetaObject::Connection statusSubscription_;
  std::unique_ptr<Timer> hotkeyStatusTimer_;
  QStringList conflictingHotkeys_;
  std::unique_ptr<Timer> updateCheckTimer_;
  bool checkingForUpdates_ = false;
  std::optional<qint64> lastUpdateCheckAt_;
  std::optional<AppUpdateResult> pendingStoreUpdate_;
  bool mandatoryStoreUpdate_ = false;
  QPointer<AuthService> authService_;
  std::optional<QString> lastUserKey_;
  bool registeringCustomHotkeys_ = false;
  bool customHotkeysPrimed_ = false;
  bool checkingNotifications_ = false;
  bool subscribedToRoutes_ = false;
  QMetaObject::Connection authConnection_;
  QMetaObject::Connection localeConnection_;
  QMetaObject::Connection languageConnection_;
  QMetaObject::Connection aiConnection_;
  QMetaObject::Connection routeConnection_;
  QMetaObject::Connection backConnection_;
  QVariantMap dialog_;
  std::shared_ptr<std::optional<bool>> dialogAnswer_;
  std::shared_ptr<class Completion> dialogDone_;
  QVariantMap notification_;
  std::shared_ptr<class Completion> notificationClosed_;
  std::unique_ptr<Timer> exitTimer_;
};

}  // namespace scrivo
