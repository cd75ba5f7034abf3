#pragma once
// The automatic-paste block of the settings hub: the switch (the keystroke sender's setting), the
// state of the two permissions and the enable dialog, whose own status changes only when the user
// asks for the permission prompts. On Linux it shows what the desktop session needs instead: nothing
// on X11; on Wayland whether the desktop offers and grants the hotkeys, the keystrokes and the
// clipboard, and the user's next step. There the switch turns on without the dialog: its consent is
// the desktop's own dialog.
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "platform/change_listeners.h"
#include "platform/means_access.h"
#include "utils/macos_permission_helper.h"

namespace scrivo {

class KeystrokeSender;
class LocalizationBridge;
class MessageBars;

class MacOSAutomaticPasteController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
  Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY statusChanged)
  Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY statusChanged)
  Q_PROPERTY(bool accessibilityGranted READ accessibilityGranted NOTIFY statusChanged)
  Q_PROPERTY(bool inputMonitoringGranted READ inputMonitoringGranted NOTIFY statusChanged)
  Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogChanged)
  Q_PROPERTY(bool dialogAccessibilityGranted READ dialogAccessibilityGranted NOTIFY dialogChanged)
  Q_PROPERTY(bool dialogInputMonitoringGranted READ dialogInputMonitoringGranted NOTIFY dialogChanged)
  Q_PROPERTY(bool dialogCanEnable READ dialogCanEnable NOTIFY dialogChanged)
  Q_PROPERTY(QStringList guideLines READ guideLines NOTIFY textsChanged)
  // "x11" or "wayland" on Linux; empty on macOS.
  Q_PROPERTY(QString session READ session CONSTANT)
  // Wayland: one row per means (name, state, ok, reason), and what the user does next.
  Q_PROPERTY(QVariantList meansRows READ meansRows NOTIFY statusChanged)
  Q_PROPERTY(QStringList nextSteps READ nextSteps NOTIFY statusChanged)
  Q_PROPERTY(bool canAskKeystrokes READ canAskKeystrokes NOTIFY statusChanged)

 public:
  explicit MacOSAutomaticPasteController(QObject* parent = nullptr);

  void setServices(KeystrokeSender* keystrokes, MessageBars* bars, LocalizationBridge* l10n);

  bool enabled() const;
  bool isRefreshing() const { return isRefreshing_; }
  bool hasStatus() const { return permissionStatus_.has_value(); }
  bool accessibilityGranted() const { return permissionStatus_ && permissionStatus_->accessibilityGranted; }
  bool inputMonitoringGranted() const { return permissionStatus_ && permissionStatus_->inputMonitoringGranted; }
  bool dialogOpen() const { return dialogOpen_; }
  bool dialogAccessibilityGranted() const { return dialogStatus_.accessibilityGranted; }
  bool dialogInputMonitoringGranted() const { return dialogStatus_.inputMonitoringGranted; }
  bool dialogCanEnable() const { return dialogStatus_.allGranted(); }
  QStringList guideLines() const;
  QString session() const;
  QVariantList meansRows() const;
  QStringList nextSteps() const;
  bool canAskKeystrokes() const;

  // The block was inserted: the first refresh.
  Q_INVOKABLE void start();
  Q_INVOKABLE void refresh();
  // The switch changed to `value`.
  Q_INVOKABLE void toggle(bool value);
  // The enable dialog closed: true by "Enable automatic paste", false by "Not now" or outside.
  Q_INVOKABLE void enableDialogClosed(bool accepted);
  // "Show permission prompts" in the block (then a refresh) or in the dialog (then its own status).
  Q_INVOKABLE void requestPermissions();
  Q_INVOKABLE void requestPermissionsInDialog();
  Q_INVOKABLE void openAccessibility();
  Q_INVOKABLE void openInputMonitoring();
  // Wayland: asks the desktop for the keystrokes now (its dialog), then refreshes.
  Q_INVOKABLE void askKeystrokes();

  // The steps, awaitable for tests.
  QCoro::Task<> refreshPermissions();
  QCoro::Task<> onToggle(bool value);
  QCoro::Task<> continueAfterDialog(bool accepted);

 Q_SIGNALS:
  void enabledChanged();
  void statusChanged();
  void dialogChanged();
  void textsChanged();

 private:
  QCoro::Task<> finishEnable();
  QCoro::Task<> showPrompts();
  QCoro::Task<> refreshDialog();
  void showNotReadyHint();
  QString message(const char* key) const;
  // Wayland: reads the means from the plug-ins and follows their changes until the next refresh.
  void readMeans();

  QPointer<KeystrokeSender> keystrokes_;
  QPointer<MessageBars> bars_;
  QPointer<LocalizationBridge> l10n_;
  std::optional<MacOSDesktopPermissionStatus> permissionStatus_;
  // The session's means at the last refresh.
  struct Means {
    MeansAccess hotkeys, keystrokes, clipboard;
  };
  Means means_;
  // The desktop answers on its own time (the shortcuts bound after the start, a consent given or
  // revoked): the rows follow without a refresh.
  ChangeListeners::Handle hotkeysListening_, keystrokesListening_;
  bool isRefreshing_ = true;
  bool dialogOpen_ = false;
  MacOSDesktopPermissionStatus dialogStatus_;
};

}  // namespace scrivo
