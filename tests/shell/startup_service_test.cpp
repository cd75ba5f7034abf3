#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "services/startup_service.h"
#include "shell/shell_test_support.h"
#include "support/log_capture.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

class StartAtLogin : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHome_ = qgetenv("HOME");
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home_.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
  }
  void TearDown() override {
    qputenv("HOME", savedHome_);
    if (savedConfig_.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", savedConfig_);
    StartupService::setMechanismForTesting(std::nullopt);
  }

  QString plistPath() const { return home_.path() + "/Library/LaunchAgents/ai.scrivo.kelmora.scrivo.plist"; }
  QString entryPath() const { return home_.path() + "/.config/autostart/ai.scrivo.kelmora.scrivo.desktop"; }

  static QStringList commandLines() {
    QStringList lines;
    for (const auto& command : fakeProcessRunner().commands()) lines << (command.program + ' ' + command.arguments.join(' '));
    return lines;
  }

  QTemporaryDir home_;
  QByteArray savedHome_;
  QByteArray savedConfig_;
  LogCapture log;
};

TEST_F(StartAtLogin, LaunchAgentIsWrittenAndLoadedThroughLaunchctl) {
  StartupService::setMechanismForTesting(StartupService::Mechanism::LaunchAgent);
  const QString plist = plistPath();
  struct Case {
    const char* name;
    std::optional<int> idExit;  // nothing: `id` cannot be started
    int bootstrapExit;
    int loadExit;
    QStringList commands;
  };
  const Case cases[] = {
      {"bootstrap loads it", 0, 0, 0,
       {"/usr/bin/id -u", "/bin/launchctl bootout gui/501 " + plist, "/bin/launchctl bootstrap gui/501 " + plist}},
      {"bootstrap fails, load is tried", 0, 5, 0,
       {"/usr/bin/id -u", "/bin/launchctl bootout gui/501 " + plist, "/bin/launchctl bootstrap gui/501 " + plist,
        "/bin/launchctl load " + plist}},
      {"both fail while the file exists", 0, 5, 1,
       {"/usr/bin/id -u", "/bin/launchctl bootout gui/501 " + plist, "/bin/launchctl bootstrap gui/501 " + plist,
        "/bin/launchctl load " + plist}},
      {"id fails", 1, 0, 0, {"/usr/bin/id -u", "/bin/launchctl load " + plist}},
      {"id is missing", std::nullopt, 0, 0, {"/usr/bin/id -u", "/bin/launchctl load " + plist}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installFakePlatform();
    if (c.idExit) fakeProcessRunner().respondWith("/usr/bin/id", *c.idExit, *c.idExit == 0 ? "501\n" : "");
    fakeProcessRunner().respond("/bin/launchctl", [&](const QString&, const QStringList& arguments) {
      ProcessResult result;
      result.started = true;
      const QString verb = arguments.value(0);
      result.exitCode = verb == "bootout" ? 113 : verb == "bootstrap" ? c.bootstrapExit : c.loadExit;
      return result;
    });
    EXPECT_TRUE(await(StartupService::setAutoStart(true)));
    EXPECT_EQ(commandLines(), c.commands);
    EXPECT_TRUE(await(StartupService::isAutoStartEnabled()));
    QFile::remove(plist);
  }
  EXPECT_TRUE(log.contains("Successfully added Scrivo to macOS startup"));
}

TEST_F(StartAtLogin, LaunchAgentIsUnloadedAndDeleted) {
  StartupService::setMechanismForTesting(StartupService::Mechanism::LaunchAgent);
  const QString plist = plistPath();
  struct Case {
    const char* name;
    int idExit;
    int launchctlExit;
    QStringList commands;
  };
  const Case cases[] = {
      {"bootout with a domain", 0, 0, {"/usr/bin/id -u", "/bin/launchctl bootout gui/501 " + plist}},
      {"agent was not loaded", 0, 36, {"/usr/bin/id -u", "/bin/launchctl bootout gui/501 " + plist}},
      {"no domain: unload", 1, 0, {"/usr/bin/id -u", "/bin/launchctl unload " + plist}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installFakePlatform();
    QDir().mkpath(QFileInfo(plist).absolutePath());
    QFile(plist).open(QIODevice::WriteOnly);
    fakeProcessRunner().respondWith("/usr/bin/id", c.idExit, c.idExit == 0 ? "501\n" : "");
    fakeProcessRunner().respondWith("/bin/launchctl", c.launchctlExit, {}, "Boot-out failed: 36");
    EXPECT_TRUE(await(StartupService::setAutoStart(false)));
    EXPECT_EQ(commandLines(), c.commands);
    EXPECT_FALSE(QFile::exists(plist));
    EXPECT_FALSE(await(StartupService::isAutoStartEnabled()));
  }
}

TEST_F(StartAtLogin, PropertyListNamesTheProgramAndStaysWellFormed) {
  EXPECT_EQ(StartupService::launchAgentPropertyList("/opt/scrivo/bin/scrivo"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n"
            "<dict>\n"
            "  <key>Label</key>\n"
            "  <string>ai.scrivo.kelmora.scrivo</string>\n"
            "  <key>ProgramArguments</key>\n"
            "  <array>\n"
            "    <string>/opt/scrivo/bin/scrivo</string>\n"
            "  </array>\n"
            "  <key>RunAtLoad</key>\n"
            "  <true/>\n"
            "  <key>KeepAlive</key>\n"
            "  <false/>\n"
            "</dict>\n"
            "</plist>\n");

  const QString odd = "/Users/a&b/<Apps>/Scrivo";
  QXmlStreamReader reader(StartupService::launchAgentPropertyList(odd));
  QStringList strings;
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("string"))
      strings << reader.readElementText();
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  EXPECT_EQ(strings, QStringList({"ai.scrivo.kelmora.scrivo", odd}));
}

TEST_F(StartAtLogin, AutostartEntryIsTheLinuxSwitch) {
  StartupService::setMechanismForTesting(StartupService::Mechanism::XdgAutostart);
  fakeAppInfo().executable_ = "/home/ann/My Apps/scrivo";
  EXPECT_FALSE(await(StartupService::isAutoStartEnabled()));

  EXPECT_TRUE(await(StartupService::setAutoStart(true)));
  QFile entry(entryPath());
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(entry.readAll());
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\n"));
  EXPECT_TRUE(text.contains("\nExec=\"/home/ann/My Apps/scrivo\"\n"));
  EXPECT_TRUE(await(StartupService::isAutoStartEnabled()));
  EXPECT_TRUE(fakeProcessRunner().commands().isEmpty());

  EXPECT_TRUE(await(StartupService::setAutoStart(false)));
  EXPECT_FALSE(QFile::exists(entryPath()));
  EXPECT_FALSE(await(StartupService::isAutoStartEnabled()));

  // XDG_CONFIG_HOME moves the autostart folder.
  qputenv("XDG_CONFIG_HOME", (home_.path() + "/cfg").toUtf8());
  EXPECT_TRUE(await(StartupService::setAutoStart(true)));
  EXPECT_TRUE(QFile::exists(home_.path() + "/cfg/autostart/ai.scrivo.kelmora.scrivo.desktop"));
}

TEST(ExecQuoting, ReservedCharactersAreEscapedByTheDesktopEntryRules) {
  struct Case {
    QString argument;
    QString exec;
  };
  const Case cases[] = {
      {"/usr/bin/scrivo", R"("/usr/bin/scrivo")"},
      {"/opt/my apps/scrivo", R"("/opt/my apps/scrivo")"},
      {R"(/opt/$HOME/`x`/"q")", R"("/opt/\\$HOME/\\`x\\`/\\"q\\"")"},
      {R"(/opt/back\slash)", R"("/opt/back\\\\slash")"},
      {"/opt/100%/scrivo", R"("/opt/100%%/scrivo")"},
  };
  for (const Case& c : cases) EXPECT_EQ(StartupService::quoteExecArgument(c.argument), c.exec) << c.argument.toStdString();
}

TEST_F(StartAtLogin, DefaultIsAppliedOnceAndNeverOverridesTheUser) {
  StartupService::setMechanismForTesting(StartupService::Mechanism::XdgAutostart);
  const QString key = "scrivo_autostart_default_applied";

  await(StartupService::ensureDefaultAutoStartIfNeeded());
  EXPECT_TRUE(QFile::exists(entryPath()));
  EXPECT_EQ(fakePreferences().getBool(key), true);

  // The user turned it off: a later start leaves it off.
  EXPECT_TRUE(await(StartupService::setAutoStart(false)));
  await(StartupService::ensureDefaultAutoStartIfNeeded());
  EXPECT_FALSE(QFile::exists(entryPath()));

  // A first run whose write fails still records that the default was applied.
  fakePreferences().remove(key);
  QFile blocker(home_.path() + "/.config/autostart");
  QDir(home_.path() + "/.config/autostart").removeRecursively();
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocker.close();
  await(StartupService::ensureDefaultAutoStartIfNeeded());
  EXPECT_FALSE(await(StartupService::isAutoStartEnabled()));
  EXPECT_EQ(fakePreferences().getBool(key), true);
  EXPECT_TRUE(log.contains("Error setting macOS auto-start: "));
}

}  // namespace
