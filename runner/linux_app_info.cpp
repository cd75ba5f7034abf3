#include "linux_app_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <unistd.h>

#include "build_settings.h"

namespace scrivo::linux_platform {

QString LinuxAppInfo::version() const { return QString::fromLatin1(build::kAppVersion); }
QString LinuxAppInfo::buildNumber() const { return QString::fromLatin1(build::kBuildNumber); }

QString LinuxAppInfo::applicationSupportDirectory() const {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString LinuxAppInfo::temporaryDirectory() const { return QDir::tempPath(); }

QString LinuxAppInfo::runtimeDirectory() const {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return runtime;
  return QDir::tempPath() + QStringLiteral("/scrivo-runtime-") + QString::number(getuid());
}

QString LinuxAppInfo::executablePath() const { return QCoreApplication::applicationFilePath(); }

std::optional<QString> MachineIdUuid::read() {
  QFile file(QStringLiteral("/etc/machine-id"));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString id = QString::fromLatin1(file.readAll()).trimmed();
  if (id.isEmpty()) return std::nullopt;
  return id;
}

}  // namespace scrivo::linux_platform
