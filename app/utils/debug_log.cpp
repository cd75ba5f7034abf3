#include "utils/debug_log.h"

#include <cstdio>

namespace scrivo {
namespace {
std::function<void(const QString&)>& sink() {
  static std::function<void(const QString&)> instance;
  return instance;
}
}  // namespace

void debugLog(const QString& line) {
  if (sink()) {
    sink()(line);
    return;
  }
  const QByteArray bytes = line.toUtf8();
  std::fprintf(stderr, "%s\n", bytes.constData());
  std::fflush(stderr);
}

void setDebugLogSink(std::function<void(const QString&)> newSink) { sink() = std::move(newSink); }

QString redacted(const QString& secret) {
  return secret.isEmpty() ? QStringLiteral("<empty>") : QStringLiteral("<redacted>");
}

}  // namespace scrivo
