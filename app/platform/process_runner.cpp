#include "platform/process_runner.h"

#include <QCoroProcess>
#include <QProcess>
#include <algorithm>
#include <array>
#include <chrono>

#include "platform/platform.h"

namespace scrivo {
namespace {
// The one list of the macOS tools: the permission panes, the keystroke sender, the sounds, the start
// at login, the platform id and the update installer call these.
constexpr std::array<const char*, 10> kMacosTools{"open",   "osascript", "swift", "afplay",  "ioreg",
                                                  "launchctl", "hdiutil", "ditto", "pkgutil", "xattr"};

ProcessResult refused(const QString& program) {
  ProcessResult result;
  result.startError = QStringLiteral("macOS tool not available on this system: ") + program;
  return result;
}

bool refusedHere(const QString& program) {
#ifdef Q_OS_MACOS
  Q_UNUSED(program);
  return false;
#else
  return isMacosOnlyTool(program);
#endif
}

// Whether the program could be executed is known as soon as the child has tried; waiting for it
// here takes no time, while QCoro's start() would wait its whole 30 s for a missing tool.
bool startProgram(QProcess& process, const QString& program, const QStringList& arguments) {
  process.setProgram(program);
  process.setArguments(arguments);
  process.start();
  return process.waitForStarted();
}

ProcessResult collect(QProcess& process, bool finished) {
  ProcessResult result;
  if (process.error() == QProcess::FailedToStart) {
    result.startError = process.errorString();
    return result;
  }
  result.started = true;
  if (!finished) {
    result.timedOut = true;
    process.kill();
    process.waitForFinished(1000);
  }
  result.crashed = process.exitStatus() == QProcess::CrashExit;
  result.exitCode = process.exitCode();
  result.standardOutput = process.readAllStandardOutput();
  result.standardError = process.readAllStandardError();
  return result;
}
}  // namespace

bool isMacosOnlyTool(const QString& program) {
  const QString name = program.section(QLatin1Char('/'), -1);
  return std::any_of(kMacosTools.begin(), kMacosTools.end(), [&](const char* tool) { return name == QLatin1String(tool); });
}

ProcessResult QtProcessRunner::runSync(const QString& program, const QStringList& arguments, int timeoutMs) {
  if (refusedHere(program)) return refused(program);
  QProcess process;
  if (!startProgram(process, program, arguments)) return collect(process, false);
  const bool finished = process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs);
  return collect(process, finished);
}

QCoro::Task<ProcessResult> QtProcessRunner::run(const QString& program, const QStringList& arguments,
                                                int timeoutMs) {
  if (refusedHere(program)) co_return refused(program);
  QProcess process;
  if (!startProgram(process, program, arguments)) co_return collect(process, false);
  auto coProcess = qCoro(process);
  const auto limit = timeoutMs < 0 ? std::chrono::milliseconds(-1) : std::chrono::milliseconds(timeoutMs);
  const bool finished = co_await coProcess.waitForFinished(limit);
  co_return collect(process, finished);
}

bool QtProcessRunner::hasMacosSystem() const {
#ifdef Q_OS_MACOS
  return true;
#else
  return false;
#endif
}

bool hostHasMacosSystem() { return Platform::has<ProcessRunner>() && Platform::get<ProcessRunner>().hasMacosSystem(); }

bool QtProcessRunner::startDetached(const QString& program, const QStringList& arguments) {
  if (refusedHere(program)) return false;
  return QProcess::startDetached(program, arguments);
}

}  // namespace scrivo
