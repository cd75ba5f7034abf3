#include "utils/detached_task.h"

#include <atomic>

#include "utils/debug_log.h"
#include "utils/errors.h"

namespace scrivo {
namespace {
std::atomic<int> running{0};

QCoro::Task<> guarded(QCoro::Task<> task, QString context) {
  ++running;
  try {
    co_await std::move(task);
  } catch (...) {
    debugLog(context + QStringLiteral(": ") + currentError());
  }
  --running;
}
}  // namespace

int detachedTasksRunning() { return running.load(); }

void runDetached(QCoro::Task<> task, QString context) { guarded(std::move(task), std::move(context)); }

}  // namespace scrivo
