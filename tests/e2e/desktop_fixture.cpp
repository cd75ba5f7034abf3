#include "desktop_fixture.h"

#include "support/async.h"
#include "support/test_paths.h"

namespace scrivo::test {

QStringList visibleWindowsOf(qint64 pid) {
  const ProgramRun run = runProgram(QStringLiteral("/usr/bin/xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                     QString::number(pid)});
  QStringList windows;
  for (const QString& line : QString::fromUtf8(run.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    bool number = false;
    line.trimmed().toULongLong(&number);
    if (number) windows.append(line.trimmed());
  }
  return windows;
}

QRect boxOf(const QString& window) {
  QRect box;
  const ProgramRun run = runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
  if (run.exitCode != 0) return box;
  for (const QString& line : QString::fromUtf8(run.output).split(u'\n')) {
    const QString value = line.section(u'=', 1);
    if (line.startsWith(QLatin1String("X="))) box.moveLeft(value.toInt());
    if (line.startsWith(QLatin1String("Y="))) box.moveTop(value.toInt());
    if (line.startsWith(QLatin1String("WIDTH="))) box.setWidth(value.toInt());
    if (line.startsWith(QLatin1String("HEIGHT="))) box.setHeight(value.toInt());
  }
  return box;
}

QString mainWindowOf(qint64 pid) {
  for (const QString& window : visibleWindowsOf(pid)) {
    const QRect box = boxOf(window);
    if (box.width() >= 720 && box.height() >= 520) return window;
  }
  return {};
}

TextWindow::TextWindow(const QString& windowClass, const QString& text, bool selected) : class_(windowClass) {
  out_ = dir_.path() + QStringLiteral("/text");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // The sanitizer runtime of the test build is not linked into this small program's Qt plug-ins.
  environment.remove(QStringLiteral("LD_PRELOAD"));
  process_.setProcessEnvironment(environment);
  QStringList arguments{QStringLiteral("--text"), text, QStringLiteral("--out"), out_, QStringLiteral("--class"), windowClass};
  if (!selected) arguments << QStringLiteral("--no-select");
  process_.start(textWindowProgram(), arguments);
  process_.waitForStarted();
  waitUntil([&] { return QFile::exists(out_); }, WaitClock::Stopped, 10000);
}

TextWindow::~TextWindow() {
  process_.terminate();
  if (!process_.waitForFinished(2000)) process_.kill();
  process_.waitForFinished(2000);
}

QString TextWindow::text() const {
  QFile file(out_);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString readClipboard() {
  QProcess xclip;
  xclip.start(QStringLiteral("/usr/bin/xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
  xclip.waitForFinished(3000);
  return QString::fromUtf8(xclip.readAllStandardOutput());
}

void writeClipboard(const QString& text) {
  QProcess xclip;
  xclip.start(QStringLiteral("/usr/bin/xclip"), {QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
  xclip.waitForStarted();
  xclip.write(text.toUtf8());
  xclip.closeWriteChannel();
  // xclip stays in the background serving the selection.
  xclip.waitForFinished(3000);
}

bool haveDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY"); }

TrayHost::TrayHost() {
  process_.start(QStringLiteral("/usr/bin/trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                                     QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                                                     QStringLiteral("--width"), QStringLiteral("60"), QStringLiteral("--height"),
                                                     QStringLiteral("24")});
  process_.waitForStarted(5000);
}

TrayHost::~TrayHost() {
  process_.terminate();
  if (!process_.waitForFinished(5000)) process_.kill();
  process_.waitForFinished(2000);
}

}  // namespace scrivo::test
