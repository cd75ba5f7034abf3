#pragma once
// A trace of the program's steps on the monotonic clock, for benchmarks. With SCRIVO_TRACE set in
// the environment, every debug log line on stderr starts with the clock's reading in milliseconds
// ("[12345.678] "), the clock QElapsedTimer reads, so a benchmark can place each step; off (the
// default), the lines stay as they are.

namespace scrivo {

bool traceEnabled();

// A trace-only log line "Trace: <what>" at a step that logs nothing of its own; nothing when off.
void traceMark(const char* what);

}  // namespace scrivo
