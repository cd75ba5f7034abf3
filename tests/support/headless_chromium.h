#pragma once
// Debian's Chromium, headless, as the user's browser for the loopback sign-in pages: a throw-away
// profile, no network but loopback (a dead proxy for every other address, no name lookups), the
// stand-in's certificate accepted by its key alone, and the page's DOM and a screenshot taken once it
// has loaded, after which the browser ends by itself.
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#define SCRIVO_CHROMIUM "/usr/bin/chromium"

// scripts/test installs Chromium and sets SCRIVO_REQUIRE_DISPLAY: there a missing browser fails the
// test where a run by hand skips it.
#define SCRIVO_SKIP_WITHOUT_CHROMIUM()                                                                    \
  do {                                                                                                    \
    if (!::scrivo::test::HeadlessChromium::installed()) {                                                 \
      const char* why = "needs Debian's chromium (" SCRIVO_CHROMIUM "; scripts/install-deps installs it)"; \
      if (!qEnvironmentVariableIsEmpty("SCRIVO_REQUIRE_DISPLAY")) FAIL() << why;                          \
      GTEST_SKIP() << why;                                                                                \
    }                                                                                                     \
  } while (false)

namespace scrivo::test {

// What a page shows, read from its DOM.
struct ShownPage {
  QString title;
  QString heading;    // the first h1
  QString paragraph;  // the first p
  QStringList buttons;

  static ShownPage fromDom(const QString& dom);
};

class HeadlessChromium {
 public:
  // `spkiSha256Hex`: the SHA-256 of the serving certificate's public key, as the pins are written.
  explicit HeadlessChromium(const QString& spkiSha256Hex);

  static bool installed();

  // The command line that opens `url` (left off when empty: a launcher appends it).
  QStringList arguments(const QString& url = {}) const;

  // Opens `url` and runs the event loop until the browser has ended (at most `timeoutMs`). False when
  // it did not end by itself with status 0; its output is then in log().
  bool open(const QString& url, int timeoutMs = 90000);

  // A desktop entry "scrivo-test-browser.desktop" in `dataHome`/applications whose launcher runs this
  // browser on the URL it is given, writes the URL to openedUrlFile() and always ends with status 0,
  // so that xdg-open never falls back to another browser.
  bool writeDesktopEntry(const QString& dataHome) const;
  static QString desktopEntryName() { return QStringLiteral("scrivo-test-browser.desktop"); }

  QString dom() const;
  QImage screenshot() const { return QImage(screenshotFile()); }
  QString log() const;
  QString openedUrl() const;
  // Written by the launcher when the browser has ended: its exit status.
  bool ended() const;
  int exitStatus() const;

  QString screenshotFile() const { return screenshot_; }
  // Where the screenshot is kept after the test (the build tree's top).
  void keepScreenshotAs(const QString& path) { screenshot_ = path; }

 private:
  QString file(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir_;
  QString spkiBase64_;
  QString screenshot_;
};

// The mean colour of a square of the image, as (red, green, blue).
struct Rgb {
  int red = 0, green = 0, blue = 0;
};
Rgb meanColour(const QImage& image, int x, int y, int size = 8);

}  // namespace scrivo::test
