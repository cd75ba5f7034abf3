#include "qt_file_chooser.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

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
  auto* dialog = new QFileDialog(nullptr, QString(), startFolder(kind));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilter(patterns.join(QLatin1Char(' ')));
  // The dialog deletes itself when it closes, before this coroutine resumes: the choice is read
  // while it is still there.
  auto chosen = std::make_shared<std::optional<QString>>();
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen](const QString& file) {
    if (!file.isEmpty()) *chosen = file;
  });
  dialog->open();
  co_await qCoro(dialog, &QDialog::finished);
  co_return *chosen;
}

}  // namespace scrivo::linux_platform
