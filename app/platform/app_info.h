#pragma once
// Facts about the installed application and the per-user directories.
#include <QString>
#include <optional>

namespace scrivo {

class AppInfo {
 public:
  virtual ~AppInfo() = default;
  virtual QString version() const = 0;
  virtual QString buildNumber() const = 0;
  virtual QString applicationSupportDirectory() const = 0;
  virtual QString temporaryDirectory() const = 0;
  // The per-user runtime directory (XDG_RUNTIME_DIR), for sockets and locks only this user reaches.
  virtual QString runtimeDirectory() const = 0;
  virtual QString executablePath() const = 0;
};

AppInfo& appInfo();

// The platform's stable machine identifier, or nothing when it cannot be read.
class PlatformUuid {
 public:
  virtual ~PlatformUuid() = default;
  virtual std::optional<QString> read() = 0;
};

}  // namespace scrivo
