#include "qt_file_chooser.h"

#include <QCoroSignal>
#include <QFileDialog>
#include <QPointer>

namespace scrivo::linux_platform {

QCoro::Task<std::optional<QString>> QtFileChooser::pickFile(QStringList extensions) {
  QStringList patterns;
  for (const QString& extension : extensions) patterns.append(QStringLiteral("*.") + extension);
  QPointer<QFileDialog> dialog = new QFileDialog();
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilter(patterns.join(QLatin1Char(' ')));
  dialog->open();
  const int result = co_await qCoro(dialog.data(), &QDialog::finished);
  if (!dialog || result != QDialog::Accepted) co_return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty()) co_return std::nullopt;
  co_return chosen.first();
}

}  // namespace scrivo::linux_platform
