#pragma once
// The state of the start-at-login, theme and e-mail reply style pages. Their texts are fixed English.
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "platform/clock.h"

namespace scrivo {

class EmailReplySettingsService;
class MessageBars;
class ThemeService;

class StartupSettingsController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
  Q_PROPERTY(bool autoStartEnabled READ autoStartEnabled NOTIFY changed)
  Q_PROPERTY(bool minimizeToTray READ minimizeToTray WRITE setMinimizeToTray NOTIFY changed)
  Q_PROPERTY(bool startMinimized READ startMinimized WRITE setStartMinimized NOTIFY changed)

 public:
  explicit StartupSettingsController(QObject* parent = nullptr);
  void setServices(MessageBars* bars) { bars_ = bars; }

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

 private:
  QPointer<MessageBars> bars_;
  bool isLoading_ = false;
  bool autoStartEnabled_ = false;
  bool minimizeToTray_ = true;
  bool startMinimized_ = false;
};

class ThemeSettingsController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
  Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY changed)

 public:
  static constexpr qint64 kSpinnerMs = 100;

  explicit ThemeSettingsController(QObject* parent = nullptr);
  ~ThemeSettingsController() override;
  void setServices(ThemeService* theme);

  bool isLoading() const { return isLoading_; }
  // "System", "Light" or "Dark": the card of the current mode.
  QString selectedLabel() const;

  // The 100 ms spinner of the page's insertion.
  Q_INVOKABLE void load();
  // A tap on the card with `label`; the selected card changes nothing.
  Q_INVOKABLE void choose(const QString& label);

 Q_SIGNALS:
  void changed();

 private:
  QPointer<ThemeService> theme_;
  bool isLoading_ = false;
  std::unique_ptr<Timer> spinner_;
};

class EmailReplySettingsController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY changed)
  Q_PROPERTY(bool styleFilled READ styleFilled NOTIFY changed)

 public:
  static inline const QString kSaved = QStringLiteral("Email reply style saved");
  static inline const QString kFailed = QStringLiteral("Failed to save email reply style");

  explicit EmailReplySettingsController(QObject* parent = nullptr);
  void setServices(EmailReplySettingsService* service, MessageBars* bars);

  const QString& style() const { return style_; }
  void setStyle(const QString& text);
  bool styleFilled() const { return styleFilled_; }

  // "Save Style": the text as typed (the service trims it).
  Q_INVOKABLE void save();
  QCoro::Task<> saveStyle(QString text);

 Q_SIGNALS:
  void changed();

 private:
  // Fills the field once, as soon as the service has loaded.
  void fillOnce();

  QPointer<EmailReplySettingsService> service_;
  QPointer<MessageBars> bars_;
  QString style_;
  bool styleFilled_ = false;
};

}  // namespace scrivo
