#include "platform/platform.h"

namespace scrivo {
std::unordered_map<std::type_index, std::shared_ptr<void>>& Platform::entries() {
  static std::unordered_map<std::type_index, std::shared_ptr<void>> registry;
  return registry;
}
}  // namespace scrivo
