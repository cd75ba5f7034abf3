#pragma once
// Captures debug log lines for the lifetime of the object.
#include <QStringList>

#include "utils/debug_log.h"

namespace scrivo::test {

class LogCapture {
 public:
  LogCapture() {
    setDebugLogSink([this](const QString& line) { lines_.append(line); });
  }
  ~LogCapture() { setDebugLogSink({}); }
  const QStringList& lines() const { return lines_; }
  bool contains(const QString& fragment) const {
    for (const QString& line : lines_)
      if (line.contains(fragment)) return true;
    return false;
  }
  QString joined() const { return lines_.join(QLatin1Char('\n')); }

 private:
  QStringList lines_;
};

}  // namespace scrivo::test
