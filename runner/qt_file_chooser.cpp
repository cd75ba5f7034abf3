#include "qt_file_chooser.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPalette>
#include <QPointer>
#include <QStandardPaths>
#include <QTreeView>
#include <QWindow>

#include "config/app_theme.h"
#include "l10n/app_localizations.h"

namespace scrivo::linux_platform {

QPalette QtFileChooser::paletteOf(const AppTheme& theme) {
  QPalette palette;
  palette.setColor(QPalette::Window, theme.surface);
  palette.setColor(QPalette::WindowText, theme.textColor);
  palette.setColor(QPalette::Base, theme.textFieldFill);
  palette.setColor(QPalette::AlternateBase, theme.surfaceContainerHighest);
  palette.setColor(QPalette::Text, theme.textColor);
  palette.setColor(QPalette::PlaceholderText, theme.textFieldMuted);
  palette.setColor(QPalette::Button, theme.surfaceContainerHighest);
  palette.setColor(QPalette::ButtonText, theme.textColor);
  palette.setColor(QPalette::Highlight, theme.primary);
  palette.setColor(QPalette::HighlightedText, theme.onPrimary);
  palette.setColor(QPalette::ToolTipBase, theme.snackBarBackground);
  palette.setColor(QPalette::ToolTipText, theme.snackBarContentColor);
  palette.setColor(QPalette::Link, theme.primary);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, theme.onSurfaceVariant);
  return palette;
}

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
  // The window it was opened from gives the title's language and the colours of its theme.
  const QPointer<QWindow> owner = QGuiApplication::focusWindow();
  const AppLocalizations* texts = owner ? AppLocalizations::of(owner) : nullptr;
  const QString title = !texts ? QString() : kind == FileKind::Picture ? texts->fileDialogChoosePicture() : texts->fileDialogChooseSound();
  auto* dialog = new QFileDialog(nullptr, title, startFolder(kind));
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilter(patterns.join(QLatin1Char(' ')));
  if (const auto* theme = owner ? owner->property("theme").value<AppTheme*>() : nullptr) dialog->setPalette(paletteOf(*theme));
  // Wide enough that the size and date columns show whole.
  dialog->resize(860, 520);
  if (auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
    files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < files->header()->count(); ++column)
      files->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  // The window it was opened from holds the dialog over itself and takes the keyboard back when the
  // dialog closes: the window manager gives none back to a window kept off the taskbar.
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
