#include "qt_file_chooser.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>

namespace scrivo::linux_platform {

QString QtFileChooser::startFolder(FileKind kind) {
  const auto location = kind == FileKind::Picture ? QStandardPaths::PicturesLocation : QStandardPaths::MusicLocation;
  const QString folder = QStandardPaths::writableLocation(location);
  // Without a user-dirs entry Qt names ~/Pictures even when it does not exist.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::homePath();
}

QCoro::Task<std::optional<QString>> QtFileChooser::pickFile(FileKind kind, QStringList extensions) {
  QStringList patterns;
  for (const QString& extension : extensions) patterns.append(QStringLiteral("*.") + extension);
  // Not WA_DeleteOnClose: QCoro resumes this coroutine by a queued call whose context is the dialog,
  // and a dialog deleted on closing takes that call with it, so the coroutine would never resume.
  // The dialog goes once the choice is read.
  auto* dialog = new QFileDialog(nullptr, QString(), startFolder(kind));
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilter(patterns.join(QLatin1Char(' ')));
  // The window it was opened from holds the dialog over itself and takes the keyboard back when the
  // dialog closes: the window manager gives none back to a window kept off the taskbar.
  const QPointer<QWindow> owner = QGuiApplication::focusWindow();
  if (owner) {
    dialog->winId();
    dialog->windowHandle()->setTransientParent(owner);
  }
  dialog->open();
  const int result = co_await qCoro(dialog, &QDialog::finished);
  const QStringList files = dialog->selectedFiles();
  dialog->deleteLater();
  if (owner && owner->isVisible()) owner->requestActivate();
  if (result != QDialog::Accepted || files.isEmpty()) co_return std::nullopt;
  const QString chosen = files.front();
  co_return chosen;
}

}  // namespace scrivo::linux_platform
