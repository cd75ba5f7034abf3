#pragma once
// The system's open dialog for one file.
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

namespace scrivo {

// What the file is for: the dialog opens in the folder where such files live.
enum class FileKind { Picture, Sound };

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // One file whose name ends in one of `extensions` (without dots), or nothing when cancelled.
  virtual QCoro::Task<std::optional<QString>> pickFile(FileKind kind, QStringList extensions) = 0;
};

FileChooser& fileChooser();

}  // namespace scrivo
