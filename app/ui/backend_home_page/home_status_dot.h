#pragma once
// The title bar's dot for the home page's status line.
#include <QString>
#include <QStringList>

#include "ui/design_system/design_system_types.h"

namespace scrivo {

class AppLocalizations;

// The dot is decided on the English form of `status`, so every language shows the dot English shows:
// a status in the language of `shown` is matched back to its English text first. `conflictingHotkeys`:
// the labels of the combinations another program holds, the first one named by a conflict status.
TitleBarStatusDot::Value homeStatusDot(const QString& status, const AppLocalizations& shown,
                                       const QStringList& conflictingHotkeys);

}  // namespace scrivo
