#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "utils/freed_memory.h"

namespace scrivo {
namespace {

using test::fakeClock;

// A run of calls (a page popped, the shell's screen replaced, the start's first frame) gives the
// memory back once, when the run has settled; a later run gives it back again.
TEST(FreedMemory, GoesBackOnceARunOfCallsHasSettled) {
  int releases = 0;
  FreedMemory memory([&releases] { ++releases; });

  memory.returnSoon();
  fakeClock().advance(FreedMemory::kSettleMs - 1000);
  memory.returnSoon();
  fakeClock().advance(FreedMemory::kSettleMs - 1);
  EXPECT_EQ(releases, 0) << "a call within the settle time starts it again";
  fakeClock().advance(1);
  EXPECT_EQ(releases, 1);
  fakeClock().advance(10 * FreedMemory::kSettleMs);
  EXPECT_EQ(releases, 1);

  memory.returnSoon();
  fakeClock().advance(FreedMemory::kSettleMs);
  EXPECT_EQ(releases, 2);
}

TEST(FreedMemory, NothingGoesBackAfterItsOwnerHasGone) {
  int releases = 0;
  {
    FreedMemory memory([&releases] { ++releases; });
    memory.returnSoon();
  }
  fakeClock().advance(FreedMemory::kSettleMs);
  EXPECT_EQ(releases, 0);
}

}  // namespace
}  // namespace scrivo
