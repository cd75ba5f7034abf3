#pragma once
// Shared by the fuzz targets: one-time set-up of the process and the check of a property. A failed
// property aborts, so libFuzzer keeps the input as a crash and the corpus replay fails on it.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "utils/debug_log.h"

namespace scrivo::fuzz {

// The readers log what they refuse; a fuzzer refuses millions of inputs.
inline void setUpOnce() {
  static const bool done = [] {
    setDebugLogSink([](const QString&) {});
    return true;
  }();
  (void)done;
}

[[noreturn]] inline void propertyFailed(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
  std::abort();
}

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace scrivo::fuzz

#define FUZZ_CHECK(condition) \
  ((condition) ? void(0) : ::scrivo::fuzz::propertyFailed(#condition, __FILE__, __LINE__))
