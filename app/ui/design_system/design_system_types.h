#pragma once
// The design system's C++ side of the QML module "Scrivo.DesignSystem": the singletons Theme (the
// active theme) and WindowActions (the title bar's window steps), the AppTheme type and the
// TitleBarStatusDot values.
#include <QObject>
#include <QtQml/qqml.h>

#include "config/app_theme.h"
#include "config/theme_controller.h"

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
  using QObject::QObject;
  Q_INVOKABLE void startMove();
  Q_INVOKABLE void minimize();
  // Restores a maximised window, else maximises it.
  Q_INVOKABLE void toggleMaximize();
  // Close without a handler of the screen: hides the window to the tray (the tray's "Show" brings
  // it back); without a tray it only hides it.
  Q_INVOKABLE void closeWindow();
};

// Lets `engine` find the program's QML modules ("Scrivo", "Scrivo.DesignSystem"); every engine that
// loads a view calls it.
void prepareQmlEngine(QQmlEngine& engine);

// The theme that engines made from now on show as `Theme`; it must outlive them.
void setDesignSystemTheme(ThemeController* theme);

// `Theme`: the window's theme controller, owned by C++.
struct ThemeSingleton {
  Q_GADGET
  QML_FOREIGN(scrivo::ThemeController)
  QML_NAMED_ELEMENT(Theme)
  QML_SINGLETON
 public:
  static ThemeController* create(QQmlEngine* engine, QJSEngine* scriptEngine);
};

struct AppThemeType {
  Q_GADGET
  QML_FOREIGN(scrivo::AppTheme)
  QML_NAMED_ELEMENT(AppTheme)
  QML_UNCREATABLE("Themes come from Theme.current")
};

}  // namespace scrivo
