#pragma once
// The audio player on QtMultimedia: one QMediaPlayer with its audio output per player, none when
// the GStreamer elements it needs are missing.
#include <QPointer>
#include <memory>

#include "platform/audio_player.h"

class QMediaPlayer;
class QAudioOutput;

namespace scrivo::linux_platform {

class QtAudioPlayer : public AudioPlayer {
 public:
  QtAudioPlayer();
  ~QtAudioPlayer() override;
  // False when the GStreamer elements are missing: every sound is then silence.
  bool available() const;
  void stop() override;
  void setVolume(double volume) override;
  QCoro::Task<> playAsset(QString assetPath) override;
  QCoro::Task<> playFile(QString filePath) override;

 private:
  QCoro::Task<> playUrl(QUrl url);

  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
};

class QtAudioPlayerFactory : public AudioPlayerFactory {
 public:
  std::unique_ptr<AudioPlayer> createPlayer() override { return std::make_unique<QtAudioPlayer>(); }
};

}  // namespace scrivo::linux_platform
