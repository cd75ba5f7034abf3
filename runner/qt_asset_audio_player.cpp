#include "qt_asset_audio_player.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QUrl>

#include "utils/errors.h"

namespace scrivo::linux_platform {
namespace {
class QtAssetAudioPlayer : public AssetAudioPlayer {
 public:
  QtAssetAudioPlayer() { player_.setAudioOutput(&output_); }

  QCoro::Task<> play(QString assetPath) override {
    const QString resource = QStringLiteral(":/assets/") + assetPath;
    if (!QFile::exists(resource)) throw Exception(QStringLiteral("Unable to load asset: assets/") + assetPath);
    player_.setSource(QUrl(QStringLiteral("qrc") + resource));
    player_.play();
    co_return;
  }

  void stop() override { player_.stop(); }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
};
}  // namespace

std::unique_ptr<AssetAudioPlayer> QtAssetAudioPlayerFactory::create() { return std::make_unique<QtAssetAudioPlayer>(); }

}  // namespace scrivo::linux_platform
