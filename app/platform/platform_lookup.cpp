#include "platform/app_info.h"
#include "platform/platform.h"
#include "platform/secure_storage.h"

namespace scrivo {
SecureStorage& secureStorage() { return Platform::get<SecureStorage>(); }
AppInfo& appInfo() { return Platform::get<AppInfo>(); }
}  // namespace scrivo

#include "platform/window_control.h"
namespace scrivo {
WindowControl& windowControl() { return Platform::get<WindowControl>(); }
}  // namespace scrivo
