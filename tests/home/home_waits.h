// Waits of the home page's tests.
#pragma once

#include "support/async.h"
#include "ui/backend_home_page/backend_home_page_controller.h"

namespace scrivo::test {

// A page's start-up update check must end before the page or the session goes: a request the
// shared client drops at its end never resumes its waiter, and the waiting check leaks. The check
// can take long on a loaded machine, so this wait allows more than the default.
inline ::testing::AssertionResult updateCheckEnded(const BackendHomePageController* page) {
  return waitUntil([page] { return !page || !page->checkingForUpdates(); }, WaitClock::RunDue, 30000);
}

}  // namespace scrivo::test
