// A small X11 text window for the desktop tests: shows a text, selected, and writes its current text
// to a file after every change so the test can read what was pasted. FILE.focused appears once the
// window has the keyboard focus (on Wayland only the compositor gives it).
//   scrivo-test-text-window --text TEXT --out FILE [--class NAME] [--no-select]
#include <QApplication>
#include <QCommandLineParser>
#include <QPlainTextEdit>
#include <QWindow>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addOption({"text", "Initial text.", "text"});
  parser.addOption({"out", "File that receives the current text.", "file"});
  parser.addOption({"class", "Window class.", "name", "TestTextWindow"});
  parser.addOption({"no-select", "Do not select the text."});
  parser.process(app);
  QApplication::setApplicationName(parser.value("class"));

  QPlainTextEdit editor;
  editor.setWindowTitle(parser.value("class") + QStringLiteral(" window"));
  editor.setPlainText(parser.value("text"));
  const QString out = parser.value("out");
  // Written beside the file and renamed over it, so a reader never sees half a text. Not synced to
  // the disk: on a busy machine that took up to 160 ms, which the latency benchmark counted as the
  // paste's.
  const auto save = [&] {
    const QString partial = out + QStringLiteral(".part");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(editor.toPlainText().toUtf8());
    file.close();
    std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(out).constData());
  };
  QObject::connect(&editor, &QPlainTextEdit::textChanged, save);
  save();
  if (!parser.isSet("no-select")) editor.selectAll();
  editor.resize(500, 200);
  QObject::connect(&app, &QGuiApplication::focusWindowChanged, [&](QWindow* window) {
    if (window && window == editor.windowHandle()) QFile(out + QStringLiteral(".focused")).open(QIODevice::WriteOnly);
  });
  editor.show();
  editor.activateWindow();
  return QApplication::exec();
}
