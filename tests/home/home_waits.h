// Waits of the home page's tests.
#pragma once

#include "support/async.h"
#include "ui/backend_home_page/backend_home_page_controller.h"

namespace scrivo::test {

// A page's start-up update check must end before the page or the session goes: a request the
// shared client drops at its end never resumes its waiter, and the waiting check leaks. The check
// can take long on a loaded machine, so this wait allows more than the default.
inline ::testing::AssertionResult updateCheckEnded(const BackendHomePageController* page) {
  return waitUntil([page] { return !page || !page->updates().checkingForUpdates(); }, WaitClock::RunDue, 30000);
}

// Runs what is due on the clock (the steps after a frame), what they posted, and what that made due.
inline void runDueSteps() {
  fakeClock().runDue();
  QCoreApplication::processEvents();
  fakeClock().runDue();
}

// Runs the due steps, then the event loop until the page's update check, the request a shown page
// makes by itself, has ended. (Tasks that wait for the user's answer to a dialog stay: the page's
// tasks as a whole need not end.)
inline ::testing::AssertionResult pageSettled(const BackendHomePageController* page) {
  runDueSteps();
  auto ended = updateCheckEnded(page);
  fakeClock().runDue();
  return ended;
}

}  // namespace scrivo::test
