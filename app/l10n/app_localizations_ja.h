#pragma once
// The Japanese message table.
#include "l10n/language_table.h"

namespace scrivo {

class AppLocalizationsJa final : public LanguageTable {
 public:
  AppLocalizationsJa();
};

}  // namespace scrivo
