#pragma once
// The open dialog for one file (QFileDialog, shown without a nested event loop).
#include <QPalette>
#include <QString>

#include "platform/file_chooser.h"

namespace scrivo {
class AppTheme;
}

namespace scrivo::linux_platform {

class QtFileChooser : public FileChooser {
 public:
  QCoro::Task<std::optional<QString>> pickFile(FileKind kind, QStringList extensions) override;

  // The user's Pictures or Music folder when it exists, else the home folder.
  static QString startFolder(FileKind kind);
  // The dialog's colours in the program's theme (the widget style draws with the palette).
  static QPalette paletteOf(const AppTheme& theme);
};

}  // namespace scrivo::linux_platform
