#pragma once
// The open dialog for one file (QFileDialog, shown without a nested event loop).
#include "platform/file_chooser.h"

namespace scrivo::linux_platform {

class QtFileChooser : public FileChooser {
 public:
  QCoro::Task<std::optional<QString>> pickFile(QStringList extensions) override;
};

}  // namespace scrivo::linux_platform
