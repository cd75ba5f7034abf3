// The real program as a screen reader reads it: with the screen-reader flag on, the program joins the
// AT-SPI accessibility bus, and the test walks its accessible objects there the way a client does
// (GetChildren, Properties.Get, Properties.GetAll). The settings hub's tiles and the Startup page's
// switches carry their names, every control has one, and no call, however malformed, ends the program.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QSet>
#include <algorithm>
#include <optional>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "l10n/app_localizations.h"
#include "main_road.h"
#include "signed_in_program.h"
#include "support/async.h"
#include "support/test_paths.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// The hub's rows are a list's items (Qt gives an ItemDelegate that role).
const QString kTileRole = QStringLiteral("list item");

// A call that cannot outlast its limit: a blocking QtDBus call with a time-out was seen waiting for
// good on a loaded machine. The event loop runs meanwhile, as the programs on the bus may ask this one.
QDBusMessage callWithin(const QDBusConnection& bus, const QDBusMessage& message, int limitMs) {
  const QDBusPendingCall pending = bus.asyncCall(message, limitMs);
  if (!waitUntil([&] { return pending.isFinished(); }, WaitClock::Stopped, limitMs + 2000))
    return message.createErrorReply(QDBusError::Timeout, QStringLiteral("no answer within the limit"));
  return pending.reply();
}

// No answer came: the callee is stuck or gone, and asking it more only waits longer.
bool unanswered(const QDBusMessage& reply) {
  return reply.type() == QDBusMessage::ErrorMessage &&
         (reply.errorName() == QDBusError::errorString(QDBusError::NoReply) ||
          reply.errorName() == QDBusError::errorString(QDBusError::Timeout));
}

// One accessible object as the walk found it; `failure` says how it did not answer, or is empty.
struct AccessibleNode {
  QString path;
  QString role;
  QString name;
  QString description;
  bool showing = false;
  QString failure;
  bool answered = true;
};

// Roles a user operates: each needs a name of its own.
const QSet<QString> kControlRoles{QStringLiteral("push button"), QStringLiteral("check box"),   QStringLiteral("toggle button"),
                                  QStringLiteral("radio button"), QStringLiteral("combo box"),  QStringLiteral("text"),
                                  QStringLiteral("password text"), QStringLiteral("slider"),    QStringLiteral("spin button"),
                                  QStringLiteral("menu item"),    QStringLiteral("page tab"),   QStringLiteral("list item")};

class AtSpiClient {
 public:
  ~AtSpiClient() {
    if (bus_.isConnected()) QDBusConnection::disconnectFromBus(bus_.name());
  }

  // Turns the screen-reader flag on, as a screen reader does at its start, and joins the
  // accessibility bus. An empty text on success, else why not.
  QString connect() {
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) return QStringLiteral("no session bus");
    QDBusMessage enable = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), kProperties,
                                                         QStringLiteral("Set"));
    enable << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled") << QVariant::fromValue(QDBusVariant(true));
    const QDBusMessage enabled = callWithin(session, enable, 30000);
    if (enabled.type() == QDBusMessage::ErrorMessage) return QStringLiteral("screen-reader flag: ") + enabled.errorMessage();
    const QDBusMessage address = callWithin(
        session,
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                                       QStringLiteral("GetAddress")),
        30000);
    if (address.type() == QDBusMessage::ErrorMessage || address.arguments().isEmpty())
      return QStringLiteral("no accessibility bus: ") + address.errorMessage();
    bus_ = QDBusConnection::connectToBus(address.arguments().at(0).toString(), QStringLiteral("accessibility-test"));
    if (!bus_.isConnected()) return QStringLiteral("could not join the accessibility bus: ") + bus_.lastError().message();
    // The registry runs before the program starts, as on a desktop with a screen reader: the program
    // asks it once at its start to list it, and stays off the list if no answer comes in time.
    const QDBusMessage registry = call(QStringLiteral("org.a11y.atspi.Registry"), kRootPath, kAccessible, QStringLiteral("GetChildren"));
    return registry.type() == QDBusMessage::ReplyMessage ? QString() : QStringLiteral("no registry: ") + registry.errorMessage();
  }

  // The accessibility bus name of the application that process `pid` registered, or "".
  QString applicationOf(qint64 pid) {
    const QDBusMessage reply = call(QStringLiteral("org.a11y.atspi.Registry"), kRootPath, kAccessible, QStringLiteral("GetChildren"));
    for (const auto& [service, path] : references(reply))
      if (callWithin(bus_,
                     QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"))
                         << service,
                     10000)
              .arguments()
              .value(0)
              .toUInt() == static_cast<uint>(pid))
        return service;
    return {};
  }

  // Every object of `service`'s tree, from its root, each asked as a client asks.
  QList<AccessibleNode> walk(const QString& service) {
    QList<AccessibleNode> nodes;
    QStringList queue{kRootPath};
    QSet<QString> seen{kRootPath};
    while (!queue.isEmpty() && nodes.size() < 2000) {
      AccessibleNode node = ask(service, queue.takeFirst());
      const QDBusMessage children = node.answered ? call(service, node.path, kAccessible, QStringLiteral("GetChildren")) : QDBusMessage();
      if (node.answered && unanswered(children)) {
        node.answered = false;
        node.failure = QStringLiteral("GetChildren: ") + children.errorMessage();
      }
      if (!node.answered) {
        nodes.append(std::move(node));
        break;
      }
      for (const auto& [childService, childPath] : references(children)) {
        if (!seen.contains(childPath)) {
          seen.insert(childPath);
          queue.append(childPath);
        }
      }
      nodes.append(std::move(node));
    }
    return nodes;
  }

  // Calls run the event loop while they wait (callWithin), so the program's output is read meanwhile.
  QDBusMessage call(const QString& service, const QString& path, const QString& interface, const QString& member,
                    const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, member);
    message.setArguments(arguments);
    return callWithin(bus_, message, 10000);
  }

 private:
  // Stops at the first call without an answer, which names itself in `failure`.
  AccessibleNode ask(const QString& service, const QString& path) {
    AccessibleNode node{path, {}, {}, {}, false, {}, true};
    const auto answer = [&](const QString& interface, const QString& member, const QVariantList& arguments = {}) -> std::optional<QVariant> {
      const QDBusMessage reply = call(service, path, interface, member, arguments);
      if (unanswered(reply)) {
        node.answered = false;
        node.failure = member + QStringLiteral(": ") + reply.errorMessage();
        return std::nullopt;
      }
      return reply.arguments().value(0);
    };
    const auto name = answer(kProperties, QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
    if (!name) return node;
    node.name = name->value<QDBusVariant>().variant().toString();
    const auto description = answer(kProperties, QStringLiteral("Get"), {kAccessible, QStringLiteral("Description")});
    if (!description) return node;
    node.description = description->value<QDBusVariant>().variant().toString();
    const auto role = answer(kAccessible, QStringLiteral("GetRoleName"));
    if (!role) return node;
    node.role = role->toString();
    // The state set's first word; bit 25 is "showing": on screen, not on a page behind another.
    const auto state = answer(kAccessible, QStringLiteral("GetState"));
    if (!state) return node;
    const QList<uint> states = qdbus_cast<QList<uint>>(*state);
    node.showing = !states.isEmpty() && (states.first() & (1u << 25));
    const QDBusMessage all = call(service, path, kProperties, QStringLiteral("GetAll"), {kAccessible});
    if (all.type() != QDBusMessage::ReplyMessage) {
      node.failure = QStringLiteral("GetAll: ") + all.errorName() + QStringLiteral(" ") + all.errorMessage();
    } else {
      const QVariantMap properties = qdbus_cast<QVariantMap>(all.arguments().value(0));
      if (properties.value(QStringLiteral("Name")).toString() != node.name ||
          properties.value(QStringLiteral("Description")).toString() != node.description)
        node.failure = QStringLiteral("GetAll gave the name \"%1\" where Get gave \"%2\"")
                           .arg(properties.value(QStringLiteral("Name")).toString(), node.name);
    }
    return node;
  }

  // The (so) references of an a(so) reply.
  static QList<std::pair<QString, QString>> references(const QDBusMessage& reply) {
    QList<std::pair<QString, QString>> found;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return found;
    const QDBusArgument array = reply.arguments().at(0).value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
      QString service;
      QDBusObjectPath path;
      array.beginStructure();
      array >> service >> path;
      array.endStructure();
      found.append({service, path.path()});
    }
    array.endArray();
    return found;
  }

  QDBusConnection bus_{QString()};
};

std::string described(const QList<AccessibleNode>& nodes) {
  QStringList lines;
  for (const AccessibleNode& node : nodes)
    lines << QStringLiteral("%1 [%2] \"%3\" (%4)%5%6").arg(node.path, node.role, node.name, node.description,
                                                          node.showing ? QString() : QStringLiteral(" hidden"),
                                                          node.failure.isEmpty() ? QString() : QStringLiteral(" — ") + node.failure);
  return lines.join(QLatin1Char('\n')).toStdString();
}

class AccessibilityTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(signedIn.signIn(QStringLiteral("reader@example.com")));
    const QString joined = atspi.connect();
    ASSERT_TRUE(joined.isEmpty()) << joined.toStdString();
  }

  // Starts the program on `route` and walks its tree until `ready` holds for it; the last walk.
  QList<AccessibleNode> openAndWalk(const QString& route, const std::function<bool(const QList<AccessibleNode>&)>& ready) {
    program.setEnvironment(QStringLiteral("SCRIVO_TEST_OPEN_ROUTE"), route);
    signedIn.start();
    QList<AccessibleNode> nodes;
    waitUntil([&] {
      if (service.isEmpty()) service = atspi.applicationOf(program.pid());
      if (service.isEmpty()) return false;
      nodes = atspi.walk(service);
      return ready(nodes);
    }, WaitClock::Stopped, 60000);
    return nodes;
  }

  static bool hasNamed(const QList<AccessibleNode>& nodes, const QString& role, const QString& name) {
    return std::any_of(nodes.begin(), nodes.end(), [&](const AccessibleNode& node) { return node.role == role && node.name == name; });
  }

  // Every object answered GetAll as Get answers, and every control on screen has a name.
  static void expectEveryObjectAnswersAndEveryControlIsNamed(const QList<AccessibleNode>& nodes) {
    for (const AccessibleNode& node : nodes) {
      EXPECT_TRUE(node.failure.isEmpty()) << node.path.toStdString() << " [" << node.role.toStdString() << "]: " << node.failure.toStdString();
      if (node.showing && kControlRoles.contains(node.role)) {
        EXPECT_FALSE(node.name.trimmed().isEmpty())
            << "a " << node.role.toStdString() << " without a name at " << node.path.toStdString() << " in:\n" << described(nodes);
      }
    }
  }

  AtSpiClient atspi;
  SignedInProgram signedIn;
  const WindowDump& dump = signedIn.dump();
  ScrivoProgram& program = signedIn.program();
  QString service;
};

}  // namespace

TEST_F(AccessibilityTreeTest, TheSettingsHubsTilesReadAsTheirTitlesAndSubtitles) {
  const auto texts = lookupAppLocalizations(QStringLiteral("en"));
  const QList<std::pair<QString, QString>> tiles{
      {texts->tileUserManagement(), texts->tileUserManagementSubtitle()},
      {texts->tileSignOut(), texts->tileSignOutSubtitle()},
      {texts->tileAnalyticsDashboard(), texts->tileAnalyticsDashboardSubtitle()},
      {texts->tileSoundSettings(), texts->tileSoundSettingsSubtitle()},
      {texts->tileEmailReplyStyle(), texts->tileEmailReplyStyleSubtitle()},
      {texts->tileThemeSettings(), texts->tileThemeSettingsSubtitle()},
      {texts->tileStartupSettings(), texts->tileStartupSettingsSubtitle()},
  };
  const QList<AccessibleNode> nodes = openAndWalk(QStringLiteral("/settings"), [&](const QList<AccessibleNode>& now) {
    return std::all_of(tiles.begin(), tiles.end(), [&](const auto& tile) { return hasNamed(now, kTileRole, tile.first); });
  });
  ASSERT_FALSE(service.isEmpty()) << "the program never joined the accessibility bus; log:\n" << program.log().toStdString();
  for (const auto& [title, subtitle] : tiles) {
    const auto tile = std::find_if(nodes.begin(), nodes.end(), [&](const AccessibleNode& node) {
      return node.role == kTileRole && node.name == title;
    });
    ASSERT_NE(tile, nodes.end()) << "no tile \"" << title.toStdString() << "\" in:\n" << described(nodes);
    EXPECT_EQ(tile->description.toStdString(), subtitle.toStdString());
  }
  // The groups' headings read too.
  EXPECT_TRUE(hasNamed(nodes, QStringLiteral("label"), texts->sectionAccount().toUpper())) << described(nodes);
  expectEveryObjectAnswersAndEveryControlIsNamed(nodes);
  // A screen reader reads the hub's words, not icon names.
  EXPECT_FALSE(hasNamed(nodes, QStringLiteral("label"), QStringLiteral("chevron_right"))) << described(nodes);
}

TEST_F(AccessibilityTreeTest, TheStartupSwitchesAreNamedByTheTitlesBesideThem) {
  const QList<AccessibleNode> nodes = openAndWalk(QStringLiteral("/startup-settings"), [](const QList<AccessibleNode>& now) {
    return std::count_if(now.begin(), now.end(), [](const AccessibleNode& node) { return node.role == QStringLiteral("check box"); }) == 3;
  });
  ASSERT_FALSE(service.isEmpty()) << "the program never joined the accessibility bus; log:\n" << program.log().toStdString();
  // Each switch reads as the title the window shows beside it, with its explanation.
  const QStringList shown = dump.texts();
  QSet<QString> names;
  for (const AccessibleNode& node : nodes) {
    if (node.role != QStringLiteral("check box")) continue;
    EXPECT_TRUE(shown.contains(node.name)) << "switch \"" << node.name.toStdString() << "\"; the window shows [" << shown.join(" | ").toStdString() << "]";
    EXPECT_TRUE(shown.contains(node.description)) << "switch \"" << node.name.toStdString() << "\" explained as \"" << node.description.toStdString() << "\"";
    names.insert(node.name);
  }
  EXPECT_EQ(names.size(), 3) << described(nodes);
  expectEveryObjectAnswersAndEveryControlIsNamed(nodes);
}

TEST_F(AccessibilityTreeTest, CallsShortOfArgumentsAreRefusedAndTheProgramLivesOn) {
  const QList<AccessibleNode> nodes = openAndWalk(QStringLiteral("/settings"), [](const QList<AccessibleNode>& now) { return now.size() > 2; });
  ASSERT_FALSE(service.isEmpty()) << "the program never joined the accessibility bus; log:\n" << program.log().toStdString();
  // The window, as the report that found the crash asked it, and the application itself.
  const QString window = nodes.value(1).path;
  struct Call {
    const char* interface;
    const char* member;
    QVariantList arguments;
  };
  const QList<Call> calls{
      {"org.freedesktop.DBus.Properties", "GetAll", {kAccessible}},
      {"org.freedesktop.DBus.Properties", "GetAll", {QStringLiteral("org.a11y.atspi.Component")}},
      {"org.freedesktop.DBus.Properties", "Get", {kAccessible}},
      {"org.freedesktop.DBus.Properties", "Get", {}},
      {"org.freedesktop.DBus.Properties", "Set", {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue")}},
      {"org.a11y.atspi.Accessible", "GetChildAtIndex", {}},
      {"org.a11y.atspi.Component", "GetExtents", {}},
      {"org.a11y.atspi.Component", "Contains", {0, 0}},
      {"org.a11y.atspi.Action", "DoAction", {}},
  };
  for (const QString& path : {kRootPath, window}) {
    for (const Call& each : calls) {
      const QDBusMessage reply = atspi.call(service, path, QString::fromLatin1(each.interface), QString::fromLatin1(each.member), each.arguments);
      EXPECT_FALSE(unanswered(reply)) << each.member << " on " << path.toStdString() << ": " << reply.errorMessage().toStdString();
      ASSERT_TRUE(program.running()) << each.interface << "." << each.member << " with " << each.arguments.size()
                                     << " arguments on " << path.toStdString() << " ended the program; log:\n" << program.log().toStdString();
    }
  }
  // The program still answers.
  const QDBusMessage name = atspi.call(service, window, kProperties, QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
  EXPECT_EQ(name.type(), QDBusMessage::ReplyMessage) << name.errorMessage().toStdString();
}
