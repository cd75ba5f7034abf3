// Waits of the home page's tests: the event loop runs with the manual clock's due timers, and the
// limit is real time, long enough for a loaded machine.
#pragma once

#include <QElapsedTimer>
#include <QTest>

#include "fakes/manual_clock.h"
#include "ui/backend_home_page/backend_home_page_controller.h"

namespace scrivo::test {

template <typename Condition>
bool settleUntil(Condition done, int limitMs = 30000) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done() && elapsed.elapsed() < limitMs) {
    QTest::qWait(20);
    fakeClock().runDue();
  }
  return done();
}

// A page's start-up update check must end before the page or the session goes: a request the
// shared client drops at its end never resumes its waiter, and the waiting check leaks.
inline bool updateCheckEnded(const BackendHomePageController* page) {
  return settleUntil([page] { return !page || !page->updates().checkingForUpdates(); });
}

}  // namespace scrivo::test
