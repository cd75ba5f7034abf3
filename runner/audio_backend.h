#pragma once
// What the sound plug-in (runner/audio) offers the program. QtMultimedia and GStreamer come with the
// plug-in, some twenty libraries that nothing before the first sound needs.
#include <QStringList>
#include <QtPlugin>
#include <memory>

#include "platform/asset_audio_player.h"
#include "platform/audio_player.h"

namespace scrivo::linux_platform {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::unique_ptr<AudioPlayer> createPlayer() = 0;
  virtual std::unique_ptr<AssetAudioPlayer> createAssetPlayer() = 0;
  // The GStreamer elements a player needs that are not installed; empty when sound can play.
  virtual QStringList missingElements() = 0;
};

}  // namespace scrivo::linux_platform

#define ScrivoAudioBackend_iid "app.scrivo.Scrivo.AudioBackend/1"
Q_DECLARE_INTERFACE(scrivo::linux_platform::AudioBackend, ScrivoAudioBackend_iid)
