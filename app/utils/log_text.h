#pragma once
// Text from outside (a caller on the bus, a server's message, a link) made safe for a one-line log.
#include <QString>

namespace scrivo {

// `text` with line breaks, other control characters and the Unicode line and paragraph separators
// written as escapes (backslash and n, r or t, or u and four hex digits); everything else as it was.
// debugLog applies it to every line, so no text it is given can end the line and forge the next.
QString withControlsEscaped(const QString& text);

}  // namespace scrivo
