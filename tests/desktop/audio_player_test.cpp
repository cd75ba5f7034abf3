// The program's sound players, through the sound plug-in they load. On a machine without the
// GStreamer elements the registry is asked at the first sound, the player must not be built (Qt 6.4's
// crashes in its constructor there), the sounds are silence, and one line says why.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "audio_backend.h"
#include "platform/asset_audio_player.h"
#include "plugin_audio_players.h"
#include "support/async.h"
#include "support/log_capture.h"

namespace scrivo::linux_platform {
namespace {

// Sets a variable for the scope of the object (the death test's child inherits it).
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedVariable() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

// Runs in the child process: GStreamer starts there with the elements hidden.
[[noreturn]] void playWithoutElements() {
  int status = 0;
  {
    test::LogCapture log;
    const auto plugin = soundPlugin();
    PluginAudioPlayer first(plugin);
    PluginAudioPlayer second(plugin);
    auto asset = PluginAssetAudioPlayerFactory(plugin).create();
    // Made, tuned and stopped, no player has asked GStreamer yet: that waits for the first sound.
    second.setVolume(0.2);
    second.stop();
    asset->stop();
    if (!log.lines().filter(QStringLiteral("Sound is off")).isEmpty()) status |= 8;
    auto* backend = plugin->get<AudioBackend>();
    if (!backend || backend->missingElements().isEmpty()) status |= 1;
    first.setVolume(0.5);
    test::await(first.playAsset(QStringLiteral("sounds/beep.wav")));
    test::await(asset->play(QStringLiteral("sounds/beep.wav")));
    first.stop();
    asset->stop();
    const QStringList lines = log.lines().filter(QStringLiteral("Sound is off: GStreamer elements not installed: "));
    if (lines.size() != 1) status |= 2;
    if (!lines.value(0).contains(QStringLiteral("wavparse")) || !lines.value(0).contains(QStringLiteral("playbin"))) status |= 4;
    std::fprintf(stderr, "%s\n", qPrintable(log.joined()));
  }
  std::_Exit(status);
}

TEST(PluginAudioPlayerDeathTest, WithoutTheGStreamerElementsSoundsAreSilentAndLoggedOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir().mkpath(dir.filePath("plugins")));
  // No plug-ins where GStreamer looks, and a registry of its own so no cached one is read.
  const ScopedVariable path("GST_PLUGIN_SYSTEM_PATH", QFile::encodeName(dir.filePath("plugins")));
  const ScopedVariable extra("GST_PLUGIN_PATH", QFile::encodeName(dir.filePath("plugins")));
  const ScopedVariable registry("GST_REGISTRY", QFile::encodeName(dir.filePath("registry.bin")));
  EXPECT_EXIT(playWithoutElements(), ::testing::ExitedWithCode(0), "Sound is off: GStreamer elements not installed: ");
}

// An installation without the plug-in's file: the players stay silent and the log says so once.
TEST(PluginAudioPlayer, WithoutThePlugInSoundsAreSilenceAndLoggedOnce) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  test::LogCapture log;
  const auto plugin = std::make_shared<LazyPlugin>(QStringLiteral("scrivo-audio"), empty.path());
  PluginAudioPlayer player(plugin);
  auto asset = PluginAssetAudioPlayerFactory(plugin).create();
  player.setVolume(0.5);
  player.prepare();
  test::await(player.playAsset(QStringLiteral("sounds/beep.wav")));
  test::await(asset->play(QStringLiteral("sounds/beep.wav")));
  player.stop();
  EXPECT_EQ(log.lines().filter(QStringLiteral("Plug-in scrivo-audio did not load: ")).size(), 1) << log.joined().toStdString();
}

// With the packages installed (scripts/packages.txt), the same check finds everything.
TEST(PluginAudioPlayer, WithThePackagesInstalledEveryElementIsThere) {
  auto* backend = soundPlugin()->get<AudioBackend>();
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->missingElements(), QStringList());
}

}  // namespace
}  // namespace scrivo::linux_platform
