// The sound plug-in's root object.
#include <QObject>

#include "audio_backend.h"
#include "gstreamer_elements.h"
#include "qt_asset_audio_player.h"
#include "qt_audio_player.h"

namespace scrivo::linux_platform {

class QtMultimediaBackend : public QObject, public AudioBackend {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ScrivoAudioBackend_iid)
  Q_INTERFACES(scrivo::linux_platform::AudioBackend)

 public:
  std::unique_ptr<AudioPlayer> createPlayer() override { return std::make_unique<QtAudioPlayer>(); }
  std::unique_ptr<AssetAudioPlayer> createAssetPlayer() override { return createQtAssetAudioPlayer(); }
  QStringList missingElements() override { return missingAudioElements(); }
};

}  // namespace scrivo::linux_platform

#include "qt_multimedia_backend.moc"
