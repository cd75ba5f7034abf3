// The manager lets its grabs go while a combination is recorded, and takes them again after.
#include <gtest/gtest.h>

#include "../engine/hotkey_test_support.h"
#include "main_backend/global_hotkey_manager.h"
#include "services/hotkey_conflicts.h"
#include "support/log_capture.h"

namespace scrivo {
namespace {
using namespace scrivo::test;
using M = HotkeyModifier;
constexpr quint16 kJ = 0x0D;

class HotkeySuspensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalHotkeyManager::resetForTesting();
    GlobalHotkeyManager::reportConflictsTo(&reported);
    QObject::connect(&reported, &HotkeyConflicts::refused, [this](const QString& label) { conflicts.append(label); });
  }
  void TearDown() override { GlobalHotkeyManager::resetForTesting(); }
  HotkeyConflicts reported;
  QStringList conflicts;
};

TEST_F(HotkeySuspensionTest, SuspensionsNestAndOnlyTheLastResumeGrabsAgain) {
  auto& hotkeys = fakeGlobalHotkeys();
  ASSERT_TRUE(await(GlobalHotkeyManager::registerCustomHotkey(customRecord(QStringLiteral("7"), QStringLiteral("ctrl+alt+j")))));
  GlobalHotkeyManager::suspendHotkeys();
  GlobalHotkeyManager::suspendHotkeys();
  EXPECT_EQ(hotkeys.suspendCalls(), 1);
  EXPECT_FALSE(hotkeys.press(kJ, {M::Control, M::Option}));
  GlobalHotkeyManager::resumeHotkeys();
  EXPECT_TRUE(hotkeys.isSuspended());
  EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 1);
  GlobalHotkeyManager::resumeHotkeys();
  EXPECT_FALSE(hotkeys.isSuspended());
  EXPECT_EQ(hotkeys.registrations().size(), 1);
  // A resume without a suspension changes nothing.
  GlobalHotkeyManager::resumeHotkeys();
  EXPECT_EQ(GlobalHotkeyManager::suspensionCount(), 0);
  EXPECT_TRUE(conflicts.isEmpty());
}

TEST_F(HotkeySuspensionTest, ARegistrationRefusedOnResumeIsLoggedAndReportedAsAConflict) {
  auto& hotkeys = fakeGlobalHotkeys();
  LogCapture log;
  GlobalHotkeyManager::suspendHotkeys();
  // Made while suspended: accepted now, grabbed on resume, where another program holds it.
  ASSERT_TRUE(await(GlobalHotkeyManager::registerCustomHotkey(customRecord(QStringLiteral("7"), QStringLiteral("ctrl+alt+j")))));
  hotkeys.refuse(kJ, {M::Control, M::Option});
  GlobalHotkeyManager::resumeHotkeys();
  EXPECT_EQ(conflicts, QStringList{QStringLiteral("ctrl+alt+j")});
  EXPECT_TRUE(hotkeys.registrations().isEmpty());
  EXPECT_TRUE(log.contains(QStringLiteral("Failed to register hotkey ctrl+alt+j: combination held by another program")));
}

}  // namespace
}  // namespace scrivo
