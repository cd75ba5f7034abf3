#pragma once
// Fakes of the desktop facilities: clipboard, global hotkeys and the asset sound player.
#include <QList>
#include <QSet>
#include <functional>
#include <map>

#include "platform/asset_audio_player.h"
#include "platform/clipboard.h"
#include "platform/global_hotkeys.h"

namespace scrivo::test {

class FakeClipboard : public Clipboard {
 public:
  QCoro::Task<std::optional<QString>> readText() override;
  void writeText(const QString& text) override;

  // What another program put there; not counted as a write of this program.
  void setExternally(std::optional<QString> text) { text_ = std::move(text); }
  std::optional<QString> text() const { return text_; }
  const QStringList& writes() const { return writes_; }
  int reads() const { return reads_; }
  // While set, reading raises.
  void setFailingReads(bool failing) { failingReads_ = failing; }
  // Writes are dropped (a clipboard that refuses the text).
  void setIgnoringWrites(bool ignoring) { ignoringWrites_ = ignoring; }
  MeansAccess access() const override { return access_; }
  void setAccess(MeansAccess access) { access_ = std::move(access); }

 private:
  std::optional<QString> text_;
  QStringList writes_;
  int reads_ = 0;
  bool failingReads_ = false;
  bool ignoringWrites_ = false;
  MeansAccess access_;
};

class FakeGlobalHotkeys : public GlobalHotkeys {
 public:
  struct Registration {
    QString identifier;
    HotkeyCombination combination;
    HotkeyAction action;
    std::function<void()> onKeyDown;
  };

  HotkeyRegistrationResult registerHotkey(const QString& identifier, const HotkeyCombination& combination,
                                          const HotkeyAction& action, std::function<void()> onKeyDown) override;
  void unregisterHotkey(const QString& identifier) override;
  void unregisterAll() override;
  void suspend() override;
  QList<RefusedHotkey> resume() override;
  // Registered while active, unless a test set the action's binding as a desktop would.
  HotkeyBinding binding(const QString& identifier) const override;
  MeansAccess access() const override { return access_; }

  // The desktop binds (or refuses) every registration of this action name from now on; listeners hear of it.
  void setDesktopBinding(const QString& actionName, HotkeyBinding binding);
  // As the desktop's plug-ins do, a change of access is announced with the bindings' changes.
  void setAccess(MeansAccess access) {
    access_ = std::move(access);
    bindingChanges.notify();
  }

  // While suspended no press reaches a registration.
  bool isSuspended() const { return suspended_; }
  int suspendCalls() const { return suspendCalls_; }

  // Refuses every combination of this key with exactly these modifiers (order ignored).
  void refuse(quint16 usage, QList<HotkeyModifier> modifiers);
  // Presses a combination: the most recent registration holding it gets the key-down.
  bool press(quint16 usage, QList<HotkeyModifier> modifiers);

  const QList<Registration>& registrations() const { return active_; }
  int attempts() const { return attempts_; }
  int unregisterAllCalls() const { return unregisterAllCalls_; }
  QStringList unregistered() const { return unregistered_; }

 private:
  QList<Registration> active_;
  std::map<QString, HotkeyBinding> desktopBindings_;  // by action name
  MeansAccess access_;
  QList<HotkeyCombination> refused_;
  QStringList unregistered_;
  int attempts_ = 0;
  int unregisterAllCalls_ = 0;
  bool suspended_ = false;
  int suspendCalls_ = 0;
};

class FakeAssetAudioPlayerFactory : public AssetAudioPlayerFactory {
 public:
  std::unique_ptr<AssetAudioPlayer> create() override;
  QStringList played;     // asset paths, in order
  int stops = 0;
  bool failing = false;  // every play raises
};

}  // namespace scrivo::test
