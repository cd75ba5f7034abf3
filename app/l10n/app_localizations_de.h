#pragma once
// The German message table.
#include "l10n/language_table.h"

namespace scrivo {

class AppLocalizationsDe final : public LanguageTable {
 public:
  AppLocalizationsDe();
};

}  // namespace scrivo
