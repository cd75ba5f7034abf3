#pragma once
// QtMultimedia plays through GStreamer, and Qt 6.4's player crashes in its constructor when the
// elements it builds its pipeline from are not installed. The audio plug-ins ask the GStreamer
// registry first and stay silent without them.
#include <QStringList>

namespace scrivo::linux_platform {

// The elements a player needs that the registry does not have; empty when sound can play.
// Asked once per process; the first answer that lacks elements is logged, once.
const QStringList& missingAudioElements();

inline bool audioElementsAvailable() { return missingAudioElements().isEmpty(); }

}  // namespace scrivo::linux_platform
