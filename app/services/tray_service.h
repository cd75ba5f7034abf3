#pragma once
// The tray item: its icon, tooltip and menu in the user's language, telling single from double
// clicks, and what each menu item does.
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "l10n/app_localizations.h"
#include "platform/clock.h"
#include "platform/system_tray.h"

namespace scrivo {

// What the signed-in items run through the home screen while it is shown.
class HomePageActions {
 public:
  virtual ~HomePageActions() = default;
  // Completes when the request has ended; never raises. Sentiment: "positive", "negative" or nothing.
  virtual QCoro::Task<> triggerTransform(QString prompt, std::optional<QString> emailReplySentiment) = 0;
  virtual QCoro::Task<> openSettings() = 0;
  virtual QCoro::Task<> signOut() = 0;
};

class TrayService : public QObject, private SystemTrayListener {
  Q_OBJECT
  Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY changed)

 public:
  static const QString kIconAsset;
  static const QString kBackgroundToolTip;

  // The menu reads its texts from the message table of the context it is given.
  explicit TrayService(QObject* parent = nullptr);
  ~TrayService() override;

  // Raises when the tray could not be set up (after logging it).
  QCoro::Task<> initialize(QObject* context, bool isAuthenticated);
  QCoro::Task<> refreshMenu(QObject* context, bool isAuthenticated);
  QCoro::Task<> showFromTray();
  QCoro::Task<> hideToTray();
  QCoro::Task<> showTrayNotification();

  bool isInitialized() const { return listenerAttached; }
  bool isAuthenticated() const { return isAuthenticated_; }
  const QList<TrayMenuItem>& menu() const { return menu_; }

  // Written by the home screen after its first frame, cleared when it goes away.
  void setHomePage(HomePageActions* page) { homePage_ = page; }
  HomePageActions* homePage() const { return homePage_; }

  // How "Quit" ends the process; tests replace it.
  void setExitHandler(std::function<void(int)> handler) { exitHandler_ = std::move(handler); }
  // Ends the process the way "Quit" does.
  void exitProcess(int code) const { exitHandler_(code); }

 Q_SIGNALS:
  void changed();

 private:
  void onTrayIconMouseDown() override;
  void onTrayIconMouseUp() override {}
  void onTrayIconRightMouseDown() override;
  void onTrayIconRightMouseUp() override {}
  void onTrayIconDoubleClick() override;
  void onTrayMenuItemClick(const TrayMenuItem& item) override;

  void applyMenu();
  QList<TrayMenuItem> buildMenu(const AppLocalizations& messages);
  QCoro::Task<> handleMenuItem(QString key);
  QCoro::Task<> runAuthenticatedAction(QString key);
  void cancelClickTimer();

  bool listenerAttached = false;
  bool isAuthenticated_ = false;
  QPointer<QObject> context_;
  HomePageActions* homePage_ = nullptr;
  std::unique_ptr<Timer> clickTimer;
  QList<TrayMenuItem> menu_;
  int nextItemId_ = 1;
  std::function<void(int)> exitHandler_;
};

}  // namespace scrivo
