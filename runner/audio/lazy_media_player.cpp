#include "lazy_media_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>

#include "gstreamer_elements.h"

namespace scrivo::linux_platform {

LazyMediaPlayer::LazyMediaPlayer() = default;

LazyMediaPlayer::~LazyMediaPlayer() {
  if (!player_) return;
  player_->stop();
  player_->setAudioOutput(nullptr);
}

QMediaPlayer* LazyMediaPlayer::player() {
  if (!player_ && audioElementsAvailable()) {
    output_ = std::make_unique<QAudioOutput>();
    output_->setVolume(volume_);
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
  }
  return player_.get();
}

void LazyMediaPlayer::setVolume(float volume) {
  volume_ = volume;
  if (output_) output_->setVolume(volume);
}

void LazyMediaPlayer::stop() {
  if (player_) player_->stop();
}

}  // namespace scrivo::linux_platform
