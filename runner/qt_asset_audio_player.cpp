#include "qt_asset_audio_player.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QUrl>
#include <memory>

#include "gstreamer_elements.h"
#include "utils/errors.h"

namespace scrivo::linux_platform {
namespace {
class QtAssetAudioPlayer : public AssetAudioPlayer {
 public:
  QtAssetAudioPlayer() {
    if (!audioElementsAvailable()) return;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
  }
  ~QtAssetAudioPlayer() override {
    if (player_) player_->setAudioOutput(nullptr);
  }

  QCoro::Task<> play(QString assetPath) override {
    const QString resource = QStringLiteral(":/assets/") + assetPath;
    if (!QFile::exists(resource)) throw Exception(QStringLiteral("Unable to load asset: assets/") + assetPath);
    // Without the GStreamer elements the sound is left out (logged once).
    if (!player_) co_return;
    player_->setSource(QUrl(QStringLiteral("qrc") + resource));
    player_->play();
    co_return;
  }

  void stop() override {
    if (player_) player_->stop();
  }

 private:
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
};
}  // namespace

std::unique_ptr<AssetAudioPlayer> QtAssetAudioPlayerFactory::create() { return std::make_unique<QtAssetAudioPlayer>(); }

}  // namespace scrivo::linux_platform
