#pragma once
// Listeners of a plug-in's changes: each one is called after every change while the handle that
// `listen` returned lives, so a screen that goes away stops listening by dropping its handle.
#include <functional>
#include <memory>
#include <vector>

namespace scrivo {

class ChangeListeners {
 public:
  using Handle = std::shared_ptr<void>;

  [[nodiscard]] Handle listen(std::function<void()> listener) {
    auto handle = std::make_shared<std::function<void()>>(std::move(listener));
    listeners_.push_back(handle);
    return handle;
  }

  void notify() {
    std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
    // A copy: a listener may add or drop listeners while it runs.
    const auto current = listeners_;
    for (const auto& weak : current)
      if (const auto listener = weak.lock()) (*listener)();
  }

 private:
  std::vector<std::weak_ptr<std::function<void()>>> listeners_;
};

}  // namespace scrivo
