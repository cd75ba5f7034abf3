#pragma once
// The start-at-login page: the login item's state and the two tray choices. Its texts are fixed English.
#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "services/message_bars.h"

namespace scrivo {

class StartupSettingsController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars WRITE setMessageBars NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
  Q_PROPERTY(bool autoStartEnabled READ autoStartEnabled NOTIFY changed)
  Q_PROPERTY(bool minimizeToTray READ minimizeToTray WRITE setMinimizeToTray NOTIFY changed)
  Q_PROPERTY(bool startMinimized READ startMinimized WRITE setStartMinimized NOTIFY changed)

 public:
  explicit StartupSettingsController(QObject* parent = nullptr);

  void classBegin() override {}
  // Its view made it: the load.
  void componentComplete() override;
  MessageBars* messageBars() const { return bars_; }
  void setMessageBars(MessageBars* bars);

  bool isLoading() const { return isLoading_; }
  bool autoStartEnabled() const { return autoStartEnabled_; }
  // Kept by the page only: nothing is stored or applied.
  bool minimizeToTray() const { return minimizeToTray_; }
  bool startMinimized() const { return startMinimized_; }
  void setMinimizeToTray(bool value);
  void setStartMinimized(bool value);

  Q_INVOKABLE void load();
  Q_INVOKABLE void toggleAutoStart(bool value);

  QCoro::Task<> loadSettings();
  QCoro::Task<> changeAutoStart(bool value);

 Q_SIGNALS:
  void changed();
  void servicesChanged();

 private:
  QPointer<MessageBars> bars_;
  bool isLoading_ = false;
  bool autoStartEnabled_ = false;
  bool minimizeToTray_ = true;
  bool startMinimized_ = false;
};

}  // namespace scrivo
