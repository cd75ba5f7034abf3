#include "fakes/test_platform.h"

#include "platform/platform.h"

namespace scrivo::test {

void installFakePlatform() {
  Platform::clear();
  Platform::provide<Clock>(std::make_shared<ManualClock>());
  Platform::provide<ProcessRunner>(std::make_shared<FakeProcessRunner>());
  Platform::provide<Preferences>(std::make_shared<MemoryPreferences>());
  Platform::provide<SecureStorage>(std::make_shared<MemorySecureStorage>());
  Platform::provide<AppInfo>(std::make_shared<FakeAppInfo>());
  Platform::provide<PlatformUuid>(std::make_shared<FakePlatformUuid>());
  Platform::provide<AudioPlayerFactory>(std::make_shared<FakeAudioPlayerFactory>());
  Platform::provide<FileChooser>(std::make_shared<FakeFileChooser>());
  Platform::provide<WindowControl>(std::make_shared<FakeWindowControl>());
  Platform::provide<SystemTray>(std::make_shared<FakeSystemTray>());
  Platform::provide<MethodChannel>(std::make_shared<FakeMethodChannel>());
  Platform::provide<Clipboard>(std::make_shared<FakeClipboard>());
  Platform::provide<GlobalHotkeys>(std::make_shared<FakeGlobalHotkeys>());
  Platform::provide<AssetAudioPlayerFactory>(std::make_shared<FakeAssetAudioPlayerFactory>());
  Platform::provide<UrlOpener>(std::make_shared<FakeUrlOpener>());
}

void removeFakePlatform() { Platform::clear(); }

ManualClock& fakeClock() { return static_cast<ManualClock&>(Platform::get<Clock>()); }
FakeProcessRunner& fakeProcessRunner() { return static_cast<FakeProcessRunner&>(Platform::get<ProcessRunner>()); }
MemoryPreferences& fakePreferences() { return static_cast<MemoryPreferences&>(Platform::get<Preferences>()); }
MemorySecureStorage& fakeSecureStorage() { return static_cast<MemorySecureStorage&>(Platform::get<SecureStorage>()); }
FakeAppInfo& fakeAppInfo() { return static_cast<FakeAppInfo&>(Platform::get<AppInfo>()); }
FakeAudioPlayerFactory& fakeAudio() { return static_cast<FakeAudioPlayerFactory&>(Platform::get<AudioPlayerFactory>()); }
FakeFileChooser& fakeFileChooser() { return static_cast<FakeFileChooser&>(Platform::get<FileChooser>()); }
FakePlatformUuid& fakePlatformUuid() { return static_cast<FakePlatformUuid&>(Platform::get<PlatformUuid>()); }
FakeWindowControl& fakeWindowControl() { return static_cast<FakeWindowControl&>(Platform::get<WindowControl>()); }
FakeSystemTray& fakeSystemTray() { return static_cast<FakeSystemTray&>(Platform::get<SystemTray>()); }
FakeMethodChannel& fakeMethodChannel() { return static_cast<FakeMethodChannel&>(Platform::get<MethodChannel>()); }
FakeClipboard& fakeClipboard() { return static_cast<FakeClipboard&>(Platform::get<Clipboard>()); }
FakeGlobalHotkeys& fakeGlobalHotkeys() { return static_cast<FakeGlobalHotkeys&>(Platform::get<GlobalHotkeys>()); }
FakeUrlOpener& fakeUrlOpener() { return static_cast<FakeUrlOpener&>(Platform::get<UrlOpener>()); }
FakeAssetAudioPlayerFactory& fakeAudioPlayers() {
  return static_cast<FakeAssetAudioPlayerFactory&>(Platform::get<AssetAudioPlayerFactory>());
}

}  // namespace scrivo::test
