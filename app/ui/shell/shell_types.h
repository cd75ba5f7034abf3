#pragma once
// The application's objects as the QML module "Scrivo" knows them: the root, its shell and
// navigator, the start-up error screen's controller, and the interface language as the singleton
// `L10n`.
#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

#include "l10n/localization_bridge.h"
#include "main_backend/navigator.h"
#include "main_backend/scrivo_app.h"
#include "main_backend/session_shell.h"
#include "main_backend/startup.h"
#include "services/auth_service.h"
#include "services/backend_ai_service.h"
#include "services/backend_text_transformer_service.h"
#include "services/email_reply_settings_service.h"
#include "services/hotkey_conflicts.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/message_bars.h"
#include "services/social_auth_service.h"
#include "services/social_login.h"
#include "services/sound_service.h"
#include "services/stats_service.h"
#include "services/theme_service.h"
#include "services/tray_service.h"

class QQmlEngine;
class QJSEngine;

namespace scrivo {

struct ScrivoAppType {
  Q_GADGET
  QML_FOREIGN(scrivo::ScrivoApp)
  QML_NAMED_ELEMENT(ScrivoApp)
  QML_UNCREATABLE("The program makes the root")
};

struct SessionShellType {
  Q_GADGET
  QML_FOREIGN(scrivo::SessionShell)
  QML_NAMED_ELEMENT(SessionShell)
  QML_UNCREATABLE("The root makes the shell")
};

struct StartupErrorControllerType {
  Q_GADGET
  QML_FOREIGN(scrivo::StartupErrorController)
  QML_NAMED_ELEMENT(StartupErrorController)
  QML_UNCREATABLE("Start-up makes the error screen's controller")
};

// The interface language that engines made from now on show as `L10n`; it must outlive them.
void setQmlLocalization(LocalizationBridge* bridge);

struct LocalizationSingleton {
  Q_GADGET
  QML_FOREIGN(scrivo::LocalizationBridge)
  QML_NAMED_ELEMENT(L10n)
  QML_SINGLETON
 public:
  static LocalizationBridge* create(QQmlEngine* engine, QJSEngine* scriptEngine);
};

// `AppServices`: the services a screen's view hands its controller, from the application root that
// runs now (none while the start-up error screen shows). A view binds the ones its controller takes:
// `SignInController { auth: AppServices.auth; navigator: AppServices.navigator }`.
class AppServices : public QObject {
  Q_OBJECT
  Q_PROPERTY(scrivo::AuthService* auth READ auth NOTIFY changed)
  Q_PROPERTY(scrivo::SocialLogin* social READ social NOTIFY changed)
  Q_PROPERTY(scrivo::SocialAuthService* socialAuth READ socialAuth NOTIFY changed)
  Q_PROPERTY(scrivo::Navigator* navigator READ navigator NOTIFY changed)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars NOTIFY changed)
  Q_PROPERTY(scrivo::BackendAIService* aiService READ aiService NOTIFY changed)
  Q_PROPERTY(scrivo::BackendTextTransformerService* transformer READ transformer NOTIFY changed)
  Q_PROPERTY(scrivo::StatsService* stats READ stats NOTIFY changed)
  Q_PROPERTY(scrivo::SoundService* sounds READ sounds NOTIFY changed)
  Q_PROPERTY(scrivo::LocaleService* locale READ locale NOTIFY changed)
  Q_PROPERTY(scrivo::ThemeService* theme READ theme NOTIFY changed)
  Q_PROPERTY(scrivo::EmailReplySettingsService* emailReply READ emailReply NOTIFY changed)
  Q_PROPERTY(scrivo::KeystrokeSender* keystrokes READ keystrokes NOTIFY changed)
  Q_PROPERTY(scrivo::HotkeyConflicts* hotkeyConflicts READ hotkeyConflicts NOTIFY changed)
  Q_PROPERTY(scrivo::TrayService* tray READ tray NOTIFY changed)

 public:
  // Made by the entry point; views reach it through AppServicesSingleton.
  explicit AppServices(QObject* parent);
  static AppServices* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  void setApp(ScrivoApp* app);
  AuthService* auth() const;
  SocialLogin* social() const;
  SocialAuthService* socialAuth() const;
  Navigator* navigator() const;
  MessageBars* messageBars() const;
  BackendAIService* aiService() const;
  BackendTextTransformerService* transformer() const;
  StatsService* stats() const;
  SoundService* sounds() const;
  LocaleService* locale() const;
  ThemeService* theme() const;
  EmailReplySettingsService* emailReply() const;
  KeystrokeSender* keystrokes() const;
  HotkeyConflicts* hotkeyConflicts() const;
  TrayService* tray() const;

 Q_SIGNALS:
  void changed();

 private:
  QPointer<ScrivoApp> app_;
};

// The services that engines made from now on show as `AppServices`; it must outlive them.
void setQmlAppServices(AppServices* services);

// Through a foreign type: Qt 6.4 makes a singleton of a default-constructible class with its
// constructor and never calls its `create`, so the views would get services without a root.
struct AppServicesSingleton {
  Q_GADGET
  QML_FOREIGN(scrivo::AppServices)
  QML_NAMED_ELEMENT(AppServices)
  QML_SINGLETON
 public:
  static AppServices* create(QQmlEngine* engine, QJSEngine* scriptEngine) {
    return AppServices::create(engine, scriptEngine);
  }
};

}  // namespace scrivo
