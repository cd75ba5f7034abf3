#include "utils/detached_task.h"

#include "utils/debug_log.h"
#include "utils/errors.h"

namespace scrivo {
namespace {
QCoro::Task<> guarded(QCoro::Task<> task, QString context) {
  try {
    co_await std::move(task);
  } catch (...) {
    debugLog(context + QStringLiteral(": ") + describeCurrentException(std::current_exception()));
  }
}
}  // namespace

void runDetached(QCoro::Task<> task, QString context) { guarded(std::move(task), std::move(context)); }

}  // namespace scrivo
