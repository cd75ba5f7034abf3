#pragma once
#include <QStringList>

class QQmlApplicationEngine;

namespace scrivo {

// The library's entry point, called by the runner once the Qt application exists and the platform
// plug-ins are registered. Loads the root view into `engine`. Returns -1 to run the event loop, or
// the exit code with which the process ends at once.
int startApplication(QQmlApplicationEngine& engine, const QStringList& arguments);

}  // namespace scrivo
