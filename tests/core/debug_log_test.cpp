// The debug log keeps one event a line whatever the text it is given holds.
#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "utils/debug_log.h"
#include "utils/log_text.h"

namespace scrivo::test {
namespace {

TEST(DebugLog, ControlCharactersFromOutsideCannotForgeALine) {
  struct Case {
    QString text, logged;
  };
  const QList<Case> cases{
      {"plain text, ünïcode and emoji \U0001F4DD", "plain text, ünïcode and emoji \U0001F4DD"},
      {"action\nStarting Scrivo with Backend Integration...", "action\\nStarting Scrivo with Backend Integration..."},
      {"a\r\nb\tc", "a\\r\\nb\\tc"},
      {QString("red \x1b[31m bell \a nul ") + QChar(0) + " del \x7f", "red \\u001b[31m bell \\u0007 nul \\u0000 del \\u007f"},
      {QString("c1 ") + QChar(0x85) + " ls " + QChar(0x2028) + " ps " + QChar(0x2029), "c1 \\u0085 ls \\u2028 ps \\u2029"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withControlsEscaped(c.text), c.logged);
    LogCapture log;
    debugLog(QStringLiteral("D-Bus action not offered: ") + c.text);
    EXPECT_EQ(log.joined(), QStringLiteral("D-Bus action not offered: ") + c.logged);
  }
}

}  // namespace
}  // namespace scrivo::test
