// The installer against the recording process runner and a real temporary file tree: the tools'
// command lines and their order, the error texts, and what is left on disk.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "platform/platform.h"
#include "services/macos_update_installer.h"
#include "support/async.h"
#include "support/log_capture.h"
#include "update_fixtures.h"
#include "utils/errors.h"

namespace scrivo::test {
namespace {

struct Tree {
  QList<QPair<QString, QByteArray>> files;
  QList<QPair<QString, QString>> links;  // path, target
};

void makeTree(const QString& root, const Tree& tree) {
  QDir().mkpath(root);
  for (const auto& [path, bytes] : tree.files) writeFile(root + '/' + path, bytes);
  for (const auto& [path, target] : tree.links) makeLink(target, root + '/' + path);
}

ProcessResult exited(int code, QByteArray err = {}) {
  ProcessResult result;
  result.started = true;
  result.exitCode = code;
  result.standardError = std::move(err);
  return result;
}

const Tree kBundle{{{"Scrivo.app/Contents/Info.plist", "plist"}, {"Scrivo.app/Contents/MacOS/Scrivo", "new"}}, {}};

Tree under(const QString& folder, const Tree& tree) {
  Tree moved;
  for (const auto& [path, bytes] : tree.files) moved.files.append({folder + path, bytes});
  for (const auto& [path, target] : tree.links) moved.links.append({folder + path, target});
  return moved;
}

QStringList line(const RecordedCommand& command) {
  return QStringList{command.detached ? "detached" : "run", command.program} + command.arguments;
}

class InstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp = fakeAppInfo().temporaryDirectory();
    fakeAppInfo().executable_ = tmp + "/Downloads/Scrivo.app/Contents/MacOS/Scrivo";
    runner().respondWith("/bin/chmod", 0);
    runner().respondWith("/bin/bash", 0);
  }

  FakeProcessRunner& runner() { return fakeProcessRunner(); }

  // The release as the unpacking tools would leave it.
  void serve(const Tree& release) {
    runner().respond("/usr/bin/ditto", [release](const QString&, const QStringList& args) {
      if (args.value(0) == "-xk") makeTree(args.value(2), release);
      else copyTree(args.value(0), args.value(1));
      return exited(0);
    });
    runner().respond("/usr/sbin/pkgutil", [release](const QString&, const QStringList& args) {
      makeTree(args.value(2), release);
      return exited(0);
    });
    runner().respond("/usr/bin/hdiutil", [release](const QString&, const QStringList& args) {
      if (args.value(0) == "attach") makeTree(args.value(4), release);
      return exited(0);
    });
  }

  QString releaseFile(const QString& name) {
    const QString path = tmp + "/download/" + name;
    writeFile(path, name.toLower().endsWith(".zip") ? makeZip({{"Scrivo.app/", {}}}) : QByteArray("image"));
    return path;
  }

  QStringList workDirectories() const {
    return QDir(tmp).entryList({"scrivo_update_*"}, QDir::Dirs | QDir::NoDotAndDotDot);
  }

  // Runs the install and returns the error's text form, or an empty text.
  QString install(const QString& file) {
    // waitFor never returns when the task raises, so the error is caught inside a coroutine.
    auto run = [](QString path) -> QCoro::Task<QString> {
      try {
        co_await MacosUpdateInstaller::installAndRelaunch(path);
      } catch (const std::exception& error) {
        co_return describeError(error);
      }
      co_return QString();
    };
    return await(run(file));
  }

  QString tmp;
};

struct FormatCase {
  const char* file;
  Tree release;
  // Command lines with {FILE}, {W} (the install's private directory) and {MS} (the clock).
  QList<QStringList> expected;
  const char* payload;
};

TEST_F(InstallerTest, RunsEachFormatsToolsInOrderAndSchedulesTheScript) {
  const QString pid = QString::number(QCoreApplication::applicationPid());
  const QList<FormatCase> cases{
      {"release.zip",
       under("dist/", kBundle),
       {{"run", "/usr/bin/ditto", "-xk", "{FILE}", "{W}/scrivo_update_{MS}"}},
       "{W}/scrivo_update_{MS}/dist/Scrivo.app"},
      {"release.ZIP",
       kBundle,
       {{"run", "/usr/bin/ditto", "-xk", "{FILE}", "{W}/scrivo_update_{MS}"}},
       "{W}/scrivo_update_{MS}/Scrivo.app"},
      {"Scrivo.pkg",
       under("Scrivo-component.pkg/Payload/Applications/", kBundle),
       {{"run", "/usr/sbin/pkgutil", "--expand-full", "{FILE}", "{W}/scrivo_pkg_{MS}/expanded"}},
       "{W}/scrivo_pkg_{MS}/expanded/Scrivo-component.pkg/Payload/Applications/Scrivo.app"},
      // The image's link to /Applications is not followed.
      {"Scrivo Setup.dmg",
       Tree{kBundle.files, {{"Applications", "/Applications"}}},
       {{"run", "/usr/bin/hdiutil", "attach", "-nobrowse", "-readonly", "-mountpoint", "{W}/scrivo_dmg_{MS}", "{FILE}"},
        {"run", "/usr/bin/ditto", "{W}/scrivo_dmg_{MS}/Scrivo.app", "{W}/scrivo_dmg_app_{MS}/Scrivo.app"},
        {"run", "/usr/bin/hdiutil", "detach", "{W}/scrivo_dmg_{MS}"}},
       "{W}/scrivo_dmg_app_{MS}/Scrivo.app"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.file);
    installFakePlatform();
    SetUp();
    serve(c.release);
    const QString file = releaseFile(c.file);
    LogCapture log;

    ASSERT_EQ(install(file), "");

    const QList<RecordedCommand> commands = runner().commands();
    ASSERT_EQ(commands.size(), c.expected.size() + 2);
    // The private directory is the parent of the first tool's work path.
    const QString firstPath = commands[0].arguments.filter("/scrivo_").first();
    const QString work = tmp + '/' + firstPath.mid(tmp.size() + 1).section('/', 0, 0);
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(tmp) + "/scrivo_update_[A-Za-z0-9]{6}$").match(work).hasMatch())
        << work.toStdString();
    auto fill = [&](QString text) {
      return text.replace("{FILE}", file).replace("{W}", work).replace("{MS}", QString::number(fakeClock().nowMs()));
    };
    for (qsizetype i = 0; i < c.expected.size(); ++i) {
      QStringList expected;
      for (const QString& part : c.expected[i]) expected.append(fill(part));
      EXPECT_EQ(line(commands[i]), expected);
    }
    const QString script = fill("{W}/scrivo_apply_update_{MS}.sh");
    const QString payload = fill(c.payload);
    EXPECT_EQ(line(commands[c.expected.size()]), (QStringList{"run", "/bin/chmod", "+x", script}));
    EXPECT_EQ(line(commands.last()), (QStringList{"detached", "/bin/bash", script, pid, payload,
                                                  "/Applications/Scrivo.app", "/Applications/Scrivo.app"}));
    EXPECT_EQ(QString::fromUtf8(readFile(script)), MacosUpdateInstaller::installScript());
    EXPECT_TRUE(QFileInfo(payload + "/Contents/MacOS/Scrivo").isFile());
    EXPECT_TRUE(log.contains("MacosUpdateInstaller: scheduled replace of /Applications/Scrivo.app (payload=" + payload + ")"));
  }
}

struct FailureCase {
  const char* file;
  const char* program;
  const char* failingCall;  // the first argument of the call that fails; "" for a copy
  const char* message;
};

TEST_F(InstallerTest, AFailingToolEndsTheInstallWithItsMessageAndRemovesTheWorkFiles) {
  const QList<FailureCase> cases{
      {"r.zip", "/usr/bin/ditto", "-xk", "Exception: Failed to extract update archive: tool: broken"},
      {"r.pkg", "/usr/sbin/pkgutil", "--expand-full", "Exception: Failed to expand update package: tool: broken"},
      {"r.dmg", "/usr/bin/hdiutil", "attach", "Exception: Failed to mount update disk image: tool: broken"},
      {"r.dmg", "/usr/bin/ditto", "", "Exception: Failed to copy app from disk image: tool: broken"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.message);
    installFakePlatform();
    SetUp();
    serve(kBundle);
    const QString failing = c.failingCall;
    runner().respond(c.program, [failing](const QString& program, const QStringList& args) {
      const bool copy = !args.value(0).startsWith('-') && args.value(0) != "attach" && args.value(0) != "detach";
      if (failing.isEmpty() ? copy : args.value(0) == failing) return exited(1, "tool: broken\n");
      if (program == "/usr/bin/hdiutil" && args.value(0) == "attach") makeTree(args.value(4), kBundle);
      return exited(0);
    });

    EXPECT_EQ(install(releaseFile(c.file)), c.message);
    EXPECT_TRUE(runner().commandsOf("/bin/bash").isEmpty());
    EXPECT_TRUE(workDirectories().isEmpty()) << workDirectories().join(' ').toStdString();
    const QList<RecordedCommand> hdiutil = runner().commandsOf("/usr/bin/hdiutil");
    if (QString(c.failingCall).isEmpty()) {
      // The image is detached before the copy's failure is reported.
      ASSERT_EQ(hdiutil.size(), 2);
      EXPECT_EQ(hdiutil[1].arguments, (QStringList{"detach", hdiutil[0].arguments.value(4)}));
      EXPECT_EQ(runner().commands().last().arguments.value(0), "detach");
    } else if (QString(c.file).endsWith(".dmg")) {
      EXPECT_EQ(hdiutil.size(), 1) << "nothing to detach after a failed mount";
    }
  }
}

TEST_F(InstallerTest, AReleaseWithoutARealBundleIsRefused) {
  struct Case {
    const char* name;
    const char* file;
    Tree release;
  };
  const QList<Case> cases{
      {"another application only", "r.zip", Tree{{{"Other.app/Contents/Info.plist", "p"}}, {}}},
      {"a link in the bundle's place", "r.zip",
       Tree{{{"real/Other.app/Contents/Info.plist", "p"}}, {{"Scrivo.app", "real/Other.app"}}}},
      {"a link on the disk image", "r.dmg", Tree{{{"README", "r"}}, {{"Scrivo.app", "/Applications/Scrivo.app"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installFakePlatform();
    SetUp();
    serve(c.release);
    EXPECT_EQ(install(releaseFile(c.file)), "Exception: No Scrivo.app bundle found in update file");
    EXPECT_TRUE(runner().commandsOf("/bin/bash").isEmpty());
    EXPECT_TRUE(workDirectories().isEmpty());
    if (QString(c.file).endsWith(".dmg")) {
      EXPECT_EQ(runner().commands().last().arguments.value(0), "detach");
    }
  }
}

TEST_F(InstallerTest, ArchiveEntriesThatWouldLeaveTheWorkDirectoryAreRefused) {
  struct Case {
    const char* name;
    QList<ZipEntry> entries;
    const char* entry;
  };
  const QList<Case> cases{
      {"parent segments", {{"Scrivo.app/", {}}, {"../../evil.sh", "x"}}, "../../evil.sh"},
      {"parent segment inside", {{"dist/../../evil.sh", "x"}}, "dist/../../evil.sh"},
      {"absolute name", {{"/etc/evil", "x"}}, "/etc/evil"},
      {"entry beneath a link", {{"dist", "/Users", true}, {"dist/me/.zshrc", "x"}}, "dist/me/.zshrc"},
      // macOS volumes ignore case: the entry is written through the link all the same.
      {"entry beneath a link spelled in another case", {{"dist", "/Users", true}, {"DIST/me/.zshrc", "x"}}, "DIST/me/.zshrc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installFakePlatform();
    SetUp();
    serve(kBundle);
    const QString file = tmp + "/download/r.zip";
    writeFile(file, makeZip(c.entries));
    EXPECT_EQ(install(file), QString("Exception: Update archive entry leaves the work directory: ") + c.entry);
    EXPECT_TRUE(runner().commandsOf("/usr/bin/ditto").isEmpty()) << "refused before unpacking";
    EXPECT_TRUE(workDirectories().isEmpty());
  }
}

TEST_F(InstallerTest, UnpackedLinksPointingOutsideAreRefusedAndInsideOnesKept) {
  Tree release = kBundle;
  release.links = {{"Scrivo.app/Contents/Frameworks/Current", "../MacOS"}};
  serve(release);
  EXPECT_EQ(install(releaseFile("ok.zip")), "");

  const QList<QPair<QList<QPair<QString, QString>>, QString>> outside{
      {{{"Scrivo.app/Contents/Resources/keys", "/etc"}}, "Scrivo.app/Contents/Resources/keys"},
      // Spelled, "top/.." stays inside; walked, it climbs from where "top" leads (the unpacking
      // folder) to the private directory above it.
      {{{"Scrivo.app/Contents/top", "../.."}, {"Scrivo.app/Contents/up", "top/.."}}, "Scrivo.app/Contents/up"},
  };
  for (const auto& [links, refused] : outside) {
    SCOPED_TRACE(refused.toStdString());
    installFakePlatform();
    SetUp();
    release.links = links;
    serve(release);
    const QString error = install(releaseFile("bad.zip"));
    EXPECT_TRUE(error.startsWith("Exception: Update archive entry leaves the work directory: ")) << error.toStdString();
    EXPECT_TRUE(error.endsWith(refused)) << error.toStdString();
    EXPECT_TRUE(runner().commandsOf("/bin/bash").isEmpty());
    EXPECT_TRUE(workDirectories().isEmpty());
  }
}

TEST_F(InstallerTest, UnsupportedExtensionsFailBeforeAnythingRuns) {
  const QList<QPair<QString, QString>> cases{{"release.tar.gz", ".gz"}, {"release", ""}, {"Scrivo.app.exe", ".exe"}};
  for (const auto& [name, ext] : cases) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(install(releaseFile(name)), "Exception: Unsupported macOS update format: " + ext);
    EXPECT_TRUE(runner().commands().isEmpty());
    EXPECT_TRUE(workDirectories().isEmpty());
  }
}

TEST_F(InstallerTest, AStoreCopyHandsTheFileToTheSystem) {
  const QString bundle = tmp + "/Applications/Scrivo.app";
  writeFile(bundle + "/Contents/_MASReceipt/receipt", "receipt");
  fakeAppInfo().executable_ = bundle + "/Contents/MacOS/Scrivo";
  runner().respondWith("/usr/bin/open", 0);
  const QString file = releaseFile("Scrivo.pkg");

  EXPECT_EQ(install(file), "");
  ASSERT_EQ(runner().commands().size(), 1);
  EXPECT_EQ(line(runner().commands()[0]), (QStringList{"detached", "/usr/bin/open", file}));
  EXPECT_TRUE(workDirectories().isEmpty());
}

// On Linux the real runner does not start the macOS tools, whether a namesake exists or not.
TEST_F(InstallerTest, WithoutTheMacosToolsTheInstallFailsWithTheStartError) {
  Platform::provide<ProcessRunner>(std::make_shared<QtProcessRunner>());
  const QList<QPair<QString, QString>> cases{
      {"r.zip", "/usr/bin/ditto"}, {"r.pkg", "/usr/sbin/pkgutil"}, {"r.dmg", "/usr/bin/hdiutil"}};
  for (const auto& [name, tool] : cases) {
    SCOPED_TRACE(name.toStdString());
    const QString error = install(releaseFile(name));
    EXPECT_TRUE(error.startsWith("Exception: Could not start " + tool + ": ")) << error.toStdString();
    EXPECT_TRUE(workDirectories().isEmpty());
  }
}

}  // namespace
}  // namespace scrivo::test
