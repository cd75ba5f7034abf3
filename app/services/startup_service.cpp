#include "services/startup_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/app_info.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/process_runner.h"
#include "utils/debug_log.h"
#include "utils/errors.h"

namespace scrivo {
namespace {

#ifdef SCRIVO_TEST_SEAMS
std::optional<StartupService::Mechanism>& mechanismOverride() {
  static std::optional<StartupService::Mechanism> value;
  return value;
}
#endif

// A tool that could not be started, in the form the start-up logs show.
class ProcessException : public ScrivoError {
 public:
  ProcessException(const QString& program, const QStringList& arguments, const QString& reason)
      : ScrivoError(reason + QStringLiteral("\n  Command: ") + program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))) {}
  QString toString() const override { return QStringLiteral("ProcessException: ") + message(); }
};

class FileSystemException : public ScrivoError {
 public:
  FileSystemException(const QString& operation, const QString& path, const QString& reason)
      : ScrivoError(QStringLiteral("%1, path = '%2' (%3)").arg(operation, path, reason)) {}
  QString toString() const override { return QStringLiteral("FileSystemException: ") + message(); }
};

QString home() { return qEnvironmentVariable("HOME"); }

QString xmlEscaped(QString text) {
  text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
  text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
  return text;
}

// GCC 12 cannot hold an initializer list in a coroutine frame, so argument lists start here.
QStringList args(const char* first) { return QStringList(QString::fromLatin1(first)); }

QCoro::Task<ProcessResult> runTool(QString program, QStringList arguments) {
  ProcessResult result = co_await Platform::get<ProcessRunner>().run(program, arguments);
  if (!result.started) throw ProcessException(program, arguments, result.startError);
  co_return result;
}

void writeFile(const QString& path, const QString& content) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    throw FileSystemException(QStringLiteral("Creation failed"), QFileInfo(path).absolutePath(), QStringLiteral("cannot create directory"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw FileSystemException(QStringLiteral("Cannot open file"), path, file.errorString());
  file.write(content.toUtf8());
  if (!file.commit()) throw FileSystemException(QStringLiteral("Cannot write file"), path, file.errorString());
}

void deleteFileIfPresent(const QString& path) {
  QFile file(path);
  if (file.exists() && !file.remove()) throw FileSystemException(QStringLiteral("Cannot delete file"), path, file.errorString());
}

QCoro::Task<bool> launchAgentOn() {
  const QString plist = StartupService::launchAgentPath(home());
  writeFile(plist, StartupService::launchAgentPropertyList(StartupService::programPath()));
  const auto domain = co_await StartupService::guiDomain();
  const QString launchctl = QString::fromLatin1(StartupService::kLaunchctlTool);
  ProcessResult last;
  if (domain) {
    co_await runTool(launchctl, args("bootout") << *domain << plist);
    last = co_await runTool(launchctl, args("bootstrap") << *domain << plist);
  }
  if (!domain || last.exitCode != 0) last = co_await runTool(launchctl, args("load") << plist);
  if (last.exitCode != 0 && !QFileInfo::exists(plist)) {
    debugLog(QStringLiteral("Failed to load LaunchAgent. Exit code: ") + QString::number(last.exitCode));
    debugLog(QStringLiteral("Error output: ") + QString::fromUtf8(last.standardError));
    co_return false;
  }
  debugLog(QStringLiteral("Successfully added Scrivo to macOS startup"));
  co_return true;
}

QCoro::Task<bool> launchAgentOff() {
  const QString plist = StartupService::launchAgentPath(home());
  const auto domain = co_await StartupService::guiDomain();
  const QString launchctl = QString::fromLatin1(StartupService::kLaunchctlTool);
  const QStringList arguments = domain ? args("bootout") << *domain << plist : args("unload") << plist;
  const ProcessResult last = co_await runTool(launchctl, arguments);
  deleteFileIfPresent(plist);
  if (last.exitCode != 0 && QFileInfo::exists(plist)) {
    debugLog(QStringLiteral("Failed to unload LaunchAgent. Exit code: ") + QString::number(last.exitCode));
    debugLog(QStringLiteral("Error output: ") + QString::fromUtf8(last.standardError));
    co_return false;
  }
  debugLog(QStringLiteral("Successfully removed Scrivo from macOS startup"));
  co_return true;
}

bool autostartEntryOn() {
  writeFile(StartupService::autostartEntryPath(), StartupService::autostartDesktopEntry(StartupService::programPath()));
  debugLog(QStringLiteral("Successfully added Scrivo to macOS startup"));
  return true;
}

bool autostartEntryOff() {
  deleteFileIfPresent(StartupService::autostartEntryPath());
  debugLog(QStringLiteral("Successfully removed Scrivo from macOS startup"));
  return true;
}

QString enabledStatePath() {
  return StartupService::mechanism() == StartupService::Mechanism::LaunchAgent ? StartupService::launchAgentPath(home())
                                                                               : StartupService::autostartEntryPath();
}

}  // namespace

StartupService::Mechanism StartupService::mechanism() {
#ifdef SCRIVO_TEST_SEAMS
  if (mechanismOverride()) return *mechanismOverride();
#endif
#ifdef Q_OS_MACOS
  return Mechanism::LaunchAgent;
#else
  return Mechanism::XdgAutostart;
#endif
}

#ifdef SCRIVO_TEST_SEAMS
void StartupService::setMechanismForTesting(std::optional<Mechanism> mechanism) { mechanismOverride() = mechanism; }
#endif

QString StartupService::launchAgentPath(const QString& homeDirectory) {
  return homeDirectory + QStringLiteral("/Library/LaunchAgents/") + QString::fromLatin1(kLabel) + QStringLiteral(".plist");
}

QString StartupService::autostartEntryPath() {
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config.isEmpty() || !QDir::isAbsolutePath(config)) config = home() + QStringLiteral("/.config");
  return config + QStringLiteral("/autostart/") + QString::fromLatin1(kLabel) + QStringLiteral(".desktop");
}

QString StartupService::programPath() {
  if (mechanism() == Mechanism::LaunchAgent && QFileInfo::exists(QString::fromLatin1(kInstalledExecutable)))
    return QString::fromLatin1(kInstalledExecutable);
  return appInfo().executablePath();
}

QCoro::Task<std::optional<QString>> StartupService::guiDomain() {
  try {
    const ProcessResult result = co_await runTool(QString::fromLatin1(kIdTool), args("-u"));
    if (result.exitCode != 0) co_return std::nullopt;
    const QString uid = QString::fromUtf8(result.standardOutput).trimmed();
    if (uid.isEmpty()) co_return std::nullopt;
    co_return QStringLiteral("gui/") + uid;
  } catch (...) {
    debugLog(QStringLiteral("Error resolving macOS launchctl domain: ") + currentError());
    co_return std::nullopt;
  }
}

QString StartupService::launchAgentPropertyList(const QString& program) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
             "<plist version=\"1.0\">\n"
             "<dict>\n"
             "  <key>Label</key>\n"
             "  <string>%1</string>\n"
             "  <key>ProgramArguments</key>\n"
             "  <array>\n"
             "    <string>%2</string>\n"
             "  </array>\n"
             "  <key>RunAtLoad</key>\n"
             "  <true/>\n"
             "  <key>KeepAlive</key>\n"
             "  <false/>\n"
             "</dict>\n"
             "</plist>\n")
      .arg(QString::fromLatin1(kLabel), xmlEscaped(program));
}

QString StartupService::quoteExecArgument(const QString& argument) {
  // Quoting rule: inside double quotes, '"', '`', '$' and '\' take a backslash; '%' doubles.
  QString quoted;
  for (const QChar c : argument) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
    quoted += c;
  }
  // The string escapes of the file format apply on top (read first), so every backslash doubles.
  QString value;
  for (const QChar c : quoted) {
    if (c == QLatin1Char('\\')) value += QStringLiteral("\\\\");
    else if (c == QLatin1Char('\n')) value += QStringLiteral("\\n");
    else if (c == QLatin1Char('\t')) value += QStringLiteral("\\t");
    else if (c == QLatin1Char('\r')) value += QStringLiteral("\\r");
    else value += c;
  }
  return QLatin1Char('"') + value + QLatin1Char('"');
}

QString StartupService::autostartDesktopEntry(const QString& program) {
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Scrivo\n"
             "Exec=%1\n"
             "Terminal=false\n"
             "X-GNOME-Autostart-enabled=true\n")
      .arg(quoteExecArgument(program));
}

QCoro::Task<bool> StartupService::isAutoStartEnabled() {
  try {
    co_return QFileInfo::exists(enabledStatePath());
  } catch (...) {
    debugLog(QStringLiteral("Error checking macOS auto-start status: ") + currentError());
    co_return false;
  }
}

QCoro::Task<bool> StartupService::setAutoStart(bool enable) {
  try {
    // One co_await per statement: GCC 12 evaluates both arms of a conditional holding two.
    if (mechanism() == Mechanism::LaunchAgent) {
      if (enable) co_return co_await launchAgentOn();
      co_return co_await launchAgentOff();
    }
    co_return enable ? autostartEntryOn() : autostartEntryOff();
  } catch (...) {
    debugLog(QStringLiteral("Error setting macOS auto-start: ") + currentError());
    co_return false;
  }
}

QCoro::Task<> StartupService::ensureDefaultAutoStartIfNeeded() {
  try {
    const QString key = QString::fromLatin1(kDefaultAppliedKey);
    if (preferences().getBool(key).value_or(false)) co_return;
    const bool enabled = co_await isAutoStartEnabled();
    if (!enabled) co_await setAutoStart(true);
    preferences().setBool(key, true);
  } catch (...) {
    debugLog(QStringLiteral("ensureDefaultAutoStartIfNeeded: ") + currentError());
  }
}

}  // namespace scrivo
