#include "qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "utils/errors.h"

namespace scrivo::linux_platform {

QCoro::Task<std::optional<QString>> QtClipboard::readText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) throw StateError(QStringLiteral("No clipboard available"));
  // Another program's text comes in one conversion. This program's own Qt answers itself, once the
  // server has confirmed that it still owns the clipboard (else Qt asks the new owner).
  if (!clipboard->ownsClipboard()) co_return otherPrograms_.readText();
  const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
  std::optional<QString> text;
  if (data && data->hasText()) text = data->text();
  co_return text;
}

void QtClipboard::writeText(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) throw StateError(QStringLiteral("No clipboard available"));
  clipboard->setText(text, QClipboard::Clipboard);
}

}  // namespace scrivo::linux_platform
