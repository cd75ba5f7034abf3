#pragma once
// The automatic-paste block of the settings hub: the switch (the keystroke sender's setting), the
// state of the two permissions and the enable dialog, whose own status changes only when the user
// asks for the permission prompts.
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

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

  QPointer<KeystrokeSender> keystrokes_;
  QPointer<MessageBars> bars_;
  QPointer<LocalizationBridge> l10n_;
  std::optional<MacOSDesktopPermissionStatus> permissionStatus_;
  bool isRefreshing_ = true;
  bool dialogOpen_ = false;
  MacOSDesktopPermissionStatus dialogStatus_;
};

}  // namespace scrivo
