#pragma once
// Where the global hotkey manager tells which hotkeys the system refused. The service container owns
// it; a screen that shows conflicts connects to `refused`, and the connection ends with the screen.
#include <QObject>
#include <QString>

namespace scrivo {

class HotkeyConflicts : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  void report(const QString& label) { Q_EMIT refused(label); }

 Q_SIGNALS:
  // The label of a built-in or custom hotkey the system refused.
  void refused(const QString& label);
};

}  // namespace scrivo
