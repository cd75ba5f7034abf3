#pragma once
// The keychain: text values by key. A store that is locked or absent raises KeychainException;
// it is never reported as an empty store.
#include <QCoroTask>
#include <QString>
#include <optional>

namespace scrivo {

class SecureStorage {
 public:
  virtual ~SecureStorage() = default;
  // The value, or nothing when the key holds none.
  virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
  virtual QCoro::Task<> write(QString key, QString value) = 0;
  virtual QCoro::Task<> remove(QString key) = 0;
};

SecureStorage& secureStorage();

// Marks keychain work in flight for as long as it lives (one call, or a sequence of writes that
// belong together), so that a quit lets it finish.
class StorageOperation {
 public:
  StorageOperation();
  ~StorageOperation();
  StorageOperation(const StorageOperation&) = delete;
  StorageOperation& operator=(const StorageOperation&) = delete;
  static int inFlight();
};

// Runs the event loop until no keychain work is in flight or `limitMs` passed; true when none is left.
bool waitForStorageOperations(int limitMs);

}  // namespace scrivo
