#include "support/headless_chromium.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <unistd.h>

#include "support/async.h"

namespace scrivo::test {
namespace {

QString readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The text of an element's content, markup and entities resolved, blanks folded.
QString plain(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText().simplified(); }

QString first(const QString& dom, const QString& tag) {
  const QRegularExpression element(QStringLiteral("<%1(?:\\s[^>]*)?>(.*?)</%1>").arg(tag),
                                   QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  const auto match = element.match(dom);
  return match.hasMatch() ? plain(match.captured(1)) : QString();
}

QString shellQuoted(const QString& text) {
  QString quoted = text;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The browser's home, configuration and cache stay inside its own folder.
QProcessEnvironment browserEnvironment(const QString& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("LD_PRELOAD"));
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
  return environment;
}

}  // namespace

ShownPage ShownPage::fromDom(const QString& dom) {
  ShownPage page;
  page.title = first(dom, QStringLiteral("title"));
  page.heading = first(dom, QStringLiteral("h1"));
  page.paragraph = first(dom, QStringLiteral("p"));
  static const QRegularExpression button(QStringLiteral("<button(?:\\s[^>]*)?>(.*?)</button>"),
                                         QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  for (auto it = button.globalMatch(dom); it.hasNext();) page.buttons.append(plain(it.next().captured(1)));
  return page;
}

HeadlessChromium::HeadlessChromium(const QString& spkiSha256Hex)
    : spkiBase64_(QString::fromLatin1(QByteArray::fromHex(spkiSha256Hex.toLatin1()).toBase64())),
      screenshot_(dir_.filePath(QStringLiteral("page.png"))) {
  QDir().mkpath(file("home"));
}

bool HeadlessChromium::installed() { return QFileInfo(QStringLiteral(SCRIVO_CHROMIUM)).isExecutable(); }

QStringList HeadlessChromium::arguments(const QString& url) const {
  QStringList arguments{
      QStringLiteral("--headless"),
      QStringLiteral("--user-data-dir=") + file("profile"),
      QStringLiteral("--no-first-run"),
      QStringLiteral("--no-default-browser-check"),
      QStringLiteral("--password-store=basic"),
      QStringLiteral("--disable-gpu"),
      QStringLiteral("--disable-extensions"),
      QStringLiteral("--disable-component-update"),
      QStringLiteral("--disable-background-networking"),
      QStringLiteral("--disable-sync"),
      QStringLiteral("--disable-default-apps"),
      // Loopback addresses bypass a proxy; everything else goes to one that is not there, and no name
      // but a loopback address resolves.
      QStringLiteral("--proxy-server=http://127.0.0.1:9"),
      QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.*"),
      QStringLiteral("--ignore-certificate-errors-spki-list=") + spkiBase64_,
      QStringLiteral("--window-size=900,700"),
      QStringLiteral("--hide-scrollbars"),
      QStringLiteral("--dump-dom"),
      QStringLiteral("--screenshot=") + screenshot_,
  };
  // Chromium's sandbox refuses to run as root; the tests run as root for the system trust store.
  if (geteuid() == 0) arguments.insert(1, QStringLiteral("--no-sandbox"));
  if (!url.isEmpty()) arguments << url;
  return arguments;
}

bool HeadlessChromium::open(const QString& url, int timeoutMs) {
  QFile::remove(screenshot_);
  QProcess browser;
  browser.setProcessEnvironment(browserEnvironment(file("home")));
  browser.setStandardOutputFile(file("dom.html"));
  browser.setStandardErrorFile(file("browser.log"));
  browser.start(QStringLiteral(SCRIVO_CHROMIUM), arguments(url));
  if (!browser.waitForStarted(10000)) return false;
  // The event loop runs meanwhile: the servers the page reaches may live in this process.
  const bool ended = waitUntil([&] { return browser.state() == QProcess::NotRunning; }, WaitClock::Stopped, timeoutMs);
  if (!ended) {
    browser.kill();
    browser.waitForFinished(5000);
    return false;
  }
  return browser.exitStatus() == QProcess::NormalExit && browser.exitCode() == 0;
}

bool HeadlessChromium::writeDesktopEntry(const QString& dataHome) const {
  const QString launcherPath = file("launcher");
  QString launcher = QStringLiteral("#!/bin/sh\n");
  const QProcessEnvironment environment = browserEnvironment(file("home"));
  launcher += QStringLiteral("unset LD_PRELOAD\n");
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
    launcher += QStringLiteral("export %1=%2\n").arg(QLatin1String(name), shellQuoted(environment.value(QLatin1String(name))));
  launcher += QStringLiteral("printf '%s\\n' \"$1\" > ") + shellQuoted(file("opened-url")) + QLatin1Char('\n');
  // It ends by itself: after the page, or at the latest after a minute.
  launcher += QStringLiteral("timeout -k 5 60 ") + shellQuoted(QStringLiteral(SCRIVO_CHROMIUM));
  for (const QString& argument : arguments()) launcher += QLatin1Char(' ') + shellQuoted(argument);
  launcher += QStringLiteral(" \"$1\" > ") + shellQuoted(file("dom.html")) + QStringLiteral(" 2> ") +
              shellQuoted(file("browser.log")) + QLatin1Char('\n');
  launcher += QStringLiteral("echo $? > ") + shellQuoted(file("exit")) + QStringLiteral("\nexit 0\n");
  QFile script(launcherPath);
  if (!script.open(QIODevice::WriteOnly) || script.write(launcher.toUtf8()) < 0) return false;
  script.close();
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  const QString applications = dataHome + QStringLiteral("/applications");
  QDir().mkpath(applications);
  QFile entry(applications + QLatin1Char('/') + desktopEntryName());
  if (!entry.open(QIODevice::WriteOnly)) return false;
  entry.write("[Desktop Entry]\nType=Application\nName=Scrivo test browser\nNoDisplay=true\nExec=" + launcherPath.toUtf8() +
              " %u\nMimeType=x-scheme-handler/https;x-scheme-handler/http;\n");
  return true;
}

QString HeadlessChromium::dom() const { return readText(file("dom.html")); }
QString HeadlessChromium::log() const { return readText(file("browser.log")); }
QString HeadlessChromium::openedUrl() const { return readText(file("opened-url")).trimmed(); }
bool HeadlessChromium::ended() const { return !readText(file("exit")).trimmed().isEmpty(); }
int HeadlessChromium::exitStatus() const {
  bool ok = false;
  const int status = readText(file("exit")).trimmed().toInt(&ok);
  return ok ? status : -1;
}

Rgb meanColour(const QImage& image, int x, int y, int size) {
  Rgb mean;
  int count = 0;
  for (int dy = 0; dy < size; ++dy) {
    for (int dx = 0; dx < size; ++dx) {
      if (!image.valid(x + dx, y + dy)) continue;
      const QColor colour = image.pixelColor(x + dx, y + dy);
      mean.red += colour.red();
      mean.green += colour.green();
      mean.blue += colour.blue();
      ++count;
    }
  }
  if (count) {
    mean.red /= count;
    mean.green /= count;
    mean.blue /= count;
  }
  return mean;
}

}  // namespace scrivo::test
