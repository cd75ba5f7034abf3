#pragma once
// The program's sound players: each loads the sound plug-in (audio_backend.h) at its first sound, or
// when it is asked to prepare, and hands over to a player of the plug-in. Without the plug-in every
// sound is silence, and the log says once why.
#include <memory>
#include <optional>

#include "platform/asset_audio_player.h"
#include "platform/audio_player.h"
#include "utils/lazy_plugin.h"

namespace scrivo::linux_platform {

class AudioBackend;

// A handle on the sound plug-in; the program hands one to both factories, so it loads once.
std::shared_ptr<LazyPlugin> soundPlugin();

class PluginAudioPlayer : public AudioPlayer {
 public:
  explicit PluginAudioPlayer(std::shared_ptr<LazyPlugin> plugin);
  ~PluginAudioPlayer() override;
  void stop() override;
  void setVolume(double volume) override;
  QCoro::Task<> playAsset(QString assetPath) override;
  QCoro::Task<> playFile(QString filePath) override;
  void prepare() override;

 private:
  AudioPlayer* loaded();

  std::shared_ptr<LazyPlugin> plugin_;
  std::optional<double> volume_;
  std::unique_ptr<AudioPlayer> player_;
};

class PluginAudioPlayerFactory : public AudioPlayerFactory {
 public:
  explicit PluginAudioPlayerFactory(std::shared_ptr<LazyPlugin> plugin) : plugin_(std::move(plugin)) {}
  std::unique_ptr<AudioPlayer> createPlayer() override { return std::make_unique<PluginAudioPlayer>(plugin_); }

 private:
  std::shared_ptr<LazyPlugin> plugin_;
};

class PluginAssetAudioPlayerFactory : public AssetAudioPlayerFactory {
 public:
  explicit PluginAssetAudioPlayerFactory(std::shared_ptr<LazyPlugin> plugin) : plugin_(std::move(plugin)) {}
  std::unique_ptr<AssetAudioPlayer> create() override;

 private:
  std::shared_ptr<LazyPlugin> plugin_;
};

}  // namespace scrivo::linux_platform
