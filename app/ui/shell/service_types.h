#pragma once
// The services the screens' views and controllers take as typed properties, known to QML by these
// names; the views get them from AppServices, never make them. Also the type of the message table.
#include <QtQml/qqml.h>

#include "l10n/localized_texts.h"
#include "main_backend/navigator.h"
#include "services/auth_service.h"
#include "services/backend_ai_service.h"
#include "services/backend_text_transformer_service.h"
#include "services/email_reply_settings_service.h"
#include "services/hotkey_conflicts.h"
#include "services/keystroke_sender.h"
#include "services/locale_service.h"
#include "services/social_auth_service.h"
#include "services/social_login.h"
#include "services/sound_service.h"
#include "services/stats_service.h"
#include "services/theme_service.h"
#include "services/tray_service.h"
#include "services/unpasted_answer.h"

namespace scrivo {

struct AuthServiceType {
  Q_GADGET
  QML_FOREIGN(scrivo::AuthService)
  QML_NAMED_ELEMENT(AuthService)
  QML_UNCREATABLE("Services come from the service container")
};

struct BackendAIServiceType {
  Q_GADGET
  QML_FOREIGN(scrivo::BackendAIService)
  QML_NAMED_ELEMENT(BackendAIService)
  QML_UNCREATABLE("The service comes from the session")
};

struct NavigatorType {
  Q_GADGET
  QML_FOREIGN(scrivo::Navigator)
  QML_NAMED_ELEMENT(Navigator)
  QML_UNCREATABLE("The root makes the navigator")
};

struct SocialAuthServiceType {
  Q_GADGET
  QML_FOREIGN(scrivo::SocialAuthService)
  QML_NAMED_ELEMENT(SocialAuthService)
  QML_UNCREATABLE("Services come from the service container")
};

struct SocialLoginType {
  Q_GADGET
  QML_FOREIGN(scrivo::SocialLogin)
  QML_NAMED_ELEMENT(SocialLogin)
  QML_UNCREATABLE("Services come from the service container")
};

struct BackendTextTransformerServiceType {
  Q_GADGET
  QML_FOREIGN(scrivo::BackendTextTransformerService)
  QML_NAMED_ELEMENT(BackendTextTransformerService)
  QML_UNCREATABLE("Services come from the service container")
};

struct EmailReplySettingsServiceType {
  Q_GADGET
  QML_FOREIGN(scrivo::EmailReplySettingsService)
  QML_NAMED_ELEMENT(EmailReplySettingsService)
  QML_UNCREATABLE("Services come from the service container")
};

struct HotkeyConflictsType {
  Q_GADGET
  QML_FOREIGN(scrivo::HotkeyConflicts)
  QML_NAMED_ELEMENT(HotkeyConflicts)
  QML_UNCREATABLE("Services come from the service container")
};

struct KeystrokeSenderType {
  Q_GADGET
  QML_FOREIGN(scrivo::KeystrokeSender)
  QML_NAMED_ELEMENT(KeystrokeSender)
  QML_UNCREATABLE("Services come from the service container")
};

struct UnpastedAnswerType {
  Q_GADGET
  QML_FOREIGN(scrivo::UnpastedAnswer)
  QML_NAMED_ELEMENT(UnpastedAnswer)
  QML_UNCREATABLE("Services come from the service container")
};

struct LocaleServiceType {
  Q_GADGET
  QML_FOREIGN(scrivo::LocaleService)
  QML_NAMED_ELEMENT(LocaleService)
  QML_UNCREATABLE("Services come from the service container")
};

struct SoundServiceType {
  Q_GADGET
  QML_FOREIGN(scrivo::SoundService)
  QML_NAMED_ELEMENT(SoundService)
  QML_UNCREATABLE("Services come from the service container")
};

struct StatsServiceType {
  Q_GADGET
  QML_FOREIGN(scrivo::StatsService)
  QML_NAMED_ELEMENT(StatsService)
  QML_UNCREATABLE("Services come from the service container")
};

struct ThemeServiceType {
  Q_GADGET
  QML_FOREIGN(scrivo::ThemeService)
  QML_NAMED_ELEMENT(ThemeService)
  QML_UNCREATABLE("Services come from the service container")
};

struct TrayServiceType {
  Q_GADGET
  QML_FOREIGN(scrivo::TrayService)
  QML_NAMED_ELEMENT(TrayService)
  QML_UNCREATABLE("Services come from the service container")
};

// The message table behind `L10n.texts`.
struct LocalizedTextsType {
  Q_GADGET
  QML_FOREIGN(scrivo::LocalizedTexts)
  QML_ANONYMOUS
};

}  // namespace scrivo
