#include "wayland_clipboard.h"

#include <QCoroSignal>
#include <QProcess>
#include <memory>

#include "platform/clock.h"
#include "utils/debug_log.h"
#include "utils/errors.h"

namespace scrivo::linux_platform {
namespace {
const QString kWlCopy = QStringLiteral("/usr/bin/wl-copy");
const QString kWlPaste = QStringLiteral("/usr/bin/wl-paste");
const QString kWaylandInfo = QStringLiteral("/usr/bin/wayland-info");
// KWin keeps wl-paste waiting for ever while the clipboard is empty: a short limit reads as empty.
constexpr int kListLimitMs = 1000;
constexpr int kReadLimitMs = 3000;
constexpr int kToolLimitMs = 3000;
// Naming a text type makes wl-copy offer the other text names with it; editors ask for different ones.
const QString kWrittenType = QStringLiteral("text/plain;charset=utf-8");

struct ToolResult {
  bool finished = false;  // false: it could not start, or it ran past its limit and was ended
  int exitCode = -1;
  QByteArray output;
};

QCoro::Task<ToolResult> runTool(QProcessEnvironment environment, QString program, QStringList arguments, int limitMs) {
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(environment);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start(program, arguments);
  if (!process->waitForStarted(kToolLimitMs)) co_return ToolResult{};
  bool timedOut = false;
  const auto limit = clock().singleShot(limitMs, [&timedOut, target = process.get()] {
    timedOut = true;
    target->kill();
  });
  if (process->state() != QProcess::NotRunning) co_await qCoro(process.get(), &QProcess::finished);
  ToolResult result;
  result.finished = !timedOut && process->exitStatus() == QProcess::NormalExit;
  result.exitCode = process->exitCode();
  result.output = process->readAllStandardOutput();
  co_return result;
}
}  // namespace

WaylandClipboard::WaylandClipboard(QProcessEnvironment environment) : environment_(std::move(environment)) {}

MeansAccess WaylandClipboard::access() const {
  if (access_) return *access_;
  QProcess info;
  info.setProcessEnvironment(environment_);
  info.setStandardInputFile(QProcess::nullDevice());
  info.start(kWaylandInfo, {});
  if (!info.waitForFinished(kToolLimitMs) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0) {
    info.kill();
    info.waitForFinished(kToolLimitMs);
    access_ = MeansAccess{MeansAccess::State::Missing, QStringLiteral("The Wayland compositor's interfaces could not be listed")};
    return *access_;
  }
  const QByteArray globals = info.readAllStandardOutput();
  if (globals.contains("'zwlr_data_control_manager_v1'") || globals.contains("'ext_data_control_manager_v1'"))
    access_ = MeansAccess{MeansAccess::State::NothingToGrant, {}};
  else
    access_ = MeansAccess{MeansAccess::State::Missing, QStringLiteral("The desktop does not let programs in the background use the clipboard")};
  return *access_;
}

QString WaylandClipboard::preferredTextType(const QStringList& offered) {
  for (const char* type : {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "STRING", "TEXT"})
    if (offered.contains(QLatin1String(type))) return QString::fromLatin1(type);
  return {};
}

QCoro::Task<std::optional<QString>> WaylandClipboard::readText() {
  const MeansAccess available = access();
  if (!available.usable()) throw Exception(available.reason);
  QCoro::Task<ToolResult> listing = runTool(environment_, kWlPaste, {QStringLiteral("--list-types")}, kListLimitMs);
  const ToolResult types = co_await std::move(listing);
  // "Nothing is copied" ends it with an error; KWin lets it wait instead.
  if (!types.finished || types.exitCode != 0) co_return std::nullopt;
  const QString type = preferredTextType(QString::fromUtf8(types.output).split(u'\n', Qt::SkipEmptyParts));
  if (type.isEmpty()) co_return std::nullopt;
  QCoro::Task<ToolResult> reading =
      runTool(environment_, kWlPaste, {QStringLiteral("--no-newline"), QStringLiteral("--type"), type}, kReadLimitMs);
  const ToolResult text = co_await std::move(reading);
  if (!text.finished || text.exitCode != 0) throw Exception(QStringLiteral("The clipboard's owner did not hand over its text"));
  co_return QString::fromUtf8(text.output);
}

void WaylandClipboard::writeText(const QString& text) {
  const MeansAccess available = access();
  if (!available.usable()) {
    debugLog(QStringLiteral("Clipboard not written: ") + available.reason);
    return;
  }
  // The text goes through the standard input: arguments are readable by every user of the machine.
  // wl-copy's first process returns once the selection is set, leaving a process of its own to serve it.
  QProcess copy;
  copy.setProcessEnvironment(environment_);
  copy.setStandardOutputFile(QProcess::nullDevice());
  copy.setStandardErrorFile(QProcess::nullDevice());
  copy.start(kWlCopy, {QStringLiteral("--type"), kWrittenType});
  if (!copy.waitForStarted(kToolLimitMs)) {
    debugLog(QStringLiteral("Clipboard not written: wl-copy did not start"));
    return;
  }
  copy.write(text.toUtf8());
  copy.closeWriteChannel();
  if (!copy.waitForFinished(kToolLimitMs) || copy.exitCode() != 0) {
    copy.kill();
    copy.waitForFinished(kToolLimitMs);
    debugLog(QStringLiteral("Clipboard not written: wl-copy failed"));
  }
}

}  // namespace scrivo::linux_platform
