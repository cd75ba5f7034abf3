// scrivo: the runner. Creates the application and its window engine, registers the Linux
// implementations of the platform interfaces, and hands over to the application library.
#include <QApplication>
#include <QProcessEnvironment>
#include <algorithm>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <QCoroTask>
#include <QDBusConnection>

#include "atspi_guard.h"
#include "dbus_application.h"
#include "desktop_command_hotkeys.h"
#include "portal_global_shortcuts.h"
#include "portal_remote_desktop_keyboard.h"
#include "wayland_clipboard.h"
#include "main_backend/global_hotkey_manager.h"
#include "platform/desktop_session.h"
#include "platform/keystroke_poster.h"
#include "session_detection.h"
#include "wayland_activation_channel.h"
#include "desktop_url_opener.h"
#include "linux_app_info.h"
#include "quit_on_signals.h"
#include "qt_file_chooser.h"
#include "linux_secure_storage.h"
#include "linux_url_scheme_source.h"
#include "plugin_audio_players.h"
#include "platform/url_scheme_source.h"
#include "portal_system_appearance.h"
#include "qt_system_tray.h"
#include "qt_window_control.h"
#include "x11_activation_channel.h"
#include "ui/shell/entry_point.h"
#include "platform/audio_player.h"
#include "platform/clock.h"
#include "platform/file_chooser.h"
#include "qt_clipboard.h"
#include "x11_global_hotkeys.h"
#include "x11_keyboard_layout.h"
#include "platform/asset_audio_player.h"
#include "platform/clipboard.h"
#include "platform/global_hotkeys.h"
#include "platform/method_channel.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/process_runner.h"
#include "platform/secure_storage.h"
#include "platform/system_appearance.h"
#include "platform/system_tray.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"
#include "services/desktop_single_instance.h"
#include "utils/debug_log.h"
#include "utils/freed_memory.h"
#include "utils/trace.h"

using namespace scrivo;

namespace {
constexpr int kQuitStorageLimitMs = 2000;

// A desktop shortcut runs its command when its keys go down, while the user still holds them: the
// copy waits this long so that the window sees Ctrl+C, not the shortcut's modifiers with it.
constexpr qint64 kCommandReleaseMs = 300;

// The plug-ins that differ between the sessions: on Wayland the X11 ones would connect to XWayland and
// report success while a native window gets none of their keys.
void registerSessionPlugins(DesktopSession::Kind session) {
  Platform::provide<DesktopSession>(std::make_shared<DesktopSession>(DesktopSession{session}));
  const auto x11Channel = std::make_shared<linux_platform::X11ActivationChannel>();
  if (session == DesktopSession::Kind::X11) {
    Platform::provide<Clipboard>(std::make_shared<linux_platform::QtClipboard>());
    Platform::provide<GlobalHotkeys>(std::make_shared<linux_platform::X11GlobalHotkeys>());
    Platform::provide<MethodChannel>(x11Channel);
    return;
  }
  const QDBusConnection bus = QDBusConnection::sessionBus();
  // The desktop's portal binds the keys where it offers GlobalShortcuts; elsewhere the user binds
  // each action's command.
  auto keyboard = std::make_shared<linux_platform::PortalRemoteDesktopKeyboard>(bus, Platform::get<Preferences>());
  if (QCoro::waitFor(linux_platform::PortalGlobalShortcuts::isOffered(bus))) {
    auto shortcuts = std::make_shared<linux_platform::PortalGlobalShortcuts>(bus);
    keyboard->setReleaseWait([shortcuts = std::weak_ptr(shortcuts)]() -> QCoro::Task<> {
      if (auto alive = shortcuts.lock()) co_await alive->waitUntilReleased();
    });
    Platform::provide<GlobalHotkeys>(shortcuts);
  } else {
    keyboard->setReleaseWait([]() -> QCoro::Task<> { co_await delay(kCommandReleaseMs); });
    Platform::provide<GlobalHotkeys>(
        std::make_shared<linux_platform::DesktopCommandHotkeys>(linux_platform::DBusApplication::busName()));
  }
  Platform::provide<KeystrokePoster>(keyboard);
  // Data-control reads and writes the clipboard without the focus. Without it (GNOME) the clipboard
  // is read through XWayland, which Mutter bridges, but nothing says that a write reaches the native
  // window that pastes: the road then does not paste.
  auto dataControl = std::make_shared<linux_platform::WaylandClipboard>();
  if (dataControl->access().usable())
    Platform::provide<Clipboard>(dataControl);
  else
    Platform::provide<Clipboard>(std::make_shared<linux_platform::QtClipboard>(dataControl->access()));
  Platform::provide<MethodChannel>(std::make_shared<linux_platform::WaylandActivationChannel>(
      keyboard, [] { return GlobalHotkeyManager::hotkeyAccess(); }, x11Channel));
}

void registerPlugins(DesktopSession::Kind session) {
  Platform::provide<Clock>(std::make_shared<SystemClock>());
  const auto processRunner = std::make_shared<QtProcessRunner>();
  Platform::provide<ProcessRunner>(processRunner);
  Platform::provide<Preferences>(std::make_shared<SettingsPreferences>());
  Platform::provide<AppInfo>(std::make_shared<linux_platform::LinuxAppInfo>());
  Platform::provide<PlatformUuid>(std::make_shared<linux_platform::MachineIdUuid>());
  const auto sound = linux_platform::soundPlugin();
  Platform::provide<AudioPlayerFactory>(std::make_shared<linux_platform::PluginAudioPlayerFactory>(sound));
  Platform::provide<FileChooser>(std::make_shared<linux_platform::QtFileChooser>());
  // The window runs on X11 (XWayland in a Wayland session): the layout is read there.
  Platform::provide<KeyboardLayout>(std::make_shared<linux_platform::X11KeyboardLayout>());
  Platform::provide<AssetAudioPlayerFactory>(std::make_shared<linux_platform::PluginAssetAudioPlayerFactory>(sound));
  Platform::provide<WindowControl>(std::make_shared<linux_platform::QtWindowControl>());
  Platform::provide<SystemAppearance>(std::make_shared<linux_platform::PortalSystemAppearance>());
  Platform::provide<SystemTray>(std::make_shared<linux_platform::QtSystemTray>());
  Platform::provide<SecureStorage>(std::make_shared<linux_platform::SecretServiceStorage>());
  Platform::provide<UrlOpener>(std::make_shared<linux_platform::DesktopUrlOpener>(processRunner));
  Platform::provide<UrlSchemeSource>(std::make_shared<linux_platform::LinuxUrlSchemeSource>(QCoreApplication::arguments().mid(1)));
  registerSessionPlugins(session);
}

// A tray application: the main window stays out of the taskbar and the pager, set again whenever the
// program becomes active in case something changed it.
void keepOutOfTaskbar() {
  const auto windows = QGuiApplication::topLevelWindows();
  if (std::none_of(windows.begin(), windows.end(), [](QWindow* w) { return qobject_cast<QQuickWindow*>(w); })) return;
  try {
    windowControl().setSkipTaskbar(true);
  } catch (...) {
    // No main window (yet): the next activation sets it.
  }
}
}  // namespace

int main(int argc, char** argv) {
  traceMark("process start");
  linux_platform::LinuxUrlSchemeSource::hideLinksInArguments(argc, argv);
  limitHeapArenas();
  // The scene graph's texture atlas: the screens' images fill a quarter of the default 1024 x 1024
  // (4 MB, resident for the whole run); a larger image gets a texture of its own.
  if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
    qputenv("QSG_ATLAS_WIDTH", "512");
    qputenv("QSG_ATLAS_HEIGHT", "512");
  }
  const DesktopSession::Kind session = linux_platform::detectSession(QProcessEnvironment::systemEnvironment());
  linux_platform::chooseQtPlatform(session);
  QApplication app(argc, argv);
  traceMark("application created");
  // A link goes to the running program (started by the bus when none runs) and this process ends, so
  // its launcher (xdg-open's shell holds the link too) ends with it.
  const QString link = DesktopSingleInstance::lineToSendToPrimary(QCoreApplication::arguments().mid(1));
  if (link.startsWith(QLatin1String("scrivo://")) && linux_platform::DBusApplication::handOver(link)) return 0;
  QApplication::setApplicationName(QStringLiteral("Scrivo"));
  QApplication::setOrganizationName(QStringLiteral("Scrivo"));
  QApplication::setQuitOnLastWindowClosed(false);
  QQuickStyle::setStyle(QStringLiteral("Material"));
  linux_platform::quitOnTerminationSignals();
  linux_platform::guardAccessibilityBus();

  registerPlugins(session);
  traceMark("platform ready");

  int result = 0;
  {
    // The views end before the platform: a page's controller gives the window back its close button
    // as it goes.
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject*, const QUrl&) { keepOutOfTaskbar(); });
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app, [](Qt::ApplicationState state) {
      if (state == Qt::ApplicationActive) keepOutOfTaskbar();
    });
    // Links that the desktop hands over D-Bus go the way of a second launch's line.
    auto* dbusApplication = new linux_platform::DBusApplication(
        [](const QString& line) {
          if (DesktopSingleInstance::onSecondaryInstanceMessage) DesktopSingleInstance::onSecondaryInstanceMessage(line);
        },
        [](const QString& action) { return GlobalHotkeyManager::activateAction(action); }, &app);
    DesktopSingleInstance::onPrimary = [dbusApplication] { dbusApplication->registerOnSessionBus(); };
    const int exitCode = startApplication(engine, QCoreApplication::arguments());
    if (exitCode >= 0) return exitCode;
    result = QApplication::exec();
    // A quit (tray, SIGTERM at log-out) lets the keychain writes in flight finish, within a limit.
    if (!waitForStorageOperations(kQuitStorageLimitMs)) debugLog(QStringLiteral("Quit with keychain writes unfinished"));
  }
  Platform::clear();
  return result;
}
