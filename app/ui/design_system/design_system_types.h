#pragma once
// Registers the design system's C++ side with QML, under the module "Scrivo.DesignSystem":
// the singletons Theme (the active theme) and WindowActions (the title bar's window steps), the
// AppTheme and MessageBars types and the TitleBarStatusDot values.
#include <QObject>
#include <QPointer>

#include "services/tray_service.h"

namespace scrivo {

class ThemeController;

namespace TitleBarStatusDot {
Q_NAMESPACE
enum Value { Active, Warning, Error, Idle };
Q_ENUM_NS(Value)
}  // namespace TitleBarStatusDot

// The window steps of the title bar. Every step ignores failures of the window.
class WindowActions : public QObject {
  Q_OBJECT
 public:
  // `tray`: where closing hides the window to, when it is set up; nothing for a program without one.
  explicit WindowActions(TrayService* tray = nullptr, QObject* parent = nullptr);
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

// Both objects must outlive every engine that loads the design system.
void registerDesignSystemQmlTypes(ThemeController* theme, WindowActions* windowActions);

}  // namespace scrivo
