#include "ui/sounds/sound_settings_controller.h"

#include <QFileInfo>
#include <cmath>

#include "main_backend/frame_schedule.h"
#include "services/message_bars.h"
#include "services/sound_service.h"
#include "ui/shell/required_services.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {
namespace {

QVariantMap toMap(const Json& entry) {
  QVariantMap map;
  for (const char* key : {"id", "name", "filename", "type", "description"})
    map.insert(QString::fromLatin1(key), textFormOf(entry, key).value_or(QString()));
  return map;
}

QVariantList toList(const Json& entries) {
  QVariantList list;
  if (entries.is_array())
    for (const Json& entry : entries) list << toMap(entry);
  return list;
}

}  // namespace

SoundSettingsController::SoundSettingsController(QObject* parent) : QObject(parent) {}

void SoundSettingsController::setSounds(SoundService* sounds) {
  if (sounds == sounds_) return;
  if (sounds_) disconnect(sounds_, nullptr, this, nullptr);
  sounds_ = sounds;
  if (sounds_) connect(sounds_, &SoundService::changed, this, &SoundSettingsController::changed);
  Q_EMIT servicesChanged();
  Q_EMIT changed();
}

void SoundSettingsController::setMessageBars(MessageBars* bars) {
  if (bars == bars_) return;
  bars_ = bars;
  Q_EMIT servicesChanged();
}

bool SoundSettingsController::isLoading() const { return sounds_ && sounds_->isLoading(); }
bool SoundSettingsController::soundsEnabled() const { return !sounds_ || sounds_->soundsEnabled(); }

double SoundSettingsController::volume() const {
  if (dragging_) return *dragging_;
  return std::clamp(sounds_ ? sounds_->volume() : 0.5, 0.0, 1.0);
}

QString SoundSettingsController::percentText(double volume) {
  return QString::number(std::lround(std::clamp(volume, 0.0, 1.0) * 100)) + QLatin1Char('%');
}

QString SoundSettingsController::volumeText() const { return percentText(volume()); }

Json SoundSettingsController::entryFor(const Json& all, const QString& fileName) {
  if (all.is_array())
    for (const Json& sound : all)
      if (jsonText(member(sound, "filename")) == fileName) return sound;
  return Json{{"name", "Unknown"}, {"filename", fileName.toStdString()}};
}

QVariantMap SoundSettingsController::completionEntry() const {
  if (!sounds_) return {};
  return toMap(entryFor(sounds_->getAllSounds(), sounds_->completionSound()));
}

QVariantMap SoundSettingsController::errorEntry() const {
  if (!sounds_) return {};
  return toMap(entryFor(sounds_->getAllSounds(), sounds_->errorSound()));
}

QVariantList SoundSettingsController::allSounds() const { return sounds_ ? toList(sounds_->getAllSounds()) : QVariantList(); }
QVariantList SoundSettingsController::customSounds() const { return sounds_ ? toList(sounds_->customSounds()) : QVariantList(); }

void SoundSettingsController::refresh() {
  if (!requireServices(*this)) return;
  runDetached(sounds_->fetchSoundSettings(), QStringLiteral("Sound settings fetch failed"));
}

void SoundSettingsController::update(SoundService::SettingsChange change) {
  runDetached(sounds_->updateSoundSettings(change), QStringLiteral("Sound settings update failed"));
}

void SoundSettingsController::setSoundsEnabled(bool enabled) {
  SoundService::SettingsChange change;
  change.enabled = enabled;
  update(change);
}

void SoundSettingsController::dragVolume(double value) {
  dragging_ = std::clamp(value, 0.0, 1.0);
  Q_EMIT changed();
}

void SoundSettingsController::releaseVolume(double value) {
  dragging_.reset();
  SoundService::SettingsChange change;
  change.volume = std::clamp(value, 0.0, 1.0);
  update(change);
  Q_EMIT changed();
}

void SoundSettingsController::chooseCompletionSound(const QString& fileName) {
  SoundService::SettingsChange change;
  change.completionSound = fileName;
  update(change);
}

void SoundSettingsController::chooseErrorSound(const QString& fileName) {
  SoundService::SettingsChange change;
  change.errorSound = fileName;
  update(change);
}

void SoundSettingsController::preview(const QString& fileName) {
  runDetached(sounds_->previewSound(fileName), QStringLiteral("Sound preview failed"));
}

void SoundSettingsController::deleteSound(const QString& id) {
  runDetached(removeSound(id), QStringLiteral("Sound deletion failed"));
}

void SoundSettingsController::clearDeleteError() {
  if (deleteError_.isEmpty()) return;
  deleteError_.clear();
  Q_EMIT changed();
}

AddSoundDialogController* SoundSettingsController::newAddSoundDialog() {
  auto* dialog = new AddSoundDialogController(this);
  dialog->setServices(sounds_, bars_);
  return dialog;
}

QCoro::Task<> SoundSettingsController::removeSound(QString id) {
  QPointer<SoundSettingsController> self(this);
  QPointer<SoundService> sounds = sounds_;
  QString failure;
  bool removed = false;
  try {
    removed = co_await sounds->deleteCustomSound(id);
    // A deletion that removed nothing is shown like a raised one, and the dialog stays.
    if (!removed) failure = QStringLiteral("Exception: Sound could not be deleted");
  } catch (...) {
    failure = currentError();
  }
  if (!self) co_return;
  if (removed) {
    deleteError_.clear();
    if (bars_) bars_->post(QStringLiteral("Sound deleted successfully"));
    Q_EMIT deleted();
  } else {
    deleteError_ = QStringLiteral("Delete failed: ") + failure;
    if (bars_) bars_->postError(deleteError_);
  }
  Q_EMIT changed();
}

// ---- add-sound dialog ----

AddSoundDialogController::AddSoundDialogController(QObject* parent) : QObject(parent) {}

void AddSoundDialogController::setServices(SoundService* sounds, MessageBars* bars) {
  sounds_ = sounds;
  bars_ = bars;
}

void AddSoundDialogController::setName(const QString& text) {
  if (text == name_) return;
  name_ = text;
  Q_EMIT changed();
}

void AddSoundDialogController::setDescription(const QString& text) {
  if (text == description_) return;
  description_ = text;
  Q_EMIT changed();
}

QString AddSoundDialogController::fileName() const {
  return selectedFile_ ? selectedFile_->section(QLatin1Char('/'), -1) : QString();
}

QString AddSoundDialogController::fileSizeText() const {
  return fileSize_ ? QStringLiteral("Size: ") + SoundService::getFileSize(*fileSize_) : QString();
}

bool AddSoundDialogController::canSave() const {
  return !isSaving_ && !name_.trimmed().isEmpty() && selectedFile_ && errorMessage_.isEmpty();
}

void AddSoundDialogController::chooseFile() {
  runDetached(runFileChoice(), QStringLiteral("Sound file choice failed"));
}

void AddSoundDialogController::removeFile() {
  selectedFile_.reset();
  fileSize_.reset();
  Q_EMIT changed();
}

void AddSoundDialogController::save() {
  if (!canSave()) return;
  runDetached(runSave(), QStringLiteral("Sound import failed"));
}

QCoro::Task<> AddSoundDialogController::runFileChoice() {
  QPointer<AddSoundDialogController> self(this);
  QPointer<SoundService> sounds = sounds_;
  errorMessage_.clear();
  Q_EMIT changed();
  if (!sounds) co_return;
  QString failure;
  std::optional<QString> chosen;
  try {
    chosen = co_await sounds->pickAudioFile();
  } catch (...) {
    failure = QStringLiteral("Failed to select file: ") + currentError();
  }
  if (!self || !open_) co_return;
  if (!failure.isEmpty()) {
    errorMessage_ = failure;
    Q_EMIT changed();
    co_return;
  }
  if (!chosen) co_return;
  const QFileInfo file(*chosen);
  if (!file.isFile()) {
    // Gone between the dialog and this step: its length cannot be read.
    errorMessage_ = QStringLiteral("Failed to select file: ") + describeError(Exception(QStringLiteral("File not found: ") + *chosen));
  } else if (file.size() > SoundService::kMaxCustomSoundBytes) {
    errorMessage_ = QStringLiteral("File size must be less than 5MB");
  } else if (!SoundService::isSupportedAudioFile(*chosen)) {
    errorMessage_ = QStringLiteral("Unsupported file format. Use: MP3, WAV, OGG, AAC, M4A");
  } else {
    selectedFile_ = *chosen;
    fileSize_ = file.size();
  }
  Q_EMIT changed();
}

QCoro::Task<> AddSoundDialogController::runSave() {
  QPointer<AddSoundDialogController> self(this);
  QPointer<SoundService> sounds = sounds_;
  if (!sounds || !selectedFile_) co_return;
  isSaving_ = true;
  Q_EMIT changed();
  const QString path = *selectedFile_;
  const QString description = description_.trimmed();
  std::optional<QString> maybeDescription;
  if (!description.isEmpty()) maybeDescription = description;
  QString failure;
  try {
    const Json entry = co_await sounds->importCustomSound(path, name_.trimmed(), maybeDescription);
    Q_UNUSED(entry);
  } catch (...) {
    failure = currentError();
  }
  if (!self || !open_) co_return;
  if (failure.isEmpty()) {
    if (bars_) bars_->post(QStringLiteral("Sound saved on this device."));
    Q_EMIT saved();
    co_return;
  }
  isSaving_ = false;
  errorMessage_ = failure;
  Q_EMIT changed();
}

void SoundSettingsController::componentComplete() {
  FrameSchedule::afterNextFrame([self = QPointer<SoundSettingsController>(this)] {
    if (self) self->refresh();
  });
}

}  // namespace scrivo
