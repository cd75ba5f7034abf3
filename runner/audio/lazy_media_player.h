#pragma once
// A QMediaPlayer with its audio output, made at the first sound: building them starts GStreamer and
// asks its registry for the elements, which nothing before the first sound needs. None is made when
// the elements are missing (see gstreamer_elements.h).
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace scrivo::linux_platform {

class LazyMediaPlayer {
 public:
  LazyMediaPlayer();
  ~LazyMediaPlayer();
  LazyMediaPlayer(const LazyMediaPlayer&) = delete;
  LazyMediaPlayer& operator=(const LazyMediaPlayer&) = delete;

  // The player, made on the first call; null without the GStreamer elements.
  QMediaPlayer* player();
  // Kept until the player exists, then applied to its output.
  void setVolume(float volume);
  // Stops what plays; makes no player.
  void stop();

 private:
  float volume_ = 1.0F;
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace scrivo::linux_platform
