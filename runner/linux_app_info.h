#pragma once
#include "platform/app_info.h"

namespace scrivo::linux_platform {

class LinuxAppInfo : public AppInfo {
 public:
  QString version() const override;
  QString buildNumber() const override;
  QString applicationSupportDirectory() const override;
  QString temporaryDirectory() const override;
  QString runtimeDirectory() const override;
  QString executablePath() const override;
};

// /etc/machine-id stands in for the hardware UUID.
class MachineIdUuid : public PlatformUuid {
 public:
  std::optional<QString> read() override;
};

}  // namespace scrivo::linux_platform
