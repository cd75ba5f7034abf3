#pragma once
// The system's open dialog for one file.
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

namespace scrivo {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // One file whose name ends in one of `extensions` (without dots), or nothing when cancelled.
  virtual QCoro::Task<std::optional<QString>> pickFile(QStringList extensions) = 0;
};

FileChooser& fileChooser();

}  // namespace scrivo
