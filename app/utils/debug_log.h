#pragma once
// One plain line per event to the debug log (stderr). No levels.
// Never pass a secret or the user's text: redact it at the call site (see redacted()).
#include <QString>
#include <functional>

namespace scrivo {

void debugLog(const QString& line);

// Replaces where log lines go (tests capture them); an empty function restores stderr.
void setDebugLogSink(std::function<void(const QString&)> sink);

// A stand-in for a secret or user text in a log line: says only whether there was a value.
QString redacted(const QString& secret);

}  // namespace scrivo
