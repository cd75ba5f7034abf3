#include "utils/lazy_plugin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <dlfcn.h>

#include "utils/debug_log.h"

namespace scrivo {

QString pluginDirectory() {
  // This library's own file, whichever program loaded it (the runner, a test).
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&pluginDirectory), &info) == 0 || !info.dli_fname) return {};
  return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir().filePath(QStringLiteral("scrivo"));
}

LazyPlugin::LazyPlugin(QString name, QString directory) : name_(std::move(name)), directory_(std::move(directory)) {}

QObject* LazyPlugin::instance() {
  if (tried_) return instance_;
  tried_ = true;
  // A full path: the loader looks nowhere else.
  QPluginLoader loader(QDir(directory_).filePath(QStringLiteral("lib") + name_ + QStringLiteral(".so")));
  instance_ = loader.instance();
  if (!instance_) debugLog(QStringLiteral("Plug-in ") + name_ + QStringLiteral(" did not load: ") + loader.errorString());
  return instance_;
}

}  // namespace scrivo
