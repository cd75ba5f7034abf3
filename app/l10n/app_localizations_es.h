#pragma once
// The Spanish message table.
#include "l10n/language_table.h"

namespace scrivo {

class AppLocalizationsEs final : public LanguageTable {
 public:
  AppLocalizationsEs();
};

}  // namespace scrivo
