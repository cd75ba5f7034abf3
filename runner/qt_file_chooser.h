#pragma once
// The open dialog for one file (QFileDialog, shown without a nested event loop).
#include <QString>

#include "platform/file_chooser.h"

namespace scrivo::linux_platform {

class QtFileChooser : public FileChooser {
 public:
  QCoro::Task<std::optional<QString>> pickFile(FileKind kind, QStringList extensions) override;

  // The user's Pictures or Music folder when it exists, else the home folder.
  static QString startFolder(FileKind kind);
};

}  // namespace scrivo::linux_platform
