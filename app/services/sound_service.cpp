#include "services/sound_service.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include "config/app_config.h"
#include "platform/app_info.h"
#include "platform/file_chooser.h"
#include "platform/preferences.h"
#include "services/sound_service_internal.h"
#include "utils/debug_log.h"
#include "utils/errors.h"

namespace scrivo {

using namespace sound_service_internal;

const QString SoundService::kCompletionAsset = QStringLiteral("sounds/beep.wav");
const QString SoundService::kErrorAsset = QStringLiteral("sounds/error.wav");

namespace {
// A server sound is no larger than a sound the user may import.
constexpr qint64 kMaxSoundFileBytes = 5LL * 1024 * 1024;

// A server sound's name goes into the URL path as one segment; separators and ".." are refused.
bool isSafeServerSoundName(const QString& name) {
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         !name.contains(QStringLiteral(".."));
}

QString extensionFor(const QByteArray& contentType, const QString& fileName) {
  if (!contentType.isEmpty()) {
    const QByteArray type = contentType.toLower();
    if (type.contains("audio/mpeg") || type.contains("audio/mp3")) return QStringLiteral("mp3");
    if (type.contains("audio/wav")) return QStringLiteral("wav");
    if (type.contains("audio/ogg")) return QStringLiteral("ogg");
    return QStringLiteral("mp3");
  }
  const QString lower = fileName.toLower();
  if (lower.endsWith(QStringLiteral(".wav"))) return QStringLiteral("wav");
  if (lower.endsWith(QStringLiteral(".ogg"))) return QStringLiteral("ogg");
  return QStringLiteral("mp3");
}

// A folder of this process's own (mode 0700, made by mkdtemp) inside the temporary directory: the
// shared one lets any user see, replace or read what lands there.
QString privateSoundDirectory() {
  static std::map<QString, std::unique_ptr<QTemporaryDir>> made;
  const QString base = appInfo().temporaryDirectory();
  std::unique_ptr<QTemporaryDir>& dir = made[base];
  if (!dir || !dir->isValid()) {
    QDir().mkpath(base);
    dir = std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("scrivo-sounds-XXXXXX")));
    if (!dir->isValid()) throw Exception(QStringLiteral("Could not create a private sound folder in ") + base);
  }
  return dir->path();
}

// Writes `bytes` to a new file "<prefix><epoch ms>.<extension>" in the private sound folder. The
// file is created exclusively (never an existing file or link); a taken name gets a counter.
QString writeTemporaryFile(const QString& prefix, const QString& extension, const QByteArray& bytes) {
  const QString directory = privateSoundDirectory();
  const QString stem = prefix + QString::number(clock().nowMs());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString name = attempt == 0 ? stem : stem + QLatin1Char('_') + QString::number(attempt);
    QFile file(QDir(directory).filePath(name + QLatin1Char('.') + extension));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (file.exists()) continue;
      throw Exception(QStringLiteral("Could not write ") + file.fileName() + QStringLiteral(": ") + file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
      const QString reason = file.errorString();
      file.close();
      file.remove();
      throw Exception(QStringLiteral("Could not write ") + file.fileName() + QStringLiteral(": ") + reason);
    }
    file.close();
    return file.fileName();
  }
  throw Exception(QStringLiteral("Could not create a temporary sound file"));
}

}  // namespace

SoundService::SoundService(AuthSession& session, QObject* parent)
    : QObject(parent), session_(session), player_(createAudioPlayer()) {}

SoundService::~SoundService() {
  // Temporary files still waiting for their deletion go now.
  for (auto& pending : pendingDeletions_)
    if (pending.timer && pending.timer->isActive())
      for (const QString& path : pending.paths) removeIfExists(path);
}

// ---- settings ----

QCoro::Task<> SoundService::initialize() {
  if (!session_.isAuthenticated()) co_return;
  try {
    co_await fetchSoundSettings();
  } catch (...) {
    debugLog(QStringLiteral("Failed to initialize sound service: ") + currentError());
  }
}

QCoro::Task<Json> SoundService::handleResponse(HttpResponse response) {
  Json reply = parseJsonObject(response.body);
  if (isSuccessStatus(response.statusCode)) co_return reply;
  if (response.statusCode == 401) {
    const bool refreshed = co_await session_.refreshToken();
    throw Exception(refreshed ? QStringLiteral("Token expired, please retry") : QStringLiteral("Authentication failed"));
  }
  throw Exception(textFormOf(reply, "message").value_or(QStringLiteral("Request failed")));
}

void SoundService::setLoading(bool loading) {
  isLoading_ = loading;
  Q_EMIT changed();
}

QCoro::Task<> SoundService::fetchSoundSettings() {
  if (!session_.isAuthenticated()) co_return;
  QPointer<SoundService> self(this);
  setLoading(true);
  try {
    const QUrl url(AppConfig::apiBaseUrl() + QStringLiteral("/sounds/settings"));
    const std::optional<QString> token = co_await session_.getAccessToken();
    const HttpResponse response = co_await AppHttp::client().send(method::get, url, jsonHeaders(token));
    if (!self) co_return;
    const Json reply = co_await handleResponse(response);
    if (!self) co_return;
    if (isTrue(member(reply, "success"))) {
      const Json& data = member(reply, "data");
      const Json& settings = member(data, "sound_settings");
      const Json& sounds = member(data, "available_sounds");
      if (!settings.is_object()) throw TypeError(jsonKindName(settings), QStringLiteral("an object"));
      if (!sounds.is_array()) throw TypeError(jsonKindName(sounds), QStringLiteral("a list"));
      soundSettings_ = settings;
      availableSounds_ = sounds;
      hydrateLocalSoundOverlay();
      Q_EMIT changed();
    }
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    debugLog(QStringLiteral("Error fetching sound settings: ") + describeCurrentException(error));
    if (self) setLoading(false);
    std::rethrow_exception(error);
  }
  if (self) setLoading(false);
}

QCoro::Task<> SoundService::updateSoundSettings(SettingsChange change) {
  if (!session_.isAuthenticated()) throw Exception(QStringLiteral("User not authenticated"));
  QPointer<SoundService> self(this);
  Preferences& prefs = preferences();
  if (change.completionSound) {
    if (change.completionSound->startsWith(kLocalPrefix)) prefs.setString(kCompletionOverrideKey, *change.completionSound);
    else prefs.remove(kCompletionOverrideKey);
  }
  if (change.errorSound) {
    if (change.errorSound->startsWith(kLocalPrefix)) prefs.setString(kErrorOverrideKey, *change.errorSound);
    else prefs.remove(kErrorOverrideKey);
  }

  if (!soundSettings_) soundSettings_ = Json::object();
  Json& settings = *soundSettings_;
  if (change.enabled) settings["enabled"] = *change.enabled;
  if (change.volume) settings["volume"] = *change.volume;
  if (change.completionSound) settings["completionSound"] = str(*change.completionSound);
  if (change.errorSound) settings["errorSound"] = str(*change.errorSound);

  Json body = Json::object();
  if (change.enabled) body["enabled"] = *change.enabled;
  if (change.volume) body["volume"] = *change.volume;
  if (change.completionSound && !change.completionSound->startsWith(kLocalPrefix))
    body["completionSound"] = str(*change.completionSound);
  if (change.errorSound && !change.errorSound->startsWith(kLocalPrefix)) body["errorSound"] = str(*change.errorSound);

  if (body.empty()) {
    hydrateLocalSoundOverlay();
  } else {
    setLoading(true);
    try {
      const QUrl url(AppConfig::apiBaseUrl() + QStringLiteral("/sounds/settings"));
      const std::optional<QString> token = co_await session_.getAccessToken();
      const QByteArray payload = toBody(body);
      const HttpResponse response = co_await AppHttp::client().send(method::put, url, jsonHeaders(token), payload);
      if (!self) co_return;
      const Json reply = co_await handleResponse(response);
      if (!self) co_return;
      if (isTrue(member(reply, "success"))) {
        const Json& updated = member(member(reply, "data"), "sound_settings");
        if (!updated.is_object()) throw TypeError(jsonKindName(updated), QStringLiteral("an object"));
        soundSettings_ = updated;
        hydrateLocalSoundOverlay();
        Q_EMIT changed();
      }
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      debugLog(QStringLiteral("Error updating sound settings: ") + describeCurrentException(error));
      if (self) setLoading(false);
      std::rethrow_exception(error);
    }
    isLoading_ = false;
  }
  Q_EMIT changed();
}

// ---- getters ----

QString SoundService::settingText(const char* key, const QString& fallback) const {
  if (!soundSettings_) return fallback;
  return textIfText(*soundSettings_, key).value_or(fallback);
}

bool SoundService::soundsEnabled() const {
  if (!soundSettings_) return true;
  const Json& value = member(*soundSettings_, "enabled");
  return value.is_boolean() ? value.get<bool>() : true;
}

double SoundService::volume() const {
  if (!soundSettings_) return 0.5;
  const Json& value = member(*soundSettings_, "volume");
  return value.is_number() ? value.get<double>() : 0.5;
}

QString SoundService::completionSound() const { return settingText("completionSound", kDefaultSuccess); }
QString SoundService::errorSound() const { return settingText("errorSound", kDefaultError); }

Json SoundService::getAllSounds() const {
  Json all = availableSounds_.empty() ? builtInSounds() : availableSounds_;
  for (const Json& sound : customSounds()) {
    const Json& description = member(sound, "description");
    const bool hasDescription = description.is_string() && !description.get<std::string>().empty();
    all.push_back(Json{{"id", member(sound, "id")},
                       {"name", member(sound, "name")},
                       {"filename", member(sound, "filename")},
                       {"type", "custom"},
                       {"description", hasDescription ? description : Json("Custom sound")}});
  }
  return all;
}

QVariantList SoundService::customSoundsForView() const { return toVariant(customSounds()).toList(); }
QVariantList SoundService::allSoundsForView() const { return toVariant(getAllSounds()).toList(); }

void SoundService::clear() {
  soundSettings_.reset();
  availableSounds_ = Json::array();
  isLoading_ = false;
  Q_EMIT changed();
}

void SoundService::dispose() {
  if (player_) player_->stop();
  player_.reset();
}

// ---- playback ----

QCoro::Task<> SoundService::playCompletionSound() { co_await playSound(completionSound()); }
QCoro::Task<> SoundService::playErrorSound() { co_await playSound(errorSound()); }

void SoundService::prepareToPlay() {
  if (player_ && soundsEnabled()) player_->prepare();
}

QCoro::Task<> SoundService::playSound(QString fileName) {
  if (!soundsEnabled()) co_return;
  QPointer<SoundService> self(this);
  bool failed = false;
  try {
    co_await play(fileName, Mode::Play);
  } catch (...) {
    debugLog(QStringLiteral("Error playing sound: ") + currentError());
    failed = true;
  }
  if (failed && self) co_await playFallbackSound();
}

QCoro::Task<> SoundService::previewSound(QString fileName) {
  try {
    co_await play(fileName, Mode::Preview);
  } catch (...) {
    const QString error = currentError();
    debugLog(QStringLiteral("Error previewing sound: ") + error);
    throw Exception(QStringLiteral("Failed to preview sound: ") + error);
  }
}

QCoro::Task<> SoundService::play(QString fileName, Mode mode) {
  QPointer<SoundService> self(this);
  if (!player_) co_return;
  player_->setVolume(volume());

  if (fileName.startsWith(kLocalPrefix)) {
    co_await playLocalStoredSound(fileName, mode);
    co_return;
  }
  if (fileName == kDefaultSuccess || fileName == kDefaultError) {
    player_->stop();
    player_->setVolume(volume());
    const QString asset = fileName == kDefaultSuccess ? kCompletionAsset : kErrorAsset;
    co_await player_->playAsset(asset);
    co_return;
  }

  std::optional<QString> token;
  if (session_.isAuthenticated()) token = co_await session_.getAccessToken();
  if (!self) co_return;
  if (!token) {
    if (mode == Mode::Play) co_await playFallbackSound();
    co_return;
  }
  if (!isSafeServerSoundName(fileName)) throw Exception(QStringLiteral("Refused sound name: ") + fileName);

  const QUrl url(AppConfig::apiBaseUrl() + QStringLiteral("/sounds/file/") +
                 QString::fromUtf8(QUrl::toPercentEncoding(fileName)));
  const HttpHeaders bearerOnly = authorizationHeaders(token);
  const HttpResponse response = co_await AppHttp::client().download(url, bearerOnly, kMaxSoundFileBytes);
  if (!self) co_return;
  if (response.statusCode != 200) {
    const QString failure = QStringLiteral("Failed to download sound file: ") + QString::number(response.statusCode);
    if (mode == Mode::Preview) throw Exception(failure);
    debugLog(failure);
    co_await playFallbackSound();
    co_return;
  }
  const QByteArray contentType = response.header(QByteArray("content-type"));
  co_await playDownloadedSound(response.body, contentType, fileName, mode);
}

QCoro::Task<> SoundService::playLocalStoredSound(QString fileName, Mode mode) {
  Q_UNUSED(mode);
  const QString path = QDir(customSoundsDirectory()).filePath(fileName);
  if (!isCustomSoundFileName(fileName) || !QFileInfo(path).isFile()) {
    debugLog(QStringLiteral("Local sound missing: ") + fileName);
    co_await playFallbackSound();
    co_return;
  }
  player_->stop();
  player_->setVolume(volume());
  co_await player_->playFile(path);
}

QCoro::Task<> SoundService::playDownloadedSound(QByteArray bytes, QByteArray contentType, QString fileName, Mode mode) {
  QPointer<SoundService> self(this);
  const bool preview = mode == Mode::Preview;
  const QString prefix = preview ? QStringLiteral("temp_preview_") : QStringLiteral("temp_sound_");
  const QString extension = extensionFor(contentType, fileName);
  const QString first = writeTemporaryFile(prefix, extension, bytes);

  QString firstError;
  try {
    co_await player_->playFile(first);
    if (self) scheduleDeletion({first}, 5000);
    else removeIfExists(first);
    co_return;
  } catch (...) {
    firstError = currentError();
  }
  if (!self || !player_) {
    removeIfExists(first);
    co_return;
  }
  debugLog((preview ? QStringLiteral("Audio preview failed with ") : QStringLiteral("Audio playback failed with ")) +
           extension + QStringLiteral(", trying MP3 fallback: ") + firstError);
  if (extension == QStringLiteral("mp3")) {
    removeIfExists(first);
    if (preview) throw Exception(QStringLiteral("Failed to preview sound: ") + firstError);
    // A sound that does not play still ends in a sound the user hears.
    co_await playFallbackSound();
    co_return;
  }

  QString second;
  QString secondError;
  try {
    second = writeTemporaryFile(prefix, QStringLiteral("mp3"), bytes);
    co_await player_->playFile(second);
    if (self) scheduleDeletion({first, second}, 5000);
    else {
      removeIfExists(first);
      removeIfExists(second);
    }
    co_return;
  } catch (...) {
    secondError = currentError();
  }
  debugLog(QStringLiteral("MP3 fallback also failed: ") + secondError);
  removeIfExists(first);
  if (!second.isEmpty()) removeIfExists(second);
  if (preview) throw Exception(QStringLiteral("Failed to preview sound: ") + secondError);
  if (self) co_await playFallbackSound();
}

QCoro::Task<> SoundService::playFallbackSound() {
  if (!player_) co_return;
  try {
    player_->stop();
    player_->setVolume(volume());
    co_await player_->playAsset(kErrorAsset);
  } catch (...) {
    debugLog(QStringLiteral("Error playing fallback sound: ") + currentError());
  }
}

void SoundService::scheduleDeletion(QStringList paths, qint64 afterMs) {
  std::erase_if(pendingDeletions_, [](const PendingDeletion& pending) { return !pending.timer || !pending.timer->isActive(); });
  PendingDeletion pending;
  pending.paths = paths;
  pending.timer = clock().singleShot(afterMs, [paths] {
    for (const QString& path : paths) removeIfExists(path);
  });
  pendingDeletions_.push_back(std::move(pending));
}

}  // namespace scrivo
