#pragma once
// Starting a task "without waiting": an exception that left an unawaited coroutine would end the
// process, so every such task goes through here, which catches and logs it.
#include <QCoroTask>
#include <QString>

namespace scrivo {

// Runs `task` to completion in the background; an exception is logged as "<context>: <error>".
void runDetached(QCoro::Task<> task, QString context);

// How many tasks started by runDetached have not ended yet (so a test can let them end first).
int detachedTasksRunning();

}  // namespace scrivo
