#pragma once
// The audio player on QtMultimedia: one QMediaPlayer with its audio output per player, made at its
// first sound, none when the GStreamer elements it needs are missing.
#include "lazy_media_player.h"
#include "platform/audio_player.h"

namespace scrivo::linux_platform {

class QtAudioPlayer : public AudioPlayer {
 public:
  QtAudioPlayer();
  ~QtAudioPlayer() override;
  void stop() override;
  void setVolume(double volume) override;
  QCoro::Task<> playAsset(QString assetPath) override;
  QCoro::Task<> playFile(QString filePath) override;
  void prepare() override;

 private:
  QCoro::Task<> playUrl(QUrl url);

  LazyMediaPlayer media_;
};

}  // namespace scrivo::linux_platform
