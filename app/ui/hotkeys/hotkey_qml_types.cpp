#include "ui/hotkeys/hotkey_qml_types.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include "services/backend_ai_service.h"
#include "ui/hotkeys/custom_hotkey_page_controller.h"
#include "ui/hotkeys/hotkey_editor_controller.h"
#include "ui/hotkeys/key_combo_recorder.h"

namespace scrivo {

void registerHotkeyQmlTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  const char* uri = "Scrivo.Hotkeys";
  qmlRegisterType<CustomHotkeyPageController>(uri, 1, 0, "CustomHotkeyPageController");
  qmlRegisterType<HotkeyEditorController>(uri, 1, 0, "HotkeyEditorController");
  qmlRegisterType<KeyComboRecorder>(uri, 1, 0, "KeyComboRecorder");
  qmlRegisterUncreatableType<BackendAIService>(uri, 1, 0, "BackendAIService", QStringLiteral("The service comes from the session"));
}

}  // namespace scrivo

namespace {
// The views import the types before anything else could register them.
void registerAtStart() { scrivo::registerHotkeyQmlTypes(); }
Q_COREAPP_STARTUP_FUNCTION(registerAtStart)
}  // namespace
