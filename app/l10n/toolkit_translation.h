#pragma once
// Qt's own texts (the file dialog's buttons and labels) in the interface language, where Qt ships a
// translation for it.
#include <QString>

namespace scrivo {

// Replaces the toolkit's translation with the one of `languageCode`; English, or a language Qt has
// no translation for, leaves Qt's own English. True when a translation is installed.
bool useToolkitTranslation(const QString& languageCode);

}  // namespace scrivo
