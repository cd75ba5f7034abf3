#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "engine_ai/engine_fixture.h"

using namespace scrivo;
using namespace scrivo::test;

class SoundServiceTest : public EngineFixture {
 public:
  QString makeFile(const QString& name, qint64 size) {
    const QString path = QDir(fakeAppInfo().temporaryDirectory()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(size, 'a'));
    return path;
  }
};

TEST_F(SoundServiceTest, AServerSoundIsDownloadedWithTheBearerHeaderOnlyAndPlayedFromATemporaryFile) {
  SoundService sounds(*auth);
  drive(sounds.initialize());
  SoundService::SettingsChange change;
  change.completionSound = QStringLiteral("chime.wav");
  drive(sounds.updateSoundSettings(change));
  drive(sounds.playCompletionSound());

  const auto downloads = server->requestsTo(QStringLiteral("/api/sounds/file/chime.wav"));
  ASSERT_EQ(downloads.size(), 1);
  EXPECT_TRUE(downloads[0].header("Authorization").startsWith("Bearer "));
  EXPECT_TRUE(downloads[0].header("Content-Type").isEmpty());
  ASSERT_EQ(fakeAudio().played.size(), 1);
  const PlayedSound& played = fakeAudio().played[0];
  EXPECT_FALSE(played.asset);
  EXPECT_TRUE(QFileInfo(played.path).fileName().startsWith("temp_sound_"));
  EXPECT_TRUE(played.path.endsWith(".wav"));
  // In a folder of its own inside the temporary directory, which no other user may enter.
  const QFileInfo folder(QFileInfo(played.path).absolutePath());
  EXPECT_EQ(folder.absoluteDir().canonicalPath(), QDir(fakeAppInfo().temporaryDirectory()).canonicalPath());
  EXPECT_EQ(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
            QFileDevice::Permissions()) << folder.filePath().toStdString();
  EXPECT_TRUE(folder.permissions().testFlag(QFileDevice::ExeOwner));
  EXPECT_EQ(played.fileBytes, engine().soundFiles["chime.wav"].bytes);
  // Deleted five seconds after playback started.
  EXPECT_TRUE(QFile::exists(played.path));
  fakeClock().advance(5000);
  EXPECT_FALSE(QFile::exists(played.path));
}

TEST_F(SoundServiceTest, FailedPlaybackEndsInTheFallbackSound) {
  SoundService sounds(*auth);
  drive(sounds.initialize());
  // A server mp3 the decoder refuses: the fallback plays, not silence.
  engine().soundFiles.insert("broken.mp3", {QByteArray("not audio"), "audio/mpeg"});
  fakeAudio().failWhen = [](const PlayedSound& sound) { return !sound.asset; };
  drive(sounds.playSound(QStringLiteral("broken.mp3")));
  EXPECT_EQ(fakeAudio().playedPaths(), QStringList{SoundService::kErrorAsset});
  EXPECT_FALSE(QDirIterator(fakeAppInfo().temporaryDirectory(), {"temp_sound_*"}, QDir::Files, QDirIterator::Subdirectories).hasNext());

  // A missing server sound, and a missing custom sound.
  fakeAudio().played.clear();
  drive(sounds.playSound(QStringLiteral("gone.wav")));
  drive(sounds.playSound(QStringLiteral("local_1_2.wav")));
  EXPECT_EQ(fakeAudio().playedPaths(), (QStringList{SoundService::kErrorAsset, SoundService::kErrorAsset}));

  // A preview of a failing download raises instead.
  EXPECT_EQ(failureOf(sounds.previewSound(QStringLiteral("gone.wav"))),
            "Exception: Failed to preview sound: Exception: Failed to download sound file: 404");
}

TEST_F(SoundServiceTest, NamesThatLeaveTheirPlaceAreRefused) {
  SoundService sounds(*auth);
  drive(sounds.initialize());
  server->clearLog();
  for (const QString& name : {QStringLiteral("../auth/profile"), QStringLiteral("a\\b.wav"), QStringLiteral("local_/../x")}) {
    fakeAudio().played.clear();
    drive(sounds.playSound(name));
    EXPECT_EQ(fakeAudio().playedPaths(), QStringList{SoundService::kErrorAsset}) << name.toStdString();
  }
  EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(SoundServiceTest, ImportKeepsTheSizeAndFormatRulesAndTheSoundPlaysFromTheCustomFolder) {
  SoundService sounds(*auth);
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await sounds.importCustomSound(makeFile("big.wav", 5 * 1024 * 1024 + 1), "Big"); }()),
            "Exception: File size must be less than 5MB");
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await sounds.importCustomSound(makeFile("x.flac", 10), "Flac"); }()),
            "Exception: Supported formats: MP3, WAV, OGG, AAC, M4A");
  for (const char* name : {"a.mp3", "b.WAV", "c.ogg", "d.aac", "e.m4a"}) {
    const Json entry = drive(sounds.importCustomSound(makeFile(name, 100), name));
    EXPECT_TRUE(isCustomSoundFileName(QString::fromStdString(entry["filename"].get<std::string>()))) << entry.dump();
  }
  const Json exact = drive(sounds.importCustomSound(makeFile("exact.mp3", 5 * 1024 * 1024), "Exact", QStringLiteral("five")));
  EXPECT_EQ(sounds.customSounds().size(), 6u);
  EXPECT_FALSE(sounds.isLoading());

  SoundService::SettingsChange change;
  const QString fileName = QString::fromStdString(exact["filename"].get<std::string>());
  change.completionSound = fileName;
  server->clearLog();
  drive(sounds.updateSoundSettings(change));
  EXPECT_TRUE(server->requestLog().isEmpty());  // a custom choice stays on this computer
  EXPECT_EQ(fakePreferences().getString("sound_local_completion_override"), fileName);
  drive(sounds.playCompletionSound());
  ASSERT_EQ(fakeAudio().played.size(), 1);
  EXPECT_EQ(fakeAudio().played[0].path, QDir(SoundService::customSoundsDirectory()).filePath(fileName));

  // Deleting the chosen sound puts the default back.
  EXPECT_TRUE(drive(sounds.deleteCustomSound(QString::fromStdString(exact["id"].get<std::string>()))));
  EXPECT_EQ(sounds.completionSound(), QStringLiteral("default_success.mp3"));
  EXPECT_FALSE(fakePreferences().getString("sound_local_completion_override"));
}

TEST_F(SoundServiceTest, DisabledSoundsStaySilentAndUnpreparedButPreviewPlays) {
  SoundService sounds(*auth);
  drive(sounds.initialize());
  sounds.prepareToPlay();
  EXPECT_EQ(fakeAudio().prepares, 1);
  SoundService::SettingsChange change;
  change.enabled = false;
  drive(sounds.updateSoundSettings(change));
  sounds.prepareToPlay();
  EXPECT_EQ(fakeAudio().prepares, 1);
  drive(sounds.playErrorSound());
  EXPECT_TRUE(fakeAudio().played.isEmpty());
  drive(sounds.previewSound(QStringLiteral("default_error.mp3")));
  EXPECT_EQ(fakeAudio().playedPaths(), QStringList{SoundService::kErrorAsset});
}

TEST(SoundFileSize, TextForDisplay) {
  const std::pair<qint64, const char*> cases[] = {{1023, "1023 B"}, {1024, "1.0 KB"}, {1536, "1.5 KB"}, {5242880, "5.0 MB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(SoundService::getFileSize(bytes), QString::fromLatin1(text));
}
