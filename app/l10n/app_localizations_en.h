#pragma once
// The English message table.
#include "l10n/language_table.h"

namespace scrivo {

class AppLocalizationsEn final : public LanguageTable {
 public:
  AppLocalizationsEn();
};

}  // namespace scrivo
