#pragma once
// The Russian message table.
#include "l10n/language_table.h"

namespace scrivo {

class AppLocalizationsRu final : public LanguageTable {
 public:
  AppLocalizationsRu();
};

}  // namespace scrivo
