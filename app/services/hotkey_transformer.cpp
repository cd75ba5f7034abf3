#include "services/hotkey_transformer.h"

#include "main_backend/global_hotkey_manager.h"

namespace scrivo {
HotkeyTransformer::~HotkeyTransformer() { GlobalHotkeyManager::forgetTextTransformerService(this); }
}  // namespace scrivo
