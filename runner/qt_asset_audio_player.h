#pragma once
// Short sounds from the application's assets through QtMultimedia.
#include "platform/asset_audio_player.h"

namespace scrivo::linux_platform {

class QtAssetAudioPlayerFactory : public AssetAudioPlayerFactory {
 public:
  std::unique_ptr<AssetAudioPlayer> create() override;
};

}  // namespace scrivo::linux_platform
