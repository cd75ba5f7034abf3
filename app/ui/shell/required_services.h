#pragma once
// The services a controller marks REQUIRED: its view sets each of them before the controller starts,
// so the controller uses them without checking. A start with one of them null is a wiring fault.
#include <QObject>

namespace scrivo {

// Whether every REQUIRED service of `controller` is set, checked where it starts. A controller made
// in C++ without one ends the process, naming it. One made by a view only logs it and must not start:
// Qt completes a view that leaves out a required property before it fails the load, names the
// property and deletes the controller.
bool requireServices(const QObject& controller);

}  // namespace scrivo
