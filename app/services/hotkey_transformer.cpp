#include "services/hotkey_transformer.h"

namespace scrivo {
HotkeyTransformer::~HotkeyTransformer() = default;
}  // namespace scrivo
