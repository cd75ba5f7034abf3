#include "support/native_text_window.h"

#include <QFile>
#include <QFileInfo>

#include "support/async.h"
#include "support/test_paths.h"

namespace scrivo::test {

NativeTextWindow::NativeTextWindow(const WaylandSession& session, const QString& text) {
  QProcessEnvironment environment = session.environment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  process_.setProcessEnvironment(environment);
  process_.setStandardInputFile(QProcess::nullDevice());
  process_.setStandardOutputFile(folder_.filePath(QStringLiteral("window.log")));
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(textWindowProgram(), {QStringLiteral("--text"), text, QStringLiteral("--out"), folder_.filePath(QStringLiteral("text"))});
}

NativeTextWindow::~NativeTextWindow() {
  process_.kill();
  process_.waitForFinished(5000);
}

bool NativeTextWindow::waitForFocus() {
  return waitUntil([&] { return QFileInfo::exists(folder_.filePath(QStringLiteral("text.focused"))); });
}

QString NativeTextWindow::text() const {
  QFile file(folder_.filePath(QStringLiteral("text")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace scrivo::test
