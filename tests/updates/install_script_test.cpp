// The generated install script run with bash against a fake target folder, with stand-ins for the
// macOS copy tool, the privileged helper and `open`.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "services/macos_update_installer.h"
#include "support/async.h"
#include "update_fixtures.h"

namespace scrivo::test {
namespace {

void writeTool(const QString& path, const QString& body) {
  writeFile(path, ("#!/bin/bash\n" + body).toUtf8());
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

struct ScriptCase {
  const char* name;
  int copyFailures;       // how many copies fail before one works
  bool cancelPrivileged;  // the user cancels the administrator prompt
  QString payloadFolder;
  QString targetFolder;
  bool installed;         // the new bundle is in place and opened
  bool privileged;        // the privileged helper was asked
};

TEST(InstallScript, WaitsForTheAppThenSwapsTheBundleOrKeepsTheOldOne) {
  const QString evil = QStringLiteral("a\"b;$(touch x)");
  const QList<ScriptCase> cases{
      {"plain swap", 0, false, "payload", "Applications", true, false},
      {"privileged retry", 1, false, "payload", "Applications", true, true},
      {"privileged retry cancelled", 1, true, "payload", "Applications", false, true},
      {"copy fails twice", 2, false, "payload", "Applications", false, true},
      {"names that look like code", 1, false, evil, QStringLiteral("t'$(touch y)`touch z`"), true, true},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    installFakePlatform();
    const QString root = fakeAppInfo().temporaryDirectory();
    const QString ctl = root + "/ctl";
    QDir().mkpath(ctl);
    writeFile(ctl + "/ditto-failures", QByteArray::number(c.copyFailures));
    if (c.cancelPrivileged) writeFile(ctl + "/cancel");
    const QString q = "'" + ctl + "'";
    MacosUpdateInstaller::Tools tools;
    tools.ditto = root + "/bin/ditto";
    tools.osascript = root + "/bin/osascript";
    tools.open = root + "/bin/open";
    tools.xattr = root + "/bin/xattr";
    writeTool(tools.ditto, "n=$(cat " + q + "/ditto-failures)\nif [ \"$n\" -gt 0 ]; then echo $((n-1)) > " + q +
                               "/ditto-failures; exit 1; fi\ncp -R \"$1\" \"$2\"\n");
    // The stand-in for the privileged helper records its arguments (NUL-separated: the swap's text
    // spans lines) and runs the command that `do shell script` would.
    writeTool(tools.osascript, "printf '%s\\0' \"$@\" > " + q + "/osascript.args\n[ -e " + q +
                                   "/cancel ] && exit 1\n\"${@: -4:1}\" -c \"${@: -3:1}\" swap \"${@: -2:1}\" \"${@: -1}\"\n");
    writeTool(tools.open, "printf '%s\\n' \"$1\" >> " + q + "/open.log\n");
    writeTool(tools.xattr, "exit 0\n");
    // Each pause of the script is logged, so the test sees it waiting for the app.
    tools.sleep = root + "/bin/sleep";
    writeTool(tools.sleep, "echo \"$1\" >> " + q + "/sleep.log\nexec /bin/sleep \"$1\"\n");
    MacosUpdateInstaller::setToolsForTesting(tools);
    const QString swap = MacosUpdateInstaller::swapScript();

    const QString work = root + "/scrivo_update_Ab12Cd";
    const QString script = work + "/scrivo_apply_update_1.sh";
    writeFile(script, MacosUpdateInstaller::installScript().toUtf8());
    const QString payload = work + "/" + c.payloadFolder + "/Scrivo.app";
    writeFile(payload + "/Contents/VERSION", "new");
    const QString target = root + "/" + c.targetFolder + "/Scrivo.app";
    writeFile(target + "/Contents/VERSION", "old");
    MacosUpdateInstaller::setToolsForTesting(std::nullopt);

    // The running app: it ends only when the test ends it.
    QProcess app;
    app.start("/bin/sleep", {"60"});
    ASSERT_TRUE(app.waitForStarted());
    QProcess run;
    run.setWorkingDirectory(root);
    run.start("/bin/bash", {script, QString::number(app.processId()), payload, target, target});
    ASSERT_TRUE(run.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return readFile(ctl + "/sleep.log").count('\n') >= 2; }, WaitClock::Stopped, 10000))
        << "the script never waited for the app";
    EXPECT_EQ(readFile(target + "/Contents/VERSION"), "old") << "nothing happens while the app runs";
    app.kill();
    ASSERT_TRUE(app.waitForFinished(5000));
    ASSERT_TRUE(run.waitForFinished(20000));

    EXPECT_EQ(run.exitCode() == 0, c.installed) << run.readAllStandardError().toStdString();
    EXPECT_EQ(readFile(target + "/Contents/VERSION"), c.installed ? "new" : "old");
    EXPECT_EQ(readFile(ctl + "/open.log"), c.installed ? (target + "\n").toUtf8() : QByteArray());
    EXPECT_FALSE(QFile::exists(target + ".new"));
    EXPECT_FALSE(QFile::exists(target + ".old"));
    EXPECT_FALSE(QFile::exists(work)) << "the work directory goes either way";
    const QStringList asked = QString::fromUtf8(readFile(ctl + "/osascript.args")).split(QChar(0), Qt::SkipEmptyParts);
    if (c.privileged) {
      // The swap's text and the paths arrive as arguments of their own, never inside the AppleScript
      // text; no file of the work directory (which this user's programs can rewrite) is run.
      ASSERT_GE(asked.size(), 4);
      EXPECT_EQ(asked.mid(asked.size() - 4), (QStringList{"/bin/bash", swap, payload, target}));
      for (const QString& part : asked.mid(0, asked.size() - 4)) EXPECT_FALSE(part.contains(root)) << part.toStdString();
      EXPECT_FALSE(swap.contains(work)) << swap.toStdString();
      EXPECT_FALSE(asked.contains(script));
    } else {
      EXPECT_TRUE(asked.isEmpty());
    }
    for (const QString& path : listTree(root))
      for (const char* planted : {"x", "y", "z"}) EXPECT_NE(QFileInfo(path).fileName(), planted) << path.toStdString();
  }
}

}  // namespace
}  // namespace scrivo::test
