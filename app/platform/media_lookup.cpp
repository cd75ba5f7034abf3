#include "platform/audio_player.h"
#include "platform/file_chooser.h"
#include "platform/platform.h"

namespace scrivo {
std::unique_ptr<AudioPlayer> createAudioPlayer() { return Platform::get<AudioPlayerFactory>().createPlayer(); }
FileChooser& fileChooser() { return Platform::get<FileChooser>(); }
}  // namespace scrivo
