#pragma once
// The design system's C++ side of the QML module "Scrivo.DesignSystem": the singletons Theme (the
// active theme) and WindowActions (the title bar's window steps), the AppTheme and MessageBars types and
// the TitleBarStatusDot values.
#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

#include "config/app_theme.h"
#include "services/message_bars.h"
#include "services/theme_controller.h"
#include "services/tray_service.h"

class QQmlEngine;
class QJSEngine;

namespace scrivo {

namespace TitleBarStatusDot {
Q_NAMESPACE
QML_ELEMENT
enum Value { Active, Warning, Error, Idle };
Q_ENUM_NS(Value)
}  // namespace TitleBarStatusDot

// The window steps of the title bar. Every step ignores failures of the window.
class WindowActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  // `tray`: where closing hides the window to, when it is set up; nothing for a program without one.
  // No default for it: Qt 6.4 makes a singleton that can be made without arguments that way, and
  // would never call create().
  explicit WindowActions(TrayService* tray, QObject* parent = nullptr);
  // The engine's instance closes to the tray given to setDesignSystemTray.
  static WindowActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);
  Q_INVOKABLE void startMove();
  Q_INVOKABLE void minimize();
  // Restores a maximised window, else maximises it.
  Q_INVOKABLE void toggleMaximize();
  // Close without a handler of the screen: hides the window to the tray (the tray's "Show" brings
  // it back); without a tray it only hides it.
  Q_INVOKABLE void closeWindow();

 private:
  QPointer<TrayService> tray_;
};

// Lets `engine` find the program's QML modules ("Scrivo", "Scrivo.DesignSystem"), load network
// images over https alone and draw SoftGlow's images; every engine that loads a view calls it.
void prepareQmlEngine(QQmlEngine& engine);

// The theme that engines made from now on show as `Theme`; it must outlive them.
void setDesignSystemTheme(ThemeController* theme);
// The tray that the title bar's Close of engines made from now on hides the window to.
void setDesignSystemTray(TrayService* tray);

// `Theme`: the window's theme controller, owned by C++.
struct ThemeSingleton {
  Q_GADGET
  QML_FOREIGN(scrivo::ThemeController)
  QML_NAMED_ELEMENT(Theme)
  QML_SINGLETON
 public:
  static ThemeController* create(QQmlEngine* engine, QJSEngine* scriptEngine);
};

// The window's message bars, which MessageBarHost shows.
struct MessageBarsType {
  Q_GADGET
  QML_FOREIGN(scrivo::MessageBars)
  QML_NAMED_ELEMENT(MessageBars)
  QML_UNCREATABLE("The window's MessageBars come from the container")
};

struct AppThemeType {
  Q_GADGET
  QML_FOREIGN(scrivo::AppTheme)
  QML_NAMED_ELEMENT(AppTheme)
  QML_UNCREATABLE("Themes come from Theme.current")
};

}  // namespace scrivo
