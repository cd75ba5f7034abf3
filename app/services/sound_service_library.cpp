#include "services/sound_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/file_chooser.h"
#include "platform/preferences.h"
#include "services/sound_service_internal.h"
#include "utils/debug_log.h"
#include "utils/errors.h"

// The custom-sound library of the sound service: the sounds imported on this computer, their list in
// the preference store, and the local choices that override the server's settings.
namespace scrivo {

using namespace sound_service_internal;

bool isCustomSoundFileName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^local_[0-9]+_[0-9]+\\.(mp3|wav|ogg|aac|m4a)$"));
  return pattern.match(name).hasMatch();
}

QString SoundService::customSoundsDirectory() {
  return QDir(appInfo().applicationSupportDirectory()).filePath(QStringLiteral("custom_sounds"));
}

Json SoundService::readLibrary() const {
  const QString text = preferences().getString(kLibraryKey).value_or(QString());
  Json library = Json::array();
  if (text.isEmpty()) return library;
  try {
    const QByteArray bytes = text.toUtf8();
    const Json parsed = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    if (!parsed.is_array()) return library;
    for (const Json& entry : parsed)
      if (entry.is_object()) library.push_back(entry);
  } catch (const std::exception&) {
  }
  return library;
}

void SoundService::writeLibrary(const Json& library) {
  preferences().setString(kLibraryKey, QString::fromStdString(library.dump()));
}

void SoundService::hydrateLocalSoundOverlay() {
  if (!soundSettings_) return;
  const QDir directory(customSoundsDirectory());
  const auto fileExists = [&](const QString& name) {
    return isCustomSoundFileName(name) && QFileInfo(directory.filePath(name)).isFile();
  };

  const Json library = readLibrary();
  Json kept = Json::array();
  for (const Json& entry : library) {
    const Json& fileName = member(entry, "filename");
    if (fileName.is_string() && fileExists(jsonText(fileName))) kept.push_back(entry);
  }
  if (kept.size() < library.size()) writeLibrary(kept);
  (*soundSettings_)["customSounds"] = kept;

  Preferences& prefs = preferences();
  const auto applyOverride = [&](const QString& key, const char* settingKey) {
    const std::optional<QString> chosen = prefs.getString(key);
    if (!chosen) return;
    if (chosen->startsWith(kLocalPrefix) && fileExists(*chosen)) (*soundSettings_)[settingKey] = str(*chosen);
    else prefs.remove(key);
  };
  applyOverride(kCompletionOverrideKey, "completionSound");
  applyOverride(kErrorOverrideKey, "errorSound");
}

Json SoundService::customSounds() const {
  Json list = Json::array();
  if (!soundSettings_) return list;
  const Json& sounds = member(*soundSettings_, "customSounds");
  if (sounds.is_array())
    for (const Json& entry : sounds)
      if (entry.is_object()) list.push_back(entry);
  return list;
}

QString SoundService::getFileSize(qint64 bytes) {
  if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" B");
  if (bytes < 1024 * 1024) return QString::number(bytes / 1024.0, 'f', 1) + QStringLiteral(" KB");
  return QString::number(bytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

QStringList SoundService::supportedAudioExtensions() {
  return {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("ogg"), QStringLiteral("aac"), QStringLiteral("m4a")};
}

bool SoundService::isSupportedAudioFile(const QString& path) {
  const QString lower = path.toLower();
  for (const QString& extension : supportedAudioExtensions())
    if (lower.endsWith(QLatin1Char('.') + extension)) return true;
  return false;
}

// ---- custom sounds ----

QCoro::Task<std::optional<QString>> SoundService::pickAudioFile() {
  try {
    const std::optional<QString> chosen = co_await fileChooser().pickFile(supportedAudioExtensions());
    if (!chosen) co_return std::nullopt;
    if (QFileInfo(*chosen).size() > kMaxCustomSoundBytes) throw Exception(QStringLiteral("File size must be less than 5MB"));
    co_return chosen;
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    debugLog(QStringLiteral("Error picking audio file: ") + describeCurrentException(error));
    std::rethrow_exception(error);
  }
}

QCoro::Task<Json> SoundService::importCustomSound(QString filePath, QString name, std::optional<QString> description) {
  if (!session_.isAuthenticated()) throw Exception(QStringLiteral("User not authenticated"));
  setLoading(true);
  Json entry;
  try {
    const QFileInfo source(filePath);
    if (!source.isFile()) throw Exception(QStringLiteral("File not found: ") + filePath);
    // One opened file is checked and copied: the path may name another file by the time of a copy.
    QFile opened(filePath);
    if (!opened.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("File not found: ") + filePath);
    const QByteArray content = opened.read(kMaxCustomSoundBytes + 1);
    if (content.size() > kMaxCustomSoundBytes) throw Exception(QStringLiteral("File size must be less than 5MB"));
    const QString lowerName = source.fileName().toLower();
    const qsizetype dot = lowerName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : lowerName.mid(dot);
    if (!supportedAudioExtensions().contains(extension.mid(1)) || extension.size() < 2)
      throw Exception(QStringLiteral("Supported formats: MP3, WAV, OGG, AAC, M4A"));

    const QString id = QString::number(clock().nowMs()) + QLatin1Char('_') +
                       QString::number(QRandomGenerator::global()->bounded(2147483647));
    const QString fileName = kLocalPrefix + id + extension;
    const QString directory = customSoundsDirectory();
    if (!QDir().mkpath(directory)) throw Exception(QStringLiteral("Could not create ") + directory);
    const QString target = QDir(directory).filePath(fileName);
    QFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throw Exception(QStringLiteral("Could not copy the sound file"));
    if (copy.write(content) != content.size()) {
      copy.close();
      copy.remove();
      throw Exception(QStringLiteral("Could not copy the sound file"));
    }

    entry = Json{{"id", str(id)}, {"name", str(name)}, {"description", str(description.value_or(QString()))}, {"filename", str(fileName)}};
    Json library = readLibrary();
    library.push_back(entry);
    writeLibrary(library);

    if (!soundSettings_) {
      soundSettings_ = builtInSettings();
      availableSounds_ = builtInSounds();
    }
    hydrateLocalSoundOverlay();
    Q_EMIT changed();
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    debugLog(QStringLiteral("Error importing custom sound: ") + describeCurrentException(error));
    setLoading(false);
    std::rethrow_exception(error);
  }
  setLoading(false);
  co_return entry;
}

QCoro::Task<bool> SoundService::deleteCustomSound(QString id) {
  if (!session_.isAuthenticated()) co_return false;
  QPointer<SoundService> self(this);
  setLoading(true);
  try {
    Json library = readLibrary();
    auto found = std::find_if(library.begin(), library.end(), [&](const Json& entry) { return jsonText(member(entry, "id")) == id; });
    if (found == library.end() || !member(*found, "filename").is_string()) {
      setLoading(false);
      co_return false;
    }
    const QString fileName = jsonText(member(*found, "filename"));
    if (isCustomSoundFileName(fileName)) removeIfExists(QDir(customSoundsDirectory()).filePath(fileName));
    library.erase(found);
    writeLibrary(library);

    Preferences& prefs = preferences();
    const auto resetChoice = [&](const QString& key, SettingsChange change, const char* settingKey,
                                 const QString& fallback) -> QCoro::Task<> {
      prefs.remove(key);
      try {
        co_await updateSoundSettings(change);
      } catch (...) {
        debugLog(QStringLiteral("deleteCustomSound: server sync failed: ") + currentError());
        if (self && soundSettings_) (*soundSettings_)[settingKey] = str(fallback);
      }
    };
    static const char* const kCompletionKey = "completionSound";
    static const char* const kErrorKey = "errorSound";
    if (prefs.getString(kCompletionOverrideKey) == fileName) {
      const SettingsChange change{kDefaultSuccess, {}, {}, {}};
      co_await resetChoice(kCompletionOverrideKey, change, kCompletionKey, kDefaultSuccess);
    } else if (prefs.getString(kErrorOverrideKey) == fileName) {
      const SettingsChange change{{}, {}, kDefaultError, {}};
      co_await resetChoice(kErrorOverrideKey, change, kErrorKey, kDefaultError);
    }
    if (!self) co_return false;
    if (soundSettings_) hydrateLocalSoundOverlay();
    Q_EMIT changed();
  } catch (...) {
    debugLog(QStringLiteral("Error deleting custom sound: ") + currentError());
    if (self) setLoading(false);
    co_return false;
  }
  setLoading(false);
  co_return true;
}

}  // namespace scrivo
