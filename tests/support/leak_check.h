#pragma once
// The sanitizer build's leak check, run at the end of a test program's main().

namespace scrivo::test {

// LeakSanitizer scans every thread's stack with the others stopped; a thread still ending at exit
// (the thread pool's, a library's helper) can lose its stack under the scan, and the scan then
// crashes ("Tracer caught signal 11"). So the check runs once the threads have joined or come to
// rest, after the application object is gone. Without the sanitizer it does nothing.
void checkLeaksAtRest();

}  // namespace scrivo::test
