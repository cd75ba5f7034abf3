#pragma once
// SIGTERM (a desktop session ending), SIGINT and SIGHUP end the program the way its Quit item does:
// the event loop returns, so the single-instance lock and socket are given back and the services
// are torn down in order, instead of the process dying where it stands.

namespace scrivo::linux_platform {

// Call once, after the application object exists. The handler only writes the signal's number to a
// pipe; the event loop reads it and calls QCoreApplication::quit().
void quitOnTerminationSignals();

}  // namespace scrivo::linux_platform
