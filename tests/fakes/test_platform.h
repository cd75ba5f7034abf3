#pragma once
// Registers a fresh fake of every platform interface (done before each test by test_main), and
// gives tests typed access to them.
#include <memory>

#include "fakes/fake_audio_player.h"
#include "fakes/fake_desktop.h"
#include "fakes/fake_method_channel.h"
#include "fakes/fake_process_runner.h"
#include "fakes/fake_storage.h"
#include "fakes/fake_system_tray.h"
#include "fakes/fake_url_opener.h"
#include "fakes/fake_window_control.h"
#include "fakes/manual_clock.h"

namespace scrivo::test {

void installFakePlatform();
void removeFakePlatform();

ManualClock& fakeClock();
FakeProcessRunner& fakeProcessRunner();
MemoryPreferences& fakePreferences();
MemorySecureStorage& fakeSecureStorage();
FakeAppInfo& fakeAppInfo();
FakePlatformUuid& fakePlatformUuid();
FakeAudioPlayerFactory& fakeAudio();
FakeFileChooser& fakeFileChooser();
FakeWindowControl& fakeWindowControl();
FakeSystemTray& fakeSystemTray();
FakeMethodChannel& fakeMethodChannel();
FakeClipboard& fakeClipboard();
FakeGlobalHotkeys& fakeGlobalHotkeys();
FakeAssetAudioPlayerFactory& fakeAudioPlayers();
FakeUrlOpener& fakeUrlOpener();

}  // namespace scrivo::test
