#include "qt_asset_audio_player.h"

#include <QFile>
#include <QMediaPlayer>
#include <QUrl>
#include <memory>

#include "lazy_media_player.h"
#include "utils/errors.h"

namespace scrivo::linux_platform {
namespace {
class QtAssetAudioPlayer : public AssetAudioPlayer {
 public:
  QCoro::Task<> play(QString assetPath) override {
    const QString resource = QStringLiteral(":/assets/") + assetPath;
    if (!QFile::exists(resource)) throw Exception(QStringLiteral("Unable to load asset: assets/") + assetPath);
    // Without the GStreamer elements the sound is left out (logged once).
    QMediaPlayer* const player = media_.player();
    if (!player) co_return;
    player->setSource(QUrl(QStringLiteral("qrc") + resource));
    player->play();
    co_return;
  }

  void stop() override { media_.stop(); }

 private:
  LazyMediaPlayer media_;
};
}  // namespace

std::unique_ptr<AssetAudioPlayer> createQtAssetAudioPlayer() { return std::make_unique<QtAssetAudioPlayer>(); }

}  // namespace scrivo::linux_platform
