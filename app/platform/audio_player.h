#pragma once
// Audio playback of an application asset or a local file at a volume. Each player plays one sound at
// a time: starting another stops the one before.
#include <QCoroTask>
#include <QString>
#include <memory>

namespace scrivo {

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  virtual void stop() = 0;
  // 0 to 1.
  virtual void setVolume(double volume) = 0;
  // Completes once playback has started; raises an error with a message when it cannot start.
  // `assetPath` is a path inside the application's assets ("sounds/error.wav").
  virtual QCoro::Task<> playAsset(QString assetPath) = 0;
  virtual QCoro::Task<> playFile(QString filePath) = 0;
  // Makes what playing needs ahead of the first sound (on Linux the media framework's start-up, which
  // takes long enough to be felt), so that a later play starts at once. Nothing once it is made.
  virtual void prepare() {}
};

class AudioPlayerFactory {
 public:
  virtual ~AudioPlayerFactory() = default;
  virtual std::unique_ptr<AudioPlayer> createPlayer() = 0;
};

// A new player from the registered factory.
std::unique_ptr<AudioPlayer> createAudioPlayer();

}  // namespace scrivo
