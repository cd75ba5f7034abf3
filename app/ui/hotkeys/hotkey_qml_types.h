#pragma once

namespace scrivo {

// Makes the custom hotkeys screen's controllers known to QML as "Scrivo.Hotkeys".
void registerHotkeyQmlTypes();

}  // namespace scrivo
