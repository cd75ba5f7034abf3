// The services home requires and a case does not watch: real ones over the case's session.
#pragma once

#include <QVariantMap>
#include <memory>

#include "l10n/localization_bridge.h"
#include "main_backend/navigator.h"
#include "services/auth_service.h"
#include "services/backend_ai_service.h"
#include "services/backend_text_transformer_service.h"
#include "services/email_reply_settings_service.h"
#include "services/hotkey_conflicts.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/message_bars.h"
#include "services/sound_service.h"
#include "services/tray_service.h"
#include "ui/backend_home_page/backend_home_page_controller.h"

namespace scrivo::test {

class HomeServiceSet {
 public:
  // Fills every required service `services` leaves empty (the session too: it must be given) with one
  // of this set's, made on the first call and kept for the next pages.
  void complete(HomePageServices& services) {
    AuthService& auth = *services.auth;
    fill(services.locale, locale_);
    fill(services.tray, tray_);
    fill(services.ai, ai_, auth);
    fill(services.keystrokes, keystrokes_);
    fill(services.emailReply, emailReply_, auth);
    fill(services.sounds, sounds_, auth);
    fill(services.bars, bars_);
    fill(services.hotkeyConflicts, conflicts_);
    fill(services.navigator, navigator_);
    fill(services.l10n, l10n_);
    fill(services.transformer, transformer_, *services.keystrokes, *services.ai, auth, *services.locale,
         services.emailReply);
  }

  // The same services as the properties of the page's view (its texts come from the program's L10n).
  static QVariantMap viewProperties(const HomePageServices& services) {
    return {{"auth", QVariant::fromValue<QObject*>(services.auth)},
            {"locale", QVariant::fromValue<QObject*>(services.locale)},
            {"tray", QVariant::fromValue<QObject*>(services.tray)},
            {"aiService", QVariant::fromValue<QObject*>(services.ai)},
            {"transformer", QVariant::fromValue<QObject*>(services.transformer)},
            {"emailReply", QVariant::fromValue<QObject*>(services.emailReply)},
            {"keystrokes", QVariant::fromValue<QObject*>(services.keystrokes)},
            {"sounds", QVariant::fromValue<QObject*>(services.sounds)},
            {"messageBars", QVariant::fromValue<QObject*>(services.bars)},
            {"hotkeyConflicts", QVariant::fromValue<QObject*>(services.hotkeyConflicts)},
            {"navigator", QVariant::fromValue<QObject*>(services.navigator)}};
  }

 private:
  template <typename T, typename... Args>
  static void fill(T*& slot, std::unique_ptr<T>& own, Args&&... args) {
    if (slot) return;
    if (!own) own = std::make_unique<T>(std::forward<Args>(args)...);
    slot = own.get();
  }

  std::unique_ptr<LocaleService> locale_;
  std::unique_ptr<TrayService> tray_;
  std::unique_ptr<BackendAIService> ai_;
  std::unique_ptr<KeystrokeSender> keystrokes_;
  std::unique_ptr<EmailReplySettingsService> emailReply_;
  std::unique_ptr<SoundService> sounds_;
  std::unique_ptr<MessageBars> bars_;
  std::unique_ptr<HotkeyConflicts> conflicts_;
  std::unique_ptr<Navigator> navigator_;
  std::unique_ptr<LocalizationBridge> l10n_;
  // Last: it goes before the services it works with.
  std::unique_ptr<BackendTextTransformerService> transformer_;
};

}  // namespace scrivo::test
