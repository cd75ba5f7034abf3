#include "services/keystroke_sender.h"

#include <QPointer>

#include "platform/app_info.h"
#include "platform/asset_audio_player.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/desktop_session.h"
#include "platform/keystroke_poster.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/process_runner.h"
#include "services/sound_service.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/trace.h"
#include "utils/errors.h"
#include "utils/macos_activation_channel.h"
#include "utils/macos_permission_helper.h"

namespace scrivo {
namespace {
// A Wayland desktop answers once the program has opened its keyboard and its shortcuts are bound,
// after the refreshes of the start: a "no" read before that is no refusal (rewriting the stored
// choice then turned automatic paste off at every start). There only the user changes the choice,
// and the flag follows the status as the paste reads it.
bool desktopAnswersLate() { return linuxDesktopSession() == DesktopSession::Kind::Wayland; }

constexpr const char* kSwift = "/usr/bin/swift";
constexpr const char* kOsascript = "/usr/bin/osascript";
constexpr const char* kAfplay = "/usr/bin/afplay";
constexpr const char* kFrontmostScript =
    "import Cocoa\n"
    "let app = NSWorkspace.shared.frontmostApplication\n"
    "print(\"\\(app?.processIdentifier ?? -1)|\\(app?.bundleIdentifier ?? \"\")\")\n";

// The fixed waits of copy and paste. The target application and the clipboard's owner work at their
// own pace; each wait gives one of them time to finish a step before the next one relies on it.
constexpr qint64 kSnapshotReadIntervalMs = 30;     // between reads of a clipboard that is still blank
constexpr qint64 kClipboardWriteBackMs = 40;       // lets the clipboard take back the user's own text
constexpr qint64 kAfterActivationMs = 180;         // the activated window takes the keyboard focus
constexpr qint64 kActivationToCopyMs = 280;        // the target is ready for the copy keystroke
constexpr qint64 kCopyPollIntervalMs = 75;         // between reads while the copied text arrives
constexpr int kCopyPolls = 30;                     // 2.25 s in all for the copy to arrive
constexpr int kSnapshotReads = 5;
constexpr qint64 kClipboardReadBackMs = 150;       // the answer is served before it is read back
constexpr qint64 kActivationToPasteMs = 220;       // the target is ready for the paste keystroke
constexpr qint64 kPasteToRestoreMs = 300;          // the target has read the answer before the clipboard changes
constexpr qint64 kBeepMs = 500;                    // the beep plays to its end

struct TargetMemory {
  KeystrokeSender::Target current;
  KeystrokeSender::Target lastKnown;
};

TargetMemory& targets() {
  static TargetMemory memory;
  return memory;
}

bool isMarker(const QString& text) {
  return text.startsWith(QStringLiteral("__SCRIVO_COPY_MARKER__")) && text.endsWith(QStringLiteral("__"));
}

// Neither blank nor a marker: text worth keeping or using.
bool isUsable(const std::optional<QString>& text) {
  return text && !text->trimmed().isEmpty() && !isMarker(*text);
}

bool isOwnApplication(const QString& bundleId) {
  if (bundleId.isEmpty()) return false;
  return bundleId == u"ai.scrivo" || bundleId.toLower().contains(QStringLiteral("scrivo"));
}

QString describeTarget(const std::optional<int>& pid, const std::optional<QString>& bundleId) {
  return QStringLiteral("pid=%1 bundleId=%2")
      .arg(pid ? QString::number(*pid) : QStringLiteral("null"), bundleId.value_or(QStringLiteral("null")));
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

void writeClipboard(const QString& text) { Platform::get<Clipboard>().writeText(text); }

ProcessRunner& processRunner() { return Platform::get<ProcessRunner>(); }

// Runs an AppleScript statement; true when osascript ended with exit code 0. Not tried without macOS.
QCoro::Task<bool> runAppleScript(QString statement, QString failureLog, bool logErrorOutput) {
  if (!hostHasMacosSystem()) co_return false;
  const QStringList arguments{QStringLiteral("-e"), statement};
  const ProcessResult result = co_await processRunner().run(QString::fromLatin1(kOsascript), arguments);
  if (!result.started) {
    debugLog(failureLog + result.startError);
    co_return false;
  }
  if (result.exitCode == 0 && !result.crashed) co_return true;
  if (logErrorOutput) debugLog(failureLog + QString::fromLocal8Bit(result.standardError).trimmed());
  co_return false;
}
}  // namespace

KeystrokeSender::KeystrokeSender(QObject* parent) : QObject(parent) {
  if (Platform::has<AssetAudioPlayerFactory>()) player_ = Platform::get<AssetAudioPlayerFactory>().create();
}

KeystrokeSender::~KeystrokeSender() = default;

KeystrokeSender::Target KeystrokeSender::currentTarget() { return targets().current; }
KeystrokeSender::Target KeystrokeSender::lastKnownTarget() { return targets().lastKnown; }

#ifdef SCRIVO_TEST_SEAMS
void KeystrokeSender::resetTargetsForTesting() { targets() = TargetMemory{}; }
#endif

void KeystrokeSender::clearMacOSFrontmostApplication() { targets().current = Target{}; }

void KeystrokeSender::restoreLastKnownTarget() {
  auto& memory = targets();
  if (!memory.lastKnown.pid || *memory.lastKnown.pid <= 0) return;
  memory.current = memory.lastKnown;
  debugLog(QStringLiteral("macOS: using last known target app ") + describeTarget(memory.current.pid, memory.current.bundleId));
}

void KeystrokeSender::applyCapturedApplication(int pid, const QString& bundleId) {
  if (isOwnApplication(bundleId)) {
    debugLog(QStringLiteral("macOS: frontmost app is Scrivo; using last known target if any"));
    restoreLastKnownTarget();
    return;
  }
  if (pid > 0) {
    const std::optional<QString> bundle = bundleId.isEmpty() ? std::nullopt : std::optional<QString>(bundleId);
    targets().current = Target{pid, bundle};
    targets().lastKnown = Target{pid, bundle};
  }
  debugLog(QStringLiteral("Captured macOS frontmost app pid=%1 bundleId=%2")
               .arg(QString::number(pid), bundleId.isEmpty() ? QStringLiteral("unknown") : bundleId));
}

// A failed capture leaves the current target as it is instead of putting back the last known
// application: that one may no longer be in front, and copying from or pasting into it would hit
// the wrong program. Before copy and paste the channel is asked, and only when it cannot tell does
// the last known application stand in.
void KeystrokeSender::captureMacOSFrontmostApplication() {
  if (!hostHasMacosSystem()) {
    runDetached(captureThroughChannel(), QStringLiteral("Failed to capture macOS frontmost app"));
    return;
  }
  try {
    const ProcessResult result =
        processRunner().runSync(QString::fromLatin1(kSwift), {QStringLiteral("-e"), QString::fromLatin1(kFrontmostScript)});
    if (!result.started) throw Exception(result.startError);
    if (result.exitCode != 0 || result.crashed) {
      debugLog(QStringLiteral("macOS: swift frontmost capture failed: ") + QString::fromLocal8Bit(result.standardError).trimmed());
      return;
    }
    const QStringList parts = QString::fromLocal8Bit(result.standardOutput).trimmed().split(QLatin1Char('|'));
    bool isNumber = false;
    const int pid = parts.value(0).toInt(&isNumber);
    const QString bundleId = parts.size() > 1 ? parts.at(1).trimmed() : QString();
    if (!isNumber || pid <= 0) return;
    applyCapturedApplication(pid, bundleId);
  } catch (...) {
    debugLog(QStringLiteral("Failed to capture macOS frontmost app: ") + currentError());
  }
}

// The runner's answer (the active X11 window); no answer keeps the current target.
QCoro::Task<> KeystrokeSender::captureThroughChannel() {
  const auto captured = co_await macosCaptureFrontmostApplication();
  if (captured) applyCapturedApplication(captured->pid, captured->bundleId);
}

QCoro::Task<> KeystrokeSender::ensureTargetKnown() {
  const auto& current = targets().current;
  if (current.pid && *current.pid >= 1) co_return;
  const auto captured = co_await macosCaptureFrontmostApplication();
  if (!captured) {
    restoreLastKnownTarget();
    co_return;
  }
  applyCapturedApplication(captured->pid, captured->bundleId);
}

QCoro::Task<bool> KeystrokeSender::focusMacOSFrontmostApp() {
  auto known = [] {
    const auto& current = targets().current;
    return (current.pid && *current.pid > 0) || current.bundleId;
  };
  if (!known()) {
    if (hostHasMacosSystem())
      captureMacOSFrontmostApplication();
    else
      co_await captureThroughChannel();
  }
  if (!known()) co_return false;
  const Target target = targets().current;
  const int pid = target.pid && *target.pid > 0 ? *target.pid : 0;
  bool activated = co_await macosActivateApplication(pid, target.bundleId);
  if (!activated && pid > 0) {
    // Named first: GCC 12 mishandles temporaries inside a co_await expression.
    const QString statement =
        QStringLiteral("tell application \"System Events\" to set frontmost of (first application process whose unix id is %1) to true")
            .arg(pid);
    const QString failureLog = QStringLiteral("macOS AppleScript focus fallback failed: ");
    activated = co_await runAppleScript(statement, failureLog, false);
  }
  if (activated) {
    co_await delay(kAfterActivationMs);
    debugLog(QStringLiteral("Restored macOS frontmost app for synthetic input (") + describeTarget(target.pid, target.bundleId) + u')');
  } else {
    debugLog(QStringLiteral("Failed to restore macOS frontmost app (") + describeTarget(target.pid, target.bundleId) + u')');
  }
  co_return activated;
}

QCoro::Task<bool> KeystrokeSender::postKeystroke(Keystroke keystroke) {
  const bool copy = keystroke == Keystroke::Copy;
  auto post = [copy](std::optional<int> pid) { return copy ? macosPostCopy(pid) : macosPostPaste(pid); };
  const bool toTarget = co_await post(targets().current.pid);
  if (toTarget) co_return true;
  // The fallback sender: the system-wide event tap, then an AppleScript keystroke.
  const bool toEventTap = co_await post(std::nullopt);
  if (toEventTap) co_return true;
  const QString statement = QStringLiteral("tell application \"System Events\" to keystroke \"%1\" using {command down}")
                                .arg(copy ? QStringLiteral("c") : QStringLiteral("v"));
  const QString failureLog = QStringLiteral("macOS AppleScript failed: ");
  const bool byScript = co_await runAppleScript(statement, failureLog, true);
  co_return byScript;
}

QCoro::Task<std::optional<QString>> KeystrokeSender::getCurrentClipboardText() {
  try {
    std::optional<QString> text = co_await Platform::get<Clipboard>().readText();
    traceMark("clipboard read");
    co_return text;
  } catch (...) {
    debugLog(QStringLiteral("Failed to get clipboard text: ") + currentError());
    co_return std::nullopt;
  }
}

void KeystrokeSender::setClipboardText(const QString& text) { writeClipboard(text); }

QCoro::Task<std::optional<QString>> KeystrokeSender::readClipboardTextReliably() {
  QPointer<KeystrokeSender> self(this);
  for (int attempt = 0; attempt < kSnapshotReads; ++attempt) {
    if (attempt > 0) co_await delay(kSnapshotReadIntervalMs);
    if (!self) co_return std::nullopt;
    const auto text = co_await getCurrentClipboardText();
    if (isUsable(text)) co_return text;
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<KeystrokeSender::HotkeyInput>> KeystrokeSender::resolveHotkeyInputText() {
  QPointer<KeystrokeSender> self(this);
  const auto snapshot = co_await readClipboardTextReliably();
  if (snapshot && !snapshot->isEmpty())
    debugLog(QStringLiteral("Preserved clipboard snapshot: %1 characters").arg(snapshot->size()));
  if (!self) co_return std::nullopt;
  const auto copied = co_await copySelection(snapshot);
  if (isUsable(copied)) co_return HotkeyInput{false, *copied};
  if (isUsable(snapshot)) {
    writeClipboard(*snapshot);
    co_await delay(kClipboardWriteBackMs);
    debugLog(QStringLiteral("Using preserved clipboard text (no active selection): %1 characters").arg(snapshot->size()));
    co_return HotkeyInput{true, *snapshot};
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> KeystrokeSender::copySelection(std::optional<QString> snapshot) {
  std::optional<QString> copied;
  try {
    copied = co_await copySelectionImpl(snapshot);
  } catch (...) {
    debugLog(QStringLiteral("Copy selection failed: ") + currentError());
    copied.reset();
  }
  if (copied) co_return copied;
  if (snapshot && !snapshot->trimmed().isEmpty()) {
    writeClipboard(*snapshot);
    co_await delay(kClipboardWriteBackMs);
    debugLog(QStringLiteral("Restored preserved clipboard (%1 chars)").arg(snapshot->size()));
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> KeystrokeSender::copySelectionImpl(std::optional<QString> snapshot) {
  QPointer<KeystrokeSender> self(this);
  try {
    const MacOSDesktopPermissionStatus status = co_await MacOSPermissionHelper::getDesktopPermissionStatus();
    if (!status.accessibilityGranted) {
      debugLog(QStringLiteral("macOS: Accessibility not trusted; cannot copy selection."));
      co_return std::nullopt;
    }
    co_await ensureTargetKnown();
    if (!self) co_return std::nullopt;
    co_await focusMacOSFrontmostApp();
    co_await delay(kActivationToCopyMs);
    if (!self) co_return std::nullopt;
    // One co_await per statement: GCC 12 mishandles temporaries of a co_await inside ?:.
    std::optional<QString> baseline = snapshot;
    if (!baseline) {
      std::optional<QString> current = co_await getCurrentClipboardText();
      baseline = current;
    }
    if (!self) co_return std::nullopt;
    const bool posted = co_await postKeystroke(Keystroke::Copy);
    traceMark("copy keystroke posted");
    if (!posted) {
      debugLog(QStringLiteral("macOS: copy command failed (native + AppleScript)"));
      co_return std::nullopt;
    }
    std::optional<QString> copied;
    for (int poll = 0; poll < kCopyPolls && !copied; ++poll) {
      co_await delay(kCopyPollIntervalMs);
      if (!self) co_return std::nullopt;
      const auto text = co_await getCurrentClipboardText();
      if (text && !text->isEmpty() && (!baseline || *text != *baseline)) copied = text;
    }
    if (copied)
      debugLog(QStringLiteral("macOS selection copy OK: len=%1").arg(copied->size()));
    else
      debugLog(QStringLiteral("macOS: no selected text copied."));
    co_return copied;
  } catch (...) {
    debugLog(QStringLiteral("Copy selection impl failed: ") + currentError());
    co_return std::nullopt;
  }
}

QCoro::Task<bool> KeystrokeSender::pasteReplacement(QString text) {
  QPointer<KeystrokeSender> self(this);
  // On Wayland an answer left on the clipboard may never reach the native window the user pastes
  // into: such an answer is shown in this program's window instead.
  const bool wayland = linuxDesktopSession() == DesktopSession::Kind::Wayland;
  try {
    const std::optional<QString> previous = co_await getCurrentClipboardText();
    writeClipboard(text);
    co_await delay(kClipboardReadBackMs);
    if (!self) co_return false;
    const std::optional<QString> readBack = co_await getCurrentClipboardText();
    if (!self) co_return false;
    if (!readBack || *readBack != text) {
      debugLog(QStringLiteral("Clipboard verification failed - text not properly set"));
      if (wayland) Q_EMIT answerNotPasted(text, Unpasted::ClipboardRefused, {});
      co_return false;
    }
    debugLog(QStringLiteral("Clipboard verification successful - AI response is in clipboard"));
    // Where this program's clipboard does not reach the window that pastes, the paste would put back
    // what was there before: no keystroke at all then.
    const MeansAccess clipboardReach = Platform::get<Clipboard>().access();
    if (!clipboardReach.usable()) {
      debugLog(QStringLiteral("Automatic paste skipped: the clipboard does not reach other programs here (") +
               clipboardReach.reason + (wayland ? QStringLiteral("). Result shown in the window.")
                                                : QStringLiteral("). Result stays in clipboard.")));
      clearMacOSFrontmostApplication();
      if (wayland) Q_EMIT answerNotPasted(text, Unpasted::ClipboardUnreachable, clipboardReach.reason);
      co_return false;
    }
    const MacOSDesktopPermissionStatus status = co_await MacOSPermissionHelper::getDesktopPermissionStatus();
    if (!self) co_return false;
    if (wayland) {
      co_await refreshMacOSAutomaticPasteIfNeeded();
      if (!self) co_return false;
    }
    const bool enabled = macOSAutomaticPasteEnabled_;
    bool refusedAtPost = false;
    if (enabled && status.accessibilityGranted) {
      co_await ensureTargetKnown();
      const bool focused = co_await focusMacOSFrontmostApp();
      if (!focused)
        debugLog(QStringLiteral("macOS: could not restore target app focus; attempting paste anyway"));
      co_await delay(kActivationToPasteMs);
      if (!self) co_return false;
      const bool posted = co_await postKeystroke(Keystroke::Paste);
      traceMark("paste keystroke posted");
      if (!self) co_return false;
      if (posted) {
        co_await delay(kPasteToRestoreMs);
        writeClipboard(previous.value_or(QString()));
        clearMacOSFrontmostApplication();
        co_return true;
      }
      refusedAtPost = true;
    }
    debugLog(QStringLiteral("macOS: automatic paste not enabled (%1) or permissions missing (accessibility=%2, "
                            "inputMonitoring=%3). Result stays in clipboard.")
                 .arg(boolText(enabled), boolText(status.accessibilityGranted), boolText(status.inputMonitoringGranted)));
    clearMacOSFrontmostApplication();
    if (wayland) {
      // The clipboard reaches the other windows here: only keystrokes the desktop will not post leave
      // the user without the answer (automatic paste turned off, or consent not asked yet, does not).
      const MeansAccess keystrokes = Platform::has<KeystrokePoster>() ? Platform::get<KeystrokePoster>().access()
                                                                      : MeansAccess{MeansAccess::State::Missing, {}};
      if (keystrokes.state == MeansAccess::State::Missing)
        Q_EMIT answerNotPasted(text, Unpasted::NoKeystrokes, keystrokes.reason);
      else if (refusedAtPost || keystrokes.state == MeansAccess::State::Refused)
        Q_EMIT answerNotPasted(text, Unpasted::KeystrokesRefused, keystrokes.reason);
    }
    co_return false;
  } catch (...) {
    debugLog(QStringLiteral("Paste replacement failed: ") + currentError());
    co_return false;
  }
}

void KeystrokeSender::setFlag(bool enabled) {
  if (macOSAutomaticPasteEnabled_ == enabled) return;
  macOSAutomaticPasteEnabled_ = enabled;
  Q_EMIT macOSAutomaticPasteEnabledChanged();
}

QCoro::Task<> KeystrokeSender::init() {
  QPointer<KeystrokeSender> self(this);
  const QString key = QString::fromLatin1(kAutomaticPastePreference);
  const std::optional<bool> stored = preferences().getBool(key);
  const MacOSDesktopPermissionStatus status = co_await MacOSPermissionHelper::getDesktopPermissionStatus();
  if (!self) co_return;
  const bool granted = status.allGranted();
  if (!stored) {
    macOSAutomaticPasteEnabled_ = granted;
    if (granted) preferences().setBool(key, true);
  } else {
    macOSAutomaticPasteEnabled_ = *stored && granted;
    if (*stored && !granted && !desktopAnswersLate()) preferences().setBool(key, false);
  }
  Q_EMIT macOSAutomaticPasteEnabledChanged();
  debugLog(QStringLiteral("macOS executable: ") + appInfo().executablePath());
  co_await refreshMacOSAutomaticPasteIfNeeded();
}

QCoro::Task<> KeystrokeSender::refreshMacOSAutomaticPasteIfNeeded() {
  QPointer<KeystrokeSender> self(this);
  const MacOSDesktopPermissionStatus status = co_await MacOSPermissionHelper::getDesktopPermissionStatus();
  if (!self) co_return;
  const QString key = QString::fromLatin1(kAutomaticPastePreference);
  const bool granted = status.allGranted();
  const bool stored = preferences().getBool(key).value_or(false);
  const bool enabled = granted && stored;
  if (!granted && stored && !desktopAnswersLate()) preferences().setBool(key, false);
  if (enabled == macOSAutomaticPasteEnabled_) co_return;
  setFlag(enabled);
  debugLog(QStringLiteral("macOS: automatic paste state synced (enabled=%1, granted=%2, stored=%3, missing=[%4])")
               .arg(boolText(enabled), boolText(granted), boolText(stored),
                    status.missingPermissionIds().join(QStringLiteral(", "))));
}

QCoro::Task<bool> KeystrokeSender::setMacOSAutomaticPasteEnabled(bool enabled) {
  QPointer<KeystrokeSender> self(this);
  const QString key = QString::fromLatin1(kAutomaticPastePreference);
  if (!enabled) {
    preferences().setBool(key, false);
    setFlag(false);
    co_return true;
  }
  MacOSDesktopPermissionStatus status = co_await MacOSPermissionHelper::ensureDesktopPermissions();
  if (!status.allGranted()) status = co_await MacOSPermissionHelper::getDesktopPermissionStatus();
  if (!self) co_return false;
  if (!status.allGranted()) {
    preferences().setBool(key, false);
    setFlag(false);
    co_await MacOSPermissionHelper::openSettingsForMissingPermissions(status);
    co_return false;
  }
  preferences().setBool(key, true);
  setFlag(true);
  co_return true;
}

QCoro::Task<> KeystrokeSender::playCompletionBeep() {
  QPointer<KeystrokeSender> self(this);
  bool failed = false;
  try {
    if (!player_) throw StateError(QStringLiteral("No audio player available"));
    player_->stop();
    // The bundled beep (the one the completion sound plays too).
    co_await player_->play(SoundService::kCompletionAsset);
    co_await delay(kBeepMs);
    if (self && player_) player_->stop();
  } catch (...) {
    debugLog(QStringLiteral("Completion beep failed: ") + currentError());
    failed = true;
  }
  if (!failed || !hostHasMacosSystem()) co_return;
  try {
    const QStringList arguments{QStringLiteral("/System/Library/Sounds/Glass.aiff")};
    const ProcessResult result = co_await processRunner().run(QString::fromLatin1(kAfplay), arguments);
    if (!result.started) debugLog(QStringLiteral("macOS beep fallback failed: ") + result.startError);
  } catch (...) {
    debugLog(QStringLiteral("macOS beep fallback failed: ") + currentError());
  }
}

}  // namespace scrivo
