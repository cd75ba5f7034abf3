#pragma once
// What the two halves of the sound service share: the built-in sound names, the preference keys of
// the custom sounds, and small file and text helpers. For sound_service*.cpp only.
#include <QFile>
#include <QString>
#include <exception>
#include <string>

#include "services/request_headers.h"
#include "utils/json_util.h"
#include "utils/errors.h"

namespace scrivo::sound_service_internal {

inline const QString kDefaultSuccess = QStringLiteral("default_success.mp3");
inline const QString kDefaultError = QStringLiteral("default_error.mp3");
inline const QString kLibraryKey = QStringLiteral("sound_local_custom_library");
inline const QString kCompletionOverrideKey = QStringLiteral("sound_local_completion_override");
inline const QString kErrorOverrideKey = QStringLiteral("sound_local_error_override");
inline const QString kLocalPrefix = QStringLiteral("local_");


inline Json builtInSettings() {
  return Json{{"enabled", true},
              {"volume", 0.5},
              {"completionSound", kDefaultSuccess.toStdString()},
              {"errorSound", kDefaultError.toStdString()},
              {"customSounds", Json::array()}};
}

inline Json builtInSounds() {
  return Json::array({Json{{"id", "default_success"}, {"name", "Success Bell"}, {"filename", "default_success.mp3"}, {"type", "default"}},
                      Json{{"id", "default_error"}, {"name", "Error Beep"}, {"filename", "default_error.mp3"}, {"type", "default"}}});
}

inline std::string str(const QString& text) { return text.toStdString(); }

inline void removeIfExists(const QString& path) {
  if (QFile::exists(path)) QFile::remove(path);
}

}  // namespace scrivo::sound_service_internal
