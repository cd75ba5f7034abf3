#include "fakes/fake_audio_player.h"

#include <QFile>

#include "utils/errors.h"

namespace scrivo::test {
namespace {
class FakeAudioPlayer : public AudioPlayer {
 public:
  explicit FakeAudioPlayer(FakeAudioPlayerFactory& factory) : factory_(factory) { ++factory_.playersAlive; }
  ~FakeAudioPlayer() override { --factory_.playersAlive; }
  void stop() override { ++factory_.stops; }
  void setVolume(double volume) override { volume_ = volume; }
  void prepare() override { ++factory_.prepares; }
  QCoro::Task<> playAsset(QString assetPath) override {
    PlayedSound sound{true, assetPath, volume_, {}};
    if (!QFile::exists(QStringLiteral(":/assets/") + assetPath)) fail(sound, QStringLiteral("No such asset: ") + assetPath);
    finish(sound);
    co_return;
  }
  QCoro::Task<> playFile(QString filePath) override {
    PlayedSound sound{false, filePath, volume_, {}};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) fail(sound, QStringLiteral("Cannot open ") + filePath);
    sound.fileBytes = file.readAll();
    finish(sound);
    co_return;
  }

 private:
  void fail(const PlayedSound& sound, const QString& why) {
    factory_.failed.append(sound);
    throw Exception(why);
  }
  void finish(const PlayedSound& sound) {
    if (factory_.failWhen && factory_.failWhen(sound)) fail(sound, QStringLiteral("Decoder refused ") + sound.path);
    factory_.played.append(sound);
  }

  FakeAudioPlayerFactory& factory_;
  double volume_ = 1.0;
};
}  // namespace

std::unique_ptr<AudioPlayer> FakeAudioPlayerFactory::createPlayer() { return std::make_unique<FakeAudioPlayer>(*this); }

QStringList FakeAudioPlayerFactory::playedPaths() const {
  QStringList paths;
  for (const auto& sound : played) paths.append(sound.path);
  return paths;
}

QCoro::Task<std::optional<QString>> FakeFileChooser::pickFile(FileKind kind, QStringList extensions) {
  requests.append(extensions);
  kinds.append(kind);
  co_return answer;
}

}  // namespace scrivo::test
