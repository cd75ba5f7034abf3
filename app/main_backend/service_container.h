#pragma once
// The container of the long-lived services below the application root. Entries keep the order in
// which they are registered (the table order). An entry is created at its first lookup (or when the
// container starts, for eager entries), and its update runs at once after creation; afterwards it
// runs again at the next frame after any service it depends on has signalled `changed()`, once per
// frame however many signals came. Instances never change. Destruction runs in reverse order of
// creation.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "utils/errors.h"

namespace scrivo {

class ServiceContainer : public QObject {
  Q_OBJECT
 public:
  // Connects a dependency's change signal to `onChange`; made by dependsOn<T>().
  using Dependency = std::function<QMetaObject::Connection(ServiceContainer&, QObject* context, std::function<void()> onChange)>;

  template <typename T>
  struct Entry {
    std::function<std::unique_ptr<T>(ServiceContainer&)> create;
    // Runs after creation and at the frame after a dependency changed. May be empty.
    std::function<void(ServiceContainer&, T&)> update;
    std::vector<Dependency> dependencies;
    // Runs before the instance is destroyed. May be empty.
    std::function<void(T&)> dispose;
    // Created when the container starts, not at the first lookup.
    bool eager = false;
  };

  // Schedules a callback after the next frame.
  using FrameScheduler = std::function<void(std::function<void()>)>;

  explicit ServiceContainer(QObject* parent = nullptr);
  ~ServiceContainer() override;

  void setFrameScheduler(FrameScheduler scheduler) { frames_ = std::move(scheduler); }

  // An instance made elsewhere, handed over to the container.
  template <typename T>
  void provide(std::unique_ptr<T> instance) {
    Slot& slot = addSlot(typeid(T), T::staticMetaObject.className());
    slot.instance.reset(instance.release());
    creationOrder_.push_back(slots_.size() - 1);
  }

  template <typename T>
  void add(Entry<T> entry) {
    Slot& slot = addSlot(typeid(T), T::staticMetaObject.className());
    slot.eager = entry.eager;
    slot.create = [create = std::move(entry.create)](ServiceContainer& c) -> std::unique_ptr<QObject> { return create(c); };
    if (entry.update)
      slot.update = [update = std::move(entry.update)](ServiceContainer& c, QObject& o) { update(c, static_cast<T&>(o)); };
    if (entry.dispose) slot.dispose = [dispose = std::move(entry.dispose)](QObject& o) { dispose(static_cast<T&>(o)); };
    slot.dependencies = std::move(entry.dependencies);
  }

  template <typename D>
  static Dependency dependsOn() {
    return [](ServiceContainer& c, QObject* context, std::function<void()> onChange) {
      return QObject::connect(&c.get<D>(), &D::changed, context, std::move(onChange));
    };
  }

  // Creates the eager entries, in table order.
  void start();

  // The service, created (and first updated) at its first lookup.
  template <typename T>
  T& get() {
    return static_cast<T&>(lookup(typeid(T)));
  }

  // The service when it exists; nothing is created.
  template <typename T>
  T* find() const {
    const Slot* slot = slotOf(typeid(T));
    return slot ? static_cast<T*>(slot->instance.get()) : nullptr;
  }

  template <typename T>
  bool isRegistered() const {
    return slotOf(typeid(T)) != nullptr;
  }

  // Class names of the services that exist, in creation order.
  QStringList createdServices() const;

  // For views: the service of a registered class name, created at first lookup; null when unknown.
  Q_INVOKABLE QObject* service(const QString& className);

 private:
  struct Slot {
    std::type_index type;
    QString name;
    std::function<std::unique_ptr<QObject>(ServiceContainer&)> create;
    std::function<void(ServiceContainer&, QObject&)> update;
    std::function<void(QObject&)> dispose;
    std::vector<Dependency> dependencies;
    std::vector<QMetaObject::Connection> connections;
    std::unique_ptr<QObject> instance;
    bool eager = false;
    bool creating = false;
    bool updatePending = false;
  };

  Slot& addSlot(std::type_index type, const char* className);
  Slot* slotOf(std::type_index type);
  const Slot* slotOf(std::type_index type) const;
  QObject& lookup(std::type_index type);
  QObject& create(size_t index);
  void dependencyChanged(size_t index);
  void runPendingUpdates();

  std::vector<Slot> slots_;
  std::vector<size_t> creationOrder_;
  FrameScheduler frames_;
  bool frameRequested_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace scrivo
