#include "main_backend/service_container.h"

#include "main_backend/frame_schedule.h"

namespace scrivo {

ServiceContainer::ServiceContainer(QObject* parent)
    : QObject(parent), frames_([](std::function<void()> callback) { FrameSchedule::afterNextFrame(std::move(callback)); }) {
  slots_.reserve(16);
}

ServiceContainer::~ServiceContainer() {
  *alive_ = false;
  // Later services may point at earlier ones: destroy in reverse order of creation.
  for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it) {
    Slot& slot = slots_[*it];
    for (auto& connection : slot.connections) QObject::disconnect(connection);
    if (slot.dispose && slot.instance) slot.dispose(*slot.instance);
    slot.instance.reset();
  }
}

ServiceContainer::Slot& ServiceContainer::addSlot(std::type_index type, const char* className) {
  if (slotOf(type)) throw StateError(QStringLiteral("Service registered twice: ") + QString::fromLatin1(className));
  QString name = QString::fromLatin1(className);
  if (name.startsWith(QLatin1String("scrivo::"))) name = name.mid(8);
  slots_.push_back(Slot{type, name, {}, {}, {}, {}, {}, {}});
  return slots_.back();
}

ServiceContainer::Slot* ServiceContainer::slotOf(std::type_index type) {
  for (Slot& slot : slots_)
    if (slot.type == type) return &slot;
  return nullptr;
}

const ServiceContainer::Slot* ServiceContainer::slotOf(std::type_index type) const {
  for (const Slot& slot : slots_)
    if (slot.type == type) return &slot;
  return nullptr;
}

void ServiceContainer::start() {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].eager && !slots_[i].instance) create(i);
}

QObject& ServiceContainer::lookup(std::type_index type) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].type != type) continue;
    if (slots_[i].instance) return *slots_[i].instance;
    return create(i);
  }
  throw StateError(QStringLiteral("No service registered for ") + QString::fromLatin1(type.name()));
}

QObject& ServiceContainer::create(size_t index) {
  if (slots_[index].creating) throw StateError(QStringLiteral("Service depends on itself: ") + slots_[index].name);
  if (!slots_[index].create) throw StateError(QStringLiteral("Service was not provided: ") + slots_[index].name);
  slots_[index].creating = true;
  std::unique_ptr<QObject> instance;
  try {
    instance = slots_[index].create(*this);
  } catch (...) {
    slots_[index].creating = false;
    throw;
  }
  // Creation may have created other entries; the table itself does not change after registration.
  Slot& slot = slots_[index];
  slot.creating = false;
  slot.instance = std::move(instance);
  creationOrder_.push_back(index);
  for (const Dependency& dependency : slot.dependencies)
    slot.connections.push_back(dependency(*this, this, [this, index] { dependencyChanged(index); }));
  if (slot.update) slot.update(*this, *slot.instance);
  return *slots_[index].instance;
}

void ServiceContainer::dependencyChanged(size_t index) {
  slots_[index].updatePending = true;
  if (frameRequested_) return;
  frameRequested_ = true;
  frames_([this, alive = std::weak_ptr<bool>(alive_)] {
    if (auto flag = alive.lock(); flag && *flag) runPendingUpdates();
  });
}

void ServiceContainer::runPendingUpdates() {
  frameRequested_ = false;
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (!slot.updatePending) continue;
    slot.updatePending = false;
    if (slot.update && slot.instance) slot.update(*this, *slot.instance);
  }
}

QStringList ServiceContainer::createdServices() const {
  QStringList names;
  for (size_t index : creationOrder_) names << slots_[index].name;
  return names;
}

QObject* ServiceContainer::service(const QString& className) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].name != className) continue;
    try {
      return &lookup(slots_[i].type);
    } catch (const std::exception&) {
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace scrivo
