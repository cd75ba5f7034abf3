#include "design_system_fixture.h"

namespace scrivo::test {
namespace {

// The shared engine goes while the application still exists.
class EngineTeardown : public ::testing::Environment {
 public:
  void TearDown() override {
    delete designSystemEngineSlot();
    designSystemEngineSlot() = nullptr;
  }
};

[[maybe_unused]] ::testing::Environment* const kEngineTeardown = ::testing::AddGlobalTestEnvironment(new EngineTeardown);

}  // namespace
}  // namespace scrivo::test
