#pragma once
// A recording audio player and a scripted file chooser. The player checks that an asset exists in the
// application's resources and that a file exists, and can be told to fail chosen plays.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/audio_player.h"
#include "platform/file_chooser.h"

namespace scrivo::test {

struct PlayedSound {
  bool asset = false;   // an application asset, else a local file
  QString path;         // asset path ("sounds/error.wav") or file path
  double volume = 0;
  QByteArray fileBytes; // a file's content when it was played
};

class FakeAudioPlayerFactory : public AudioPlayerFactory {
 public:
  std::unique_ptr<AudioPlayer> createPlayer() override;

  // Every play that started, in order, across all players.
  QList<PlayedSound> played;
  // Plays that were asked for but failed.
  QList<PlayedSound> failed;
  // A play for which this answers true fails (after the built-in checks).
  std::function<bool(const PlayedSound&)> failWhen;
  int stops = 0;
  int prepares = 0;
  int playersAlive = 0;

  QStringList playedPaths() const;
};

class FakeFileChooser : public FileChooser {
 public:
  QCoro::Task<std::optional<QString>> pickFile(FileKind kind, QStringList extensions) override;
  std::optional<QString> answer;
  QList<QStringList> requests;
  QList<FileKind> kinds;
};

}  // namespace scrivo::test
