#pragma once
#include <QObject>
#include <QStringList>
#include <memory>

#include "main_backend/scrivo_app.h"
#include "main_backend/startup.h"
#include "services/theme_controller.h"

class QQmlApplicationEngine;

namespace scrivo {

// What the main window shows: the start-up error screen, or the application root that replaces it
// in place after a successful retry.
class AppHost : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString mode READ mode NOTIFY changed)
  Q_PROPERTY(QObject* app READ appObject NOTIFY changed)
  Q_PROPERTY(QObject* startupError READ startupErrorObject NOTIFY changed)
  Q_PROPERTY(QObject* theme READ themeObject NOTIFY changed)

 public:
  explicit AppHost(QObject* parent = nullptr);
  ~AppHost() override;

  // "" until start-up has decided, then "app" or "startupError".
  QString mode() const { return mode_; }
  ScrivoApp* app() const { return app_.get(); }
  StartupErrorController* startupError() const { return startupError_.get(); }

  void startApp(AppBootstrapData bootstrap);
  void startError(QString errorMessage, bool isNetworkError, ThemeService::ThemeMode themeMode);

 Q_SIGNALS:
  void changed();

 private:
  QObject* appObject() const { return app_.get(); }
  QObject* startupErrorObject() const { return startupError_.get(); }
  QObject* themeObject() const;

  QString mode_;
  std::unique_ptr<ScrivoApp> app_;
  std::unique_ptr<StartupErrorController> startupError_;
  std::unique_ptr<ThemeController> errorTheme_;
};

// The library's entry point, called by the runner once the Qt application exists and the platform
// plug-ins are registered. Starts the start-up sequence on the event loop and returns -1 (run the
// loop); a second launch ends the loop with exit code 0 once its line is handed over.
int startApplication(QQmlApplicationEngine& engine, const QStringList& arguments);

}  // namespace scrivo
