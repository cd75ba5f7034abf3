#include "support/leak_check.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QThreadPool>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace scrivo::test {

#if defined(__SANITIZE_ADDRESS__)
namespace {
qsizetype threadCount() { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }
}  // namespace

void checkLeaksAtRest() {
  // The application's end took the global pool and joined its threads; without one it is still here.
  if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
  // At rest: the number of threads has not changed for 200 ms, or only this one is left.
  const QDeadlineTimer limit(5000);
  qsizetype seen = threadCount();
  QDeadlineTimer still(200);
  while (seen > 1 && !still.hasExpired() && !limit.hasExpired()) {
    QThread::msleep(10);
    const qsizetype now = threadCount();
    if (now != seen) {
      seen = now;
      still.setRemainingTime(200);
    }
  }
  // Runs the check now and not again at exit; a leak ends the program as the exit check would.
  __lsan_do_leak_check();
}
#else
void checkLeaksAtRest() {}
#endif

}  // namespace scrivo::test
