#pragma once
// The plug-in registry: the host (the runner, or a test) provides one implementation of each
// platform interface at start; the application looks them up by interface type.
#include <QString>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace scrivo {

// A plug-in the host never registered: a programming error of the host. The error module renders it
// as a bad state.
class MissingPlatformPlugin : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Platform {
 public:
  template <typename Interface>
  static void provide(std::shared_ptr<Interface> implementation) {
    entries()[std::type_index(typeid(Interface))] = std::static_pointer_cast<void>(std::move(implementation));
  }

  template <typename Interface>
  static bool has() {
    return entries().count(std::type_index(typeid(Interface))) != 0;
  }

  // The registered implementation; a missing plug-in is a programming error of the host.
  template <typename Interface>
  static Interface& get() {
    auto it = entries().find(std::type_index(typeid(Interface)));
    if (it == entries().end() || !it->second)
      throw MissingPlatformPlugin(std::string("No platform plug-in registered for ") + typeid(Interface).name());
    return *static_cast<Interface*>(it->second.get());
  }

  template <typename Interface>
  static void remove() {
    entries().erase(std::type_index(typeid(Interface)));
  }

  static void clear() { entries().clear(); }

 private:
  static std::unordered_map<std::type_index, std::shared_ptr<void>>& entries();
};

}  // namespace scrivo
