#pragma once
// A player of short sounds shipped in the application's assets (qrc:/assets/...).
#include <QCoroTask>
#include <QString>
#include <memory>

namespace scrivo {

class AssetAudioPlayer {
 public:
  virtual ~AssetAudioPlayer() = default;
  // Starts playing the asset at `assetPath` (relative to the assets folder, such as "sounds/beep.mp3");
  // raises when the asset cannot be played.
  virtual QCoro::Task<> play(QString assetPath) = 0;
  virtual void stop() = 0;
};

// Each user of sounds gets a player of its own.
class AssetAudioPlayerFactory {
 public:
  virtual ~AssetAudioPlayerFactory() = default;
  virtual std::unique_ptr<AssetAudioPlayer> create() = 0;
};

}  // namespace scrivo
