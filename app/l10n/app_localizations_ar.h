#pragma once
// The Arabic message table.
#include "l10n/language_table.h"

namespace scrivo {

class AppLocalizationsAr final : public LanguageTable {
 public:
  AppLocalizationsAr();
};

}  // namespace scrivo
