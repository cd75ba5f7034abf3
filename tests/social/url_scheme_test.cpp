// The scrivo:// links: password-reset links to the reset stream, sign-in results in loopback form
// to the social sign-in service, the order of launch URL and forwarded links, registration, and
// the Linux source over the XDG folders.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "dbus_application.h"
#include "linux_url_scheme_source.h"
#include "services/desktop_callback_events.h"
#include "social_fixture.h"
#include "utils/detached_task.h"

namespace scrivo::test {
namespace {

class UrlScheme : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    QObject::connect(&DesktopCallbackEvents::instance(), &DesktopCallbackEvents::passwordReset, social.get(),
                     [this](const QString& token) { tokens.append(token); });
  }
  OauthProtocolService& protocol() { return OauthProtocolService::instance(); }
  // Runs the event loop until the link handling started since `tasksBefore` tasks ran has ended.
  static ::testing::AssertionResult handled(int tasksBefore) {
    return waitUntil([tasksBefore] { return detachedTasksRunning() <= tasksBefore; }, WaitClock::RunDue);
  }
  // Forwards `url` as a second launch would and lets its handling finish.
  void forward(const QString& url) {
    const int before = detachedTasksRunning();
    protocol().dispatchExternalScrivoUrl(url);
    EXPECT_TRUE(handled(before)) << url.toStdString();
    fakeClock().runDue();
  }
  QStringList tokens;
};

TEST_F(UrlScheme, RoutesLinksByTheirForm) {
  await(protocol().attach(social.get()));
  struct Case {
    const char* url;
    QStringList tokens;
    int resetRaises;
  };
  const std::vector<Case> cases{
      {"scrivo://reset-password?token=abc", {"abc"}, 1},
      {"scrivo:///reset-password?token=abc", {"abc"}, 1},
      {"scrivo://RESET-PASSWORD?token=abc", {"abc"}, 1},
      {"scrivo://reset-password?token=+a%2Bb+", {"a+b"}, 1},
      {"scrivo://reset-password", {}, 1},
      {"SCRIVO://reset-password?token=abc", {}, 0},
      {"http://reset-password?token=abc", {}, 0},
      {"scrivo://reset-password?token=%zz", {}, 0},
  };
  for (const Case& c : cases) {
    tokens.clear();
    const int before = raises("password-reset-protocol");
    forward(QString::fromLatin1(c.url));
    EXPECT_EQ(tokens, c.tokens) << c.url;
    EXPECT_EQ(raises("password-reset-protocol") - before, c.resetRaises) << c.url;
  }
  EXPECT_FALSE(log.joined().contains("token=")) << log.joined().toStdString();
}

TEST_F(UrlScheme, SignInLinksReachTheServiceOnlyByTheirPath) {
  loadProviders();
  await(protocol().attach(social.get()));
  startGoogle();
  // The host is no part of the path: this one gives no callback.
  forward(QStringLiteral("scrivo://auth/success?code=C1"));
  EXPECT_EQ(exchanges(), 0);
  EXPECT_TRUE(log.contains("OAuth protocol URL received: http://127.0.0.1/success?<redacted>"));
  for (const QString& ignored : {QStringLiteral("scrivo://"), QStringLiteral("scrivo://oauth/auth/success?code=") + QString(16 * 1024, 'x'),
                                 QStringLiteral("scrivo://oauth/auth/success?code=%G1")}) {
    forward(ignored);
  }
  EXPECT_EQ(exchanges(), 0);
  EXPECT_FALSE(log.joined().contains("xxxx"));
  EXPECT_FALSE(log.joined().contains("%G1"));

  // The stand-in's scheme outcome: the link arrives by the hand-off and signs in.
  oauth().next.insert("google", standin::OAuthState::Next{"scheme", {}, Json::object()});
  const int doneBefore = raises("oauth-protocol-done");
  const BrowserVisit visit = visitOpenedPage();
  EXPECT_TRUE(visit.location.startsWith("scrivo://oauth/auth/success?code="));
  ASSERT_TRUE(waitUntil([&] { return auth->isAuthenticated(); }));
  EXPECT_EQ(exchanges(), 1);
  EXPECT_TRUE(waitUntil([&] { return raises("oauth-protocol-done") == doneBefore + 1; }));
  EXPECT_EQ(raises("oauth-success"), 1);
}

TEST_F(UrlScheme, LaunchUrlThenForwardedLinksInOrderAndOncePerProcess) {
  schemeSource->launchUrl = QStringLiteral("scrivo://reset-password?token=L");
  forward(QStringLiteral("scrivo://reset-password?token=U1"));
  forward(QStringLiteral("scrivo://reset-password?token=U2"));
  forward(QStringLiteral("https://example.com"));
  EXPECT_TRUE(tokens.isEmpty());
  await(protocol().attach(social.get()));
  EXPECT_EQ(tokens, (QStringList{"L", "U1", "U2"}));
  EXPECT_EQ(schemeSource->subscribers(), 1);

  const int before = detachedTasksRunning();
  schemeSource->deliver(QStringLiteral("scrivo://reset-password?token=S"));
  schemeSource->deliver(std::nullopt);
  schemeSource->deliver(QString());
  ASSERT_TRUE(handled(before));
  EXPECT_EQ(tokens.last(), "S");

  // A new shell attaches again: no replay of the launch URL, one subscription.
  protocol().dispose();
  EXPECT_EQ(schemeSource->subscribers(), 0);
  forward(QStringLiteral("scrivo://reset-password?token=U3"));
  await(protocol().attach(social.get()));
  EXPECT_EQ(tokens, (QStringList{"L", "U1", "U2", "S", "U3"}));
  EXPECT_EQ(schemeSource->initialUrlCalls, 1);
  EXPECT_EQ(schemeSource->subscribers(), 1);
}

TEST_F(UrlScheme, FailingLaunchUrlStillHandlesTheQueue) {
  schemeSource->initialUrlFails = true;
  forward(QStringLiteral("scrivo://reset-password?token=Q"));
  await(protocol().attach(social.get()));
  EXPECT_EQ(tokens, QStringList{"Q"});
  EXPECT_TRUE(log.contains("getInitialUrl failed: Exception: launch URL unavailable"));
}

TEST_F(UrlScheme, RegistrationIsRetriedAfterAFailureOnly) {
  schemeSource->registerFailures = 1;
  await(protocol().registerIfSupported());
  EXPECT_FALSE(protocol().isRegistered());
  EXPECT_TRUE(log.contains("OAuth protocol registration failed: Exception: scheme handler refused"));
  await(protocol().registerIfSupported());
  await(protocol().registerIfSupported());
  EXPECT_TRUE(protocol().isRegistered());
  EXPECT_EQ(schemeSource->registerCalls, 2);
  EXPECT_TRUE(log.contains("Registered scrivo:// URL scheme for OAuth handoff"));
}

// XDG folders of a test's own: configuration home and folders, data home and folders.
class XdgFolders {
 public:
  XdgFolders() {
    for (const char* name : kNames)
      saved_.append(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", path("etc-xdg").toUtf8());
    qputenv("XDG_DATA_HOME", path("data").toUtf8());
    qputenv("XDG_DATA_DIRS", path("usr-share").toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "Test:Other");
  }
  ~XdgFolders() {
    for (int i = 0; i < int(std::size(kNames)); ++i) {
      if (saved_[i])
        qputenv(kNames[i], *saved_[i]);
      else
        qunsetenv(kNames[i]);
    }
  }
  QString path(const QString& relative) const { return dir_.filePath(relative); }
  void write(const QString& relative, const QString& text) const {
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  QString read(const QString& relative) const { return QString::fromUtf8(readBytes(relative)); }
  void writeBytes(const QString& relative, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray readBytes(const QString& relative) const {
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  static constexpr const char* kNames[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                           "XDG_CURRENT_DESKTOP"};
  QTemporaryDir dir_;
  QList<std::optional<QByteArray>> saved_;
};

const QString kEntry = QStringLiteral("app.scrivo.Scrivo.desktop");
const QString kOwnEntry = QStringLiteral("data/applications/app.scrivo.Scrivo.desktop");
const QString kOwnService = QStringLiteral("data/dbus-1/services/app.scrivo.Scrivo.service");
const QString kUserList = QStringLiteral("config/mimeapps.list");
const QString kProgram = QStringLiteral("/home/dev/src/scrivo/build/runner/scrivo");

TEST(LinuxUrlSchemeSource, MakesItsEntryTheHandlerUnlessTheUserChoseOneAndStartsNoProgram) {
  const QString registered = QStringLiteral("[Default Applications]\nx-scheme-handler/scrivo=app.scrivo.Scrivo.desktop;\n");
  const QString installedEntry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Scrivo\nExec=/usr/bin/scrivo %u\n");
  struct Case {
    const char* what;
    QList<std::pair<QString, QString>> files;
    bool writesOwnEntry;
    QString userList;  // afterwards
  };
  const QList<Case> cases{
      {"a fresh build tree", {}, true, registered},
      {"an installed entry is used as it is", {{"usr-share/applications/app.scrivo.Scrivo.desktop", installedEntry}}, false,
       registered},
      {"the user's choice stays",
       {{"usr-share/applications/other.desktop", installedEntry},
        {"config/mimeapps.list", "[Default Applications]\nx-scheme-handler/scrivo=other.desktop\n"}},
       false, "[Default Applications]\nx-scheme-handler/scrivo=other.desktop\n"},
      {"a desktop's own list counts", {{"data/applications/other.desktop", installedEntry},
                                       {"etc-xdg/other-mimeapps.list", "[Default Applications]\nx-scheme-handler/scrivo=other.desktop;\n"}},
       false, ""},
      {"a default whose entry is gone is no choice",
       {{"config/mimeapps.list", "[Default Applications]\nx-scheme-handler/scrivo=gone.desktop;\n"}}, true, registered},
      {"the rest of the user's list is kept",
       {{"config/mimeapps.list", "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
                                 "text/html=firefox.desktop;\n\n[Removed Associations]\nimage/png=gimp.desktop;\n"}},
       true,
       "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\ntext/html=firefox.desktop;\n"
       "x-scheme-handler/scrivo=app.scrivo.Scrivo.desktop;\n\n[Removed Associations]\nimage/png=gimp.desktop;\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    installFakePlatform();
    XdgFolders xdg;
    for (const auto& [file, text] : c.files) xdg.write(file, text);
    linux_platform::LinuxUrlSchemeSource source({}, kProgram);
    await(source.registerScheme());
    EXPECT_EQ(xdg.read(kUserList), c.userList);
    const QString own = xdg.read(kOwnEntry);
    EXPECT_EQ(!own.isEmpty(), c.writesOwnEntry) << own.toStdString();
    if (c.writesOwnEntry) {
      EXPECT_TRUE(own.contains("\nExec=" + kProgram + " %u\n")) << own.toStdString();
      EXPECT_TRUE(own.contains("\nMimeType=x-scheme-handler/scrivo;\n")) << own.toStdString();
      // Beside it, the service through which a launcher that activates over D-Bus starts the program.
      EXPECT_TRUE(xdg.read(kOwnService).contains("\nExec=" + kProgram)) << xdg.read(kOwnService).toStdString();
    } else {
      EXPECT_TRUE(xdg.read(kOwnService).isEmpty());
    }
    EXPECT_TRUE(fakeProcessRunner().commands().isEmpty());
  }
}

// The user's list may hold Latin-1 names and CRLF line ends: only the one line changes or is added.
TEST(LinuxUrlSchemeSource, TheUsersListIsEditedByteForByte) {
  const QByteArray latin1 = "[Added Associations]\r\ntext/plain=\xE9" "diteur.desktop;\r\n# caf\xE9 \xFF\xFE\r\n\r\n";
  const QByteArray setting = "x-scheme-handler/scrivo=app.scrivo.Scrivo.desktop;";
  const struct {
    const char* what;
    QByteArray before, after;
  } cases[] = {
      {"a stale default is replaced in place",
       latin1 + "[Default Applications]\r\nx-scheme-handler/scrivo=gone.desktop;\r\ntext/html=f\xFC.desktop;\r\n",
       latin1 + "[Default Applications]\r\n" + setting + "\r\ntext/html=f\xFC.desktop;\r\n"},
      {"a setting is added to the group in its line ends",
       latin1 + "[Default Applications]\r\ntext/html=f\xFC.desktop;\r\n\r\n[Removed Associations]\r\nimage/png=g.desktop;",
       latin1 + "[Default Applications]\r\ntext/html=f\xFC.desktop;\r\n" + setting +
           "\r\n\r\n[Removed Associations]\r\nimage/png=g.desktop;"},
      {"a group is added after a last line without its end",
       "[Added Associations]\ntext/plain=\xE9.desktop;",
       "[Added Associations]\ntext/plain=\xE9.desktop;\n\n[Default Applications]\n" + setting + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    installFakePlatform();
    XdgFolders xdg;
    xdg.writeBytes(kUserList, c.before);
    await(linux_platform::LinuxUrlSchemeSource({}, kProgram).registerScheme());
    EXPECT_EQ(xdg.readBytes(kUserList), c.after);
  }
}

TEST(LinuxUrlSchemeSource, AnEntryItWroteFollowsTheProgramAndAnUnwritableListIsAFailure) {
  installFakePlatform();
  XdgFolders xdg;
  await(linux_platform::LinuxUrlSchemeSource({}, kProgram).registerScheme());
  const QString moved = QStringLiteral("/tmp/other tree/scrivo");
  await(linux_platform::LinuxUrlSchemeSource({}, moved).registerScheme());
  EXPECT_TRUE(xdg.read(kOwnEntry).contains("\nExec=\"/tmp/other tree/scrivo\" %u\n")) << xdg.read(kOwnEntry).toStdString();
  EXPECT_TRUE(xdg.read(kOwnService).contains("\nExec='/tmp/other tree/scrivo'\n")) << xdg.read(kOwnService).toStdString();
  // The bus splits its Exec as a shell would, without expansions: no doubled %, no escaped $.
  // (Checked against dbus-daemon's own reading: it starts the program at each of these paths.)
  const QString odd = QStringLiteral("/tmp/100% $HOME/it's\\dir/scrivo");
  await(linux_platform::LinuxUrlSchemeSource({}, odd).registerScheme());
  EXPECT_TRUE(xdg.read(kOwnService).contains("\nExec='/tmp/100% $HOME/it'\"'\"'s\\\\dir/scrivo'\n")) << xdg.read(kOwnService).toStdString();

  // A folder where the list belongs: the registration fails, so a later start tries again.
  installFakePlatform();
  XdgFolders blocked;
  QDir().mkpath(blocked.path(kUserList));
  EXPECT_THROW(await(linux_platform::LinuxUrlSchemeSource({}, kProgram).registerScheme()), std::exception);
}

// Any caller on the session bus may send Open: 3000 links held the GUI thread for seconds.
TEST(DBusApplicationOpen, TakesOnlyTheFirstFewLinks) {
  QStringList delivered;
  linux_platform::DBusApplication application([&](const QString& line) { delivered.append(line); }, [](const QString&) { return false; });
  QStringList links;
  for (int i = 0; i < 3000; ++i) links.append(QStringLiteral("scrivo://oauth/auth/success?code=%1").arg(i));
  application.Open(links, {});
  QStringList first = links.mid(0, linux_platform::DBusApplication::kMaxOpenedLinks);
  EXPECT_EQ(delivered, first);

  // Past the first few, even a usable link is not looked at.
  delivered.clear();
  application.Open(QStringList(linux_platform::DBusApplication::kMaxOpenedLinks, "https://not.ours/") << "scrivo://late", {});
  EXPECT_EQ(delivered, QStringList{"ACTIVATE"});
}

TEST(LinuxUrlSchemeSource, LaunchUrlIsTheFirstSchemeArgument) {
  const std::vector<std::pair<QStringList, std::optional<QString>>> cases{
      {{"--flag", "  scrivo://reset-password?token=t  ", "scrivo://second"}, "scrivo://reset-password?token=t"},
      {{"SCRIVO://x", "https://scrivo.app"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& [arguments, expected] : cases) {
    linux_platform::LinuxUrlSchemeSource source(arguments, kProgram);
    EXPECT_EQ(await(source.initialUrl()), expected) << arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace scrivo::test
