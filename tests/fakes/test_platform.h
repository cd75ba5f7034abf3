#pragma once
// Registers a fresh fake of every platform interface (done before each test by test_main), and
// gives tests typed access to them.
#include <QElapsedTimer>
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


// Moves the manual clock while a test waits on real I/O, by `ms` at most once per real millisecond:
// a loop that spins faster than the replies come would otherwise run a request's time limit out
// before its answer arrives.
inline void advanceWhileWaiting(int ms = 5) {
  static QElapsedTimer pace;
  if (pace.isValid() && pace.elapsed() < 1) return;
  pace.restart();
  fakeClock().advance(ms);
}

}  // namespace scrivo::test
