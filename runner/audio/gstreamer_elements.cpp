#include "gstreamer_elements.h"

#include <gst/gst.h>

#include "utils/debug_log.h"

namespace scrivo::linux_platform {
namespace {

// What Qt's player and audio output build (core, base and good plug-ins), and the WAV reader of
// the application's own sounds.
constexpr const char* kElements[] = {"playbin",   "uridecodebin", "decodebin",     "queue",   "identity",
                                     "tee",       "fakesink",     "audioconvert",  "audioresample",
                                     "volume",    "videoconvert", "videoscale",    "wavparse", "autoaudiosink"};

QStringList findMissing() {
  GError* error = nullptr;
  if (!gst_init_check(nullptr, nullptr, &error)) {
    const QString why = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    if (error) g_error_free(error);
    return {QStringLiteral("GStreamer (") + why + QLatin1Char(')')};
  }
  QStringList missing;
  for (const char* name : kElements) {
    GstElementFactory* factory = gst_element_factory_find(name);
    if (factory) gst_object_unref(factory);
    else missing.append(QString::fromLatin1(name));
  }
  return missing;
}

}  // namespace

const QStringList& missingAudioElements() {
  static const QStringList missing = [] {
    QStringList found = findMissing();
    if (!found.isEmpty())
      debugLog(QStringLiteral("Sound is off: GStreamer elements not installed: ") + found.join(QStringLiteral(", ")));
    return found;
  }();
  return missing;
}

}  // namespace scrivo::linux_platform
