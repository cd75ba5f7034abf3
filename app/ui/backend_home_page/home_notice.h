#pragma once

// The backend's notice on the home page: fetched after the first frame and on each return to the page,
// shown once per version until the user closes it. The view reads it as `controller.notice`.
#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace scrivo {

class BackendHomePageController;
class Completion;

class HomeNotice : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The home page's controller owns its notice")
  // "title" and "parts" (each a map: "kind" "html" with "html", or "video" with "src" and "poster");
  // empty while no notice shows.
  Q_PROPERTY(QVariantMap notification READ notification NOTIFY notificationChanged)

 public:
  // `page` owns the notice; its services and whether it still shows decide each step.
  explicit HomeNotice(BackendHomePageController& page);

  QVariantMap notification() const { return notification_; }
  bool checkingNotifications() const { return checking_; }

  // After the next frame, unless a check runs.
  void checkForNotificationsOnStart();
  // The page ends: a notice still open closes, and is shown again at the next start.
  void end();

  Q_INVOKABLE void closeNotification();
  Q_INVOKABLE bool handleNotificationLink(const QString& url);
  // An HTML part of the notification as the dialog shows it, its links in `linkColor`.
  Q_INVOKABLE static QString notificationHtml(const QString& html, const QColor& linkColor);

 Q_SIGNALS:
  void notificationChanged();

 private:
  QCoro::Task<> runNotificationCheck();

  BackendHomePageController& page_;
  bool checking_ = false;
  QVariantMap notification_;
  std::shared_ptr<Completion> closed_;
};

}  // namespace scrivo
