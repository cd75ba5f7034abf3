#include "plugin_audio_players.h"

#include "audio_backend.h"

namespace scrivo::linux_platform {
namespace {

class PluginAssetAudioPlayer : public AssetAudioPlayer {
 public:
  explicit PluginAssetAudioPlayer(std::shared_ptr<LazyPlugin> plugin) : plugin_(std::move(plugin)) {}

  QCoro::Task<> play(QString assetPath) override {
    if (!player_) {
      auto* backend = plugin_->get<AudioBackend>();
      if (!backend) co_return;
      player_ = backend->createAssetPlayer();
    }
    co_await player_->play(std::move(assetPath));
  }

  void stop() override {
    if (player_) player_->stop();
  }

 private:
  std::shared_ptr<LazyPlugin> plugin_;
  std::unique_ptr<AssetAudioPlayer> player_;
};

}  // namespace

std::shared_ptr<LazyPlugin> soundPlugin() { return std::make_shared<LazyPlugin>(QStringLiteral("scrivo-audio")); }

PluginAudioPlayer::PluginAudioPlayer(std::shared_ptr<LazyPlugin> plugin) : plugin_(std::move(plugin)) {}

PluginAudioPlayer::~PluginAudioPlayer() = default;

AudioPlayer* PluginAudioPlayer::loaded() {
  if (player_) return player_.get();
  auto* backend = plugin_->get<AudioBackend>();
  if (!backend) return nullptr;
  player_ = backend->createPlayer();
  if (volume_) player_->setVolume(*volume_);
  return player_.get();
}

void PluginAudioPlayer::stop() {
  if (player_) player_->stop();
}

void PluginAudioPlayer::setVolume(double volume) {
  volume_ = volume;
  if (player_) player_->setVolume(volume);
}

QCoro::Task<> PluginAudioPlayer::playAsset(QString assetPath) {
  AudioPlayer* const player = loaded();
  if (!player) co_return;
  co_await player->playAsset(std::move(assetPath));
}

QCoro::Task<> PluginAudioPlayer::playFile(QString filePath) {
  AudioPlayer* const player = loaded();
  if (!player) co_return;
  co_await player->playFile(std::move(filePath));
}

void PluginAudioPlayer::prepare() {
  if (AudioPlayer* player = loaded()) player->prepare();
}

std::unique_ptr<AssetAudioPlayer> PluginAssetAudioPlayerFactory::create() {
  return std::make_unique<PluginAssetAudioPlayer>(plugin_);
}

}  // namespace scrivo::linux_platform
