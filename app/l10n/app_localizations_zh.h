#pragma once
// The Chinese message table.
#include "l10n/language_table.h"

namespace scrivo {

class AppLocalizationsZh final : public LanguageTable {
 public:
  AppLocalizationsZh();
};

}  // namespace scrivo
