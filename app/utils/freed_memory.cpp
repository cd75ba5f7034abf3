#include "utils/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QString>
#include <QtGlobal>

#include "platform/clock.h"

namespace scrivo {

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void limitHeapArenas() {
#if defined(__GLIBC__)
  constexpr int kArenas = 2;
  if (qEnvironmentVariableIsSet("MALLOC_ARENA_MAX") || qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("arena_max")))
    return;
  mallopt(M_ARENA_MAX, kArenas);
#endif
}

FreedMemory::FreedMemory(std::function<void()> release) : release_(std::move(release)) {}

FreedMemory::~FreedMemory() = default;

void FreedMemory::returnSoon() {
  timer_ = clock().singleShot(kSettleMs, [this] { release_(); });
}

}  // namespace scrivo
