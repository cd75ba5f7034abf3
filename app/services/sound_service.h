#pragma once
// The completion and error sounds of every hotkey request, the user's sound settings on the
// backend, and the custom sounds imported on this computer.
//
// A sound is named by its file name: "default_success.mp3" and "default_error.mp3" are the built-in
// sounds, a name beginning "local_" is a custom sound in the custom sounds folder, and any other name
// is a server sound, downloaded each time it plays.
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio_player.h"
#include "platform/clock.h"
#include "services/auth_session.h"
#include "services/request_headers.h"
#include "utils/json_util.h"

namespace scrivo {

class SoundService : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool soundsEnabled READ soundsEnabled NOTIFY changed)
  Q_PROPERTY(double volume READ volume NOTIFY changed)
  Q_PROPERTY(QString completionSound READ completionSound NOTIFY changed)
  Q_PROPERTY(QString errorSound READ errorSound NOTIFY changed)
  Q_PROPERTY(QVariantList customSounds READ customSoundsForView NOTIFY changed)
  Q_PROPERTY(QVariantList allSounds READ allSoundsForView NOTIFY changed)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)

 public:
  static constexpr qint64 kMaxCustomSoundBytes = 5 * 1024 * 1024;
  // Asset paths of the two built-in sounds; the error sound is also the fallback of every failed
  // playback.
  static const QString kCompletionAsset;
  static const QString kErrorAsset;

  struct SettingsChange {
    std::optional<QString> completionSound;
    std::optional<bool> enabled;
    std::optional<QString> errorSound;
    std::optional<double> volume;
  };

  explicit SoundService(AuthSession& session, QObject* parent = nullptr);
  ~SoundService() override;

  // Fetches the settings while a user is signed in; never raises.
  QCoro::Task<> initialize();
  QCoro::Task<> fetchSoundSettings();
  QCoro::Task<> updateSoundSettings(SettingsChange change);

  // Never raise: a failed playback ends in the fallback sound.
  QCoro::Task<> playCompletionSound();
  QCoro::Task<> playErrorSound();
  QCoro::Task<> playSound(QString fileName);
  // Gets the player ready while sounds are on, so that the next sound starts without the set-up.
  void prepareToPlay();
  // Plays one sound even while sounds are off; raises "Failed to preview sound: ...".
  QCoro::Task<> previewSound(QString fileName);

  // One audio file from the system's open dialog, or nothing when cancelled.
  QCoro::Task<std::optional<QString>> pickAudioFile();
  static bool isSupportedAudioFile(const QString& path);
  static QStringList supportedAudioExtensions();

  // Copies `filePath` into the custom sounds folder; returns the new library entry.
  QCoro::Task<Json> importCustomSound(QString filePath, QString name, std::optional<QString> description = {});
  QCoro::Task<bool> deleteCustomSound(QString id);

  static QString getFileSize(qint64 bytes);
  // The server's sounds (the two built-ins while it has listed none), then the custom sounds.
  Json getAllSounds() const;

  bool soundsEnabled() const;
  double volume() const;
  QString completionSound() const;
  QString errorSound() const;
  Json customSounds() const;
  const std::optional<Json>& soundSettings() const { return soundSettings_; }
  const Json& availableSounds() const { return availableSounds_; }
  bool isLoading() const { return isLoading_; }

  // Forgets the user's settings; the custom sounds stay on this computer.
  void clear();
  // Releases the audio player; nothing plays afterwards.
  void dispose();

  // The folder of imported sounds inside the application-support directory.
  static QString customSoundsDirectory();

 Q_SIGNALS:
  void changed();

 private:
  enum class Mode { Play, Preview };

  QCoro::Task<> play(QString fileName, Mode mode);
  QCoro::Task<> playLocalStoredSound(QString fileName, Mode mode);
  QCoro::Task<> playDownloadedSound(QByteArray bytes, QByteArray contentType, QString fileName, Mode mode);
  QCoro::Task<> playFallbackSound();
  QCoro::Task<Json> handleResponse(HttpResponse response);
  // The custom-sound library (sound_service_library.cpp).
  void hydrateLocalSoundOverlay();
  Json readLibrary() const;
  void writeLibrary(const Json& library);
  void setLoading(bool loading);
  // Removes the files after `afterMs`, or when the service goes away first.
  void scheduleDeletion(QStringList paths, qint64 afterMs);
  QVariantList customSoundsForView() const;
  QVariantList allSoundsForView() const;
  QString settingText(const char* key, const QString& fallback) const;

  AuthSession& session_;
  std::optional<Json> soundSettings_;
  Json availableSounds_ = Json::array();
  bool isLoading_ = false;
  std::unique_ptr<AudioPlayer> player_;

  struct PendingDeletion {
    std::unique_ptr<Timer> timer;
    QStringList paths;
  };
  std::vector<PendingDeletion> pendingDeletions_;
};

// Whether `name` is a custom sound's file name in the form imports create.
bool isCustomSoundFileName(const QString& name);

}  // namespace scrivo
