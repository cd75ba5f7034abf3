#pragma once
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "l10n/localization_bridge.h"
#include "services/theme_controller.h"
#include "main_backend/scrivo_app.h"
#include "ui/shell/shell_types.h"
#include "main_backend/startup.h"
#include "services/theme_controller.h"

class QQmlApplicationEngine;
class QQuickItem;

namespace scrivo {

// What the main window shows: the start-up error screen, or the application root that replaces it
// in place after a successful retry. It owns the window's theme and language, which follow the root's
// services once there is a root.
class AppHost : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The program makes the host")
  Q_PROPERTY(QString mode READ mode NOTIFY changed)
  Q_PROPERTY(scrivo::ScrivoApp* app READ app NOTIFY changed)
  Q_PROPERTY(scrivo::StartupErrorController* startupError READ startupError NOTIFY changed)

 public:
  explicit AppHost(QObject* parent = nullptr);
  ~AppHost() override;

  // "" until start-up has decided, then "app" or "startupError".
  QString mode() const { return mode_; }
  ScrivoApp* app() const { return app_.get(); }
  StartupErrorController* startupError() const { return startupError_.get(); }
  ThemeController& theme() { return theme_; }
  LocalizationBridge& localization() { return localization_; }

  // Starts the application root; with `showNow` false the window shows nothing of it (its
  // background alone) until showApp.
  void startApp(AppBootstrapData bootstrap, bool showNow = true);
  void showApp();
  void startError(QString errorMessage, bool isNetworkError, ThemeService::ThemeMode themeMode);

 Q_SIGNALS:
  void changed();

 private:
  QString mode_;
  ThemeController theme_;
  LocalizationBridge localization_;
  AppServices services_{nullptr};
  std::unique_ptr<ScrivoApp> app_;
  std::unique_ptr<StartupErrorController> startupError_;
};

// The views of the program: the QML modules "Scrivo" (the shell) and "Scrivo.DesignSystem".
inline const QString kMainWindowView = QStringLiteral("qrc:/Scrivo/shell/Main.qml");
inline const QString kShellView = QStringLiteral("qrc:/Scrivo/shell/ShellView.qml");

// The texts that `root` and the items below it show, in the order of the item tree: what a reader of
// the window sees (hidden items and their children left out).
QStringList visibleTextsOf(QQuickItem* root);

// The library's entry point, called by the runner once the Qt application exists and the platform
// plug-ins are registered. Starts the start-up sequence on the event loop and returns -1 (run the
// loop); a second launch ends the loop with exit code 0 once its line is handed over.
int startApplication(QQmlApplicationEngine& engine, const QStringList& arguments);

}  // namespace scrivo
