#pragma once
// The services the screens' views and controllers take as typed properties, known to QML by these
// names; the views get them from AppServices, never make them. Also the type of the message table.
#include <QtQml/qqml.h>

#include "l10n/localized_texts.h"
#include "services/backend_ai_service.h"
#include "main_backend/navigator.h"
#include "services/auth_service.h"
#include "services/social_login.h"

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

struct SocialLoginType {
  Q_GADGET
  QML_FOREIGN(scrivo::SocialLogin)
  QML_NAMED_ELEMENT(SocialLogin)
  QML_UNCREATABLE("Services come from the service container")
};

// The message table behind `L10n.texts`.
struct LocalizedTextsType {
  Q_GADGET
  QML_FOREIGN(scrivo::LocalizedTexts)
  QML_ANONYMOUS
};

}  // namespace scrivo
