#pragma once
// One plain line per event to the debug log (stderr). No levels.
// Never pass a secret or the user's text: redact it at the call site (see redacted()).
#include <QString>
#include <functional>

namespace scrivo {

// Control characters in the line are escaped (withControlsEscaped), so text from outside (a caller on
// the bus, a server's message, a link) cannot end the line and forge the next.
void debugLog(const QString& line);

// `text` with line breaks, other control characters and the Unicode line and paragraph separators
// written as escapes (backslash n, r, t, or u and four hex digits); everything else as it was.
QString withControlsEscaped(const QString& text);

// Replaces where log lines go (tests capture them); an empty function restores stderr.
void setDebugLogSink(std::function<void(const QString&)> sink);

// A stand-in for a secret or user text in a log line: says only whether there was a value.
QString redacted(const QString& secret);

}  // namespace scrivo
