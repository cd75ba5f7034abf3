#include "utils/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/clock.h"

namespace scrivo {

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

FreedMemory::FreedMemory(std::function<void()> release) : release_(std::move(release)) {}

FreedMemory::~FreedMemory() = default;

void FreedMemory::returnSoon() {
  timer_ = clock().singleShot(kSettleMs, [this] { release_(); });
}

}  // namespace scrivo
