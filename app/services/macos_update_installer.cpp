#include "services/macos_update_installer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/process_runner.h"
#include "utils/archive_safety.h"
#include "utils/debug_log.h"
#include "utils/errors.h"
#include "utils/macos_store_detector.h"

namespace scrivo {

using namespace Qt::StringLiterals;

namespace {

#ifdef SCRIVO_TEST_SEAMS
std::optional<MacosUpdateInstaller::Tools>& toolsOverride() {
  static std::optional<MacosUpdateInstaller::Tools> tools;
  return tools;
}
#endif

ProcessRunner& runner() { return Platform::get<ProcessRunner>(); }

QString stamp() { return QString::number(clock().nowMs()); }

QString errorOutput(const ProcessResult& result) { return QString::fromUtf8(result.standardError).trimmed(); }

QCoro::Task<ProcessResult> runTool(QString program, QStringList arguments) {
  ProcessResult result = co_await runner().run(program, arguments);
  if (!result.started) throw Exception(u"Could not start "_s + program + u": "_s + result.startError);
  co_return result;
}

void makeDirectory(const QString& path) {
  if (!QDir().mkpath(path)) throw Exception(u"Could not create directory "_s + path);
}

QString shellQuoted(QString text) {
  return QLatin1Char('\'') + text.replace(QLatin1Char('\''), u"'\\''"_s) + QLatin1Char('\'');
}

// The private directory of one install (mode 0700, unique name).
QString makeWorkRoot() {
  QTemporaryDir dir(appInfo().temporaryDirectory() + u"/scrivo_update_XXXXXX"_s);
  if (!dir.isValid()) throw Exception(u"Could not create a temporary directory: "_s + dir.errorString());
  dir.setAutoRemove(false);
  return dir.path();
}

}  // namespace

const MacosUpdateInstaller::Tools& MacosUpdateInstaller::tools() {
  static const Tools defaults;
#ifdef SCRIVO_TEST_SEAMS
  if (toolsOverride()) return *toolsOverride();
#endif
  return defaults;
}

#ifdef SCRIVO_TEST_SEAMS
void MacosUpdateInstaller::setToolsForTesting(std::optional<Tools> tools) { toolsOverride() = std::move(tools); }
#endif

QCoro::Task<> MacosUpdateInstaller::installAndRelaunch(QString file) {
  const Tools& tool = tools();
  if (MacosStoreDetector::isFromAppStore()) {
    if (!runner().startDetached(tool.open, {file})) throw Exception(u"Could not start "_s + tool.open);
    co_return;
  }

  const QString name = QFileInfo(file).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString ext = dot < 0 ? QString() : name.mid(dot).toLower();
  if (ext != QLatin1String(".zip") && ext != QLatin1String(".pkg") && ext != QLatin1String(".dmg"))
    throw Exception(u"Unsupported macOS update format: "_s + ext);

  const QString workRoot = makeWorkRoot();
  std::exception_ptr failure;
  try {
    QString payload;
    if (ext == QLatin1String(".zip")) payload = co_await extractAppFromZip(file, workRoot);
    else if (ext == QLatin1String(".pkg")) payload = co_await extractAppFromPkg(file, workRoot);
    else payload = co_await extractAppFromDmg(file, workRoot);
    co_await scheduleInstallAndRelaunch(payload, workRoot);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // Nothing was handed to the script: its work files go now. The installed bundle is untouched.
    QDir(workRoot).removeRecursively();
    std::rethrow_exception(failure);
  }
}

QCoro::Task<QString> MacosUpdateInstaller::extractAppFromZip(QString file, QString workRoot) {
  const QString dir = workRoot + u"/scrivo_update_"_s + stamp();
  if (QFileInfo::exists(dir)) QDir(dir).removeRecursively();
  makeDirectory(dir);
  checkZipEntriesStayInside(file);
  const QStringList arguments{u"-xk"_s, file, dir};
  const ProcessResult result = co_await runTool(tools().ditto, arguments);
  if (result.exitCode != 0) throw Exception(u"Failed to extract update archive: "_s + errorOutput(result));
  checkTreeStaysInside(dir);
  co_return findAppBundle(dir);
}

QCoro::Task<QString> MacosUpdateInstaller::extractAppFromPkg(QString file, QString workRoot) {
  const QString dir = workRoot + u"/scrivo_pkg_"_s + stamp();
  makeDirectory(dir);
  // pkgutil refuses a destination that exists: it expands into a new folder inside the work directory.
  const QStringList arguments{u"--expand-full"_s, file, dir + u"/expanded"_s};
  const ProcessResult result = co_await runTool(tools().pkgutil, arguments);
  if (result.exitCode != 0) throw Exception(u"Failed to expand update package: "_s + errorOutput(result));
  checkTreeStaysInside(dir);
  co_return findAppBundle(dir);
}

QCoro::Task<QString> MacosUpdateInstaller::extractAppFromDmg(QString file, QString workRoot) {
  const Tools& tool = tools();
  const QString mount = workRoot + u"/scrivo_dmg_"_s + stamp();
  makeDirectory(mount);
  const QStringList attach{u"attach"_s, u"-nobrowse"_s, u"-readonly"_s, u"-mountpoint"_s, mount, file};
  const ProcessResult attached = co_await runTool(tool.hdiutil, attach);
  if (attached.exitCode != 0) throw Exception(u"Failed to mount update disk image: "_s + errorOutput(attached));

  std::exception_ptr failure;
  QString copy;
  try {
    const QString bundle = findAppBundle(mount);
    const QString copyDir = workRoot + u"/scrivo_dmg_app_"_s + stamp();
    makeDirectory(copyDir);
    copy = copyDir + QLatin1Char('/') + QLatin1String(kBundleName);
    const QStringList copyArguments{bundle, copy};
    const ProcessResult copied = co_await runTool(tool.ditto, copyArguments);
    if (copied.exitCode != 0) throw Exception(u"Failed to copy app from disk image: "_s + errorOutput(copied));
    checkTreeStaysInside(copy);
  } catch (...) {
    failure = std::current_exception();
  }
  // The copy no longer needs the image; detach it whatever happened (its outcome does not matter).
  const QStringList detach{u"detach"_s, mount};
  co_await runner().run(tool.hdiutil, detach);
  if (failure) std::rethrow_exception(failure);
  co_return copy;
}

QString MacosUpdateInstaller::findAppBundle(const QString& directory) {
  const QFileInfo root(directory);
  if (root.fileName() == QLatin1String(kBundleName) && root.isDir() && !root.isSymLink()) return root.absoluteFilePath();
  // Depth first, in listing order; symbolic links are neither followed nor taken.
  QDirIterator it(directory, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    if (info.fileName() == QLatin1String(kBundleName) && info.isDir() && !info.isSymLink()) return info.absoluteFilePath();
  }
  throw Exception(u"No Scrivo.app bundle found in update file"_s);
}

QCoro::Task<> MacosUpdateInstaller::scheduleInstallAndRelaunch(QString payload, QString workRoot) {
  const Tools& tool = tools();
  const QString script = workRoot + u"/scrivo_apply_update_"_s + stamp() + u".sh"_s;
  QFile out(script);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(installScript().toUtf8()) < 0 || !out.flush())
    throw Exception(u"Could not write the install script: "_s + out.errorString());
  out.close();

  const QStringList chmodArguments{u"+x"_s, script};
  co_await runTool(tool.chmod, chmodArguments);

  const QString target = QLatin1String(kInstalledBundle);
  debugLog(u"MacosUpdateInstaller: scheduled replace of "_s + target + u" (payload="_s + payload +
           u")"_s);
  // Every path travels as an argument of its own; the script never splices one into a command.
  const QStringList arguments{script, QString::number(QCoreApplication::applicationPid()), payload, target, target};
  if (!runner().startDetached(tool.bash, arguments)) throw Exception(u"Could not start "_s + tool.bash);
}

QString MacosUpdateInstaller::swapScript() {
  const Tools& tool = tools();
  QString text = QStringLiteral(R"SCRIPT(set -euo pipefail
# Arguments: PAYLOAD TARGET. The new bundle is copied next to the target first; the old one is moved
# aside only once the copy is complete, removed only once the new one is in place, and put back when
# anything fails.
RM=@RM@
MV=@MV@
DITTO=@DITTO@
XATTR=@XATTR@
payload="$1"
target="$2"
staged="$target.new"
previous="$target.old"
case "$payload" in /*) ;; *) exit 1 ;; esac
case "$target" in /*) ;; *) exit 1 ;; esac
if [ ! -e "$target" ] && [ -d "$previous" ]; then
  "$MV" "$previous" "$target"
fi
"$RM" -rf "$staged" "$previous"
if ! "$DITTO" "$payload" "$staged"; then
  "$RM" -rf "$staged" || true
  exit 1
fi
"$XATTR" -cr "$staged" 2>/dev/null || true
if [ -e "$target" ] || [ -L "$target" ]; then
  if ! "$MV" "$target" "$previous"; then
    "$RM" -rf "$staged" || true
    exit 1
  fi
fi
if ! "$MV" "$staged" "$target"; then
  if [ -e "$previous" ]; then "$MV" "$previous" "$target" || true; fi
  "$RM" -rf "$staged" || true
  exit 1
fi
"$RM" -rf "$previous" || true
)SCRIPT");
  text.replace(u"@RM@"_s, shellQuoted(tool.rm));
  text.replace(u"@MV@"_s, shellQuoted(tool.mv));
  text.replace(u"@DITTO@"_s, shellQuoted(tool.ditto));
  text.replace(u"@XATTR@"_s, shellQuoted(tool.xattr));
  return text;
}

QString MacosUpdateInstaller::installScript() {
  const Tools& tool = tools();
  QString text = QStringLiteral(R"SCRIPT(#!/bin/bash
# Installs a downloaded Scrivo update once the running copy has ended, then opens it.
#   script PID PAYLOAD TARGET RELAUNCH     waits for PID, swaps TARGET for PAYLOAD, opens RELAUNCH
set -euo pipefail

RM=@RM@
OSASCRIPT=@OSASCRIPT@
OPEN=@OPEN@
SLEEP=@SLEEP@
BASH_BIN=@BASH@
# The swap travels as text: the privileged step runs no file that this user's programs could rewrite.
SWAP=@SWAP@

if [ "$#" -ne 4 ]; then
  echo "usage: $0 PID PAYLOAD TARGET RELAUNCH" >&2
  exit 2
fi
pid="$1"
payload="$2"
target="$3"
relaunch="$4"
case "$pid" in '' | *[!0-9]*) exit 2 ;; esac

work_dir="$(cd "$(dirname "$0")" && pwd -P)"
# The work directory of this update (the payload and this script) goes when the script ends.
cleanup() {
  case "${work_dir##*/}" in scrivo_update_*) "$RM" -rf "$work_dir" ;; esac
}
trap cleanup EXIT

while kill -0 "$pid" 2>/dev/null; do
  "$SLEEP" 0.3
done
"$SLEEP" 1

if ! "$BASH_BIN" -c "$SWAP" swap "$payload" "$target"; then
  # macOS asks for an administrator's password; the swap's text and the paths reach the privileged
  # shell only as arguments, quoted by AppleScript.
  "$OSASCRIPT" \
    -e 'on run argv' \
    -e 'do shell script (quoted form of (item 1 of argv)) & " -c " & (quoted form of (item 2 of argv)) & " swap " & (quoted form of (item 3 of argv)) & " " & (quoted form of (item 4 of argv)) with administrator privileges' \
    -e 'end run' \
    "$BASH_BIN" "$SWAP" "$payload" "$target"
fi

"$OPEN" "$relaunch"
)SCRIPT");
  text.replace(u"@RM@"_s, shellQuoted(tool.rm));
  text.replace(u"@OSASCRIPT@"_s, shellQuoted(tool.osascript));
  text.replace(u"@OPEN@"_s, shellQuoted(tool.open));
  text.replace(u"@SLEEP@"_s, shellQuoted(tool.sleep));
  text.replace(u"@BASH@"_s, shellQuoted(tool.bash));
  text.replace(u"@SWAP@"_s, shellQuoted(swapScript()));
  return text;
}

}  // namespace scrivo
