#pragma once
// The theme page: the card of the current mode and the short spinner of its opening.
#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "platform/clock.h"
#include "services/theme_service.h"

namespace scrivo {

class ThemeSettingsController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(scrivo::ThemeService* theme READ theme WRITE setTheme NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
  Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY changed)

 public:
  static constexpr qint64 kSpinnerMs = 100;

  explicit ThemeSettingsController(QObject* parent = nullptr);

  void classBegin() override {}
  // Its view made it: the load.
  void componentComplete() override;
  ~ThemeSettingsController() override;
  ThemeService* theme() const { return theme_; }
  void setTheme(ThemeService* theme);

  bool isLoading() const { return isLoading_; }
  // "System", "Light" or "Dark": the card of the current mode.
  QString selectedLabel() const;

  // The 100 ms spinner of the page's insertion.
  Q_INVOKABLE void load();
  // A tap on the card with `label`; the selected card changes nothing.
  Q_INVOKABLE void choose(const QString& label);

 Q_SIGNALS:
  void changed();
  void servicesChanged();

 private:
  QPointer<ThemeService> theme_;
  bool isLoading_ = false;
  std::unique_ptr<Timer> spinner_;
};

}  // namespace scrivo
