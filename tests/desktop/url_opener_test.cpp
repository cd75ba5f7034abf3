// The URL opener plug-in hands allowed URLs to the desktop (xdg-open) and keeps every other one in.
// A recording handler, made the default for https, http and mailto in a private XDG configuration,
// shows what actually left the program.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

#include "desktop_url_opener.h"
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

TEST(DesktopUrlOpener, OpensHttpsAndMailtoAndRefusesEverythingElseWithoutItsQuery) {
  RecordingBrowser browser;
  linux_platform::DesktopUrlOpener opener;
  LogCapture log;

  // Refused before anything runs: the handler would record them (it also serves http).
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "http://x", "http://x/login?token=s3cr3t#code=f7g8",
                              "https:///no-host", "ftp://files.example.test/a"}) {
    const int before = log.lines().size();
    EXPECT_FALSE(opener.openUrl(QUrl(refused))) << refused;
    ASSERT_EQ(log.lines().size(), before + 1) << refused;
    EXPECT_TRUE(log.lines().last().startsWith("Refused to open a URL that is not https or mailto: ")) << log.lines().last().toStdString();
  }
  EXPECT_TRUE(log.contains("javascript:alert(1)"));
  EXPECT_TRUE(log.contains("http://x/login"));
  EXPECT_FALSE(log.contains("s3cr3t")) << log.joined().toStdString();
  EXPECT_FALSE(log.contains("f7g8")) << log.joined().toStdString();

  const QSet<QString> expected{"https://example.test/callback?state=a%20b&code=1", "mailto:support@example.test"};
  for (const QString& url : expected) EXPECT_TRUE(opener.openUrl(QUrl(url))) << url.toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return browser.opened().size() >= 2; }, 15000)) << browser.opened().size();
  // Give a late refused URL the chance to show up, then compare exactly.
  QTest::qWait(300);
  EXPECT_EQ(browser.opened(), expected);
}

TEST(DesktopUrlOpener, AMailtoURLWithNoMailProgramSetIsNotOpened) {
  RecordingBrowser browser({"https"});
  linux_platform::DesktopUrlOpener opener;
  LogCapture log;

  EXPECT_FALSE(opener.openUrl(QUrl("mailto:support@example.test?subject=Hi")));
  EXPECT_TRUE(log.contains("No program handles mailto URLs")) << log.joined().toStdString();
  EXPECT_TRUE(opener.openUrl(QUrl("https://example.test/")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !browser.opened().isEmpty(); }, 15000));
  QTest::qWait(300);
  EXPECT_EQ(browser.opened(), QSet<QString>{"https://example.test/"});
}

}  // namespace
