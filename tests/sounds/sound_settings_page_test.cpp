// The sound settings screen's rules over the real sounds service, the fake player and file chooser.
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "services/sound_service.h"
#include "settings/settings_fixture.h"
#include "ui/sounds/sound_settings_controller.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

const QString kSettingsPath = QStringLiteral("/api/sounds/settings");

class SoundsPageTest : public SettingsFixture {
 public:
  void SetUp() override {
    SettingsFixture::SetUp();
    sounds = std::make_unique<SoundService>(*auth);
    page = std::make_unique<SoundSettingsController>();
    page->setSounds(sounds.get());
    page->setMessageBars(bars.get());
    page->refresh();
    ASSERT_TRUE(waitUntil([&] { return !sounds->isLoading() && server->requestsTo(kSettingsPath).size() >= 1; }, WaitClock::Advancing)) << log.joined().toStdString();
    server->clearLog();
  }
  void TearDown() override {
    page.reset();
    sounds.reset();
    SettingsFixture::TearDown();
  }
  QList<std::string> settingsBodies() {
    QList<std::string> bodies;
    for (const auto& request : server->requestsTo(kSettingsPath))
      if (!request.body.isEmpty()) bodies << request.body.toStdString();
    return bodies;
  }
  std::unique_ptr<AddSoundDialogController> openAddDialog() {
    auto dialog = std::make_unique<AddSoundDialogController>();
    dialog->setServices(sounds.get(), bars.get());
    return dialog;
  }

  std::unique_ptr<SoundService> sounds;
  std::unique_ptr<SoundSettingsController> page;
};

TEST(SoundPercent, TheNearestWholeNumberWithinTheRange) {
  const std::pair<double, const char*> cases[] = {{0.5, "50%"}, {0.333, "33%"}, {0.335, "34%"}, {1, "100%"},
                                                  {0, "0%"},    {1.7, "100%"},  {-0.2, "0%"}};
  for (const auto& [volume, text] : cases) EXPECT_EQ(SoundSettingsController::percentText(volume), QString::fromLatin1(text)) << volume;
}

TEST(SoundEntry, TheFirstSoundWithTheFileNameElseUnknown) {
  const Json all = Json::parse(R"([{"name":"A","filename":"a.mp3","type":"default"},
                                   {"name":"A2","filename":"a.mp3","type":"custom"},
                                   {"name":"B","filename":"b.mp3"}])");
  EXPECT_EQ(SoundSettingsController::entryFor(all, "a.mp3")["name"], "A");
  EXPECT_EQ(SoundSettingsController::entryFor(all, "b.mp3")["name"], "B");
  const Json unknown = SoundSettingsController::entryFor(all, "gone.mp3");
  EXPECT_EQ(unknown.dump(), R"({"name":"Unknown","filename":"gone.mp3"})");
}

TEST_F(SoundsPageTest, TheSwitchAndTheSliderSendOnlyTheirValueAndTheSliderOnceOnRelease) {
  page->setSoundsEnabled(false);
  ASSERT_TRUE(waitUntil([&] { return settingsBodies().size() == 1 && !sounds->isLoading(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(settingsBodies()[0], R"({"enabled":false})");
  EXPECT_FALSE(page->soundsEnabled());
  EXPECT_EQ(page->volumeText(), QStringLiteral("50%"));  // shown while disabled

  // A drag moves the percentage only; its release sends the final value.
  for (double value : {0.51, 0.6, 0.72, 0.8}) page->dragVolume(value);
  EXPECT_EQ(page->volumeText(), QStringLiteral("80%"));
  holdStill(40, WaitClock::Advancing);
  EXPECT_EQ(settingsBodies().size(), 1);
  page->releaseVolume(0.8);
  ASSERT_TRUE(waitUntil([&] { return settingsBodies().size() == 2 && !sounds->isLoading(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(settingsBodies()[1], R"({"volume":0.8})");
  EXPECT_DOUBLE_EQ(page->volume(), 0.8);
  EXPECT_DOUBLE_EQ(data().soundSettings["volume"].get<double>(), 0.8);
}

TEST_F(SoundsPageTest, AStoredVolumeOutOfShapeShowsWithinTheRange) {
  const std::pair<Json, const char*> cases[] = {{Json("0.9"), "50%"}, {Json(3.5), "100%"}, {Json(-1), "0%"}};
  for (const auto& [stored, text] : cases) {
    SCOPED_TRACE(stored.dump());
    data().soundSettings["volume"] = stored;
    page->refresh();
    EXPECT_TRUE(waitUntil([&] { return !sounds->isLoading() && page->volumeText() == QString::fromLatin1(text); }, WaitClock::Advancing)) << log.joined().toStdString();
    EXPECT_EQ(page->volumeText(), QString::fromLatin1(text));
  }
}

TEST_F(SoundsPageTest, ImportPreviewChooseAndDeleteACustomSound) {
  fakeFileChooser().answer = makeFile(QStringLiteral("bell.wav"), 2048);
  auto dialog = openAddDialog();
  EXPECT_FALSE(dialog->canSave());
  dialog->setName(QStringLiteral("<img src=x>"));
  drive(dialog->runFileChoice());
  EXPECT_EQ(dialog->fileName(), QStringLiteral("bell.wav"));
  EXPECT_EQ(fakeFileChooser().kinds.last(), FileKind::Sound);
  EXPECT_EQ(dialog->fileSizeText(), QStringLiteral("Size: 2.0 KB"));
  ASSERT_TRUE(dialog->canSave());
  QSignalSpy saved(dialog.get(), &AddSoundDialogController::saved);
  dialog->save();
  ASSERT_TRUE(waitUntil([&] { return saved.count() == 1; }, WaitClock::Advancing)) << log.joined().toStdString();
  ASSERT_EQ(page->customSounds().size(), 1);
  const QVariantMap entry = page->customSounds()[0].toMap();
  EXPECT_EQ(entry["name"].toString(), QStringLiteral("<img src=x>"));
  const QString fileName = entry["filename"].toString();
  EXPECT_TRUE(fileName.startsWith(QStringLiteral("local_")));

  page->preview(fileName);
  ASSERT_TRUE(waitUntil([&] { return !fakeAudio().played.isEmpty(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(fakeAudio().played.last().path, QDir(SoundService::customSoundsDirectory()).filePath(fileName));

  page->chooseCompletionSound(fileName);
  ASSERT_TRUE(waitUntil([&] { return page->completionEntry()["filename"].toString() == fileName; }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(page->completionEntry()["type"].toString(), QStringLiteral("custom"));
  holdStill(40, WaitClock::Advancing);
  EXPECT_TRUE(settingsBodies().isEmpty());  // a custom choice stays on this computer

  QSignalSpy deleted(page.get(), &SoundSettingsController::deleted);
  page->deleteSound(entry["id"].toString());
  ASSERT_TRUE(waitUntil([&] { return deleted.count() == 1 && !sounds->isLoading(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(page->completionEntry()["name"].toString(), QStringLiteral("Success Bell"));
  ASSERT_TRUE(waitUntil([&] { return !settingsBodies().isEmpty(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(settingsBodies().last(), R"({"completionSound":"default_success.mp3"})");
  ASSERT_TRUE(waitUntil([&] { return shownBars.size() == 2; }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(shownBars, (QStringList{"Sound saved on this device.", "Sound deleted successfully"}));
}

TEST_F(SoundsPageTest, ADeletionThatRemovesNothingKeepsTheDialogWithItsText) {
  QSignalSpy deleted(page.get(), &SoundSettingsController::deleted);
  drive(page->removeSound(QStringLiteral("no-such-id")));
  EXPECT_EQ(deleted.count(), 0);
  EXPECT_EQ(page->deleteError(), QStringLiteral("Delete failed: Exception: Sound could not be deleted"));
  ASSERT_TRUE(waitUntil([&] { return !shownBars.isEmpty(); }, WaitClock::Advancing)) << log.joined().toStdString();
  EXPECT_EQ(shownBars[0], QStringLiteral("Delete failed: Exception: Sound could not be deleted"));
}

TEST_F(SoundsPageTest, TheFileChoiceSteps) {
  struct Case {
    const char* name;
    qint64 size;  // -1: the dialog is cancelled
    const char* error;
    bool selected;
  };
  const Case cases[] = {
      {"exact.mp3", 5242880, "", true},
      {"big.mp3", 5242881, "Failed to select file: Exception: File size must be less than 5MB", false},
      {"song.flac", 10, "Unsupported file format. Use: MP3, WAV, OGG, AAC, M4A", false},
      {"cancelled", -1, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dialog = openAddDialog();
    dialog->setName(QStringLiteral("Chime"));
    fakeFileChooser().answer = c.size < 0 ? std::nullopt : std::optional<QString>(makeFile(QString::fromLatin1(c.name), c.size));
    drive(dialog->runFileChoice());
    EXPECT_EQ(dialog->errorMessage(), QString::fromLatin1(c.error));
    EXPECT_EQ(dialog->hasFile(), c.selected);
    EXPECT_EQ(dialog->canSave(), c.selected);
    if (c.selected) {
      EXPECT_EQ(dialog->fileSizeText(), QStringLiteral("Size: 5.0 MB"));
    }
  }
}

TEST_F(SoundsPageTest, AFailedImportKeepsSaveOffUntilANewChoiceAndACancelledChoiceKeepsTheFile) {
  const QString path = makeFile(QStringLiteral("gone.mp3"), 100);
  fakeFileChooser().answer = path;
  auto dialog = openAddDialog();
  dialog->setName(QStringLiteral("  Gone  "));
  dialog->setDescription(QStringLiteral("   "));
  drive(dialog->runFileChoice());
  ASSERT_TRUE(dialog->canSave());
  QFile::remove(path);  // gone before "Save sound"
  drive(dialog->runSave());
  EXPECT_FALSE(dialog->isSaving());
  EXPECT_EQ(dialog->errorMessage(), QStringLiteral("Exception: File not found: ") + path);
  EXPECT_FALSE(dialog->canSave());
  EXPECT_TRUE(page->customSounds().isEmpty());

  // Cancelling the next file dialog clears the message and keeps the earlier file.
  fakeFileChooser().answer = std::nullopt;
  drive(dialog->runFileChoice());
  EXPECT_TRUE(dialog->errorMessage().isEmpty());
  EXPECT_TRUE(dialog->hasFile());
  EXPECT_TRUE(dialog->canSave());

  // "Remove" drops the file but not a message; blank names keep Save off.
  dialog->removeFile();
  EXPECT_FALSE(dialog->hasFile());
  fakeFileChooser().answer = makeFile(QStringLiteral("ok.mp3"), 10);
  drive(dialog->runFileChoice());
  dialog->setName(QStringLiteral("   "));
  EXPECT_FALSE(dialog->canSave());
}

TEST_F(SoundsPageTest, APreviewOfANameThatLeavesItsPlaceReachesNothing) {
  for (const char* name : {"../auth/profile", "a/b.mp3", "a\\b.mp3"}) {
    SCOPED_TRACE(name);
    page->preview(QString::fromLatin1(name));
    holdStill(40, WaitClock::Advancing);
  }
  EXPECT_TRUE(server->requestLog().isEmpty());
  for (const QString& played : fakeAudio().playedPaths()) EXPECT_FALSE(played.contains(QStringLiteral("auth")));
}

}  // namespace
}  // namespace scrivo
