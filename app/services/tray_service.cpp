#include "services/tray_service.h"

#include <QCoreApplication>

#include "platform/platform.h"
#include "platform/window_control.h"
#include "services/quick_actions.h"
#include "utils/debug_log.h"
#include "utils/desktop_window_activation.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/keyboard_shortcut_helper.h"

namespace scrivo {
namespace {

SystemTray& tray() { return Platform::get<SystemTray>(); }

void popUpMenu() {
  try {
    tray().popUpContextMenu();
  } catch (...) {
    debugLog(QStringLiteral("Failed to open the tray menu: ") + currentError());
  }
}

QString withShortcut(const QString& label, const QString& shortcut) {
  return label + QStringLiteral(" (") + shortcut + QStringLiteral(")");
}

// The built-in action of a tray menu item, or nothing for the other items.
const QuickAction* quickActionOfTrayKey(const QString& key) {
  for (const QuickAction& action : quickActionPrompts())
    if (action.trayKey == key) return &action;
  return nullptr;
}

}  // namespace

const QString TrayService::kIconAsset = QStringLiteral("assets/appicons/tray_square_template.png");
const QString TrayService::kBackgroundToolTip =
    QStringLiteral("Scrivo: Application is running in the background. Right-click the tray icon to access features.");

TrayService::TrayService(QObject* parent)
    : QObject(parent), exitHandler_([](int code) { QCoreApplication::exit(code); }) {}

TrayService::~TrayService() {
  cancelClickTimer();
  if (listenerAttached && Platform::has<SystemTray>()) tray().removeListener(this);
}

QCoro::Task<> TrayService::initialize(QObject* context, bool isAuthenticated) {
  context_ = context;
  isAuthenticated_ = isAuthenticated;
  try {
    if (!listenerAttached) {
      tray().addListener(this);
      listenerAttached = true;
    }
    if (context_) tray().setIcon(kIconAsset, true);
    tray().setTitle(QString());
    applyMenu();
    debugLog(QStringLiteral("System tray initialized successfully"));
    Q_EMIT changed();
  } catch (...) {
    debugLog(QStringLiteral("Failed to initialize system tray: ") + currentError());
    throw;
  }
  co_return;
}

QCoro::Task<> TrayService::refreshMenu(QObject* context, bool isAuthenticated) {
  context_ = context;
  isAuthenticated_ = isAuthenticated;
  if (!listenerAttached) co_return;
  applyMenu();
}

void TrayService::applyMenu() {
  const AppLocalizations* messages = context_ ? AppLocalizations::of(context_) : nullptr;
  if (!messages) throw StateError(QStringLiteral("No message table for the tray's context"));
  tray().setIcon(kIconAsset, true);
  tray().setTitle(QString());
  tray().setToolTip(messages->appName() + QStringLiteral(" - ") + messages->appDescription());
  menu_ = buildMenu(*messages);
  tray().setContextMenu(menu_);
}

QList<TrayMenuItem> TrayService::buildMenu(const AppLocalizations& m) {
  QList<TrayMenuItem> items;
  auto item = [&](const QString& key, const QString& label) {
    items.append(TrayMenuItem{nextItemId_++, key, label, TrayMenuItem::Type::Normal, true});
  };
  auto separator = [&] { items.append(TrayMenuItem{nextItemId_++, {}, {}, TrayMenuItem::Type::Separator, false}); };

  item(QStringLiteral("show_window"), QStringLiteral("Show ") + m.appName());
  if (isAuthenticated_) {
    separator();
    for (const QuickAction& action : quickActionPrompts())
      item(action.trayKey, withShortcut((m.*action.trayLabel)(), KeyboardShortcutHelper::formatShortcut(action.hotkeyLabel)));
    separator();
    item(QStringLiteral("settings"), m.traySettings());
    item(QStringLiteral("signout"), m.traySignOut());
  }
  separator();
  item(QStringLiteral("quit"), m.trayQuit());
  return items;
}

void TrayService::cancelClickTimer() {
  if (clickTimer) clickTimer->cancel();
  clickTimer.reset();
}

void TrayService::onTrayIconMouseDown() {
  if (clickTimer && clickTimer->isActive()) {
    // The second press of a double click.
    cancelClickTimer();
    runDetached(showFromTray(), QStringLiteral("Failed to show from tray"));
    return;
  }
  QPointer<TrayService> self(this);
  clickTimer = clock().singleShot(500, [self] {
    if (!self) return;
    self->clickTimer.reset();  // the clock allows a callback to release its own handle
    popUpMenu();
  });
}

void TrayService::onTrayIconRightMouseDown() {
  cancelClickTimer();
  popUpMenu();
}

void TrayService::onTrayIconDoubleClick() {
  cancelClickTimer();
  runDetached(showFromTray(), QStringLiteral("Failed to show from tray"));
}

void TrayService::onTrayMenuItemClick(const TrayMenuItem& clicked) {
  for (const TrayMenuItem& item : menu_) {
    if (item.id == clicked.id) {
      runDetached(handleMenuItem(item.key), QStringLiteral("Tray menu item failed"));
      return;
    }
  }
}

QCoro::Task<> TrayService::handleMenuItem(QString key) {
  QPointer<TrayService> self(this);
  // After the next frame: the menu has closed by then.
  co_await delay(0);
  if (!self) co_return;
  if (key == QLatin1String("show_window")) {
    co_await showFromTray();
  } else if (key == QLatin1String("quit")) {
    exitHandler_(0);
  } else if (key == QLatin1String("settings") || key == QLatin1String("signout") || quickActionOfTrayKey(key)) {
    co_await runAuthenticatedAction(key);
  }
}

QCoro::Task<> TrayService::runAuthenticatedAction(QString key) {
  QPointer<TrayService> self(this);
  co_await showFromTray();
  if (!self || !isAuthenticated_ || !homePage_) co_return;
  HomePageActions* page = homePage_;
  if (const QuickAction* action = quickActionOfTrayKey(key)) {
    const QString prompt = action->prompt;
    const std::optional<QString> sentiment = action->emailReplySentiment;
    co_await page->triggerTransform(prompt, sentiment);
  } else if (key == QLatin1String("settings")) {
    co_await page->openSettings();
  } else if (key == QLatin1String("signout")) {
    co_await page->signOut();
  }
}

QCoro::Task<> TrayService::showFromTray() {
  QPointer<TrayService> self(this);
  try {
    co_await bringDesktopWindowToFront(QStringLiteral("tray-restore"));
    if (!self) co_return;
    Q_EMIT changed();
    debugLog(QStringLiteral("Application restored from system tray"));
  } catch (...) {
    debugLog(QStringLiteral("Failed to show from tray: ") + currentError());
    try {
      windowControl().show();
      windowControl().focus();
      if (self) Q_EMIT self->changed();
    } catch (...) {
      debugLog(QStringLiteral("Fallback show from tray failed: ") + currentError());
    }
  }
}

QCoro::Task<> TrayService::hideToTray() {
  if (!listenerAttached) {
    debugLog(QStringLiteral("Tray not initialized, cannot hide to tray"));
    co_return;
  }
  QPointer<TrayService> self(this);
  try {
    windowControl().setSkipTaskbar(true);
    windowControl().hide();
    Q_EMIT changed();
    debugLog(QStringLiteral("Application hidden to system tray"));
  } catch (...) {
    debugLog(QStringLiteral("Failed to hide to tray: ") + currentError());
    co_return;
  }
  co_await showTrayNotification();
}

QCoro::Task<> TrayService::showTrayNotification() {
  if (!listenerAttached) co_return;
  try {
    debugLog(QStringLiteral("Tray Notification: Scrivo - Application is running in the background. Right-click the tray icon to access features."));
    tray().setToolTip(kBackgroundToolTip);
  } catch (...) {
    debugLog(QStringLiteral("Failed to show tray notification: ") + currentError());
  }
  co_return;
}

}  // namespace scrivo
