#pragma once
// The home page's update check and its prompts: every four hours and on each return to the page, the
// check; a store update as a dialog, then a banner, or a mandatory overlay; a direct download asked
// for, installed, and the process ended. The view reads it as `controller.updates`.
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "services/app_update_service.h"

namespace scrivo {

class BackendHomePageController;

class HomeUpdatePrompt : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The home page's controller owns its update prompt")
  Q_PROPERTY(bool storeBannerShown READ storeBannerShown NOTIFY changed)
  Q_PROPERTY(bool mandatoryOverlayShown READ mandatoryOverlayShown NOTIFY changed)
  Q_PROPERTY(QString pendingVersion READ pendingVersion NOTIFY changed)
  Q_PROPERTY(QVariant pendingNotes READ pendingNotes NOTIFY changed)

 public:
  static constexpr qint64 kUpdateTickMs = 14'400'000;
  static constexpr qint64 kMinUpdateSpacingMs = 10'000;
  static constexpr qint64 kExitAfterInstallMs = 600;

  // `page` owns the prompt; its dialogs, its services and whether it still shows decide each step.
  explicit HomeUpdatePrompt(BackendHomePageController& page);

  // The four-hourly check runs from `start` until `stop`.
  void start();
  void stop();

  bool storeBannerShown() const { return pending_ && !mandatory_; }
  bool mandatoryOverlayShown() const { return pending_ && mandatory_; }
  QString pendingVersion() const;
  QVariant pendingNotes() const;
  bool checkingForUpdates() const { return checking_; }

  // After the next frame, unless a check runs or the last one is under 10 s old.
  void checkForUpdatesOnStart();

  Q_INVOKABLE void bannerOpenStore();
  Q_INVOKABLE void bannerDismiss();
  Q_INVOKABLE void overlayOpenStore();

 Q_SIGNALS:
  void changed();

 private:
  QCoro::Task<> runUpdateCheck();
  QCoro::Task<> handleStoreUpdate(AppUpdateResult result);
  QCoro::Task<> handleDirectDownloadUpdate(AppUpdateResult result, std::shared_ptr<AppUpdateService> service);
  void openStoreUrl(const QString& url);
  std::unique_ptr<AppUpdateService> makeUpdateService() const;

  BackendHomePageController& page_;
  std::unique_ptr<Timer> timer_;
  bool checking_ = false;
  std::optional<qint64> lastCheckAt_;
  std::optional<AppUpdateResult> pending_;
  bool mandatory_ = false;
};

}  // namespace scrivo
