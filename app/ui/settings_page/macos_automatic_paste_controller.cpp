#include "ui/settings_page/macos_automatic_paste_controller.h"

#include "l10n/localization_bridge.h"
#include "main_backend/global_hotkey_manager.h"
#include "platform/clipboard.h"
#include "platform/desktop_session.h"
#include "platform/global_hotkeys.h"
#include "platform/keystroke_poster.h"
#include "platform/platform.h"
#include "services/keystroke_sender.h"
#include "services/message_bars.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"

namespace scrivo {
namespace {
[[maybe_unused]] const QString kNoSystemSettings = QStringLiteral("System Settings is not available on this platform");

bool asksConsent(const MeansAccess& access) {
  return access.state == MeansAccess::State::NotAsked || access.state == MeansAccess::State::Refused;
}
}  // namespace

MacOSAutomaticPasteController::MacOSAutomaticPasteController(QObject* parent) : QObject(parent) {}

void MacOSAutomaticPasteController::setServices(KeystrokeSender* keystrokes, MessageBars* bars,
                                             LocalizationBridge* l10n) {
  // The hub hands its services over again whenever one of them changes.
  if (keystrokes_ && keystrokes_ != keystrokes) disconnect(keystrokes_, nullptr, this, nullptr);
  if (l10n_ && l10n_ != l10n) disconnect(l10n_, nullptr, this, nullptr);
  keystrokes_ = keystrokes;
  bars_ = bars;
  l10n_ = l10n;
  if (keystrokes_)
    connect(keystrokes_, &KeystrokeSender::macOSAutomaticPasteEnabledChanged, this,
            &MacOSAutomaticPasteController::enabledChanged, Qt::UniqueConnection);
  if (l10n_)
    connect(l10n_, &LocalizationBridge::languageChanged, this, &MacOSAutomaticPasteController::textsChanged,
            Qt::UniqueConnection);
  Q_EMIT enabledChanged();
  Q_EMIT textsChanged();
}

QString MacOSAutomaticPasteController::message(const char* key) const {
  return l10n_ ? l10n_->text(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

bool MacOSAutomaticPasteController::enabled() const { return keystrokes_ && keystrokes_->macOSAutomaticPasteEnabled(); }

QStringList MacOSAutomaticPasteController::guideLines() const {
  return {message("macOSAutomaticPasteGuideIntro"), message("macOSAutomaticPasteGuideStep1"), message("macOSAutomaticPasteGuideStep2"),
          message("macOSAutomaticPasteGuideStep3"), message("macOSAutomaticPasteGuideStep4")};
}

QString MacOSAutomaticPasteController::session() const {
  const auto kind = linuxDesktopSession();
  if (!kind) return {};
  return *kind == DesktopSession::Kind::Wayland ? QStringLiteral("wayland") : QStringLiteral("x11");
}

QVariantList MacOSAutomaticPasteController::meansRows() const {
  if (linuxDesktopSession() != DesktopSession::Kind::Wayland || !permissionStatus_) return {};
  const auto row = [this](const char* name, const MeansAccess& access) {
    static const char* const kStates[] = {"linuxAutomaticPasteStateReady", "macOSAutomaticPasteStatusGranted",
                                          "linuxAutomaticPasteStateNotAsked", "linuxAutomaticPasteStateRefused",
                                          "linuxAutomaticPasteStateMissing"};
    return QVariantMap{{QStringLiteral("name"), message(name)},
                       {QStringLiteral("state"), message(kStates[int(access.state)])},
                       {QStringLiteral("ok"), access.state == MeansAccess::State::NothingToGrant ||
                                                  access.state == MeansAccess::State::Granted},
                       {QStringLiteral("reason"), access.reason}};
  };
  return {row("linuxAutomaticPasteHotkeys", means_.hotkeys), row("linuxAutomaticPasteKeystrokes", means_.keystrokes),
          row("linuxAutomaticPasteClipboard", means_.clipboard)};
}

QStringList MacOSAutomaticPasteController::nextSteps() const {
  if (linuxDesktopSession() != DesktopSession::Kind::Wayland || !permissionStatus_) return {};
  QStringList steps;
  if (means_.hotkeys.state == MeansAccess::State::Missing) steps.append(message("linuxAutomaticPasteNextCommandRoad"));
  switch (means_.keystrokes.state) {
    case MeansAccess::State::NotAsked:
      steps.append(message("linuxAutomaticPasteNextAskKeyboard"));
      break;
    case MeansAccess::State::Refused:
      steps.append(message("linuxAutomaticPasteNextRefused"));
      break;
    case MeansAccess::State::Missing:
      steps.append(message("linuxAutomaticPasteNextNoKeystrokes"));
      break;
    default:
      break;
  }
  if (means_.clipboard.state == MeansAccess::State::Missing) steps.append(message("linuxAutomaticPasteNextNoClipboard"));
  return steps;
}

bool MacOSAutomaticPasteController::canAskKeystrokes() const {
  return linuxDesktopSession() == DesktopSession::Kind::Wayland && permissionStatus_ &&
         asksConsent(means_.keystrokes) && Platform::has<KeystrokePoster>();
}

void MacOSAutomaticPasteController::askKeystrokes() {
  runDetached(showPrompts(), QStringLiteral("Automatic paste: asking for the keystrokes failed"));
}

void MacOSAutomaticPasteController::start() { refresh(); }

void MacOSAutomaticPasteController::refresh() {
  runDetached(refreshPermissions(), QStringLiteral("Automatic paste: refresh failed"));
}

void MacOSAutomaticPasteController::toggle(bool value) {
  runDetached(onToggle(value), QStringLiteral("Automatic paste: toggle failed"));
}

void MacOSAutomaticPasteController::enableDialogClosed(bool accepted) {
  if (!dialogOpen_) return;
  dialogOpen_ = false;
  Q_EMIT dialogChanged();
  runDetached(continueAfterDialog(accepted), QStringLiteral("Automatic paste: enable failed"));
}

void MacOSAutomaticPasteController::requestPermissions() {
  runDetached(showPrompts(), QStringLiteral("Automatic paste: permission prompts failed"));
}

void MacOSAutomaticPasteController::requestPermissionsInDialog() {
  runDetached(refreshDialog(), QStringLiteral("Automatic paste: permission prompts failed"));
}

// A pane that cannot be opened is only logged; the block shows nothing. Elsewhere than macOS there is
// no System Settings, and /usr/bin/open is another program (xdg-open on Debian): nothing is started.
void MacOSAutomaticPasteController::openAccessibility() {
#if defined(Q_OS_MACOS)
  runDetached([]() -> QCoro::Task<> { co_await MacOSPermissionHelper::openAccessibilitySettings(); }(),
              QStringLiteral("Automatic paste: open settings failed"));
#else
  debugLog(QStringLiteral("macOS: Could not open Accessibility settings: ") + kNoSystemSettings);
#endif
}

void MacOSAutomaticPasteController::openInputMonitoring() {
#if defined(Q_OS_MACOS)
  runDetached([]() -> QCoro::Task<> { co_await MacOSPermissionHelper::openInputMonitoringSettings(); }(),
              QStringLiteral("Automatic paste: open settings failed"));
#else
  debugLog(QStringLiteral("macOS: Could not open Input Monitoring settings: ") + kNoSystemSettings);
#endif
}

QCoro::Task<> MacOSAutomaticPasteController::refreshPermissions() {
  QPointer<MacOSAutomaticPasteController> self(this);
  isRefreshing_ = true;
  Q_EMIT statusChanged();
  const MacOSDesktopPermissionStatus status = co_await MacOSPermissionHelper::getDesktopPermissionStatus();
  if (!self) co_return;
  permissionStatus_ = status;
  if (linuxDesktopSession() == DesktopSession::Kind::Wayland) {
    readMeans();
    const auto follow = [this] {
      if (isRefreshing_) return;  // the refresh's own reading follows
      readMeans();
      Q_EMIT statusChanged();
    };
    hotkeysListening_ = Platform::has<GlobalHotkeys>() ? Platform::get<GlobalHotkeys>().bindingChanges.listen(follow) : nullptr;
    keystrokesListening_ =
        Platform::has<KeystrokePoster>() ? Platform::get<KeystrokePoster>().accessChanges.listen(follow) : nullptr;
  }
  isRefreshing_ = false;
  Q_EMIT statusChanged();
  QPointer<KeystrokeSender> keystrokes = keystrokes_;
  if (!keystrokes) co_return;
  co_await keystrokes->refreshMacOSAutomaticPasteIfNeeded();
}

QCoro::Task<> MacOSAutomaticPasteController::onToggle(bool value) {
  QPointer<MacOSAutomaticPasteController> self(this);
  QPointer<KeystrokeSender> keystrokes = keystrokes_;
  if (!value) {
    if (keystrokes) {
      const bool stored = co_await keystrokes->setMacOSAutomaticPasteEnabled(false);
      Q_UNUSED(stored);
      if (!self) co_return;
    }
    co_await refreshPermissions();
    co_return;
  }
  // On Linux the desktop's own dialog, if any, is the consent: no dialog of ours first.
  if (linuxDesktopSession()) {
    co_await finishEnable();
    co_return;
  }
  const MacOSDesktopPermissionStatus status = co_await MacOSPermissionHelper::getDesktopPermissionStatus();
  if (!self) co_return;
  if (status.allGranted()) {
    co_await finishEnable();
    co_return;
  }
  // The dialog answers through enableDialogClosed.
  dialogStatus_ = status;
  dialogOpen_ = true;
  Q_EMIT dialogChanged();
  Q_EMIT enabledChanged();  // the switch shows the setting again, not the tap
}

QCoro::Task<> MacOSAutomaticPasteController::continueAfterDialog(bool accepted) {
  QPointer<MacOSAutomaticPasteController> self(this);
  if (!accepted) co_return;
  const MacOSDesktopPermissionStatus status = co_await MacOSPermissionHelper::getDesktopPermissionStatus();
  if (!self) co_return;
  if (!status.allGranted()) {
    showNotReadyHint();
    co_await refreshPermissions();
    co_return;
  }
  co_await finishEnable();
}

QCoro::Task<> MacOSAutomaticPasteController::finishEnable() {
  QPointer<MacOSAutomaticPasteController> self(this);
  QPointer<KeystrokeSender> keystrokes = keystrokes_;
  if (!keystrokes) co_return;
  const bool enabled = co_await keystrokes->setMacOSAutomaticPasteEnabled(true);
  if (!self) co_return;
  if (!enabled) showNotReadyHint();
  Q_EMIT enabledChanged();
  co_await refreshPermissions();
}

QCoro::Task<> MacOSAutomaticPasteController::showPrompts() {
  QPointer<MacOSAutomaticPasteController> self(this);
  const MacOSDesktopPermissionStatus asked = co_await MacOSPermissionHelper::ensureDesktopPermissions();
  Q_UNUSED(asked);
  if (!self) co_return;
  co_await refreshPermissions();
}

QCoro::Task<> MacOSAutomaticPasteController::refreshDialog() {
  QPointer<MacOSAutomaticPasteController> self(this);
  const MacOSDesktopPermissionStatus asked = co_await MacOSPermissionHelper::ensureDesktopPermissions();
  Q_UNUSED(asked);
  if (!self) co_return;
  const MacOSDesktopPermissionStatus status = co_await MacOSPermissionHelper::getDesktopPermissionStatus();
  if (!self || !dialogOpen_) co_return;
  dialogStatus_ = status;
  Q_EMIT dialogChanged();
}

void MacOSAutomaticPasteController::readMeans() {
  means_.hotkeys = GlobalHotkeyManager::hotkeyAccess();
  means_.keystrokes = Platform::has<KeystrokePoster>() ? Platform::get<KeystrokePoster>().access()
                                                       : MeansAccess{MeansAccess::State::Missing, {}};
  means_.clipboard = Platform::has<Clipboard>() ? Platform::get<Clipboard>().access() : MeansAccess{};
}

void MacOSAutomaticPasteController::showNotReadyHint() {
  if (bars_)
    bars_->post(message(linuxDesktopSession() ? "linuxAutomaticPasteNotReadyHint" : "macOSAutomaticPasteNotReadyHint"));
}

}  // namespace scrivo
