#pragma once
// The French message table.
#include "l10n/language_table.h"

namespace scrivo {

class AppLocalizationsFr final : public LanguageTable {
 public:
  AppLocalizationsFr();
};

}  // namespace scrivo
