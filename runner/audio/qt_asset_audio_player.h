#pragma once
// Short sounds from the application's assets through QtMultimedia.
#include <memory>

#include "platform/asset_audio_player.h"

namespace scrivo::linux_platform {

std::unique_ptr<AssetAudioPlayer> createQtAssetAudioPlayer();

}  // namespace scrivo::linux_platform
