#include <QObject>
#include <gtest/gtest.h>

#include "main_backend/service_container.h"
#include "shell/shell_test_support.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

// Small services shaped like the container's table: a session that notifies, services kept in step
// with it, one created at once, and one built from five others.
QStringList destructionOrder;
int updateCalls = 0;

class Observable : public QObject {
  Q_OBJECT
 public:
  explicit Observable(QString name) : name_(std::move(name)) {}
  ~Observable() override { destructionOrder << name_; }
  void notify() { Q_EMIT changed(); }
  int updates = 0;
 Q_SIGNALS:
  void changed();

 private:
  QString name_;
};

#define TEST_SERVICE(Name)                            \
  class Name : public Observable {                    \
    Q_OBJECT                                          \
   public:                                            \
    Name() : Observable(QStringLiteral(#Name)) {}     \
  };
TEST_SERVICE(Theme)
TEST_SERVICE(Session)
TEST_SERVICE(Social)
TEST_SERVICE(Keystrokes)
TEST_SERVICE(Ai)
TEST_SERVICE(Sounds)
TEST_SERVICE(Stats)
TEST_SERVICE(Tray)

class Transformer : public Observable {
  Q_OBJECT
 public:
  Transformer() : Observable(QStringLiteral("Transformer")) {}
  Sounds* sounds = nullptr;
  int soundsGiven = 0;
};

template <typename T>
ServiceContainer::Entry<T> kept(bool eager = false) {
  ServiceContainer::Entry<T> entry;
  entry.create = [](ServiceContainer&) { return std::make_unique<T>(); };
  entry.update = [](ServiceContainer&, T& service) {
    ++service.updates;
    ++updateCalls;
  };
  entry.dependencies = {ServiceContainer::dependsOn<Session>()};
  entry.eager = eager;
  return entry;
}

template <typename T>
ServiceContainer::Entry<T> plain(bool eager = false) {
  ServiceContainer::Entry<T> entry;
  entry.create = [](ServiceContainer&) { return std::make_unique<T>(); };
  entry.eager = eager;
  return entry;
}

std::unique_ptr<ServiceContainer> makeTable() {
  auto c = std::make_unique<ServiceContainer>();
  c->provide(std::make_unique<Theme>());
  c->add(plain<Session>(true));
  c->add(kept<Social>());
  c->add(plain<Keystrokes>());
  ServiceContainer::Entry<Ai> ai;
  ai.create = [](ServiceContainer&) { return std::make_unique<Ai>(); };
  ai.dependencies = {ServiceContainer::dependsOn<Session>()};  // kept, but its update does nothing
  c->add(std::move(ai));
  c->add(kept<Sounds>());
  c->add(kept<Stats>());
  c->add(plain<Tray>(true));
  ServiceContainer::Entry<Transformer> transformer;
  transformer.create = [](ServiceContainer& container) {
    container.get<Keystrokes>();
    container.get<Ai>();
    container.get<Session>();
    auto service = std::make_unique<Transformer>();
    service->sounds = &container.get<Sounds>();
    return service;
  };
  transformer.update = [](ServiceContainer& container, Transformer& t) {
    t.sounds = &container.get<Sounds>();
    ++t.soundsGiven;
  };
  transformer.dependencies = {ServiceContainer::dependsOn<Keystrokes>(), ServiceContainer::dependsOn<Ai>(),
                              ServiceContainer::dependsOn<Session>(), ServiceContainer::dependsOn<Sounds>()};
  c->add(std::move(transformer));
  c->start();
  return c;
}

TEST(ServiceContainer, AtStartOnlyTheGivenAndTheEagerServicesExist) {
  auto c = makeTable();
  EXPECT_EQ(c->createdServices(), QStringList({"Theme", "Session", "Tray"}));
  EXPECT_EQ(c->find<Stats>(), nullptr);

  // A notification reaches no service that was never looked up.
  c->get<Session>().notify();
  fakeClock().runDue();
  EXPECT_EQ(c->createdServices(), QStringList({"Theme", "Session", "Tray"}));
}

TEST(ServiceContainer, FirstLookupCreatesThenUpdatesAtOnce) {
  auto c = makeTable();
  Social& social = c->get<Social>();
  EXPECT_EQ(social.updates, 1);
  EXPECT_EQ(&c->get<Social>(), &social);
  EXPECT_EQ(social.updates, 1);

  // The transformer's own lookups come first, so they are created first.
  Transformer& transformer = c->get<Transformer>();
  EXPECT_EQ(c->createdServices(), QStringList({"Theme", "Session", "Tray", "Social", "Keystrokes", "Ai", "Sounds", "Transformer"}));
  EXPECT_EQ(transformer.soundsGiven, 1);
  EXPECT_EQ(transformer.sounds, &c->get<Sounds>());
}

TEST(ServiceContainer, NotificationsOfOneFrameCauseOneUpdateEach) {
  auto c = makeTable();
  Social& social = c->get<Social>();
  Stats& stats = c->get<Stats>();
  Transformer& transformer = c->get<Transformer>();
  Ai& ai = c->get<Ai>();
  Session& session = c->get<Session>();

  session.notify();
  session.notify();
  session.notify();
  EXPECT_EQ(social.updates, 1);  // nothing before the frame
  fakeClock().runDue();
  EXPECT_EQ(social.updates, 2);
  EXPECT_EQ(stats.updates, 2);
  EXPECT_EQ(transformer.soundsGiven, 2);
  EXPECT_EQ(ai.updates, 0);

  // A notification of the sounds service gives the transformer the same sounds again.
  c->get<Sounds>().notify();
  fakeClock().runDue();
  EXPECT_EQ(transformer.soundsGiven, 3);
  EXPECT_EQ(transformer.sounds, &c->get<Sounds>());
  EXPECT_EQ(&c->get<Transformer>(), &transformer);
  EXPECT_EQ(social.updates, 2);

  // The next frame's notification is a new update.
  session.notify();
  fakeClock().runDue();
  EXPECT_EQ(social.updates, 3);
}

TEST(ServiceContainer, ServicesGoInReverseOrderOfCreation) {
  auto c = makeTable();
  c->get<Transformer>();
  c->get<Stats>();
  destructionOrder.clear();
  c.reset();
  EXPECT_EQ(destructionOrder, QStringList({"Stats", "Transformer", "Sounds", "Ai", "Keystrokes", "Tray", "Session", "Theme"}));
}

TEST(ServiceContainer, UpdateScheduledBeforeTheContainerWentAwayDoesNothing) {
  auto c = makeTable();
  c->get<Social>();
  c->get<Session>().notify();
  const int before = updateCalls;
  EXPECT_EQ(fakeClock().pendingTimers(), 1);
  c.reset();
  fakeClock().runDue();
  EXPECT_EQ(updateCalls, before);
}

}  // namespace

#include "service_container_test.moc"
