#include "qt_audio_player.h"

#include <QCoroSignal>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/clock.h"
#include "utils/errors.h"

namespace scrivo::linux_platform {
namespace {
constexpr qint64 kStartLimitMs = 3000;

// Reports once whether a source started playing or failed.
class StartWatch : public QObject {
  Q_OBJECT
 public:
  explicit StartWatch(QMediaPlayer* player) {
    connect(player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
      finish(text.isEmpty() ? QStringLiteral("Playback error") : text);
    });
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this, player](QMediaPlayer::MediaStatus status) {
      if (status == QMediaPlayer::InvalidMedia) finish(player->errorString().isEmpty() ? QStringLiteral("Invalid media") : player->errorString());
      else if (status == QMediaPlayer::EndOfMedia) finish({});
      else check(player);
    });
    connect(player, &QMediaPlayer::playbackStateChanged, this, [this, player] { check(player); });
    timer_ = clock().singleShot(kStartLimitMs, [this] { finish(QStringLiteral("Playback did not start")); });
  }
  bool done() const { return done_; }
  const QString& error() const { return error_; }

 Q_SIGNALS:
  void finished();

 private:
  void check(QMediaPlayer* player) {
    const auto status = player->mediaStatus();
    if (player->playbackState() == QMediaPlayer::PlayingState &&
        (status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::LoadedMedia))
      finish({});
  }
  void finish(QString error) {
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    timer_.reset();
    Q_EMIT finished();
  }

  bool done_ = false;
  QString error_;
  std::unique_ptr<Timer> timer_;
};
}  // namespace

QtAudioPlayer::QtAudioPlayer() = default;

QtAudioPlayer::~QtAudioPlayer() = default;

void QtAudioPlayer::stop() { media_.stop(); }

void QtAudioPlayer::setVolume(double volume) { media_.setVolume(static_cast<float>(qBound(0.0, volume, 1.0))); }

void QtAudioPlayer::prepare() { media_.player(); }

QCoro::Task<> QtAudioPlayer::playAsset(QString assetPath) {
  co_await playUrl(QUrl(QStringLiteral("qrc:/assets/") + assetPath));
}

QCoro::Task<> QtAudioPlayer::playFile(QString filePath) {
  if (!QFileInfo(filePath).isFile()) throw Exception(QStringLiteral("File not found: ") + filePath);
  co_await playUrl(QUrl::fromLocalFile(filePath));
}

QCoro::Task<> QtAudioPlayer::playUrl(QUrl url) {
  // Without the GStreamer elements the sound is left out (logged once); the caller goes on.
  QMediaPlayer* const player = media_.player();
  if (!player) co_return;
  // The watch belongs to this call; a later call replaces the source and ends this one's wait.
  auto watch = std::make_unique<StartWatch>(player);
  QPointer<StartWatch> guard(watch.get());
  player->setSource(url);
  player->play();
  if (!watch->done()) co_await qCoro(watch.get(), &StartWatch::finished);
  if (!watch->error().isEmpty()) throw Exception(watch->error());
}

}  // namespace scrivo::linux_platform

#include "qt_audio_player.moc"
