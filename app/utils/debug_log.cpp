#include "utils/debug_log.h"

#include <cstdio>
#include <ctime>

#include "utils/log_text.h"
#include "utils/trace.h"

namespace scrivo {
namespace {
std::function<void(const QString&)>& sink() {
  static std::function<void(const QString&)> instance;
  return instance;
}

double monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
}  // namespace

bool traceEnabled() {
  static const bool enabled = !qEnvironmentVariableIsEmpty("SCRIVO_TRACE");
  return enabled;
}

// Every line escaped: the log keeps one event a line whatever text reaches it.
void debugLog(const QString& text) {
  const QString line = withControlsEscaped(text);
  if (sink()) {
    sink()(line);
    return;
  }
  const QByteArray bytes = line.toUtf8();
  if (traceEnabled())
    std::fprintf(stderr, "[%.3f] %s\n", monotonicMs(), bytes.constData());
  else
    std::fprintf(stderr, "%s\n", bytes.constData());
  std::fflush(stderr);
}

void traceMark(const char* what) {
  if (traceEnabled()) debugLog(QStringLiteral("Trace: ") + QLatin1String(what));
}

void setDebugLogSink(std::function<void(const QString&)> newSink) { sink() = std::move(newSink); }

QString redacted(const QString& secret) {
  return secret.isEmpty() ? QStringLiteral("<empty>") : QStringLiteral("<redacted>");
}

}  // namespace scrivo
