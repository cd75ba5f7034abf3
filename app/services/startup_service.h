#pragma once
// Start at login. macOS: a per-user launch agent (a property list in ~/Library/LaunchAgents, loaded
// with launchctl). Linux: an XDG autostart entry (~/.config/autostart/<label>.desktop). The file is
// the state: start at login is on while it exists.
#include <QCoroTask>
#include <QString>
#include <optional>

namespace scrivo {

class StartupService {
 public:
  StartupService() = delete;

  enum class Mechanism { LaunchAgent, XdgAutostart };

  static QCoro::Task<bool> isAutoStartEnabled();
  // True when the wanted state was reached; never raises.
  static QCoro::Task<bool> setAutoStart(bool enable);
  // Turns start at login on the first time the application runs for the user; never raises.
  static QCoro::Task<> ensureDefaultAutoStartIfNeeded();

  static constexpr const char* kLabel = "ai.scrivo.kelmora.scrivo";
  static constexpr const char* kDefaultAppliedKey = "scrivo_autostart_default_applied";
  static constexpr const char* kInstalledExecutable = "/Applications/Scrivo.app/Contents/MacOS/Scrivo";
  static constexpr const char* kIdTool = "/usr/bin/id";
  static constexpr const char* kLaunchctlTool = "/bin/launchctl";

  // The mechanism of the platform this build runs on; tests choose one.
  static Mechanism mechanism();
#ifdef SCRIVO_TEST_SEAMS
  static void setMechanismForTesting(std::optional<Mechanism> mechanism);
#endif

  static QString launchAgentPath(const QString& home);
  static QString autostartEntryPath();
  // The program the login starts.
  static QString programPath();
  // "gui/<uid>" from `id -u`, or nothing.
  static QCoro::Task<std::optional<QString>> guiDomain();

  static QString launchAgentPropertyList(const QString& program);
  static QString autostartDesktopEntry(const QString& program);
  // One argument of an Exec line, quoted and escaped by the Desktop Entry rules.
  static QString quoteExecArgument(const QString& argument);
};

}  // namespace scrivo
