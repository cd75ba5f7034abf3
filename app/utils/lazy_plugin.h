#pragma once
// A part of the program that pulls in many libraries of its own (sound, charts) is a plug-in, loaded
// the first time it is needed, so its libraries cost the start nothing. The plug-ins sit in the
// folder "scrivo" beside the application library: lib/scrivo in an installation, app/scrivo in a
// build tree.
#include <QObject>
#include <QString>

namespace scrivo {

// Where the plug-ins are.
QString pluginDirectory();

class LazyPlugin {
 public:
  // `name` is the plug-in's target: libNAME.so.
  explicit LazyPlugin(QString name, QString directory = pluginDirectory());

  // The plug-in's root object, loaded at the first call; null when it does not load (logged, once).
  QObject* instance();

  template <typename Interface>
  Interface* get() {
    return qobject_cast<Interface*>(instance());
  }

 private:
  QString name_;
  QString directory_;
  bool tried_ = false;
  QObject* instance_ = nullptr;
};

}  // namespace scrivo
