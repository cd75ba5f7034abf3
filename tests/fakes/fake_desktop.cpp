#include "fakes/fake_desktop.h"

#include <algorithm>

#include "utils/errors.h"

namespace scrivo::test {
namespace {
bool sameCombination(const HotkeyCombination& a, const HotkeyCombination& b) {
  if (a.usage != b.usage) return false;
  auto left = a.modifiers, right = b.modifiers;
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  left.erase(std::unique(left.begin(), left.end()), left.end());
  right.erase(std::unique(right.begin(), right.end()), right.end());
  return left == right;
}

class FakePlayer : public AssetAudioPlayer {
 public:
  explicit FakePlayer(FakeAssetAudioPlayerFactory* factory) : factory_(factory) {}
  QCoro::Task<> play(QString assetPath) override {
    if (factory_->failing) throw Exception(QStringLiteral("Unable to load asset: ") + assetPath);
    factory_->played.append(assetPath);
    co_return;
  }
  void stop() override { ++factory_->stops; }

 private:
  FakeAssetAudioPlayerFactory* factory_;
};
}  // namespace

QCoro::Task<std::optional<QString>> FakeClipboard::readText() {
  ++reads_;
  if (failingReads_) throw Exception(QStringLiteral("clipboard owner did not answer"));
  // A copy first: GCC 12 moves from a member named in co_return.
  std::optional<QString> text = text_;
  co_return text;
}

void FakeClipboard::writeText(const QString& text) {
  writes_.append(text);
  if (!ignoringWrites_) text_ = text;
}

HotkeyRegistrationResult FakeGlobalHotkeys::registerHotkey(const QString& identifier,
                                                           const HotkeyCombination& combination,
                                                           const HotkeyAction& action, std::function<void()> onKeyDown) {
  ++attempts_;
  for (const auto& refused : refused_)
    if (!suspended_ && sameCombination(refused, combination))
      return {false, QStringLiteral("combination held by another program")};
  unregisterHotkey(identifier);
  unregistered_.removeLast();
  active_.append({identifier, combination, action, std::move(onKeyDown)});
  return {true, {}};
}

HotkeyBinding FakeGlobalHotkeys::binding(const QString& identifier) const {
  for (const Registration& registration : active_) {
    if (registration.identifier != identifier) continue;
    const auto desktop = desktopBindings_.find(registration.action.name);
    if (desktop != desktopBindings_.end()) return desktop->second;
    return {HotkeyBinding::State::Registered, {}, {}, {}};
  }
  return {HotkeyBinding::State::Refused, {}, {}, {}};
}

void FakeGlobalHotkeys::setDesktopBinding(const QString& actionName, HotkeyBinding binding) {
  desktopBindings_[actionName] = std::move(binding);
  bindingChanges.notify();
}

void FakeGlobalHotkeys::unregisterHotkey(const QString& identifier) {
  unregistered_.append(identifier);
  active_.removeIf([&](const Registration& r) { return r.identifier == identifier; });
}

void FakeGlobalHotkeys::unregisterAll() {
  ++unregisterAllCalls_;
  active_.clear();
}

void FakeGlobalHotkeys::suspend() {
  suspended_ = true;
  ++suspendCalls_;
}

QList<RefusedHotkey> FakeGlobalHotkeys::resume() {
  suspended_ = false;
  QList<RefusedHotkey> dropped;
  active_.removeIf([&](const Registration& r) {
    for (const auto& refused : refused_) {
      if (!sameCombination(refused, r.combination)) continue;
      dropped.append({r.identifier, QStringLiteral("combination held by another program")});
      return true;
    }
    return false;
  });
  return dropped;
}

void FakeGlobalHotkeys::refuse(quint16 usage, QList<HotkeyModifier> modifiers) {
  refused_.append(HotkeyCombination{usage, std::move(modifiers)});
}

bool FakeGlobalHotkeys::press(quint16 usage, QList<HotkeyModifier> modifiers) {
  if (suspended_) return false;
  const HotkeyCombination pressed{usage, std::move(modifiers)};
  for (auto it = active_.rbegin(); it != active_.rend(); ++it) {
    if (!sameCombination(it->combination, pressed)) continue;
    auto callback = it->onKeyDown;
    callback();
    return true;
  }
  return false;
}

std::unique_ptr<AssetAudioPlayer> FakeAssetAudioPlayerFactory::create() { return std::make_unique<FakePlayer>(this); }

}  // namespace scrivo::test
