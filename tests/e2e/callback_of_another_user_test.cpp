// Social sign-in when another local user knows the flow: the program hands the provider URL to the
// desktop portal (a portal of the test's own on the session bus), so no process has it among its
// arguments. Another user (nobody) who took the flow's state and challenge from that URL and got a
// code of their own from the provider delivers it to the program's loopback port first: the
// connection is closed unanswered and nothing is exchanged. The user's own browser then signs in.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

#include "desktop_fixture.h"
#include "linux_secure_storage.h"
#include "main_road.h"
#include "services/auth_service.h"
#include "support/async.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

// org.freedesktop.portal.OpenURI as the desktop portal offers it: it records what it was asked to
// open and answers a request handle.
class FakeOpenUriPortal : public QDBusVirtualObject {
 public:
  struct Call {
    QString parentWindow;
    QString uri;
    QVariantMap options;
  };

  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != QLatin1String("org.freedesktop.portal.OpenURI") || message.member() != QLatin1String("OpenURI") ||
        message.arguments().size() != 3)
      return false;
    const QList<QVariant> arguments = message.arguments();
    calls.append({arguments[0].toString(), arguments[1].toString(), qdbus_cast<QVariantMap>(arguments[2])});
    connection.send(message.createReply(
        QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/portal/desktop/request/1/scrivo")))));
    return true;
  }

  QList<Call> calls;
};

std::optional<QString> keychainRead(const char* key) {
  try {
    linux_platform::SecretServiceStorage storage;
    return await(storage.read(QString::fromLatin1(key)));
  } catch (...) {
    return std::nullopt;
  }
}

class CallbackOfAnotherUser : public ::testing::Test {
 protected:
  void SetUp() override {
    SCRIVO_SKIP_WITHOUT_DISPLAY(haveDisplay(), "needs an X display with a window manager (run it through scripts/test)");
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(backend.start().isEmpty());
    ASSERT_TRUE(signOutOfKeychain().isEmpty());
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal));
    ASSERT_TRUE(bus.registerService(portalName));
  }
  void TearDown() override {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(portalName);
    bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    signOutOfKeychain();
  }

  // Where the authorization page sends a browser that opens `page`: the loopback callback with a code.
  QString authorize(const QString& page) {
    const ProgramRun run = runProgram(QStringLiteral("/usr/bin/curl"),
                                      {QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("30"), QStringLiteral("--cacert"),
                                       backend.caFile(), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-w"),
                                       QStringLiteral("%{redirect_url}"), page});
    return QString::fromUtf8(run.output);
  }

  // A GET of `url` by curl, as `user` when one is given: the HTTP status it got ("000": none).
  static ProgramRun fetchAs(const QString& user, const QString& url) {
    QStringList command{QStringLiteral("/usr/bin/curl"), QStringLiteral("-q"), QStringLiteral("-s"), QStringLiteral("--max-time"),
                        QStringLiteral("20"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-w"),
                        QStringLiteral("%{http_code}"), url};
    if (!user.isEmpty()) command = QStringList{QStringLiteral("/usr/sbin/runuser"), QStringLiteral("-u"), user, QStringLiteral("--")} + command;
    return runProgram(command.takeFirst(), command);
  }

  const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop.Test%1").arg(QCoreApplication::applicationPid());
  FakeOpenUriPortal portal;
  QTemporaryDir dir;
  WindowDump dump{dir.path()};
  StandinBackend backend;
  ScrivoProgram program;
};

TEST_F(CallbackOfAnotherUser, IsClosedUnansweredAndTheUsersOwnCallbackSignsIn) {
  const bool nobodyExists = runProgram(QStringLiteral("/usr/bin/id"), {QStringLiteral("-u"), QStringLiteral("nobody")}).exitCode == 0;
  if (::getuid() != 0 || !nobodyExists) GTEST_SKIP() << "needs root, to run a process as nobody";
  program.setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("ScrivoTest"));
  program.setEnvironment(QStringLiteral("SCRIVO_TEST_PORTAL_NAME"), portalName);
  // No browser for xdg-open: the URL goes to the portal or nowhere.
  program.setEnvironment(QStringLiteral("BROWSER"), QStringLiteral("/bin/false"));
  dump.attachTo(program);
  program.start(backend);
  ASSERT_TRUE(program.waitForLog(QStringLiteral("Auth state loaded: isAuthenticated=false"), 60000))
      << program.log().right(6000).toStdString();
  const QString click = clickItem(dump, mainWindowOf(program.pid()), QStringLiteral("socialButton_google"));
  ASSERT_TRUE(click.isEmpty()) << click.toStdString();

  ASSERT_TRUE(waitUntil([&] { return !portal.calls.isEmpty(); }, WaitClock::Stopped, 60000))
      << "the portal was not asked; log:\n" << program.log().right(6000).toStdString();
  ASSERT_EQ(portal.calls.size(), 1);
  const FakeOpenUriPortal::Call opened = portal.calls.first();
  EXPECT_EQ(opened.parentWindow, QString());
  EXPECT_TRUE(opened.options.contains(QStringLiteral("handle_token")));
  ASSERT_TRUE(opened.uri.startsWith(backend.baseUrl() + QStringLiteral("/oauth/google/authorize?"))) << opened.uri.toStdString();

  // The other user's provider account answers the same page with a code of its own.
  ASSERT_EQ(backend.control("POST", QStringLiteral("oauth-next"), Json{{"provider", "google"}, {"email", "intruder@example.com"}}).status, 200);
  const QString intruders = authorize(opened.uri);
  const QString users = authorize(opened.uri);
  ASSERT_TRUE(intruders.startsWith(QStringLiteral("http://127.0.0.1:"))) << intruders.toStdString();
  ASSERT_TRUE(users.startsWith(QStringLiteral("http://127.0.0.1:"))) << users.toStdString();

  const ProgramRun intrusion = fetchAs(QStringLiteral("nobody"), intruders);
  EXPECT_EQ(intrusion.output, QByteArray("000")) << "curl's exit code " << intrusion.exitCode;
  EXPECT_TRUE(program.waitForLog(QStringLiteral("OAuth callback connection refused: its peer is not this user's"), 10000))
      << program.log().right(6000).toStdString();
  EXPECT_TRUE(backend.requestsTo(QStringLiteral("/auth/oauth/exchange")).isEmpty());
  EXPECT_FALSE(program.log().contains(QStringLiteral("OAuth callback request: ")));

  const ProgramRun own = fetchAs(QString(), users);
  EXPECT_EQ(own.output, QByteArray("200"));
  EXPECT_TRUE(waitUntil([&] { return dump.itemBoxes().contains(QStringLiteral("backendHomePage")); }, WaitClock::Stopped, 30000))
      << "the window shows [" << dump.texts().join(" | ").toStdString() << "]; log:\n" << program.log().right(6000).toStdString();
  const std::optional<QString> stored = keychainRead(AuthService::kUserDataKey);
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(stored->contains(QStringLiteral("google.user@example.com"))) << stored->toStdString();
  EXPECT_EQ(backend.requestsTo(QStringLiteral("/auth/oauth/exchange")).size(), 1);
}

}  // namespace
