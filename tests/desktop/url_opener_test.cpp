// The URL opener plug-in hands allowed URLs to the desktop (xdg-open) and keeps every other one in.
// A recording handler, made the default for https, http and mailto in a private XDG configuration,
// shows what actually left the program.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

#include "desktop_url_opener.h"
#include "fakes/fake_process_runner.h"
#include "support/async.h"
#include "support/log_capture.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<QByteArray> value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    value ? qputenv(name, *value) : qunsetenv(name);
  }
  ~ScopedEnv() { old_ ? qputenv(name_, *old_) : qunsetenv(name_); }

 private:
  const char* name_;
  std::optional<QByteArray> old_;
};

class RecordingBrowser {
 public:
  explicit RecordingBrowser(QStringList schemes = {"https", "http", "mailto"})
      : dataHome_("XDG_DATA_HOME", (dir_.path() + "/data").toUtf8()),
        configHome_("XDG_CONFIG_HOME", (dir_.path() + "/config").toUtf8()),
        browser_("BROWSER", std::nullopt) {
    QDir().mkpath(dir_.path() + "/data/applications");
    QDir().mkpath(dir_.path() + "/config");
    const QString script = dir_.path() + "/record.sh";
    write(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log().toUtf8() + "'\n");
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    write(dir_.path() + "/data/applications/scrivo-test-browser.desktop",
          "[Desktop Entry]\nType=Application\nName=Recording browser\nExec=" + script.toUtf8() +
              " %u\nMimeType=" + mimeTypes(schemes) + "\nNoDisplay=true\n");
    for (const QString& scheme : schemes) {
      const int rc = QProcess::execute("xdg-mime", {"default", "scrivo-test-browser.desktop", "x-scheme-handler/" + scheme});
      EXPECT_EQ(rc, 0) << scheme.toStdString();
    }
  }

  QString log() const { return dir_.path() + "/opened.txt"; }
  // The handler claims only the schemes it is made the default for: xdg-mime also finds a handler
  // through the types an entry lists.
  static QByteArray mimeTypes(const QStringList& schemes) {
    QByteArray types;
    for (const QString& scheme : schemes) types += "x-scheme-handler/" + scheme.toUtf8() + ';';
    return types;
  }
  QSet<QString> opened() const {
    QFile file(log());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QSet<QString> lines;
    for (const QByteArray& line : file.readAll().split('\n'))
      if (!line.isEmpty()) lines.insert(QString::fromUtf8(line));
    return lines;
  }

 private:
  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir_;
  ScopedEnv dataHome_;
  ScopedEnv configHome_;
  ScopedEnv browser_;
};

bool openAndWait(linux_platform::DesktopUrlOpener& opener, const QString& url) { return await(opener.openUrl(QUrl(url))); }

TEST(DesktopUrlOpener, OpensHttpsAndMailtoAndRefusesEverythingElseWithoutItsQuery) {
  RecordingBrowser browser;
  linux_platform::DesktopUrlOpener opener(std::make_shared<QtProcessRunner>());
  LogCapture log;

  // Refused before anything runs: the handler would record them (it also serves http).
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "http://x", "http://x/login?token=s3cr3t#code=f7g8",
                              "https:///no-host", "ftp://files.example.test/a"}) {
    const int before = log.lines().size();
    EXPECT_FALSE(openAndWait(opener, refused)) << refused;
    ASSERT_EQ(log.lines().size(), before + 1) << refused;
    EXPECT_TRUE(log.lines().last().startsWith("Refused to open a URL that is not https or mailto: ")) << log.lines().last().toStdString();
  }
  EXPECT_TRUE(log.contains("javascript:alert(1)"));
  EXPECT_TRUE(log.contains("http://x/login"));
  EXPECT_FALSE(log.contains("s3cr3t")) << log.joined().toStdString();
  EXPECT_FALSE(log.contains("f7g8")) << log.joined().toStdString();

  const QSet<QString> expected{"https://example.test/callback?state=a%20b&code=1", "mailto:support@example.test"};
  for (const QString& url : expected) EXPECT_TRUE(openAndWait(opener, url)) << url.toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return browser.opened().size() >= 2; }, 15000)) << browser.opened().size();
  // Give a late refused URL the chance to show up, then compare exactly.
  holdStill(300);
  EXPECT_EQ(browser.opened(), expected);
}

TEST(DesktopUrlOpener, AMailtoURLWithNoMailProgramSetIsNotOpened) {
  RecordingBrowser browser({"https"});
  linux_platform::DesktopUrlOpener opener(std::make_shared<QtProcessRunner>());
  LogCapture log;

  EXPECT_FALSE(openAndWait(opener, "mailto:support@example.test?subject=Hi"));
  EXPECT_TRUE(log.contains("No program handles mailto URLs")) << log.joined().toStdString();
  EXPECT_TRUE(openAndWait(opener, "https://example.test/"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !browser.opened().isEmpty(); }, 15000));
  holdStill(300);  // a refused mailto URL that went out all the same would show up meanwhile
  EXPECT_EQ(browser.opened(), QSet<QString>{"https://example.test/"});
}

// The desktop's answer to "which program takes mailto?" comes late: the click returns at once, the
// event loop goes on turning meanwhile, and the answer, once it comes, still decides. The recording
// handler takes mailto in both cases, so only the answer keeps the refused URL in.
TEST(DesktopUrlOpener, TheMailProgramCheckRunsWhileTheEventLoopGoesOn) {
  struct Case {
    const char* name;
    QByteArray handler;  // what xdg-mime prints
    bool opens;
  };
  const Case cases[] = {
      {"a mail program is set", "scrivo-test-browser.desktop\n", true},
      {"none is set", "", false},
  };
  const QString mail = "mailto:support@example.test";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingBrowser browser;
    auto runner = std::make_shared<FakeProcessRunner>();
    runner->respondWith("/usr/bin/xdg-mime", 0, c.handler);
    runner->holdAnswers();
    linux_platform::DesktopUrlOpener opener(runner);
    LogCapture log;

    QCoro::Task<bool> opening = opener.openUrl(QUrl(mail));
    bool ticked = false;
    QTimer::singleShot(0, [&] { ticked = true; });
    EXPECT_TRUE(waitUntil([&] { return ticked; }));
    holdStill(200);
    EXPECT_FALSE(opening.isReady());
    ASSERT_EQ(runner->commands().size(), 1);
    EXPECT_EQ(runner->commands()[0].program, "/usr/bin/xdg-mime");
    EXPECT_EQ(runner->commands()[0].arguments, (QStringList{"query", "default", "x-scheme-handler/mailto"}));
    EXPECT_TRUE(browser.opened().isEmpty());

    runner->releaseHeld();
    EXPECT_EQ(await(std::move(opening)), c.opens);
    if (c.opens) {
      EXPECT_TRUE(waitUntil([&] { return !browser.opened().isEmpty(); }));
      EXPECT_EQ(browser.opened(), QSet<QString>{mail});
    } else {
      EXPECT_TRUE(log.contains("No program handles mailto URLs")) << log.joined().toStdString();
      holdStill(300);
      EXPECT_TRUE(browser.opened().isEmpty());
    }
  }
}

}  // namespace
